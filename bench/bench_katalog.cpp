// A catalogue rescan beside the bare listing of the same directory (names only, unsorted):
// the collation and the list should cost little next to the file system.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dirent.h>

#include <map>
#include <memory>

#include "catalogue/tfilelistbox.h"

namespace {

const char *const kSlowa[] = {
    "mama", "tata", "kot", "pies", "żaba", "słońce", "jabłko", "gruszka", "łódź", "ślimak",
    "dom", "auto", "miś", "lalka", "piłka", "ćma", "źrebak", "żółw", "koń", "krowa",
    "Babcia", "Dziadek", "Choinka", "Samolot", "Rower", "Ogórek", "Marchewka", "Żyrafa", "Łabędź", "Wiewiórka",
};

// A folder of n pictures with realistic names, mixed case, and one non-picture in ten.
QString Folder(int n)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto &dir = folders[n];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const int slow = int(std::size(kSlowa));
        for (int i = 0; i < n; ++i) {
            QString nazwa = QString::fromUtf8(kSlowa[i % slow]) + QLatin1Char(' ') + QString::number(i / slow);
            const char *rozszerzenie = i % 10 == 9 ? ".wav" : (i % 3 ? ".jpg" : ".JPG");
            QFile f(dir->path() + QLatin1Char('/') + nazwa + QLatin1String(rozszerzenie));
            f.open(QIODevice::WriteOnly);
        }
    }
    return dir->path();
}

void BM_GolaLista(benchmark::State &state)
{
    const QByteArray sciezka = QFile::encodeName(Folder(int(state.range(0))));
    for (auto _ : state) {
        int n = 0;
        DIR *d = ::opendir(sciezka.constData());
        while (const dirent *e = ::readdir(d))
            n += e->d_name[0] != '.';
        ::closedir(d);
        benchmark::DoNotOptimize(n);
    }
}

// The same listing as Qt programs usually make it: names decoded, unsorted.
void BM_ListaQDir(benchmark::State &state)
{
    const QDir dir(Folder(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(dir.entryList(QDir::Files, QDir::Unsorted).size());
}

void BM_PrzegladKatalogu(benchmark::State &state)
{
    const QString sciezka = Folder(int(state.range(0)));
    TFileListBox katalog;
    bool zUkosnikiem = false;
    for (auto _ : state) {
        // Another text for the same directory, so that every round rescans.
        katalog.setDirectory(zUkosnikiem ? sciezka + QLatin1Char('/') : sciezka);
        zUkosnikiem = !zUkosnikiem;
        benchmark::DoNotOptimize(katalog.Count());
    }
}

} // namespace

BENCHMARK(BM_GolaLista)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaQDir)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrzegladKatalogu)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
