// The picture area's decoding against libjpeg-turbo's own, and the memory that browsing big
// photos costs. The photos are made at run time: gradients, a few soft shapes and grain, so
// that they compress like photographs rather than like flat colour.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "bench_wspolne.h"
#include "main_window/tobrazek.h"
#include "obrazy/tdekoderobrazow.h"
#include "testutil.h"

namespace {

const QSize g_obszar(563, 472);

QTemporaryDir *g_katalog = nullptr;
QString g_zdjecie12;
QString g_zdjecie24;
std::vector<QString> g_album; // fifty 24 MP photos for the memory walk

// libjpeg-turbo alone: the same file, reduced by the same eighths that Qt picks, to RGB rows.
bool DekodujLibjpeg(const QString &sciezka, qreal dpr, QSize *wynik)
{
    const std::vector<unsigned char> obraz = OdczytajJpeg(
        sciezka,
        [dpr](QSize surowy) {
            const QRect cel = TDekoderObrazow::Polozenie(g_obszar, surowy);
            return unsigned(TDekoderObrazow::SkalaDct(surowy, (QSizeF(cel.size()) * dpr).toSize()));
        },
        wynik);
    benchmark::DoNotOptimize(obraz.data());
    return !obraz.empty();
}

const QString &Zdjecie(int mp) { return mp == 12 ? g_zdjecie12 : g_zdjecie24; }

void BM_Dekoduj(benchmark::State &state)
{
    const QString &plik = Zdjecie(int(state.range(0)));
    QImage obraz;
    QSize rozmiar;
    for (auto _ : state) {
        if (!TDekoderObrazow::Dekoduj(plik, g_obszar, qreal(state.range(1)), &obraz, &rozmiar)) {
            state.SkipWithError("decoding failed");
            return;
        }
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.SetLabel(QStringLiteral("%1x%2 -> %3x%4")
                       .arg(rozmiar.width()).arg(rozmiar.height())
                       .arg(obraz.width()).arg(obraz.height()).toStdString());
}

void BM_Libjpeg(benchmark::State &state)
{
    const QString &plik = Zdjecie(int(state.range(0)));
    QSize wynik;
    for (auto _ : state) {
        if (!DekodujLibjpeg(plik, qreal(state.range(1)), &wynik)) {
            state.SkipWithError("decoding failed");
            return;
        }
    }
    state.SetLabel(QStringLiteral("decoded at %1x%2").arg(wynik.width()).arg(wynik.height()).toStdString());
}

// The way to avoid: the whole photo at full size, then shrunk.
void BM_Naiwnie(benchmark::State &state)
{
    const QString &plik = Zdjecie(int(state.range(0)));
    for (auto _ : state) {
        QImage pelny(plik);
        const QRect cel = TDekoderObrazow::Polozenie(g_obszar, pelny.size());
        QImage maly = pelny.scaled(cel.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(maly.constBits());
    }
}

// On a shared machine the wall clock also counts other programs' turns; the CPU time, of all the
// process's threads (Qt may shrink a big picture on several), is printed beside it and gives the
// steadier ratio.
// Arguments: megapixels, and the screen's pixel ratio (1, or 2 for a high-density screen).
BENCHMARK(BM_Dekoduj)
    ->ArgsProduct({{12, 24}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(2.0);
BENCHMARK(BM_Libjpeg)
    ->ArgsProduct({{12, 24}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(2.0);
BENCHMARK(BM_Naiwnie)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Remembers every run's time per iteration so that the ratios can be printed at the end.
class TZapisCzasow : public benchmark::ConsoleReporter
{
public:
    TZapisCzasow()
        : ConsoleReporter(OO_Tabular)
    {
    }
    // Every repetition's time, so that ratios compare medians rather than the last repetitions.
    std::map<std::string, std::vector<double>> Czasy;
    std::map<std::string, std::vector<double>> CzasyCpu;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration) {
                Czasy[r.benchmark_name()].push_back(r.GetAdjustedRealTime());
                CzasyCpu[r.benchmark_name()].push_back(r.GetAdjustedCPUTime());
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

double Mediana(std::vector<double> czasy)
{
    if (czasy.empty())
        return 0;
    std::sort(czasy.begin(), czasy.end());
    const size_t n = czasy.size();
    return n % 2 ? czasy[n / 2] : (czasy[n / 2 - 1] + czasy[n / 2]) / 2;
}

void PrzegladPamieci()
{
    TObrazek obrazek;
    obrazek.resize(g_obszar);
    const long bezczynnie = PamiecKb("VmRSS");

    ZerujSzczyt();
    int wczytane = 0;
    for (const QString &plik : g_album)
        wczytane += obrazek.Wczytaj(plik) ? 1 : 0;
    const long szczyt = PamiecKb("VmHWM");
    const long poPrzegladzie = PamiecKb("VmRSS");

    ZerujSzczyt();
    const long przedNaiwnym = PamiecKb("VmRSS");
    QImage pokazany;
    for (const QString &plik : g_album) {
        QImage pelny(plik);
        pokazany = pelny.scaled(TDekoderObrazow::Polozenie(g_obszar, pelny.size()).size(), Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation);
    }
    const long szczytNaiwny = PamiecKb("VmHWM");

    std::printf("\nMemory, browsing %d photos of 6000x4000 (%d shown) in a %dx%d area:\n", int(g_album.size()),
                wczytane, g_obszar.width(), g_obszar.height());
    std::printf("  idle footprint (VmRSS)          %8.1f MiB\n", bezczynnie / 1024.0);
    std::printf("  peak while browsing (VmHWM)     %8.1f MiB  = idle + %.1f MiB (target: within 10 MiB)\n",
                szczyt / 1024.0, (szczyt - bezczynnie) / 1024.0);
    std::printf("  resident after browsing         %8.1f MiB\n", poPrzegladzie / 1024.0);
    std::printf("  naive load-then-scale peak      %8.1f MiB  = its start + %.1f MiB\n", szczytNaiwny / 1024.0,
                (szczytNaiwny - przedNaiwnym) / 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir katalog;
    g_katalog = &katalog;
    g_zdjecie12 = katalog.filePath(QStringLiteral("12mp.jpg"));
    g_zdjecie24 = katalog.filePath(QStringLiteral("24mp.jpg"));
    const int album = qEnvironmentVariableIntValue("BENCH_ALBUM") > 0 ? qEnvironmentVariableIntValue("BENCH_ALBUM") : 50;
    std::fprintf(stderr, "making the photos (2 + %d)...\n", album);
    if (!ZapiszZdjecie(g_zdjecie12, 4032, 3024, 1) || !ZapiszZdjecie(g_zdjecie24, 6000, 4000, 2))
        return 1;
    for (int i = 0; i < album; ++i) {
        g_album.push_back(katalog.filePath(QStringLiteral("album%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));
        if (!ZapiszZdjecie(g_album.back(), 6000, 4000, unsigned(100 + i)))
            return 1;
    }
    std::printf("photo files: 12 MP %.1f MiB, 24 MP %.1f MiB\n", QFileInfo(g_zdjecie12).size() / 1048576.0,
                QFileInfo(g_zdjecie24).size() / 1048576.0);

    // The memory walk first, while the heap is still as the program would have it.
    PrzegladPamieci();

    TZapisCzasow zapis;
    benchmark::RunSpecifiedBenchmarks(&zapis);
    std::printf("\nDecoding for the picture area vs libjpeg-turbo at the same DCT scale:\n");
    for (const auto &[mp, dpr] : {std::pair{12, 1}, {12, 2}, {24, 1}, {24, 2}}) {
        // Names run on with the run's options ("BM_Dekoduj/12/1/min_time:2.000/real_time").
        auto znajdz = [&, mp = mp, dpr = dpr](const char *nazwa) {
            const std::string poczatek = std::string(nazwa) + "/" + std::to_string(mp) + "/"
                                         + (std::string(nazwa) == "BM_Naiwnie" ? "" : std::to_string(dpr) + "/");
            auto it = zapis.Czasy.lower_bound(poczatek);
            return it != zapis.Czasy.end() && it->first.compare(0, poczatek.size(), poczatek) == 0 ? it
                                                                                                   : zapis.Czasy.end();
        };
        const auto d = znajdz("BM_Dekoduj"), l = znajdz("BM_Libjpeg"), n = znajdz("BM_Naiwnie");
        if (d == zapis.Czasy.end() || l == zapis.Czasy.end())
            continue;
        const double dm = Mediana(d->second), lm = Mediana(l->second);
        const double dc = Mediana(zapis.CzasyCpu[d->first]), lc = Mediana(zapis.CzasyCpu[l->first]);
        std::printf("  %d MP, pixel ratio %d, medians of %d runs: picture area %.2f ms, libjpeg-turbo %.2f ms: ratio %.3f "
                    "wall clock, %.3f CPU time (%.2f / %.2f ms; target <= 1.25)",
                    mp, dpr, int(d->second.size()), dm, lm, dm / lm, dc / lc, dc, lc);
        if (n != zapis.Czasy.end() && dpr == 1)
            std::printf("; naive load-then-scale %.2f ms (%.1fx)", Mediana(n->second), Mediana(n->second) / dm);
        std::printf("\n");
    }
    benchmark::Shutdown();
    return 0;
}
