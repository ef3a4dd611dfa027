#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "profil/tprofil.h"
#include "profil/zestaw.h"

// A child's word set as one file, NAZWA.zobrilo, to carry to another computer: a ZIP archive
// (workshop/archiwum.h) holding the set's pictures and recordings under their categories, as in
// the picture folder ("Zwierzęta/Domowe/kot.jpg"), each category's `gloski.txt` lines of those
// words, and the manifest `zobrilo.txt`: UTF-8, tab-separated lines,
//
//   zobrilo-zestaw<TAB>1                      the format and its version, the first line
//   slowo<TAB>Zwierzęta/kot.jpg<TAB>k-naglos  each word: its picture and its trained sounds
//   opcja<TAB>kolejnosc<TAB>losowo            the options a child's profile made from it gets
//
// A newer version's file is refused with its version named; an option this version does not know
// is passed over, so that a file of the same version written later still reads.
inline constexpr int WersjaZestawu = 1;
inline constexpr char PlikOpisuZestawu[] = "zobrilo.txt";

// What an import did, file by file (names relative to the folder), and what an export left out.
struct TRaportWymiany
{
    QStringList dodane;
    QStringList takieSame;               // the same file was there already: nothing written
    QStringList zostawione;              // another file of that name was there: it stays, the imported one is skipped
    QList<QPair<QString, QString>> obok; // another file of that name was there: the imported one is beside it, under the second name
    QStringList pominiete;               // "name: why": left out (not a picture, not a sound, a name that is not UTF-8)
    QString profil;                      // the profile made; empty: none

    // The report for the adult, one line each. `krotko`: the added and the same files only
    // counted (a window's line), the ones skipped, kept or put beside always named.
    QString Opis(bool krotko = false) const;
};

// Writes the set of the child `nazwaProfilu` (its folder, its set, its options) into `plik`,
// beside first and renamed over it when whole. A picture whose name is not UTF-8 is left out
// and named in the report. False with *blad when there is no such profile, no word, or the file
// cannot be written (then `plik` is as it was).
bool EksportujZestaw(const QString &nazwaProfilu, const QString &plik, TRaportWymiany *raport, QString *blad);

// Adds the set of `plik` into the folder `katalog` (made when missing): a word already there with
// the same files is left as it is, a file of the same name with other content stays and the
// imported one is skipped (a suffix would change the word the child sees). A "JPEG" that is no
// picture is skipped with its recording, a "WAV" that is no sound alone; both named in the report.
// The words' trained sounds are added to their categories' `gloski.txt` where they differ from
// the rules. With `nazwaProfilu`, a new profile of that name is made for the folder, with the
// file's options and its words as its set. False with *blad, and nothing changed, when the file
// is refused (workshop/archiwum.h), is of an unknown version, the name is bad or taken, or a write
// fails (everything written is taken back).
bool ImportujZestaw(const QString &plik, const QString &katalog, const QString &nazwaProfilu, TRaportWymiany *raport,
                    QString *blad);
