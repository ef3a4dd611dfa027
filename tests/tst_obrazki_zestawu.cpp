/*
 * Builds one picture tree on disk and checks, row by row, which names ObrazkiZestawu returns for a
 * word set, in what order, and how OpisZestawu describes that set. initTestCase makes the tree
 * once and the rows of obrazki only read it, so they do not depend on one another. Each row is
 * turned into a TZestaw, run against the tree or a sub-folder of it, and compared as an ordered
 * list. The folder-count limit is tested in a separate temporary folder, which keeps its thousands
 * of folders out of the shared tree.
 */
#include <QTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/pliki.h"
#include "profil/zestaw.h"
#include "testutil.h"

// Which pictures of a folder's tree a child's word set holds, and in what order: one tree made
// at run time with nested categories, one stem in three places, a hidden folder and file, a file
// that is no picture, links that lead back up, and a category whose name is no UTF-8.
class TestObrazkiZestawu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    // The root of the shared tree, set in initTestCase before the first call of Obrazek, which
    // builds its paths from it.
    QString m_katalog;
    QString m_bezKodowania; // the category "Ubranie" with CP1250's "ą" as its last byte

    // Takes a path relative to m_katalog and makes its folders first, so
    // "Zwierzęta/Domowe/pies.jpg" needs no separate setup for either category.
    void Obrazek(const QString &wzgledna)
    {
        const QString sciezka = m_katalog + QLatin1Char('/') + wzgledna;
        QVERIFY(QDir().mkpath(QFileInfo(sciezka).path()));
        ZapiszJpeg(QFileInfo(sciezka).path(), QFileInfo(sciezka).fileName());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        // One level below the temporary folder, so that a file can be prepared beside the tree
        // without being counted in it.
        m_katalog = m_tmp.filePath(QStringLiteral("Zasoby"));
        for (const char *o : {"a.jpg", "b.JPG", "kot.jpg", ".ukryty.jpg", "Zwierzęta/kot.jpg", "Zwierzęta/żaba.jpg",
                              "Zwierzęta/Domowe/pies.jpg", "Dom/kot.jpg", "Dom/stół.jpg", "Dom/szafa.jpg",
                              ".schowek/tajny.jpg"})
            Obrazek(QString::fromUtf8(o));
        QVERIFY(Zapisz(m_katalog + QStringLiteral("/notatka.txt"), "nie obrazek"));
        QVERIFY(Zapisz(m_katalog + QStringLiteral("/Dom/kot.wav"), "nagranie obok, nie obrazek"));
        // Loops: a folder's link to itself and one back to the root, two levels down.
        QVERIFY(::symlink(".", QFile::encodeName(m_katalog + QStringLiteral("/Dom/petla")).constData()) == 0);
        QVERIFY(::symlink("../..", QFile::encodeName(m_katalog + QStringLiteral("/Zwierzęta/Domowe/wstecz")).constData()) == 0);
        // A lone 0xB9 is a UTF-8 continuation byte with no lead byte, so the name is invalid as
        // UTF-8. The path is therefore put together as bytes and passed to the system calls
        // directly.
        const QByteArray ubranie = QFile::encodeName(m_katalog) + "/Ubranie\xb9";
        QVERIFY(::mkdir(ubranie.constData(), 0700) == 0);
        m_bezKodowania = NazwaZBajtow("Ubranie\xb9");
        // Written under an ordinary name outside the tree, then moved by rename, which takes the
        // target folder's raw bytes.
        const QString but = ZapiszJpeg(m_tmp.path(), QStringLiteral("but.jpg"));
        QVERIFY(::rename(QFile::encodeName(but).constData(), (ubranie + "/but.jpg").constData()) == 0);
    }

    void cleanupTestCase()
    {
        // Qt cannot name what is no UTF-8: the folder goes by its bytes, so the rest can go too.
        const QByteArray ubranie = QFile::encodeName(m_katalog) + "/Ubranie\xb9";
        // The picture goes first, because rmdir removes only an empty folder.
        QCOMPARE(::unlink((ubranie + "/but.jpg").constData()), 0);
        QCOMPARE(::rmdir(ubranie.constData()), 0);
    }

    // A tree of more folders than any picture base (the root of a disk chosen by a slip) is
    // walked no further: its own pictures alone, none of the categories, at once.
    void drzewoZaDuze()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        ZapiszJpeg(tmp.path(), QStringLiteral("a.jpg"));
        QDir korzen(tmp.path());
        // The number is padded to four digits, giving k0000 to k2000: 2001 folders.
        for (int i = 0; i < 2001; ++i)
            QVERIFY(korzen.mkdir(QStringLiteral("k%1").arg(i, 4, 10, QLatin1Char('0'))));
        // The picture that tells the two outcomes apart: absent from the list with 2001
        // sub-folders, present with 2000.
        ZapiszJpeg(tmp.path() + QStringLiteral("/k0000"), QStringLiteral("b.jpg"));
        QCOMPARE(ObrazkiZestawu(tmp.path(), TZestaw()), QStringList{QStringLiteral("a.jpg")});
        // One folder fewer is a base.
        QVERIFY(korzen.rmdir(QStringLiteral("k2000")));
        QCOMPARE(ObrazkiZestawu(tmp.path(), TZestaw()), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("k0000/b.jpg")}));
    }

    void obrazki_data()
    {
        QTest::addColumn<QString>("katalog");
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QStringList>("lista"); // the chosen categories or words
        QTest::addColumn<QString>("filtrKategorii");
        QTest::addColumn<QString>("filtrNazwy");
        QTest::addColumn<QString>("gloska");
        QTest::addColumn<QStringList>("oczekiwane");
        QTest::addColumn<QString>("opis");
        // The kinds travel through the table as plain int, and obrazki casts them back to
        // TRodzajZestawu.
        const int caly = int(TRodzajZestawu::CalyKatalog), kategorie = int(TRodzajZestawu::Kategorie),
                  slowa = int(TRodzajZestawu::Slowa), filtr = int(TRodzajZestawu::Filtr);
        // Also shows that "b.JPG" counts as a picture despite its capitals, that hidden names stay
        // out, and that the two links add no picture a second time.
        QTest::newRow("the whole tree, each folder before its sub-folders")
            << QString() << caly << QStringList() << QString() << QString() << QString()
            << QStringList{"a.jpg", "b.JPG", "kot.jpg", "Dom/kot.jpg", "Dom/stół.jpg", "Dom/szafa.jpg", "@/but.jpg",
                           "Zwierzęta/kot.jpg", "Zwierzęta/żaba.jpg", "Zwierzęta/Domowe/pies.jpg"}
            << "caly";
        QTest::newRow("a category holds its sub-categories")
            << QString() << kategorie << QStringList{"Zwierzęta"} << QString() << QString() << QString()
            << QStringList{"Zwierzęta/kot.jpg", "Zwierzęta/żaba.jpg", "Zwierzęta/Domowe/pies.jpg"} << "kategorie:Zwierzęta";
        QTest::newRow("categories in the tree's order, not the chosen one")
            << QString() << kategorie << QStringList{"Zwierzęta/Domowe", "Dom"} << QString() << QString() << QString()
            << QStringList{"Dom/kot.jpg", "Dom/stół.jpg", "Dom/szafa.jpg", "Zwierzęta/Domowe/pies.jpg"}
            << "kategorie:Zwierzęta/Domowe,Dom";
        // "Zwierz" begins "Zwierzęta" and "Do" begins "Dom", yet neither selects anything; the
        // description still lists both as chosen.
        QTest::newRow("a category's name is no prefix of another's")
            << QString() << kategorie << QStringList{"Zwierz", "Do"} << QString() << QString() << QString() << QStringList()
            << "kategorie:Zwierz,Do";
        QTest::newRow("a category named by its bytes")
            << QString() << kategorie << QStringList{"@"} << QString() << QString() << QString() << QStringList{"@/but.jpg"}
            << "kategorie:@";
        QTest::newRow("no category: nothing") << QString() << kategorie << QStringList() << QString() << QString()
                                              << QString() << QStringList() << "kategorie:";
        // Four words are asked for and two come back: "Dom/nie-ma.jpg" does not exist and
        // "Dom/kot.wav" is no picture. "Dom/kot.jpg" stays out since a word is a whole path, not a
        // stem. The result follows the tree's order, while the description counts all four.
        QTest::newRow("words: one stem in two places, a word gone")
            << QString() << slowa << QStringList{"Zwierzęta/kot.jpg", "kot.jpg", "Dom/nie-ma.jpg", "Dom/kot.wav"}
            << QString() << QString() << QString() << QStringList{"kot.jpg", "Zwierzęta/kot.jpg"} << "slowa:4";
        QTest::newRow("words: hidden ones are none")
            << QString() << slowa << QStringList{".schowek/tajny.jpg", ".ukryty.jpg"} << QString() << QString()
            << QString() << QStringList() << "slowa:2";
        QTest::newRow("filter: a part of the name, letter case aside")
            << QString() << filtr << QStringList() << QString() << "KOT" << QString()
            << QStringList{"kot.jpg", "Dom/kot.jpg", "Zwierzęta/kot.jpg"} << "filtr:nazwa=KOT";
        // The name filter looks at the file name alone: "Zwierzęta" itself contains an "a", but
        // kot.jpg and pies.jpg do not, so only żaba.jpg passes.
        QTest::newRow("filter: a category and a part of the name")
            << QString() << filtr << QStringList() << "Zwierzęta" << "a" << QString()
            << QStringList{"Zwierzęta/żaba.jpg"} << "filtr:kategoria=Zwierzęta,nazwa=a";
        QTest::newRow("filter: a trained sound") << QString() << filtr << QStringList() << QString() << QString() << "sz"
                                                 << QStringList{"Dom/szafa.jpg"} << "filtr:gloska=sz";
        // The same pictures as for the whole tree; only the description differs.
        QTest::newRow("filter: nothing asked, everything through")
            << QString() << filtr << QStringList() << QString() << QString() << QString()
            << QStringList{"a.jpg", "b.JPG", "kot.jpg", "Dom/kot.jpg", "Dom/stół.jpg", "Dom/szafa.jpg", "@/but.jpg",
                           "Zwierzęta/kot.jpg", "Zwierzęta/żaba.jpg", "Zwierzęta/Domowe/pies.jpg"}
            << "filtr:";
        // Names are relative to the folder given, so "Dom/kot.jpg" becomes "kot.jpg".
        QTest::newRow("a sub-folder as the folder") << "Dom" << caly << QStringList() << QString() << QString()
                                                    << QString() << QStringList{"kot.jpg", "stół.jpg", "szafa.jpg"}
                                                    << "caly";
        QTest::newRow("no folder") << "nie-ma" << caly << QStringList() << QString() << QString() << QString()
                                   << QStringList() << "caly";
    }
    void obrazki()
    {
        QFETCH(QString, katalog);
        QFETCH(int, rodzaj);
        QFETCH(QStringList, lista);
        QFETCH(QString, filtrKategorii);
        QFETCH(QString, filtrNazwy);
        QFETCH(QString, gloska);
        QFETCH(QStringList, oczekiwane);
        QFETCH(QString, opis);
        // "@" stands for the category whose name is no UTF-8, kept as its bytes.
        const auto podstaw = [this](QStringList l) {
            // Only a leading "@" that is a whole path component is replaced, and just that one
            // character: "@/but.jpg" keeps its "/but.jpg". The list is a copy, so the fetched row
            // stays as it was.
            for (QString &s : l)
                if (s == QLatin1String("@") || s.startsWith(QLatin1String("@/")))
                    s.replace(0, 1, m_bezKodowania);
            return l;
        };
        TZestaw z;
        // The kind must be set before the next statement, which uses it to decide whether the
        // row's list goes into kategorie or slowa.
        z.rodzaj = TRodzajZestawu(rodzaj);
        (z.rodzaj == TRodzajZestawu::Kategorie ? z.kategorie : z.slowa) = podstaw(lista);
        // Set for every kind; rows that do not filter carry empty strings here.
        z.filtrKategorii = filtrKategorii;
        z.filtrNazwy = filtrNazwy;
        z.filtrGlosek.gloska = gloska;
        const QString folder = katalog.isEmpty() ? m_katalog : m_katalog + QLatin1Char('/') + katalog;
        const QStringList obrazki = ObrazkiZestawu(folder, z);
        QCOMPARE(obrazki, podstaw(oczekiwane));
        // Every name opens as it is given: its bytes come back.
        for (const QString &o : obrazki)
            QVERIFY2(JestPlikiem(folder + QLatin1Char('/') + o), qPrintable(NazwaDoPokazania(o)));
        // The row's text has its "@" swapped as well, so the description must hold the category's
        // name in the same form as the list does.
        QCOMPARE(OpisZestawu(z), opis.replace(QLatin1Char('@'), m_bezKodowania));
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestObrazkiZestawu)

#include "tst_obrazki_zestawu.moc"
