#include <QTest>

#include <QBuffer>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QThread>

#include <optional>
#include <random>

#include <unistd.h>

#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "main_window/tdekoderzgory.h"
#include "main_window/tobrazek.h"
#include "main_window/uoperacje.h"
#include "platform/pliki.h"
#include "platform/wyliczanie.h"
#include "podstawa/tzegar.h"
#include "settings/tdirectoryedit.h"
#include "settings/uparametry.h"
#include "testutil.h"

// Decoding ahead: the pictures that can come next are decoded beside the GUI thread. Nothing a
// user sees may change but the speed: the same pictures in the same order, the same failures.

namespace {

TFileListBox *Katalog()
{
    return FOperacje->FileListBox1;
}

TDekoderZgory *Dekoder()
{
    return FOperacje->Image1->DekoderZgory();
}

// Each picture gets a width of its own (40 + its catalogue position), so the picture area tells
// which one it shows.
void Rozroznij(const QString &zasoby)
{
    for (int i = 0; i < Katalog()->Count(); ++i)
        ZapiszJpeg(zasoby, Katalog()->Items(i), QSize(40 + i, 30));
}

QString Pokazany()
{
    const int i = FOperacje->Image1->RozmiarObrazu().width() - 40;
    if (i < 0 || i >= Katalog()->Count())
        return QString();
    return Katalog()->Items(i);
}

QStringList Historia()
{
    QStringList nazwy;
    for (TWezel *w = Lista->Pierwszy; w; w = w->Nastepny)
        nazwy << w->Nazwa;
    return nazwy;
}

void Dalej()
{
    FOperacje->BDalej->click();
}

void Wstecz()
{
    FOperacje->BWstecz->click();
}

// A pick in the picture list, as the list reports it.
void Wybierz(int i)
{
    Katalog()->setItemIndex(i);
    Q_EMIT Katalog()->OnClick();
}

QByteArray Jpeg(QSize rozmiar, QColor kolor)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(kolor);
    QByteArray jpeg;
    QBuffer bufor(&jpeg);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPEG", 90);
    return jpeg;
}

// A large photo-like JPEG (gradients and grain), slow enough to decode that a test can catch the
// decoder at work.
QString ZapiszDuze(const QString &katalog, const QString &nazwa, int ziarno)
{
    QImage obraz(QSize(4000, 3000), QImage::Format_RGB32);
    quint32 stan = quint32(ziarno) * 2654435761u + 1;
    for (int y = 0; y < obraz.height(); ++y) {
        QRgb *wiersz = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        for (int x = 0; x < obraz.width(); ++x) {
            stan ^= stan << 13;
            stan ^= stan >> 17;
            stan ^= stan << 5;
            const int z = int(stan % 25) - 12;
            wiersz[x] = qRgb(qBound(0, x / 16 + z, 255), qBound(0, y / 12 + z, 255), qBound(0, 128 + z, 255));
        }
    }
    const QString sciezka = katalog + QLatin1Char('/') + nazwa;
    return obraz.save(sciezka, "JPEG", 90) ? sciezka : QString();
}

// Waits until the thread has looked at every wished picture.
bool Gotowe()
{
    QDeadlineTimer termin(10000);
    while (!Dekoder()->Bezczynny()) {
        if (termin.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

} // namespace

class TestZgory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void takaSamaKolejnosc_data();
    void takaSamaKolejnosc();
    void podmienionyPlik_data();
    void podmienionyPlik();
    void nieWczytywalny_data();
    void nieWczytywalny();
    void nazwaZBajtow_data();
    void nazwaZBajtow();
    void granicaPamieci();
    void koniecWTrakcieDekodowania();
    void koniecProgramuWTrakcieDekodowania();
};

void TestZgory::init()
{
    QVERIFY(!FOperacje);
}

void TestZgory::takaSamaKolejnosc_data()
{
    QTest::addColumn<quint32>("ziarno");
    QTest::addColumn<int>("obrazkow");
    QTest::newRow("ziarno 7, 7 obrazków") << quint32(7) << 7;
    QTest::newRow("ziarno 12345, 3 obrazki") << quint32(12345) << 3;
    QTest::newRow("ziarno 99, 2 obrazki") << quint32(99) << 2;
    QTest::newRow("ziarno 2024, 12 obrazków") << quint32(2024) << 12;
}

void TestZgory::takaSamaKolejnosc()
{
    QFETCH(quint32, ziarno);
    QFETCH(int, obrazkow);
    QStringList nazwy;
    for (int i = 0; i < obrazkow; ++i)
        nazwy << QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));

    // The same 200 steps twice, decoding ahead on and off: Next mostly, Back and list picks mixed
    // in, and now and then a spell of alphabetical order.
    struct TPrzebieg
    {
        QStringList pokazane;
        QStringList ostatnie;
        QStringList historia;
        int trafienia = 0;
    };
    auto przebieg = [&](bool zgory) {
        TPrzebieg wynik;
        TProgram program(nazwy);
        Rozroznij(program.Zasoby());
        FParametry->CBGlos->setChecked(false);
        FParametry->RBRandom->setChecked(true);
        FOperacje->Image1->UstawDekodowanieZgory(zgory);
        RandSeed(ziarno);
        std::mt19937 skrypt(ziarno + 1);
        for (int krok = 0; krok < 200; ++krok) {
            const int rzut = int(skrypt() % 100);
            if (rzut < 55) {
                Dalej();
            } else if (rzut < 80) {
                Wstecz();
            } else if (rzut < 92) {
                Wybierz(int(skrypt() % unsigned(obrazkow)));
            } else {
                // Another order, and back again a few steps later.
                if (FParametry->RBRandom->isChecked())
                    FParametry->RBAlph->setChecked(true);
                else
                    FParametry->RBRandom->setChecked(true);
            }
            // Mostly the thread has had its time, as between a child's clicks; sometimes not.
            const bool czekaj = skrypt() % 4 != 0;
            if (zgory && czekaj && !Gotowe())
                return wynik;
            wynik.pokazane << Pokazany();
            wynik.ostatnie << OstatniaNazwa;
        }
        wynik.historia = Historia();
        wynik.trafienia = zgory ? Dekoder()->Trafienia() : 0;
        return wynik;
    };

    const TPrzebieg bez = przebieg(false);
    const TPrzebieg z = przebieg(true);
    QCOMPARE(bez.pokazane.size(), 200);
    QCOMPARE(z.pokazane.size(), 200);
    QCOMPARE(z.pokazane, bez.pokazane);
    QCOMPARE(z.ostatnie, bez.ostatnie);
    QCOMPARE(z.historia, bez.historia);
    QVERIFY(!bez.pokazane.contains(QString()));
    // The pictures were indeed taken from what was decoded ahead, most of the time.
    QVERIFY2(z.trafienia > 100, qPrintable(QStringLiteral("%1 clicks took a picture decoded ahead").arg(z.trafienia)));
}

void TestZgory::podmienionyPlik_data()
{
    QTest::addColumn<bool>("tenSamRozmiar");
    QTest::addColumn<bool>("zmianaNaMiejscu");
    QTest::newRow("przeniesiony na miejsce") << false << false;
    QTest::newRow("nadpisany w miejscu") << false << true;
    QTest::newRow("nadpisany w miejscu, ta sama długość") << true << true;
}

void TestZgory::podmienionyPlik()
{
    QFETCH(bool, tenSamRozmiar);
    QFETCH(bool, zmianaNaMiejscu);

    TProgram program;
    const QString zasoby = program.Zasoby();
    Rozroznij(zasoby);
    FParametry->CBGlos->setChecked(false);
    FParametry->RBAlph->setChecked(true);
    Dalej();
    QCOMPARE(Pokazany(), QStringLiteral("a.jpg"));
    QVERIFY(Gotowe());
    const int liczba = Dekoder()->Liczba();
    QVERIFY(liczba >= 2);

    // b.jpg, decoded ahead as a red picture 41 wide, becomes a blue one 90 wide.
    const QString b = zasoby + QStringLiteral("/b.jpg");
    QByteArray stary = Tresc(b);
    QByteArray nowy = Jpeg(QSize(90, 30), Qt::blue);
    if (tenSamRozmiar) {
        // Bytes after the end of a JPEG are ignored by its readers.
        const int dlugosc = int(qMax(stary.size(), nowy.size()));
        stary.append(QByteArray(dlugosc - stary.size(), '\0'));
        nowy.append(QByteArray(dlugosc - nowy.size(), '\0'));
        QVERIFY(Zapisz(b, stary));
        Dalej();
        Wstecz();
        QVERIFY(Gotowe());
        QCOMPARE(QFileInfo(b).size(), qint64(nowy.size()));
    }
    if (zmianaNaMiejscu) {
        QVERIFY(Zapisz(b, nowy));
    } else {
        QVERIFY(Zapisz(b + QStringLiteral(".nowy"), nowy));
        QVERIFY(QFile::remove(b));
        QVERIFY(QFile::rename(b + QStringLiteral(".nowy"), b));
    }
    const int trafienia = Dekoder()->Trafienia();
    Dalej();
    QCOMPARE(Katalog()->ItemIndex(), 1);
    QCOMPARE(FOperacje->Image1->RozmiarObrazu(), QSize(90, 30));
    const QImage &obraz = FOperacje->Image1->Obraz();
    const QRgb srodek = obraz.pixel(obraz.width() / 2, obraz.height() / 2);
    QVERIFY2(qBlue(srodek) > 200 && qRed(srodek) < 60, qPrintable(QString::number(srodek, 16)));
    QCOMPARE(Dekoder()->Trafienia(), trafienia);

    // Unchanged files are still taken from what was decoded ahead.
    QVERIFY(Gotowe());
    Dalej();
    QCOMPARE(Pokazany(), QStringLiteral("c.jpg"));
    QCOMPARE(Dekoder()->Trafienia(), trafienia + 1);
}

void TestZgory::nieWczytywalny_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<bool>("poDekodowaniu");
    // Broken before decoding ahead: the thread fails on it, and so does the click.
    QTest::newRow("ucięty, przed dekodowaniem") << "uciety" << false;
    QTest::newRow("tekst, przed dekodowaniem") << "tekst" << false;
    QTest::newRow("brak, przed dekodowaniem") << "usuniety" << false;
    // Broken after it was decoded ahead: the click must not show the old picture.
    QTest::newRow("ucięty, po dekodowaniu") << "uciety" << true;
    QTest::newRow("tekst, po dekodowaniu") << "tekst" << true;
    QTest::newRow("brak, po dekodowaniu") << "usuniety" << true;
    QTest::newRow("nieczytelny, po dekodowaniu") << "nieczytelny" << true;
}

void TestZgory::nieWczytywalny()
{
    QFETCH(QString, rodzaj);
    QFETCH(bool, poDekodowaniu);

    TProgram program;
    const QString zasoby = program.Zasoby();
    Rozroznij(zasoby);
    const QString b = zasoby + QStringLiteral("/b.jpg");
    const QByteArray dobry = Jpeg(QSize(400, 300), Qt::green);
    QVERIFY(Zapisz(b, dobry));
    FParametry->CBGlos->setChecked(true);
    FParametry->CBNazwy->setChecked(true);
    FParametry->RBAlph->setChecked(true);

    std::optional<TBezPrzywilejow> bezPrzywilejow;
    auto zepsuj = [&] {
        if (rodzaj == QLatin1String("uciety"))
            QVERIFY(Zapisz(b, dobry.left(dobry.size() / 2)));
        else if (rodzaj == QLatin1String("tekst"))
            QVERIFY(Zapisz(b, "To nie jest obrazek.\n"));
        else if (rodzaj == QLatin1String("usuniety"))
            QVERIFY(QFile::remove(b));
        else if (rodzaj == QLatin1String("nieczytelny")) {
            QVERIFY(QFile::setPermissions(b, QFileDevice::Permissions()));
            bezPrzywilejow.emplace();
            if (!bezPrzywilejow->Dziala())
                QSKIP("running as root without a way to give up its capabilities: mode 000 would not stop it");
        }
    };
    if (!poDekodowaniu)
        zepsuj();
    Dalej();
    QCOMPARE(Pokazany(), QStringLiteral("a.jpg"));
    const qint64 klucz = FOperacje->Image1->Obraz().cacheKey();
    QVERIFY(Gotowe());
    if (poDekodowaniu)
        zepsuj();
    if (QTest::currentTestFailed())
        return;
    // The lock of a's presentation ends first: a child cannot click sooner.
    QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
    FOperacje->PNazwa->hide();

    Dalej();
    bezPrzywilejow.reset();
    QCOMPARE(Katalog()->ItemIndex(), 1);
    QCOMPARE(FOperacje->Image1->Obraz().cacheKey(), klucz);
    QCOMPARE(FOperacje->Image1->RozmiarObrazu(), QSize(40, 30));
    QVERIFY(FOperacje->PNazwa->isHidden());
    QVERIFY(FOperacje->BDalej->isEnabled());
    QVERIFY(!FOperacje->Timer1->isActive());

    // And the next picture comes as usual.
    QVERIFY(Gotowe());
    Dalej();
    QCOMPARE(Pokazany(), QStringLiteral("c.jpg"));
}

void TestZgory::nazwaZBajtow_data()
{
    QTest::addColumn<QByteArray>("rdzen");
    // "żaba" as an archive made on Windows leaves it: CP1250, where ż is the byte 0xBF.
    QTest::newRow("bajt spoza UTF-8") << QByteArray("\xBF" "aba");
    // A name typed in a program that writes a byte-order mark first.
    QTest::newRow("znak BOM na początku") << QByteArray("\xEF\xBB\xBF" "kot");
}

void TestZgory::nazwaZBajtow()
{
#ifndef Q_OS_UNIX
    QSKIP("file names are UTF-16 here");
#else
    QFETCH(QByteArray, rdzen);
    if (!PlikiJpgWidziNazwyBezKodowania)
        QSKIP("the portable listing decodes names by Qt's rule");
    TProgram program({QStringLiteral("a.jpg")});
    const QString zasoby = program.Zasoby();
    const QByteArray plik = QFile::encodeName(zasoby) + '/' + rdzen + ".jpg";
    // Qt cannot name such a file to remove it with its directory.
    auto sprzatanie = qScopeGuard([&] { ::unlink(plik.constData()); });
    const QString tymczasowy = ZapiszJpeg(zasoby, QStringLiteral("tmp.jpg"), QSize(70, 30));
    QCOMPARE(::rename(QFile::encodeName(tymczasowy).constData(), plik.constData()), 0);
    FParametry->DEKatalog->setText(zasoby + QLatin1Char('/'));
    QCOMPARE(Katalog()->Count(), 2);
    FParametry->CBGlos->setChecked(false);
    FParametry->RBAlph->setChecked(true);
    // With two pictures Next after a.jpg leads to the other, wherever it sorts.
    Wybierz(Katalog()->Items(0) == QLatin1String("a.jpg") ? 0 : 1);
    QCOMPARE(FOperacje->Image1->RozmiarObrazu(), QSize(40, 30));
    QVERIFY(Gotowe());
    const int trafienia = Dekoder()->Trafienia();

    Dalej();

    // Shown, and taken from what was decoded ahead, not decoded again.
    QCOMPARE(BajtyNazwy(Katalog()->Items(Katalog()->ItemIndex())), rdzen + ".jpg");
    QCOMPARE(FOperacje->Image1->RozmiarObrazu(), QSize(70, 30));
    QCOMPARE(Dekoder()->Trafienia(), trafienia + 1);
#endif
}

void TestZgory::granicaPamieci()
{
    QStringList nazwy;
    for (int i = 0; i < 20; ++i)
        nazwy << QStringLiteral("z%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    TProgram program(nazwy);
    // Pictures larger than the area, so that each one kept costs the area's full size.
    for (int i = 0; i < Katalog()->Count(); ++i)
        ZapiszJpeg(program.Zasoby(), Katalog()->Items(i), QSize(1200 + i, 1000), QColor(10 * i, 100, 50));
    FParametry->RBRandom->setChecked(true);
    RandSeed(3);
    // Shown, as a change of size (full screen) happens to a window on screen; the first show
    // locks the buttons until its presentation's lock ends, then the steps go without sound.
    FParametry->CBGlos->setChecked(true);
    FOperacje->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
    QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
    FParametry->CBGlos->setChecked(false);

    TObrazek *obraz = FOperacje->Image1;
    const qreal dpr = obraz->devicePixelRatioF();
    const qint64 naObrazek = qint64(obraz->width() * dpr) * qint64(obraz->height() * dpr) * 4;
    std::mt19937 skrypt(5);
    int najwiecej = 0;
    QSet<int> pokazane;
    for (int krok = 0; krok < 60; ++krok) {
        const int rzut = int(skrypt() % 10);
        if (rzut < 6)
            Dalej();
        else if (rzut < 8)
            Wstecz();
        else if (rzut < 9)
            Wybierz(int(skrypt() % 20));
        else if (FParametry->RBAlph->isChecked())
            FParametry->RBRandom->setChecked(true);
        else
            FParametry->RBAlph->setChecked(true);
        QVERIFY(Gotowe());
        pokazane.insert(obraz->RozmiarObrazu().width());
        const int liczba = Dekoder()->Liczba();
        najwiecej = qMax(najwiecej, liczba);
        QVERIFY2(liczba <= TDekoderZgory::NajwiecejObrazkow, qPrintable(QString::number(liczba)));
        QVERIFY2(Dekoder()->Bajty() <= TDekoderZgory::NajwiecejObrazkow * naObrazek,
                 qPrintable(QString::number(Dekoder()->Bajty())));
    }
    // Many pictures went by, and the bound was reached, so it was the bound that held.
    QVERIFY2(pokazane.size() >= 10, qPrintable(QString::number(pokazane.size())));
    QVERIFY(najwiecej >= 4);

    // Another size of the area drops everything decoded for the old one; the next wish decodes
    // at the new size.
    obraz->resize(300, 200);
    QCOMPARE(Dekoder()->Liczba(), 0);
    QCOMPARE(Dekoder()->Bajty(), 0);
    Dalej();
    QVERIFY(Gotowe());
    QVERIFY(Dekoder()->Liczba() > 0);
    QVERIFY(Dekoder()->Bajty() <= TDekoderZgory::NajwiecejObrazkow * qint64(300 * dpr) * qint64(200 * dpr) * 4);
    const int trafienia = Dekoder()->Trafienia();
    Dalej();
    QCOMPARE(Dekoder()->Trafienia(), trafienia + 1);
    QVERIFY(obraz->Obraz().width() <= int(300 * dpr));
}

void TestZgory::koniecWTrakcieDekodowania()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QStringList duze;
    for (int i = 0; i < 3; ++i) {
        duze << ZapiszDuze(tmp.path(), QStringLiteral("duze%1.jpg").arg(i), i);
        QVERIFY(!duze.last().isEmpty());
    }
    const int przerwane = TDekoderZgory::Przerwane();
    auto *obrazek = new TObrazek;
    obrazek->resize(563, 472);
    obrazek->Przewiduj(duze);
    QDeadlineTimer termin(10000);
    while (!obrazek->DekoderZgory()->Dekoduje() && !termin.hasExpired())
        QThread::yieldCurrentThread();
    QVERIFY(obrazek->DekoderZgory()->Dekoduje());
    // Three big photos take the thread a while; the end must not wait for them.
    delete obrazek;
    QCOMPARE(TDekoderZgory::Przerwane(), przerwane + 1);
}

void TestZgory::koniecProgramuWTrakcieDekodowania()
{
    // The whole program, ended by its event loop while its first pictures ahead are decoded.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString zasoby = tmp.path() + QStringLiteral("/Zasoby");
    QVERIFY(QDir().mkpath(zasoby));
    for (int i = 0; i < 4; ++i)
        QVERIFY(!ZapiszDuze(zasoby, QStringLiteral("d%1.jpg").arg(i), i).isEmpty());
    QProcess proces;
    proces.setWorkingDirectory(tmp.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    proces.setProcessEnvironment(env);
    proces.start(QStringLiteral(POMOCNIK_STARTU), {QStringLiteral("--quit")});
    QVERIFY(proces.waitForFinished(60000));
    const QByteArray wyjscie = proces.readAllStandardOutput();
    const QByteArray bledy = proces.readAllStandardError();
    QCOMPARE(proces.exitStatus(), QProcess::NormalExit);
    QCOMPARE(proces.exitCode(), 0);
    QVERIFY2(wyjscie.contains("LOOP ENDED"), wyjscie.constData());
    QVERIFY2(!bledy.contains("QThread"), bledy.constData());
}

QTEST_MAIN(TestZgory)
#include "tst_zgory.moc"
