// The workshop on a folder of big photos: how soon the window has every row's name and state,
// how soon every thumbnail is in, beside the bare scaled decode of the same photos on all
// cores, how long the GUI thread is ever kept from its events while they load, and the peak
// memory. One run, figures printed.
//
//   bench_pracownia [PARY=1000]
//
// The photos are made at run time like bench_obrazek's: 12 MP, gradients, soft shapes and
// grain, quality 90. Eight distinct photos are linked under PARY names (hard links: the same
// bytes to decode, without writing gigabytes), each with a one-second recording.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

#include "bench_wspolne.h"
#include "main_window/tobrazek.h"
#include "testutil.h"
#include "workshop/raport.h"
#include "workshop/tmodelslow.h"
#include "workshop/upracownia.h"

namespace {

// The bare scaled decode: Qt's JPEG reader brought down to the thumbnail's size, the same DCT
// reduction, nothing else.
void DekodujWszystkie(const QStringList &pliki)
{
    QThreadPool pula;
    pula.setMaxThreadCount(QThread::idealThreadCount());
    for (const QString &p : pliki) {
        pula.start([p] {
            QImageReader czytnik(p, "jpeg");
            const QSize surowy = czytnik.size();
            czytnik.setScaledSize(surowy.scaled(RozmiarMiniatury(), Qt::KeepAspectRatio));
            const QImage obraz = czytnik.read();
            if (obraz.isNull())
                std::fprintf(stderr, "not decoded: %s\n", qPrintable(p));
        });
    }
    pula.waitForDone();
}

qint64 CzasWatku()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QByteArray Obciazenie()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?\n");
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    const int pary = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1000;

    QTemporaryDir tmp;
    const QString zrodla = tmp.filePath(QStringLiteral("zrodla"));
    const QString folder = tmp.filePath(QStringLiteral("Zasoby"));
    QDir().mkpath(zrodla);
    QDir().mkpath(folder);
    std::printf("making %d pairs of 12 MP photos (4000 x 3000) in %s\n", pary, qPrintable(folder));
    std::fflush(stdout);
    constexpr int Roznych = 8;
    QStringList wzory;
    for (int i = 0; i < Roznych; ++i) {
        wzory << QDir(zrodla).filePath(QStringLiteral("z%1.jpg").arg(i));
        if (!ZapiszZdjecie(wzory.last(), 4000, 3000, unsigned(i + 1)))
            return 1;
    }
    const QString wav = ZapiszWav(zrodla, QStringLiteral("slowo.wav"), 440, 1000);
    QStringList pliki;
    for (int i = 0; i < pary; ++i) {
        const QString nazwa = QStringLiteral("słowo %1").arg(i, 4, 10, QLatin1Char('0'));
        const QString jpg = QDir(folder).filePath(nazwa + QStringLiteral(".jpg"));
        if (::link(QFile::encodeName(wzory.at(i % Roznych)).constData(), QFile::encodeName(jpg).constData()) != 0
            || ::link(QFile::encodeName(wav).constData(), QFile::encodeName(QDir(folder).filePath(nazwa + QStringLiteral(".wav"))).constData()) != 0)
            return 1;
        pliki << jpg;
    }
    std::printf("photo size: %lld bytes\n", QFileInfo(wzory.first()).size());

    // Both in the page cache before either is timed.
    DekodujWszystkie(pliki.mid(0, Roznych));

    QElapsedTimer zegar;
    zegar.start();
    DekodujWszystkie(pliki);
    const double dekodowanie = zegar.nsecsElapsed() / 1e6;

    ZerujSzczyt();
    const long przed = PamiecKb("VmRSS");
    TFPracownia okno;
    okno.resize(1000, 800);
    okno.show();
    QCoreApplication::processEvents();

    // The GUI thread's longest gap between two ticks of a 2 ms timer is how long it was kept from
    // its events (less the period).
    // On a machine shared with other work the thread may also wait for a core; the CPU time it
    // used within the longest gap tells its own work from that wait.
    QElapsedTimer odTykniecia;
    qint64 najdluzej = 0, pracyWNajdluzszej = 0, najdluzejPracy = 0, przerwPonad50 = 0, tykniec = 0;
    qint64 cpuPoprzednio = CzasWatku();
    QTimer tykacz;
    tykacz.setInterval(2);
    QObject::connect(&tykacz, &QTimer::timeout, [&] {
        const qint64 przerwa = odTykniecia.nsecsElapsed();
        const qint64 cpu = CzasWatku();
        const qint64 praca = cpu - cpuPoprzednio;
        if (przerwa > najdluzej) {
            najdluzej = przerwa;
            pracyWNajdluzszej = praca;
        }
        najdluzejPracy = std::max(najdluzejPracy, praca);
        przerwPonad50 += przerwa > 52000000;
        ++tykniec;
        cpuPoprzednio = cpu;
        odTykniecia.restart();
    });

    QSignalSpy wszystko(okno.Model(), &TModelSlow::WszystkoWczytane);
    zegar.restart();
    okno.OtworzKatalog(folder);
    const double wiersze = zegar.nsecsElapsed() / 1e6;
    const int liczba = okno.Model()->rowCount();
    // The first paint of the table with its rows, as the user sees it.
    QCoreApplication::processEvents();
    const double wierszeNaEkranie = zegar.nsecsElapsed() / 1e6;
    odTykniecia.start();
    cpuPoprzednio = CzasWatku();
    tykacz.start();
    while (!okno.Model()->Gotowe())
        wszystko.wait(60000);
    const double miniatury = zegar.nsecsElapsed() / 1e6;
    tykacz.stop();
    QCoreApplication::processEvents();
    const long szczyt = PamiecKb("VmHWM");

    int zMiniatura = 0;
    for (int i = 0; i < liczba; ++i)
        if (!okno.Model()->StanObrazka(i).miniatura.isNull())
            ++zMiniatura;

    std::printf("pairs: %d, rows: %d, thumbnails: %d, findings: %lld, cores: %d\n", pary, liczba, zMiniatura,
                (long long)okno.Uwagi().size(), QThread::idealThreadCount());
    std::printf("rows with names and states:      %8.1f ms (on screen %.1f ms)\n", wiersze, wierszeNaEkranie);
    std::printf("all thumbnails in:               %8.1f ms\n", miniatury);
    std::printf("bare scaled decode, all cores:   %8.1f ms  (thumbnails / decode = %.2f)\n", dekodowanie,
                miniatury / dekodowanie);
    std::printf("GUI thread longest gap while loading: %.1f ms (its own CPU time in it: %.1f ms); gaps over 50 ms: "
                "%lld of %lld\n",
                std::max<qint64>(0, najdluzej - 2000000) / 1e6, pracyWNajdluzszej / 1e6, (long long)przerwPonad50,
                (long long)tykniec);
    std::printf("GUI thread longest own work between two ticks: %.1f ms\n", najdluzejPracy / 1e6);
    std::printf("load average at the end: %s", qPrintable(QString::fromLatin1(Obciazenie())));
    std::printf("memory: %.1f MiB before the window, peak %.1f MiB\n", przed / 1024.0, szczyt / 1024.0);
    return 0;
}
