// Entering full screen with a 24 MP photo on show: the time from the F11 key to the picture
// repainted at its new size, beside the same photo's decode straight to that size, in one run.
// A plain program: prints the medians of several rounds and their ratio.
//
// Runs on Qt's offscreen platform with a 1920 x 1080 screen of its own.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/okna.h"
#include "main_window/tobrazek.h"
#include "main_window/uoperacje.h"
#include "obrazy/tdekoderobrazow.h"
#include "testutil.h"

namespace {

class TLicznikMalowan : public QObject
{
public:
    int malowania = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++malowania;
        return QObject::eventFilter(o, e);
    }
};

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A photo-like picture: smooth shapes with grain, so that the JPEG is as heavy as a camera's.
void ZapiszZdjecie(const QString &sciezka, QSize rozmiar)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    quint32 stan = 12345;
    for (int y = 0; y < rozmiar.height(); ++y) {
        auto *linia = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        for (int x = 0; x < rozmiar.width(); ++x) {
            stan = stan * 1664525u + 1013904223u;
            const int ziarno = int(stan >> 28);
            linia[x] = qRgb((x / 24 + ziarno) & 255, (y / 16 + ziarno) & 255, ((x + y) / 40 + ziarno) & 255);
        }
    }
    obraz.save(sciezka, "JPEG", 90);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir konfiguracja;
    const QString plik = konfiguracja.filePath(QStringLiteral("ekran.json"));
    QFile json(plik);
    if (!json.open(QIODevice::WriteOnly))
        return 1;
    json.write(R"({"screens":[{"name":"ekran","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96,"dpr":1}]})");
    json.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(plik));
    QApplication aplikacja(argc, argv);

    TProgram program({QStringLiteral("zdjecie.jpg")});
    const QString zdjecie = program.Zasoby() + QStringLiteral("/zdjecie.jpg");
    ZapiszZdjecie(zdjecie, QSize(6000, 4000));
    FOperacje->show();
    if (!QTest::qWaitForWindowExposed(FOperacje))
        return 1;
    FOperacje->WyswietlajObrazek(QStringLiteral("zdjecie.jpg"));
    TObrazek *obraz = FOperacje->Image1;
    TLicznikMalowan licznik;
    obraz->installEventFilter(&licznik);

    const int rundy = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<double> klawisz, dekodowanie;
    QSize obszarPelny;
    for (int r = 0; r < rundy; ++r) {
        QCoreApplication::processEvents();
        const int przed = licznik.malowania;
        QElapsedTimer t;
        t.start();
        QTest::keyClick(FOperacje->windowHandle(), Qt::Key_F11);
        // Until the picture area has been painted at its full-screen size.
        while (!(FOperacje->PelnyEkran() && licznik.malowania > przed && obraz->Obraz().size() == obraz->Prostokat().size()
                 && obraz->width() > 563)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (t.elapsed() > 30000)
                return 2;
        }
        klawisz.push_back(t.nsecsElapsed() / 1e6);
        obszarPelny = obraz->size();

        QImage wynik;
        QSize rozmiar;
        t.restart();
        if (!TDekoderObrazow::Dekoduj(zdjecie, obszarPelny, obraz->devicePixelRatioF(), &wynik, &rozmiar))
            return 3;
        dekodowanie.push_back(t.nsecsElapsed() / 1e6);

        // Back to normal size, painted there, untimed.
        const int poPelnym = licznik.malowania;
        QTest::keyClick(FOperacje->windowHandle(), Qt::Key_F11);
        while (!(!FOperacje->PelnyEkran() && licznik.malowania > poPelnym && obraz->width() == 563))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double k = Mediana(klawisz), d = Mediana(dekodowanie);
    std::printf("photo 6000x4000 (24 MP), screen 1920x1080, picture area in full screen %dx%d, %d rounds\n",
                obszarPelny.width(), obszarPelny.height(), rundy);
    std::printf("F11 to repainted picture: median %.1f ms\n", k);
    std::printf("decode straight to that size: median %.1f ms\n", d);
    std::printf("ratio: %.2f\n", d > 0 ? k / d : 0.0);
    return 0;
}
