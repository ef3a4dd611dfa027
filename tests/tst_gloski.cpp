#include <QTest>

#include "podstawa/gloski.h"

// The trained sounds of a word as a speech therapist hears them. The expected tags were written
// from the rules of docs/GLOSKI.md word by word, not taken from the program's output.
class TestGloski : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slowa_data();
    void slowa();
    void zapisIOdczyt_data();
    void zapisIOdczyt();
};

void TestGloski::slowa_data()
{
    QTest::addColumn<QString>("rdzen");
    QTest::addColumn<QString>("gloski");

    const char *const wiersze[][2] = {
        // The ones a therapist names first.
        {"szafa", "sz-naglos"},
        {"kosz", "k-naglos sz-wyglos"},
        {"jeż", "sz-wyglos"},
        {"żaba", "ż-naglos"},
        {"rzeka", "ż-naglos k-srodglos"},
        {"morze", "ż-srodglos"},
        {"trzy", "sz-srodglos"},
        {"krzesło", "k-naglos sz-srodglos s-srodglos"},
        {"czapka", "cz-naglos k-srodglos"},
        {"klucz", "k-naglos l-srodglos cz-wyglos"},
        {"dżem", "dż-naglos"},
        {"dzwon", "dz-naglos"},
        {"cebula", "c-naglos l-srodglos"},
        {"nos", "s-wyglos"},
        {"koza", "k-naglos z-srodglos"},
        {"wóz", "s-wyglos"},
        {"ślimak", "ś-naglos l-srodglos k-wyglos"},
        {"ciocia", "ć-naglos ć-srodglos"},
        {"dzieci", "dź-naglos ć-srodglos"},
        {"źrebak", "ź-naglos r-srodglos k-wyglos"},
        {"gęś", "g-naglos ś-wyglos"},
        {"łódź", "ć-wyglos"},
        {"róg", "r-naglos k-wyglos"},
        {"rower", "r-naglos r-wyglos"},
        {"lis", "l-naglos s-wyglos"},
        {"noga", "g-srodglos"},
        {"łyżka", "sz-srodglos k-srodglos"},
        {"marznąć", "r-srodglos z-srodglos ć-wyglos"},
        {"chrzan", "sz-srodglos"},
        // Digraphs, soft sounds with and without their own i.
        {"sok", "s-naglos k-wyglos"},
        {"zamek", "z-naglos k-wyglos"},
        {"cukier", "c-naglos k-srodglos r-wyglos"},
        {"dziadek", "dź-naglos k-wyglos"},
        {"dzik", "dź-naglos k-wyglos"},
        {"Dzik", "dź-naglos k-wyglos"},
        {"sanki", "s-naglos k-srodglos"},
        {"zebra", "z-naglos r-srodglos"},
        {"ser", "s-naglos r-wyglos"},
        {"lody", "l-naglos"},
        {"kot", "k-naglos"},
        {"groch", "g-naglos r-srodglos"},
        {"sowa", "s-naglos"},
        {"słoń", "s-naglos"},
        {"miś", "ś-wyglos"},
        {"kość", "k-naglos ś-srodglos ć-wyglos"},
        {"buzia", "ź-srodglos"},
        {"ciastko", "ć-naglos s-srodglos k-srodglos"},
        {"kaczka", "k-naglos cz-srodglos k-srodglos"},
        {"gruszka", "g-naglos r-srodglos sz-srodglos k-srodglos"},
        {"dżungla", "dż-naglos g-srodglos l-srodglos"},
        {"lalka", "l-naglos l-srodglos k-srodglos"},
        {"zając", "z-naglos c-wyglos"},
        {"wieża", "ż-srodglos"},
        {"wiewiórka", "r-srodglos k-srodglos"},
        // Voicing: at the end, before a voiceless sound, before a voiced one; w and rz follow.
        {"ząb", "z-naglos"},
        {"samochód", "s-naglos"},
        {"żółw", "ż-naglos"},
        {"ptak", "k-wyglos"},
        {"pies", "s-wyglos"},
        {"pociąg", "ć-srodglos k-wyglos"},
        {"książka", "k-naglos ś-srodglos sz-srodglos k-srodglos"},
        {"prośba", "r-srodglos ź-srodglos"},
        {"liczba", "l-naglos dż-srodglos"},
        {"także", "g-srodglos ż-srodglos"},
        {"swój", "s-naglos"},
        {"kwiat", "k-naglos"},
        {"gwiazda", "g-naglos z-srodglos"},
        {"rzodkiewka", "ż-naglos k-srodglos"},
        {"brzoza", "ż-srodglos z-srodglos"},
        {"grzyb", "g-naglos ż-srodglos"},
        {"drzewo", "ż-srodglos"},
        {"strzała", "s-naglos sz-srodglos"},
        {"twarz", "sz-wyglos"},
        // Exceptions: rz as r+z, dz as d+z after a prefix.
        {"zamarznąć", "z-naglos r-srodglos z-srodglos ć-wyglos"},
        {"odzwyczaić", "z-srodglos cz-srodglos ć-wyglos"},
        {"podziemie", "ź-srodglos"},
        // More than one word, letters from elsewhere, no letters at all.
        {"czerwony samochód", "cz-naglos r-srodglos s-naglos"},
        {"taxi", "k-srodglos s-srodglos"},
        {"12", ""},
        {"", ""},
        {"\xF0\x9F\x98\x80", ""},
    };
    for (const auto &w : wiersze)
        QTest::newRow(w[0]) << QString::fromUtf8(w[0]) << QString::fromUtf8(w[1]);
}

void TestGloski::slowa()
{
    QFETCH(QString, rdzen);
    QFETCH(QString, gloski);
    QCOMPARE(ZapiszGloski(GloskiSlowa(rdzen)), gloski);
}

void TestGloski::zapisIOdczyt_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("dobry");
    QTest::addColumn<QString>("wynik"); // what is read, written back; or the first bad item

    QTest::newRow("dobry") << "sz-naglos k-wyglos" << true << "sz-naglos k-wyglos";
    QTest::newRow("odstepy i powtorzenie") << "  ż-srodglos   ż-srodglos " << true << "ż-srodglos";
    QTest::newRow("pusty") << "" << true << "";
    QTest::newRow("nieznana gloska") << "sz-naglos th-wyglos" << false << "th-wyglos";
    QTest::newRow("nieznana pozycja") << "r-srodek" << false << "r-srodek";
    QTest::newRow("bez pozycji") << "r" << false << "r";
    QTest::newRow("bez gloski") << "-naglos" << false << "-naglos";
}

void TestGloski::zapisIOdczyt()
{
    QFETCH(QString, tekst);
    QFETCH(bool, dobry);
    QFETCH(QString, wynik);
    QVector<TGloskaSlowa> gloski{{QStringLiteral("l"), TPozycja::Naglos}};
    QString zly;
    QCOMPARE(CzytajGloski(tekst, &gloski, &zly), dobry);
    if (dobry)
        QCOMPARE(ZapiszGloski(gloski), wynik);
    else {
        QCOMPARE(zly, wynik);
        // A bad line leaves what the caller held as it was.
        QCOMPARE(ZapiszGloski(gloski), QStringLiteral("l-naglos"));
    }
}

QTEST_GUILESS_MAIN(TestGloski)
#include "tst_gloski.moc"
