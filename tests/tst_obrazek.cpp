#include <QTest>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "main_window/tobrazek.h"
#include "obrazy/tdekoderobrazow.h"
#include "testutil.h"

// The picture area renders for the screen's pixel density. These tests run on a screen of
// density 2 (set before the application starts), so that a picture rendered or drawn for the
// wrong density shows as the wrong number of device pixels.
static const bool g_gestosc2 = qputenv("QT_SCALE_FACTOR", "2");

namespace {

const QSize g_obszar(563, 472);

// A JPEG whose EXIF block says how the photo must be turned to stand: the marker that phones and
// cameras write right after the start of the file. Qt writes no EXIF, so the block is built here.
QString ZapiszJpegExif(const QString &sciezka, const QImage &obraz, int orientacja)
{
    QByteArray jpeg;
    QBuffer bufor(&jpeg);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPEG", 95);
    QByteArray exif;
    exif.append("\xFF\xE1", 2);
    exif.append("\x00\x22", 2); // the segment's length, these two bytes included
    exif.append("Exif\0\0", 6);
    exif.append("MM\x00\x2A\x00\x00\x00\x08", 8); // big-endian TIFF header, first directory at 8
    exif.append("\x00\x01", 2);                   // one entry:
    exif.append("\x01\x12\x00\x03\x00\x00\x00\x01", 8); // Orientation, SHORT, one value
    exif.append(char(0));
    exif.append(char(orientacja));
    exif.append("\x00\x00", 2);
    exif.append("\x00\x00\x00\x00", 4); // no next directory
    jpeg.insert(2, exif);
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(jpeg) != jpeg.size())
        return QString();
    return sciezka;
}

// The stored photo: red, green, blue and yellow quarters, from top left to bottom right.
QImage Cwiartki(QSize rozmiar)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    const int w = rozmiar.width() / 2, h = rozmiar.height() / 2;
    QPainter p(&obraz);
    p.fillRect(0, 0, w, h, QColor(255, 0, 0));
    p.fillRect(w, 0, w, h, QColor(0, 255, 0));
    p.fillRect(0, h, w, h, QColor(0, 0, 255));
    p.fillRect(w, h, w, h, QColor(255, 255, 0));
    return obraz;
}

// R, G, B or Y: which of the quarters' colours a pixel is nearest to.
char Kolor(QRgb px)
{
    const bool r = qRed(px) > 128, g = qGreen(px) > 128, b = qBlue(px) > 128;
    if (r && g && !b)
        return 'Y';
    if (r && !g && !b)
        return 'R';
    if (!r && g && !b)
        return 'G';
    if (!r && !g && b)
        return 'B';
    return '?';
}

QString OpisCwiartek(const QImage &obraz)
{
    const int w = obraz.width(), h = obraz.height();
    return QString(QLatin1Char(Kolor(obraz.pixel(w / 4, h / 4)))) + QLatin1Char(Kolor(obraz.pixel(3 * w / 4, h / 4)))
           + QLatin1Char(Kolor(obraz.pixel(w / 4, 3 * h / 4))) + QLatin1Char(Kolor(obraz.pixel(3 * w / 4, 3 * h / 4)));
}

bool Czerwony(QRgb px)
{
    return qRed(px) > 200 && qGreen(px) < 60 && qBlue(px) < 60;
}

} // namespace

class TestObrazek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rozmieszczenie_data();
    void rozmieszczenie();
    void orientacja_data();
    void orientacja();
    void gestosc_data();
    void gestosc();

private:
    QTemporaryDir m_tmp;
};

void TestObrazek::initTestCase()
{
    QVERIFY(g_gestosc2);
    QVERIFY(m_tmp.isValid());
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestObrazek::rozmieszczenie_data()
{
    QTest::addColumn<QSize>("obraz");
    QTest::addColumn<QRect>("oczekiwany");

    // 563 x 472 area; drawn width W and height h*W/w, or height H and width w*H/h; the spare
    // halved, rounded toward zero.
    QTest::newRow("szeroki 800x200") << QSize(800, 200) << QRect(0, 166, 563, 140);
    QTest::newRow("wysoki 200x800") << QSize(200, 800) << QRect(222, 0, 118, 472);
    QTest::newRow("zdjęcie 4:3 640x480") << QSize(640, 480) << QRect(0, 25, 563, 422);
    QTest::newRow("malutki 10x8, powiększony") << QSize(10, 8) << QRect(0, 11, 563, 450);
    QTest::newRow("3x2, ułamki odcięte") << QSize(3, 2) << QRect(0, 48, 563, 375);
    QTest::newRow("dokładnie 563x472") << QSize(563, 472) << QRect(0, 0, 563, 472);
    QTest::newRow("1x1000: szerokość 0") << QSize(1, 1000) << QRect(281, 0, 0, 472);
    QTest::newRow("1000x1: wysokość 0") << QSize(1000, 1) << QRect(0, 236, 563, 0);
}

void TestObrazek::rozmieszczenie()
{
    QFETCH(QSize, obraz);
    QFETCH(QRect, oczekiwany);

    const QString plik = ZapiszJpeg(m_tmp.path(), QStringLiteral("r.jpg"), obraz, QColor(255, 0, 0));
    TObrazek obrazek;
    obrazek.resize(g_obszar);
    QVERIFY(obrazek.Wczytaj(plik));
    QCOMPARE(obrazek.RozmiarObrazu(), obraz);
    QCOMPARE(obrazek.Prostokat(), oczekiwany);
    // Rendered for the screen: one image pixel per device pixel (at least one, for the empty ones).
    QCOMPARE(obrazek.Obraz().devicePixelRatio(), 2.0);
    QCOMPARE(obrazek.Obraz().size(), (oczekiwany.size() * 2).expandedTo(QSize(1, 1)));

    // What is painted covers exactly the rectangle, in device pixels.
    const QImage ekran = obrazek.grab().toImage();
    QCOMPARE(ekran.size(), g_obszar * 2);
    const QRect d(oczekiwany.topLeft() * 2, oczekiwany.size() * 2);
    const int srodekY = qBound(0, d.center().y(), ekran.height() - 1);
    const int srodekX = qBound(0, d.center().x(), ekran.width() - 1);
    if (d.isEmpty()) {
        for (int x = 0; x < ekran.width(); ++x)
            QVERIFY2(!Czerwony(ekran.pixel(x, srodekY)), "an empty rectangle paints nothing");
        for (int y = 0; y < ekran.height(); ++y)
            QVERIFY2(!Czerwony(ekran.pixel(srodekX, y)), "an empty rectangle paints nothing");
        return;
    }
    QVERIFY(Czerwony(ekran.pixel(d.left(), srodekY)));
    QVERIFY(Czerwony(ekran.pixel(d.right(), srodekY)));
    QVERIFY(Czerwony(ekran.pixel(srodekX, d.top())));
    QVERIFY(Czerwony(ekran.pixel(srodekX, d.bottom())));
    if (d.left() > 0)
        QVERIFY(!Czerwony(ekran.pixel(d.left() - 1, srodekY)));
    if (d.right() < ekran.width() - 1)
        QVERIFY(!Czerwony(ekran.pixel(d.right() + 1, srodekY)));
    if (d.top() > 0)
        QVERIFY(!Czerwony(ekran.pixel(srodekX, d.top() - 1)));
    if (d.bottom() < ekran.height() - 1)
        QVERIFY(!Czerwony(ekran.pixel(srodekX, d.bottom() + 1)));
}

void TestObrazek::orientacja_data()
{
    QTest::addColumn<QSize>("zapisany");
    QTest::addColumn<int>("orientacja");
    QTest::addColumn<QSize>("stojacy");
    QTest::addColumn<QString>("cwiartki"); // top left, top right, bottom left, bottom right

    const QSize maly(192, 96);
    QTest::newRow("1 jak zapisany") << maly << 1 << QSize(192, 96) << "RGBY";
    QTest::newRow("3 obrócony o 180") << maly << 3 << QSize(192, 96) << "YBGR";
    QTest::newRow("5 odbity wzdłuż przekątnej") << maly << 5 << QSize(96, 192) << "RBGY";
    QTest::newRow("6 obrócony o 90 w prawo") << maly << 6 << QSize(96, 192) << "BRYG";
    QTest::newRow("8 obrócony o 90 w lewo") << maly << 8 << QSize(96, 192) << "GYRB";
    // A phone photo on its side, reduced by the decoder: the reduction is asked for the picture
    // as stored, so its width and height swap.
    QTest::newRow("6, zmniejszony przy dekodowaniu") << QSize(1600, 1200) << 6 << QSize(1200, 1600) << "BRYG";
    QTest::newRow("8, zmniejszony przy dekodowaniu") << QSize(1600, 1200) << 8 << QSize(1200, 1600) << "GYRB";
}

void TestObrazek::orientacja()
{
    QFETCH(QSize, zapisany);
    QFETCH(int, orientacja);
    QFETCH(QSize, stojacy);
    QFETCH(QString, cwiartki);

    const QString plik = ZapiszJpegExif(m_tmp.filePath(QStringLiteral("exif.jpg")), Cwiartki(zapisany), orientacja);
    QVERIFY(!plik.isEmpty());
    TObrazek obrazek;
    obrazek.resize(g_obszar);
    QVERIFY(obrazek.Wczytaj(plik));
    QCOMPARE(obrazek.RozmiarObrazu(), stojacy);
    // The placement is that of the standing picture.
    QCOMPARE(obrazek.Prostokat(), TDekoderObrazow::Polozenie(g_obszar, stojacy));
    QCOMPARE(obrazek.Obraz().size(), obrazek.Prostokat().size() * 2);
    QCOMPARE(OpisCwiartek(obrazek.Obraz()), cwiartki);
}

void TestObrazek::gestosc_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QSize>("oczekiwany");

    // A 1600x1200 photo is drawn 563x422 in logical pixels.
    QTest::newRow("1") << qreal(1) << QSize(563, 422);
    QTest::newRow("1.25") << qreal(1.25) << QSize(704, 528);
    QTest::newRow("1.5") << qreal(1.5) << QSize(845, 633);
    QTest::newRow("2") << qreal(2) << QSize(1126, 844);
    QTest::newRow("3, więcej niż ma zdjęcie") << qreal(3) << QSize(1689, 1266);
}

void TestObrazek::gestosc()
{
    QFETCH(qreal, dpr);
    QFETCH(QSize, oczekiwany);

    const QString plik = m_tmp.filePath(QStringLiteral("gestosc.jpg"));
    QVERIFY(Cwiartki(QSize(1600, 1200)).save(plik, "JPEG", 90));
    QImage obraz;
    QSize rozmiar;
    QVERIFY(TDekoderObrazow::Dekoduj(plik, g_obszar, dpr, &obraz, &rozmiar));
    QCOMPARE(rozmiar, QSize(1600, 1200));
    QCOMPARE(obraz.size(), oczekiwany);
    QCOMPARE(obraz.devicePixelRatio(), dpr);
    QCOMPARE(OpisCwiartek(obraz), QStringLiteral("RGBY"));
}

QTEST_MAIN(TestObrazek)
#include "tst_obrazek.moc"
