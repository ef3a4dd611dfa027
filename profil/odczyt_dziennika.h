#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include "profil/harmonogram.h"

// Reading the logs that TDziennik writes, and what a therapist reads out of them.
//
// A log is read as a plain file only (a link to a device or a pipe is no sitting), line by line,
// and at most NajwiekszaSesja bytes of it: a sitting writes some hundred bytes an event, so even a
// day-long one stays far below, and a file that is not a log cannot fill the memory.
inline constexpr qint64 NajwiekszaSesja = 16 * 1024 * 1024;
// A line longer than this is no log line and is passed over.
inline constexpr qint64 NajdluzszyWiersz = 64 * 1024;

struct TZdarzenieDziennika
{
    QDateTime czas;
    QString zdarzenie;
    QString obrazek;
    QString wartosc;
};

struct TSesja
{
    QString plik;
    QList<TZdarzenieDziennika> zdarzenia; // in the order written
    bool przycieta = false;      // longer than NajwiekszaSesja: read up to there
    bool zegarCofniety = false;  // an event is dated before the one written ahead of it
    QDateTime Poczatek() const;
    // The time of the last event: a sitting cut short by a power cut ends where its log does.
    QDateTime Koniec() const;
};

// Reads one sitting's file. A line that does not end (the last one, torn by a power cut) and a
// line that is not four columns with a time are skipped. False when the file cannot be read, is
// not a plain file or is no log (its first line is not the header).
bool CzytajSesje(const QString &plik, TSesja *sesja);

// The sittings in the folder, oldest first, those begun from `od` to `do_` included (a null date
// leaves that end open). Files that are no log are passed over.
QList<TSesja> CzytajSesje(const QString &katalog, const QDate &od = {}, const QDate &do_ = {});

// One sitting at a glance, for the list of sittings.
struct TPodsumowanieSesji
{
    QDateTime poczatek;
    // The time between its events added up: a clock set back meanwhile counts as nothing, never
    // as a negative time.
    qint64 sekundy = 0;
    int obrazki = 0;      // pictures shown
    int powtorzenia = 0;  // "+"
    int rundy = 0;        // "show me" rounds that ended with the right pick
    int rundyOdRazu = 0;  // of those, right at the first pick
    bool zegarCofniety = false;
};
TPodsumowanieSesji Podsumuj(const TSesja &sesja);

// One word's row of the per-word table.
struct TWierszSlowa
{
    QString slowo; // the picture's name without its extension
    int pokazania = 0;
    int powtorzenia = 0;
    double sekundy = 0;  // on screen in the viewer (a clock set back counts as nothing)
    int pytania = 0;     // "show me" rounds that ended with this word asked
    int odRazu = 0;      // of those, right at the first pick
    int proby = 0;       // picks in those rounds
    // Sittings of these in which the game asked the word and every round that asked it was right
    // at the first pick.
    int sesjeTrafione = 0;
    // The word's state at the end of these sittings, worked out as the game works it out.
    THarmonogram::TStan stan = THarmonogram::TStan::Nowe;
    QString kategoria{}; // the category the picture's name holds ("Zwierzęta" of "Zwierzęta/kot.jpg"); empty for none
};
// The per-word table of the sittings, sorted by word. The states count also the sittings
// `wczesniejsze`, those before (oldest first), which give the table no row of their own.
QList<TWierszSlowa> TabelaSlow(const QList<TSesja> &sesje, const QList<TSesja> &wczesniejsze = {});
// The table as TSV with a header naming its columns, in UTF-8.
QByteArray TabelaSlowTsv(const QList<TWierszSlowa> &tabela);

// One finished "show me" round of a sitting: the word asked, whether the first pick was right,
// and how many picks it took. A round that another question or the sitting's end cut short is
// no finished round.
struct TRundaGry
{
    QString obrazek;
    bool odRazu = false;
    int proby = 0;
};
QList<TRundaGry> RundyGry(const TSesja &sesja);

// Seconds as every table and report shows them: in tenths, rounded half away from zero on the
// whole milliseconds (6.850 s is 6.9, 6.849 s is 6.8), so that the window, the PDF, the CSV and
// --dziennik never disagree on a digit.
qint64 DziesiateSekund(double sekundy);
// The same as text with a dot, for TSV and CSV: "6.9".
QByteArray SekundyZKropka(double sekundy);
