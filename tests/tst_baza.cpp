// The picture base that ships with the program: every pair must work in a first run, so it is
// checked file by file, with the program's own catalogue and with the decoders a user has.
#include <QTest>

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogue/tfilelistbox.h"
#include "podstawa/gloski.h"

namespace {

// The folder's own pairs, which the plain start shows; the categories' come on top of them.
constexpr int LiczbaPar = 30;
constexpr int NajmniejKategorii = 8;
constexpr int NajmniejSlowWsumie = 120;

QString KatalogBazy()
{
    return QFINDTESTDATA("../Zasoby");
}

QStringList Nazwy(const QString &filtr)
{
    return QDir(KatalogBazy()).entryList({filtr}, QDir::Files, QDir::Name);
}

// The categories: every sub-folder of the base at any depth, as paths under it.
QStringList Kategorie()
{
    QStringList kategorie;
    QDirIterator it(KatalogBazy(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        kategorie << QDir(KatalogBazy()).relativeFilePath(it.next());
    kategorie.sort();
    return kategorie;
}

// Every picture of the base, the folder's own and the categories', as paths under it.
QStringList WszystkieObrazki()
{
    QStringList obrazki = Nazwy(QStringLiteral("*.jpg"));
    for (const QString &k : Kategorie()) {
        for (const QString &o : QDir(KatalogBazy() + QLatin1Char('/') + k).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
            obrazki << k + QLatin1Char('/') + o;
    }
    return obrazki;
}

QString Nagranie(const QString &obrazek)
{
    return obrazek.left(obrazek.size() - 4) + QStringLiteral(".wav");
}

struct TNagranie
{
    SF_INFO info{};
    std::vector<double> probki;
    bool otwarte = false;
};

TNagranie Wczytaj(const QString &sciezka)
{
    TNagranie n;
    SNDFILE *plik = sf_open(QFile::encodeName(sciezka).constData(), SFM_READ, &n.info);
    if (!plik)
        return n;
    n.otwarte = true;
    n.probki.resize(size_t(n.info.frames) * size_t(qMax(1, n.info.channels)));
    n.probki.resize(size_t(sf_read_double(plik, n.probki.data(), sf_count_t(n.probki.size()))));
    sf_close(plik);
    return n;
}

double Szczyt(const std::vector<double> &p, size_t od, size_t do_)
{
    double m = 0;
    for (size_t i = od; i < do_ && i < p.size(); ++i)
        m = qMax(m, std::fabs(p[i]));
    return m;
}

double RmsDb(const std::vector<double> &p)
{
    double suma = 0;
    for (double x : p)
        suma += x * x;
    return 10.0 * std::log10(suma / double(qMax<size_t>(1, p.size())));
}

bool JasneTlo(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

int Roznica(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// Width in pixels of the 10-90 % rise of the first edge met going along a line of colour
// distances from the background, or a negative number where the line meets no clear edge.
double SzerokoscKrawedzi(const std::vector<int> &odleglosc)
{
    constexpr int Glebokosc = 12; // how far inside the object its own colour is read
    const int n = int(odleglosc.size());
    int x = 8;
    while (x < n - Glebokosc - 1 && odleglosc[size_t(x)] <= 30)
        ++x;
    if (x >= n - Glebokosc - 1)
        return -1;
    const double obiekt = odleglosc[size_t(x + Glebokosc)];
    if (obiekt < 80)
        return -1;
    auto przejscie = [&](double ulamek) {
        const double prog = ulamek * obiekt;
        for (int i = qMax(0, x - Glebokosc); i < x + Glebokosc; ++i) {
            const double a = odleglosc[size_t(i)], b = odleglosc[size_t(i + 1)];
            if (a <= prog && prog < b)
                return i + (prog - a) / (b - a);
        }
        return -1.0;
    };
    const double od = przejscie(0.1), do_ = przejscie(0.9);
    return od < 0 || do_ < 0 ? -1 : do_ - od;
}

} // namespace

class TestBaza : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pary();
    void nazwy();
    void kategorie();
    void gloskiDoCwiczen();
    void obrazki_data();
    void obrazki();
    void ostreKrawedzie_data();
    void ostreKrawedzie();
    void nagrania_data();
    void nagrania();
    void rownaGlosnosc();
};

void TestBaza::pary()
{
    QVERIFY2(!KatalogBazy().isEmpty(), "Zasoby is not beside the tests");
    const QStringList obrazki = Nazwy(QStringLiteral("*.jpg"));
    QCOMPARE(obrazki.size(), LiczbaPar);

    QSet<QString> oczekiwane{QStringLiteral("LICENSE")};
    for (const QString &o : obrazki) {
        const QString rdzen = RdzenNazwy(o);
        oczekiwane << o << rdzen + QStringLiteral(".wav");
        QVERIFY2(QFileInfo::exists(KatalogBazy() + QLatin1Char('/') + rdzen + QStringLiteral(".wav")),
                 qPrintable(o + QStringLiteral(" has no recording")));
    }
    // The program writes its copy of the last recording here when it is run in the source tree.
    oczekiwane << QStringLiteral("kopia_ansii.wav");
    // A sub-folder is a category, checked as one below.
    const QStringList kategorie = Kategorie();
    for (const QString &plik : QDir(KatalogBazy()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        QVERIFY2(oczekiwane.contains(plik) || kategorie.contains(plik), qPrintable(plik + QStringLiteral(" belongs to no pair")));
    QVERIFY(QFileInfo(KatalogBazy() + QStringLiteral("/LICENSE")).size() > 0);
}

void TestBaza::nazwy()
{
    // The words are written as a child will read them, and the program's own catalogue must find
    // every one of them, Polish letters included.
    int zPolskimiLiterami = 0;
    const QStringList obrazki = Nazwy(QStringLiteral("*.jpg"));
    for (const QString &o : obrazki) {
        const QString rdzen = RdzenNazwy(o);
        QCOMPARE(o, rdzen + QStringLiteral(".jpg"));
        QCOMPARE(rdzen, rdzen.toLower());
        // A decomposed "ż" looks the same but is another file name for a program that types it.
        QCOMPARE(rdzen, rdzen.normalized(QString::NormalizationForm_C));
        for (const QChar z : rdzen)
            QVERIFY2(z.isLetter(), qPrintable(rdzen));
        if (rdzen.contains(QRegularExpression(QStringLiteral("[ąćęłńóśźż]"))))
            ++zPolskimiLiterami;
    }
    QVERIFY2(zPolskimiLiterami >= 5, "the base should show that Polish names work");

    TFileListBox katalog;
    katalog.setDirectory(KatalogBazy());
    QCOMPARE(katalog.Count(), LiczbaPar);
    QStringList znalezione;
    for (int i = 0; i < katalog.Count(); ++i)
        znalezione << katalog.Items(i);
    znalezione.sort();
    QCOMPARE(znalezione, obrazki);
}

void TestBaza::kategorie()
{
    // Categories named as a person writes them, each a folder of complete pairs named as the
    // folder's own are, which the program's catalogue lists one by one.
    const QStringList kategorie = Kategorie();
    QVERIFY2(kategorie.size() >= NajmniejKategorii, qPrintable(kategorie.join(QLatin1Char(' '))));
    int slow = LiczbaPar;
    for (const QString &k : kategorie) {
        const QString nazwa = k.section(QLatin1Char('/'), -1);
        QVERIFY2(nazwa.at(0).isUpper(), qPrintable(k));
        QCOMPARE(nazwa, nazwa.normalized(QString::NormalizationForm_C));
        for (const QChar z : nazwa)
            QVERIFY2(z.isLetter() || z == QLatin1Char(' '), qPrintable(k));

        const QDir katalog(KatalogBazy() + QLatin1Char('/') + k);
        const QStringList obrazki = katalog.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        const QStringList podkategorie = katalog.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY2(obrazki.size() >= 2 || !podkategorie.isEmpty(), qPrintable(k + QStringLiteral(" holds no words")));
        QSet<QString> oczekiwane;
        for (const QString &o : obrazki) {
            const QString rdzen = RdzenNazwy(o);
            QCOMPARE(o, rdzen + QStringLiteral(".jpg"));
            QCOMPARE(rdzen, rdzen.toLower());
            QCOMPARE(rdzen, rdzen.normalized(QString::NormalizationForm_C));
            for (const QChar z : rdzen)
                QVERIFY2(z.isLetter(), qPrintable(k + QLatin1Char('/') + rdzen));
            QVERIFY2(katalog.exists(rdzen + QStringLiteral(".wav")), qPrintable(k + QLatin1Char('/') + o + QStringLiteral(" has no recording")));
            oczekiwane << o << rdzen + QStringLiteral(".wav");
        }
        oczekiwane << QStringLiteral("kopia_ansii.wav");
        for (const QString &plik : katalog.entryList(QDir::Files | QDir::System | QDir::Hidden))
            QVERIFY2(oczekiwane.contains(plik), qPrintable(k + QLatin1Char('/') + plik + QStringLiteral(" belongs to no pair")));
        slow += obrazki.size();

        TFileListBox lista;
        lista.setDirectory(katalog.path());
        QCOMPARE(lista.Count(), obrazki.size());
    }
    QVERIFY2(slow >= NajmniejSlowWsumie, qPrintable(QString::number(slow)));
    QCOMPARE(WszystkieObrazki().size(), slow);
}

void TestBaza::gloskiDoCwiczen()
{
    // A therapist can start on any trained sound with the base alone: each begins at least two
    // words and stands inside or at the end of at least two. Spelled dż inside a word a child
    // knows has one Noto drawing (dżdżownica): that place asks for one word only.
    QHash<QString, QSet<QString>> naPoczatku, dalej;
    for (const QString &o : WszystkieObrazki()) {
        for (const TGloskaSlowa &g : GloskiSlowa(RdzenNazwy(o.section(QLatin1Char('/'), -1))))
            (g.pozycja == TPozycja::Naglos ? naPoczatku : dalej)[g.gloska].insert(o);
    }
    for (const QString &gloska : GloskiCwiczone()) {
        QVERIFY2(naPoczatku.value(gloska).size() >= 2, qPrintable(gloska + QStringLiteral(" begins too few words")));
        const int potrzeba = gloska == QStringLiteral("dż") ? 1 : 2;
        QVERIFY2(dalej.value(gloska).size() >= potrzeba, qPrintable(gloska + QStringLiteral(" stands inside or at the end of too few words")));
    }
}

void TestBaza::obrazki_data()
{
    QTest::addColumn<QString>("plik");
    for (const QString &o : WszystkieObrazki())
        QTest::newRow(qPrintable(o)) << o;
}

void TestBaza::obrazki()
{
    QFETCH(QString, plik);
    QImageReader czytnik(KatalogBazy() + QLatin1Char('/') + plik);
    czytnik.setDecideFormatFromContent(true);
    QCOMPARE(czytnik.format(), QByteArray("jpeg"));
    const QImage obraz = czytnik.read();
    QVERIFY2(!obraz.isNull(), qPrintable(czytnik.errorString()));

    // Landscape, about the size of a screen, so that it fills the window without blurring.
    QVERIFY(obraz.width() > obraz.height());
    QVERIFY(obraz.width() >= 800 && obraz.width() <= 1600);

    // One plain light background round one large object in the middle.
    const int w = obraz.width(), h = obraz.height();
    const QRgb tlo = obraz.pixel(2, 2);
    QVERIFY(JasneTlo(tlo));
    for (const QPoint r : {QPoint(w - 3, 2), QPoint(2, h - 3), QPoint(w - 3, h - 3), QPoint(w / 2, 2)})
        QVERIFY2(Roznica(obraz.pixel(r), tlo) < 12, "the background is not plain");
    int obiekt = 0, probek = 0;
    for (int y = h / 4; y < 3 * h / 4; y += 8) {
        for (int x = w / 4; x < 3 * w / 4; x += 8) {
            ++probek;
            if (Roznica(obraz.pixel(x, y), tlo) > 60)
                ++obiekt;
        }
    }
    QVERIFY2(obiekt * 5 > probek, "the middle of the picture is mostly background");
}

void TestBaza::ostreKrawedzie_data()
{
    obrazki_data();
}

void TestBaza::ostreKrawedzie()
{
    // Drawn at its own size, an object's outline rises from the background within a pixel or
    // two (JPEG's halved colour resolution adds a little); a small bitmap enlarged to this size
    // fades over 5-8 pixels. Edges met along rows, from both sides, are measured; the sharper
    // quarter of them tells the picture's sharpness, as curves crossed at a slant are wider.
    QFETCH(QString, plik);
    const QImage obraz = QImage(KatalogBazy() + QLatin1Char('/') + plik).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!obraz.isNull());
    const QRgb tlo = obraz.pixel(2, 2);
    std::vector<double> szerokosci;
    for (int y = obraz.height() / 4; y < 3 * obraz.height() / 4; y += 8) {
        std::vector<int> odleglosc;
        for (int x = 0; x < obraz.width(); ++x)
            odleglosc.push_back(Roznica(obraz.pixel(x, y), tlo));
        for (int strona = 0; strona < 2; ++strona) {
            const double s = SzerokoscKrawedzi(odleglosc);
            if (s >= 0)
                szerokosci.push_back(s);
            std::reverse(odleglosc.begin(), odleglosc.end());
        }
    }
    QVERIFY2(szerokosci.size() >= 40, "too few edges between the object and the background");
    std::sort(szerokosci.begin(), szerokosci.end());
    const double cwiartka = szerokosci[szerokosci.size() / 4];
    QVERIFY2(cwiartka <= 3.5, qPrintable(QStringLiteral("edges %1 px wide").arg(cwiartka)));
}

void TestBaza::nagrania_data()
{
    QTest::addColumn<QString>("plik");
    for (const QString &o : WszystkieObrazki())
        QTest::newRow(qPrintable(o)) << Nagranie(o);
}

void TestBaza::nagrania()
{
    QFETCH(QString, plik);
    const TNagranie n = Wczytaj(KatalogBazy() + QLatin1Char('/') + plik);
    QVERIFY2(n.otwarte, sf_strerror(nullptr));
    QCOMPARE(n.info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
    QCOMPARE(n.info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
    QCOMPARE(n.info.channels, 1);
    QVERIFY(n.info.samplerate >= 16000);
    const double sekundy = double(n.info.frames) / n.info.samplerate;
    QVERIFY2(sekundy >= 0.2 && sekundy <= 3.0, qPrintable(QString::number(sekundy)));
    QCOMPARE(qint64(n.probki.size()), qint64(n.info.frames));

    // Not clipped, and the word begins and ends close to the ends of the file: the silence that
    // the synthesiser puts round it is cut off, so the word follows the picture after the delay.
    QVERIFY(Szczyt(n.probki, 0, n.probki.size()) < 0.99);
    const size_t kawalek = size_t(n.info.samplerate / 20);
    QVERIFY2(Szczyt(n.probki, 0, kawalek) > 0.003, "leading silence");
    QVERIFY2(Szczyt(n.probki, n.probki.size() - kawalek, n.probki.size()) > 0.003, "trailing silence");
}

void TestBaza::rownaGlosnosc()
{
    // The categories' words too: a child's set mixes them with the folder's own.
    std::vector<double> poziomy;
    for (const QString &o : WszystkieObrazki()) {
        const TNagranie n = Wczytaj(KatalogBazy() + QLatin1Char('/') + Nagranie(o));
        QVERIFY(n.otwarte);
        poziomy.push_back(RmsDb(n.probki));
    }
    QVERIFY(int(poziomy.size()) >= NajmniejSlowWsumie);
    const auto [min, max] = std::minmax_element(poziomy.begin(), poziomy.end());
    QVERIFY2(*max - *min < 1.0, qPrintable(QStringLiteral("RMS from %1 to %2 dB").arg(*min).arg(*max)));
    QVERIFY2(*min > -30.0, "the recordings are too quiet");
}

QTEST_MAIN(TestBaza)
#include "tst_baza.moc"
