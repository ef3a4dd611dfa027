#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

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

// The trained sounds of a stem, in the order they are said; a sound that stands twice at one
// place is given once. Each run of letters of the stem is a word of its own ("czerwony
// samochód": s is at the start of its word); a stem with no letters has no sounds.
QVector<TGloskaSlowa> GloskiSlowa(const QString &rdzen);

// A word's sounds as one line a person can read and edit: "sz-naglos k-wyglos".
QString ZapiszGloski(const QVector<TGloskaSlowa> &gloski);
// The reverse; false, with the first wrong item in `zly`, where an item is no trained sound
// or no place.
bool CzytajGloski(const QString &tekst, QVector<TGloskaSlowa> *gloski, QString *zly = nullptr);
