#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

class TDekoderZgory;

// The picture area: one picture, scaled up or down to fit with its proportions kept, centred.
// It keeps only what it draws: a photo is decoded straight to the size it is shown at
// (obrazy/tdekoderobrazow.h). The
// pictures that navigation expects next are decoded ahead, beside the GUI thread, at that size.
class TObrazek : public QWidget
{
    Q_OBJECT

public:
    explicit TObrazek(QWidget *parent = nullptr);
    ~TObrazek() override;

    // Loads a JPEG and shows it. On any failure the picture on screen stays and false comes back.
    // A picture decoded ahead is taken when the file is still the one decoded.
    bool Wczytaj(const QString &plik);

    // The files likely shown next, most likely first: they are decoded ahead, and nothing else
    // decoded ahead is kept.
    void Przewiduj(const QStringList &sciezki);

    // Decoding ahead is on from the start; off, every picture is decoded at its click.
    void UstawDekodowanieZgory(bool wlaczone);
    bool DekodowanieZgory() const { return m_dekodujZgory; }
    TDekoderZgory *DekoderZgory() const { return m_zgory.get(); }

    // The picture as it stands (orientation applied), before fitting; empty before the first.
    QSize RozmiarObrazu() const { return m_rozmiar; }
    // What is drawn, in device pixels, and where, in the area's own coordinates.
    const QImage &Obraz() const { return m_obraz; }
    QRect Prostokat() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_obraz;
    QSize m_rozmiar;
    QString m_plik;
    // The pixel ratio and area size the picture was last rendered for, also when that render
    // failed, so that a file that has gone missing is not tried again at every paint.
    qreal m_dprProby = 0;
    std::unique_ptr<TDekoderZgory> m_zgory;
    bool m_dekodujZgory = true;
    QSize m_obszarProby;
};
