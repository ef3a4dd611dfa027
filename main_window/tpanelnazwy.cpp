#include "main_window/tpanelnazwy.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <cmath>

TPanelNazwy::TPanelNazwy(QWidget *parent)
    : QLabel(parent)
{
}

void TPanelNazwy::UstawKolor(const QColor &kolor)
{
    QPalette paleta = palette();
    // All colour groups: the word keeps its colour while the main window is inactive.
    paleta.setColor(QPalette::WindowText, kolor);
    setPalette(paleta);
}

void TPanelNazwy::UstawWielkosc(int punkty)
{
    QFont czcionka = font();
    czcionka.setPointSize(punkty);
    setFont(czcionka);
}

// The three faces are Windows faces. Where one is missing, the list behind it names free faces
// of the same kind and the style hint lets the system pick one of that kind, so the word still
// looks as chosen: Times a serif, Arial a plain sans, Arial Black a sans heavier than Arial.
// The panel's own name of the face stays the chosen one. On Debian the stand-ins come from
// fonts-liberation2 (Times, Arial) and fonts-roboto-unhinted (Roboto Black for Arial Black:
// the free metric clones have no black weight, and a bold would look just like Arial).
// The panel is bold by its layout; Arial Black is heavier than any bold, and asking for the
// heaviest weight picks a black face where Arial Black itself is missing.
void TPanelNazwy::UstawKroj(const QString &kroj)
{
    QStringList kroje{kroj};
    QFont::StyleHint rodzaj = QFont::SansSerif;
    QFont::Weight grubosc = QFont::Bold;
    if (kroj == QLatin1String("Times New Roman")) {
        kroje << QStringLiteral("Liberation Serif") << QStringLiteral("Tinos") << QStringLiteral("DejaVu Serif");
        rodzaj = QFont::Serif;
    } else if (kroj == QLatin1String("Arial")) {
        kroje << QStringLiteral("Liberation Sans") << QStringLiteral("Arimo") << QStringLiteral("DejaVu Sans");
    } else if (kroj == QLatin1String("Arial Black")) {
        kroje << QStringLiteral("Roboto") << QStringLiteral("Lato") << QStringLiteral("DejaVu Sans");
        grubosc = QFont::Black;
    }
    QFont czcionka = font();
    czcionka.setFamilies(kroje);
    czcionka.setStyleHint(rodzaj);
    czcionka.setWeight(grubosc);
    setFont(czcionka);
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
