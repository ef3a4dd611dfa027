/*
 * Writes and reads JPEG files through libjpeg and makes synthetic photos for the benchmarks. The
 * photo maker supplies a row-filling callback to the JPEG writer, which calls it once per scanline
 * from top to bottom, so a picture is never held whole while it is written. Reading goes the other
 * way, into one buffer of tightly packed RGB rows. A separate clock reports processor time.
 */
#include "bench_wspolne.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include <jpeglib.h>

bool ZapiszJpeg(const QString &sciezka, int szer, int wys, const WypelnijWiersz &wypelnij, bool progresywny,
                bool pelne)
{
    FILE *plik = std::fopen(QFile::encodeName(sciezka).constData(), "wb");
    if (!plik)
        return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The standard handler exits the process on a fatal libjpeg error, so false comes back only
    // when opening or closing fails.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, plik);
    cinfo.image_width = JDIMENSION(szer);
    cinfo.image_height = JDIMENSION(wys);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    // Sampling factors of 1 everywhere leave chroma unreduced; this has to follow
    // jpeg_set_defaults, which fills in comp_info.
    if (pelne)
        for (int i = 0; i < cinfo.num_components; ++i)
            cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    if (progresywny)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> wiersz(size_t(szer) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        wypelnij(int(cinfo.next_scanline), wiersz.data());
        JSAMPROW wsk = wiersz.data();
        jpeg_write_scanlines(&cinfo, &wsk, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
    return std::fclose(plik) == 0;
}

std::vector<unsigned char> OdczytajJpeg(const QString &sciezka, const std::function<unsigned(QSize)> &osme,
                                        QSize *wynik)
{
    FILE *plik = std::fopen(QFile::encodeName(sciezka).constData(), "rb");
    if (!plik)
        return {};
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, plik);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    // The size is known only after the header, and the scale must be set before decompression
    // starts: 2 eighths turns 6000 x 4000 into 1500 x 1000.
    cinfo.scale_num = osme(QSize(int(cinfo.image_width), int(cinfo.image_height)));
    cinfo.scale_denom = 8;
    jpeg_start_decompress(&cinfo);
    const size_t wiersz = size_t(cinfo.output_width) * 3;
    std::vector<unsigned char> obraz(wiersz * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW wsk = &obraz[size_t(cinfo.output_scanline) * wiersz];
        jpeg_read_scanlines(&cinfo, &wsk, 1);
    }
    *wynik = QSize(int(cinfo.output_width), int(cinfo.output_height));
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(plik);
    return obraz;
}

bool ZapiszZdjecie(const QString &sciezka, int szer, int wys, unsigned ziarno)
{
    // The added 1 gives seed 0 a nonzero state; xorshift would stay at zero forever.
    unsigned stan = ziarno * 2654435761u + 1;
    // Seed 1 gives 37 % 10 = 7, so the centre lies at 0.58 of the width.
    const double cx = szer * (0.3 + 0.4 * ((ziarno * 37) % 10) / 10.0), cy = wys * 0.45;
    const double promien = std::min(szer, wys) * 0.3;
    return ZapiszJpeg(sciezka, szer, wys, [&](int y, unsigned char *wiersz) {
        const double fy = double(y) / wys;
        for (int x = 0; x < szer; ++x) {
            const double fx = double(x) / szer;
            double r = 80 + 120 * fy + 30 * std::sin(fx * 9 + ziarno);
            double g = 120 + 60 * fx - 40 * fy;
            double b = 200 - 150 * fy + 25 * std::cos(fy * 13 + fx * 5);
            const double d = std::hypot(x - cx, y - cy) / promien;
            if (d < 1) {
                // The weight falls from 1 at the centre to 0 at the rim, so the subject has no
                // hard edge.
                const double w = 1 - d * d;
                r += 90 * w;
                g += 40 * w * std::sin(fx * 40);
                b -= 80 * w;
            }
            // One draw serves all three channels, and the state runs on across rows, so the same
            // seed and size repeat the same grain.
            const int ziarnistosc = Ziarnistosc(stan);
            unsigned char *p = &wiersz[size_t(x) * 3];
            // Without the clamp a sum of 260 would wrap to 4.
            p[0] = (unsigned char)std::clamp(int(r) + ziarnistosc, 0, 255);
            p[1] = (unsigned char)std::clamp(int(g) + ziarnistosc, 0, 255);
            p[2] = (unsigned char)std::clamp(int(b) + ziarnistosc, 0, 255);
        }
    });
}

double SekundyProcesora()
{
    // Counts all threads of the process together; subtract two readings to time a piece of work.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}
