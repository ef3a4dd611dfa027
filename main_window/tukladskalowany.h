#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

// The controls of a board laid out in fixed pixels, grown together by one factor: each one's
// bounds and font as designed are kept, and the board is laid out again at any scale and place.
class TUkladSkalowany
{
public:
    // Takes the board's controls (its direct children) as they stand now as the design.
    // Controls listed in `bezCzcionki` keep their fonts: someone else owns them.
    TUkladSkalowany(QWidget *plansza, const QList<QWidget *> &bezCzcionki);

    // The control's bounds, in the design's pixels, in every layout but the design's own: a
    // control that is to grow more than the others when the board does.
    void UstawWiekszeGranice(QWidget *w, const QRect &granice);

    // Lays the controls out at `skala` times the design, the board's top-left corner at `poczatek`.
    // At scale 1 and the corner at 0,0 every control is back at its exact design bounds and font.
    void Zastosuj(qreal skala, QPoint poczatek);

    // A rectangle of the design at a scale: its edges are scaled, so neighbours keep their gaps.
    static QRect Skaluj(const QRect &r, qreal skala);

private:
    struct TWzor
    {
        QPointer<QWidget> w;
        QRect granice;
        QRect wieksze; // invalid: the design's bounds at every scale
        QFont czcionka;
        int piksele = 0;
        bool wlasnaCzcionka = false;
        bool skalujCzcionke = true;
    };
    QList<TWzor> m_wzory;
};
