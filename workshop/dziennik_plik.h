#pragma once

#include <QString>

#include "workshop/zestaw_plik.h"

// A child's log as one file, to carry it to another computer or keep it: a ZIP archive
// (workshop/archiwum.h) of the sittings' files of the log folder as they are, the recordings of
// the child's tries (`nagrania/`) only when asked, and the manifest `zobrilo.txt`:
//
//   zobrilo-dziennik<TAB>1     the format and its version, the first line
//   imie<TAB>Ania              the child whose log it was
//
// It is a child's record: the archive and everything it unpacks is the user's alone (0600 files,
// 0700 folders).
inline constexpr int WersjaDziennika = 1;
inline constexpr char KatalogNagranDziennika[] = "nagrania";

// Writes the log of the child `nazwaProfilu` into `plik` (beside first, then renamed over it).
// False with *blad when there is no such profile or the file cannot be written.
bool EksportujDziennik(const QString &nazwaProfilu, const QString &plik, bool zNagraniami, TRaportWymiany *raport,
                       QString *blad);

// Merges the sittings of `plik` into the log of the child `nazwaProfilu`, file by file: one that
// is there already, the same, is skipped; another one of the same name is put beside it under
// the log's next free name ("…-2.tsv"), so a sitting already there never changes. A "sitting"
// without the log's header and a "recording" that is no WAV are skipped, named in the report.
// False with *blad, and the log as it was, when the file is refused, the profile is missing, or a
// write fails.
bool ImportujDziennik(const QString &plik, const QString &nazwaProfilu, TRaportWymiany *raport, QString *blad);
