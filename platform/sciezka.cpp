#include "platform/sciezka.h"

#include <QDir>

QString OstatniCzlonSciezki(const QString &sciezka)
{
    int p = qMax(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    // Only the systems whose own separator is '\' have drive letters.
    if (QDir::separator() == QLatin1Char('\\'))
        p = qMax(p, sciezka.lastIndexOf(QLatin1Char(':')));
    return sciezka.mid(p + 1);
}
