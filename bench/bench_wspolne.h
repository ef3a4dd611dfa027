// What several benchmarks need alike: photos written at run time with libjpeg, and clocks.

#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

// Fills one row of RGB bytes (3 per pixel) of the picture's row y.
using WypelnijWiersz = std::function<void(int y, unsigned char *wiersz)>;

// Writes a JPEG at quality 90 with libjpeg, row by row as `wypelnij` makes them: baseline 4:2:0
// as cameras do, or progressive, or with full colour resolution (4:4:4).
bool ZapiszJpeg(const QString &sciezka, int szer, int wys, const WypelnijWiersz &wypelnij, bool progresywny = false,
                bool pelne = false);

// A photographic-looking JPEG: a sky-to-ground gradient, slow waves, a soft round subject placed
// by `ziarno` and grain, so that it compresses like a photograph rather than like flat colour.
bool ZapiszZdjecie(const QString &sciezka, int szer, int wys, unsigned ziarno);

// Decodes a JPEG with libjpeg alone to RGB rows (3 bytes a pixel), reduced by the DCT to
// `osme(rozmiar)` eighths of its size; `wynik` gets the decoded size. Empty where the file cannot
// be opened.
std::vector<unsigned char> OdczytajJpeg(const QString &sciezka, const std::function<unsigned(QSize)> &osme,
                                        QSize *wynik);

// The next grain of a photo, -12 to 12, from a xorshift state.
inline int Ziarnistosc(unsigned &stan)
{
    stan ^= stan << 13;
    stan ^= stan >> 17;
    stan ^= stan << 5;
    return int(stan % 25) - 12;
}

// CPU time of the process in seconds: what work costs where the machine is shared, as the wall
// clock is not then.
double SekundyProcesora();
