#include "main_window/tpanelnazwy.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <cmath>

TPanelNazwy::TPanelNazwy(QWidget *parent)
    : QLabel(parent)
{
}

void TPanelNazwy::UstawSkale(qreal skala)
{
    if (skala == m_skala)
        return;
    m_skala = skala;
    update();
}

int TPanelNazwy::Piksele(const QFont &czcionka) const
{
    if (czcionka.pixelSize() > 0)
        return czcionka.pixelSize();
    return int(std::lround(czcionka.pointSizeF() * logicalDpiY() / 72.0));
}

int TPanelNazwy::Dopasuj(const QFont &czcionka, int piksele, const QString &tekst, int szerokosc)
{
    auto szerokoscPrzy = [&](int px) {
        QFont f = czcionka;
        f.setPixelSize(px);
        return QFontMetricsF(f).horizontalAdvance(tekst);
    };
    piksele = qMax(1, piksele);
    if (tekst.isEmpty() || szerokoscPrzy(piksele) <= szerokosc)
        return piksele;
    // Widths grow with the size, though not strictly in step with it: the largest size that
    // fits is searched for, not computed from a ratio.
    int dobry = 1, zly = piksele;
    while (zly - dobry > 1) {
        const int srodek = (dobry + zly) / 2;
        if (szerokoscPrzy(srodek) <= szerokosc)
            dobry = srodek;
        else
            zly = srodek;
    }
    return dobry;
}

QFont TPanelNazwy::CzcionkaRysunku() const
{
    QFont czcionka = font();
    const int wybrane = int(std::lround(Piksele(czcionka) * m_skala));
    czcionka.setPixelSize(Dopasuj(czcionka, wybrane, text(), contentsRect().width()));
    return czcionka;
}

void TPanelNazwy::paintEvent(QPaintEvent *)
{
    QPainter malarz(this);
    malarz.setFont(CzcionkaRysunku());
    style()->drawItemText(&malarz, contentsRect(), int(alignment()), palette(), isEnabled(), text(),
                          foregroundRole());
}
