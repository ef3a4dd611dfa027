#include "workshop/eksport_dziennika.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "workshop/wykres_sesji.h"

namespace {

// The exports' texts belong to the children's window in the translations: it is what makes them.
struct TekstyEksportu
{
    Q_DECLARE_TR_FUNCTIONS(TFDzieci)
};

QByteArray PoleCsv(const QString &tekst)
{
    QByteArray pole = tekst.toUtf8();
    const bool cytat = pole.contains(',') || pole.contains('"') || pole.contains('\n') || pole.contains('\r')
                       || pole.startsWith(' ') || pole.endsWith(' ');
    if (!cytat)
        return pole;
    return '"' + pole.replace("\"", "\"\"") + '"';
}

QStringList Komorki(const TWierszSlowa &w)
{
    return {w.slowo,
            QString::number(w.pokazania),
            QString::number(w.powtorzenia),
            QString::number(w.sekundy, 'f', 1),
            QString::number(w.pytania),
            QString::number(w.odRazu),
            QString::number(w.proby)};
}

bool Zapisz(QSaveFile &plik, QString *blad)
{
    if (plik.commit())
        return true;
    if (blad)
        *blad = TekstyEksportu::tr("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(plik.fileName()), plik.errorString());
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
        wiersz(Komorki(w));
    return csv;
}

bool ZapiszTabeleCsv(const QString &plik, const QList<TWierszSlowa> &tabela, QString *blad)
{
    QSaveFile f(plik);
    if (f.open(QIODevice::WriteOnly))
        f.write(TabelaSlowCsv(tabela));
    return Zapisz(f, blad);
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
    for (int i = 0; i < pokazane; ++i)
        rysujWiersz(Komorki(raport.slowa.at(i)), false);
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
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return Zapisz(f, blad);
    {
        QPdfWriter pdf(&f);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        pdf.setTitle(TekstyEksportu::tr("Zobrilo: dziennik – %1").arg(raport.dziecko));
        pdf.setCreator(QStringLiteral("Zobrilo"));
        QPainter p;
        if (!p.begin(&pdf)) {
            f.cancelWriting();
            if (blad)
                *blad = TekstyEksportu::tr("Nie można utworzyć raportu PDF %1.").arg(QDir::toNativeSeparators(plik));
            return false;
        }
        RysujRaport(p, QRectF(0, 0, pdf.width(), pdf.height()), raport);
        if (!p.end()) {
            f.cancelWriting();
            if (blad)
                *blad = TekstyEksportu::tr("Nie można utworzyć raportu PDF %1.").arg(QDir::toNativeSeparators(plik));
            return false;
        }
    }
    return Zapisz(f, blad);
}
