// The input through the PulseAudio client library, which both PulseAudio and PipeWire serve.
#include "platform/wejscie_dzwieku.h"

#include <QByteArray>
#include <QMetaObject>
#include <QPointer>

#include <pulse/pulseaudio.h>

#include <atomic>

#include "platform/biblioteka_pulse.h"

namespace {

// libpulse, loaded by the first take's start; nothing here runs before that start has found it.
const TBibliotekaPulse &Pa()
{
    return *BibliotekaPulse();
}

// How long a server that accepted the connection may take to answer, before the take gives up.
constexpr pa_usec_t CzasNaOdpowiedz = 5 * PA_USEC_PER_SEC;

} // namespace

struct TWejscieDzwieku::Stan
{
    TWejscieDzwieku *wlasciciel = nullptr;
    pa_threaded_mainloop *petla = nullptr;
    pa_context *kontekst = nullptr;
    pa_stream *strumien = nullptr;
    pa_time_event *termin = nullptr;
    bool poTerminie = false;
    QByteArray zrodlo;
    bool znalezione = false;
    // Set before the stream is taken down by Zatrzymaj(), so that its end is not a loss.
    std::atomic<bool> konczy{false};
    std::atomic<bool> nagrywa{false};

    void Sygnal() { Pa().pa_threaded_mainloop_signal(petla, 0); }

    // Everything below runs in the library's own thread, with its lock held.
    static void StanKontekstu(pa_context *, void *dane) { static_cast<Stan *>(dane)->ZmianaKontekstu(); }
    static void StanStrumienia(pa_stream *, void *dane) { static_cast<Stan *>(dane)->ZmianaStrumienia(); }
    static void Czytaj(pa_stream *s, size_t, void *dane) { static_cast<Stan *>(dane)->Odbierz(s); }
    static void Termin(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *dane)
    {
        auto *stan = static_cast<Stan *>(dane);
        stan->poTerminie = true;
        stan->Sygnal();
    }
    static void InfoSerwera(pa_context *, const pa_server_info *info, void *dane)
    {
        auto *stan = static_cast<Stan *>(dane);
        if (info && info->default_source_name)
            stan->zrodlo = info->default_source_name;
        stan->Sygnal();
    }
    static void InfoZrodla(pa_context *, const pa_source_info *info, int koniec, void *dane)
    {
        auto *stan = static_cast<Stan *>(dane);
        if (!koniec && info)
            stan->znalezione = true;
        if (koniec)
            stan->Sygnal();
    }

    void ZmianaKontekstu()
    {
        const pa_context_state_t s = Pa().pa_context_get_state(kontekst);
        if (nagrywa && !konczy && (s == PA_CONTEXT_FAILED || s == PA_CONTEXT_TERMINATED))
            Utrata();
        Sygnal();
    }
    void ZmianaStrumienia()
    {
        const pa_stream_state_t s = Pa().pa_stream_get_state(strumien);
        if (nagrywa && !konczy && (s == PA_STREAM_FAILED || s == PA_STREAM_TERMINATED))
            Utrata();
        Sygnal();
    }
    void Utrata()
    {
        nagrywa = false;
        QPointer<TWejscieDzwieku> w = wlasciciel;
        QMetaObject::invokeMethod(wlasciciel, [w] {
            if (w) {
                w->Zatrzymaj();
                Q_EMIT w->Utracone();
            }
        }, Qt::QueuedConnection);
    }
    void Odbierz(pa_stream *s)
    {
        const void *dane = nullptr;
        size_t bajty = 0;
        while (Pa().pa_stream_readable_size(s) > 0) {
            if (Pa().pa_stream_peek(s, &dane, &bajty) < 0 || bajty == 0)
                return;
            QVector<float> probki(qsizetype(bajty / sizeof(float)));
            // A hole in the stream (no data, yet time passed) is silence.
            if (dane)
                memcpy(probki.data(), dane, size_t(probki.size()) * sizeof(float));
            else
                probki.fill(0.0f);
            Pa().pa_stream_drop(s);
            if (!konczy && nagrywa)
                Q_EMIT wlasciciel->Dane(probki);
        }
    }

    // Waits, lock held, until `gotowe` or the answer's time is up.
    template <typename F>
    bool Czekaj(F gotowe)
    {
        poTerminie = false;
        pa_mainloop_api *api = Pa().pa_threaded_mainloop_get_api(petla);
        termin = Pa().pa_context_rttime_new(kontekst, Pa().pa_rtclock_now() + CzasNaOdpowiedz, &Stan::Termin, this);
        bool ok = false;
        for (;;) {
            if (gotowe()) {
                ok = true;
                break;
            }
            if (poTerminie)
                break;
            Pa().pa_threaded_mainloop_wait(petla);
        }
        if (termin)
            api->time_free(termin);
        termin = nullptr;
        return ok;
    }

    void Rozlacz()
    {
        if (!petla)
            return;
        konczy = true;
        nagrywa = false;
        Pa().pa_threaded_mainloop_lock(petla);
        if (strumien) {
            Pa().pa_stream_set_read_callback(strumien, nullptr, nullptr);
            Pa().pa_stream_set_state_callback(strumien, nullptr, nullptr);
            Pa().pa_stream_disconnect(strumien);
            Pa().pa_stream_unref(strumien);
            strumien = nullptr;
        }
        if (kontekst) {
            Pa().pa_context_set_state_callback(kontekst, nullptr, nullptr);
            Pa().pa_context_disconnect(kontekst);
            Pa().pa_context_unref(kontekst);
            kontekst = nullptr;
        }
        Pa().pa_threaded_mainloop_unlock(petla);
        Pa().pa_threaded_mainloop_stop(petla);
        Pa().pa_threaded_mainloop_free(petla);
        petla = nullptr;
    }
};

TWejscieDzwieku::TWejscieDzwieku(QObject *rodzic)
    : QObject(rodzic)
    , m_stan(std::make_unique<Stan>())
{
    m_stan->wlasciciel = this;
}

TWejscieDzwieku::~TWejscieDzwieku()
{
    m_stan->Rozlacz();
}

bool TWejscieDzwieku::Nagrywa() const
{
    return m_stan->nagrywa;
}

bool TWejscieDzwieku::Start(QString *blad)
{
    Zatrzymaj();
    Stan &s = *m_stan;
    s.konczy = false;
    s.zrodlo.clear();
    s.znalezione = false;
    auto brak = [&] {
        s.Rozlacz();
        if (blad)
            *blad = BrakMikrofonu();
        return false;
    };
    // Loaded at the first take, as for the output: a program that records nothing never maps it.
    if (!BibliotekaPulse())
        return brak();
    s.petla = Pa().pa_threaded_mainloop_new();
    if (!s.petla)
        return brak();
    // Before the start, so that the loop's thread names itself (see the sound output).
    Pa().pa_threaded_mainloop_set_name(s.petla, "zobrilo-nagr");
    pa_proplist *wlasnosci = Pa().pa_proplist_new();
    Pa().pa_proplist_sets(wlasnosci, PA_PROP_APPLICATION_NAME, "Zobrilo - pracownia");
    Pa().pa_proplist_sets(wlasnosci, PA_PROP_MEDIA_ROLE, "production");
    s.kontekst = Pa().pa_context_new_with_proplist(Pa().pa_threaded_mainloop_get_api(s.petla), "Zobrilo - pracownia", wlasnosci);
    Pa().pa_proplist_free(wlasnosci);
    if (!s.kontekst)
        return brak();
    Pa().pa_context_set_state_callback(s.kontekst, &Stan::StanKontekstu, &s);
    // No server of our own is started: where none runs there is no microphone to reach.
    if (Pa().pa_context_connect(s.kontekst, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || Pa().pa_threaded_mainloop_start(s.petla) < 0) {
        return brak();
    }
    Pa().pa_threaded_mainloop_lock(s.petla);
    bool ok = s.Czekaj([&] {
        const pa_context_state_t st = Pa().pa_context_get_state(s.kontekst);
        return st == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(st);
    }) && Pa().pa_context_get_state(s.kontekst) == PA_CONTEXT_READY;

    // The default source, and that it is there: a server without any input names none, and a
    // name may outlive its device.
    if (ok) {
        pa_operation *op = Pa().pa_context_get_server_info(s.kontekst, &Stan::InfoSerwera, &s);
        ok = op && s.Czekaj([&] { return Pa().pa_operation_get_state(op) != PA_OPERATION_RUNNING; });
        if (op)
            Pa().pa_operation_unref(op);
        ok = ok && !s.zrodlo.isEmpty();
    }
    if (ok) {
        pa_operation *op = Pa().pa_context_get_source_info_by_name(s.kontekst, s.zrodlo.constData(), &Stan::InfoZrodla, &s);
        ok = op && s.Czekaj([&] { return Pa().pa_operation_get_state(op) != PA_OPERATION_RUNNING; });
        if (op)
            Pa().pa_operation_unref(op);
        ok = ok && s.znalezione;
    }
    pa_sample_spec format;
    format.format = PA_SAMPLE_FLOAT32NE;
    format.rate = Probkowanie;
    format.channels = 1;
    if (ok) {
        s.strumien = Pa().pa_stream_new(s.kontekst, "Nagranie słowa", &format, nullptr);
        ok = s.strumien != nullptr;
    }
    if (ok) {
        Pa().pa_stream_set_state_callback(s.strumien, &Stan::StanStrumienia, &s);
        Pa().pa_stream_set_read_callback(s.strumien, &Stan::Czytaj, &s);
        // Small blocks keep the level meter lively; the stream is not moved to another input
        // when this one goes, so that a take never mixes two microphones.
        pa_buffer_attr bufor;
        bufor.maxlength = uint32_t(-1);
        bufor.fragsize = uint32_t(Pa().pa_usec_to_bytes(20 * PA_USEC_PER_MSEC, &format));
        bufor.tlength = bufor.prebuf = bufor.minreq = uint32_t(-1);
        const auto flagi = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
        ok = Pa().pa_stream_connect_record(s.strumien, s.zrodlo.constData(), &bufor, flagi) == 0
             && s.Czekaj([&] {
                    const pa_stream_state_t st = Pa().pa_stream_get_state(s.strumien);
                    return st == PA_STREAM_READY || !PA_STREAM_IS_GOOD(st);
                })
             && Pa().pa_stream_get_state(s.strumien) == PA_STREAM_READY;
    }
    if (ok)
        s.nagrywa = true;
    Pa().pa_threaded_mainloop_unlock(s.petla);
    if (!ok)
        return brak();
    return true;
}

void TWejscieDzwieku::Zatrzymaj()
{
    m_stan->Rozlacz();
}

// Compiled with the input itself, so that a program that records nothing does not link it.
#include "moc_wejscie_dzwieku.cpp"
