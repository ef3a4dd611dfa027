#pragma once

#include <QPointer>
#include <QString>

class TWyjscieDzwieku;

// The system sound: starts a WAV file in the background and returns at once; each start stops
// the sound still playing, so the newest start wins; a file that cannot be played gives the
// default alert sound instead.
class TDzwiekSystemowy
{
public:
    static TDzwiekSystemowy &Instancja();

    void Graj(const QString &plikWav);
    // The desktop's bell where the sound theme is installed, else a short tone of our own.
    void Beep();

    // The output that plays both, for those who wait for a sound to start or end.
    TWyjscieDzwieku *Wyjscie();
    // Whether what the output plays (or last played) is the alert rather than a recording.
    bool GraDzwonek() const { return m_graDzwonek; }

private:
    TDzwiekSystemowy() = default;
    void Odrzucony();

    QPointer<TWyjscieDzwieku> m_wyjscie;
    bool m_graDzwonek = false; // the output's sound is the beep (which has nothing to fall back on)
};
