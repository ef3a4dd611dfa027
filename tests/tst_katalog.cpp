#include <QTest>

#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <stdexcept>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/pliki.h"
#include "catalogue/tfilelistbox.h"
#include "platform/wyliczanie.h"
#include "testutil.h"

namespace {

QStringList Pozycje(const TFileListBox &katalog)
{
    QStringList nazwy;
    for (int i = 0; i < katalog.Count(); ++i)
        nazwy << katalog.Items(i);
    return nazwy;
}

} // namespace

// The picture catalogue: which files are pictures, their order, the selection and the user's pick.
class TestKatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nazwyJakoBajty_data();
    void nazwyJakoBajty();
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }

    void przyjmowanie_data();
    void przyjmowanie();
    void porzadek_data();
    void porzadek();
    void nazwyNietypowe();
    void dziesiecTysiecy();
    void ponownyOdczytTylkoPrzyInnymTekscie();
    void ukrytyListujePrzyOdczycie();
    void listowanieZgory();
    void katalogBezObrazkow_data();
    void katalogBezObrazkow();
    void zaznaczenie();
    void wyborUzytkownika();
    void rdzen_data();
    void rdzen();
};

void TestKatalog::przyjmowanie_data()
{
    QTest::addColumn<QStringList>("pliki");
    QTest::addColumn<QStringList>("lista");

    QTest::newRow("wielkość liter zachowana, bez wpływu na porządek")
        << QStringList{"B.JPG", "a.jpg", "c.Jpg"} << QStringList{"a.jpg", "B.JPG", "c.Jpg"};
    QTest::newRow("inne rozszerzenia")
        << QStringList{"x.jpeg", "x.png", "x.jpg.txt", "x.jpg", "xjpg", "x.JPG "} << QStringList{"x.jpg"};
    // A dot name is the Unix way of hiding a file, so ".jpg" itself is hidden as well.
    QTest::newRow("ukryte") << QStringList{".h.jpg", ".jpg", "w.jpg"} << QStringList{"w.jpg"};
    // Categories are sub-folders: the folder's own list, which the plain start shows, leaves
    // their pictures out, at any depth, also where the folder has none of its own.
    QTest::newRow("kategorie")
        << QStringList{"Zwierzęta/kot.jpg", "Zwierzęta/Domowe/pies.jpg", "a.jpg"} << QStringList{"a.jpg"};
    QTest::newRow("same kategorie") << QStringList{"Zwierzęta/kot.jpg", "Dom/Kuchnia/łyżka.jpg"} << QStringList{};
}

void TestKatalog::przyjmowanie()
{
    QFETCH(QStringList, pliki);
    QFETCH(QStringList, lista);
    QTemporaryDir tmp;
    for (const QString &p : pliki) {
        QVERIFY(QDir(tmp.path()).mkpath(QFileInfo(p).path()));
        ZapiszJpeg(tmp.path(), p);
        QVERIFY(QFileInfo::exists(tmp.path() + QLatin1Char('/') + p));
    }

    TFileListBox katalog;
    katalog.setDirectory(tmp.path());
    const QStringList wynik = Pozycje(katalog);
    QCOMPARE(wynik, lista);
}

void TestKatalog::porzadek_data()
{
    QTest::addColumn<QStringList>("oczekiwany");

    QTest::newRow("cyfry jak znaki, kropka pierwsza")
        << QStringList{"10.jpg", "2.jpg", "kot.jpg", "kotek.jpg"};
    QTest::newRow("wielkość liter nigdy nie rozstrzyga") << QStringList{"Ala.jpg", "bocian.jpg", "Celina.jpg"};
    QTest::newRow("polskie litery po swojej literze podstawowej")
        << QStringList{"az.jpg", "ąb.jpg", "b.jpg", "lz.jpg", "łb.jpg", "m.jpg", "zz.jpg", "źa.jpg", "ża.jpg"};
    QTest::newRow("łącznik i apostrof prawie nic nie ważą")
        << QStringList{"coa.jpg", "co-op.jpg", "coop.jpg", "cor.jpg", "d'or.jpg", "dor.jpg", "dos.jpg"};
}

void TestKatalog::porzadek()
{
    QFETCH(QStringList, oczekiwany);
    // Wine's sort keys pass over '.' and the apostrophe, which Windows' own weigh: this order is
    // Windows', and Wine cannot show it.
    if (PodWine() && (oczekiwany.contains(QStringLiteral("kot.jpg")) || oczekiwany.contains(QStringLiteral("d'or.jpg"))))
        QSKIP("Wine's collation of punctuation is not Windows'");
    QTemporaryDir tmp;
    // Written in reverse so that neither the file system's order nor the input's can pass.
    for (auto it = oczekiwany.crbegin(); it != oczekiwany.crend(); ++it)
        ZapiszJpeg(tmp.path(), *it);

    TFileListBox katalog;
    katalog.setDirectory(tmp.path());
    const QStringList wynik = Pozycje(katalog);
    QCOMPARE(wynik, oczekiwany);
}

void TestKatalog::nazwyNietypowe()
{
    QTemporaryDir tmp;
    QStringList zwykle{"żółw w butach.jpg", "słońce.jpg", "🐱 kot.jpg", "r.jpg"};
    for (const QString &n : zwykle)
        ZapiszJpeg(tmp.path(), n);
    QFile::setPermissions(tmp.path() + "/r.jpg", QFile::ReadOwner);
    // A directory is no picture.
    QVERIFY(QDir(tmp.path()).mkdir("album.jpg"));
#ifdef Q_OS_UNIX
    // A link to a picture is a picture; a broken link or a pipe is not. (Windows has no pipes in
    // folders, and its shortcuts are files of their own.)
    zwykle.append("link.jpg");
    QVERIFY(QFile::link(tmp.path() + "/r.jpg", tmp.path() + "/link.jpg"));
    QVERIFY(QFile::link(tmp.path() + "/nie-ma.jpg", tmp.path() + "/zerwany.jpg"));
    QCOMPARE(::mkfifo(QFile::encodeName(tmp.path() + "/rura.jpg").constData(), 0600), 0);
    // A name that is not UTF-8 at all must not stop the listing.
    const QByteArray zla = QFile::encodeName(tmp.path()) + "/zle\xff\xfe.jpg";
    FILE *f = ::fopen(zla.constData(), "w");
    QVERIFY(f);
    ::fclose(f);
#endif

    TFileListBox katalog;
    katalog.setDirectory(tmp.path());
    const QStringList wynik = Pozycje(katalog);
    QFile::setPermissions(tmp.path() + "/r.jpg", QFile::ReadOwner | QFile::WriteOwner);
    for (const QString &n : zwykle)
        QVERIFY2(wynik.contains(n), qPrintable(wynik.join('|')));
    // The name that is no UTF-8 is listed too, where the listing can see it at all.
    QCOMPARE(wynik.size(), zwykle.size() + (PlikiJpgWidziNazwyBezKodowania ? 1 : 0));
}

void TestKatalog::dziesiecTysiecy()
{
    QTemporaryDir tmp;
    const QStringList slowa{"żaba", "Słońce", "jabłko", "kot", "Ćma", "łódź", "pies", "Źrebak"};
    for (int i = 0; i < 10000; ++i) {
        QFile plik(tmp.path() + QStringLiteral("/%1 %2.%3").arg(slowa[i % slowa.size()]).arg(i).arg(i % 3 ? "jpg" : "JPG"));
        QVERIFY(plik.open(QIODevice::WriteOnly));
    }
    ZapiszJpeg(tmp.path(), "inny.png");

    TFileListBox katalog;
    katalog.setDirectory(tmp.path());
    QCOMPARE(katalog.Count(), 10000);
    // Listed in the catalogue's order: sorting the listed names again changes nothing.
    const QStringList nazwy = Pozycje(katalog);
    QStringList posortowane = nazwy;
    std::reverse(posortowane.begin(), posortowane.end());
    TFileListBox::Sortuj(posortowane);
    QCOMPARE(posortowane, nazwy);
    katalog.setItemIndex(9999);
    QCOMPARE(katalog.ItemIndex(), 9999);
}

void TestKatalog::ponownyOdczytTylkoPrzyInnymTekscie()
{
    QTemporaryDir tmp;
    ZapiszJpeg(tmp.path(), "a.jpg");
    TFileListBox katalog;
    katalog.setDirectory(tmp.path());
    katalog.setItemIndex(0);
    ZapiszJpeg(tmp.path(), "b.jpg");

    katalog.setDirectory(tmp.path());
    QCOMPARE(katalog.Count(), 1);
    QCOMPARE(katalog.ItemIndex(), 0);

    // Another spelling of the same directory is another text: it rescans and drops the selection.
    katalog.setDirectory(tmp.path() + "/");
    QCOMPARE(katalog.Count(), 2);
    QCOMPARE(katalog.ItemIndex(), -1);
    QCOMPARE(katalog.Directory(), tmp.path() + "/");
}

void TestKatalog::listowanieZgory()
{
    QTemporaryDir a, b;
    for (const char *nazwa : {"żaba.jpg", "Ala.jpg", "kot.jpg"})
        ZapiszJpeg(a.path(), nazwa);
    ZapiszJpeg(b.path(), "x.jpg");
    const QStringList posortowane{"Ala.jpg", "kot.jpg", "żaba.jpg"};
    const int przed = TFileListBox::LiczbaListowan();

    // Taken by the next listing of the same folder, sorted as a listing of its own would be.
    TFileListBox::ListujZgory(a.path());
    TFileListBox pierwszy;
    pierwszy.setDirectory(a.path());
    QCOMPARE(pierwszy.Nazwy(), posortowane);
    QCOMPARE(TFileListBox::LiczbaListowan() - przed, 1);

    // Begun for one folder and then another one listed: that one's names, not the other's, and
    // the other listed anew when it is bound.
    TFileListBox::ListujZgory(a.path());
    TFileListBox drugi;
    drugi.setDirectory(b.path());
    QCOMPARE(drugi.Nazwy(), QStringList{"x.jpg"});
    ZapiszJpeg(a.path(), "bób.jpg");
    TFileListBox trzeci;
    trzeci.setDirectory(a.path());
    QCOMPARE(trzeci.Nazwy(), QStringList({"Ala.jpg", "bób.jpg", "kot.jpg", "żaba.jpg"}));
    QCOMPARE(TFileListBox::LiczbaListowan() - przed, 3);
}

void TestKatalog::ukrytyListujePrzyOdczycie()
{
    QTemporaryDir pierwszy, drugi;
    ZapiszJpeg(pierwszy.path(), "a.jpg");
    ZapiszJpeg(drugi.path(), "x.jpg");
    ZapiszJpeg(drugi.path(), "y.jpg");
    TFileListBox katalog;
    katalog.setDirectory(pierwszy.path());
    katalog.setItemIndex(0);
    const int poczatek = TFileListBox::LiczbaListowan();

    // A hidden catalogue given one text and then another lists only the last one, and a reader
    // finds it as if each had been listed at once: the names, the count, no selection.
    katalog.setDirectory(drugi.path() + "/nie-ma");
    katalog.setDirectory(drugi.path());
    QCOMPARE(TFileListBox::LiczbaListowan(), poczatek);
    QCOMPARE(katalog.ItemIndex(), -1);
    QCOMPARE(katalog.Count(), 2);
    QCOMPARE(katalog.Items(1), "y.jpg");
    QCOMPARE(TFileListBox::LiczbaListowan(), poczatek + 1);
    QCOMPARE(katalog.Count(), 2);
    QCOMPARE(TFileListBox::LiczbaListowan(), poczatek + 1);

    // Shown, the list holds the names of its text without any reader asking for them.
    katalog.setDirectory(pierwszy.path());
    katalog.show();
    QCOMPARE(katalog.model()->rowCount(), 1);
    // Visible, it lists at once.
    katalog.setDirectory(drugi.path());
    QCOMPARE(TFileListBox::LiczbaListowan(), poczatek + 3);
    QCOMPARE(katalog.model()->rowCount(), 2);
}

void TestKatalog::katalogBezObrazkow_data()
{
    QTest::addColumn<QString>("podkatalog");
    QTest::newRow("brak katalogu") << "nie-ma";
    QTest::newRow("plik") << "plik.jpg";
    QTest::newRow("pusty") << "pusty";
}

void TestKatalog::katalogBezObrazkow()
{
    QFETCH(QString, podkatalog);
    QTemporaryDir tmp;
    ZapiszJpeg(tmp.path(), "plik.jpg");
    QDir(tmp.path()).mkdir("pusty");
    TFileListBox katalog;
    katalog.setDirectory(tmp.path());
    QCOMPARE(katalog.Count(), 1);
    katalog.setDirectory(tmp.path() + "/" + podkatalog);
    QCOMPARE(katalog.Count(), 0);
    QCOMPARE(katalog.ItemIndex(), -1);
}

void TestKatalog::zaznaczenie()
{
    QTemporaryDir tmp;
    ZapiszJpeg(tmp.path(), "a.jpg");
    ZapiszJpeg(tmp.path(), "b.jpg");
    TFileListBox katalog;
    katalog.setDirectory(tmp.path());
    QSignalSpy wybory(&katalog, &TFileListBox::OnClick);

    QCOMPARE(katalog.ItemIndex(), -1);
    katalog.setItemIndex(1);
    QCOMPARE(katalog.ItemIndex(), 1);
    katalog.setItemIndex(-5);
    QCOMPARE(katalog.ItemIndex(), -1);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, katalog.setItemIndex(2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, katalog.Items(2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, katalog.Items(-1));
    QCOMPARE(katalog.ItemIndex(), -1);
    QCOMPARE(wybory.count(), 0);
}

void TestKatalog::wyborUzytkownika()
{
    QTemporaryDir tmp;
    for (const char *n : {"a.jpg", "b.jpg", "c.jpg"})
        ZapiszJpeg(tmp.path(), n);
    TFileListBox katalog;
    katalog.resize(140, 200);
    katalog.setDirectory(tmp.path());
    katalog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&katalog));
    QList<int> przyKazdym;
    connect(&katalog, &TFileListBox::OnClick, this, [&] { przyKazdym << katalog.ItemIndex(); });
    auto srodek = [&](int i) { return katalog.visualRect(katalog.model()->index(i, 0)).center(); };

    QTest::mouseClick(katalog.viewport(), Qt::LeftButton, {}, srodek(1));
    QCOMPARE(przyKazdym, QList<int>{1});
    // The picked item again: one more pick, as a child clicks the same word to hear it again.
    QTest::mouseClick(katalog.viewport(), Qt::LeftButton, {}, srodek(1));
    QCOMPARE(przyKazdym, (QList<int>{1, 1}));
    QTest::keyClick(&katalog, Qt::Key_Down);
    QCOMPARE(przyKazdym, (QList<int>{1, 1, 2}));
    // A key that moves nothing picks nothing.
    QTest::keyClick(&katalog, Qt::Key_Down);
    QCOMPARE(przyKazdym.size(), 3);
    katalog.setItemIndex(0);
    QCOMPARE(przyKazdym.size(), 3);

    // A disabled list takes no picks.
    katalog.setEnabled(false);
    QTest::mouseClick(katalog.viewport(), Qt::LeftButton, {}, srodek(2));
    QCOMPARE(przyKazdym.size(), 3);
}

void TestKatalog::rdzen_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("rdzen");
    QTest::newRow("zwykła") << "kot.jpg" << "kot";
    QTest::newRow("wielkie litery") << "KOT.JPG" << "KOT";
    QTest::newRow("mieszane") << "Dom.Jpg" << "Dom";
    QTest::newRow("tylko pierwsze") << "a.jpg.jpg" << "a.jpg";
    QTest::newRow("w środku") << "Kot.JPG w butach.jpg" << "Kot w butach.jpg";
    QTest::newRow("bez rozszerzenia") << "mama" << "mama";
    QTest::newRow("samo rozszerzenie") << ".jpg" << "";
    QTest::newRow("polskie litery nietknięte") << "ŻÓŁW.JPG" << "ŻÓŁW";
    // Only j, p and g ignore case: a dotless or accented look-alike is not the extension.
    QTest::newRow("litery podobne z wyglądu") << "x.jṕg.jpg" << "x.jṕg";
    QTest::newRow("zmiana wielkości zmieniająca długość") << "STRAßE.jpg" << "STRAßE";
}

void TestKatalog::rdzen()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, rdzen);
    QCOMPARE(RdzenNazwy(nazwa), rdzen);
}

void TestKatalog::nazwyJakoBajty_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<int>("zastapione"); // bytes that show as U+FFFD
    QTest::newRow("UTF-8 z polskimi literami") << QByteArray("żółw.jpg") << 0;
    QTest::newRow("UTF-8, cztery bajty") << QByteArray("\xF0\x9F\x90\xB1.jpg") << 0;
    QTest::newRow("CP1250 ż") << QByteArray("\xBF" "aba.jpg") << 1;
    QTest::newRow("CP1250 źdźbło") << QByteArray("\x9F" "d\x9F" "b\xB3o.jpg") << 3;
    QTest::newRow("samotny bajt kontynuacji") << QByteArray("a\x80" "b") << 1;
    QTest::newRow("ukośnik zapisany za długo") << QByteArray("\xC0\xAF.jpg") << 2;
    QTest::newRow("zakodowany surogat") << QByteArray("\xED\xA0\x80.jpg") << 3;
    QTest::newRow("poza Unicode") << QByteArray("\xF4\x90\x80\x80") << 4;
    QTest::newRow("sekwencja ucięta na końcu") << QByteArray("kot\xC5") << 1;
    QTest::newRow("0xFF") << QByteArray("\xFF.jpg") << 1;
}

void TestKatalog::nazwyJakoBajty()
{
    QFETCH(QByteArray, bajty);
    QFETCH(int, zastapione);
    if (zastapione > 0 && !PlikiJpgWidziNazwyBezKodowania)
        QSKIP("the portable implementation keeps only names that are valid UTF-8");
    const QString nazwa = NazwaZBajtow(bajty);
    // The bytes come back unchanged, whatever they were.
    QCOMPARE(BajtyNazwy(nazwa), bajty);
    const QString pokazana = NazwaDoPokazania(nazwa);
    QCOMPARE(pokazana.count(QChar::ReplacementCharacter), zastapione);
    if (zastapione == 0)
        QCOMPARE(nazwa, QString::fromUtf8(bajty));
}

QTEST_MAIN(TestKatalog)
#include "tst_katalog.moc"
