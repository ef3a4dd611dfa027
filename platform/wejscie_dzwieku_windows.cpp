// The input on Windows: the system's own wave input (winmm's waveIn) from the default
// microphone, 16-bit mono, turned into floats. A thread of the input's own hands the device its
// blocks back as they fill; the samples reach the input's thread through its event loop.
#include "platform/wejscie_dzwieku.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

#include <atomic>
#include <thread>
#include <vector>

#include <windows.h>
#include <mmsystem.h>

namespace {

// Four blocks of 50 ms leave the thread about 200 ms to hand one back before the device has
// nowhere to write.
constexpr int Blokow = 4;
constexpr int BlokMs = 50;

// The system's own words for a waveIn result; where it has none, the bare number, so that 6 reads
// "błąd 6" or its translation.
QString OpisBledu(MMRESULT wynik)
{
    wchar_t tekst[MAXERRORLENGTH] = {};
    if (waveInGetErrorTextW(wynik, tekst, MAXERRORLENGTH) != MMSYSERR_NOERROR)
        return QCoreApplication::translate("Dzwiek", "błąd %1").arg(wynik);
    return QString::fromWCharArray(tekst);
}

} // namespace

// Debug messages are off by default, so the exact cause of a failed start or a loss shows only
// once this category is enabled.
Q_LOGGING_CATEGORY(lcWejscie, "zobrilo.dzwiek.wejscie", QtWarningMsg)

struct TWejscieDzwieku::Stan
{
    TWejscieDzwieku *wlasciciel = nullptr;
    HWAVEIN urzadzenie = nullptr;
    HANDLE zdarzenie = nullptr; // the device's: a block filled
    HANDLE budzik = nullptr;    // ours: the take ends
    std::thread watek;
    // Atomic because Petla() reads it while Zatrzymaj() sets it. The numer and nagrywa fields can
    // stay plain: Petla() never reads them, it is given its take's number as an argument.
    std::atomic<bool> konczy{false};
    // Of the take: samples of an ended take that are still on their way are dropped.
    quint64 numer = 0;
    bool nagrywa = false;
    WAVEHDR naglowki[Blokow] = {};
    std::vector<short> bloki[Blokow];

    // Runs in `watek` until the take ends or a block cannot be handed back. It uses the headers
    // without a lock: Start() fills them before this thread exists, and Zatrzymaj() touches them
    // only after joining it.
    void Petla(quint64 nr)
    {
        const HANDLE czekaj[2] = {budzik, zdarzenie};
        for (;;) {
            WaitForMultipleObjects(2, czekaj, FALSE, INFINITE);
            if (konczy)
                return;
            // The event does not count, so one wake may stand for several full blocks: every
            // header is looked at, and a wake with none done just waits again.
            for (WAVEHDR &h : naglowki) {
                if (!(h.dwFlags & WHDR_DONE))
                    continue;
                const int ile = int(h.dwBytesRecorded / sizeof(short));
                if (ile > 0) {
                    QVector<float> probki(ile);
                    const short *zrodlo = reinterpret_cast<const short *>(h.lpData);
                    // Full scale maps to -1.0 up to just under 1.0: -32768 gives -1.0, 16384 gives
                    // 0.5.
                    for (int i = 0; i < ile; ++i)
                        probki[i] = float(zrodlo[i]) / 32768.0f;
                    Przekaz(nr, [probki](TWejscieDzwieku *w) { Q_EMIT w->Dane(probki); });
                }
                h.dwFlags &= ~DWORD(WHDR_DONE);
                h.dwBytesRecorded = 0;
                const MMRESULT wynik = waveInAddBuffer(urzadzenie, &h, sizeof h);
                if (wynik != MMSYSERR_NOERROR) {
                    // The microphone went away (unplugged, the audio service ended).
                    qCDebug(lcWejscie) << "waveInAddBuffer:" << OpisBledu(wynik);
                    // Zatrzymaj() joins this thread, so it has to run in the owner's; called
                    // directly from here it would wait for itself.
                    Przekaz(nr, [](TWejscieDzwieku *w) {
                        w->Zatrzymaj();
                        Q_EMIT w->Utracone();
                    });
                    return;
                }
            }
        }
    }

    // Queues `co` for the owner's thread; the take is checked there, at the moment of delivery. If
    // a first take has number 2, stopping it makes 3 and the next Start() 5, so a block still
    // queued under 2 is dropped.
    template<typename F>
    void Przekaz(quint64 nr, F co)
    {
        TWejscieDzwieku *w = wlasciciel;
        QMetaObject::invokeMethod(
            w,
            [w, nr, co] {
                if (w->m_stan->nagrywa && w->m_stan->numer == nr)
                    co(w);
            },
            Qt::QueuedConnection);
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
    Zatrzymaj();
}

bool TWejscieDzwieku::Nagrywa() const
{
    return m_stan->nagrywa;
}

bool TWejscieDzwieku::Start(QString *blad)
{
    Zatrzymaj();
    Stan &s = *m_stan;
    // The failures below all end here: the cause goes to the log, Zatrzymaj() releases whatever
    // was opened so far, and the caller gets the one message whatever the cause.
    auto brak = [&](const char *co, MMRESULT wynik) {
        qCDebug(lcWejscie) << co << OpisBledu(wynik);
        Zatrzymaj();
        if (blad)
            *blad = BrakMikrofonu();
        return false;
    };
    if (waveInGetNumDevs() == 0)
        return brak("waveInGetNumDevs: 0", MMSYSERR_NODRIVER);

    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = Probkowanie;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = Probkowanie * 2;
    s.zdarzenie = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    s.budzik = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!s.zdarzenie || !s.budzik)
        return brak("CreateEventW", MMSYSERR_NOMEM);
    MMRESULT wynik = waveInOpen(&s.urzadzenie, WAVE_MAPPER, &format, DWORD_PTR(s.zdarzenie), 0, CALLBACK_EVENT);
    if (wynik != MMSYSERR_NOERROR) {
        // Null keeps Zatrzymaj() from closing a device that never opened.
        s.urzadzenie = nullptr;
        return brak("waveInOpen:", wynik);
    }
    for (int i = 0; i < Blokow; ++i) {
        // 44100 * 50 / 1000 = 2205 samples, or 4410 bytes. The header points into this vector, so
        // it must not be resized while the device holds the block.
        s.bloki[i].assign(size_t(Probkowanie * BlokMs / 1000), 0);
        WAVEHDR &h = s.naglowki[i];
        h = WAVEHDR{};
        h.lpData = reinterpret_cast<LPSTR>(s.bloki[i].data());
        h.dwBufferLength = DWORD(s.bloki[i].size() * sizeof(short));
        wynik = waveInPrepareHeader(s.urzadzenie, &h, sizeof h);
        if (wynik == MMSYSERR_NOERROR)
            wynik = waveInAddBuffer(s.urzadzenie, &h, sizeof h);
        if (wynik != MMSYSERR_NOERROR)
            return brak("waveInAddBuffer:", wynik);
    }
    wynik = waveInStart(s.urzadzenie);
    if (wynik != MMSYSERR_NOERROR)
        return brak("waveInStart:", wynik);
    ++s.numer;
    s.nagrywa = true;
    // Cleared before the thread starts, or Petla() would return at its first wake. A block filled
    // before then is not lost: the event stays set and the header stays marked.
    s.konczy = false;
    const quint64 nr = s.numer;
    s.watek = std::thread([this, nr] { m_stan->Petla(nr); });
    return true;
}

// Also cleans up after a start that failed halfway, and may be called when nothing runs, so each
// step checks what there is. The thread ends first, so that no block is handed back to the device
// after the reset.
void TWejscieDzwieku::Zatrzymaj()
{
    Stan &s = *m_stan;
    s.nagrywa = false;
    ++s.numer;
    if (s.watek.joinable()) {
        s.konczy = true;
        SetEvent(s.budzik);
        s.watek.join();
    }
    if (s.urzadzenie) {
        // Makes the device give up the blocks still queued; while it holds them they cannot be
        // unprepared, nor the device closed.
        waveInReset(s.urzadzenie);
        for (WAVEHDR &h : s.naglowki)
            if (h.dwFlags & WHDR_PREPARED)
                waveInUnprepareHeader(s.urzadzenie, &h, sizeof h);
        waveInClose(s.urzadzenie);
        s.urzadzenie = nullptr;
    }
    // Closed after the device, which signals `zdarzenie` for as long as it is open.
    for (HANDLE *h : {&s.zdarzenie, &s.budzik}) {
        if (*h)
            CloseHandle(*h);
        *h = nullptr;
    }
}

// Compiled with the input itself, so that the viewer, which records nothing, does not link it.
#include "moc_wejscie_dzwieku.cpp"
