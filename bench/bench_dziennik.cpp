// A child's log: what one event costs the GUI thread (the line is written and put on the disk by
// the log's own thread), reading a year of daily sittings for the log view and --dziennik, the
// per-sound table of a year of scored tries, and the workshop's log view on that year: opened, a
// period chosen, the plot painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QThread>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <vector>

#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "profil/odczyt_dziennika.h"
#include "profil/postep_glosek.h"
#include "profil/tprofil.h"
#include "workshop/udzieci.h"
#include "workshop/wykres_sesji.h"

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

// A year of daily sittings with ~30 scored tries each (a tenth scored again, one in twenty taken
// back as no try), on words with one to three trained sounds: 365 files, ~11,000 tries.
QString RokZProbami()
{
    static QTemporaryDir tmp;
    static bool zrobiony = false;
    if (zrobiony)
        return tmp.path();
    static const char *const slowa[] = {"szafa", "kosz", "jeż", "żaba", "rzeka", "morze", "trzy", "krzesło", "czapka", "klucz",
                                        "dżem", "dzwon", "cebula", "nos", "koza", "wóz", "ślimak", "ciocia", "dzieci", "źrebak",
                                        "gęś", "łódź", "róg", "rower", "lis", "noga", "łyżka", "marznąć", "mama", "sok"};
    static const char *const oceny[] = {"prawidlowo", "prawidlowo", "deformacja", "prawidlowo", "substytucja", "elizja",
                                        "prawidlowo"};
    const QDateTime poczatek(QDate(2026, 1, 1), QTime(16, 0), Qt::OffsetFromUTC, 3600);
    int n = 0;
    for (int dzien = 0; dzien < 365; ++dzien) {
        QDateTime czas = poczatek.addDays(dzien);
        QByteArray tresc = QByteArray(NaglowekDziennika) + '\n';
        auto wiersz = [&](const char *zdarzenie, const QByteArray &obrazek, const char *wartosc) {
            tresc += CzasDziennika(czas).toUtf8() + '\t' + zdarzenie + '\t' + obrazek + '\t' + wartosc + '\n';
            czas = czas.addMSecs(2300);
        };
        wiersz("poczatek", {}, "/home/ania/Zasoby");
        for (int i = 0; i < 30; ++i, ++n) {
            const QByteArray obrazek = QByteArray(slowa[(dzien * 11 + i) % std::size(slowa)]) + ".jpg";
            wiersz("obrazek", obrazek, "dalej");
            wiersz("slowo", obrazek, "");
            wiersz("proba", obrazek, oceny[n % std::size(oceny)]);
            if (n % 10 == 0)
                wiersz("proba", obrazek, "prawidlowo");
            if (n % 20 == 7)
                wiersz("proba", obrazek, "brak");
        }
        wiersz("koniec", {}, "");
        QFile f(tmp.filePath(czas.toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss.zzz")) + QStringLiteral(".tsv")));
        if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size())
            std::fprintf(stderr, "bench_dziennik: cannot write %s\n", qPrintable(f.fileName()));
    }
    zrobiony = true;
    return tmp.path();
}

// The per-sound table of the year as --dziennik --gloski makes it (the files read, the table, its
// TSV), and beside it what the log view adds: each sitting's own table and the plot's counts.
void BM_RokDoTabeliGlosek(benchmark::State &stan)
{
    const QString katalog = RokZProbami();
    QElapsedTimer zegar;
    double odczyt = 0, tabela = 0, widok = 0;
    int proby = 0;
    for (auto _ : stan) {
        zegar.start();
        const QList<TSesja> sesje = CzytajSesje(katalog);
        odczyt += zegar.nsecsElapsed() / 1e6;
        zegar.start();
        const QList<TWierszGloski> wiersze = TabelaGlosek(sesje);
        benchmark::DoNotOptimize(TabelaGlosekTsv(wiersze));
        tabela += zegar.nsecsElapsed() / 1e6;
        zegar.start();
        for (const TSesja &s : sesje)
            benchmark::DoNotOptimize(TabelaGlosek({s}));
        benchmark::DoNotOptimize(GloskiWSesjach(sesje));
        widok += zegar.nsecsElapsed() / 1e6;
        proby = 0;
        for (const TSesja &s : sesje)
            proby += int(ProbySesji(s).size());
    }
    const double n = double(stan.iterations());
    stan.counters["odczyt_ms"] = odczyt / n;
    stan.counters["tabela_ms"] = tabela / n;
    stan.counters["sesje_i_wykres_ms"] = widok / n;
    stan.counters["proby"] = proby;
}
BENCHMARK(BM_RokDoTabeliGlosek)->Unit(benchmark::kMillisecond)->Iterations(3);

// The children's window on the year: the profile chosen with its log tab open (the year read,
// the tables filled), then a month chosen (from what is held), then the plot painted.
void BM_WidokDziennikaRok(benchmark::State &stan)
{
    QTemporaryDir dom;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dom.filePath(QStringLiteral("konfiguracja"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dom.filePath(QStringLiteral("dane"))));
    QDir().mkpath(QFileInfo(KatalogDziennika(QStringLiteral("Rok"))).path());
    QFile::link(Rok(), KatalogDziennika(QStringLiteral("Rok")));
    ZapiszProfil(QStringLiteral("Rok"), TProfil::Domyslny());
    ZapiszProfil(QStringLiteral("Inny"), TProfil::Domyslny());
    TFDzieci okno;
    okno.resize(1100, 760);
    okno.show();
    auto *zakladki = okno.findChild<QTabWidget *>(QStringLiteral("Zakladki"));
    zakladki->setCurrentIndex(1);
    auto *od = okno.findChild<QDateEdit *>(QStringLiteral("DataOd"));
    auto *wykres = okno.findChild<TWykresSesji *>(QStringLiteral("Wykres"));
    QElapsedTimer zegar;
    double otwarcie = 0, okres = 0, rysowanie = 0;
    for (auto _ : stan) {
        okno.Wybierz(QStringLiteral("Inny"));
        zegar.start();
        okno.Wybierz(QStringLiteral("Rok"));
        otwarcie += zegar.nsecsElapsed() / 1e6;
        zegar.start();
        od->setDate(QDate(2026, 12, 1));
        okres += zegar.nsecsElapsed() / 1e6;
        od->setDate(QDate(2026, 1, 1));
        zegar.start();
        benchmark::DoNotOptimize(wykres->grab());
        rysowanie += zegar.nsecsElapsed() / 1e6;
    }
    const double n = double(stan.iterations());
    stan.counters["otwarcie_ms"] = otwarcie / n;
    stan.counters["miesiac_ms"] = okres / n;
    stan.counters["wykres_ms"] = rysowanie / n;
    stan.counters["sesje"] = double(okno.SesjeOkresu().size());
}
BENCHMARK(BM_WidokDziennikaRok)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The log view's benchmark needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
