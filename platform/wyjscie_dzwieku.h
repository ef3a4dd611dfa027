#pragma once

#include <QObject>

#include <memory>

class TZrodloDzwieku;

// Plays one sound at a time on the system's default audio output. A new start stops the sound
// still playing at once, so the newest start wins. A start returns within a few milliseconds
// whatever the sound server does: where the output waits for a server, the waiting happens
// elsewhere and its outcome comes back as a log line or a signal.
//
// One implementation per system, chosen in platform/CMakeLists.txt: on Linux our own PulseAudio
// client (served by PulseAudio and by PipeWire's pipewire-pulse), on Windows the system's wave
// output (winmm), elsewhere Qt's audio output.
class TWyjscieDzwieku : public QObject
{
    Q_OBJECT

public:
    enum class TWynik {
        Gra,        // playing, or on its way to the server
        BrakWyjscia,// no audio output answers: nothing plays, one log line
        Odrzucony   // the output cannot play this sound (its channels, rate or format)
    };

    explicit TWyjscieDzwieku(QObject *rodzic = nullptr);
    ~TWyjscieDzwieku() override;

    // Stops what plays and starts `zrodlo`. A sound server that went away is looked for anew at
    // every start, however long it was away.
    TWynik Graj(std::unique_ptr<TZrodloDzwieku> zrodlo);
    void Zatrzymaj();
    // From a start until the sound has been played to its end, stopped, or found unplayable.
    bool Gra() const;
    // How many times the sound server ran out of this output's sound while one played, as the
    // server tells it (PulseAudio and PipeWire do; elsewhere always 0): a dropout that is ours,
    // told apart from one the server makes on its own.
    int Niedobory() const;

Q_SIGNALS:
    // The first samples of a sound have been handed to the device.
    void Rozpoczety();
    // The sound has been played to its end (not stopped by a newer start, not cut off).
    void Skonczony();
    // The output turned the sound down after Graj() had taken it (the server refused its stream).
    void Odrzucony();

private:
    struct TStan;
    std::unique_ptr<TStan> d;
};
