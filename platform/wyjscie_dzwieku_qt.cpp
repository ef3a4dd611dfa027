// The sound output where Qt's own audio output serves (macOS): the device is fed from
// the GUI thread, writing its buffer full at the start so that the first samples reach it during
// the start call. A sound is let out only when the device has played it: a sink stopped while its
// buffer still holds samples cuts off the end of the word.
#include "platform/wyjscie_dzwieku.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

#include "platform/probki_dzwieku.h"

namespace {

// The device's buffer. Its length does not delay the start, which writes it full at once; it is
// what carries the sound over a GUI thread that is busy for a while (a large picture loading).
constexpr int BuforMs = 250;
// Silence written after the sound, so that the last samples have gone through the device's
// buffer before the sink is stopped, and so that a sound shorter than the buffer starts playing.
constexpr int CiszaMs = BuforMs + 100;
// How long after the sound's own end the sink is kept, beyond what the device reports played.
constexpr int ZapasMs = 60;

QAudioFormat FormatQt(const TFormatDzwieku &f)
{
    QAudioFormat format;
    format.setSampleRate(f.probkowanie);
    format.setChannelCount(f.kanaly);
    switch (f.rodzaj) {
    case TFormatDzwieku::UInt8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case TFormatDzwieku::Int16:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    case TFormatDzwieku::Int32:
        format.setSampleFormat(QAudioFormat::Int32);
        break;
    case TFormatDzwieku::Float:
        format.setSampleFormat(QAudioFormat::Float);
        break;
    }
    return format;
}

// The source's own rate where the device takes it, else the device's preferred one; up to two
// channels as they are, more mixed down into one.
bool FormatDla(const QAudioDevice &urzadzenie, int probkowanie, int kanaly, TFormatDzwieku *wynik)
{
    TFormatDzwieku f;
    f.probkowanie = probkowanie;
    f.kanaly = kanaly <= 2 ? kanaly : 1;
    for (TFormatDzwieku::TRodzaj rodzaj : {TFormatDzwieku::Float, TFormatDzwieku::Int16}) {
        f.rodzaj = rodzaj;
        if (urzadzenie.isFormatSupported(FormatQt(f))) {
            *wynik = f;
            return true;
        }
    }
    const QAudioFormat preferowany = urzadzenie.preferredFormat();
    if (!preferowany.isValid())
        return false;
    f.probkowanie = preferowany.sampleRate();
    f.kanaly = preferowany.channelCount();
    switch (preferowany.sampleFormat()) {
    case QAudioFormat::UInt8:
        f.rodzaj = TFormatDzwieku::UInt8;
        break;
    case QAudioFormat::Int32:
        f.rodzaj = TFormatDzwieku::Int32;
        break;
    case QAudioFormat::Float:
        f.rodzaj = TFormatDzwieku::Float;
        break;
    default:
        f.rodzaj = TFormatDzwieku::Int16;
        break;
    }
    *wynik = f;
    return true;
}

} // namespace

struct TWyjscieDzwieku::TStan
{
    QAudioSink *wyjscie = nullptr;
    QIODevice *urzadzenie = nullptr;
    std::unique_ptr<TKonwersja> konwersja;
    QTimer zegar;
    QByteArray bufor;
    QByteArray zalegle;        // converted bytes that the device did not take yet
    qint64 bajtyDzwieku = 0;   // bytes of the sound itself written to the device
    qint64 ciszaDoZapisu = 0;  // bytes of trailing silence still to write
    bool rozpoczety = false;
    QElapsedTimer odStartu;

    void Karm(TWyjscieDzwieku *q);
};

TWyjscieDzwieku::TWyjscieDzwieku(QObject *rodzic)
    : QObject(rodzic)
    , d(std::make_unique<TStan>())
{
    d->zegar.setInterval(10);
    d->zegar.setTimerType(Qt::PreciseTimer);
    connect(&d->zegar, &QTimer::timeout, this, [this] { d->Karm(this); });
}

TWyjscieDzwieku::~TWyjscieDzwieku()
{
    Zatrzymaj();
}

TWyjscieDzwieku::TWynik TWyjscieDzwieku::Graj(std::unique_ptr<TZrodloDzwieku> zrodlo)
{
    Zatrzymaj();

    const QAudioDevice urzadzenie = QMediaDevices::defaultAudioOutput();
    if (urzadzenie.isNull()) {
        qWarning("Dźwięk: brak wyjścia audio, nic nie zagrano");
        return TWynik::BrakWyjscia;
    }
    TFormatDzwieku format;
    if (!FormatDla(urzadzenie, zrodlo->Probkowanie(), zrodlo->Kanaly(), &format)) {
        qWarning("Dźwięk: wyjście audio \"%s\" nie podaje formatu", qUtf8Printable(urzadzenie.description()));
        return TWynik::Odrzucony;
    }
    const QAudioFormat formatQt = FormatQt(format);
    d->konwersja = std::make_unique<TKonwersja>(std::move(zrodlo), format);

    // No parent: Qt gives the sink's platform half the same parent, so our end would delete that
    // half under a sink whose deletion is still to come, which then deletes it again.
    d->wyjscie = new QAudioSink(urzadzenie, formatQt);
    d->wyjscie->setBufferSize(formatQt.bytesForDuration(BuforMs * 1000));
    d->odStartu.start();
    d->urzadzenie = d->wyjscie->start();
    if (!d->urzadzenie || d->wyjscie->error() != QAudio::NoError) {
        qWarning("Dźwięk: nie da się otworzyć wyjścia audio \"%s\" (błąd %d)",
                 qUtf8Printable(urzadzenie.description()), int(d->wyjscie->error()));
        Zatrzymaj();
        return TWynik::Odrzucony;
    }
    connect(d->wyjscie, &QAudioSink::stateChanged, this, [this](QAudio::State stan) {
        // The server went away in the middle of the sound.
        if (stan == QAudio::StoppedState && d->wyjscie && d->wyjscie->error() != QAudio::NoError) {
            qWarning("Dźwięk: wyjście audio przerwało odtwarzanie (błąd %d)", int(d->wyjscie->error()));
            Zatrzymaj();
        }
    });
    d->ciszaDoZapisu = format.BajtyNa(qint64(CiszaMs) * 1000);
    d->Karm(this);
    if (d->wyjscie)
        d->zegar.start();
    return TWynik::Gra;
}

void TWyjscieDzwieku::Zatrzymaj()
{
    d->zegar.stop();
    if (d->wyjscie) {
        QAudioSink *wyjscie = d->wyjscie;
        d->wyjscie = nullptr;
        wyjscie->disconnect(this);
        wyjscie->stop();
        // Possibly inside its own signal.
        wyjscie->deleteLater();
    }
    d->urzadzenie = nullptr;
    d->konwersja.reset();
    d->zalegle.clear();
    d->bajtyDzwieku = 0;
    d->ciszaDoZapisu = 0;
    d->rozpoczety = false;
}

bool TWyjscieDzwieku::Gra() const
{
    return d->wyjscie != nullptr;
}

int TWyjscieDzwieku::Niedobory() const
{
    return 0; // Qt's sink tells no underrun apart from the sound's end
}

void TWyjscieDzwieku::TStan::Karm(TWyjscieDzwieku *q)
{
    if (!wyjscie)
        return;
    const TFormatDzwieku &format = konwersja->Format();
    const int naRamke = format.BajtyNaRamke();

    for (;;) {
        qint64 wolne = wyjscie->bytesFree();
        wolne -= wolne % naRamke;
        if (wolne <= 0)
            break;
        if (zalegle.isEmpty()) {
            if (!konwersja->Koniec()) {
                bufor.resize(int(wolne));
                const qint64 n = konwersja->Czytaj(bufor.data(), wolne);
                zalegle = bufor.left(int(n));
                bajtyDzwieku += n;
            }
            if (zalegle.isEmpty() && konwersja->Koniec() && ciszaDoZapisu > 0) {
                const qint64 n = std::min(wolne, ciszaDoZapisu);
                // Silence is 0x80 in unsigned 8-bit samples, 0 in all the others.
                zalegle.fill(format.rodzaj == TFormatDzwieku::UInt8 ? char(0x80) : char(0), int(n));
                ciszaDoZapisu -= n;
            }
            if (zalegle.isEmpty())
                break;
        }
        const qint64 zapisane =
            urzadzenie->write(zalegle.constData(), std::min<qint64>(wolne, zalegle.size()));
        if (zapisane <= 0)
            break;
        zalegle.remove(0, int(zapisane));
        if (!rozpoczety) {
            rozpoczety = true;
            Q_EMIT q->Rozpoczety();
            if (!wyjscie)
                return;
        }
    }

    if (konwersja->Koniec() && zalegle.isEmpty() && ciszaDoZapisu == 0) {
        // Both conditions: the device's count of what it played, and the clock, since the sound
        // cannot have been played faster than it lasts.
        const qint64 dzwiekUs = bajtyDzwieku / naRamke * 1000000 / format.probkowanie;
        const qint64 zapasUs = qint64(ZapasMs) * 1000;
        const qint64 uplynelo = odStartu.nsecsElapsed() / 1000;
        const bool zagrany = wyjscie->processedUSecs() >= dzwiekUs + zapasUs && uplynelo >= dzwiekUs + 2 * zapasUs;
        // A device that stops counting must not hold the sink for ever.
        const bool przeterminowany = uplynelo >= dzwiekUs + qint64(CiszaMs) * 1000 + 1000000;
        if (zagrany || przeterminowany) {
            q->Zatrzymaj();
            if (zagrany)
                Q_EMIT q->Skonczony();
        }
    }
}
