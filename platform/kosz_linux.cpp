#include "platform/kosz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool PrzywrocZKosza(const QString &wKoszu, const QString &cel)
{
    if (QFileInfo::exists(cel) || !QFile::rename(wKoszu, cel))
        return false;
    // The freedesktop.org trash describes each file in info/NAME.trashinfo beside files/NAME.
    const QFileInfo plik(wKoszu);
    QFile::remove(plik.dir().filePath(QStringLiteral("../info/") + plik.fileName() + QStringLiteral(".trashinfo")));
    return true;
}
