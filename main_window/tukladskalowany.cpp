/*
 * The constructor records each control's bounds and font once. Every later layout is computed from
 * that record, not from the current one, so rounding does not build up. Larger bounds given
 * afterwards show only at the next Zastosuj.
 */
#include "main_window/tukladskalowany.h"

#include <QWidget>

#include <cmath>

TUkladSkalowany::TUkladSkalowany(QWidget *plansza, const QList<QWidget *> &bezCzcionki)
{
    const QList<QWidget *> dzieci = plansza->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : dzieci) {
        // A window's geometry is not in the board's coordinates.
        if (w->isWindow())
            continue;
        // Polishing can change the font, so it precedes reading it.
        w->ensurePolished();
        TWzor wzor;
        wzor.w = w;
        wzor.granice = w->geometry();
        wzor.czcionka = w->font();
        wzor.wlasnaCzcionka = w->testAttribute(Qt::WA_SetFont);
        wzor.skalujCzcionke = !bezCzcionki.contains(w);
        // pixelSize() is -1 for a font set in points; 12 pt at 96 dpi gives 16.
        wzor.piksele = wzor.czcionka.pixelSize() > 0
            ? wzor.czcionka.pixelSize()
            : int(std::lround(wzor.czcionka.pointSizeF() * w->logicalDpiY() / 72.0));
        m_wzory.append(wzor);
    }
}

// At 1.5, x 1 to 2 becomes 2 to 3 and its neighbour 2 to 3 becomes 3 to 5: unequal widths, still
// touching.
QRect TUkladSkalowany::Skaluj(const QRect &r, qreal skala)
{
    const int lewa = int(std::lround(r.x() * skala));
    const int gora = int(std::lround(r.y() * skala));
    const int prawa = int(std::lround((r.x() + r.width()) * skala));
    const int dol = int(std::lround((r.y() + r.height()) * skala));
    return QRect(lewa, gora, qMax(1, prawa - lewa), qMax(1, dol - gora));
}

void TUkladSkalowany::UstawWiekszeGranice(QWidget *w, const QRect &granice)
{
    for (TWzor &wzor : m_wzory)
        if (wzor.w == w)
            wzor.wieksze = granice;
}

void TUkladSkalowany::Zastosuj(qreal skala, QPoint poczatek)
{
    // Scale 1 with a shifted corner still takes the larger bounds.
    const bool projekt = skala == 1 && poczatek.isNull();
    for (const TWzor &wzor : qAsConst(m_wzory)) {
        // Null once the control is destroyed.
        if (!wzor.w)
            continue;
        wzor.w->setGeometry(projekt ? wzor.granice
                                    : Skaluj(wzor.wieksze.isValid() ? wzor.wieksze : wzor.granice, skala).translated(poczatek));
        if (!wzor.skalujCzcionke)
            continue;
        if (projekt) {
            // A control that inherited its font inherits it again.
            wzor.w->setFont(wzor.wlasnaCzcionka ? wzor.czcionka : QFont());
        } else {
            QFont czcionka = wzor.czcionka;
            czcionka.setPixelSize(qMax(1, int(std::lround(wzor.piksele * skala))));
            wzor.w->setFont(czcionka);
        }
    }
}
