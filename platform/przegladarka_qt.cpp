#include "platform/przegladarka.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>

TPrzegladarka ZnajdzPrzegladarke()
{
    // The openers of the free desktops, of Windows and of macOS, in that order: the first one on
    // PATH is this system's.
    TPrzegladarka przegladarka;
    przegladarka.Parametry = QStringLiteral("%s");
    przegladarka.Sciezka = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (przegladarka.Sciezka.isEmpty()) {
        przegladarka.Sciezka = QStandardPaths::findExecutable(QStringLiteral("rundll32"));
        if (!przegladarka.Sciezka.isEmpty())
            przegladarka.Parametry = QStringLiteral("url.dll,FileProtocolHandler %s");
    }
    if (przegladarka.Sciezka.isEmpty())
        przegladarka.Sciezka = QStandardPaths::findExecutable(QStringLiteral("open"));
    return przegladarka;
}

int UruchomOdlaczony(const QString &program, const QStringList &argumenty)
{
    if (QProcess::startDetached(program, argumenty))
        return 0;
    // QProcess tells the reason only as text. Without the number, a program that cannot be
    // started is reported as not found, as a missing program or interpreter is.
    return QFileInfo(program).isFile() && !QFileInfo(program).isExecutable() ? EACCES : ENOENT;
}
