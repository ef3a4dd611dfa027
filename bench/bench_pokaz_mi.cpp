// The "show me" game: from the next round's timer (the praise has ended by then) to the next
// round's pictures painted, with 24 MP photos decoded ahead, beside one scaled decode of such a
// photo. A plain program: it drives the real game window and times each round's change from the
// call its timer makes to the end of the paint of every picture of the new round.
//
// QT_QPA_PLATFORM picks the screen (offscreen by default). BENCH_ZDJEC sets the number of photos
// (default 6), BENCH_RUND the rounds timed (default 100: the p99 wants that many), BENCH_OBRAZKI
// the pictures a round (default 4). The aim: the p99 within one frame (16.7 ms at 60 Hz).

#include <QApplication>
#include <QScreen>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench_wspolne.h"
#include "obrazy/tdekoderobrazow.h"
#include "pokaz_mi/upokazmi.h"
#include "testutil.h"

namespace {

int Liczba(const char *zmienna, int domyslna)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(zmienna, &ok);
    return ok && n > 0 ? n : domyslna;
}

// Notes which pictures have been painted since it was last cleared.
class TMalowanie : public QObject
{
public:
    QSet<QObject *> namalowane;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Paint)
            namalowane.insert(obiekt);
        return false;
    }
};

void Wypisz(const char *co, std::vector<double> czasy)
{
    std::sort(czasy.begin(), czasy.end());
    const double mediana = czasy[czasy.size() / 2];
    const auto centyl = [&czasy](double q) { return czasy[std::min(czasy.size() - 1, size_t(std::ceil(czasy.size() * q)) - 1)]; };
    std::printf("%-52s median %7.2f ms   p90 %7.2f ms   p99 %7.2f ms   max %7.2f ms   (n=%zu)\n", co, mediana, centyl(0.9),
                centyl(0.99), czasy.back(), czasy.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    const int zdjec = Liczba("BENCH_ZDJEC", 6);
    const int rund = Liczba("BENCH_RUND", 100);
    const int obrazki = std::clamp(Liczba("BENCH_OBRAZKI", 4), 2, 4);

    QTemporaryDir katalog;
    std::fprintf(stderr, "writing %d photos of 6000 x 4000...\n", zdjec);
    for (int i = 0; i < zdjec; ++i) {
        const QString nazwa = QStringLiteral("zdjecie%1").arg(i);
        if (!ZapiszZdjecie(katalog.filePath(nazwa + QStringLiteral(".jpg")), 6000, 4000, unsigned(i + 1))) {
            std::fprintf(stderr, "cannot write the photos\n");
            return 1;
        }
        ZapiszWav(katalog.path(), nazwa + QStringLiteral(".wav"), 440, 100);
    }

    TUstawieniaPokazMi u;
    u.katalog = katalog.path();
    u.obrazki = obrazki;
    TFPokazMi okno(u, ParyPokazMi(katalog.path()), 1);
    okno.showFullScreen();
    // Where no window manager grows it, the window is given the screen's size itself.
    okno.setGeometry(okno.screen()->geometry());
    TMalowanie malowanie;
    for (TPrzyciskObrazka *p : okno.Obrazki())
        p->installEventFilter(&malowanie);

    const auto czekaj = [](const std::function<bool()> &warunek) {
        QDeadlineTimer termin(60000);
        while (!warunek() && !termin.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        return warunek();
    };
    if (!czekaj([&] { return okno.RundaPokazana(); })) {
        std::fprintf(stderr, "the first round never came\n");
        return 1;
    }
    const QSize obszar = okno.Obrazki().first()->size();

    std::vector<double> rundy;
    std::vector<double> procesor; // the process's CPU time: what the change costs on a shared machine
    int nieGotowe = 0;
    for (int r = 0; r < rund; ++r) {
        // A child's round lasts seconds: the decoding ahead has had its time.
        if (!czekaj([&] { return okno.NastepnaGotowa(); }))
            ++nieGotowe;
        QCoreApplication::processEvents();
        malowanie.namalowane.clear();
        QElapsedTimer zegar;
        const double cpu = SekundyProcesora();
        zegar.start();
        okno.NastepnaRunda();
        const auto wszystkie = [&] {
            for (TPrzyciskObrazka *p : okno.Obrazki())
                if (p->isVisible() && !malowanie.namalowane.contains(p))
                    return false;
            return true;
        };
        while (!wszystkie())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        rundy.push_back(zegar.nsecsElapsed() / 1e6);
        procesor.push_back((SekundyProcesora() - cpu) * 1e3);
    }

    std::vector<double> dekodowanie;
    for (int i = 0; i < std::min(zdjec, 5); ++i) {
        QImage obraz;
        QSize rozmiar;
        QElapsedTimer zegar;
        zegar.start();
        TDekoderObrazow::Dekoduj(katalog.filePath(QStringLiteral("zdjecie%1.jpg").arg(i)), obszar, 1, &obraz, &rozmiar);
        dekodowanie.push_back(zegar.nsecsElapsed() / 1e6);
    }

    std::printf("\"Pokaż mi\": %d pictures a round, pictures %d x %d px, 24 MP photos\n", obrazki, obszar.width(),
                obszar.height());
    Wypisz("next round's timer to its pictures painted", rundy);
    Wypisz("the same, CPU time of the process", procesor);
    Wypisz("one scaled decode of a 24 MP photo (for comparison)", dekodowanie);
    if (nieGotowe)
        std::printf("rounds whose pictures were not decoded ahead in 60 s: %d\n", nieGotowe);
    return 0;
}
