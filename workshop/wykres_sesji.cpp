#include "workshop/wykres_sesji.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "podstawa/granica.h"

namespace {

// The top of the left scale: 1, 2 or 5 times a power of ten, at least the largest value.
int Okragla(int maks)
{
    if (maks <= 5)
        return 5;
    const double potega = std::pow(10.0, std::floor(std::log10(double(maks))));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * potega >= maks)
            return int(m * potega);
    return maks;
}

const QColor KolorObrazkow(70, 130, 180);
const QColor KolorRund(220, 110, 0);

} // namespace

void RysujWykres(QPainter &p, const QRectF &obszar, const QList<TPodsumowanieSesji> &sesje)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF fm(p.font(), p.device());
    const double h = fm.height();
    const double linia = qMax(1.0, obszar.height() / 300);
    if (sesje.isEmpty()) {
        p.setPen(Qt::darkGray);
        p.drawText(obszar, Qt::AlignCenter, TWykresSesji::tr("Brak sesji w wybranym okresie."));
        p.restore();
        return;
    }

    int maks = 0;
    for (const TPodsumowanieSesji &s : sesje)
        maks = qMax(maks, s.obrazki);
    maks = Okragla(maks);
    const double lewy = fm.horizontalAdvance(QString::number(maks)) + h * 0.5;
    const double prawy = fm.horizontalAdvance(QStringLiteral("100 %")) + h * 0.5;
    const QRectF pole(obszar.left() + lewy, obszar.top() + h * 1.8, obszar.width() - lewy - prawy,
                      obszar.height() - h * 1.8 - h * 1.4);
    if (pole.width() <= 0 || pole.height() <= 0) {
        p.restore();
        return;
    }

    // The legend.
    double x = pole.left();
    const double yLegendy = obszar.top() + h * 0.2;
    p.fillRect(QRectF(x, yLegendy + h * 0.25, h * 0.5, h * 0.5), KolorObrazkow);
    x += h * 0.8;
    p.setPen(Qt::black);
    const QString opisObrazkow = TWykresSesji::tr("obrazki pokazane w sesji");
    p.drawText(QRectF(x, yLegendy, fm.horizontalAdvance(opisObrazkow) + 2, h), Qt::AlignLeft | Qt::AlignVCenter, opisObrazkow);
    x += fm.horizontalAdvance(opisObrazkow) + h * 1.5;
    p.setPen(QPen(KolorRund, linia * 2));
    p.drawLine(QPointF(x, yLegendy + h * 0.5), QPointF(x + h, yLegendy + h * 0.5));
    x += h * 1.3;
    p.setPen(Qt::black);
    p.drawText(QRectF(x, yLegendy, pole.right() + prawy - x, h), Qt::AlignLeft | Qt::AlignVCenter,
               TWykresSesji::tr("„Pokaż mi”: rundy dobrze od razu (%)"));

    // The scales and their grid: five steps on both.
    for (int i = 0; i <= 5; ++i) {
        const double y = pole.bottom() - pole.height() * i / 5;
        p.setPen(QPen(i == 0 ? Qt::black : QColor(220, 220, 220), linia * 0.5));
        p.drawLine(QPointF(pole.left(), y), QPointF(pole.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(obszar.left(), y - h / 2, lewy - h * 0.25, h), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(maks * i / 5));
        p.drawText(QRectF(pole.right() + h * 0.25, y - h / 2, prawy, h), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 %").arg(20 * i));
    }

    // Each sitting at its time.
    const qint64 t0 = sesje.first().poczatek.toMSecsSinceEpoch();
    const qint64 t1 = sesje.last().poczatek.toMSecsSinceEpoch();
    const double szerokosc = qBound(linia * 2, pole.width() / sesje.size() * 0.6, h * 1.2);
    const auto X = [&](const TPodsumowanieSesji &s) {
        if (t1 <= t0)
            return pole.center().x();
        const double czesc = double(s.poczatek.toMSecsSinceEpoch() - t0) / double(t1 - t0);
        return pole.left() + szerokosc / 2 + czesc * (pole.width() - szerokosc);
    };
    for (const TPodsumowanieSesji &s : sesje) {
        const double wysokosc = pole.height() * s.obrazki / maks;
        p.fillRect(QRectF(X(s) - szerokosc / 2, pole.bottom() - wysokosc, szerokosc, wysokosc), KolorObrazkow);
    }
    QPainterPath droga;
    QList<QPointF> punkty;
    for (const TPodsumowanieSesji &s : sesje) {
        if (s.rundy == 0)
            continue;
        const QPointF punkt(X(s), pole.bottom() - pole.height() * s.rundyOdRazu / s.rundy);
        if (punkty.isEmpty())
            droga.moveTo(punkt);
        else
            droga.lineTo(punkt);
        punkty << punkt;
    }
    p.setPen(QPen(KolorRund, linia * 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(droga);
    p.setBrush(KolorRund);
    for (const QPointF &punkt : std::as_const(punkty))
        p.drawEllipse(punkt, linia * 3, linia * 3);

    // The first and the last day under the axis.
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
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        RysujWykres(p, QRectF(rect()).adjusted(6, 6, -6, -6), m_sesje);
    });
}

#include "moc_wykres_sesji.cpp"
