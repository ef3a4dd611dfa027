#pragma once

#include <QLabel>

// The name panel: the word under the picture, centred. Its font is the one the settings chose
// and stays so; what it draws is that font times the window's scale, made smaller only when the
// word would not fit the panel's width, because a word cut at both ends is a wrong word to a
// child learning to read.
class TPanelNazwy : public QLabel
{
    Q_OBJECT

public:
    explicit TPanelNazwy(QWidget *parent = nullptr);

    // The word's colour, size in points and face, as the options name them.
    void UstawKolor(const QColor &kolor);
    void UstawWielkosc(int punkty);
    void UstawKroj(const QString &kroj);

    // The factor the chosen font is drawn at (full screen); 1 at normal size.
    void UstawSkale(qreal skala);
    qreal Skala() const { return m_skala; }

    // The font the word is drawn in now, with its size in pixels.
    QFont CzcionkaRysunku() const;

    // The largest pixel size, not above `piksele`, at which `tekst` in `czcionka` is at most
    // `szerokosc` wide; `piksele` itself when it fits. Never below 1.
    static int Dopasuj(const QFont &czcionka, int piksele, const QString &tekst, int szerokosc);

    // A font's size in pixels on this panel's screen, whether it was given in points or pixels.
    int Piksele(const QFont &czcionka) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_skala = 1;
};
