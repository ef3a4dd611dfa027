#pragma once

#include <QStringList>

// The names of the plain files in a directory whose names end in ".jpg" in any letter case:
// no directories, no hidden entries, no devices, pipes or sockets, no links that lead nowhere.
// A directory that is missing, unreadable or a file yields nothing. Unsorted.
QStringList PlikiJpg(const QString &katalog);

// Whether PlikiJpg() sees a name that is no text in the file system's encoding (on POSIX, bytes
// that are no UTF-8). The POSIX listing does; Qt's own listing leaves such names out, which
// costs nothing on Windows, whose names are always text.
extern const bool PlikiJpgWidziNazwyBezKodowania;
