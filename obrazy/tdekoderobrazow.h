#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <atomic>

struct TPrzegladJpeg;

// The decoding of a picture of the catalogue, apart from any widget: the survey of its markers
// and the limits it must keep before anything is decoded, its orientation (EXIF) applied, and
// the decoder's own reduction to the size it is shown at. The picture area, the decoding ahead
// and the workshop's miniatures all decode through here, so a picture is refused the same way
// wherever it is read.
class TDekoderObrazow
{
public:
    // Where a picture of the given size is drawn in an area: the full width, or the full height
    // when the width would make it too tall; integer arithmetic, offsets rounded toward zero.
    static QRect Polozenie(const QSize &obszar, const QSize &obraz);

    // Decodes a picture for an area of the given size at the given device pixel ratio. Safe on
    // any thread; once `przerwij` turns true the reading stops and the picture fails.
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
};
