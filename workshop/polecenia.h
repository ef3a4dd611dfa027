#pragma once

#include <QStringList>

// The workshop's recording and photo import from the command line, for scripts and batch work:
//   zobrilo-pracownia --add PHOTO --word WORD KATALOG
//   zobrilo-pracownia --record --word WORD KATALOG
// Exit code 0 when the file is written, 1 when the word or the photo is refused, nothing was
// recorded or the file cannot be written, 2 when the command itself is wrong or the folder is
// missing; messages go to stderr.

// The arguments after the option, as the workshop's command table hands them over
// (wiersz_polecen.cpp).
int PolecenieDodaj(const QStringList &argumenty);
int PolecenieNagraj(const QStringList &argumenty);
