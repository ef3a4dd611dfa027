// Bringing photos into the picture folder, and the rules of the word that names them. Every
// photo is made by the test: small JPEGs with an EXIF segment written byte by byte (orientation,
// GPS position), a 24 MP photo, PNGs, and the broken files a parent's folder may hold.
#include <QTest>

#include <QBuffer>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

#include "testutil.h"
#include "workshop/slowo.h"
#include "workshop/zdjecie.h"

namespace {

// The picture as it should stand: 90 × 60, red at top left, green at top right, blue below.
QImage Wzor()
{
    // The sides differ so that a quarter turn shows in the size, and the upper halves differ so
    // that a half turn or a mirroring shows in the colours.
    QImage u(90, 60, QImage::Format_RGB32);
    u.fill(Qt::blue);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 90; ++x)
            u.setPixel(x, y, x < 45 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
    return u;
}

// JPEG is lossy, so colours are compared channel by channel with some slack: 255 against 216
// passes (39 apart), 255 against 215 does not. Alpha is not compared.
bool Podobny(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 && std::abs(qBlue(a) - qBlue(b)) < 40;
}

// The encoded picture stays in memory so that a caller can splice in a segment, patch the header
// or cut the bytes before writing a file.
QByteArray Jpeg(const QImage &obraz, int jakosc = 90)
{
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPG", jakosc);
    return dane;
}

// An APP1 "Exif" segment, big-endian TIFF: IFD0 with the orientation and a pointer to a GPS IFD
// holding latitude N 52° 13' 0".
QByteArray Exif(int orientacja, bool zGps)
{
    // The TIFF part is built on its own because its offsets count from the "MM", not from the
    // start of the segment.
    QByteArray t;
    auto u16 = [&t](quint16 v) { t.append(char(v >> 8)).append(char(v & 0xff)); };
    auto u32 = [&u16](quint32 v) {
        u16(quint16(v >> 16));
        u16(quint16(v & 0xffff));
    };
    t.append("MM");
    u16(42);
    // Offset of IFD0: it follows directly on the 8-byte header (2 for "MM", 2 for 42, 4 for this
    // offset).
    u32(8);
    const int wpisy = zGps ? 2 : 1;
    u16(quint16(wpisy));
    u16(0x0112); // Orientation, SHORT
    u16(3);
    u32(1);
    u16(quint16(orientacja));
    // A SHORT fills half of the 4-byte value field. In big-endian order the value comes first and
    // the padding after it.
    u16(0);
    // Header, entry count, 12 bytes per entry and the next-IFD offset come before the GPS IFD:
    // with two entries 8 + 2 + 24 + 4 = 38.
    const quint32 gpsIfd = 8 + 2 + 12 * quint32(wpisy) + 4;
    if (zGps) {
        u16(0x8825); // GPSInfo, LONG
        u16(4);
        u32(1);
        u32(gpsIfd);
    }
    // A next-IFD offset of zero ends the chain. The GPS IFD is reached through its pointer entry,
    // not through this chain.
    u32(0);
    if (zGps) {
        // Three rationals take 24 bytes and do not fit in an entry's value field, so they stand
        // after the GPS IFD and the entry holds their offset: 38 + 2 + 24 + 4 = 68.
        const quint32 wymierne = gpsIfd + 2 + 12 * 2 + 4;
        u16(2);
        u16(0x0001); // GPSLatitudeRef, ASCII "N"
        u16(2);
        u32(2);
        // The count of 2 covers the letter and its NUL; two more bytes fill the field. The length
        // is given explicitly because the literal would otherwise end at its first NUL.
        t.append("N\0\0\0", 4);
        u16(0x0002); // GPSLatitude, 3 RATIONAL
        u16(5);
        u32(3);
        u32(wymierne);
        u32(0);
        // Degrees, minutes and seconds, each as a numerator over a denominator of 1.
        for (quint32 v : {52u, 13u, 0u}) {
            u32(v);
            u32(1);
        }
    }
    QByteArray segment("\xff\xe1", 2);
    // The segment length counts its own 2 bytes, the 6 of "Exif\0\0" and the TIFF part, but not
    // the marker. With GPS that is 2 + 6 + 92 = 100, without it 2 + 6 + 26 = 34.
    const int dlugosc = 2 + 6 + int(t.size());
    segment.append(char(dlugosc >> 8)).append(char(dlugosc & 0xff));
    segment.append("Exif\0\0", 6);
    segment.append(t);
    return segment;
}

// A JPEG of `obraz` that carries the EXIF segment right after its start marker.
QByteArray JpegZExif(const QImage &obraz, int orientacja, bool zGps)
{
    const QByteArray czysty = Jpeg(obraz);
    // The first two bytes are the start-of-image marker. What the encoder wrote after it follows
    // the new segment unchanged.
    return czysty.left(2) + Exif(orientacja, zGps) + czysty.mid(2);
}

// The markers of a JPEG before its image data.
QList<int> Znaczniki(const QByteArray &d)
{
    QList<int> z;
    // The walk starts after the start-of-image marker, which has no length field.
    int i = 2;
    // A step needs four bytes: 0xff, the marker and the two length bytes. The walk ends quietly on
    // shorter or malformed input, so a caller must check that 0xda was reached.
    while (i + 4 <= d.size() && uchar(d[i]) == 0xff) {
        const int m = uchar(d[i + 1]);
        z << m;
        // After start of scan comes compressed data, which can no longer be walked by segment
        // lengths.
        if (m == 0xda)
            break;
        // The stored length includes its own two bytes but not the marker, hence the extra 2: a
        // segment at 2 with length 16 puts the next one at 20.
        i += 2 + (uchar(d[i + 2]) << 8 | uchar(d[i + 3]));
    }
    return z;
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison of two
// results means something only when one is known to have content.
QByteArray Czytaj(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PNG of the given size and depth whose rows are all zero: a few kB that inflate to the full
// picture.
QByteArray PngBomba(quint32 szer, quint32 wys, quint8 glebia, quint8 typKoloru, int bajtyNaPiksel)
{
    // A PNG chunk is the length of the data, the type, the data and a CRC. The length leaves out
    // the type, while the CRC covers type and data together.
    auto kawalek = [](const char *typ, const QByteArray &dane) {
        QByteArray k;
        k.resize(4);
        qToBigEndian(quint32(dane.size()), k.data());
        const QByteArray tresc = QByteArray(typ, 4) + dane;
        k += tresc;
        QByteArray crc(4, 0);
        qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(tresc.constData()), uInt(tresc.size()))), crc.data());
        return k + crc;
    };
    // Width and height take the first 8 bytes, then depth and colour type. The last three stay
    // zero: standard compression, standard filtering, no interlacing.
    QByteArray ihdr(13, 0);
    qToBigEndian(szer, ihdr.data());
    qToBigEndian(wys, ihdr.data() + 4);
    ihdr[8] = char(glebia);
    ihdr[9] = char(typKoloru);
    QByteArray idat;
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    // One row with its leading filter byte, 0 for no filter. The same buffer is fed for each row,
    // so the test never holds the whole picture: 20,001 bytes serve a 20000 × 20000 grey one.
    const std::vector<Bytef> wiersz(size_t(szer) * size_t(bajtyNaPiksel) + 1, 0);
    std::vector<Bytef> wyjscie(1 << 16);
    // The loop runs one turn past the last row. That turn feeds no input and finishes the stream;
    // without it the compressed data would have no end.
    for (quint32 y = 0; y <= wys; ++y) {
        const bool ostatni = y == wys;
        // deflate moves next_in and avail_in as it reads, so both are set again for each row.
        z.next_in = const_cast<Bytef *>(wiersz.data());
        z.avail_in = ostatni ? 0 : uInt(wiersz.size());
        // A completely filled output buffer may mean that more is waiting, so deflate is called
        // again until it leaves room.
        do {
            z.next_out = wyjscie.data();
            z.avail_out = uInt(wyjscie.size());
            deflate(&z, ostatni ? Z_FINISH : Z_NO_FLUSH);
            idat.append(reinterpret_cast<const char *>(wyjscie.data()), int(wyjscie.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + kawalek("IHDR", ihdr) + kawalek("IDAT", idat) + kawalek("IEND", {});
}

} // namespace

// Most tests write a source photo, import it with Zdjecie::Importuj into a picture folder made for
// that one run, and judge the result by the folder's listing, the bytes and the pixels.
// slowoZPliku works on strings alone, and polecenie goes through the program itself.
class TestZdjecie : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole run, and some file names are used again by later rows, so a test must
    // write its source before importing it.
    QTemporaryDir m_tmp;
    QString m_kosz;

private Q_SLOTS:
    // Qt Test runs this before the other tests, so the variable is set before the first import.
    // Processes started later inherit it.
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        // Replaced pictures go to a trash of the test's own.
        m_kosz = m_tmp.filePath(QStringLiteral("dane"));
        QVERIFY(QDir().mkpath(m_kosz));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_kosz));
    }

    void slowa_data()
    {
        QTest::addColumn<QString>("slowo");
        QTest::addColumn<QString>("zapisane"); // empty: refused
        QTest::addColumn<QString>("powod");    // a piece of the reason
        QTest::newRow("zwykłe") << "kot" << "kot" << "";
        QTest::newRow("polskie litery") << "Łódź i żaba" << "Łódź i żaba" << "";
        // The z and the combining dot become one letter: five code units go in and four come out.
        QTest::newRow("NFD na NFC") << QStringLiteral("z\u0307aba") << QStringLiteral("\u017caba") << "";
        QTest::newRow("kropka w środku") << "kot.jpg" << "kot.jpg" << "";
        QTest::newRow("100 znaków") << QString(100, QLatin1Char('a')) << QString(100, QLatin1Char('a')) << "";
        // One past the longest word allowed; the row above is exactly at the limit.
        QTest::newRow("101 znaków") << QString(101, QLatin1Char('a')) << "" << "100";
        QTest::newRow("puste") << "" << "" << "pust";
        // The character stands between two letters, as in "a/b", so the rules for the first and
        // last character cannot be what refuses it. The reason must name the character.
        for (const char *z : {"/", "\\", ":", "*", "?", "\"", "<", ">", "|"})
            QTest::addRow("znak %s", z) << QStringLiteral("a%1b").arg(QLatin1String(z)) << "" << QStringLiteral("znaku %1").arg(QLatin1String(z));
        QTest::newRow("tabulator") << "a\tb" << "" << "sterując";
        QTest::newRow("nowy wiersz") << "a\nb" << "" << "sterując";
        // DEL lies outside the block of control characters below U+0020, so a check of that block
        // alone would miss it.
        QTest::newRow("DEL") << QStringLiteral("a\u007fb") << "" << "sterując";
        QTest::newRow("odstęp z przodu") << " kot" << "" << "odstęp";
        QTest::newRow("odstęp z tyłu") << "kot " << "" << "odstęp";
        // A no-break space is not the ASCII space, so comparing with ' ' alone would let it
        // through.
        QTest::newRow("twarda spacja z tyłu") << QStringLiteral("kot\u00a0") << "" << "odstęp";
        QTest::newRow("kropka z przodu") << ".kot" << "" << "kropk";
        QTest::newRow("kropka z tyłu") << "kot." << "" << "kropk";
        QTest::newRow("kopia_ansii") << "kopia_ansii" << "" << "kopia_ansii";
        QTest::newRow("KOPIA_ANSII") << "KOPIA_ANSII" << "" << "kopia_ansii";
        QTest::newRow("Kopia_Ansii") << "Kopia_Ansii" << "" << "kopia_ansii";
        // The reserved word is refused in any letter case, but only as the whole word.
        QTest::newRow("kopia_ansii2") << "kopia_ansii2" << "kopia_ansii2" << "";
    }

    // The rules, and the photo written under the stored name or not at all.
    void slowa()
    {
        QFETCH(QString, slowo);
        QFETCH(QString, zapisane);
        QFETCH(QString, powod);
        QString blad;
        QCOMPARE(SprawdzSlowo(slowo, &blad), zapisane);
        QCOMPARE(blad.isEmpty(), !zapisane.isEmpty());
        QVERIFY2(blad.contains(powod), qPrintable(blad));

        QTemporaryDir baza;
        const QString zdjecie = ZapiszJpeg(m_tmp.path(), QStringLiteral("zdjecie.jpg"));
        // The word is passed as typed, not as SprawdzSlowo returned it, so the import has to apply
        // the same rules itself: the NFD row must end up as a file with the composed letter.
        const bool ok = Zdjecie::Importuj(zdjecie, baza.path(), slowo, false, &blad);
        QCOMPARE(ok, !zapisane.isEmpty());
        // Hidden files are listed too, so that a leftover with a leading dot would also be found.
        const QStringList pliki = QDir(baza.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(pliki, ok ? QStringList{zapisane + QStringLiteral(".jpg")} : QStringList());
    }

    void slowoZPliku_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("slowo");
        QTest::newRow("jpg") << "/x/kot.jpg" << "kot";
        // The space before the dot becomes a trailing one only once the extension is cut off, so
        // trimming has to come after that.
        QTest::newRow("odstępy") << "/x/ Kot .JPG" << "Kot";
        QTest::newRow("jpeg") << "/x/IMG 1.jpeg" << "IMG 1";
        // Only the last extension goes.
        QTest::newRow("dwa rozszerzenia") << "/x/kot.jpg.jpg" << "kot.jpg";
        QTest::newRow("NFD") << QStringLiteral("/x/z\u0307aba.png") << QStringLiteral("\u017caba");
    }

    void slowoZPliku()
    {
        QFETCH(QString, plik);
        QFETCH(QString, slowo);
        QCOMPARE(SlowoZPliku(plik), slowo);
    }

    void orientacja_data()
    {
        QTest::addColumn<int>("orientacja");
        QTest::addColumn<int>("obrot"); // how the stored picture is turned from the upright one
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("3") << 3 << 180;
        // Orientation 6 asks the viewer for a quarter turn clockwise. The stored picture is
        // therefore turned by 270, and 270 + 90 brings it upright.
        QTest::newRow("6") << 6 << 270;
        QTest::newRow("8") << 8 << 90;
    }

    // A photo stored on its side comes in upright.
    void orientacja()
    {
        QFETCH(int, orientacja);
        QFETCH(int, obrot);
        const QImage wzor = Wzor();
        const QImage zapisany = wzor.transformed(QTransform().rotate(obrot));
        const QString zdjecie = m_tmp.filePath(QStringLiteral("o%1.jpg").arg(orientacja));
        QVERIFY(Zapisz(zdjecie, JpegZExif(zapisany, orientacja, false)));
        QTemporaryDir baza;
        QString blad, plik;
        QVERIFY2(Zdjecie::Importuj(zdjecie, baza.path(), QStringLiteral("kot"), false, &blad, &plik), qPrintable(blad));
        QImageReader czytnik(plik);
        // The pixels must be upright as stored. Applying an orientation tag here could hide an
        // import that merely copied the tag.
        czytnik.setAutoTransform(false);
        const QImage wynik = czytnik.read();
        QCOMPARE(wynik.size(), wzor.size());
        // The sample points lie well away from the colour borders at x = 45 and y = 30, where JPEG
        // blurs.
        QVERIFY(Podobny(wynik.pixel(10, 10), qRgb(255, 0, 0)));
        QVERIFY(Podobny(wynik.pixel(80, 10), qRgb(0, 255, 0)));
        QVERIFY(Podobny(wynik.pixel(45, 50), qRgb(0, 0, 255)));
    }

    void rozmiar_data()
    {
        QTest::addColumn<QSize>("zdjecie");
        QTest::addColumn<int>("orientacja");
        QTest::addColumn<QSize>("wynik");
        // 4000 × 2048 / 6000 = 1365.3, stored as 1365.
        QTest::newRow("24 MP") << QSize(6000, 4000) << 1 << QSize(2048, 1365);
        // The quarter turn swaps the sides, so here the limit falls on the height.
        QTest::newRow("24 MP obrócone") << QSize(6000, 4000) << 6 << QSize(1365, 2048);
        QTest::newRow("małe nie rośnie") << QSize(800, 600) << 1 << QSize(800, 600);
        QTest::newRow("dokładnie 2048") << QSize(2048, 100) << 1 << QSize(2048, 100);
    }

    // Scaled down so that the longer side is at most 2048 px, never up.
    void rozmiar()
    {
        QFETCH(QSize, zdjecie);
        QFETCH(int, orientacja);
        QFETCH(QSize, wynik);
        QImage obraz(zdjecie, QImage::Format_RGB32);
        obraz.fill(QColor(200, 120, 40));
        const QString sciezka = m_tmp.filePath(QStringLiteral("duze.jpg"));
        QVERIFY(Zapisz(sciezka, JpegZExif(obraz, orientacja, false)));
        QTemporaryDir baza;
        QString blad, plik;
        QVERIFY2(Zdjecie::Importuj(sciezka, baza.path(), QStringLiteral("duże"), false, &blad, &plik), qPrintable(blad));
        QImageReader czytnik(plik);
        QCOMPARE(czytnik.format(), QByteArray("jpeg"));
        // The size comes from the file's header, with no need to decode the pixels.
        QCOMPARE(czytnik.size(), wynik);
    }

    // Other formats are read as the content says, a transparent PNG is laid on white, and
    // nothing of the original's metadata comes along: no EXIF, no GPS, no comment.
    void png()
    {
        QImage obraz(300, 200, QImage::Format_ARGB32);
        obraz.fill(Qt::transparent);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x)
                obraz.setPixel(x, y, qRgb(255, 0, 0));
        // Saved as a text entry of the PNG; its first word is what the result is searched for
        // below.
        obraz.setText(QStringLiteral("Comment"), QStringLiteral("Adres domowy"));
        // Named .jpg on purpose: the content decides.
        const QString sciezka = m_tmp.filePath(QStringLiteral("naprawde_png.jpg"));
        QVERIFY(obraz.save(sciezka, "PNG"));
        QTemporaryDir baza;
        QString blad, plik;
        QVERIFY2(Zdjecie::Importuj(sciezka, baza.path(), QStringLiteral("balon"), false, &blad, &plik), qPrintable(blad));
        const QByteArray dane = Czytaj(plik);
        QVERIFY(dane.startsWith("\xff\xd8"));
        QVERIFY(!dane.contains("Adres"));
        const QImage wynik(plik);
        QCOMPARE(wynik.size(), QSize(300, 200));
        QVERIFY(Podobny(wynik.pixel(150, 50), qRgb(255, 0, 0)));
        // A point in the transparent half. Qt::transparent is black with zero alpha, so just
        // dropping the alpha would give black here.
        QVERIFY(Podobny(wynik.pixel(150, 150), qRgb(255, 255, 255)));
    }

    void bezMetadanych()
    {
        const QString sciezka = m_tmp.filePath(QStringLiteral("gps.jpg"));
        const QByteArray zrodlo = JpegZExif(Wzor(), 6, true);
        // Proves that the source does carry the segment; otherwise its absence from the result
        // would say nothing.
        QVERIFY(zrodlo.contains("Exif"));
        QVERIFY(Zapisz(sciezka, zrodlo));
        QTemporaryDir baza;
        QString blad, plik;
        QVERIFY2(Zdjecie::Importuj(sciezka, baza.path(), QStringLiteral("dom"), false, &blad, &plik), qPrintable(blad));
        const QByteArray dane = Czytaj(plik);
        // Only the JFIF header; no APP1 (EXIF, XMP), no other application segment, no comment.
        const QList<int> znaczniki = Znaczniki(dane);
        // Start of scan in the list means that the walk got through all the header segments, so
        // the checks below see the complete list.
        QVERIFY(znaczniki.contains(0xda));
        for (int m : znaczniki)
            QVERIFY2(m == 0xe0 || m < 0xe0 || m > 0xef, qPrintable(QString::number(m, 16)));
        // The comment marker 0xfe lies above the application range 0xe0 to 0xef, so the loop lets
        // it pass and it needs a check of its own.
        QVERIFY(!znaczniki.contains(0xfe));
        QVERIFY(!dane.contains("Exif"));
        // Upright already, so nothing is lost with the orientation.
        QImageReader czytnik(plik);
        // The 90 × 60 source with orientation 6 has been turned into 60 × 90 pixels.
        QCOMPARE(czytnik.size(), QSize(60, 90));
    }

    // A name in use: refused and untouched; with "Zastąp" the old picture goes to the trash.
    void istniejace()
    {
        QTemporaryDir baza;
        // The old and new pictures differ in size and colour, so neither can be taken for the
        // other.
        const QString stare = ZapiszJpeg(baza.path(), QStringLiteral("kot.jpg"), QSize(40, 30), Qt::green);
        const QByteArray stareBajty = Czytaj(stare);
        const QString zdjecie = ZapiszJpeg(m_tmp.path(), QStringLiteral("nowy.jpg"), QSize(50, 50), Qt::red);
        QString blad;
        QVERIFY(!Zdjecie::Importuj(zdjecie, baza.path(), QStringLiteral("kot"), false, &blad));
        QVERIFY2(blad.contains(QStringLiteral("już istnieje")), qPrintable(blad));
        QCOMPARE(Czytaj(stare), stareBajty);

        // Filled in by the replacing import and handed to Cofnij below. It holds the old picture's
        // path in the trash.
        TCofniecie cofniecie;
        QVERIFY2(Zdjecie::Importuj(zdjecie, baza.path(), QStringLiteral("kot"), true, &blad, nullptr, &cofniecie), qPrintable(blad));
        QCOMPARE(QImage(stare).size(), QSize(50, 50));
        QVERIFY(cofniecie.poprzedniWKoszu.startsWith(m_kosz));
        QCOMPARE(Czytaj(cofniecie.poprzedniWKoszu), stareBajty);
        QCOMPARE(QDir(baza.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kot.jpg")});
        // And back.
        QVERIFY2(Cofnij(cofniecie, &blad), qPrintable(blad));
        // The undo must bring back the very same bytes under the same name, not a re-encoded
        // picture.
        QCOMPARE(Czytaj(stare), stareBajty);
    }

    // The file name also selects how zleDane makes the file, so a new row needs a branch there
    // unless the path is meant not to exist.
    void zleDane_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("powod");
        QTest::newRow("65000 × 65000") << "olbrzym.jpg" << "za duże";
        QTest::newRow("ucięty JPEG") << "uciety.jpg" << "uszkodzony";
        QTest::newRow("bomba PNG") << "bomba.png" << "za duże";
        QTest::newRow("bomba PNG 16-bit RGBA") << "bomba16.png" << "";
        QTest::newRow("tekst jako .jpg") << "tekst.jpg" << "nie jest zdjęcie w znanym formacie";
        QTest::newRow("pusty") << "pusty.jpg" << "nie jest zdjęcie w znanym formacie";
        QTest::newRow("katalog") << "katalog.jpg" << "nie jest plik";
        QTest::newRow("FIFO") << "fifo.jpg" << "nie jest plik";
        QTest::newRow("nie ma") << "nie_ma.jpg" << "nie jest plik";
    }

    // Refused with a message; nothing written, nothing left behind.
    void zleDane()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, powod);
        QTemporaryDir zle;
        const QString sciezka = zle.filePath(nazwa);
        if (nazwa == QLatin1String("olbrzym.jpg")) {
            // A real JPEG whose frame header claims 65,000 × 65,000.
            QByteArray d = Jpeg(Wzor());
            // From the marker on, the frame header has 2 bytes of marker, 2 of length and 1 of
            // precision, which puts the height at +5 and the width at +7.
            const int sof = int(d.indexOf("\xff\xc0"));
            QVERIFY(sof > 0);
            qToBigEndian(quint16(65000), d.data() + sof + 5);
            qToBigEndian(quint16(65000), d.data() + sof + 7);
            QVERIFY(Zapisz(sciezka, d));
        } else if (nazwa == QLatin1String("uciety.jpg")) {
            // A busy pattern keeps the compressed image data large, so that cutting the file in
            // half falls within it and leaves the headers whole.
            QImage obraz(400, 300, QImage::Format_RGB32);
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 400; ++x)
                    obraz.setPixel(x, y, qRgb((x * y) & 255, (x * 7) & 255, (y * 13) & 255));
            const QByteArray d = Jpeg(obraz);
            QVERIFY(Zapisz(sciezka, d.left(d.size() / 2)));
        } else if (nazwa == QLatin1String("bomba.png")) {
            QVERIFY(Zapisz(sciezka, PngBomba(20000, 20000, 8, 0, 1)));
            // 400 million pixels must come from less than 1 MB, or the file would not be the kind
            // of bomb this row is about.
            QVERIFY(QFileInfo(sciezka).size() < 1024 * 1024);
        } else if (nazwa == QLatin1String("bomba16.png")) {
            // Within the pixel count, beyond what one picture may take in memory.
            QVERIFY(Zapisz(sciezka, PngBomba(10000, 10000, 16, 6, 8)));
        } else if (nazwa == QLatin1String("tekst.jpg")) {
            QVERIFY(Zapisz(sciezka, "To nie jest zdjęcie.\n"));
        } else if (nazwa == QLatin1String("pusty.jpg")) {
            QVERIFY(Zapisz(sciezka, QByteArray()));
        } else if (nazwa == QLatin1String("katalog.jpg")) {
            QVERIFY(QDir().mkpath(sciezka));
        } else if (nazwa == QLatin1String("fifo.jpg")) {
            // Opening a FIFO for reading blocks while nobody writes to it, so an import that
            // opened the path before checking its kind would hang here.
            QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {sciezka}), 0);
        }
        QTemporaryDir baza;
        // The word is already taken and replacing is allowed, so a failed import that had moved
        // the old picture away too early would be caught.
        const QString stare = ZapiszJpeg(baza.path(), QStringLiteral("kot.jpg"));
        const QByteArray stareBajty = Czytaj(stare);
        QString blad;
        QElapsedTimer czas;
        czas.start();
        QVERIFY(!Zdjecie::Importuj(sciezka, baza.path(), QStringLiteral("kot"), true, &blad));
        QVERIFY2(blad.contains(powod) && !blad.isEmpty(), qPrintable(blad));
        // Directories and hidden entries count as well, so no temporary of any kind may remain.
        QCOMPARE(QDir(baza.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("kot.jpg")});
        QCOMPARE(Czytaj(stare), stareBajty);
    }

    // The command line: exit codes and messages.
    void polecenie()
    {
        QTemporaryDir baza;
        const QString zdjecie = ZapiszJpeg(m_tmp.path(), QStringLiteral("z.jpg"), QSize(64, 48));
        const QString tekst = m_tmp.filePath(QStringLiteral("tekst.jpg"));
        QVERIFY(Zapisz(tekst, "tekst"));
        struct Przypadek
        {
            QStringList argumenty;
            int kod;
            QString komunikat;
        };
        // The order matters: the first case stores the picture that makes the identical second one
        // fail. Code 1 stands for a refused word or photo, code 2 for a call with a missing --word
        // or folder.
        const QList<Przypadek> przypadki = {
            {{QStringLiteral("--add"), zdjecie, QStringLiteral("--word"), QStringLiteral("żaba"), baza.path()}, 0, QString()},
            {{QStringLiteral("--add"), zdjecie, QStringLiteral("--word"), QStringLiteral("żaba"), baza.path()}, 1, QStringLiteral("już istnieje")},
            {{QStringLiteral("--add"), zdjecie, QStringLiteral("--word"), QStringLiteral("a|b"), baza.path()}, 1, QStringLiteral("znaku |")},
            {{QStringLiteral("--add"), tekst, QStringLiteral("--word"), QStringLiteral("kot"), baza.path()}, 1, QStringLiteral("nie jest zdjęcie w znanym formacie")},
            {{QStringLiteral("--add"), zdjecie, baza.path()}, 2, QStringLiteral("--word")},
            {{QStringLiteral("--add"), zdjecie, QStringLiteral("--word"), QStringLiteral("kot"), baza.filePath(QStringLiteral("nie_ma"))}, 2, QStringLiteral("Nie ma katalogu")},
        };
        for (const Przypadek &p : przypadki) {
            QProcess pracownia;
            pracownia.start(QStringLiteral(ZOBRILO_PRACOWNIA), p.argumenty);
            QVERIFY(pracownia.waitForFinished(30000));
            const QString bledy = QString::fromUtf8(pracownia.readAllStandardError());
            QVERIFY2(pracownia.exitCode() == p.kod, qPrintable(p.argumenty.join(QLatin1Char(' ')) + QStringLiteral(": ") + bledy));
            // A successful call must also be silent on standard error.
            QVERIFY2(p.komunikat.isEmpty() ? bledy.isEmpty() : bledy.contains(p.komunikat), qPrintable(bledy));
        }
        // Of the six calls only the first may have left a file.
        QCOMPARE(QDir(baza.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("żaba.jpg")});
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it; without that the program would not link.
QTEST_MAIN(TestZdjecie)
#include "tst_zdjecie.moc"
