#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <memory>

class TDekoderZgory;
struct TPrzegladJpeg;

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
    // The same for a file's bytes already read; every refusal rule is here.
    static bool DekodujDane(const QByteArray &dane, const QSize &obszar, qreal dpr, QImage *obraz, QSize *rozmiar,
                            const std::atomic<bool> *przerwij = nullptr);

    // The JPEG decoder's own reduction, in eighths, that Qt picks to bring a picture of size
    // `surowy` down to at least `docelowy`: the benchmark decodes at the same scale.
    static int SkalaDct(const QSize &surowy, const QSize &docelowy);

    // The most a single decoding may hold at once, the file's own bytes included: what the
    // decoder keeps (for a progressive or multi-scan picture every coefficient of the full
    // picture, whatever the scale it is shown at) and the picture it gives. A small file whose
    // header claims a giant picture is refused before anything is allocated.
    static constexpr qint64 LimitPamieci = 512 * 1024 * 1024;
    // The most pixels a picture may declare: the decoder goes over every one of them, also at an
    // eighth of the size, and the window waits meanwhile. A 100 MP photo passes.
    static constexpr qint64 LimitPikseli = 120 * 1000 * 1000;
    // A progressive or multi-scan picture is decoded several times slower, its coefficients
    // held whole: a 50 MP camera's photo passes, a 100 MP one would block the window for seconds.
    static constexpr qint64 LimitPikseliWieluSkanow = 52 * 1000 * 1000;
    // Scans times blocks of a multi-scan picture: a dozen scans of a 50 MP photo pass, a file
    // of thousands of scans does not.
    static constexpr qint64 LimitPracySkanow = 64 * 3 * (50 * 1000 * 1000 / 64);
    // Whether a picture of this header, in a file of this many bytes, may be decoded at `osme`
    // eighths of its size within the limits above.
    static bool Udzwigniety(const TPrzegladJpeg &przeglad, qint64 bajtyPliku, int osme);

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
