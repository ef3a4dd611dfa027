// Every window of both programs and of the game within the screen's available area: at its
// first show and back from full screen, on a screen as small as 1024 × 768; with the program's
// icon; a dialog wide enough for its caption.
//
// Under a window manager on X11 (tests/z_menedzerem_okien.sh, which CTest runs at 1024 × 768)
// the frames are the window manager's own; offscreen there are none, and the cases check the
// windows alone.

#include <QSignalSpy>
#include <QTest>

#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>

#include "about/uoprogramie.h"
#include "app/okna.h"
#include "main_window/uoperacje.h"
#include "podstawa/aplikacja.h"
#include "podstawa/okna_w_ekranie.h"
#include "pokaz_mi/upokazmi.h"
#include "settings/uparametry.h"
#include "testutil.h"
#include "workshop/udzieci.h"
#include "workshop/upracownia.h"

namespace {

bool ZRamkami()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The window's frame as the window manager placed it (the window itself where there is none).
// On X11 the place is asked of the X server: Qt keeps what it last asked for, and a window
// the server put elsewhere would pass unseen.
QRect Ramka(const QWidget *okno)
{
    const QWindow *w = okno->windowHandle();
    const QMargins ramka = w->frameMargins();
    QPoint miejsce = w->framePosition();
    if (ZRamkami()) {
        QProcess xwininfo;
        xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(okno->winId())});
        xwininfo.waitForFinished(10000);
        const QString opis = QString::fromUtf8(xwininfo.readAllStandardOutput());
        static const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
        static const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
        const auto mx = x.match(opis), my = y.match(opis);
        if (!mx.hasMatch() || !my.hasMatch())
            return {};
        miejsce = QPoint(mx.captured(1).toInt() - ramka.left(), my.captured(1).toInt() - ramka.top());
    }
    return QRect(miejsce, okno->size().grownBy(ramka));
}

// Waits until the window is shown, framed where frames come, and within the screen's area.
bool WObszarze(const QWidget *okno, QString *opis)
{
    const QRect obszar = okno->screen()->availableGeometry();
    const bool dobrze = QTest::qWaitFor(
        [&] {
            return okno->isVisible() && okno->windowHandle() && (!ZRamkami() || okno->windowHandle()->frameMargins().top() > 0)
                && obszar.contains(Ramka(okno));
        },
        5000);
    const QRect r = okno->windowHandle() ? Ramka(okno) : QRect();
    *opis = QStringLiteral("%1: frame %2,%3 %4x%5 in %6x%7")
                .arg(okno->objectName())
                .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                .arg(obszar.width()).arg(obszar.height());
    return dobrze;
}

// A folder the game can play: two pictures with their recordings.
QList<TParaPokazMi> Pary(const QString &katalog)
{
    for (const QString &slowo : {QStringLiteral("kot"), QStringLiteral("pies")}) {
        ZapiszJpeg(katalog, slowo + QStringLiteral(".jpg"), QSize(400, 300));
        ZapiszWav(katalog, slowo + QStringLiteral(".wav"));
    }
    // Read as the game reads a folder, so that the pairs carry all the game knows of them.
    return ParyPokazMi(katalog);
}

TUstawieniaPokazMi Ustawienia(const QString &katalog)
{
    TUstawieniaPokazMi u;
    u.katalog = katalog;
    return u;
}

} // namespace

class TestOkna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qInfo("screen %dx%d, available %dx%d, platform %s", QGuiApplication::primaryScreen()->size().width(),
              QGuiApplication::primaryScreen()->size().height(), QGuiApplication::primaryScreen()->availableSize().width(),
              QGuiApplication::primaryScreen()->availableSize().height(), qPrintable(QGuiApplication::platformName()));
    }

    void miejsceWObszarze_data()
    {
        QTest::addColumn<QRect>("ramka");
        QTest::addColumn<QPoint>("miejsce");
        const QRect obszar(0, 0, 1024, 768);
        QTest::newRow("w środku") << QRect(10, 15, 838, 698) << QPoint(10, 15);
        QTest::newRow("pasek tytułu nad ekranem") << QRect(-1, -20, 838, 698) << QPoint(0, 0);
        QTest::newRow("za dołem") << QRect(32, 100, 960, 760) << QPoint(32, 8);
        QTest::newRow("za prawym brzegiem") << QRect(500, 10, 600, 400) << QPoint(424, 10);
        // Larger than the area: the title bar and the left edge stay on the screen.
        QTest::newRow("większa od ekranu") << QRect(40, 50, 1100, 900) << QPoint(0, 0);
    }

    void miejsceWObszarze()
    {
        QFETCH(QRect, ramka);
        QFETCH(QPoint, miejsce);
        QCOMPARE(TOknaWEkranie::MiejsceWObszarze(ramka, QRect(0, 0, 1024, 768)), miejsce);
    }

    // Each window at its first show.
    void pierwszePokazanie_data()
    {
        QTest::addColumn<QString>("okno");
        for (const char *okno : {"przegladarka", "ustawienia", "o programie", "pracownia", "dzieci", "pokaz mi"})
            QTest::newRow(okno) << QString::fromLatin1(okno);
    }

    void pierwszePokazanie()
    {
        QFETCH(QString, okno);
        TProgram program;
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        std::unique_ptr<TFPracownia> pracownia;
        std::unique_ptr<TFPokazMi> gra;
        QWidget *w = nullptr;
        if (okno == QLatin1String("przegladarka")) {
            w = FOperacje;
        } else if (okno == QLatin1String("ustawienia")) {
            w = FParametry;
        } else if (okno == QLatin1String("o programie")) {
            w = FOprogramie;
        } else if (okno == QLatin1String("pracownia") || okno == QLatin1String("dzieci")) {
            pracownia = std::make_unique<TFPracownia>();
            pracownia->OtworzKatalog(program.Zasoby());
            w = pracownia.get();
            if (okno == QLatin1String("dzieci")) {
                pracownia->show();
                QVERIFY(QTest::qWaitForWindowExposed(pracownia.get()));
                pracownia->PokazDzieci();
                w = pracownia->findChild<TFDzieci *>();
                QVERIFY(w);
            }
        } else {
            gra = std::make_unique<TFPokazMi>(Ustawienia(katalog.path()), Pary(katalog.path()), 1);
            w = gra.get();
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QString opis;
        QVERIFY2(WObszarze(w, &opis), qPrintable(opis));
        qInfo("%s", qPrintable(opis));
        // With the program's icon, for the window manager too.
        QVERIFY(!w->windowIcon().isNull());
        QVERIFY(!w->windowHandle()->icon().pixmap(QSize(32, 32)).isNull());
        if (ZRamkami()) {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("-notype"),
                                                  QStringLiteral("32c"), QStringLiteral("_NET_WM_ICON")});
            QVERIFY(xprop.waitForFinished(10000));
            // Width, height and the pixels of each size: far more than the two numbers of one.
            const QByteArray ikona = xprop.readAllStandardOutput();
            QVERIFY2(ikona.count(',') > 256, ikona.left(200).constData());
        }
        w->hide();
    }

    // Back from full screen the title bar is on the screen.
    void poPelnymEkranie_data()
    {
        QTest::addColumn<QString>("okno");
        QTest::newRow("przegladarka") << "przegladarka";
        QTest::newRow("pokaz mi") << "pokaz mi";
    }

    void poPelnymEkranie()
    {
        QFETCH(QString, okno);
        TProgram program;
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        std::unique_ptr<TFPokazMi> gra;
        QWidget *w = FOperacje;
        if (okno == QLatin1String("pokaz mi")) {
            gra = std::make_unique<TFPokazMi>(Ustawienia(katalog.path()), Pary(katalog.path()), 1);
            w = gra.get();
        }
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QString opis;
        QVERIFY2(WObszarze(w, &opis), qPrintable(opis));
        const QSize rozmiar = w->size();
        QTest::keyClick(w->windowHandle(), Qt::Key_F11);
        QTRY_VERIFY(w->windowState() & Qt::WindowFullScreen);
        QTRY_COMPARE(w->geometry(), w->screen()->geometry());
        QTest::keyClick(w->windowHandle(), Qt::Key_F11);
        QTRY_VERIFY(!(w->windowState() & Qt::WindowFullScreen));
        QTRY_COMPARE_WITH_TIMEOUT(w->size(), rozmiar, 5000);
        QVERIFY2(WObszarze(w, &opis), qPrintable(opis));
        qInfo("%s", qPrintable(opis));
        w->hide();
    }

    // A message whose text is shorter than its caption is as wide as the caption needs.
    void tytulCaly()
    {
        TFPracownia pracownia;
        pracownia.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pracownia));
        QMessageBox pytanie(QMessageBox::Question, pracownia.windowTitle(), QStringLiteral("Tak?"),
                            QMessageBox::Yes | QMessageBox::No, &pracownia);
        pytanie.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pytanie));
        QFont czcionka = QApplication::font();
        czcionka.setBold(true);
        const int tytul = QFontMetrics(czcionka).horizontalAdvance(pytanie.windowTitle());
        // The caption, and room for the bar's icon and three buttons.
        QTRY_VERIFY2(pytanie.width() >= tytul + 80,
                     qPrintable(QStringLiteral("%1 px for a caption of %2 px").arg(pytanie.width()).arg(tytul)));
        QString opis;
        QVERIFY2(WObszarze(&pytanie, &opis), qPrintable(opis));
    }
};

int main(int argc, char *argv[])
{
    // Offscreen, a screen as small as the X server's: 1024 × 768.
    QTemporaryDir konfiguracja;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString plik = konfiguracja.filePath(QStringLiteral("ekran.json"));
        QFile json(plik);
        if (!json.open(QIODevice::WriteOnly))
            return 2;
        json.write("{\"screens\":[{\"name\":\"ekran\",\"x\":0,\"y\":0,\"width\":1024,\"height\":768,\"logicalDpi\":96,\"dpr\":1}]}");
        json.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(plik));
    }
    TAplikacja aplikacja(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestOkna test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_okna.moc"
