// What the choice of language adds to a start: installing our translation and Qt's (both loaded
// from their files, as TAplikacja's creation does), and one translated text looked up.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "podstawa/jezyk.h"

namespace {

void BM_ZainstalujTlumaczenia(benchmark::State &stan, const char *jezyk)
{
    for (auto _ : stan)
        benchmark::DoNotOptimize(ZainstalujTlumaczenia(QString::fromLatin1(jezyk)));
}
BENCHMARK_CAPTURE(BM_ZainstalujTlumaczenia, pl, "pl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ZainstalujTlumaczenia, en, "en")->Unit(benchmark::kMicrosecond);

void BM_TekstPrzetlumaczony(benchmark::State &stan)
{
    ZainstalujTlumaczenia(QStringLiteral("en"));
    for (auto _ : stan)
        benchmark::DoNotOptimize(QCoreApplication::translate("TFParametry", "Zobrilo - ustawienia programu"));
}
BENCHMARK(BM_TekstPrzetlumaczony);

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
