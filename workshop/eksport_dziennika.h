#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "profil/harmonogram.h"
#include "profil/odczyt_dziennika.h"
#include "profil/postep_glosek.h"

// What the therapist takes away from a child's log: the per-word table for a spreadsheet, and a
// one-page report for the records.

// The per-word table's column headings, as the workshop shows them; "Kategoria" follows them
// where a word of the table has one.
QStringList NaglowkiTabeliSlow();
// A row's word without its category ("kot" of "Zwierzęta/kot").
QString SlowoBezKategorii(const TWierszSlowa &wiersz);
// Whether a word of the table has a category: then the CSV and the report add its column.
bool SaKategorie(const QList<TWierszSlowa> &tabela);

// The table as CSV (RFC 4180): UTF-8 with a byte-order mark, by which Excel knows the Polish
// letters; a header row; CRLF line ends; a field with a comma, quote, line break or an outer
// blank is quoted, its quotes doubled. Seconds with a dot, as every spreadsheet reads them. A
// cell that begins with =, +, -, @, a tab or a carriage return begins with an apostrophe, so that
// no spreadsheet runs a picture's name as a formula.
QByteArray TabelaSlowCsv(const QList<TWierszSlowa> &tabela);
// Written beside and renamed once all of it is written; false with the reason in `blad`, the
// file that was there left as it was.
bool ZapiszTabeleCsv(const QString &plik, const QList<TWierszSlowa> &tabela, QString *blad);

// A word's state as the window and the exports name it: "nowe", "w nauce", "znane", "opanowane".
QString StanPoLudzku(THarmonogram::TStan stan);

// Seconds as DziesiateSekund rounds them, in the form of a language's numbers (LokalJezyka:
// that of the texts shown, 6,9 in Polish, 6.9 in English); the CSV and TSV keep the dot.
QString SekundyPoLudzku(double sekundy, const QLocale &jezyk);

// The per-sound table (profil/postep_glosek.h): its column headings, the place as the window
// and the exports name it ("nagłos", "śródgłos", "wygłos"), and a row's percent in the form of
// a language's numbers.
QStringList NaglowkiTabeliGlosek();
QString PozycjaPoLudzku(TPozycja pozycja);
QString ProcentPoLudzku(const TWynikProb &wynik, const QLocale &jezyk);

// One sitting's per-sound table.
struct TGloskiWSesji
{
    QDateTime poczatek;
    QList<TWierszGloski> wiersze;
};
// The per-sound tables as a CSV of their own ("Głoski do CSV…"), written as the per-word one: a
// first column names the rows' sitting, "Wszystkie sesje" for the period's rows, which come first and
// alone say whether a sound is mastered; then each sitting's rows under its start. The percent
// with a dot.
QByteArray TabelaGlosekCsv(const QList<TWierszGloski> &okres, const QList<TGloskiWSesji> &sesje);
bool ZapiszTabeleGlosekCsv(const QString &plik, const QList<TWierszGloski> &okres, const QList<TGloskiWSesji> &sesje,
                           QString *blad);

struct TRaportDziennika
{
    QString dziecko;
    QDate od, do_;
    QList<TPodsumowanieSesji> sesje;
    QList<TWierszSlowa> slowa;
    // The sounds' page: the period's per-sound table and its plot's counts (given defaults, so
    // that a report made without them lists none).
    QList<TWierszGloski> gloski{};
    QList<TGloskiSesji> gloskiWSesjach{};
    // How many words were known and mastered after each sitting of the game in the period: its
    // plot stands beside the sittings' (none: the sittings' plot takes the width).
    QList<TStanyPoSesji> stany{};
};
class QPainter;
class QRectF;
// The report drawn on a page of the given size, in the painter's own units.
void RysujRaport(QPainter &p, const QRectF &strona, const TRaportDziennika &raport);
// Its second page, for a period with scored tries: the plot of the share right per sound over
// the sittings and the per-sound table.
void RysujStroneGlosek(QPainter &p, const QRectF &strona, const TRaportDziennika &raport);
// One A4 page: the child, the period, the sittings at a glance, the plot and the per-word table
// (rows that do not fit are counted at its foot: the CSV holds them all); a second page with the
// sounds when the period has scored tries. Written as the CSV is; false with the reason in `blad`.
bool ZapiszRaportPdf(const QString &plik, const TRaportDziennika &raport, QString *blad);
