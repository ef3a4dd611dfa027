#pragma once

#include <QStringList>

// The names of the plain files in a directory whose names end in ".jpg" in any letter case:
// no directories, no hidden entries, no devices, pipes or sockets, no links that lead nowhere.
// A directory that is missing, unreadable or a file yields nothing. Unsorted.
QStringList PlikiJpg(const QString &katalog);
