#include "sound/wyjscie_dzwieku.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QDebug>
#include <QMediaDevices>

#include "sound/serwer_dzwieku.h"
#include "sound/zrodlo_dzwieku.h"

namespace {

// The device's buffer. Its length does not delay the start, which writes it full at once; it is
// what carries the sound over a GUI thread that is busy for a while (a large picture loading).
constexpr int BuforMs = 250;
// Silence written after the sound, so that the last samples have gone through the device's
// buffer before the sink is stopped, and so that a sound shorter than the buffer starts playing.
constexpr int CiszaMs = BuforMs + 100;
// How long after the sound's own end the sink is kept, beyond what the device reports played.
constexpr int ZapasMs = 60;

} // namespace

TWyjscieDzwieku::TWyjscieDzwieku(QObject *rodzic)
    : QObject(rodzic)
{
    m_zegar.setInterval(10);
    m_zegar.setTimerType(Qt::PreciseTimer);
    connect(&m_zegar, &QTimer::timeout, this, &TWyjscieDzwieku::Karm);
}

TWyjscieDzwieku::~TWyjscieDzwieku()
{
    Zwolnij();
}

QAudioFormat TWyjscieDzwieku::FormatDla(const QAudioDevice &urzadzenie, int probkowanie, int kanaly)
{
    QAudioFormat format;
    format.setSampleRate(probkowanie);
    format.setChannelCount(kanaly);
    for (QAudioFormat::SampleFormat rodzaj : {QAudioFormat::Float, QAudioFormat::Int16}) {
        format.setSampleFormat(rodzaj);
        if (urzadzenie.isFormatSupported(format))
            return format;
    }
    format = urzadzenie.preferredFormat();
    if (format.sampleFormat() == QAudioFormat::Unknown)
        format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

bool TWyjscieDzwieku::Graj(std::unique_ptr<TZrodloDzwieku> zrodlo)
{
    Zwolnij();

    if (!m_audioQtUzyte && !SerwerDzwiekuOsiagalny()) {
        qWarning("Dźwięk: brak serwera dźwięku, nic nie zagrano");
        return false;
    }
    m_audioQtUzyte = true;
    const QAudioDevice urzadzenie = QMediaDevices::defaultAudioOutput();
    if (urzadzenie.isNull()) {
        qWarning("Dźwięk: brak wyjścia audio, nic nie zagrano");
        return false;
    }
    const QAudioFormat format = FormatDla(urzadzenie, zrodlo->Probkowanie(), zrodlo->Kanaly());
    m_konwersja = std::make_unique<TKonwersja>(std::move(zrodlo), format);

    m_wyjscie = new QAudioSink(urzadzenie, format, this);
    m_wyjscie->setBufferSize(format.bytesForDuration(BuforMs * 1000));
    m_odStartu.start();
    m_urzadzenie = m_wyjscie->start();
    if (!m_urzadzenie || m_wyjscie->error() != QAudio::NoError) {
        qWarning("Dźwięk: nie da się otworzyć wyjścia audio \"%s\" (błąd %d)",
                 qUtf8Printable(urzadzenie.description()), int(m_wyjscie->error()));
        Zwolnij();
        return false;
    }
    connect(m_wyjscie, &QAudioSink::stateChanged, this, [this](QAudio::State stan) {
        // The server went away in the middle of the sound.
        if (stan == QAudio::StoppedState && m_wyjscie && m_wyjscie->error() != QAudio::NoError) {
            qWarning("Dźwięk: wyjście audio przerwało odtwarzanie (błąd %d)", int(m_wyjscie->error()));
            Zwolnij();
        }
    });
    m_ciszaDoZapisu = format.bytesForDuration(CiszaMs * 1000);
    Karm();
    m_zegar.start();
    return true;
}

void TWyjscieDzwieku::Zatrzymaj()
{
    Zwolnij();
}

void TWyjscieDzwieku::Zwolnij()
{
    m_zegar.stop();
    if (m_wyjscie) {
        QAudioSink *wyjscie = m_wyjscie;
        m_wyjscie = nullptr;
        wyjscie->disconnect(this);
        wyjscie->stop();
        // Possibly inside its own signal.
        wyjscie->deleteLater();
    }
    m_urzadzenie = nullptr;
    m_konwersja.reset();
    m_zalegle.clear();
    m_bajtyDzwieku = 0;
    m_ciszaDoZapisu = 0;
    m_rozpoczety = false;
}

void TWyjscieDzwieku::Karm()
{
    if (!m_wyjscie)
        return;
    const QAudioFormat &format = m_konwersja->Format();
    const int naRamke = format.bytesPerFrame();

    for (;;) {
        qint64 wolne = m_wyjscie->bytesFree();
        wolne -= wolne % naRamke;
        if (wolne <= 0)
            break;
        if (m_zalegle.isEmpty()) {
            if (!m_konwersja->Koniec()) {
                m_bufor.resize(int(wolne));
                const qint64 n = m_konwersja->Czytaj(m_bufor.data(), wolne);
                m_zalegle = m_bufor.left(int(n));
                m_bajtyDzwieku += n;
            }
            if (m_zalegle.isEmpty() && m_konwersja->Koniec() && m_ciszaDoZapisu > 0) {
                const qint64 n = std::min(wolne, m_ciszaDoZapisu);
                // Silence is 0x80 in unsigned 8-bit samples, 0 in all the others.
                m_zalegle.fill(format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0), int(n));
                m_ciszaDoZapisu -= n;
            }
            if (m_zalegle.isEmpty())
                break;
        }
        const qint64 zapisane = m_urzadzenie->write(m_zalegle.constData(), std::min<qint64>(wolne, m_zalegle.size()));
        if (zapisane <= 0)
            break;
        m_zalegle.remove(0, int(zapisane));
        if (!m_rozpoczety) {
            m_rozpoczety = true;
            Q_EMIT Rozpoczety();
            if (!m_wyjscie)
                return;
        }
    }

    if (m_konwersja->Koniec() && m_zalegle.isEmpty() && m_ciszaDoZapisu == 0) {
        // Both conditions: the device's count of what it played, and the clock, since the sound
        // cannot have been played faster than it lasts.
        const qint64 dzwiekUs = m_bajtyDzwieku / format.bytesPerFrame() * 1000000 / format.sampleRate();
        const qint64 zapasUs = qint64(ZapasMs) * 1000;
        const qint64 uplynelo = m_odStartu.nsecsElapsed() / 1000;
        const bool zagrany = m_wyjscie->processedUSecs() >= dzwiekUs + zapasUs && uplynelo >= dzwiekUs + 2 * zapasUs;
        // A device that stops counting must not hold the sink for ever.
        const bool przeterminowany = uplynelo >= dzwiekUs + qint64(CiszaMs) * 1000 + 1000000;
        if (zagrany || przeterminowany) {
            Zwolnij();
            Q_EMIT Zakonczony();
        }
    }
}
