#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <memory>

class TDekoderZgory;

// The picture area: one picture, scaled up or down to fit with its proportions kept, centred.
// It keeps only what it draws: a photo is decoded straight to the size it is shown at. The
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

    // Where a picture of the given size is drawn in an area: the full width, or the full height
    // when the width would make it too tall; integer arithmetic, offsets rounded toward zero.
    static QRect Polozenie(const QSize &obszar, const QSize &obraz);

    // The picture as it stands (orientation applied), before fitting; empty before the first.
    QSize RozmiarObrazu() const { return m_rozmiar; }
    // What is drawn, in device pixels, and where, in the area's own coordinates.
    const QImage &Obraz() const { return m_obraz; }
    QRect Prostokat() const { return Polozenie(size(), m_rozmiar); }

    // Decodes a picture for an area of the given size at the given device pixel ratio. Public for
    // the benchmark, which measures it against the bare decoder. Safe on any thread; once
    // `przerwij` turns true the reading stops and the picture fails.
    static bool Dekoduj(const QString &plik, const QSize &obszar, qreal dpr, QImage *obraz, QSize *rozmiar,
                        const std::atomic<bool> *przerwij = nullptr);

    // The JPEG decoder's own reduction, in eighths, that Qt picks to bring a picture of size
    // `surowy` down to at least `docelowy`: the benchmark decodes at the same scale.
    static int SkalaDct(const QSize &surowy, const QSize &docelowy);

    // The most a single decoding may hold at once. The largest real photo reduced by the decoder
    // needs a few MiB; a header that claims a giant picture must not make the program allocate
    // hundreds of MiB before the data turns out to be missing.
    static constexpr qint64 LimitPamieci = 64 * 1024 * 1024;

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
