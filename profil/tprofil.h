#pragma once

#include <QString>
#include <QStringList>

#include "opcje/topcje.h"
#include "profil/zestaw.h"

// How the game's hint comes: errorless (at once while the word is new to the child, then after a
// while, then not once the word is known), or after two wrong picks.
enum class TPodpowiedzi { BezBledow, Sprobuj };

// What a child's profile keeps: the viewer's options with the picture folder, how the viewer
// starts, and the "show me" game's settings. Kept in KatalogProfili()/NAZWA.ini, a file a person
// can read and mend:
//
//   [opcje]        katalog, kolejnosc (losowo|alfabetycznie), glos, nazwy, wielokrotnie, lista
//                  (tak|nie), kolor-slowa (czarny|czerwony|zielony|kasztanowy),
//                  wielkosc-slowa (22|32|38), kroj-slowa (Times New Roman|Arial|Arial Black)
//   [ekran]        pelny-ekran, blokada, dotkniecie-powtarza (tak|nie): a tap (click) on the
//                  viewer's picture says its word again, as "+" does
//   [pokaz-mi]     obrazki (2-4), skanowanie (tak|nie), krok-skanowania-ms (500-10000),
//                  podpowiedzi (bez-bledow|sprobuj)
//   [proby]        ocena, nagrywanie (tak|nie)
//   [zestaw]       rodzaj (caly|kategorie|slowa|filtr), kategorie, slowa (lists: an item a line,
//                  written "\n" between them), filtr-kategoria, filtr-nazwa, filtr-gloska (a
//                  trained sound or nothing), filtr-pozycja (naglos|srodglos|wyglos or nothing)
//
// A value's backslash is written "\\", its line breaks "\n" and "\r", and a byte of the folder's
// name that is no UTF-8 "\xHH" (80 to FF), so that the folder's bytes come back.
struct TProfil
{
    TWartosciOpcji opcje;
    bool pelnyEkran = false;
    bool blokada = false;
    // A tap on the viewer's picture says its word again; on for every child, as a tap is the
    // child's own way to ask.
    bool dotknieciePowtarza = true;
    int obrazkiPokazMi = 3;
    bool skanowanie = false;
    int krokSkanowaniaMs = 1500;
    TPodpowiedzi podpowiedzi = TPodpowiedzi::BezBledow;
    // The adult scores the child's tries in the viewer (keys 0-4 and a row of buttons).
    bool ocenaProb = false;
    // The child's tries recorded by the viewer, up to 4 s each, into the log folder's nagrania/.
    bool nagrywanieProb = false;
    // The child's words: the viewer with the profile and the game use only these.
    TZestaw zestaw;

    // A new profile: the defaults, with the folder the viewer would start on.
    static TProfil Domyslny();

    bool operator==(const TProfil &inny) const;
    bool operator!=(const TProfil &inny) const { return !(*this == inny); }
};

enum class TOdczytProfilu {
    Brak,        // no such file: the defaults
    Odczytany,   // every value read
    CzesciowoZle // unreadable, or some values out of range: those took their defaults
};

// Reads the profile's file into `profil` (which starts from TProfil::Domyslny()). Anything it
// cannot take is named in one log line; the file itself is never touched here.
TOdczytProfilu CzytajProfil(const QString &nazwa, TProfil &profil);

// Saving reads the file again first and changes only the lines of the values it writes: comments,
// keys it does not know and every other line stay as they are. The result is written beside the
// file, checked, and renamed over it (the file the user's alone, 0600, in a folder that is too,
// 0700), so a full disk or a crash leaves the old one or the new one. On failure returns false
// and says why in `blad`; the old file is as it was.

// Writes every value of the profile.
bool ZapiszProfil(const QString &nazwa, const TProfil &profil, QString *blad = nullptr);

// Writes the values in which `zmieniony` differs from `poprzedni` (the profile as this program
// read it or last saved it), so that what another program saved meanwhile stays; values the file
// lacks or cannot give are written too. `zapisany`, when given, gets the profile as the file now
// holds it.
bool ZapiszZmianyProfilu(const QString &nazwa, const TProfil &poprzedni, const TProfil &zmieniony, QString *blad = nullptr,
                         TProfil *zapisany = nullptr);

// A profile's values as its file writes them, each with its section and key (no key stands in
// two sections), in the file's order: for a file that carries a child's options elsewhere.
struct TWartoscProfilu
{
    QString sekcja, klucz, wartosc;
};
QList<TWartoscProfilu> WartosciProfilu(const TProfil &profil);
enum class TUstawienieProfilu { Ustawione, NieznanyKlucz, ZlaWartosc };
// One value by its key, read as the file's reading reads it; a value the key cannot take leaves
// the profile as it was.
TUstawienieProfilu UstawWartoscProfilu(TProfil &profil, const QString &klucz, const QString &wartosc);

// The names of the stored profiles, in the user's collation order.
QStringList NazwyProfili();

// The profile and its log folder under the new name; false with `blad` when the name is bad,
// taken, or the files cannot be moved (then nothing has moved).
bool ZmienNazweProfilu(const QString &stara, const QString &nowa, QString *blad = nullptr);

// The profile's file and its log to the desktop's trash (a mistaken click can be undone there);
// false with `blad` when the trash cannot take them (nothing is deleted then).
bool UsunProfil(const QString &nazwa, QString *blad = nullptr);

// The profile a program opens for the child named on its command line, before anything else
// is checked: the stored one that `nazwa` means (ImieProfilu: `nazwa` becomes its stored name),
// else a new one from the defaults, written at once so that the workshop lists the child (a
// failure to write it is logged; the program goes on with the defaults).
TOdczytProfilu OtworzProfilDziecka(QString &nazwa, TProfil &profil);
