#pragma once

#include <QString>

// The system sound: starts a WAV file in the background and returns at once; each start stops
// the sound still playing, so the newest start wins; a file that cannot be played gives the
// default alert sound instead.
class TDzwiekSystemowy
{
public:
    static TDzwiekSystemowy &Instancja();

    void Graj(const QString &plikWav);
    void Beep();
};
