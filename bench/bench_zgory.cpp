// Next click to picture painted, for 24 MP photos, with decoding ahead and without, beside the
// picture area's decoding of one photo, and the memory that decoding ahead costs. A plain program:
// it drives the real main window as a user would (the buttons' clicks), one click at a time, and
// times from the click to the end of the paint that shows the new picture.
//
// Between clicks it waits as a child does, until the decoding ahead has done what it was asked
// (a presentation with sound locks the buttons for 1500 ms, far longer); the "no pause" rows click
// again as soon as the picture is painted, the worst a hand can do.
//
// QT_QPA_PLATFORM picks the screen (offscreen by default; run under xvfb-run with xcb to paint
// through a real X server). BENCH_ZDJEC sets the number of photos (default 10), BENCH_KLIKOW the
// clicks per row (default 30).

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench_wspolne.h"
#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "main_window/tdekoderzgory.h"
#include "main_window/tobrazek.h"
#include "main_window/uoperacje.h"
#include "obrazy/tdekoderobrazow.h"
#include "settings/uparametry.h"
#include "testutil.h"

namespace {

// A photographic-looking 6000 x 4000 picture: a sky-to-ground gradient, slow waves, a soft round
// subject and grain, so that it compresses like a photograph; written by Qt at quality 90 (4:2:0).
bool ZapiszZdjecie(const QString &sciezka, unsigned ziarno)
{
    const int szer = 6000, wys = 4000;
    QImage obraz(szer, wys, QImage::Format_RGB32);
    if (obraz.isNull())
        return false;
    std::vector<double> falaX(szer), sinX(szer), cosX(szer);
    for (int x = 0; x < szer; ++x) {
        const double fx = double(x) / szer;
        falaX[size_t(x)] = 30 * std::sin(fx * 9 + ziarno);
        sinX[size_t(x)] = std::sin(fx * 5);
        cosX[size_t(x)] = std::cos(fx * 5);
    }
    unsigned stan = ziarno * 2654435761u + 1;
    const double cx = szer * (0.3 + 0.4 * ((ziarno * 37) % 10) / 10.0), cy = wys * 0.45;
    const double promien = std::min(szer, wys) * 0.3;
    for (int y = 0; y < wys; ++y) {
        const double fy = double(y) / wys;
        const double sy = std::sin(fy * 13), cy13 = std::cos(fy * 13);
        QRgb *wiersz = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        for (int x = 0; x < szer; ++x) {
            const double fx = double(x) / szer;
            double r = 80 + 120 * fy + falaX[size_t(x)];
            double g = 120 + 60 * fx - 40 * fy;
            double b = 200 - 150 * fy + 25 * (cy13 * cosX[size_t(x)] - sy * sinX[size_t(x)]);
            const double dx = (x - cx) / promien, dy = (y - cy) / promien;
            const double d2 = dx * dx + dy * dy;
            if (d2 < 1) {
                const double w = 1 - d2;
                r += 90 * w;
                g += 40 * w * std::sin(fx * 40);
                b -= 80 * w;
            }
            const int ziarnistosc = Ziarnistosc(stan);
            wiersz[x] = qRgb(std::clamp(int(r) + ziarnistosc, 0, 255), std::clamp(int(g) + ziarnistosc, 0, 255),
                             std::clamp(int(b) + ziarnistosc, 0, 255));
        }
    }
    return obraz.save(sciezka, "JPEG", 90);
}

// Notes the paint of the picture area: the click's picture is on screen once the event loop has
// run that paint to its end.
class TMalowanie : public QObject
{
public:
    bool Namalowany = false;
    bool eventFilter(QObject *, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Paint)
            Namalowany = true;
        return false;
    }
};

TMalowanie *g_malowanie = nullptr;

bool CzekajNaDekoder()
{
    TDekoderZgory *dekoder = FOperacje->Image1->DekoderZgory();
    QDeadlineTimer termin(20000);
    while (!dekoder->Bezczynny()) {
        if (termin.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

// One click and the paint it causes, in milliseconds.
double Kliknij(QPushButton *przycisk)
{
    QCoreApplication::processEvents();
    g_malowanie->Namalowany = false;
    const qint64 poprzedni = FOperacje->Image1->Obraz().cacheKey();
    QElapsedTimer zegar;
    zegar.start();
    przycisk->click();
    QDeadlineTimer termin(20000);
    while (!g_malowanie->Namalowany && !termin.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double ms = zegar.nsecsElapsed() / 1e6;
    if (FOperacje->Image1->Obraz().cacheKey() == poprzedni)
        std::fprintf(stderr, "warning: a click left the same picture on screen\n");
    return ms;
}

struct TWynik
{
    double mediana = 0, p90 = 0, najdluzej = 0;
    int trafienia = 0;
};

TWynik Licz(std::vector<double> czasy, int trafienia)
{
    TWynik w;
    std::sort(czasy.begin(), czasy.end());
    w.mediana = czasy.size() % 2 ? czasy[czasy.size() / 2]
                                 : (czasy[czasy.size() / 2 - 1] + czasy[czasy.size() / 2]) / 2;
    w.p90 = czasy[std::min(czasy.size() - 1, size_t(std::ceil(czasy.size() * 0.9)) - 1)];
    w.najdluzej = czasy.back();
    w.trafienia = trafienia;
    return w;
}

enum class TRodzaj { Alfabetycznie, Losowo, Wstecz };

// Clicks of one kind; random Back walks back the history that the random row made.
TWynik Seria(TRodzaj rodzaj, bool zgory, bool pauza, int klikow)
{
    FOperacje->Image1->UstawDekodowanieZgory(zgory);
    if (rodzaj == TRodzaj::Alfabetycznie)
        FParametry->RBAlph->setChecked(true);
    else
        FParametry->RBRandom->setChecked(true);
    QPushButton *przycisk = rodzaj == TRodzaj::Wstecz ? FOperacje->BWstecz : FOperacje->BDalej;
    // The step before the first timed click tells the picture area what is next.
    FOperacje->PrzewidzNastepne();
    TDekoderZgory *dekoder = FOperacje->Image1->DekoderZgory();
    const int trafienia = dekoder->Trafienia();
    std::vector<double> czasy;
    for (int i = 0; i < klikow; ++i) {
        if (zgory && pauza)
            CzekajNaDekoder();
        else
            QCoreApplication::processEvents();
        czasy.push_back(Kliknij(przycisk));
    }
    if (zgory)
        CzekajNaDekoder();
    return Licz(czasy, dekoder->Trafienia() - trafienia);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int zdjec = qEnvironmentVariableIntValue("BENCH_ZDJEC") > 1 ? qEnvironmentVariableIntValue("BENCH_ZDJEC") : 10;
    const int klikow = qEnvironmentVariableIntValue("BENCH_KLIKOW") > 2 ? qEnvironmentVariableIntValue("BENCH_KLIKOW") : 30;

    QStringList nazwy;
    for (int i = 0; i < zdjec; ++i)
        nazwy << QStringLiteral("zdjecie%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    TProgram program(nazwy);
    std::fprintf(stderr, "making %d photos of 6000x4000...\n", zdjec);
    for (const QString &n : std::as_const(nazwy)) {
        if (!ZapiszZdjecie(program.Zasoby() + QLatin1Char('/') + n, unsigned(nazwy.indexOf(n) + 1)))
            return 1;
    }
    const QString pierwsze = program.Zasoby() + QLatin1Char('/') + nazwy.first();
    std::printf("%d photos of 6000x4000, %.1f MiB each; %d clicks per row; screen: %s\n", zdjec,
                QFileInfo(pierwsze).size() / 1048576.0, klikow, qPrintable(QGuiApplication::platformName()));

    // The program as a user starts it: shown, its first picture on screen; sound off afterwards,
    // so that nothing locks the buttons between the clicks.
    RandSeed(1);
    FOperacje->Image1->UstawDekodowanieZgory(false);
    FParametry->CBGlos->setChecked(true);
    FOperacje->show();
    QDeadlineTimer termin(60000);
    while (!FOperacje->BDalej->isEnabled() && !termin.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    FParametry->CBGlos->setChecked(false);
    TMalowanie malowanie;
    g_malowanie = &malowanie;
    FOperacje->Image1->installEventFilter(&malowanie);
    const QSize obszar = FOperacje->Image1->size();
    const qreal dpr = FOperacje->Image1->devicePixelRatioF();

    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    const long bezczynnie = PamiecKb("VmRSS");

    // Decoding ahead on, its peak memory against the idle program.
    ZerujSzczyt();
    const TWynik zAlf = Seria(TRodzaj::Alfabetycznie, true, true, klikow);
    const TWynik zLos = Seria(TRodzaj::Losowo, true, true, klikow);
    const TWynik zWst = Seria(TRodzaj::Wstecz, true, true, klikow);
    const TWynik zLosSzybko = Seria(TRodzaj::Losowo, true, false, klikow);
    const long szczytZ = PamiecKb("VmHWM");
    const long poZ = PamiecKb("VmRSS");

    // Off: every click decodes. The same seed, so the same pictures.
    FOperacje->Image1->UstawDekodowanieZgory(false);
    ZerujSzczyt();
    const long przedBez = PamiecKb("VmRSS");
    RandSeed(1);
    const TWynik bAlf = Seria(TRodzaj::Alfabetycznie, false, true, klikow);
    const TWynik bLos = Seria(TRodzaj::Losowo, false, true, klikow);
    const TWynik bWst = Seria(TRodzaj::Wstecz, false, true, klikow);
    const long szczytBez = PamiecKb("VmHWM");

    // The picture area's decoding of one photo, as a click without decoding ahead does it.
    std::vector<double> dekodowanie;
    for (int i = 0; i < 15; ++i) {
        QImage obraz;
        QSize rozmiar;
        QElapsedTimer zegar;
        zegar.start();
        if (!TDekoderObrazow::Dekoduj(pierwsze, obszar, dpr, &obraz, &rozmiar))
            return 1;
        dekodowanie.push_back(zegar.nsecsElapsed() / 1e6);
    }
    const TWynik dek = Licz(dekodowanie, 0);

    std::printf("\nPicture area %dx%d at pixel ratio %.0f; one photo's decoding for it: median %.1f ms "
                "(p90 %.1f)\n\n",
                obszar.width(), obszar.height(), dpr, dek.mediana, dek.p90);
    std::printf("Next click -> picture painted (ms)      median    p90     max   median/decode  taken ahead\n");
    auto wiersz = [&](const char *nazwa, const TWynik &w, bool zgory) {
        std::printf("  %-36s %7.1f %6.1f %7.1f   %6.3f", nazwa, w.mediana, w.p90, w.najdluzej, w.mediana / dek.mediana);
        if (zgory)
            std::printf("        %d/%d", w.trafienia, klikow);
        std::printf("\n");
    };
    wiersz("alphabetical Next, decoding ahead", zAlf, true);
    wiersz("alphabetical Next, without", bAlf, false);
    wiersz("random Next, decoding ahead", zLos, true);
    wiersz("random Next, without", bLos, false);
    wiersz("random Back, decoding ahead", zWst, true);
    wiersz("random Back, without", bWst, false);
    wiersz("random Next, ahead, no pause", zLosSzybko, true);
    std::printf("  targets with decoding ahead: median <= 40 ms and <= 0.25 x the decoding (%.1f ms)\n",
                0.25 * dek.mediana);

    std::printf("\nMemory (VmRSS / VmHWM):\n");
    std::printf("  idle, first picture shown            %8.1f MiB\n", bezczynnie / 1024.0);
    std::printf("  peak, decoding ahead                 %8.1f MiB = idle + %.1f MiB (target: within 16 MiB)\n",
                szczytZ / 1024.0, (szczytZ - bezczynnie) / 1024.0);
    std::printf("  resident after it                    %8.1f MiB\n", poZ / 1024.0);
    std::printf("  peak, without (from %.1f MiB)         %8.1f MiB = its start + %.1f MiB\n", przedBez / 1024.0,
                szczytBez / 1024.0, (szczytBez - przedBez) / 1024.0);

    FOperacje->Image1->removeEventFilter(&malowanie);
    return 0;
}
