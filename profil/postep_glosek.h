#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <functional>

#include "podstawa/gloski.h"
#include "profil/odczyt_dziennika.h"

// How far each trained sound has come: the adult's scores of the child's tries (the log's
// `proba` lines) counted per sound and place of the words tried.
//
// Which score counts: the adult may score a picture again while it is on screen, and each score
// is a line of its own. Of the `proba` lines of one picture, the last one written since that
// picture was last shown (its `obrazek` event; for a picture not shown in the sitting, since the
// sitting began) is the score of that showing; each showing is at most one try. A picture shown
// again (Back, the list) is a new try. A `proba` line whose score is none of OcenaProby is passed
// over and replaces nothing. A showing whose last score is `brak` is no try.

enum class TOcena { Prawidlowo, Deformacja, Substytucja, Elizja, Brak };
// From the log's text; false for any other.
bool OcenaZNazwy(const QString &nazwa, TOcena *ocena);

// One showing's counted score, in the order of its first score.
struct TProba
{
    QString obrazek; // the picture's file name, as the log has it
    TOcena ocena = TOcena::Brak;
};
QList<TProba> ProbySesji(const TSesja &sesja);

// The showings of a sitting with a score or a recording of the child's try (`nagranie` lines),
// in the order of their first such line: the score counted as above, the recording of the same
// showing beside it. A recording named otherwise than a plain file in KatalogNagranProb is
// passed over (a log is no place to reach other files from).
struct TProbaINagranie
{
    QString obrazek;
    bool oceniona = false;
    TOcena ocena = TOcena::Brak;
    QString nagranie; // relative to the log folder; empty: none
};
QList<TProbaINagranie> ProbyINagraniaSesji(const TSesja &sesja);
// Whether `nazwa` is a recording's name as a `nagranie` line may give it.
bool NazwaNagraniaProby(const QString &nazwa);

// Tries counted: `proby` are those scored other than `brak`; the others split them by score.
struct TWynikProb
{
    int proby = 0;
    int prawidlowo = 0;
    int deformacja = 0;
    int substytucja = 0;
    int elizja = 0;
    void Dodaj(TOcena ocena);
    // prawidlowo ÷ proby × 100 in tenths, rounded half up on the exact fraction (5 of 6 is 833,
    // 1 of 16 is 63), so that the window, the exports and --gloski never disagree on a digit;
    // 0 without tries.
    int ProcentWDziesiatych() const;
};

// A sound and place is mastered ("opanowana") when its last OpanowanaProby tries, in the order
// they were made, hold at least OpanowanaProcent % right and come from at least OpanowanaSesje
// sittings: one good day is not yet mastery. Fewer tries than that are not yet enough to say.
// Only the tries of the sittings given count (the period shown).
inline constexpr int OpanowanaProby = 20;
inline constexpr int OpanowanaProcent = 80;
inline constexpr int OpanowanaSesje = 2;

// One row of the per-sound table.
struct TWierszGloski
{
    QString gloska;    // one of GloskiCwiczone()
    TPozycja pozycja = TPozycja::Naglos;
    TWynikProb wynik;
    bool opanowana = false;
};

// The trained sounds of a picture tried in a sitting that showed the picture folder `katalog`
// (the `wartosc` of its `poczatek` line; empty when it has none), the picture named as the log
// names it (with its category: "Zwierzęta/kot.jpg"): the adult's correction in the gloski.txt of
// the picture's own folder where there is one, else the sounds of its file's name. This is the one
// place where the tables look a word's sounds up.
QVector<TGloskaSlowa> GloskiObrazkaZDziennika(const QString &katalog, const QString &obrazek);
using TZrodloGlosek = std::function<QVector<TGloskaSlowa>(const QString &katalog, const QString &obrazek)>;

// The per-sound table of the sittings (oldest first): a row per sound and place that has tries,
// in the order of GloskiCwiczone() and then nagłos, śródgłos, wygłos. A word's try counts once
// under each of its sounds and places; a word with no trained sound counts under none. Each
// picture's sounds are looked up once per folder.
QList<TWierszGloski> TabelaGlosek(const QList<TSesja> &sesje, const TZrodloGlosek &zrodlo = GloskiObrazkaZDziennika);
// The table as TSV with a header naming its columns (gloska, pozycja, proby, prawidlowo,
// deformacja, substytucja, elizja, procent), the percent with one decimal and a dot; UTF-8.
QByteArray TabelaGlosekTsv(const QList<TWierszGloski> &tabela);
// Tenths of a percent as text with a dot: "83.3".
QByteArray ProcentZKropka(int dziesiate);

// One sitting's tries per sound, its places together (a word with the sound at two places
// counts once), for the plot over the sittings. The key is the sound's index in
// GloskiCwiczone(), so that the sounds come in the therapist's order.
struct TGloskiSesji
{
    QDateTime poczatek;
    QMap<int, TWynikProb> gloski;
};
// One per sitting that has tries, oldest first.
QList<TGloskiSesji> GloskiWSesjach(const QList<TSesja> &sesje, const TZrodloGlosek &zrodlo = GloskiObrazkaZDziennika);
