#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// Reading the logs that TDziennik writes, and what a therapist reads out of them.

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
    QDateTime Poczatek() const;
    // The time of the last event: a sitting cut short by a power cut ends where its log does.
    QDateTime Koniec() const;
};

// Reads one sitting's file. A line that does not end (the last one, torn by a power cut) and a
// line that is not four columns with a time are skipped. False when the file cannot be read or
// is no log (its first line is not the header).
bool CzytajSesje(const QString &plik, TSesja *sesja);

// The sittings in the folder, oldest first, those begun from `od` to `do_` included (a null date
// leaves that end open). Files that are no log are passed over.
QList<TSesja> CzytajSesje(const QString &katalog, const QDate &od = {}, const QDate &do_ = {});

// One sitting at a glance, for the list of sittings.
struct TPodsumowanieSesji
{
    QDateTime poczatek;
    qint64 sekundy = 0;
    int obrazki = 0;      // pictures shown
    int powtorzenia = 0;  // "+"
    int rundy = 0;        // "show me" rounds that ended with the right pick
    int rundyOdRazu = 0;  // of those, right at the first pick
};
TPodsumowanieSesji Podsumuj(const TSesja &sesja);

// One word's row of the per-word table.
struct TWierszSlowa
{
    QString slowo; // the picture's name without its extension
    int pokazania = 0;
    int powtorzenia = 0;
    double sekundy = 0;  // on screen in the viewer
    int pytania = 0;     // "show me" rounds that ended with this word asked
    int odRazu = 0;      // of those, right at the first pick
    int proby = 0;       // picks in those rounds
};
// The per-word table of the sittings, sorted by word.
QList<TWierszSlowa> TabelaSlow(const QList<TSesja> &sesje);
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
