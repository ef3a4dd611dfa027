// A child's log: what one event costs the GUI thread (the line is written and put on the disk by
// the log's own thread), and reading a year of daily sittings for the log view and --dziennik.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "profil/dziennik.h"
#include "profil/odczyt_dziennika.h"

namespace {

// Each Zapisz as the GUI thread pays for it, one event every 2 ms so that the writer keeps up as
// it does at a child's pace; the 99th percentile and the worst are reported beside the median.
void BM_ZdarzenieNaWatkuGui(benchmark::State &stan)
{
    QTemporaryDir tmp;
    TDziennik dziennik(tmp.path());
    std::vector<double> czasy;
    QElapsedTimer zegar;
    int i = 0;
    for (auto _ : stan) {
        const QString obrazek = QStringLiteral("słowo %1.jpg").arg(i++ % 200);
        zegar.start();
        dziennik.Zapisz(Zdarzenie::Obrazek, obrazek, QStringLiteral("dalej"));
        czasy.push_back(zegar.nsecsElapsed() / 1e6);
        stan.PauseTiming();
        QThread::msleep(2);
        stan.ResumeTiming();
    }
    std::sort(czasy.begin(), czasy.end());
    if (!czasy.empty()) {
        stan.counters["mediana_ms"] = czasy[czasy.size() / 2];
        stan.counters["p99_ms"] = czasy[size_t(double(czasy.size()) * 0.99)];
        stan.counters["najdluzej_ms"] = czasy.back();
    }
    stan.counters["pisze"] = dziennik.Pisze();
}
BENCHMARK(BM_ZdarzenieNaWatkuGui)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// A year of daily sittings, ~275 events each: 365 files, ~100,000 events.
QString Rok()
{
    static QTemporaryDir tmp;
    static bool zrobiony = false;
    if (zrobiony)
        return tmp.path();
    const QDateTime poczatek(QDate(2026, 1, 1), QTime(9, 0), Qt::OffsetFromUTC, 3600);
    for (int dzien = 0; dzien < 365; ++dzien) {
        QDateTime czas = poczatek.addDays(dzien);
        QByteArray tresc = QByteArray(NaglowekDziennika) + '\n';
        auto wiersz = [&](const char *zdarzenie, const QString &obrazek, const char *wartosc) {
            tresc += CzasDziennika(czas).toUtf8() + '\t' + zdarzenie + '\t' + obrazek.toUtf8() + '\t' + wartosc + '\n';
            czas = czas.addMSecs(1700);
        };
        wiersz("poczatek", {}, "/home/ania/Zasoby");
        for (int i = 0; i < 90; ++i) {
            const QString obrazek = QStringLiteral("słowo %1.jpg").arg((dzien * 7 + i) % 150);
            wiersz("obrazek", obrazek, "dalej");
            wiersz("slowo", obrazek, "");
            if (i % 3 == 0)
                wiersz("powtorz", obrazek, "");
        }
        for (int i = 0; i < 30; ++i) {
            const QString obrazek = QStringLiteral("słowo %1.jpg").arg(i * 5);
            wiersz("pytanie", obrazek, "a.jpg|b.jpg");
            if (i % 4 == 0)
                wiersz("wybor", QStringLiteral("inny.jpg"), "zle");
            wiersz("wybor", obrazek, "dobrze");
        }
        wiersz("koniec", {}, "");
        QFile f(tmp.filePath(czas.toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss.zzz")) + QStringLiteral(".tsv")));
        if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size())
            std::fprintf(stderr, "bench_dziennik: cannot write %s\n", qPrintable(f.fileName()));
    }
    zrobiony = true;
    return tmp.path();
}

void BM_RokDoTabeliSlow(benchmark::State &stan)
{
    const QString katalog = Rok();
    qsizetype zdarzen = 0;
    for (auto _ : stan) {
        const QList<TSesja> sesje = CzytajSesje(katalog);
        zdarzen = 0;
        for (const TSesja &s : sesje)
            zdarzen += s.zdarzenia.size();
        benchmark::DoNotOptimize(TabelaSlowTsv(TabelaSlow(sesje)));
    }
    stan.counters["zdarzenia"] = double(zdarzen);
}
BENCHMARK(BM_RokDoTabeliSlow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
