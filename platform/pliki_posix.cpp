#include "platform/pliki.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool ZamienNazwe(const QString &z, const QString &na, QString *blad)
{
    // rename() replaces the name in one step: the destination is the old file or the new one,
    // never missing, and a link at that name is replaced rather than followed.
    if (std::rename(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) == 0)
        return true;
    if (blad)
        *blad = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}
