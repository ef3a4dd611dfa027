// The workshop's import of a 24 MP phone photo against libjpeg-turbo doing the least that the
// same result needs (a decode reduced by the DCT to the nearest scale at or above 2048 px, and
// the encode of a 2048 px picture), in one run; and the time from "Zatrzymaj" to the cleaned
// recording on disk for a 3 s take. The photo and the take are made at run time.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include <jpeglib.h>

#include "bench_wspolne.h"
#include "sound/czyszczenie.h"
#include "workshop/zapis.h"
#include "workshop/zdjecie.h"

namespace {

QTemporaryDir *g_katalog = nullptr;
QString g_zdjecie;
constexpr int Szer = 6000, Wys = 4000;

// A photographic-looking JPEG (gradients, a soft subject, grain; quality 90, 4:2:0 as cameras).
bool ZapiszZdjecie(const QString &sciezka)
{
    std::minstd_rand los(7);
    return ZapiszJpeg(sciezka, Szer, Wys, [&](int y, unsigned char *wiersz) {
        for (int x = 0; x < Szer; ++x) {
            const double fx = double(x) / Szer, fy = double(y) / Wys;
            const double d = std::hypot(fx - 0.5, fy - 0.45) / 0.3;
            const double w = d < 1 ? 1 - d * d : 0;
            const int ziarno = int(los() % 25) - 12;
            unsigned char *p = &wiersz[size_t(x) * 3];
            p[0] = (unsigned char)std::clamp(int(80 + 120 * fy + 30 * std::sin(fx * 9) + 90 * w) + ziarno, 0, 255);
            p[1] = (unsigned char)std::clamp(int(120 + 60 * fx - 40 * fy + 40 * w * std::sin(fx * 40)) + ziarno, 0, 255);
            p[2] = (unsigned char)std::clamp(int(200 - 150 * fy - 80 * w) + ziarno, 0, 255);
        }
    });
}

void BM_Import(benchmark::State &state)
{
    const QString katalog = g_katalog->filePath(QStringLiteral("baza"));
    QDir().mkpath(katalog);
    QString blad;
    for (auto _ : state) {
        if (!Zdjecie::Importuj(g_zdjecie, katalog, QStringLiteral("zdjęcie"), true, &blad)) {
            state.SkipWithError(blad.toStdString().c_str());
            return;
        }
    }
    // What the replaced copies left in the test's trash is not the benchmark's business.
}

// libjpeg-turbo: decode at the nearest eighth that keeps the longer side at or above 2048 px,
// encode a 2048 px picture at quality 90, write it.
void BM_Libjpeg(benchmark::State &state)
{
    const QString cel = g_katalog->filePath(QStringLiteral("libjpeg.jpg"));
    for (auto _ : state) {
        QSize rozmiar;
        std::vector<unsigned char> obraz = OdczytajJpeg(
            g_zdjecie,
            [](QSize surowy) {
                const unsigned dluzszy = unsigned(std::max(surowy.width(), surowy.height()));
                return std::clamp(unsigned(std::ceil(8.0 * Zdjecie::NajdluzszyBok / dluzszy)), 1u, 8u);
            },
            &rozmiar);
        if (obraz.empty()) {
            state.SkipWithError("cannot read the photo");
            return;
        }
        const size_t szer = size_t(rozmiar.width());

        const unsigned ws = Zdjecie::NajdluzszyBok, wy = unsigned(std::lround(2048.0 * Wys / Szer));
        FILE *wyj = std::fopen(QFile::encodeName(cel).constData(), "wb");
        jpeg_compress_struct c;
        jpeg_error_mgr jerr;
        c.err = jpeg_std_error(&jerr);
        jpeg_create_compress(&c);
        jpeg_stdio_dest(&c, wyj);
        c.image_width = ws;
        c.image_height = wy;
        c.input_components = 3;
        c.in_color_space = JCS_RGB;
        jpeg_set_defaults(&c);
        jpeg_set_quality(&c, Zdjecie::Jakosc, TRUE);
        jpeg_start_compress(&c, TRUE);
        while (c.next_scanline < c.image_height) {
            JSAMPROW w = &obraz[size_t(c.next_scanline) * szer * 3];
            jpeg_write_scanlines(&c, &w, 1);
        }
        jpeg_finish_compress(&c);
        jpeg_destroy_compress(&c);
        std::fclose(wyj);
    }
}

// A 3 s take: a word-like sound of 0.5 s amid room noise.
std::vector<float> Nagranie3s()
{
    const int hz = 44100;
    std::mt19937 los(3);
    std::normal_distribution<double> szum(0.0, 0.0005);
    std::vector<float> p(size_t(3 * hz));
    for (size_t i = 0; i < p.size(); ++i) {
        const double t = double(i) / hz;
        double x = szum(los);
        if (t >= 1.0 && t < 1.5) {
            const double obw = std::min({1.0, (t - 1.0) * 100, (1.5 - t) * 100});
            for (int h = 1; h <= 6; ++h)
                x += 0.1 * obw * std::sin(2 * M_PI * 180 * h * t + h) / h;
        }
        p[i] = float(x);
    }
    return p;
}

// What "Zatrzymaj" does after the input has stopped: clean the take, write it beside, send the
// previous one to the trash, rename into place.
void BM_ZatrzymajDoPliku(benchmark::State &state)
{
    const std::vector<float> nagranie = Nagranie3s();
    const QString katalog = g_katalog->filePath(QStringLiteral("nagrania"));
    QDir().mkpath(katalog);
    QString blad;
    for (auto _ : state) {
        const Czyszczenie::Wynik w = Czyszczenie::Oczysc(nagranie, 44100);
        if (!ZapiszNagranie(katalog, QStringLiteral("kot"), w.probki, 44100, nullptr, &blad)) {
            state.SkipWithError(blad.toStdString().c_str());
            return;
        }
    }
}

BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);
BENCHMARK(BM_Libjpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->MinTime(3.0);
BENCHMARK(BM_ZatrzymajDoPliku)->Unit(benchmark::kMillisecond)->UseRealTime();

class TZapisCzasow : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> Czasy, CzasyCpu;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            Czasy[r.benchmark_name()] = r.GetAdjustedRealTime();
            CzasyCpu[r.benchmark_name()] = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplikacja(argc, argv);
    QTemporaryDir katalog;
    g_katalog = &katalog;
    // Trashed copies go to a trash of the benchmark's own.
    QDir().mkpath(katalog.filePath(QStringLiteral("dane")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(katalog.filePath(QStringLiteral("dane"))));
    g_zdjecie = katalog.filePath(QStringLiteral("telefon.jpg"));
    if (!ZapiszZdjecie(g_zdjecie))
        return 1;
    benchmark::Initialize(&argc, argv);
    TZapisCzasow raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    const std::string imp = "BM_Import/min_time:3.000/process_time/real_time";
    const std::string lj = "BM_Libjpeg/min_time:3.000/process_time/real_time";
    if (raport.Czasy.count(imp) && raport.Czasy.count(lj))
        std::printf("\nimport / libjpeg-turbo: %.2fx wall clock, %.2fx CPU (target <= 1.2x)\n",
                    raport.Czasy[imp] / raport.Czasy[lj], raport.CzasyCpu[imp] / raport.CzasyCpu[lj]);
    return 0;
}
