// The adult's score of a child's try, from the key to its line in the sitting's file, through the
// real viewer: the main window's key handling, the sitting (TSesjaDziecka), the log's writer.
// Reported: what the key press costs the GUI thread (the score's line handed to the writer, the
// mark shown), and the time from the key to the line in the file, written by the log's own thread
// (its sync to the disk follows there). The 99th percentile and the worst beside the median, and
// the GUI thread's own processor time per key (its 99th percentile), which a busy machine's
// waits for a processor do not inflate.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <vector>

#include <time.h>

#include "app/okna.h"
#include "app/sesja_dziecka.h"
#include "main_window/uoperacje.h"
#include "podstawa/aplikacja.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"

namespace {

void Klawisz(QEvent::Type typ, int klawisz)
{
    QKeyEvent zdarzenie(typ, klawisz, Qt::NoModifier);
    QWidget *cel = QApplication::focusWidget() ? QApplication::focusWidget() : FOperacje;
    QApplication::sendEvent(cel, &zdarzenie);
}

// The calling thread's own processor time: what the key costs it, apart from the time it waited
// for a processor on a busy machine.
double CzasWatkuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Percentyl(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

void BM_OcenaDoDziennika(benchmark::State &stan)
{
    QTemporaryDir dom;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dom.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dom.filePath(QStringLiteral("data"))));
    const QString obrazki = dom.filePath(QStringLiteral("obrazki"));
    QDir().mkpath(obrazki);
    QImage obraz(64, 48, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    obraz.save(obrazki + QStringLiteral("/szafa.jpg"));
    const QString imie = QStringLiteral("Pomiar");
    QDir().mkpath(QFileInfo(PlikProfilu(imie)).path());
    QFile profil(PlikProfilu(imie));
    // No word to wait for (the sound off): each score counts at once.
    if (!profil.open(QIODevice::WriteOnly)
        || profil.write("[opcje]\nkatalog = " + obrazki.toUtf8() + "\nglos = nie\n[proby]\nocena = tak\n") < 0) {
        stan.SkipWithError("no profile");
        return;
    }
    profil.close();
    std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(imie);
    if (!sesja) {
        stan.SkipWithError("no sitting");
        return;
    }
    UtworzOkna(&sesja->Profil().opcje);
    sesja->Polacz();
    FOperacje->show();
    QElapsedTimer czekanie;
    czekanie.start();
    while (FOperacje->RdzenNazwy() != QLatin1String("szafa") && czekanie.elapsed() < 5000)
        QCoreApplication::processEvents();
    QFile plik(sesja->Dziennik()->Plik());
    std::vector<double> naWatkuGui, procesorGui, doPliku;
    QElapsedTimer zegar;
    int i = 0;
    for (auto _ : stan) {
        const qint64 przed = QFileInfo(plik.fileName()).size();
        const double procesor = CzasWatkuMs();
        zegar.start();
        Klawisz(QEvent::KeyPress, Qt::Key_1 + (i++ % 4));
        naWatkuGui.push_back(double(zegar.nsecsElapsed()) / 1e6);
        procesorGui.push_back(CzasWatkuMs() - procesor);
        // The line is in the file once the file has grown by it; looked at every 20 µs, so that
        // the looking leaves the writer a processor.
        while (QFileInfo(plik.fileName()).size() == przed && zegar.elapsed() < 1000)
            QThread::usleep(20);
        doPliku.push_back(double(zegar.nsecsElapsed()) / 1e6);
        stan.PauseTiming();
        Klawisz(QEvent::KeyRelease, Qt::Key_1 + ((i - 1) % 4));
        QCoreApplication::processEvents();
        // An adult scores a try every few seconds; a short pause keeps the writer at rest.
        QThread::msleep(3);
        stan.ResumeTiming();
    }
    stan.counters["gui_mediana_ms"] = Percentyl(naWatkuGui, 0.5);
    stan.counters["gui_p99_ms"] = Percentyl(naWatkuGui, 0.99);
    stan.counters["gui_najdluzej_ms"] = Percentyl(naWatkuGui, 1.0);
    stan.counters["gui_procesor_p99_ms"] = Percentyl(procesorGui, 0.99);
    stan.counters["plik_mediana_ms"] = Percentyl(doPliku, 0.5);
    stan.counters["plik_p99_ms"] = Percentyl(doPliku, 0.99);
    stan.counters["plik_najdluzej_ms"] = Percentyl(doPliku, 1.0);
    stan.counters["pisze"] = sesja->Dziennik()->Pisze();
    ZniszczOkna();
    sesja.reset();
}
BENCHMARK(BM_OcenaDoDziennika)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplikacja aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
