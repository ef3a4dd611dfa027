// The "show me" game's schedule at the game's start: a year of daily sittings of the game (365
// log files of ~20 rounds each, made here) read from the child's log folder and worked into each
// word's state and the sitting's first word, as the window does before its first round; and the
// working alone, on sittings already read. The game's start allows it 50 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include "profil/harmonogram.h"
#include "profil/dziennik.h"
#include "profil/odczyt_dziennika.h"

namespace {

constexpr int Slow = 150;

QStringList Zestaw()
{
    QStringList slowa;
    for (int i = 0; i < Slow; ++i)
        slowa << QStringLiteral("słowo %1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    return slowa;
}

// A year of daily sittings of the game: 20 rounds a day over the words of the week, each round
// three pictures, about one in five missed at the first pick.
QString Rok()
{
    static QTemporaryDir tmp;
    static bool zrobiony = false;
    if (zrobiony)
        return tmp.path();
    const QStringList slowa = Zestaw();
    const QDateTime poczatek(QDate(2026, 1, 1), QTime(9, 0), Qt::OffsetFromUTC, 3600);
    quint32 los = 12345;
    const auto dalej = [&los] { return (los = los * 1103515245u + 12345u) >> 16; };
    for (int dzien = 0; dzien < 365; ++dzien) {
        QDateTime czas = poczatek.addDays(dzien);
        const QString nazwa = czas.toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss.zzz")) + QStringLiteral(".tsv");
        QByteArray tresc = QByteArray(NaglowekDziennika) + '\n';
        auto wiersz = [&](const char *zdarzenie, const QString &obrazek, const QString &wartosc) {
            tresc += CzasDziennika(czas).toUtf8() + '\t' + zdarzenie + '\t' + obrazek.toUtf8() + '\t' + wartosc.toUtf8() + '\n';
            czas = czas.addMSecs(2300);
        };
        wiersz("poczatek", {}, QStringLiteral("/home/ania/Zasoby"));
        for (int r = 0; r < 20; ++r) {
            const QString obrazek = slowa.at((dzien / 7 * 6 + int(dalej() % 12)) % Slow);
            const QString inny = slowa.at((slowa.indexOf(obrazek) + 1 + int(dalej() % 20)) % Slow);
            wiersz("pytanie", obrazek, obrazek + QLatin1Char('|') + inny + QStringLiteral("|c.jpg"));
            if (dalej() % 5 == 0)
                wiersz("wybor", inny, QStringLiteral("zle"));
            wiersz("wybor", obrazek, QStringLiteral("dobrze"));
        }
        wiersz("koniec", {}, {});
        QFile f(tmp.filePath(nazwa));
        if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size())
            std::fprintf(stderr, "bench_harmonogram: cannot write %s\n", qPrintable(f.fileName()));
    }
    zrobiony = true;
    return tmp.path();
}

// What the window does at its start: the folder read, the schedule worked out, the first word.
void BM_HarmonogramRokuZDziennika(benchmark::State &stan)
{
    const QString katalog = Rok();
    const QStringList slowa = Zestaw();
    int sesje = 0;
    for (auto _ : stan) {
        THarmonogram h(slowa, 7);
        h.Wczytaj(CzytajSesje(katalog));
        benchmark::DoNotOptimize(h.Nastepne());
        sesje = h.Sesje();
    }
    stan.counters["sesje"] = sesje;
}
BENCHMARK(BM_HarmonogramRokuZDziennika)->Unit(benchmark::kMillisecond)->Iterations(10);

// The working alone, on the year already read.
void BM_HarmonogramRokuWPamieci(benchmark::State &stan)
{
    const QList<TSesja> rok = CzytajSesje(Rok());
    const QStringList slowa = Zestaw();
    for (auto _ : stan) {
        THarmonogram h(slowa, 7);
        h.Wczytaj(rok);
        benchmark::DoNotOptimize(h.Nastepne());
    }
    stan.counters["sesje"] = double(rok.size());
}
BENCHMARK(BM_HarmonogramRokuWPamieci)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
