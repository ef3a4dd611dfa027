#include "platform/wyliczanie.h"

#include <QDirIterator>

const bool PlikiJpgWidziNazwyBezKodowania = false;

QStringList PlikiJpg(const QString &katalog)
{
    QStringList nazwy;
    // Without QDir::Hidden the system's hidden entries stay out (a dot name on Unix, the hidden
    // attribute on Windows); without QDir::System so do devices, pipes, sockets and links that
    // lead nowhere. QDir::Files follows a link to the file it names.
    QDirIterator it(katalog, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString nazwa = it.fileName();
        // ".jpg" in any letter case, as the POSIX listing takes it.
        if (nazwa.size() >= 4 && nazwa.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
            nazwy.append(nazwa);
    }
    return nazwy;
}
