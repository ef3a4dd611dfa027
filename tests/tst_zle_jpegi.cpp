// Pictures that must not be decoded: headers that claim giant pictures, files cut short, in every
// coding libjpeg reads. The files are written here with libjpeg itself, which can write the
// codings (progressive, arithmetic, CMYK, one scan per component) that Qt's writer cannot.

#include <QTest>

#include <QElapsedTimer>
#include <QImage>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "obrazy/przeglad_jpeg.h"
#include "obrazy/tdekoderobrazow.h"
#include "testutil.h"

namespace {

const QSize g_obszar(563, 472);

enum Kodowanie : int {
    Zwykle = 0,
    Progresywne = 1,
    Arytmetyczne = 2,
    Cmyk = 4,
    PelnaRozdzielczosc = 8, // every component sampled 1x1, as `cjpeg -sample 1x1`
    SkanNaSkladowa = 16,    // sequential, but one scan per component
};

// A grainy picture, so that a cut lands in coded data, written with the given coding.
QByteArray Jpeg(int kodowanie, QSize rozmiar = QSize(256, 192))
{
    const bool cmyk = kodowanie & Cmyk;
    const int skladowe = cmyk ? 4 : 3;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char *bufor = nullptr;
    unsigned long dlugosc = 0;
    jpeg_mem_dest(&cinfo, &bufor, &dlugosc);
    cinfo.image_width = JDIMENSION(rozmiar.width());
    cinfo.image_height = JDIMENSION(rozmiar.height());
    cinfo.input_components = skladowe;
    cinfo.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    if (kodowanie & PelnaRozdzielczosc)
        for (int i = 0; i < cinfo.num_components; ++i)
            cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
    if (kodowanie & Progresywne)
        jpeg_simple_progression(&cinfo);
    std::vector<jpeg_scan_info> skany(size_t(cinfo.num_components));
    if (kodowanie & SkanNaSkladowa) {
        for (int i = 0; i < cinfo.num_components; ++i)
            skany[size_t(i)] = {1, {i, 0, 0, 0}, 0, 63, 0, 0};
        cinfo.scan_info = skany.data();
        cinfo.num_scans = cinfo.num_components;
    }
    if (kodowanie & Arytmetyczne)
        cinfo.arith_code = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> wiersz(size_t(rozmiar.width()) * size_t(skladowe));
    quint32 stan = 12345;
    while (cinfo.next_scanline < cinfo.image_height) {
        for (size_t i = 0; i < wiersz.size(); ++i) {
            stan = stan * 1664525u + 1013904223u;
            wiersz[i] = static_cast<unsigned char>((i + cinfo.next_scanline) % 200 + (stan >> 27));
        }
        JSAMPROW wiersze[1] = {wiersz.data()};
        jpeg_write_scanlines(&cinfo, wiersze, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray wynik(reinterpret_cast<const char *>(bufor), int(dlugosc));
    std::free(bufor);
    return wynik;
}

// Where the frame header's segment begins (its marker), walking the segments before it.
int Ramka(const QByteArray &jpeg)
{
    int pos = 2;
    while (pos + 4 <= jpeg.size() && uchar(jpeg[pos]) == 0xFF) {
        const uchar m = uchar(jpeg[pos + 1]);
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC)
            return pos;
        pos += 2 + (uchar(jpeg[pos + 2]) << 8 | uchar(jpeg[pos + 3]));
    }
    return -1;
}

// The frame header made to claim another size; the data stays as it was.
QByteArray Rozmiar(QByteArray jpeg, int szer, int wys)
{
    const int sof = Ramka(jpeg);
    if (sof < 0)
        return QByteArray();
    jpeg[sof + 5] = char(wys >> 8);
    jpeg[sof + 6] = char(wys & 0xFF);
    jpeg[sof + 7] = char(szer >> 8);
    jpeg[sof + 8] = char(szer & 0xFF);
    return jpeg;
}

QString Zapisz(const QTemporaryDir &katalog, const QByteArray &tresc)
{
    static int licznik = 0;
    const QString sciezka = katalog.filePath(QStringLiteral("p%1.jpg").arg(++licznik));
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tresc) != tresc.size())
        return QString();
    return sciezka;
}

void Kodowania()
{
    QTest::addColumn<int>("kodowanie");
    QTest::newRow("podstawowy 4:2:0") << int(Zwykle);
    QTest::newRow("podstawowy 1x1") << int(PelnaRozdzielczosc);
    QTest::newRow("jeden skan na składową") << int(SkanNaSkladowa);
    QTest::newRow("progresywny 4:2:0") << int(Progresywne);
    QTest::newRow("progresywny 1x1") << (Progresywne | PelnaRozdzielczosc);
    QTest::newRow("arytmetyczny") << int(Arytmetyczne);
    QTest::newRow("arytmetyczny progresywny") << (Arytmetyczne | Progresywne);
    QTest::newRow("CMYK") << int(Cmyk);
    QTest::newRow("CMYK progresywny 1x1") << (Cmyk | Progresywne | PelnaRozdzielczosc);
}

} // namespace

class TestZleJpegi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void caleSieWczytuja_data() { Kodowania(); }
    void caleSieWczytuja();
    void olbrzym_data() { Kodowania(); }
    void olbrzym();
    void uciete_data() { Kodowania(); }
    void uciete();
    void zbednyBajtPrzedSkanem();
    void pamiecDuzychZdjec_data();
    void pamiecDuzychZdjec();

private:
    QTemporaryDir m_katalog;
};

void TestZleJpegi::caleSieWczytuja()
{
    QFETCH(int, kodowanie);
    const QString plik = Zapisz(m_katalog, Jpeg(kodowanie));
    QImage obraz;
    QSize rozmiar;
    QVERIFY(TDekoderObrazow::Dekoduj(plik, g_obszar, 1.0, &obraz, &rozmiar));
    QCOMPARE(rozmiar, QSize(256, 192));
    QVERIFY(!obraz.isNull());
}

void TestZleJpegi::olbrzym()
{
    QFETCH(int, kodowanie);
    // About 32,000 × 32,000 declared over a few kB of data.
    const QString plik = Zapisz(m_katalog, Rozmiar(Jpeg(kodowanie), 32000, 32000));
    QVERIFY(!plik.isEmpty());
    const bool szczytZerowany = ZerujSzczyt();
    const long przed = PamiecKb("VmHWM");
    QElapsedTimer zegar;
    zegar.start();
    QImage obraz;
    QSize rozmiar;

    QVERIFY(!TDekoderObrazow::Dekoduj(plik, g_obszar, 1.0, &obraz, &rozmiar));

    QVERIFY2(zegar.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(zegar.elapsed())));
    QVERIFY(obraz.isNull());
    if (szczytZerowany) {
        const long wzrost = PamiecKb("VmHWM") - przed;
        QVERIFY2(wzrost < 64 * 1024, qPrintable(QStringLiteral("peak grew by %1 kB").arg(wzrost)));
    }
}

void TestZleJpegi::uciete()
{
    QFETCH(int, kodowanie);
    const QByteArray jpeg = Jpeg(kodowanie);
    // The cuts: early, in the middle, near the end, and only the end marker missing.
    for (const int zostaje : {jpeg.size() / 10, jpeg.size() / 2, jpeg.size() * 9 / 10, jpeg.size() - 40,
                              jpeg.size() - 2}) {
        const QString plik = Zapisz(m_katalog, jpeg.left(zostaje));
        QImage obraz;
        QSize rozmiar;
        QVERIFY2(!TDekoderObrazow::Dekoduj(plik, g_obszar, 1.0, &obraz, &rozmiar),
                 qPrintable(QStringLiteral("%1 of %2 bytes").arg(zostaje).arg(jpeg.size())));
    }
    // Cut between two scans of a progressive picture: the data of each scan that is there is whole.
    if (kodowanie & (Progresywne | SkanNaSkladowa)) {
        int drugiSkan = jpeg.indexOf("\xFF\xDA");
        drugiSkan = jpeg.indexOf("\xFF\xDA", drugiSkan + 2);
        QVERIFY(drugiSkan > 0);
        const QString plik = Zapisz(m_katalog, jpeg.left(drugiSkan));
        QImage obraz;
        QSize rozmiar;
        QVERIFY(!TDekoderObrazow::Dekoduj(plik, g_obszar, 1.0, &obraz, &rozmiar));
    }
}

void TestZleJpegi::zbednyBajtPrzedSkanem()
{
    // A stray byte before the scan makes libjpeg warn first, which once hid the warning of a cut.
    QByteArray jpeg = Jpeg(Zwykle);
    jpeg.insert(jpeg.indexOf("\xFF\xDA"), char(0x42));
    QImage obraz;
    QSize rozmiar;
    QVERIFY(TDekoderObrazow::Dekoduj(Zapisz(m_katalog, jpeg), g_obszar, 1.0, &obraz, &rozmiar));
    QVERIFY(!TDekoderObrazow::Dekoduj(Zapisz(m_katalog, jpeg.left(jpeg.size() / 2)), g_obszar, 1.0, &obraz, &rozmiar));
}

void TestZleJpegi::pamiecDuzychZdjec_data()
{
    QTest::addColumn<int>("kodowanie");
    QTest::addColumn<QSize>("rozmiar");
    QTest::addColumn<bool>("dozwolone");
    QTest::newRow("100 MP podstawowy") << int(Zwykle) << QSize(12000, 8400) << true;
    QTest::newRow("50 MP progresywny 4:2:0") << int(Progresywne) << QSize(8688, 5792) << true;
    QTest::newRow("50 MP progresywny 1x1") << (Progresywne | PelnaRozdzielczosc) << QSize(8688, 5792) << true;
    QTest::newRow("100 MP progresywny 4:2:0") << int(Progresywne) << QSize(12000, 8400) << false;
    QTest::newRow("100 MP progresywny 1x1") << (Progresywne | PelnaRozdzielczosc) << QSize(12000, 8400) << false;
    QTest::newRow("120 MP podstawowy") << int(Zwykle) << QSize(13416, 8944) << true;
    QTest::newRow("1 GP progresywny") << int(Progresywne) << QSize(32000, 32000) << false;
    QTest::newRow("150 MP podstawowy") << int(Zwykle) << QSize(15000, 10000) << false;
}

void TestZleJpegi::pamiecDuzychZdjec()
{
    QFETCH(int, kodowanie);
    QFETCH(QSize, rozmiar);
    QFETCH(bool, dozwolone);
    // The header of a small file, made to claim the size: what the markers promise decides.
    const QByteArray jpeg = Rozmiar(Jpeg(kodowanie), rozmiar.width(), rozmiar.height());
    const TPrzegladJpeg p = PrzejrzyjJpeg(reinterpret_cast<const uchar *>(jpeg.constData()), jpeg.size());
    QVERIFY(p.kompletny);
    QCOMPARE(p.wieleSkanow, bool(kodowanie & Progresywne));
    // Shown in the picture area, a photo this big is decoded at an eighth of its size.
    QCOMPARE(TDekoderObrazow::Udzwigniety(p, jpeg.size(), 1), dozwolone);
}

int main(int argc, char **argv)
{
    QGuiApplication aplikacja(argc, argv);
    TestZleJpegi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zle_jpegi.moc"
