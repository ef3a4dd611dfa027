#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include "profil/harmonogram.h"
#include "profil/odczyt_dziennika.h"
#include "profil/postep_glosek.h"

class QPainter;

// The sittings over time, drawn by us (a chart library would be one more package on Linux and
// in the Windows toolkit for one picture): a bar per sitting for the pictures shown, on the left
// scale, and a line for the share of "show me" rounds right at the first pick, on the right
// scale (0–100 %), through the sittings that had rounds, each point as large as its number of
// rounds and labelled with it where there is room. Sittings stand at their day, so a gap of days
// shows as a gap, and the sittings of one day stand side by side.
void RysujWykres(QPainter &p, const QRectF &obszar, const QList<TPodsumowanieSesji> &sesje);

// Where RysujWykres puts the sittings in the field inside its scales. Each day has a slot of
// the same width; its sittings are bars side by side in their order, no narrower than
// `najwezszy` and no wider than `najszerszy`. Where the day's bars do not fit its slot so (months
// in a small window), the day's sittings are stacked into one bar of their sum instead, a line
// between each two.
struct TUkladWykresu
{
    int skala = 5;            // the top of the left scale: 1, 2 or 5 times a power of ten
    bool stos = false;        // the days' sittings stacked
    QList<QRectF> slupki;     // one per sitting, in the order given
    QList<QPointF> punkty;    // one per sitting: its share right at once (for those with rounds)
};
TUkladWykresu UlozWykres(const QRectF &pole, const QList<TPodsumowanieSesji> &sesje, double najwezszy, double najszerszy);

// The plot on screen. It draws what it was given and reads nothing itself, so a repaint costs
// no file.
class TWykresSesji : public QWidget
{
    Q_OBJECT

public:
    explicit TWykresSesji(QWidget *rodzic = nullptr);

    void UstawSesje(const QList<TPodsumowanieSesji> &sesje);
    const QList<TPodsumowanieSesji> &Sesje() const { return m_sesje; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    QList<TPodsumowanieSesji> m_sesje;
};

// How far each sound has come: for each trained sound, a line of its share of tries right
// (places together) through the sittings that scored it, on a scale of 0–100 % with the 80 %
// line that mastery asks for. The sittings with tries stand at even steps in their order (a week
// without scoring leaves no gap: the plot is about the tries, not the days), the first and the
// last day under the axis; a legend names each sound's colour.
void RysujWykresGlosek(QPainter &p, const QRectF &obszar, const QList<TGloskiSesji> &sesje);
// Where RysujWykresGlosek puts each sound's points in the field inside its scales, the sound by
// its index in GloskiCwiczone().
QMap<int, QList<QPointF>> PunktyWykresuGlosek(const QRectF &pole, const QList<TGloskiSesji> &sesje);

// The sounds' plot on screen; like TWykresSesji, it draws only what it was given.
class TWykresGlosek : public QWidget
{
    Q_OBJECT

public:
    explicit TWykresGlosek(QWidget *rodzic = nullptr);

    void UstawSesje(const QList<TGloskiSesji> &sesje);
    const QList<TGloskiSesji> &Sesje() const { return m_sesje; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    QList<TGloskiSesji> m_sesje;
};

// What the child has learned: how many words were known and how many mastered after each sitting
// of the game, a line each, the sittings at even steps in their order (like the sounds' plot),
// the first and the last day under the axis, a legend naming the lines.
void RysujWykresStanow(QPainter &p, const QRectF &obszar, const QList<TStanyPoSesji> &sesje);
// Where RysujWykresStanow puts the points in the field inside its scale whose top is `skala`:
// the known words' first, then the mastered words'.
QPair<QList<QPointF>, QList<QPointF>> PunktyWykresuStanow(const QRectF &pole, const QList<TStanyPoSesji> &sesje, int skala);

// The learned words' plot on screen; it draws only what it was given. Its accessible
// description says the last sitting's counts, for a screen reader.
class TWykresStanow : public QWidget
{
    Q_OBJECT

public:
    explicit TWykresStanow(QWidget *rodzic = nullptr);

    void UstawSesje(const QList<TStanyPoSesji> &sesje);
    const QList<TStanyPoSesji> &Sesje() const { return m_sesje; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    QList<TStanyPoSesji> m_sesje;
};
