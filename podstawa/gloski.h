#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The sounds a speech therapist trains, found in a word as it is said, not as it is written:
// "jeż" ends in sz, "trzy" has sz, "łyżka" has sz before k. The rules, with their exceptions,
// are written down in docs/GLOSKI.md; a word the rules get wrong is corrected by the adult in the
// workshop, not here.

// Where in the word the sound stands.
enum class TPozycja { Naglos, Srodglos, Wyglos };

// One trained sound of a word at one place: `gloska` is one of GloskiCwiczone().
struct TGloskaSlowa {
    QString gloska;
    TPozycja pozycja;

    bool operator==(const TGloskaSlowa &inna) const
    {
        return gloska == inna.gloska && pozycja == inna.pozycja;
    }
};

// The trained sounds in the therapist's order: s z c dz, sz ż cz dż, ś ź ć dź, r l k g.
const QStringList &GloskiCwiczone();

// The place's name as files and the command line write it: "naglos", "srodglos", "wyglos".
QString NazwaPozycji(TPozycja pozycja);
// The reverse; false for any other text.
bool PozycjaZNazwy(const QString &nazwa, TPozycja *pozycja);
// The place as the adult reads it, translated: "nagłos", "śródgłos", "wygłos".
QString OpisPozycji(TPozycja pozycja);
// A word's sounds as the adult reads them, translated: "sz – nagłos, k – wygłos".
QString OpisGlosek(const QVector<TGloskaSlowa> &gloski);

// The trained sounds of a stem, in the order they are said; a sound that stands twice at one
// place is given once. Each run of letters of the stem is a word of its own ("czerwony
// samochód": s is at the start of its word); a stem with no letters has no sounds.
QVector<TGloskaSlowa> GloskiSlowa(const QString &rdzen);

// A word's sounds as one line a person can read and edit: "sz-naglos k-wyglos".
QString ZapiszGloski(const QVector<TGloskaSlowa> &gloski);
// The reverse; false, with the first wrong item in `zly`, where an item is no trained sound
// or no place.
bool CzytajGloski(const QString &tekst, QVector<TGloskaSlowa> *gloski, QString *zly = nullptr);

// Which words a list shows by their sounds: one sound, one place, or both ("sz" at "nagłos").
// A value a child's set of words can keep; the default lets every word through, also a word
// with no trained sound.
struct TFiltrGlosek {
    QString gloska;                   // one of GloskiCwiczone(); empty: any sound
    std::optional<TPozycja> pozycja;  // none: any place

    bool Wszystkie() const { return gloska.isEmpty() && !pozycja; }
    // Whether a word with these sounds is shown: some sound matches both the sound and the
    // place (a filter on the sound alone wants it at any place, on the place alone any sound).
    bool Pasuje(const QVector<TGloskaSlowa> &gloski) const;
    bool operator==(const TFiltrGlosek &inny) const { return gloska == inny.gloska && pozycja == inny.pozycja; }
};

// The adult's corrections of the sounds, in the picture folder: a plain UTF-8 text file, one
// line per corrected word, the picture's file name, a tab, the sounds in the written form
// ("kot.jpg\tk-naglos t-wyglos"); `#` begins a comment line. Kept beside the pictures so that
// the folder carries them wherever it is copied.
inline constexpr char PlikPoprawekGlosek[] = "gloski.txt";

// The corrections by the picture's file name. A line that cannot be used (no tab, an unknown
// sound or place, a file no longer in the folder) is left out with one warning of
// `zobrilo.gloski` and the others hold; when a picture has several lines, the last holds. The
// file is only read, never mended here: the adult's own lines stay as they were written.
QHash<QString, QVector<TGloskaSlowa>> CzytajPoprawkiGlosek(const QString &katalog);

// A picture's sounds: the adult's correction, else the ones its word has by the rules.
QVector<TGloskaSlowa> GloskiObrazka(const QHash<QString, QVector<TGloskaSlowa>> &poprawki, const QString &nazwaObrazka);

// The corrections changed by the adult (or by the workshop moving a word). Only the lines of the
// named pictures change; comments, blank lines and the lines that cannot be read stay as they
// are. The file is written beside and put in place only when all of it is on disk; on failure
// the old file stays whole and *blad says why. A file with no change is not written.

// Sets a picture's sounds; equal to the ones its word has by the rules, the line goes.
bool UstawPoprawkeGlosek(const QString &katalog, const QString &nazwaObrazka, const QVector<TGloskaSlowa> &gloski,
                         QString *blad);
// Renames the lines of the pictures in `nazwy` (old name → new; an empty new name removes the
// line), all at once: a word that moves takes its correction along.
bool PrzeniesPoprawkiGlosek(const QString &katalog, const QHash<QString, QString> &nazwy, QString *blad);
