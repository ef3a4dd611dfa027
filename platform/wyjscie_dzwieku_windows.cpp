// The sound output on Windows: the system's own wave output (winmm's waveOut), the service the
// system's own sound call plays through.
//
// How it works: one thread of the output's own opens the device, writes the samples and closes
// it again, so that a start returns at once however long the audio service takes to answer.
// The GUI thread decodes the beginning of the sound (every word whole) before it hands the
// sound over, so a file that gives no samples is known at the start, and the disk never holds
// the word up. Each start opens the default device anew: a device plugged in or chosen as the
// default while the program runs plays the next word.
#include "platform/wyjscie_dzwieku.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <windows.h>
#include <mmsystem.h>

#include "platform/probki_dzwieku.h"

namespace {

// Decoded before the start returns: every word, and the beginning of a longer file.
constexpr int CalyDoMs = 4000;
// The device's queue: blocks written ahead of what it plays. What carries the sound over a
// thread that the machine is slow to run; it does not delay the start, which fills it at once.
constexpr int Blokow = 4;
constexpr int BlokMs = 100;
// Silence after the sound, so that its last samples have left the device's own buffers before
// the device is closed: a device closed early cuts off the end of the word.
constexpr int CiszaMs = 200;
// While a sound plays, the thread looks at the clock this often besides the device's events.
constexpr int CzuwanieMs = 20;

// Frames decoded ahead by the GUI thread, then the rest of the source.
class TZrodloZPoczatkiem : public TZrodloDzwieku
{
public:
    TZrodloZPoczatkiem(std::unique_ptr<TZrodloDzwieku> zrodlo, qint64 ramek)
        : m_zrodlo(std::move(zrodlo))
        , m_kanaly(m_zrodlo->Kanaly())
        , m_probkowanie(m_zrodlo->Probkowanie())
    {
        m_poczatek.resize(size_t(ramek) * size_t(m_kanaly));
        qint64 mam = 0;
        while (mam < ramek) {
            const qint64 n = m_zrodlo->Czytaj(m_poczatek.data() + mam * m_kanaly, ramek - mam);
            if (n <= 0) {
                m_zrodlo.reset();
                break;
            }
            mam += n;
        }
        m_poczatek.resize(size_t(mam) * size_t(m_kanaly));
    }

    bool Pusty() const { return m_poczatek.empty(); }

    int Kanaly() const override { return m_kanaly; }
    int Probkowanie() const override { return m_probkowanie; }
    qint64 Czytaj(float *cel, qint64 ramki) override
    {
        const qint64 wPoczatku = qint64(m_poczatek.size()) / m_kanaly - m_wydano;
        if (wPoczatku > 0) {
            const qint64 n = std::min(ramki, wPoczatku);
            memcpy(cel, m_poczatek.data() + m_wydano * m_kanaly, size_t(n * m_kanaly) * sizeof(float));
            m_wydano += n;
            return n;
        }
        return m_zrodlo ? m_zrodlo->Czytaj(cel, ramki) : 0;
    }

private:
    std::unique_ptr<TZrodloDzwieku> m_zrodlo;
    int m_kanaly;
    int m_probkowanie;
    std::vector<float> m_poczatek;
    qint64 m_wydano = 0;
};

WAVEFORMATEX FormatWave(const TFormatDzwieku &f)
{
    WAVEFORMATEX w{};
    w.wFormatTag = WAVE_FORMAT_PCM;
    w.nChannels = WORD(f.kanaly);
    w.nSamplesPerSec = DWORD(f.probkowanie);
    w.wBitsPerSample = WORD(f.BajtyNaProbke() * 8);
    w.nBlockAlign = WORD(f.BajtyNaRamke());
    w.nAvgBytesPerSec = w.nSamplesPerSec * w.nBlockAlign;
    return w;
}

QString OpisBledu(MMRESULT wynik)
{
    wchar_t tekst[MAXERRORLENGTH] = {};
    if (waveOutGetErrorTextW(wynik, tekst, MAXERRORLENGTH) != MMSYSERR_NOERROR)
        return QCoreApplication::translate("Dzwiek", "błąd %1").arg(wynik);
    return QString::fromWCharArray(tekst);
}

} // namespace

Q_LOGGING_CATEGORY(lcWyjscie, "zobrilo.dzwiek.wyjscie", QtWarningMsg)

struct TWyjscieDzwieku::TStan
{
    TWyjscieDzwieku *q = nullptr;

    // GUI thread's side.
    quint64 numer = 0; // of the newest start
    bool gra = false;

    // Handed from the GUI thread to the output's thread under `mutex`.
    std::mutex mutex;
    bool jestZadanie = false;  // a new sound, or a stop when `zadanie` is empty
    bool koniec = false;       // the output is being destroyed
    quint64 numerZadania = 0;
    std::unique_ptr<TZrodloZPoczatkiem> zadanie;
    HANDLE budzik = nullptr;   // tells the thread that there is something to take
    std::thread watek;

    // The output thread's side.
    HANDLE zdarzenieWave = nullptr; // the device's: a block done, the device opened or closed
    HWAVEOUT urzadzenie = nullptr;
    quint64 biezacy = 0;
    std::unique_ptr<TKonwersja> konwersja;
    TFormatDzwieku format;
    WAVEHDR naglowki[Blokow] = {};
    std::vector<char> bloki[Blokow];
    bool wKolejce[Blokow] = {};
    qint64 ciszaDoZapisu = 0;
    qint64 bajtyDzwieku = 0;
    bool rozpoczety = false;
    std::chrono::steady_clock::time_point odStartu;

    enum TZdarzenie { Rozpoczal, Skonczyl, Przerwany, BrakWyjscia, Odrzucil };

    // To the GUI thread; dropped there when a newer start has come.
    void Zglos(quint64 nr, TZdarzenie co)
    {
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
            qWarning("Dźwięk: wyjście audio przerwało odtwarzanie");
            return;
        case BrakWyjscia:
            gra = false;
            qWarning("Dźwięk: brak wyjścia audio, nic nie zagrano");
            return;
        case Odrzucil:
            gra = false;
            qWarning("Dźwięk: wyjście audio odrzuciło dźwięk");
            Q_EMIT q->Odrzucony();
            return;
        }
    }

    void Przekaz(quint64 nr, std::unique_ptr<TZrodloZPoczatkiem> zrodlo)
    {
        {
            std::lock_guard<std::mutex> blokada(mutex);
            jestZadanie = true;
            numerZadania = nr;
            zadanie = std::move(zrodlo);
        }
        SetEvent(budzik);
    }

    // The output's thread.
    void Petla()
    {
        const HANDLE czekaj[2] = {budzik, zdarzenieWave};
        for (;;) {
            const DWORD czas = urzadzenie ? DWORD(CzuwanieMs) : INFINITE;
            WaitForMultipleObjects(2, czekaj, FALSE, czas);
            std::unique_ptr<TZrodloZPoczatkiem> nowy;
            bool jest = false;
            quint64 nr = 0;
            {
                std::lock_guard<std::mutex> blokada(mutex);
                if (koniec) {
                    Zamknij();
                    return;
                }
                if (jestZadanie) {
                    jest = true;
                    jestZadanie = false;
                    nr = numerZadania;
                    nowy = std::move(zadanie);
                }
            }
            if (jest) {
                // The newest start wins: what plays stops at once.
                Zamknij();
                if (nowy)
                    Otworz(nr, std::move(nowy));
            }
            if (urzadzenie)
                Karm();
        }
    }

    void Otworz(quint64 nr, std::unique_ptr<TZrodloZPoczatkiem> zrodlo)
    {
        biezacy = nr;
        TFormatDzwieku f;
        f.kanaly = zrodlo->Kanaly() <= 2 ? zrodlo->Kanaly() : 1;
        f.rodzaj = TFormatDzwieku::Int16;
        // The sound's own rate where the device takes it, else the rates every device has.
        const int probkowania[] = {zrodlo->Probkowanie(), 48000, 44100};
        MMRESULT wynik = MMSYSERR_ERROR;
        for (int probkowanie : probkowania) {
            f.probkowanie = probkowanie;
            const WAVEFORMATEX w = FormatWave(f);
            ResetEvent(zdarzenieWave);
            wynik = waveOutOpen(&urzadzenie, WAVE_MAPPER, &w, DWORD_PTR(zdarzenieWave), 0, CALLBACK_EVENT);
            if (wynik != WAVERR_BADFORMAT)
                break;
        }
        if (wynik != MMSYSERR_NOERROR) {
            urzadzenie = nullptr;
            qCDebug(lcWyjscie) << "waveOutOpen:" << OpisBledu(wynik);
            Zglos(nr, wynik == WAVERR_BADFORMAT ? Odrzucil : BrakWyjscia);
            return;
        }
        format = f;
        konwersja = std::make_unique<TKonwersja>(std::move(zrodlo), format);
        const qint64 naBlok = format.BajtyNa(qint64(BlokMs) * 1000);
        for (int i = 0; i < Blokow; ++i) {
            bloki[i].assign(size_t(naBlok), 0);
            naglowki[i] = WAVEHDR{};
            wKolejce[i] = false;
        }
        ciszaDoZapisu = format.BajtyNa(qint64(CiszaMs) * 1000);
        bajtyDzwieku = 0;
        rozpoczety = false;
        odStartu = std::chrono::steady_clock::now();
    }

    // Writes every free block full; closes the device once the sound and the silence after it
    // have been played.
    void Karm()
    {
        for (int i = 0; i < Blokow && urzadzenie; ++i) {
            WAVEHDR &h = naglowki[i];
            if (wKolejce[i]) {
                if (!(h.dwFlags & WHDR_DONE))
                    continue;
                waveOutUnprepareHeader(urzadzenie, &h, sizeof h);
                wKolejce[i] = false;
            }
            char *cel = bloki[i].data();
            const qint64 miejsce = qint64(bloki[i].size());
            qint64 n = 0;
            if (!konwersja->Koniec()) {
                n = konwersja->Czytaj(cel, miejsce);
                bajtyDzwieku += n;
            }
            if (n < miejsce && konwersja->Koniec() && ciszaDoZapisu > 0) {
                const qint64 cisza = std::min(miejsce - n, ciszaDoZapisu);
                memset(cel + n, 0, size_t(cisza));
                n += cisza;
                ciszaDoZapisu -= cisza;
            }
            if (n <= 0)
                continue;
            h = WAVEHDR{};
            h.lpData = cel;
            h.dwBufferLength = DWORD(n);
            MMRESULT wynik = waveOutPrepareHeader(urzadzenie, &h, sizeof h);
            if (wynik == MMSYSERR_NOERROR)
                wynik = waveOutWrite(urzadzenie, &h, sizeof h);
            if (wynik != MMSYSERR_NOERROR) {
                // The device went away under the sound.
                qCDebug(lcWyjscie) << "waveOutWrite:" << OpisBledu(wynik);
                const quint64 nr = biezacy;
                const bool bylRozpoczety = rozpoczety;
                Zamknij();
                Zglos(nr, bylRozpoczety ? Przerwany : Odrzucil);
                return;
            }
            wKolejce[i] = true;
            if (!rozpoczety) {
                rozpoczety = true;
                Zglos(biezacy, Rozpoczal);
            }
        }
        if (!urzadzenie || !konwersja->Koniec() || ciszaDoZapisu > 0)
            return;
        for (bool w : wKolejce)
            if (w)
                return;
        // Every block has come back. The clock as well: the sound cannot have been played
        // faster than it lasts, whatever a device reports of its blocks.
        const qint64 dzwiekMs = bajtyDzwieku / format.BajtyNaRamke() * 1000 / format.probkowanie;
        const auto uplynelo = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - odStartu);
        if (uplynelo.count() < dzwiekMs)
            return;
        const quint64 nr = biezacy;
        Zamknij();
        Zglos(nr, Skonczyl);
    }

    // Stops what plays at once; what the device still holds is dropped.
    void Zamknij()
    {
        if (urzadzenie) {
            waveOutReset(urzadzenie);
            for (int i = 0; i < Blokow; ++i) {
                if (wKolejce[i])
                    waveOutUnprepareHeader(urzadzenie, &naglowki[i], sizeof naglowki[i]);
                wKolejce[i] = false;
            }
            waveOutClose(urzadzenie);
            urzadzenie = nullptr;
        }
        konwersja.reset();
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
    if (!d->watek.joinable())
        return;
    {
        std::lock_guard<std::mutex> blokada(d->mutex);
        d->koniec = true;
    }
    SetEvent(d->budzik);
    d->watek.join();
    CloseHandle(d->budzik);
    CloseHandle(d->zdarzenieWave);
}

TWyjscieDzwieku::TWynik TWyjscieDzwieku::Graj(std::unique_ptr<TZrodloDzwieku> zrodlo)
{
    ++d->numer;
    d->gra = false;
    const int kanaly = zrodlo->Kanaly();
    const int probkowanie = zrodlo->Probkowanie();
    if (kanaly < 1 || probkowanie < 1 || probkowanie > 384000) {
        qWarning("Dźwięk: nie da się zagrać dźwięku o %d kanałach i %d Hz", kanaly, probkowanie);
        Zatrzymaj();
        return TWynik::Odrzucony;
    }
    auto dzwiek = std::make_unique<TZrodloZPoczatkiem>(std::move(zrodlo), qint64(probkowanie) * CalyDoMs / 1000);
    if (dzwiek->Pusty()) {
        qWarning("Dźwięk: dźwięk bez próbek, nic nie zagrano");
        Zatrzymaj();
        return TWynik::Odrzucony;
    }
    if (!d->watek.joinable()) {
        d->budzik = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        d->zdarzenieWave = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (!d->budzik || !d->zdarzenieWave) {
            qWarning("Dźwięk: nie da się uruchomić obsługi dźwięku, nic nie zagrano");
            return TWynik::BrakWyjscia;
        }
        d->watek = std::thread([this] { d->Petla(); });
    }
    d->gra = true;
    d->Przekaz(d->numer, std::move(dzwiek));
    return TWynik::Gra;
}

void TWyjscieDzwieku::Zatrzymaj()
{
    d->gra = false;
    ++d->numer;
    if (d->watek.joinable())
        d->Przekaz(d->numer, nullptr);
}

bool TWyjscieDzwieku::Gra() const
{
    return d->gra;
}

int TWyjscieDzwieku::Niedobory() const
{
    return 0; // winmm plays the buffers it has and tells no underrun
}
