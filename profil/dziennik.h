#pragma once

#include <QString>

#include <memory>

// The log of one sitting of a child with a profile: one file of its own in the profile's log
// folder, named by the sitting's start, readable by the user alone (it is a child's record).
// UTF-8, tab-separated, a header line naming the columns, one line per event with the local time
// to the millisecond and its offset. Each line is handed to a thread of its own that writes it
// and has it put on the disk at once, so the GUI thread never waits for the disk and a power cut
// loses at most the event being written.
//
// A log that cannot be written never disturbs the child's viewing: one log line says why and the
// events after it are dropped.
class TDziennik
{
public:
    // Begins a new sitting's file in `katalog` (made, readable by the user alone, when missing).
    explicit TDziennik(const QString &katalog);
    // Waits for the lines handed over to be written.
    ~TDziennik();
    TDziennik(const TDziennik &) = delete;
    TDziennik &operator=(const TDziennik &) = delete;

    // Whether lines are being written; false when the file could not be made or a write failed.
    bool Pisze() const;
    // The sitting's file; empty when it could not be made.
    QString Plik() const;
    // Writes one event now. A tab, a line break or a backslash inside a field is written as \t,
    // \n or \\, so that every line keeps its four columns.
    void Zapisz(const QString &zdarzenie, const QString &obrazek = {}, const QString &wartosc = {});

private:
    struct Stan;
    std::unique_ptr<Stan> m_stan;
};

// The events, as written in the `zdarzenie` column. `poczatek` has the picture folder in
// `wartosc` and, in `obrazek`, the child's word set in force: PoleZestawu followed by its
// description (profil/zestaw.h: OpisZestawu). A reader that knows no sets reads no `obrazek` of
// a `poczatek` line, and a fifth column would make it pass the line over.
inline constexpr char PoleZestawu[] = "zestaw=";
// The reader takes only the events it knows (ZnaneZdarzenie in odczyt_dziennika.cpp): a new one
// goes there too.
namespace Zdarzenie {
inline constexpr char Poczatek[] = "poczatek";
inline constexpr char Obrazek[] = "obrazek";
inline constexpr char Slowo[] = "slowo";
inline constexpr char SlowoPrzerwane[] = "slowo-przerwane";
inline constexpr char Powtorz[] = "powtorz";
inline constexpr char PelnyEkran[] = "pelny-ekran";
inline constexpr char Koniec[] = "koniec";
inline constexpr char Pytanie[] = "pytanie";
inline constexpr char Wybor[] = "wybor";
// The adult's score of the child's own saying of the picture's word: the picture's file name in
// `obrazek`, one of OcenaProby in `wartosc`. Scoring again writes another line; which one counts
// is said in profil/postep_glosek.h.
inline constexpr char Proba[] = "proba";
// The child's voice recorded at a showing of a picture (the profile's `[proby] nagrywanie`):
// the picture's file name in `obrazek`, the recording in `wartosc`, a path relative to the log
// folder (KatalogNagranProb/SITTING-SHOWING.wav). It belongs to the try of that showing, which
// its `proba` line scores before or after it; a line of its own, so that a reader that knows
// only the four columns and the older events passes it over.
inline constexpr char Nagranie[] = "nagranie";
} // namespace Zdarzenie

// The folder, inside a profile's log folder, of the recordings of the child's tries: the user's
// alone (0700), each file too (0600); it goes to the trash with the log folder.
inline constexpr char KatalogNagranProb[] = "nagrania";

// The scores of a try, as written in the `wartosc` of a `proba` line.
namespace OcenaProby {
inline constexpr char Prawidlowo[] = "prawidlowo";
inline constexpr char Deformacja[] = "deformacja";   // the sound said, but distorted
inline constexpr char Substytucja[] = "substytucja"; // another sound said in its place
inline constexpr char Elizja[] = "elizja";           // the sound left out
inline constexpr char Brak[] = "brak";               // the child did not try: no try at all
} // namespace OcenaProby

// The header line's columns.
inline constexpr char NaglowekDziennika[] = "czas\tzdarzenie\tobrazek\twartosc";

// The time as the log writes it: local ISO 8601 with milliseconds and the offset from UTC,
// e.g. 2026-12-17T15:20:01.123+01:00.
class QDateTime;
QString CzasDziennika(const QDateTime &czas);
// A field as written, and back.
QString PoleDziennika(const QString &tekst);
QString TekstPola(const QString &pole);
