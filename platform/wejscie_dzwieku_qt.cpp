// The input through Qt Multimedia, for the systems whose sound needs no client of our own (macOS).
#include "platform/wejscie_dzwieku.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

struct TWejscieDzwieku::Stan
{
    QAudioSource *zrodlo = nullptr;
    QIODevice *urzadzenie = nullptr;
    bool nagrywa = false;
};

TWejscieDzwieku::TWejscieDzwieku(QObject *rodzic)
    : QObject(rodzic)
    , m_stan(std::make_unique<Stan>())
{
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
    const QAudioDevice mikrofon = QMediaDevices::defaultAudioInput();
    QAudioFormat format;
    format.setSampleRate(Probkowanie);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    if (mikrofon.isNull() || !mikrofon.isFormatSupported(format)) {
        if (blad)
            *blad = BrakMikrofonu();
        return false;
    }
    // No parent: Qt gives the source's platform half the same parent, so our end would delete
    // that half under a source whose deletion is still to come, which then deletes it again.
    m_stan->zrodlo = new QAudioSource(mikrofon, format);
    m_stan->urzadzenie = m_stan->zrodlo->start();
    if (!m_stan->urzadzenie) {
        Zatrzymaj();
        if (blad)
            *blad = BrakMikrofonu();
        return false;
    }
    m_stan->nagrywa = true;
    connect(m_stan->urzadzenie, &QIODevice::readyRead, this, [this] {
        const QByteArray bajty = m_stan->urzadzenie->readAll();
        QVector<float> probki(qsizetype(bajty.size() / qsizetype(sizeof(float))));
        memcpy(probki.data(), bajty.constData(), size_t(probki.size()) * sizeof(float));
        if (!probki.isEmpty())
            Q_EMIT Dane(probki);
    });
    connect(m_stan->zrodlo, &QAudioSource::stateChanged, this, [this](QAudio::State stan) {
        if (stan == QAudio::StoppedState && m_stan->nagrywa && m_stan->zrodlo->error() != QAudio::NoError) {
            Zatrzymaj();
            Q_EMIT Utracone();
        }
    });
    return true;
}

void TWejscieDzwieku::Zatrzymaj()
{
    m_stan->nagrywa = false;
    if (m_stan->zrodlo) {
        m_stan->zrodlo->disconnect(this);
        m_stan->zrodlo->stop();
        // Possibly inside its own signal.
        m_stan->zrodlo->deleteLater();
        m_stan->zrodlo = nullptr;
        m_stan->urzadzenie = nullptr;
    }
}

// Compiled with the input itself, so that the viewer, which records nothing, does not link it.
#include "moc_wejscie_dzwieku.cpp"
