// The largest pictures the picture area accepts: how long the window waits for each and how much
// the decoding adds to the program's peak memory. Photos are written at run time with libjpeg:
// a gradient with grain, so that they compress like photographs. A plain program that prints one
// line per case; it takes a few minutes, most of them spent writing the photos.

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <vector>

#include <jpeglib.h>

#include "main_window/tobrazek.h"
#include "testutil.h"

namespace {

bool Zapisz(const QString &sciezka, int szer, int wys, bool progresywny, bool pelne)
{
    FILE *plik = std::fopen(QFile::encodeName(sciezka).constData(), "wb");
    if (!plik)
        return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, plik);
    cinfo.image_width = JDIMENSION(szer);
    cinfo.image_height = JDIMENSION(wys);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    if (pelne)
        for (int i = 0; i < cinfo.num_components; ++i)
            cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    if (progresywny)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> wiersz(size_t(szer) * 3);
    unsigned stan = 1;
    while (cinfo.next_scanline < cinfo.image_height) {
        const unsigned y = cinfo.next_scanline;
        for (int x = 0; x < szer; ++x) {
            stan ^= stan << 13;
            stan ^= stan >> 17;
            stan ^= stan << 5;
            const int ziarno = int(stan % 25) - 12;
            unsigned char *p = &wiersz[size_t(x) * 3];
            p[0] = (unsigned char)std::clamp(int(60 + 150 * y / unsigned(wys)) + ziarno, 0, 255);
            p[1] = (unsigned char)std::clamp(int(90 + 120 * x / szer) + ziarno, 0, 255);
            p[2] = (unsigned char)std::clamp(200 - int(140 * y / unsigned(wys)) + ziarno, 0, 255);
        }
        JSAMPROW wsk = wiersz.data();
        jpeg_write_scanlines(&cinfo, &wsk, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(plik) == 0;
}

// CPU time of the process: what the decoding costs where the machine is shared, as the wall
// clock is not then.
double SekundyProcesora()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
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
        const bool ok = TObrazek::Dekoduj(sciezka, QSize(563, 472), 1.0, &obraz, &rozmiar);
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
