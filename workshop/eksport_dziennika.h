#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "profil/odczyt_dziennika.h"

// What the therapist takes away from a child's log: the per-word table for a spreadsheet, and a
// one-page report for the records.

// The per-word table's column headings, as the workshop shows them.
QStringList NaglowkiTabeliSlow();

// The table as CSV (RFC 4180): UTF-8 with a byte-order mark, by which Excel knows the Polish
// letters; a header row; CRLF line ends; a field with a comma, quote, line break or an outer
// blank is quoted, its quotes doubled. Seconds with a dot, as every spreadsheet reads them. A
// cell that begins with =, +, -, @, a tab or a carriage return begins with an apostrophe, so that
// no spreadsheet runs a picture's name as a formula.
QByteArray TabelaSlowCsv(const QList<TWierszSlowa> &tabela);
// Written beside and renamed once all of it is written; false with the reason in `blad`, the
// file that was there left as it was.
bool ZapiszTabeleCsv(const QString &plik, const QList<TWierszSlowa> &tabela, QString *blad);

// Seconds as DziesiateSekund rounds them, in the form of a language's numbers (LokalJezyka:
// that of the texts shown, 6,9 in Polish, 6.9 in English); the CSV and TSV keep the dot.
QString SekundyPoLudzku(double sekundy, const QLocale &jezyk);

struct TRaportDziennika
{
    QString dziecko;
    QDate od, do_;
    QList<TPodsumowanieSesji> sesje;
    QList<TWierszSlowa> slowa;
};
class QPainter;
class QRectF;
// The report drawn on a page of the given size, in the painter's own units.
void RysujRaport(QPainter &p, const QRectF &strona, const TRaportDziennika &raport);
// One A4 page: the child, the period, the sittings at a glance, the plot and the per-word table
// (rows that do not fit are counted at its foot: the CSV holds them all). Written as the CSV is;
// false with the reason in `blad`.
bool ZapiszRaportPdf(const QString &plik, const TRaportDziennika &raport, QString *blad);
