// Tagging the trained sounds of a whole base: 10,000 words of mixed length and spelling, as
// the workshop's table and a set by sound need them at once.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "podstawa/gloski.h"

namespace {

QStringList DziesiecTysiecySlow()
{
    // Real words with every rule of the reading in play, made distinct by a suffix so that no
    // cache of ours or the library's could answer from an earlier word.
    const QStringList podstawy = {
        QStringLiteral("szafa"),      QStringLiteral("krzesło"),  QStringLiteral("łyżka"),
        QStringLiteral("dzieci"),     QStringLiteral("marznąć"),  QStringLiteral("książka"),
        QStringLiteral("rzodkiewka"), QStringLiteral("dżungla"),  QStringLiteral("prośba"),
        QStringLiteral("czerwony samochód")};
    const QStringList konce = {QStringLiteral("ek"), QStringLiteral("owy"), QStringLiteral("iczka"),
                               QStringLiteral("arz"), QStringLiteral("ów")};
    QStringList slowa;
    for (int i = 0; slowa.size() < 10000; ++i)
        slowa << podstawy.at(i % podstawy.size()) + konce.at(i % konce.size()) + QString::number(i);
    return slowa;
}

void BM_GloskiBazy(benchmark::State &stan)
{
    const QStringList slowa = DziesiecTysiecySlow();
    for (auto _ : stan)
        for (const QString &s : slowa)
            benchmark::DoNotOptimize(GloskiSlowa(s));
    stan.SetItemsProcessed(stan.iterations() * slowa.size());
}
BENCHMARK(BM_GloskiBazy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
