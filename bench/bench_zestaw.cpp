// A child's word set over a base of 10,000 pictures in 200 categories (20 at the top, each with
// 9 below it, 50 words each, every one with its recording): the tree listed and the set built,
// for each kind of set, and the viewer's list bound to it. A start with a profile waits for this.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "catalogue/tfilelistbox.h"
#include "profil/zestaw.h"

namespace {

const char *const kSlowa[] = {
    "mama", "tata", "kot", "pies", "żaba", "słońce", "jabłko", "gruszka", "łódź", "ślimak",
    "dom", "auto", "miś", "lalka", "piłka", "ćma", "źrebak", "żółw", "koń", "krowa",
    "Babcia", "Dziadek", "Choinka", "Samolot", "Rower", "Ogórek", "Marchewka", "Żyrafa", "Łabędź", "Wiewiórka",
};

constexpr int Gornych = 20, Dolnych = 9, SlowWKategorii = 50;

QString Kategoria(int g, int d = -1)
{
    const QString gorna = QStringLiteral("Kategoria %1").arg(g);
    return d < 0 ? gorna : gorna + QStringLiteral("/Podkategoria %1").arg(d);
}

void Wypelnij(const QString &katalog)
{
    const int slow = int(std::size(kSlowa));
    for (int i = 0; i < SlowWKategorii; ++i) {
        const QString rdzen = katalog + QLatin1Char('/') + QString::fromUtf8(kSlowa[i % slow]) + QLatin1Char(' ')
                              + QString::number(i / slow);
        for (const char *rozszerzenie : {".jpg", ".wav"}) {
            QFile f(rdzen + QLatin1String(rozszerzenie));
            f.open(QIODevice::WriteOnly);
        }
    }
}

// Made once, at the first benchmark that asks.
QString Baza()
{
    static std::unique_ptr<QTemporaryDir> baza;
    if (!baza) {
        baza = std::make_unique<QTemporaryDir>();
        QDir korzen(baza->path());
        for (int g = 0; g < Gornych; ++g) {
            for (int d = -1; d < Dolnych; ++d) {
                korzen.mkpath(Kategoria(g, d));
                Wypelnij(korzen.filePath(Kategoria(g, d)));
            }
        }
    }
    return baza->path();
}

TZestaw Zestaw(int rodzaj)
{
    TZestaw z;
    z.rodzaj = TRodzajZestawu(rodzaj);
    switch (z.rodzaj) {
    case TRodzajZestawu::Kategorie:
        for (int g = 0; g < Gornych; g += 4)
            z.kategorie << Kategoria(g);
        break;
    case TRodzajZestawu::Slowa:
        for (int g = 0; g < Gornych; ++g)
            for (int i = 0; i < 25; ++i)
                z.slowa << Kategoria(g, i % Dolnych) + QLatin1Char('/') + QString::fromUtf8(kSlowa[i]) + QStringLiteral(" 0.jpg");
        break;
    case TRodzajZestawu::Filtr:
        // Every word's sounds worked out where the name lets it through: the dearest filter.
        z.filtrNazwy = QStringLiteral("o");
        z.filtrGlosek.gloska = QStringLiteral("k");
        break;
    default:
        break;
    }
    return z;
}

void BM_ObrazkiZestawu(benchmark::State &state)
{
    const QString baza = Baza();
    const TZestaw zestaw = Zestaw(int(state.range(0)));
    qsizetype n = 0;
    for (auto _ : state) {
        n = ObrazkiZestawu(baza, zestaw).size();
        benchmark::DoNotOptimize(n);
    }
    state.counters["obrazki"] = double(n);
}

// What the viewer with a profile does at the start: its list bound to the whole tree.
void BM_ListaZestawu(benchmark::State &state)
{
    const QString baza = Baza();
    TFileListBox lista;
    const TZestaw zestaw = Zestaw(int(TRodzajZestawu::CalyKatalog));
    lista.UstawZrodloNazw([zestaw](const QString &katalog) { return ObrazkiZestawu(katalog, zestaw); });
    bool zUkosnikiem = false;
    for (auto _ : state) {
        // Another text for the same directory, so that every round lists again.
        lista.setDirectory(zUkosnikiem ? baza + QLatin1Char('/') : baza);
        zUkosnikiem = !zUkosnikiem;
        benchmark::DoNotOptimize(lista.Count());
    }
}

} // namespace

BENCHMARK(BM_ObrazkiZestawu)
    ->ArgName("rodzaj")
    ->Arg(int(TRodzajZestawu::CalyKatalog))
    ->Arg(int(TRodzajZestawu::Kategorie))
    ->Arg(int(TRodzajZestawu::Slowa))
    ->Arg(int(TRodzajZestawu::Filtr))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaZestawu)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
