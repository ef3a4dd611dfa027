#include "workshop/eksport_dziennika.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "platform/pliki.h"
#include "podstawa/jezyk.h"
#include "workshop/wykres_sesji.h"

namespace {

// The exports' texts belong to the children's window in the translations: it is what makes them.
struct TekstyEksportu
{
    Q_DECLARE_TR_FUNCTIONS(TFDzieci)
};

// A cell a spreadsheet would take for a formula (a picture named "=cmd|' /C calc'!A0.jpg") is
// kept as text by a leading apostrophe, as spreadsheets read it.
bool JakFormula(const QString &tekst)
{
    if (tekst.isEmpty())
        return false;
    const QChar c = tekst.at(0);
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

QByteArray PoleCsv(const QString &tekst)
{
    QByteArray pole = (JakFormula(tekst) ? QLatin1Char('\'') + tekst : tekst).toUtf8();
    const bool cytat = pole.contains(',') || pole.contains('"') || pole.contains('\n') || pole.contains('\r')
                       || pole.startsWith(' ') || pole.endsWith(' ');
    if (!cytat)
        return pole;
    return '"' + pole.replace("\"", "\"\"") + '"';
}

// The cells of a row: seconds with a dot for the CSV, in the language's form for the report.
QStringList Komorki(const TWierszSlowa &w, const QLocale *jezyk)
{
    const auto liczba = [jezyk](int n) { return jezyk ? jezyk->toString(n) : QString::number(n); };
    return {w.slowo,
            liczba(w.pokazania),
            liczba(w.powtorzenia),
            jezyk ? SekundyPoLudzku(w.sekundy, *jezyk) : QString::fromLatin1(SekundyZKropka(w.sekundy)),
            liczba(w.pytania),
            liczba(w.odRazu),
            liczba(w.proby)};
}

// Every byte checked before the old file is replaced (ZapiszSprawdzajac), with the file named in
// the reason.
bool ZapiszDane(const QString &sciezka, const QByteArray &dane, QString *blad)
{
    QString powod;
    if (ZapiszSprawdzajac(sciezka, dane, &powod))
        return true;
    if (blad)
        *blad = TekstyEksportu::tr("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(sciezka), powod);
    return false;
}

QString Okres(const QDate &od, const QDate &do_)
{
    return TekstyEksportu::tr("%1 – %2").arg(od.toString(Qt::ISODate), do_.toString(Qt::ISODate));
}

} // namespace

QStringList NaglowkiTabeliSlow()
{
    return {TekstyEksportu::tr("Słowo"),
            TekstyEksportu::tr("Pokazania"),
            TekstyEksportu::tr("Powtórzenia"),
            TekstyEksportu::tr("Sekundy na ekranie"),
            TekstyEksportu::tr("Pytania „Pokaż mi”"),
            TekstyEksportu::tr("Od razu dobrze"),
            TekstyEksportu::tr("Wybory")};
}

QByteArray TabelaSlowCsv(const QList<TWierszSlowa> &tabela)
{
    QByteArray csv = "\xEF\xBB\xBF";
    const auto wiersz = [&csv](const QStringList &komorki) {
        QByteArrayList pola;
        for (const QString &k : komorki)
            pola << PoleCsv(k);
        csv += pola.join(',') + "\r\n";
    };
    wiersz(NaglowkiTabeliSlow());
    for (const TWierszSlowa &w : tabela)
        wiersz(Komorki(w, nullptr));
    return csv;
}

bool ZapiszTabeleCsv(const QString &plik, const QList<TWierszSlowa> &tabela, QString *blad)
{
    return ZapiszDane(plik, TabelaSlowCsv(tabela), blad);
}

QString SekundyPoLudzku(double sekundy, const QLocale &jezyk)
{
    return jezyk.toString(DziesiateSekund(sekundy) / 10.0, 'f', 1);
}

void RysujRaport(QPainter &p, const QRectF &obszar, const TRaportDziennika &raport)
{
    p.save();
    p.translate(obszar.topLeft());
    const QRectF strona(QPointF(0, 0), obszar.size());
    double y = 0;
    const auto tekst = [&](const QString &t, double punkty, bool gruby) {
        QFont czcionka(QStringLiteral("Arial"), 1);
        czcionka.setPointSizeF(punkty);
        czcionka.setBold(gruby);
        p.setFont(czcionka);
        const QRectF miejsce(0, y, strona.width(), strona.height() - y);
        const QRectF zajete = p.boundingRect(miejsce, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
        p.drawText(miejsce, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
        y += zajete.height();
    };
    tekst(TekstyEksportu::tr("Dziennik: %1").arg(raport.dziecko), 16, true);
    tekst(TekstyEksportu::tr("Okres: %1").arg(Okres(raport.od, raport.do_)), 11, false);
    int obrazki = 0, powtorzenia = 0, rundy = 0, odRazu = 0;
    qint64 sekundy = 0;
    for (const TPodsumowanieSesji &s : raport.sesje) {
        obrazki += s.obrazki;
        powtorzenia += s.powtorzenia;
        rundy += s.rundy;
        odRazu += s.rundyOdRazu;
        sekundy += s.sekundy;
    }
    tekst(TekstyEksportu::tr("Sesje: %1 (razem %2 min); obrazki pokazane: %3; powtórzenia: %4; rundy „Pokaż mi”: %5, "
                             "od razu dobrze: %6.")
              .arg(raport.sesje.size())
              .arg((sekundy + 30) / 60)
              .arg(obrazki)
              .arg(powtorzenia)
              .arg(rundy)
              .arg(odRazu),
          10, false);
    y += strona.height() * 0.01;

    QFont maly(QStringLiteral("Arial"), 1);
    maly.setPointSizeF(8);
    p.setFont(maly);
    const double wysokoscWykresu = strona.height() * 0.3;
    RysujWykres(p, QRectF(0, y, strona.width(), wysokoscWykresu), raport.sesje);
    y += wysokoscWykresu + strona.height() * 0.02;

    // The table: the word's column wider, the counts right-aligned; as many rows as the page holds.
    QFont tabela(QStringLiteral("Arial"), 1);
    tabela.setPointSizeF(9);
    p.setFont(tabela);
    const double wiersz = QFontMetricsF(tabela, p.device()).height() * 1.35;
    const double stopka = wiersz * 2;
    const int miesci = qMax(0, int((strona.height() - y - stopka) / wiersz) - 2);
    const int pokazane = qMin<int>(miesci, raport.slowa.size());
    const double szerokoscSlowa = strona.width() * 0.28;
    const double szerokoscLiczby = (strona.width() - szerokoscSlowa) / 6;
    // The headings take two lines: the columns are narrow and the headings are words.
    const auto rysujWiersz = [&](const QStringList &komorki, bool naglowek) {
        QFont czcionka = tabela;
        czcionka.setBold(naglowek);
        p.setFont(czcionka);
        const double wysokosc = naglowek ? wiersz * 2 : wiersz;
        double x = 0;
        for (int i = 0; i < komorki.size(); ++i) {
            const double szer = i == 0 ? szerokoscSlowa : szerokoscLiczby;
            const QRectF komorka(x + wiersz * 0.15, y, szer - wiersz * 0.3, wysokosc);
            const int wyrownanie = (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | (naglowek ? Qt::AlignBottom | Qt::TextWordWrap : Qt::AlignVCenter);
            p.drawText(komorka, wyrownanie,
                       naglowek ? komorki.at(i) : p.fontMetrics().elidedText(komorki.at(i), Qt::ElideRight, int(komorka.width())));
            x += szer;
        }
        y += wysokosc;
        p.setPen(QPen(naglowek ? Qt::black : QColor(200, 200, 200), naglowek ? 3 : 1));
        p.drawLine(QPointF(0, y), QPointF(strona.width(), y));
        p.setPen(Qt::black);
    };
    QStringList naglowki = NaglowkiTabeliSlow();
    rysujWiersz(naglowki, true);
    const QLocale jezyk = LokalJezyka();
    for (int i = 0; i < pokazane; ++i)
        rysujWiersz(Komorki(raport.slowa.at(i), &jezyk), false);
    if (raport.slowa.isEmpty())
        tekst(TekstyEksportu::tr("Żadne słowo nie było pokazane w tym okresie."), 9, false);
    else if (pokazane < raport.slowa.size())
        tekst(TekstyEksportu::tr("Pokazano %1 z %2 słów; całą tabelę zapisuje „Tabela do CSV…”.").arg(pokazane).arg(raport.slowa.size()), 9, false);
    y = strona.height() - wiersz;
    tekst(TekstyEksportu::tr("Zobrilo, %1").arg(QDate::currentDate().toString(Qt::ISODate)), 8, false);
    p.restore();
}

bool ZapiszRaportPdf(const QString &plik, const TRaportDziennika &raport, QString *blad)
{
    // Made in memory (one page, some tens of kilobytes) and written as a whole: QPdfWriter does
    // not tell of a write that failed.
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bufor);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        pdf.setTitle(TekstyEksportu::tr("Zobrilo: dziennik – %1").arg(raport.dziecko));
        pdf.setCreator(QStringLiteral("Zobrilo"));
        QPainter p;
        bool dobrze = p.begin(&pdf);
        if (dobrze) {
            RysujRaport(p, QRectF(0, 0, pdf.width(), pdf.height()), raport);
            dobrze = p.end();
        }
        if (!dobrze) {
            if (blad)
                *blad = TekstyEksportu::tr("Nie można utworzyć raportu PDF %1.").arg(QDir::toNativeSeparators(plik));
            return false;
        }
    }
    return ZapiszDane(plik, dane, blad);
}
