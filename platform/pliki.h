#pragma once

#include <QString>

// Whether the path names an existing file that is not a directory.
bool JestPlikiem(const QString &sciezka);

// Copies a file over another one the safe way: the content goes into a new file of its own
// beside the destination, which is then renamed over the destination's name. So a link planted
// at that name is replaced rather than written through, a copy of a file onto itself leaves it
// whole, and a copy that fails leaves the destination as it was and no stray file behind. The
// destination's directory is not created. On failure returns false and says why in *blad.
bool KopiujPlik(const QString &zrodlo, const QString &cel, QString *blad = nullptr);

// The system's rename that replaces a file already at `na` (QFile::rename() refuses to). On
// failure returns false and says why in *blad. One implementation per system: pliki_posix.cpp,
// pliki_qt.cpp.
bool ZamienNazwe(const QString &z, const QString &na, QString *blad);
