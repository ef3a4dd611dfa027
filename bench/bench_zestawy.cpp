// A child's word set in the children's window: a base of 10,000 pictures in 200 categories (50
// each, made at run time as empty files: the window reads names, never the pictures), the
// profile chosen with a set of 1,000 words of each kind (its lists filled, its words counted),
// and the names of the whole tree read as the workshop's table reads them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include "profil/tprofil.h"
#include "profil/zestaw.h"
#include "workshop/raport.h"
#include "workshop/udzieci.h"

namespace {

constexpr int Kategorie = 200, NaKategorie = 50;

QString Kategoria(int k)
{
    return QStringLiteral("Kategoria %1").arg(k, 3, 10, QLatin1Char('0'));
}

// Every tenth word begins with "sz", so that a filter by sound finds 1,000 of them.
QString Slowo(int k, int i)
{
    return (i % 10 == 0 ? QStringLiteral("szafa %1-%2") : QStringLiteral("kot %1-%2")).arg(k).arg(i);
}

QString Baza()
{
    static QTemporaryDir tmp;
    static bool zrobiona = false;
    if (zrobiona)
        return tmp.path();
    for (int k = 0; k < Kategorie; ++k) {
        const QString folder = tmp.filePath(Kategoria(k));
        QDir().mkpath(folder);
        for (int i = 0; i < NaKategorie; ++i) {
            QFile f(folder + QLatin1Char('/') + Slowo(k, i) + QStringLiteral(".jpg"));
            if (!f.open(QIODevice::WriteOnly))
                std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        }
    }
    zrobiona = true;
    return tmp.path();
}

// 1,000 words of the base in each kind of set: every tenth word chosen by name, 20 whole
// categories, the sound "sz" at the start.
TZestaw Zestaw(TRodzajZestawu rodzaj)
{
    TZestaw z;
    z.rodzaj = rodzaj;
    switch (rodzaj) {
    case TRodzajZestawu::Slowa:
        for (int k = 0; k < Kategorie; ++k)
            for (int i = 5; i < NaKategorie; i += 10)
                z.slowa << Kategoria(k) + QLatin1Char('/') + Slowo(k, i) + QStringLiteral(".jpg");
        break;
    case TRodzajZestawu::Kategorie:
        for (int k = 0; k < Kategorie; k += 10)
            z.kategorie << Kategoria(k);
        break;
    case TRodzajZestawu::Filtr:
        z.filtrGlosek.gloska = QStringLiteral("sz");
        z.filtrGlosek.pozycja = TPozycja::Naglos;
        break;
    default:
        break;
    }
    return z;
}

// The profile chosen in the window (another one chosen before), with the settings' tab shown.
void BM_OtwarcieProfiluZZestawem(benchmark::State &stan)
{
    const auto rodzaj = TRodzajZestawu(stan.range(0));
    QTemporaryDir dom;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dom.filePath(QStringLiteral("konfiguracja"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dom.filePath(QStringLiteral("dane"))));
    TProfil profil = TProfil::Domyslny();
    profil.opcje.katalog = Baza();
    profil.zestaw = Zestaw(rodzaj);
    ZapiszProfil(QStringLiteral("Zestaw"), profil);
    TProfil inny = TProfil::Domyslny();
    inny.opcje.katalog = QDir::tempPath() + QStringLiteral("/nie-ma-takiego");
    ZapiszProfil(QStringLiteral("Inny"), inny);
    TFDzieci okno;
    okno.resize(1100, 760);
    okno.show();
    QElapsedTimer zegar;
    double razem = 0;
    for (auto _ : stan) {
        okno.Wybierz(QStringLiteral("Inny"));
        zegar.start();
        okno.Wybierz(QStringLiteral("Zestaw"));
        razem += zegar.nsecsElapsed() / 1e6;
    }
    stan.counters["otwarcie_ms"] = razem / double(stan.iterations());
    stan.counters["slowa_zestawu"] = okno.LiczbaSlowZestawu();
}
BENCHMARK(BM_OtwarcieProfiluZZestawem)
    ->Arg(int(TRodzajZestawu::Slowa))
    ->Arg(int(TRodzajZestawu::Kategorie))
    ->Arg(int(TRodzajZestawu::Filtr))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The set's pictures alone, as the viewer and the count ask for them.
void BM_ObrazkiZestawu(benchmark::State &stan)
{
    const TZestaw z = Zestaw(TRodzajZestawu(stan.range(0)));
    const QString baza = Baza();
    qsizetype n = 0;
    for (auto _ : stan)
        n = ObrazkiZestawu(baza, z).size();
    stan.counters["obrazki"] = double(n);
}
BENCHMARK(BM_ObrazkiZestawu)
    ->Arg(int(TRodzajZestawu::CalyKatalog))
    ->Arg(int(TRodzajZestawu::Slowa))
    ->Arg(int(TRodzajZestawu::Filtr))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The names of the whole tree paired folder by folder, as the workshop's table reads them.
void BM_NazwyDrzewa(benchmark::State &stan)
{
    const QString baza = Baza();
    qsizetype n = 0;
    for (auto _ : stan)
        n = BadajDrzewo(baza).slowa.size();
    stan.counters["slowa"] = double(n);
}
BENCHMARK(BM_NazwyDrzewa)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // The window's benchmark needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
