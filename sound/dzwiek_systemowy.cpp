#include "sound/dzwiek_systemowy.h"

#include <QDebug>

// Placeholder until the audio output lands: logs what would be played.
TDzwiekSystemowy &TDzwiekSystemowy::Instancja()
{
    static TDzwiekSystemowy dzwiek;
    return dzwiek;
}

void TDzwiekSystemowy::Graj(const QString &plikWav)
{
    qInfo() << "play" << plikWav;
}

void TDzwiekSystemowy::Beep()
{
    qInfo() << "beep";
}
