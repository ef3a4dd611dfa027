// The sound output on Linux: our own client of the PulseAudio protocol, which PulseAudio and
// PipeWire's pipewire-pulse both serve.
//
// Why not Qt's audio: Qt 6.4 reconnects once, 3 s after a server loss, and then never again, ties
// its stream to a named device so that a new default output is not followed, and is fed from a
// timer on the GUI thread, so a busy GUI thread stutters the word.
//
// How it works: libpulse runs its own main loop on a thread of its own. The GUI thread hands a
// start over and returns; everything that talks to the server runs on that thread. The
// connection to the server is made when a start needs one and dropped as soon as it fails or
// ends, so the next start connects anew, however long the server was away. The stream names no
// device: the server plays it on its current default and moves it when the default changes. The
// samples are written from libpulse's write callback, out of memory: a word is decoded whole
// before the start, a long file is decoded ahead by a thread of its own, so neither the GUI
// thread nor the disk ever holds the sound up.
#include "platform/wyjscie_dzwieku.h"

#include <QLoggingCategory>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/biblioteka_pulse.h"
#include "platform/probki_dzwieku.h"
#include "platform/watek.h"

namespace {

// libpulse, loaded by the first start; nothing here runs before that start has found it loaded.
const TBibliotekaPulse &Pa()
{
    return *BibliotekaPulse();
}

// Decoded before the start returns: every word, and the beginning of a longer file.
constexpr int CalyDoMs = 4000;
// How far the decoder of a long file keeps ahead of what has been written.
constexpr int NaprzodMs = 1000;
// The part of the decoded sound that the server holds: what carries the sound over a main loop
// thread that the machine is slow to run. It does not delay the start, which writes it full at
// once, nor a stop, which drops it.
constexpr int BuforSerweraMs = 500;
// While a long file plays: how often a stream that found nothing decoded asks again.
constexpr int DokarmianieMs = 20;
// A server that takes this long to accept a connection counts as absent.
constexpr int PolaczenieMs = 3000;
constexpr int RamekWKawalku = 4096;

// The rates the protocol takes; others are converted first.
constexpr int NajwyzszeProbkowanie = int(PA_RATE_MAX);

// The decoded samples of one sound, shared by the GUI thread that starts it, the decoder thread
// of a long file and the main loop thread that writes them. The lock is held only to hand
// blocks over, never while decoding.
struct TDane
{
    quint64 numer = 0;
    pa_sample_spec formatProbek{};

    std::mutex mutex;
    std::condition_variable zmiana;
    std::deque<std::vector<float>> kawalki;
    size_t wydano = 0;            // floats of kawalki.front() already written
    qint64 ramkiWBuforze = 0;     // frames decoded and not yet written
    bool koniecZrodla = false;    // the decoder has given everything
    std::atomic<bool> porzucone{false};

    std::unique_ptr<TKonwersja> konwersja; // the decoder's, after the start

    // Decodes up to `ramki` frames; false when the source has ended.
    bool Dekoduj(qint64 ramki)
    {
        const int kanaly = int(formatProbek.channels);
        qint64 zdekodowano = 0;
        while (zdekodowano < ramki && !porzucone) {
            std::vector<float> kawalek(size_t(RamekWKawalku) * size_t(kanaly));
            const qint64 bajty = konwersja->Czytaj(reinterpret_cast<char *>(kawalek.data()),
                                                   qint64(kawalek.size() * sizeof(float)));
            const qint64 n = bajty / qint64(sizeof(float)) / kanaly;
            if (n > 0) {
                kawalek.resize(size_t(n) * size_t(kanaly));
                std::lock_guard<std::mutex> blokada(mutex);
                kawalki.push_back(std::move(kawalek));
                ramkiWBuforze += n;
                zdekodowano += n;
            }
            if (konwersja->Koniec()) {
                std::lock_guard<std::mutex> blokada(mutex);
                koniecZrodla = true;
                return false;
            }
        }
        return true;
    }

    // Copies up to `bajty` of whole frames into `cel`; returns how many bytes.
    size_t Wydaj(char *cel, size_t bajty)
    {
        const size_t naRamke = Pa().pa_frame_size(&formatProbek);
        size_t floaty = bajty / naRamke * formatProbek.channels;
        size_t dano = 0;
        {
            std::lock_guard<std::mutex> blokada(mutex);
            while (floaty > 0 && !kawalki.empty()) {
                std::vector<float> &kawalek = kawalki.front();
                const size_t n = std::min(floaty, kawalek.size() - wydano);
                memcpy(cel + dano * sizeof(float), kawalek.data() + wydano, n * sizeof(float));
                dano += n;
                floaty -= n;
                wydano += n;
                if (wydano == kawalek.size()) {
                    kawalki.pop_front();
                    wydano = 0;
                }
            }
            ramkiWBuforze -= qint64(dano / formatProbek.channels);
        }
        zmiana.notify_one();
        return dano * sizeof(float);
    }

    bool Wyczerpane()
    {
        std::lock_guard<std::mutex> blokada(mutex);
        return koniecZrodla && kawalki.empty();
    }
};

// Decodes a long file ahead of the stream until it ends or is let go. Detached: a start must not
// wait for a thread that may be inside a slow read; it ends on its own once let go.
void DekodujDalej(std::shared_ptr<TDane> dane)
{
    NazwijWatek("zobrilo-dekoder");
    const qint64 naprzod = qint64(dane->formatProbek.rate) * NaprzodMs / 1000;
    for (;;) {
        {
            std::unique_lock<std::mutex> blokada(dane->mutex);
            dane->zmiana.wait(blokada, [&] { return dane->porzucone || dane->ramkiWBuforze < naprzod; });
        }
        if (dane->porzucone || !dane->Dekoduj(RamekWKawalku * 4))
            break;
    }
    // The source (an open file) goes with the thread that read it.
    dane->konwersja.reset();
}

} // namespace

Q_LOGGING_CATEGORY(lcWyjscie, "zobrilo.dzwiek.wyjscie", QtWarningMsg)

// Everything below Serwer* runs on libpulse's main loop thread, with its lock held.
struct TWyjscieDzwieku::TStan
{
    TWyjscieDzwieku *q = nullptr;

    // GUI thread's side.
    quint64 numer = 0;  // of the newest start
    bool gra = false;

    // Main loop thread's side.
    pa_threaded_mainloop *petla = nullptr;
    pa_context *kontekst = nullptr;
    pa_time_event *limitPolaczenia = nullptr;
    std::shared_ptr<TDane> oczekujace; // waits for the connection
    std::shared_ptr<TDane> biezace;    // its stream plays
    pa_stream *strumien = nullptr;
    pa_operation *oproznianie = nullptr;
    pa_time_event *dokarmianie = nullptr;
    bool rozpoczety = false;
    std::atomic<int> niedobory{0};

    // Handed over from the GUI thread under the main loop's lock.
    bool jestZadanie = false;
    std::shared_ptr<TDane> zadanie;

    enum TZdarzenie { Rozpoczal, Skonczyl, Przerwany, BrakSerwera, Odrzucil };

    // To the GUI thread; dropped there when a newer start has come.
    void Zglos(quint64 nr, TZdarzenie co)
    {
        // Dropped by Qt when the output has gone meanwhile.
        TWyjscieDzwieku *cel = q;
        QMetaObject::invokeMethod(
            q, [cel, nr, co] { cel->d->Odbierz(nr, co); }, Qt::QueuedConnection);
    }

    void Odbierz(quint64 nr, TZdarzenie co)
    {
        if (nr != numer || !gra)
            return;
        switch (co) {
        case Rozpoczal:
            Q_EMIT q->Rozpoczety();
            return;
        case Skonczyl:
            gra = false;
            Q_EMIT q->Skonczony();
            return;
        case Przerwany:
            gra = false;
            qWarning("Dźwięk: wyjście audio przerwało odtwarzanie (serwer dźwięku zniknął)");
            return;
        case BrakSerwera:
            gra = false;
            qWarning("Dźwięk: brak serwera dźwięku, nic nie zagrano");
            return;
        case Odrzucil:
            gra = false;
            qWarning("Dźwięk: serwer dźwięku odrzucił dźwięk");
            Q_EMIT q->Odrzucony();
            return;
        }
    }

    void Przekaz(std::shared_ptr<TDane> dane)
    {
        Pa().pa_threaded_mainloop_lock(petla);
        jestZadanie = true;
        zadanie = std::move(dane);
        Pa().pa_mainloop_api_once(Pa().pa_threaded_mainloop_get_api(petla), &TStan::SerwerZadanie, this);
        Pa().pa_threaded_mainloop_unlock(petla);
    }

    static void SerwerZadanie(pa_mainloop_api *, void *u)
    {
        TStan *s = static_cast<TStan *>(u);
        if (!s->jestZadanie)
            return; // an earlier call took it
        s->jestZadanie = false;
        s->SerwerZatrzymaj();
        s->oczekujace = std::move(s->zadanie);
        if (!s->oczekujace)
            return;
        if (!s->kontekst)
            s->SerwerPolacz();
        else if (Pa().pa_context_get_state(s->kontekst) == PA_CONTEXT_READY)
            s->SerwerUruchom();
        // else connecting: the context's state callback starts it
    }

    void SerwerPolacz()
    {
        pa_proplist *wlasnosci = Pa().pa_proplist_new();
        Pa().pa_proplist_sets(wlasnosci, PA_PROP_APPLICATION_NAME, "Zobrilo");
        Pa().pa_proplist_sets(wlasnosci, PA_PROP_APPLICATION_ID, "zobrilo");
        Pa().pa_proplist_sets(wlasnosci, PA_PROP_APPLICATION_ICON_NAME, "zobrilo");
        kontekst = Pa().pa_context_new_with_proplist(Pa().pa_threaded_mainloop_get_api(petla), "Zobrilo", wlasnosci);
        Pa().pa_proplist_free(wlasnosci);
        if (!kontekst) {
            SerwerBrakSerwera();
            return;
        }
        Pa().pa_context_set_state_callback(kontekst, &TStan::SerwerStanKontekstu, this);
        // No server name: libpulse finds it the ways every client does (PULSE_SERVER,
        // client.conf, the X11 root window, the runtime directory). The program never starts a
        // sound server of its own.
        if (Pa().pa_context_connect(kontekst, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            qCDebug(lcWyjscie) << "pa_context_connect:" << Pa().pa_strerror(Pa().pa_context_errno(kontekst));
            SerwerPorzucKontekst();
            SerwerBrakSerwera();
            return;
        }
        limitPolaczenia = Pa().pa_context_rttime_new(kontekst, Pa().pa_rtclock_now() + PolaczenieMs * PA_USEC_PER_MSEC,
                                                &TStan::SerwerZaDlugo, this);
    }

    static void SerwerZaDlugo(pa_mainloop_api *api, pa_time_event *e, const struct timeval *, void *u)
    {
        TStan *s = static_cast<TStan *>(u);
        api->time_free(e);
        s->limitPolaczenia = nullptr;
        if (s->kontekst && Pa().pa_context_get_state(s->kontekst) != PA_CONTEXT_READY) {
            qCDebug(lcWyjscie) << "the sound server does not answer";
            s->SerwerPorzucKontekst();
            s->SerwerBrakSerwera();
        }
    }

    static void SerwerStanKontekstu(pa_context *k, void *u)
    {
        TStan *s = static_cast<TStan *>(u);
        switch (Pa().pa_context_get_state(k)) {
        case PA_CONTEXT_READY:
            if (s->limitPolaczenia) {
                Pa().pa_threaded_mainloop_get_api(s->petla)->time_free(s->limitPolaczenia);
                s->limitPolaczenia = nullptr;
            }
            if (s->oczekujace)
                s->SerwerUruchom();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            qCDebug(lcWyjscie) << "connection ended:" << Pa().pa_strerror(Pa().pa_context_errno(k));
            if (s->strumien) {
                const quint64 nr = s->biezace->numer;
                s->SerwerZatrzymaj();
                s->Zglos(nr, Przerwany);
            }
            s->SerwerPorzucKontekst();
            s->SerwerBrakSerwera();
            break;
        default:
            break;
        }
    }

    void SerwerBrakSerwera()
    {
        if (oczekujace) {
            oczekujace->porzucone = true;
            oczekujace->zmiana.notify_all();
            Zglos(oczekujace->numer, BrakSerwera);
            oczekujace.reset();
        }
    }

    void SerwerPorzucKontekst()
    {
        if (!kontekst)
            return;
        if (limitPolaczenia) {
            Pa().pa_threaded_mainloop_get_api(petla)->time_free(limitPolaczenia);
            limitPolaczenia = nullptr;
        }
        Pa().pa_context_set_state_callback(kontekst, nullptr, nullptr);
        Pa().pa_context_disconnect(kontekst);
        Pa().pa_context_unref(kontekst);
        kontekst = nullptr;
    }

    void SerwerUruchom()
    {
        biezace = std::move(oczekujace);
        rozpoczety = false;
        pa_channel_map mapa;
        Pa().pa_channel_map_init_auto(&mapa, biezace->formatProbek.channels, PA_CHANNEL_MAP_DEFAULT);
        strumien = Pa().pa_stream_new(kontekst, "Zobrilo", &biezace->formatProbek, &mapa);
        if (!strumien) {
            SerwerOdrzuc();
            return;
        }
        Pa().pa_stream_set_state_callback(strumien, &TStan::SerwerStanStrumienia, this);
        Pa().pa_stream_set_write_callback(strumien, &TStan::SerwerPisz, this);
        Pa().pa_stream_set_underflow_callback(strumien, &TStan::SerwerNiedobor, this);
        pa_buffer_attr bufor;
        bufor.maxlength = uint32_t(-1);
        bufor.tlength = uint32_t(Pa().pa_usec_to_bytes(BuforSerweraMs * PA_USEC_PER_MSEC, &biezace->formatProbek));
        bufor.prebuf = uint32_t(-1);
        bufor.minreq = uint32_t(-1);
        bufor.fragsize = uint32_t(-1);
        // No device: the server's default, followed when it changes. No latency of our own
        // either: the output runs at what the server and its other clients ask for.
        if (Pa().pa_stream_connect_playback(strumien, nullptr, &bufor, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
            qCDebug(lcWyjscie) << "pa_stream_connect_playback:" << Pa().pa_strerror(Pa().pa_context_errno(kontekst));
            SerwerOdrzuc();
            return;
        }
        if (!biezace->Wyczerpane()) {
            // A long file: its decoder may fall behind the server's requests now and then.
            dokarmianie = Pa().pa_context_rttime_new(kontekst, Pa().pa_rtclock_now() + DokarmianieMs * PA_USEC_PER_MSEC,
                                                &TStan::SerwerDokarm, this);
        }
    }

    void SerwerOdrzuc()
    {
        const quint64 nr = biezace->numer;
        SerwerZatrzymaj();
        Zglos(nr, Odrzucil);
    }

    static void SerwerNiedobor(pa_stream *strumien, void *u)
    {
        TStan *s = static_cast<TStan *>(u);
        if (strumien != s->strumien)
            return;
        ++s->niedobory;
        qCDebug(lcWyjscie) << "the server ran out of the sound";
    }

    static void SerwerStanStrumienia(pa_stream *strumien, void *u)
    {
        TStan *s = static_cast<TStan *>(u);
        if (strumien != s->strumien)
            return;
        switch (Pa().pa_stream_get_state(strumien)) {
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            if (s->kontekst && Pa().pa_context_get_state(s->kontekst) == PA_CONTEXT_READY) {
                qCDebug(lcWyjscie) << "stream failed:" << Pa().pa_strerror(Pa().pa_context_errno(s->kontekst));
                if (s->rozpoczety) {
                    const quint64 nr = s->biezace->numer;
                    s->SerwerZatrzymaj();
                    s->Zglos(nr, Przerwany);
                } else {
                    s->SerwerOdrzuc();
                }
            }
            // else the connection itself is ending: its callback tells
            break;
        default:
            break;
        }
    }

    static void SerwerPisz(pa_stream *strumien, size_t bajty, void *u)
    {
        TStan *s = static_cast<TStan *>(u);
        if (strumien == s->strumien)
            s->SerwerPiszDo(bajty);
    }

    void SerwerPiszDo(size_t bajty)
    {
        while (bajty > 0) {
            void *cel = nullptr;
            size_t n = bajty;
            if (Pa().pa_stream_begin_write(strumien, &cel, &n) < 0 || !cel)
                break;
            const size_t dano = biezace->Wydaj(static_cast<char *>(cel), n);
            if (dano == 0) {
                Pa().pa_stream_cancel_write(strumien);
                break;
            }
            Pa().pa_stream_write(strumien, cel, dano, nullptr, 0, PA_SEEK_RELATIVE);
            bajty -= std::min(bajty, dano);
            if (!rozpoczety) {
                rozpoczety = true;
                Zglos(biezace->numer, Rozpoczal);
            }
        }
        // Drained rather than stopped: the server tells when the last sample has been played,
        // and a sound shorter than its buffer starts playing at once.
        if (!oproznianie && biezace->Wyczerpane())
            oproznianie = Pa().pa_stream_drain(strumien, &TStan::SerwerOproznione, this);
    }

    static void SerwerDokarm(pa_mainloop_api *api, pa_time_event *e, const struct timeval *, void *u)
    {
        TStan *s = static_cast<TStan *>(u);
        if (!s->strumien || s->oproznianie) {
            api->time_free(e);
            s->dokarmianie = nullptr;
            return;
        }
        if (Pa().pa_stream_get_state(s->strumien) == PA_STREAM_READY) {
            const size_t wolne = Pa().pa_stream_writable_size(s->strumien);
            if (wolne != size_t(-1) && wolne > 0)
                s->SerwerPiszDo(wolne);
        }
        if (s->oproznianie) {
            api->time_free(e);
            s->dokarmianie = nullptr;
            return;
        }
        Pa().pa_context_rttime_restart(s->kontekst, e, Pa().pa_rtclock_now() + DokarmianieMs * PA_USEC_PER_MSEC);
    }

    static void SerwerOproznione(pa_stream *strumien, int sukces, void *u)
    {
        TStan *s = static_cast<TStan *>(u);
        if (strumien != s->strumien || !sukces)
            return;
        // Done: libpulse lets the operation go after this call.
        Pa().pa_operation_unref(s->oproznianie);
        s->oproznianie = nullptr;
        const quint64 nr = s->biezace->numer;
        s->SerwerZatrzymaj();
        s->Zglos(nr, Skonczyl);
    }

    // Stops the stream at once; what it still holds is dropped.
    void SerwerZatrzymaj()
    {
        if (dokarmianie) {
            Pa().pa_threaded_mainloop_get_api(petla)->time_free(dokarmianie);
            dokarmianie = nullptr;
        }
        if (oproznianie) {
            Pa().pa_operation_cancel(oproznianie);
            Pa().pa_operation_unref(oproznianie);
            oproznianie = nullptr;
        }
        if (strumien) {
            Pa().pa_stream_set_state_callback(strumien, nullptr, nullptr);
            Pa().pa_stream_set_write_callback(strumien, nullptr, nullptr);
            Pa().pa_stream_disconnect(strumien);
            Pa().pa_stream_unref(strumien);
            strumien = nullptr;
        }
        for (std::shared_ptr<TDane> *dane : {&biezace, &oczekujace}) {
            if (*dane) {
                (*dane)->porzucone = true;
                (*dane)->zmiana.notify_all();
                dane->reset();
            }
        }
    }
};

TWyjscieDzwieku::TWyjscieDzwieku(QObject *rodzic)
    : QObject(rodzic)
    , d(std::make_unique<TStan>())
{
    d->q = this;
}

TWyjscieDzwieku::~TWyjscieDzwieku()
{
    if (!d->petla)
        return;
    Pa().pa_threaded_mainloop_stop(d->petla);
    // The loop's thread has ended: its side is ours now.
    d->jestZadanie = false;
    d->zadanie.reset();
    d->SerwerZatrzymaj();
    d->SerwerPorzucKontekst();
    Pa().pa_threaded_mainloop_free(d->petla);
}

TWyjscieDzwieku::TWynik TWyjscieDzwieku::Graj(std::unique_ptr<TZrodloDzwieku> zrodlo)
{
    ++d->numer;
    d->gra = false;
    if (!BibliotekaPulse()) {
        // Told once in the log by the loader; like a missing server, nothing plays.
        Zatrzymaj();
        return TWynik::BrakWyjscia;
    }

    auto dane = std::make_shared<TDane>();
    dane->numer = d->numer;
    const int kanaly = zrodlo->Kanaly();
    const int probkowanie = zrodlo->Probkowanie();
    // Up to two channels as they are; more are mixed down into one (a word needs no room).
    dane->formatProbek.format = PA_SAMPLE_FLOAT32NE;
    dane->formatProbek.channels = uint8_t(kanaly >= 1 && kanaly <= 2 ? kanaly : 1);
    dane->formatProbek.rate = uint32_t(probkowanie >= 1 && probkowanie <= NajwyzszeProbkowanie ? probkowanie : 48000);
    if (kanaly < 1 || probkowanie < 1 || !Pa().pa_sample_spec_valid(&dane->formatProbek)) {
        qWarning("Dźwięk: nie da się zagrać dźwięku o %d kanałach i %d Hz", kanaly, probkowanie);
        Zatrzymaj();
        return TWynik::Odrzucony;
    }
    TFormatDzwieku format;
    format.probkowanie = int(dane->formatProbek.rate);
    format.kanaly = int(dane->formatProbek.channels);
    format.rodzaj = TFormatDzwieku::Float;
    dane->konwersja = std::make_unique<TKonwersja>(std::move(zrodlo), format);
    const bool dalej = dane->Dekoduj(qint64(dane->formatProbek.rate) * CalyDoMs / 1000);
    {
        std::lock_guard<std::mutex> blokada(dane->mutex);
        if (dane->kawalki.empty()) {
            qWarning("Dźwięk: dźwięk bez próbek, nic nie zagrano");
            Zatrzymaj();
            return TWynik::Odrzucony;
        }
    }
    if (dalej)
        std::thread(DekodujDalej, dane).detach();
    else
        dane->konwersja.reset();

    if (!d->petla) {
        d->petla = Pa().pa_threaded_mainloop_new();
        // Named before it starts: the loop's thread then names itself. Named afterwards, libpulse
        // renames the calling thread instead, and the GUI thread would take the process's name
        // away from it.
        if (d->petla)
            Pa().pa_threaded_mainloop_set_name(d->petla, "zobrilo-dzwiek");
        if (!d->petla || Pa().pa_threaded_mainloop_start(d->petla) < 0) {
            qWarning("Dźwięk: nie da się uruchomić obsługi dźwięku, nic nie zagrano");
            if (d->petla)
                Pa().pa_threaded_mainloop_free(d->petla);
            d->petla = nullptr;
            dane->porzucone = true;
            dane->zmiana.notify_all();
            return TWynik::BrakWyjscia;
        }
    }
    d->gra = true;
    d->Przekaz(std::move(dane));
    return TWynik::Gra;
}

void TWyjscieDzwieku::Zatrzymaj()
{
    d->gra = false;
    ++d->numer;
    if (d->petla)
        d->Przekaz(nullptr);
}

bool TWyjscieDzwieku::Gra() const
{
    return d->gra;
}

int TWyjscieDzwieku::Niedobory() const
{
    return d->niedobory;
}
