#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

class QAudioDevice;
class QAudioSink;
class QIODevice;
class TKonwersja;
class TZrodloDzwieku;

// Plays one sound at a time on the default audio output, on the GUI thread, feeding the device
// itself so that the first samples reach it during the start call. A new start stops the sound
// still playing. A sound is let out only when the device has played it: a sink stopped while
// its buffer still holds samples cuts off the end of the word.
class TWyjscieDzwieku : public QObject
{
    Q_OBJECT

public:
    explicit TWyjscieDzwieku(QObject *rodzic = nullptr);
    ~TWyjscieDzwieku() override;

    // Stops what plays and starts `zrodlo`. Without any audio output logs one line and returns
    // false at once; the output is looked up anew at every start, so a sound server that comes
    // back is used by the next start.
    bool Graj(std::unique_ptr<TZrodloDzwieku> zrodlo);
    void Zatrzymaj();
    bool Gra() const { return m_wyjscie != nullptr; }

    // The device format chosen for a source of this rate and channel count: the source's own
    // where the device takes it, else the device's preferred one.
    static QAudioFormat FormatDla(const QAudioDevice &urzadzenie, int probkowanie, int kanaly);

Q_SIGNALS:
    // The first samples of a sound have been handed to the device.
    void Rozpoczety();
    // The sound has been played to its end (not when a newer start cut it off).
    void Zakonczony();

private:
    void Karm();
    void Zwolnij();

    QAudioSink *m_wyjscie = nullptr;
    QIODevice *m_urzadzenie = nullptr;
    std::unique_ptr<TKonwersja> m_konwersja;
    QTimer m_zegar;
    QByteArray m_bufor;
    QByteArray m_zalegle;            // converted bytes that the device did not take yet
    qint64 m_bajtyDzwieku = 0;       // bytes of the sound itself written to the device
    qint64 m_ciszaDoZapisu = 0;      // bytes of trailing silence still to write
    bool m_rozpoczety = false;
    // Qt's audio is first touched once a sound server answers (see SerwerDzwiekuOsiagalny).
    static inline bool m_audioQtUzyte = false;
    QElapsedTimer m_odStartu;
};
