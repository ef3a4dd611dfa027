#pragma once

#include <QStringList>

// The exchange of a word set and of a child's log as one file (workshop/zestaw_plik.h,
// workshop/dziennik_plik.h) from the command line. Each prints what it did, one line a kind of
// file, and returns 0 when done, 1 when the file is refused or cannot be written (nothing is then
// changed), 2 for a wrong call or a missing profile.
int PolecenieEksportujZestaw(const QStringList &argumenty);   // --eksportuj-zestaw PROFIL PLIK
int PolecenieImportujZestaw(const QStringList &argumenty);    // --importuj-zestaw PLIK KATALOG [--profil NAZWA]
int PolecenieEksportujDziennik(const QStringList &argumenty); // --eksportuj-dziennik PROFIL PLIK [--z-nagraniami]
int PolecenieImportujDziennik(const QStringList &argumenty);  // --importuj-dziennik PLIK PROFIL
