/*
 * Turns the rows counted from a child's log into three outputs: two CSV tables and a PDF report.
 * Both CSV builders make lists of text cells, pass them through one quoting function and hand the
 * bytes to ZapiszDane, as the PDF does once it is finished in memory. The cell builders serve the
 * CSV and the report alike: a null language gives plain digits, a given one its own number form.
 * The report pages are drawn through TStrona, whose `y` moves down with each text and table; the
 * plots are drawn on the painter directly, so the caller moves `y` past them.
 */
#include "workshop/eksport_dziennika.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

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
    // at(0) needs a character, so the empty cell is answered first.
    if (tekst.isEmpty())
        return false;
    const QChar c = tekst.at(0);
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// The apostrophe goes on before the quoting, so it ends up inside the quotes: =a,b becomes '=a,b
// and then "'=a,b". The other order would put it outside them and break the field.
QByteArray PoleCsv(const QString &tekst)
{
    QByteArray pole = (JakFormula(tekst) ? QLatin1Char('\'') + tekst : tekst).toUtf8();
    const bool cytat = pole.contains(',') || pole.contains('"') || pole.contains('\n') || pole.contains('\r')
                       || pole.startsWith(' ') || pole.endsWith(' ');
    if (!cytat)
        return pole;
    // replace() changes `pole` itself, which is why it is not const: a"b is written as "a""b".
    return '"' + pole.replace("\"", "\"\"") + '"';
}

// The cells of a row: seconds with a dot for the CSV, in the language's form for the report;
// the category last when the table has the column (after the others, which scripts read by
// their place).
QStringList Komorki(const TWierszSlowa &w, const QLocale *jezyk, bool zKategoria)
{
    // Without a language the digits stay bare; a QLocale may group them, 1234 as 1,234 in English,
    // which a script reading the CSV would trip over.
    const auto liczba = [jezyk](int n) { return jezyk ? jezyk->toString(n) : QString::number(n); };
    // The nine cells stand in the order of NaglowkiTabeliSlow(); a column added or moved here must
    // be added or moved there too.
    QStringList komorki{SlowoBezKategorii(w),
                        liczba(w.pokazania),
                        liczba(w.powtorzenia),
                        jezyk ? SekundyPoLudzku(w.sekundy, *jezyk) : QString::fromLatin1(SekundyZKropka(w.sekundy)),
                        liczba(w.pytania),
                        liczba(w.odRazu),
                        liczba(w.proby),
                        StanPoLudzku(w.stan),
                        liczba(w.sesjeTrafione)};
    if (zKategoria)
        komorki << w.kategoria;
    return komorki;
}

// Kept out of NaglowkiTabeliSlow() because the column is there only when SaKategorie() says so;
// the CSV and the report append it under the same flag that makes Komorki() add its cell.
QString NaglowekKategorii()
{
    return TekstyEksportu::tr("Kategoria");
}

// A per-sound row's cells, as the CSV writes them or (with a language) as the report does; the
// mastery only in the period's rows.
QStringList KomorkiGloski(const TWierszGloski &w, const QLocale *jezyk, bool zOpanowana)
{
    const auto liczba = [jezyk](int n) { return jezyk ? jezyk->toString(n) : QString::number(n); };
    const TWynikProb &p = w.wynik;
    // Nine cells in the order of NaglowkiTabeliGlosek(). Without `zOpanowana` the last one is
    // empty rather than left out, so that the sittings' rows are as wide as the period's.
    return {w.gloska,
            PozycjaPoLudzku(w.pozycja),
            liczba(p.proby),
            liczba(p.prawidlowo),
            jezyk ? ProcentPoLudzku(p, *jezyk) : QString::fromLatin1(ProcentZKropka(p.ProcentWDziesiatych())),
            liczba(p.deformacja),
            liczba(p.substytucja),
            liczba(p.elizja),
            !zOpanowana ? QString() : w.opanowana ? TekstyEksportu::tr("tak") : TekstyEksportu::tr("nie")};
}

// The first row is the headings. Nothing here checks that the rows are equally long: the callers
// see to it. Each cell goes through PoleCsv(), so the commas joined in are the only bare ones.
QByteArray Csv(const QList<QStringList> &wiersze)
{
    QByteArray csv = "\xEF\xBB\xBF";
    for (const QStringList &komorki : wiersze) {
        QByteArrayList pola;
        for (const QString &k : komorki)
            pola << PoleCsv(k);
        // The last row gets its line end too.
        csv += pola.join(',') + "\r\n";
    }
    return csv;
}

// A page of the report as it is drawn from the top down: texts and tables one under another.
class TStrona
{
public:
    // Moves the painter's origin to the area's corner, so that x and `y` count from 0 for the
    // plots drawn on the painter directly as well. The painter's state is saved here and restored
    // in the destructor, which undoes the shift and the fonts and pens set meanwhile.
    TStrona(QPainter &p, const QRectF &obszar) : m_p(p), m_strona(QPointF(0, 0), obszar.size())
    {
        m_p.save();
        m_p.translate(obszar.topLeft());
    }
    ~TStrona() { m_p.restore(); }
    TStrona(const TStrona &) = delete;
    TStrona &operator=(const TStrona &) = delete;

    double Szerokosc() const { return m_strona.width(); }
    double Wysokosc() const { return m_strona.height(); }
    // Where the next thing is drawn, in painter units from the top of the area. Public, because
    // the callers add the gaps and the plots' heights themselves.
    double y = 0;

    // Draws `t` wrapped to the page's width at `y`, then moves `y` by the height it took.
    void Tekst(const QString &t, double punkty, bool gruby)
    {
        QFont czcionka(QStringLiteral("Arial"), 1);
        czcionka.setPointSizeF(punkty);
        czcionka.setBold(gruby);
        m_p.setFont(czcionka);
        const QRectF miejsce(0, y, m_strona.width(), m_strona.height() - y);
        // Measured with the same font, rectangle and flags as it is drawn with; otherwise a text
        // that wraps to two lines could move `y` by one and be overprinted.
        const QRectF zajete = m_p.boundingRect(miejsce, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
        m_p.drawText(miejsce, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
        y += zajete.height();
    }

    // A table: the first column `pierwsza` of the width, the others sharing the rest, the first
    // `tekstowe` columns left-aligned and the counts right-aligned; as many rows as the page
    // holds above a footer of two lines. Returns how many rows were drawn.
    int Tabela(const QStringList &naglowki, const QList<QStringList> &wiersze, double pierwsza, int tekstowe)
    {
        QFont tabela(QStringLiteral("Arial"), 1);
        tabela.setPointSizeF(9);
        m_p.setFont(tabela);
        // The metrics are asked for the painter's device: at 300 dots an inch a row is far taller
        // in units than on a screen, and the rows would overlap.
        const double wiersz = QFontMetricsF(tabela, m_p.device()).height() * 1.35;
        const double stopka = wiersz * 2;
        // Two rows are kept for the foot and two taken by the headings. With a height of 1000, `y`
        // at 400 and a row of 20: (1000 - 400 - 40) / 20 = 28, less 2 is 26 rows, ending at 400 +
        // 40 + 520 = 960. On a page already too full the count is 0, not negative, and only the
        // headings are drawn.
        const int miesci = qMax(0, int((m_strona.height() - y - stopka) / wiersz) - 2);
        const int pokazane = qMin<int>(miesci, wiersze.size());
        const double szerokoscPierwszej = m_strona.width() * pierwsza;
        // At least 1 in the divisor, so that a table of a single column does not divide by zero.
        const double szerokoscInnej = (m_strona.width() - szerokoscPierwszej) / qMax<qsizetype>(1, naglowki.size() - 1);
        // The headings take two lines: the columns are narrow and the headings are words.
        const auto rysujWiersz = [&](const QStringList &komorki, bool naglowek) {
            QFont czcionka = tabela;
            czcionka.setBold(naglowek);
            m_p.setFont(czcionka);
            const double wysokosc = naglowek ? wiersz * 2 : wiersz;
            double x = 0;
            for (int i = 0; i < komorki.size(); ++i) {
                const double szer = i == 0 ? szerokoscPierwszej : szerokoscInnej;
                // An inner margin of 0.15 of a row's height on either side keeps neighbouring
                // columns from touching.
                const QRectF komorka(x + wiersz * 0.15, y, szer - wiersz * 0.3, wysokosc);
                const int wyrownanie = (i < tekstowe ? Qt::AlignLeft : Qt::AlignRight)
                                       | (naglowek ? Qt::AlignBottom | Qt::TextWordWrap : Qt::AlignVCenter);
                // Headings may wrap within their two lines; a cell has one line, so a text too
                // long for it is cut with an ellipsis.
                m_p.drawText(komorka, wyrownanie,
                             naglowek ? komorki.at(i) : m_p.fontMetrics().elidedText(komorki.at(i), Qt::ElideRight, int(komorka.width())));
                x += szer;
            }
            y += wysokosc;
            // A thick black line under the headings, a thin grey one under a row. The pen goes
            // back to black afterwards because drawText() uses it as well.
            m_p.setPen(QPen(naglowek ? Qt::black : QColor(200, 200, 200), naglowek ? 3 : 1));
            m_p.drawLine(QPointF(0, y), QPointF(m_strona.width(), y));
            m_p.setPen(Qt::black);
        };
        rysujWiersz(naglowki, true);
        for (int i = 0; i < pokazane; ++i)
            rysujWiersz(wiersze.at(i), false);
        // Kept for Stopka(), which places itself by this height.
        m_wiersz = wiersz;
        return pokazane;
    }

    // The program and the day at the page's foot.
    void Stopka()
    {
        // Sets `y` from the bottom, wherever the table ended. It needs the row height that
        // Tabela() leaves in m_wiersz, so it is called after it; with 0 the text would start below
        // the page.
        y = m_strona.height() - m_wiersz;
        Tekst(TekstyEksportu::tr("Zobrilo, %1").arg(QDate::currentDate().toString(Qt::ISODate)), 8, false);
    }

private:
    QPainter &m_p;
    const QRectF m_strona;
    double m_wiersz = 0;
};

// Every byte checked before the old file is replaced (ZapiszSprawdzajac), with the file named in
// the reason.
bool ZapiszDane(const QString &sciezka, const QByteArray &dane, QString *blad)
{
    // ZapiszSprawdzajac() gets a text of its own, so the reason reaches the message even though
    // `blad` may be null.
    QString powod;
    if (ZapiszSprawdzajac(sciezka, dane, &powod))
        return true;
    if (blad)
        *blad = TekstyEksportu::tr("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(sciezka), powod);
    return false;
}

// Both days year first, whatever the language of the texts.
QString Okres(const QDate &od, const QDate &do_)
{
    return TekstyEksportu::tr("%1 – %2").arg(od.toString(Qt::ISODate), do_.toString(Qt::ISODate));
}

} // namespace

// The order is that of the cells in Komorki().
QStringList NaglowkiTabeliSlow()
{
    return {TekstyEksportu::tr("Słowo"),
            TekstyEksportu::tr("Pokazania"),
            TekstyEksportu::tr("Powtórzenia"),
            TekstyEksportu::tr("Sekundy na ekranie"),
            TekstyEksportu::tr("Pytania „Pokaż mi”"),
            TekstyEksportu::tr("Od razu dobrze"),
            TekstyEksportu::tr("Wybory"),
            TekstyEksportu::tr("Stan"),
            TekstyEksportu::tr("Sesje trafione")};
}

QString StanPoLudzku(THarmonogram::TStan stan)
{
    // No default case, so a compiler can warn of a state added to the enum and not named here; a
    // value outside the enum gives an empty text.
    switch (stan) {
    case THarmonogram::TStan::Nowe: return TekstyEksportu::tr("nowe");
    case THarmonogram::TStan::WNauce: return TekstyEksportu::tr("w nauce");
    case THarmonogram::TStan::Znane: return TekstyEksportu::tr("znane");
    case THarmonogram::TStan::Opanowane: return TekstyEksportu::tr("opanowane");
    }
    return {};
}

QString SlowoBezKategorii(const TWierszSlowa &wiersz)
{
    // The slash is part of the test, so a category that merely begins the word is not cut off. For
    // "Zwierzęta/kot" the category has 9 letters and mid(10) leaves "kot"; a word without the
    // prefix comes back whole.
    if (wiersz.kategoria.isEmpty() || !wiersz.slowo.startsWith(wiersz.kategoria + QLatin1Char('/')))
        return wiersz.slowo;
    return wiersz.slowo.mid(wiersz.kategoria.size() + 1);
}

// One word with a category is enough to add the column for the whole table; an empty table has
// none.
bool SaKategorie(const QList<TWierszSlowa> &tabela)
{
    return std::any_of(tabela.cbegin(), tabela.cend(), [](const TWierszSlowa &w) { return !w.kategoria.isEmpty(); });
}

QByteArray TabelaSlowCsv(const QList<TWierszSlowa> &tabela)
{
    // Asked once and used for the headings and the rows, which keeps them equally wide.
    const bool kategorie = SaKategorie(tabela);
    QList<QStringList> wiersze{NaglowkiTabeliSlow()};
    if (kategorie)
        wiersze.first() << NaglowekKategorii();
    for (const TWierszSlowa &w : tabela)
        wiersze << Komorki(w, nullptr, kategorie);
    return Csv(wiersze);
}

bool ZapiszTabeleCsv(const QString &plik, const QList<TWierszSlowa> &tabela, QString *blad)
{
    return ZapiszDane(plik, TabelaSlowCsv(tabela), blad);
}

QString SekundyPoLudzku(double sekundy, const QLocale &jezyk)
{
    // The value is already in whole tenths, so the one decimal place loses nothing: 69 becomes
    // 6.9.
    return jezyk.toString(DziesiateSekund(sekundy) / 10.0, 'f', 1);
}

QStringList NaglowkiTabeliGlosek()
{
    return {TekstyEksportu::tr("Głoska"),
            TekstyEksportu::tr("Pozycja"),
            TekstyEksportu::tr("Próby"),
            TekstyEksportu::tr("Prawidłowo"),
            TekstyEksportu::tr("% prawidłowo"),
            TekstyEksportu::tr("Deformacja"),
            TekstyEksportu::tr("Substytucja"),
            TekstyEksportu::tr("Elizja"),
            TekstyEksportu::tr("Opanowana")};
}

QString PozycjaPoLudzku(TPozycja pozycja)
{
    // As in StanPoLudzku(), no default case: a new place shows up as a compiler warning.
    switch (pozycja) {
    case TPozycja::Naglos: return TekstyEksportu::tr("nagłos");
    case TPozycja::Srodglos: return TekstyEksportu::tr("śródgłos");
    case TPozycja::Wyglos: return TekstyEksportu::tr("wygłos");
    }
    return {};
}

QString ProcentPoLudzku(const TWynikProb &wynik, const QLocale &jezyk)
{
    // The percent comes in whole tenths: 875 is shown as 87,5 in Polish.
    return jezyk.toString(wynik.ProcentWDziesiatych() / 10.0, 'f', 1);
}

QByteArray TabelaGlosekCsv(const QList<TWierszGloski> &okres, const QList<TGloskiWSesji> &sesje)
{
    // The sitting's column is put before the nine headings here and before the nine cells below,
    // so every row has ten fields.
    QList<QStringList> wiersze{QStringList{TekstyEksportu::tr("Sesja")} + NaglowkiTabeliGlosek()};
    for (const TWierszGloski &w : okres)
        wiersze << QStringList{TekstyEksportu::tr("Wszystkie sesje")} + KomorkiGloski(w, nullptr, true);
    // A sitting without rows leaves no line in the file. Its start is written in a fixed pattern,
    // independent of the language.
    for (const TGloskiWSesji &s : sesje)
        for (const TWierszGloski &w : s.wiersze)
            wiersze << QStringList{s.poczatek.toString(QStringLiteral("yyyy-MM-dd HH:mm"))} + KomorkiGloski(w, nullptr, false);
    return Csv(wiersze);
}

bool ZapiszTabeleGlosekCsv(const QString &plik, const QList<TWierszGloski> &okres, const QList<TGloskiWSesji> &sesje,
                           QString *blad)
{
    return ZapiszDane(plik, TabelaGlosekCsv(okres, sesje), blad);
}

void RysujRaport(QPainter &p, const QRectF &obszar, const TRaportDziennika &raport)
{
    // Made before anything is drawn: it moves the origin, and the plots below count on that when
    // they use `p` with strona.y.
    TStrona strona(p, obszar);
    strona.Tekst(TekstyEksportu::tr("Dziennik: %1").arg(raport.dziecko), 16, true);
    strona.Tekst(TekstyEksportu::tr("Okres: %1").arg(Okres(raport.od, raport.do_)), 11, false);
    int obrazki = 0, powtorzenia = 0, rundy = 0, odRazu = 0;
    qint64 sekundy = 0;
    for (const TPodsumowanieSesji &s : raport.sesje) {
        obrazki += s.obrazki;
        powtorzenia += s.powtorzenia;
        rundy += s.rundy;
        odRazu += s.rundyOdRazu;
        sekundy += s.sekundy;
    }
    // Minutes are rounded to the nearest whole one by adding 30 seconds first: 89 s give 119 / 60
    // = 1, 90 s give 120 / 60 = 2.
    strona.Tekst(TekstyEksportu::tr("Sesje: %1 (razem %2 min); obrazki pokazane: %3; powtórzenia: %4; rundy „Pokaż mi”: %5, "
                                    "od razu dobrze: %6.")
                     .arg(raport.sesje.size())
                     .arg((sekundy + 30) / 60)
                     .arg(obrazki)
                     .arg(powtorzenia)
                     .arg(rundy)
                     .arg(odRazu),
                 10, false);
    // Gaps and plots are shares of the page's height, since the painter's units depend on the
    // device.
    strona.y += strona.Wysokosc() * 0.01;

    // Tekst() left its 10-point font on the painter; the smaller one is set before the plots are
    // drawn.
    QFont maly(QStringLiteral("Arial"), 1);
    maly.setPointSizeF(8);
    p.setFont(maly);
    const double wysokoscWykresu = strona.Wysokosc() * 0.3;
    // The learned words beside the sittings, where the game was played: the table keeps its rows.
    const double szerokoscSesji = raport.stany.isEmpty() ? strona.Szerokosc() : strona.Szerokosc() * 0.62;
    // With both plots the width is split 0.62 + 0.02 + 0.36 = 1: the sittings, a gap, the words'
    // states.
    RysujWykres(p, QRectF(0, strona.y, szerokoscSesji, wysokoscWykresu), raport.sesje);
    if (!raport.stany.isEmpty())
        RysujWykresStanow(p, QRectF(szerokoscSesji + strona.Szerokosc() * 0.02, strona.y, strona.Szerokosc() * 0.36, wysokoscWykresu),
                          raport.stany);
    strona.y += wysokoscWykresu + strona.Wysokosc() * 0.02;

    // The table: the word's column wider, the counts right-aligned; as many rows as the page holds.
    const QLocale jezyk = LokalJezyka();
    // Decides the headings, the cells and the first column's width together.
    const bool kategorie = SaKategorie(raport.slowa);
    QList<QStringList> wiersze;
    for (const TWierszSlowa &w : raport.slowa)
        wiersze << Komorki(w, &jezyk, kategorie);
    QStringList naglowki = NaglowkiTabeliSlow();
    if (kategorie)
        naglowki << NaglowekKategorii();
    // The word's column gives up width when the category comes: (1 - 0.28) / 8 and (1 - 0.2) / 9
    // are both about 0.09, so the other columns stay nearly as wide as before.
    const int pokazane = strona.Tabela(naglowki, wiersze, kategorie ? 0.2 : 0.28, 1);
    // The note under the table goes into the first of the two rows Tabela() kept free, the foot
    // into the second.
    if (raport.slowa.isEmpty())
        strona.Tekst(TekstyEksportu::tr("Żadne słowo nie było pokazane w tym okresie."), 9, false);
    else if (pokazane < raport.slowa.size())
        strona.Tekst(TekstyEksportu::tr("Pokazano %1 z %2 słów; całą tabelę zapisuje „Tabela do CSV…”.").arg(pokazane).arg(raport.slowa.size()), 9, false);
    strona.Stopka();
}

// Built like RysujRaport(), with a TStrona of its own: texts, plot, table, note, foot.
void RysujStroneGlosek(QPainter &p, const QRectF &obszar, const TRaportDziennika &raport)
{
    TStrona strona(p, obszar);
    strona.Tekst(TekstyEksportu::tr("Głoski: %1").arg(raport.dziecko), 16, true);
    strona.Tekst(TekstyEksportu::tr("Okres: %1").arg(Okres(raport.od, raport.do_)), 11, false);
    // The numbers come from the constants, so the explanation follows when a threshold is changed.
    strona.Tekst(TekstyEksportu::tr("Próby ocenione przez dorosłego. Opanowana: co najmniej %1 % prawidłowo w ostatnich %2 próbach, "
                                    "z co najmniej %3 sesji.")
                     .arg(OpanowanaProcent)
                     .arg(OpanowanaProby)
                     .arg(OpanowanaSesje),
                 10, false);
    strona.y += strona.Wysokosc() * 0.01;

    QFont maly(QStringLiteral("Arial"), 1);
    maly.setPointSizeF(8);
    p.setFont(maly);
    const double wysokoscWykresu = strona.Wysokosc() * 0.3;
    RysujWykresGlosek(p, QRectF(0, strona.y, strona.Szerokosc(), wysokoscWykresu), raport.gloskiWSesjach);
    strona.y += wysokoscWykresu + strona.Wysokosc() * 0.02;

    const QLocale jezyk = LokalJezyka();
    QList<QStringList> wiersze;
    for (const TWierszGloski &w : raport.gloski)
        wiersze << KomorkiGloski(w, &jezyk, true);
    // The sound needs little room, a tenth of the width; the other eight columns get 0.9 / 8 each.
    // Sound and place are texts, hence two left-aligned columns.
    const int pokazane = strona.Tabela(NaglowkiTabeliGlosek(), wiersze, 0.1, 2);
    if (raport.gloski.isEmpty())
        strona.Tekst(TekstyEksportu::tr("Żadna próba nie była oceniona w tym okresie."), 9, false);
    else if (pokazane < raport.gloski.size())
        strona.Tekst(TekstyEksportu::tr("Pokazano %1 z %2 wierszy; całą tabelę zapisuje „Głoski do CSV…”.").arg(pokazane).arg(raport.gloski.size()), 9, false);
    strona.Stopka();
}

bool ZapiszRaportPdf(const QString &plik, const TRaportDziennika &raport, QString *blad)
{
    // Made in memory (one page, some tens of kilobytes) and written as a whole: QPdfWriter does
    // not tell of a write that failed.
    QByteArray dane;
    // The buffer writes straight into `dane`, which is declared first so that it outlives the
    // buffer.
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before `dane` is saved; the painter, declared
        // after the writer, goes before it.
        QPdfWriter pdf(&bufor);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        // Set before the painter begins and the size is read: width() and height() are in these
        // dots. The lines of the tables, 3 and 1 units wide, are thus 1/100 and 1/300 of an inch.
        pdf.setResolution(300);
        pdf.setTitle(TekstyEksportu::tr("Zobrilo: dziennik – %1").arg(raport.dziecko));
        pdf.setCreator(QStringLiteral("Zobrilo"));
        QPainter p;
        bool dobrze = p.begin(&pdf);
        if (dobrze) {
            // The size is that of the area inside the margins, so the drawing starts at 0, 0.
            RysujRaport(p, QRectF(0, 0, pdf.width(), pdf.height()), raport);
            if (!raport.gloski.isEmpty()) {
                dobrze = pdf.newPage();
                if (dobrze)
                    RysujStroneGlosek(p, QRectF(0, 0, pdf.width(), pdf.height()), raport);
            }
            // end() stands first so that it is called even after a failed newPage(); the other way
            // round && would skip it.
            dobrze = p.end() && dobrze;
        }
        // Nothing has been written to `plik` yet, so a file already there stays as it was.
        if (!dobrze) {
            if (blad)
                *blad = TekstyEksportu::tr("Nie można utworzyć raportu PDF %1.").arg(QDir::toNativeSeparators(plik));
            return false;
        }
    }
    return ZapiszDane(plik, dane, blad);
}
