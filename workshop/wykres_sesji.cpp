/*
 * Draws three charts over a child's sessions: pictures shown with the share of rounds right at
 * once, the share of correct attempts by sound, and the numbers of known and mastered words. For
 * each, one function turns the data into positions inside a given plot area, another paints them
 * with a painter it is handed, and a small widget keeps the list and calls the painting. Sizes
 * come from the font's height and a line thickness tied to the area's height, so the drawing
 * adapts to its surface. The lists must be in order of time, since lines join neighbours in the
 * list and the dates under the axis come from its ends.
 */
#include "workshop/wykres_sesji.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "podstawa/granica.h"

namespace {

// The top of the left scale: 1, 2 or 5 times a power of ten, at least the largest value.
int Okragla(int maks)
{
    // Five is the smallest scale, so that the five grid steps get whole numbers. It also covers
    // zero, which has no logarithm, and keeps the scale from ever being a zero divisor.
    if (maks <= 5)
        return 5;
    // For 37 the power is 10, and 10 and 20 are too small, so the scale is 50. For 70 even 50 is
    // too small and the last factor gives 100. Results found this way are multiples of five, which
    // the whole-number labels of the grid rely on.
    const double potega = std::pow(10.0, std::floor(std::log10(double(maks))));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * potega >= maks)
            return int(m * potega);
    return maks;
}

// Named once, so that the bars and their sample in the legend cannot drift apart.
const QColor KolorObrazkow(70, 130, 180);
const QColor KolorRund(220, 110, 0);

// One colour per trained sound, in their order, far enough apart for the few a child trains at once.
QColor KolorGloski(int gloska)
{
    static const QColor kolory[] = {
        QColor(31, 119, 180), QColor(255, 127, 14), QColor(44, 160, 44),  QColor(214, 39, 40),
        QColor(148, 103, 189), QColor(140, 86, 75), QColor(227, 119, 194), QColor(127, 127, 127),
        QColor(188, 189, 34), QColor(23, 190, 207), QColor(0, 0, 128),   QColor(128, 0, 0),
        QColor(0, 100, 0),    QColor(0, 128, 128), QColor(0, 0, 0),     QColor(184, 134, 11)};
    // With 16 colours the index wraps round: sound 16 gets the colour of sound 0 again. The same
    // number gives the same colour in the legend and in the plot.
    return kolory[size_t(gloska) % std::size(kolory)];
}

const QColor KolorProgu(200, 0, 0);

} // namespace

// Works out bars and points without painting. Both lists run parallel to `sesje`, one entry per
// session, and the painting code relies on the shared index. Sessions of one day stand side by
// side, or on top of each other when they would get thinner than `najwezszy`; `najszerszy` limits
// the width in both cases.
TUkladWykresu UlozWykres(const QRectF &pole, const QList<TPodsumowanieSesji> &sesje, double najwezszy, double najszerszy)
{
    TUkladWykresu u;
    if (sesje.isEmpty())
        return u;
    QDate pierwszy = sesje.first().poczatek.date(), ostatni = pierwszy;
    QHash<QDate, int> ileDnia, sumaDnia;
    QList<int> miejsce; // among its day's sittings
    for (const TPodsumowanieSesji &s : sesje) {
        const QDate d = s.poczatek.date();
        pierwszy = qMin(pierwszy, d);
        ostatni = qMax(ostatni, d);
        // The old count is this session's place in its day: 0 for the first, 1 for the second.
        miejsce << ileDnia[d]++;
        sumaDnia[d] += s.obrazki;
    }
    // Starts at one, as it is a divisor below.
    int najwiecej = 1;
    for (const int n : std::as_const(ileDnia))
        najwiecej = qMax(najwiecej, n);
    // Both end days count: from the 1st to the 10th is 9 days apart but 10 slots, so a width of
    // 600 gives 60 a day. Days without a session keep an empty slot, which keeps the axis true to
    // the calendar.
    const double slot = pole.width() / double(pierwszy.daysTo(ostatni) + 1);
    // A fifth of the slot stays free between days. A slot of 60 with at most two sessions a day
    // gives 24 a bar, before the upper limit.
    const double szerokosc = qMin(slot * 0.8 / najwiecej, najszerszy);
    // One choice for the whole chart, so that heights are read the same way on all days. Where no
    // day has two sessions there is nothing to stack, and thin bars are widened below instead.
    u.stos = najwiecej > 1 && szerokosc < najwezszy;
    int maks = 0;
    // Stacked, the scale must hold a day's total: sessions of 30 and 25 pictures need 55 and get a
    // scale of 100, while side by side the larger one needs only 50.
    for (const TPodsumowanieSesji &s : sesje)
        maks = qMax(maks, u.stos ? sumaDnia.value(s.poczatek.date()) : s.obrazki);
    u.skala = Okragla(maks);

    QHash<QDate, double> stos; // how high each day's stack stands so far
    for (qsizetype i = 0; i < sesje.size(); ++i) {
        const TPodsumowanieSesji &s = sesje.at(i);
        const QDate d = s.poczatek.date();
        // The middle of the day's slot.
        const double srodek = pole.left() + slot * (double(pierwszy.daysTo(d)) + 0.5);
        const double wysokosc = pole.height() * s.obrazki / u.skala;
        QRectF slupek;
        if (u.stos) {
            // Four fifths of the slot, but at least one unit where the slot has that much: a slot
            // of 1.1 gives 1 instead of 0.88, and a slot of 0.5 is filled completely.
            const double w = qMin(qMax(slot * 0.8, qMin(1.0, slot)), najszerszy);
            // A day met for the first time starts at 0. The height is added after the bar is
            // placed, so the day's next session begins where this one ends.
            double &pod = stos[d];
            slupek = QRectF(srodek - w / 2, pole.bottom() - pod - wysokosc, w, wysokosc);
            pod += wysokosc;
        } else {
            const double w = qMax(szerokosc, najwezszy);
            // Centres the day's group on its slot: two bars of 18 around 100 start at 82 and at
            // 100.
            const double lewy = srodek - ileDnia.value(d) * w / 2 + miejsce.at(i) * w;
            // A gap between the bars of one day, so that each shows as one.
            slupek = QRectF(lewy + w * 0.075, pole.bottom() - wysokosc, w * 0.85, wysokosc);
        }
        u.slupki << slupek;
        // Three rounds of four right at once put the point at 75 % of the height. A session
        // without rounds gets a point on the axis just to keep the indexes in step; the painting
        // skips it.
        u.punkty << QPointF(slupek.center().x(),
                            s.rundy > 0 ? pole.bottom() - pole.height() * s.rundyOdRazu / s.rundy : pole.bottom());
    }
    return u;
}

// The caller sets the font before the call, and everything is measured from it. The order is fixed
// by what depends on what: margins first, then the plot area, then the layout inside it. Every way
// out restores the painter.
void RysujWykres(QPainter &p, const QRectF &obszar, const QList<TPodsumowanieSesji> &sesje)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Measured for the device being painted on, so that text sizes also hold where its resolution
    // differs from the screen's.
    const QFontMetricsF fm(p.font(), p.device());
    const double h = fm.height();
    // One unit up to a height of 300, then growing with it: 1200 gives lines of 4.
    const double linia = qMax(1.0, obszar.height() / 300);
    if (sesje.isEmpty()) {
        p.setPen(Qt::darkGray);
        p.drawText(obszar, Qt::AlignCenter, TWykresSesji::tr("Brak sesji w wybranym okresie."));
        p.restore();
        return;
    }

    // The left margin holds the widest the scale can be: that of the days' sums.
    QHash<QDate, int> sumaDnia;
    // Whether the bars are stacked depends on the plot's width, and that width depends on this
    // margin. Taking the larger scale from the start breaks the circle. The maximum is taken over
    // running sums, and the last of a day's sums is its total.
    int najwiekszaSuma = 0;
    for (const TPodsumowanieSesji &s : sesje)
        najwiekszaSuma = qMax(najwiekszaSuma, sumaDnia[s.poczatek.date()] += s.obrazki);
    const double lewy = fm.horizontalAdvance(QString::number(Okragla(najwiekszaSuma))) + h * 0.5;
    const double prawy = fm.horizontalAdvance(QStringLiteral("100 %")) + h * 0.5;
    // Above the plot 1.8 text heights are left for the legend, below it 1.4 for the dates.
    const QRectF pole(obszar.left() + lewy, obszar.top() + h * 1.8, obszar.width() - lewy - prawy,
                      obszar.height() - h * 1.8 - h * 1.4);
    // Margins can eat up a small area; then nothing is drawn and no layout is made from a negative
    // size.
    if (pole.width() <= 0 || pole.height() <= 0) {
        p.restore();
        return;
    }
    const TUkladWykresu uklad = UlozWykres(pole, sesje, linia * 3, h * 1.2);
    const int maks = uklad.skala;

    // The legend.
    double x = pole.left();
    const double yLegendy = obszar.top() + h * 0.2;
    p.fillRect(QRectF(x, yLegendy + h * 0.25, h * 0.5, h * 0.5), KolorObrazkow);
    x += h * 0.8;
    p.setPen(Qt::black);
    const QString opisObrazkow = uklad.stos ? TWykresSesji::tr("obrazki pokazane w sesjach dnia (jedna na drugiej)")
                                            : TWykresSesji::tr("obrazki pokazane w sesji");
    p.drawText(QRectF(x, yLegendy, fm.horizontalAdvance(opisObrazkow) + 2, h), Qt::AlignLeft | Qt::AlignVCenter, opisObrazkow);
    x += fm.horizontalAdvance(opisObrazkow) + h * 1.5;
    p.setPen(QPen(KolorRund, linia * 2));
    p.drawLine(QPointF(x, yLegendy + h * 0.5), QPointF(x + h, yLegendy + h * 0.5));
    x += h * 1.3;
    p.setPen(Qt::black);
    // The last caption gets all the room up to the right edge of the whole area, margin included.
    p.drawText(QRectF(x, yLegendy, pole.right() + prawy - x, h), Qt::AlignLeft | Qt::AlignVCenter,
               TWykresSesji::tr("„Pokaż mi”: rundy dobrze od razu (%); przy punkcie liczba rund"));

    // The scales and their grid: five steps on both.
    for (int i = 0; i <= 5; ++i) {
        // One set of lines serves both scales: with a scale of 50 the third line from the axis up
        // reads 20 on the left and 40 % on the right.
        const double y = pole.bottom() - pole.height() * i / 5;
        p.setPen(QPen(i == 0 ? Qt::black : QColor(220, 220, 220), linia * 0.5));
        p.drawLine(QPointF(pole.left(), y), QPointF(pole.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(obszar.left(), y - h / 2, lewy - h * 0.25, h), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(maks * i / 5));
        p.drawText(QRectF(pole.right() + h * 0.25, y - h / 2, prawy, h), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 %").arg(20 * i));
    }

    // The bars; a stack's sittings parted by a line of the background.
    for (const QRectF &slupek : uklad.slupki)
        p.fillRect(slupek, KolorObrazkow);
    // The line is drawn at a bar's lower edge, so the lowest bar of a day is left out, or the
    // white would cover the axis. Bars without height are left out as well.
    if (uklad.stos) {
        p.setPen(QPen(Qt::white, linia * 0.5));
        for (const QRectF &slupek : uklad.slupki)
            if (slupek.height() > 0 && slupek.bottom() < pole.bottom() - 0.5)
                p.drawLine(slupek.bottomLeft(), slupek.bottomRight());
    }

    // The shares: a point as large as its number of rounds, the number over it where it fits.
    QPainterPath droga;
    // At least one, because the size of the points is divided by it.
    int najwiecejRund = 1;
    for (const TPodsumowanieSesji &s : sesje)
        najwiecejRund = qMax(najwiecejRund, s.rundy);
    bool pierwszyPunkt = true;
    // Sessions without rounds are passed over, so the line runs straight from the point before to
    // the point after and does not dip to zero.
    for (qsizetype i = 0; i < sesje.size(); ++i) {
        if (sesje.at(i).rundy == 0)
            continue;
        if (pierwszyPunkt)
            droga.moveTo(uklad.punkty.at(i));
        else
            droga.lineTo(uklad.punkty.at(i));
        pierwszyPunkt = false;
    }
    p.setPen(QPen(KolorRund, linia * 2));
    // Without this a brush would fill the area enclosed by the path.
    p.setBrush(Qt::NoBrush);
    p.drawPath(droga);
    // A second pass, so that the points lie on top of the finished line.
    for (qsizetype i = 0; i < sesje.size(); ++i) {
        const TPodsumowanieSesji &s = sesje.at(i);
        if (s.rundy == 0)
            continue;
        const QPointF punkt = uklad.punkty.at(i);
        // The root softens the differences: if the largest session has 16 rounds, one with 4 gets
        // a radius of 3.5 line widths against 5 for the largest.
        const double promien = linia * (2 + 3 * std::sqrt(double(s.rundy) / najwiecejRund));
        p.setPen(Qt::NoPen);
        p.setBrush(KolorRund);
        p.drawEllipse(punkt, promien, promien);
        const QString rundy = QString::number(s.rundy);
        const double szerokosc = fm.horizontalAdvance(rundy);
        // Side by side, a bar fills 0.85 of its place, so 1.15 times its width is about the full
        // place and neighbouring numbers do not run together. A lone session has no neighbour and
        // shows its number regardless.
        if (szerokosc <= uklad.slupki.at(i).width() * 1.15 || sesje.size() == 1) {
            p.setPen(KolorRund.darker(130));
            p.drawText(QRectF(punkt.x() - szerokosc, punkt.y() - promien - h, szerokosc * 2, h),
                       Qt::AlignHCenter | Qt::AlignBottom, rundy);
        }
    }
    p.setBrush(Qt::NoBrush);

    // The first and the last day under the axis.
    p.setPen(Qt::black);
    const QRectF podOsia(pole.left(), pole.bottom() + h * 0.2, pole.width(), h);
    // Taken from the ends of the list, whereas UlozWykres looks for the earliest and latest day
    // itself; the two agree as long as the list is in order of time.
    const QString pierwszy = sesje.first().poczatek.date().toString(Qt::ISODate);
    const QString ostatni = sesje.last().poczatek.date().toString(Qt::ISODate);
    p.drawText(podOsia, Qt::AlignLeft | Qt::AlignTop, pierwszy);
    // If all sessions fall on one day, its date is written once.
    if (ostatni != pierwszy)
        p.drawText(podOsia, Qt::AlignRight | Qt::AlignTop, ostatni);
    p.restore();
}

// Gives, for each sound's number, its points in the order of the sessions. Sessions are spaced
// evenly whatever their dates, unlike the bars, which follow the calendar.
QMap<int, QList<QPointF>> PunktyWykresuGlosek(const QRectF &pole, const QList<TGloskiSesji> &sesje)
{
    QMap<int, QList<QPointF>> punkty;
    // Each session has an equal share and its point in the middle: a width of 600 and three
    // sessions put points at 100, 300 and 500.
    const double krok = sesje.isEmpty() ? 0 : pole.width() / double(sesje.size());
    for (qsizetype i = 0; i < sesje.size(); ++i) {
        const double x = pole.left() + krok * (double(i) + 0.5);
        const QMap<int, TWynikProb> &gloski = sesje.at(i).gloski;
        // A sound that was not attempted in a session gets no point there, which also avoids a
        // division by zero; its line later joins the sessions on either side.
        for (auto it = gloski.cbegin(); it != gloski.cend(); ++it)
            if (it->proby > 0)
                punkty[it.key()] << QPointF(x, pole.bottom() - pole.height() * it->prawidlowo / it->proby);
    }
    return punkty;
}

// The legend is painted first because its number of lines depends on the sounds and the width; the
// plot takes the height that is left.
void RysujWykresGlosek(QPainter &p, const QRectF &obszar, const QList<TGloskiSesji> &sesje)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF fm(p.font(), p.device());
    const double h = fm.height();
    const double linia = qMax(1.0, obszar.height() / 300);
    if (sesje.isEmpty()) {
        p.setPen(Qt::darkGray);
        p.drawText(obszar, Qt::AlignCenter, TWykresSesji::tr("Brak ocenionych prób w wybranym okresie."));
        p.restore();
        return;
    }
    // Gathers the sounds of all sessions, one entry each, sorted by number so that the legend's
    // order does not depend on which was practised first.
    QList<int> gloski;
    for (const TGloskiSesji &s : sesje)
        for (auto it = s.gloski.cbegin(); it != s.gloski.cend(); ++it)
            if (!gloski.contains(it.key()))
                gloski << it.key();
    std::sort(gloski.begin(), gloski.end());

    // The legend: the threshold, then each sound; as many lines as it takes.
    const double lewy = fm.horizontalAdvance(QStringLiteral("100 %")) + h * 0.5;
    double x = obszar.left() + lewy, yLegendy = obszar.top() + h * 0.2;
    // Moves on to a new line when an entry would pass the right edge. An entry already at the
    // start of a line stays there however wide it is, since a new line would give it no more room.
    // It changes `x` and `yLegendy`, so it must be called before an entry is painted.
    const auto miejsceNa = [&](double szerokosc) {
        if (x + szerokosc > obszar.right() && x > obszar.left() + lewy) {
            x = obszar.left() + lewy;
            yLegendy += h * 1.1;
        }
    };
    const QString prog = TWykresSesji::tr("%1 %: próg opanowania").arg(OpanowanaProcent);
    miejsceNa(h * 1.3 + fm.horizontalAdvance(prog));
    p.setPen(QPen(KolorProgu, linia * 1.5, Qt::DashLine));
    p.drawLine(QPointF(x, yLegendy + h * 0.5), QPointF(x + h, yLegendy + h * 0.5));
    x += h * 1.3;
    p.setPen(Qt::black);
    p.drawText(QRectF(x, yLegendy, fm.horizontalAdvance(prog) + 2, h), Qt::AlignLeft | Qt::AlignVCenter, prog);
    x += fm.horizontalAdvance(prog) + h * 1.2;
    const QStringList &cwiczone = GloskiCwiczone();
    for (const int g : std::as_const(gloski)) {
        // The sound's number is its index in the list of names; value() gives an empty name for a
        // number outside it.
        const QString nazwa = cwiczone.value(g);
        miejsceNa(h * 1.3 + fm.horizontalAdvance(nazwa));
        p.setPen(QPen(KolorGloski(g), linia * 2));
        p.drawLine(QPointF(x, yLegendy + h * 0.5), QPointF(x + h, yLegendy + h * 0.5));
        x += h * 1.3;
        p.setPen(Qt::black);
        p.drawText(QRectF(x, yLegendy, fm.horizontalAdvance(nazwa) + 2, h), Qt::AlignLeft | Qt::AlignVCenter, nazwa);
        x += fm.horizontalAdvance(nazwa) + h * 1.2;
    }

    // Counted from the last line the legend reached, so a longer legend pushes the plot down.
    const double gora = yLegendy + h * 1.6;
    const QRectF pole(obszar.left() + lewy, gora, obszar.width() - lewy - h * 0.5, obszar.bottom() - gora - h * 1.4);
    if (pole.width() <= 0 || pole.height() <= 0) {
        p.restore();
        return;
    }
    for (int i = 0; i <= 5; ++i) {
        const double y = pole.bottom() - pole.height() * i / 5;
        p.setPen(QPen(i == 0 ? Qt::black : QColor(220, 220, 220), linia * 0.5));
        p.drawLine(QPointF(pole.left(), y), QPointF(pole.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(obszar.left(), y - h / 2, lewy - h * 0.25, h), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1 %").arg(20 * i));
    }
    // Uses the same conversion to height as the points, so a point on or above the line has
    // reached the threshold.
    const double yProgu = pole.bottom() - pole.height() * OpanowanaProcent / 100.0;
    p.setPen(QPen(KolorProgu, linia * 1.5, Qt::DashLine));
    p.drawLine(QPointF(pole.left(), yProgu), QPointF(pole.right(), yProgu));

    const QMap<int, QList<QPointF>> punkty = PunktyWykresuGlosek(pole, sesje);
    const double promien = linia * 3;
    for (auto it = punkty.cbegin(); it != punkty.cend(); ++it) {
        const QColor kolor = KolorGloski(it.key());
        // A single point makes no line and shows as a dot alone.
        if (it->size() > 1) {
            p.setPen(QPen(kolor, linia * 2));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(it->constData(), int(it->size()));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kolor);
        for (const QPointF &punkt : *it)
            p.drawEllipse(punkt, promien, promien);
    }
    p.setBrush(Qt::NoBrush);

    p.setPen(Qt::black);
    const QRectF podOsia(pole.left(), pole.bottom() + h * 0.2, pole.width(), h);
    const QString pierwszy = sesje.first().poczatek.date().toString(Qt::ISODate);
    const QString ostatni = sesje.last().poczatek.date().toString(Qt::ISODate);
    p.drawText(podOsia, Qt::AlignLeft | Qt::AlignTop, pierwszy);
    if (ostatni != pierwszy)
        p.drawText(podOsia, Qt::AlignRight | Qt::AlignTop, ostatni);
    p.restore();
}

TWykresSesji::TWykresSesji(QWidget *rodzic)
    : QWidget(rodzic)
{
    setMinimumHeight(160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// update() only asks for a repaint; the painting happens later from the event loop, and several
// calls before then end in one.
void TWykresSesji::UstawSesje(const QList<TPodsumowanieSesji> &sesje)
{
    m_sesje = sesje;
    update();
}

QSize TWykresSesji::sizeHint() const
{
    return {640, 220};
}

void TWykresSesji::paintEvent(QPaintEvent *)
{
    WGranicy([this] {
        // The painter lives inside the lambda, so it has finished with the widget by the time the
        // lambda returns.
        QPainter p(this);
        // The ground has to be white: the lines that part stacked bars are painted white to look
        // like gaps.
        p.fillRect(rect(), Qt::white);
        RysujWykres(p, QRectF(rect()).adjusted(6, 6, -6, -6), m_sesje);
    });
}

TWykresGlosek::TWykresGlosek(QWidget *rodzic)
    : QWidget(rodzic)
{
    setMinimumHeight(160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// New data shows at the next paint event, where the legend, the scale and the points are all
// worked out afresh from the list.
void TWykresGlosek::UstawSesje(const QList<TGloskiSesji> &sesje)
{
    m_sesje = sesje;
    update();
}

QSize TWykresGlosek::sizeHint() const
{
    return {640, 220};
}

void TWykresGlosek::paintEvent(QPaintEvent *)
{
    WGranicy([this] {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Six units are kept free on every side, so that dots and text near the border are not cut
        // off.
        RysujWykresGlosek(p, QRectF(rect()).adjusted(6, 6, -6, -6), m_sesje);
    });
}

#include "moc_wykres_sesji.cpp"

namespace {

// This unnamed namespace is the same one as at the top of the file, so these names must differ
// from the colours there.
const QColor KolorZnanych(70, 130, 180);
const QColor KolorOpanowanych(0, 128, 0);

} // namespace

// The first list holds the known words and the second the mastered ones, each with one point per
// session. `skala` must be the value that labels the axis, or the points would not match the grid;
// a scale of zero or less gives two empty lists.
QPair<QList<QPointF>, QList<QPointF>> PunktyWykresuStanow(const QRectF &pole, const QList<TStanyPoSesji> &sesje, int skala)
{
    QPair<QList<QPointF>, QList<QPointF>> punkty;
    if (sesje.isEmpty() || skala <= 0)
        return punkty;
    const double krok = pole.width() / double(sesje.size());
    for (qsizetype i = 0; i < sesje.size(); ++i) {
        const double x = pole.left() + krok * (double(i) + 0.5);
        // With a scale of 20, 15 known words put the point at three quarters of the height.
        punkty.first << QPointF(x, pole.bottom() - pole.height() * sesje.at(i).znane / skala);
        punkty.second << QPointF(x, pole.bottom() - pole.height() * sesje.at(i).opanowane / skala);
    }
    return punkty;
}

// Both lines share one scale, so their heights can be compared directly.
void RysujWykresStanow(QPainter &p, const QRectF &obszar, const QList<TStanyPoSesji> &sesje)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF fm(p.font(), p.device());
    const double h = fm.height();
    const double linia = qMax(1.0, obszar.height() / 300);
    if (sesje.isEmpty()) {
        p.setPen(Qt::darkGray);
        p.drawText(obszar, Qt::AlignCenter | Qt::TextWordWrap, TWykresSesji::tr("Brak sesji „Pokaż mi” w wybranym okresie."));
        p.restore();
        return;
    }
    int najwiecej = 0;
    for (const TStanyPoSesji &s : sesje)
        najwiecej = qMax(najwiecej, qMax(s.znane, s.opanowane));
    // If both counts are zero throughout, the scale is still 5 and the lines run along the axis.
    const int skala = Okragla(najwiecej);

    // Here the scale depends on the data alone, so the margin can be measured from the very number
    // it has to hold.
    const double lewy = fm.horizontalAdvance(QString::number(skala)) + h * 0.5;
    double x = obszar.left() + lewy;
    const double yLegendy = obszar.top() + h * 0.2;
    const QString nazwy[] = {TWykresSesji::tr("słowa znane"), TWykresSesji::tr("słowa opanowane")};
    const QColor kolory[] = {KolorZnanych, KolorOpanowanych};
    // Index 0 is the known words and 1 the mastered ones, here and in the drawing loop below;
    // names, colours and point lists must keep that order.
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(kolory[i], linia * 2));
        p.drawLine(QPointF(x, yLegendy + h * 0.5), QPointF(x + h, yLegendy + h * 0.5));
        x += h * 1.3;
        p.setPen(Qt::black);
        p.drawText(QRectF(x, yLegendy, fm.horizontalAdvance(nazwy[i]) + 2, h), Qt::AlignLeft | Qt::AlignVCenter, nazwy[i]);
        x += fm.horizontalAdvance(nazwy[i]) + h * 1.2;
    }

    const double gora = yLegendy + h * 1.6;
    const QRectF pole(obszar.left() + lewy, gora, obszar.width() - lewy - h * 0.5, obszar.bottom() - gora - h * 1.4);
    if (pole.width() <= 0 || pole.height() <= 0) {
        p.restore();
        return;
    }
    for (int i = 0; i <= 5; ++i) {
        const double y = pole.bottom() - pole.height() * i / 5;
        p.setPen(QPen(i == 0 ? Qt::black : QColor(220, 220, 220), linia * 0.5));
        p.drawLine(QPointF(pole.left(), y), QPointF(pole.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(obszar.left(), y - h / 2, lewy - h * 0.25, h), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(skala * i / 5));
    }
    const auto punkty = PunktyWykresuStanow(pole, sesje, skala);
    const double promien = linia * 2.5;
    // The mastered words are drawn second and cover the known ones where both counts are equal.
    for (int i = 0; i < 2; ++i) {
        const QList<QPointF> &linie = i == 0 ? punkty.first : punkty.second;
        if (linie.size() > 1) {
            p.setPen(QPen(kolory[i], linia * 2));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(linie.constData(), int(linie.size()));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kolory[i]);
        for (const QPointF &punkt : linie)
            p.drawEllipse(punkt, promien, promien);
    }
    p.setBrush(Qt::NoBrush);

    p.setPen(Qt::black);
    const QRectF podOsia(pole.left(), pole.bottom() + h * 0.2, pole.width(), h);
    // The list is not empty here, as that case returned near the top.
    const QString pierwszy = sesje.first().poczatek.date().toString(Qt::ISODate);
    const QString ostatni = sesje.last().poczatek.date().toString(Qt::ISODate);
    p.drawText(podOsia, Qt::AlignLeft | Qt::AlignTop, pierwszy);
    if (ostatni != pierwszy)
        p.drawText(podOsia, Qt::AlignRight | Qt::AlignTop, ostatni);
    p.restore();
}

TWykresStanow::TWykresStanow(QWidget *rodzic)
    : QWidget(rodzic)
{
    setMinimumHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// Keeps the spoken description in step with the picture: both change here, so data must come in
// through this method. The description gives the numbers of the last entry, which is the latest
// session only if the list is in order of time.
void TWykresStanow::UstawSesje(const QList<TStanyPoSesji> &sesje)
{
    m_sesje = sesje;
    // The numbers a seeing adult reads off the plot's end, said to one who cannot see it.
    setAccessibleDescription(sesje.isEmpty() ? TWykresSesji::tr("Brak sesji „Pokaż mi” w wybranym okresie.")
                                             : TWykresSesji::tr("Po ostatniej sesji (%1): słowa znane %2, opanowane %3.")
                                                   .arg(sesje.last().poczatek.date().toString(Qt::ISODate))
                                                   .arg(sesje.last().znane)
                                                   .arg(sesje.last().opanowane));
    update();
}

QSize TWykresStanow::sizeHint() const
{
    // Half the preferred width of the other two charts, with a lower minimum height as well.
    return {320, 180};
}

void TWykresStanow::paintEvent(QPaintEvent *)
{
    WGranicy([this] {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        RysujWykresStanow(p, QRectF(rect()).adjusted(6, 6, -6, -6), m_sesje);
    });
}
