// The largest pictures the picture area accepts: how long the window waits for each and how much
// the decoding adds to the program's peak memory. Photos are written at run time with libjpeg:
// a gradient with grain, so that they compress like photographs. A plain program that prints one
// line per case; it takes a few minutes, most of them spent writing the photos.

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "bench_wspolne.h"
#include "obrazy/tdekoderobrazow.h"
#include "testutil.h"

namespace {

bool Zapisz(const QString &sciezka, int szer, int wys, bool progresywny, bool pelne)
{
    unsigned stan = 1;
    return ZapiszJpeg(
        sciezka, szer, wys,
        [&](int wiersz, unsigned char *piksele) {
            const unsigned y = unsigned(wiersz);
            for (int x = 0; x < szer; ++x) {
                const int ziarno = Ziarnistosc(stan);
                unsigned char *p = &piksele[size_t(x) * 3];
                p[0] = (unsigned char)std::clamp(int(60 + 150 * y / unsigned(wys)) + ziarno, 0, 255);
                p[1] = (unsigned char)std::clamp(int(90 + 120 * x / szer) + ziarno, 0, 255);
                p[2] = (unsigned char)std::clamp(200 - int(140 * y / unsigned(wys)) + ziarno, 0, 255);
            }
        },
        progresywny, pelne);
}

struct Przypadek
{
    const char *nazwa;
    int szer, wys;
    bool progresywny, pelne;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication aplikacja(argc, argv);
    QTemporaryDir katalog;
    const Przypadek przypadki[] = {
        {"100 MP baseline 4:2:0", 12248, 8165, false, false},
        {"120 MP baseline 4:2:0 (the pixel limit)", 13416, 8944, false, false},
        {"50 MP progressive 4:2:0", 8688, 5792, true, false},
        {"50 MP progressive 4:4:4", 8688, 5792, true, true},
        // Refused: over the limit for multi-scan pictures.
        {"100 MP progressive 4:2:0 (refused)", 12248, 8165, true, false},
    };
    std::printf("%-42s %10s %8s %10s %10s %14s\n", "case", "file MB", "loaded", "wall ms", "CPU ms", "peak +MiB");
    for (const Przypadek &p : przypadki) {
        const QString sciezka = katalog.filePath(QStringLiteral("zdjecie.jpg"));
        if (!Zapisz(sciezka, p.szer, p.wys, p.progresywny, p.pelne)) {
            std::printf("%s: cannot write\n", p.nazwa);
            return 1;
        }
        const bool zerowany = ZerujSzczyt();
        const long przed = PamiecKb("VmRSS");
        QElapsedTimer zegar;
        const double procesor = SekundyProcesora();
        zegar.start();
        QImage obraz;
        QSize rozmiar;
        const bool ok = TDekoderObrazow::Dekoduj(sciezka, QSize(563, 472), 1.0, &obraz, &rozmiar);
        const qint64 ms = zegar.elapsed();
        const double msProcesora = (SekundyProcesora() - procesor) * 1000;
        const long szczyt = PamiecKb("VmHWM");
        std::printf("%-42s %10.1f %8s %10lld %10.0f %14s\n", p.nazwa, QFile(sciezka).size() / 1e6,
                    ok ? "yes" : "no", static_cast<long long>(ms), msProcesora,
                    zerowany ? qPrintable(QString::number((szczyt - przed) / 1024)) : "n/a");
        std::fflush(stdout);
        QFile::remove(sciezka);
    }
    return 0;
}
