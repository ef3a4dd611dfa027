/*
 * Checks how Polish words are turned into tags of trained sounds, each a sound and its place in
 * the word, and how hand-written corrections to those tags are read, changed and used as a filter.
 * The _data slots fill tables of rows, and QtTest runs the slot of the same name once for each
 * row. Tags are compared as text through ZapiszGloski, which makes that writer and its reader
 * CzytajGloski part of what most checks rest on. The correction tests work on a real file in a
 * temporary folder of their own and compare its bytes afterwards, so a change to spacing, line
 * order or line ends shows up as a failure.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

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
    void poprawkiZRecznegoPliku();
    void zmianaPoprawek_data();
    void zmianaPoprawek();
    void pelnyDysk();
    void filtr_data();
    void filtr();
};

namespace {

// Gives "-" when the file cannot be opened, so that a missing file differs from an empty one,
// which gives an empty array. The tables of zmianaPoprawek use the same "-" for "no file".
QByteArray CzytajPlik(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("-");
}

// Replaces what the file held. The QFile closes as the function returns, so the code under test
// can open the path straight away.
bool ZapiszTekst(const QString &sciezka, const QByteArray &dane)
{
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size();
}

} // namespace

// Each row is named after its word, so a failure says which word went wrong.
void TestGloski::slowa_data()
{
    QTest::addColumn<QString>("rdzen");
    QTest::addColumn<QString>("gloski");

    // A word and its expected tags, in the order the sounds come in the word. The tag follows the
    // sound and not the spelling: "jeż" ends in sz, "także" has g because k stands before ż, while
    // "swój" keeps its s before w. Sounds outside the trained set get no tag, so "łódź" has only
    // its final ć. A sound met twice in the same place is tagged once: "rzodkiewka" has two k
    // inside and one k-srodglos.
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
    // Comparing the written form checks the order of the tags as well as the tags, and a failure
    // prints both lists.
    QCOMPARE(ZapiszGloski(GloskiSlowa(rdzen)), gloski);
}

void TestGloski::zapisIOdczyt_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("dobry");
    QTest::addColumn<QString>("wynik"); // what is read, written back; or the first bad item

    QTest::newRow("dobry") << "sz-naglos k-wyglos" << true << "sz-naglos k-wyglos";
    // Runs of spaces separate items just as one does, and a repeated tag is kept once.
    QTest::newRow("odstepy i powtorzenie") << "  ż-srodglos   ż-srodglos " << true << "ż-srodglos";
    QTest::newRow("pusty") << "" << true << "";
    // The bad item comes after a good one, so this row also shows that sz-naglos, already read by
    // then, does not reach the caller's list.
    QTest::newRow("nieznana gloska") << "sz-naglos th-wyglos" << false << "th-wyglos";
    QTest::newRow("nieznana pozycja") << "r-srodek" << false << "r-srodek";
    QTest::newRow("bez pozycji") << "r" << false << "r";
    // A known place is not enough: the sound before the hyphen must be there too.
    QTest::newRow("bez gloski") << "-naglos" << false << "-naglos";
}

void TestGloski::zapisIOdczyt()
{
    QFETCH(QString, tekst);
    QFETCH(bool, dobry);
    QFETCH(QString, wynik);
    // The list starts with a tag that no row contains. A good line has to replace it, not add to
    // it: the row "pusty" expects an empty list. After a bad line it has to be still there.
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

// Reads one file that mixes good and bad lines, then checks three things in turn: the warnings,
// the corrections kept, and the tags a picture ends up with.
void TestGloski::poprawkiZRecznegoPliku()
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    // A correction counts only if its picture is in the folder, so these files must exist before
    // the reading. lis.jpg is left out on purpose, to have its line refused.
    for (const char *n : {"kot.jpg", "szafa.jpg", "rower.jpg", "żaba.jpg", "jeż.jpg"})
        QVERIFY(ZapiszTekst(dir.filePath(QString::fromUtf8(n)), "x"));
    // As an adult's editor leaves it: a byte-order mark, CR LF, comments, garbage.
    const QByteArray plik = "\xEF\xBB\xBF# poprawki logopedy\r\n"
                            "kot.jpg\tk-naglos\r\n"
                            "\r\n"
                            "szafa.jpg sz-naglos\n"
                            "lis.jpg\tl-naglos\n"
                            "rower.jpg\tth-naglos\n"
                            "rower.jpg\tr-gdzies\n"
                            "../kot.jpg\tk-naglos\n"
                            "  # wcięty komentarz\n"
                            "żaba.jpg\t  ż-naglos   b-srodglos\n"
                            "żaba.jpg\tż-naglos\n"
                            "jeż.jpg\t\n";
    const QString sciezka = dir.filePath(QString::fromLatin1(PlikPoprawekGlosek));
    QVERIFY(ZapiszTekst(sciezka, plik));
    QTest::ignoreMessage(QtWarningMsg, "gloski.txt:4: bez tabulatora między nazwą a głoskami, wiersz pominięty");
    QTest::ignoreMessage(QtWarningMsg, "gloski.txt:5: nie ma pliku lis.jpg - wiersz pominięty");
    QTest::ignoreMessage(QtWarningMsg, "gloski.txt:6: nieznana głoska lub miejsce th-naglos - wiersz pominięty");
    QTest::ignoreMessage(QtWarningMsg, "gloski.txt:7: nieznana głoska lub miejsce r-gdzies - wiersz pominięty");
    QTest::ignoreMessage(QtWarningMsg, "gloski.txt:8: nie ma pliku ../kot.jpg - wiersz pominięty");
    QTest::ignoreMessage(QtWarningMsg, "gloski.txt:10: nieznana głoska lub miejsce b-srodglos - wiersz pominięty");
    // One line each, and no other.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const QHash<QString, QVector<TGloskaSlowa>> poprawki = CzytajPoprawkiGlosek(tmp.path());
    // b is no trained sound: "b-srodglos" makes that line bad, and the next one for żaba holds.
    QCOMPARE(poprawki.keys().size(), 3);
    QCOMPARE(ZapiszGloski(poprawki.value(QStringLiteral("kot.jpg"))), QStringLiteral("k-naglos"));
    QCOMPARE(ZapiszGloski(poprawki.value(QStringLiteral("żaba.jpg"))), QStringLiteral("ż-naglos"));
    // An empty list is a correction too, "no sounds to train here". value() gives an empty list
    // for a missing key as well, so contains() has to tell the two apart.
    QVERIFY(poprawki.contains(QStringLiteral("jeż.jpg")));
    QVERIFY(poprawki.value(QStringLiteral("jeż.jpg")).isEmpty());
    // The picture's sounds: the correction, an empty one too; else the rules.
    QCOMPARE(ZapiszGloski(GloskiObrazka(poprawki, QStringLiteral("kot.jpg"))), QStringLiteral("k-naglos"));
    // The rules would give sz-wyglos for "jeż", so an empty result proves that the correction was
    // used.
    QCOMPARE(ZapiszGloski(GloskiObrazka(poprawki, QStringLiteral("jeż.jpg"))), QString());
    QCOMPARE(ZapiszGloski(GloskiObrazka(poprawki, QStringLiteral("szafa.jpg"))), QStringLiteral("sz-naglos"));
    // Both lines for rower.jpg were refused, so the picture falls back to the rules as if it had
    // no line.
    QCOMPARE(ZapiszGloski(GloskiObrazka(poprawki, QStringLiteral("rower.jpg"))), QStringLiteral("r-naglos r-wyglos"));
    // Reading never mends the file.
    QCOMPARE(CzytajPlik(sciezka), plik);
}

// Each row holds the file before, one command and the file after. "ustaw" takes a picture and its
// new tags, possibly none; "przenies" takes pairs of old and new names, where "-" as the new name
// means the word was deleted.
void TestGloski::zmianaPoprawek_data()
{
    QTest::addColumn<QByteArray>("przed"); // "-": no file
    QTest::addColumn<QString>("polecenie");
    QTest::addColumn<bool>("udane");
    QTest::addColumn<QByteArray>("po");

    // Without a correction "kot" has k at the start, "pies" s at the end.
    const QByteArray reczny = "# moje\nkot.jpg\tk-wyglos\nzle bez tabulatora\nlis.jpg\tl-naglos\n";
    QTest::newRow("nowa poprawka, nowy plik") << QByteArray("-") << "ustaw kot.jpg sz-wyglos" << true
                                              << QByteArray("kot.jpg\tsz-wyglos\n");
    // A correction equal to what the rules give is not stored, so there is nothing to write and no
    // file appears.
    QTest::newRow("taka jak z reguł: plik nie powstaje") << QByteArray("-") << "ustaw kot.jpg k-naglos" << true
                                                         << QByteArray("-");
    QTest::newRow("zmiana w miejscu, reszta nietknięta")
        << reczny << "ustaw kot.jpg sz-wyglos" << true << QByteArray("# moje\nkot.jpg\tsz-wyglos\nzle bez tabulatora\nlis.jpg\tl-naglos\n");
    QTest::newRow("taka jak z reguł: wiersz znika")
        << reczny << "ustaw kot.jpg k-naglos" << true << QByteArray("# moje\nzle bez tabulatora\nlis.jpg\tl-naglos\n");
    // The old text has no line end. One must be added first, or the new correction would become
    // part of the comment.
    QTest::newRow("dopisana na końcu")
        << QByteArray("# moje") << "ustaw pies.jpg sz-wyglos" << true << QByteArray("# moje\npies.jpg\tsz-wyglos\n");
    // With no tags given, the line is the name, a tab and nothing more. It has to be stored, since
    // the rules would give k-naglos for "kot".
    QTest::newRow("powtórzone wiersze stają się jednym")
        << QByteArray("kot.jpg\tk-naglos\nkot.jpg\tk-wyglos\n") << "ustaw kot.jpg" << true << QByteArray("kot.jpg\t\n");
    // The tab separates the name from the tags, so a name containing one could not be read back.
    // The file must stay as it was.
    QTest::newRow("nazwa z tabulatorem odmówiona") << reczny << "ustaw ko\tt.jpg sz-naglos" << false << reczny;
    QTest::newRow("nazwa jak komentarz odmówiona") << reczny << "ustaw #kot.jpg sz-naglos" << false << reczny;
    QTest::newRow("przeniesiona w swoim miejscu") << reczny << "przenies kot.jpg kotek.jpg" << true
                                                  << QByteArray("# moje\nkotek.jpg\tk-wyglos\nzle bez tabulatora\nlis.jpg\tl-naglos\n");
    // Both renames have to be worked out from the old names. Done one after the other, kot to lis
    // and then lis to kot, they would put both lines under kot.jpg.
    QTest::newRow("zamiana miejscami") << reczny << "przenies kot.jpg lis.jpg lis.jpg kot.jpg" << true
                                       << QByteArray("# moje\nlis.jpg\tk-wyglos\nzle bez tabulatora\nkot.jpg\tl-naglos\n");
    QTest::newRow("usunięta ze słowem") << reczny << "przenies lis.jpg -" << true
                                        << QByteArray("# moje\nkot.jpg\tk-wyglos\nzle bez tabulatora\n");
    // pies.jpg has no correction and takes the name lis.jpg. The old line of lis.jpg must go, or
    // the renamed word would inherit tags meant for another.
    QTest::newRow("słowo bez poprawki nie bierze starej")
        << reczny << "przenies pies.jpg lis.jpg" << true << QByteArray("# moje\nkot.jpg\tk-wyglos\nzle bez tabulatora\n");
    QTest::newRow("nic do przeniesienia, bez pliku") << QByteArray("-") << "przenies kot.jpg kotek.jpg" << true << QByteArray("-");
    QTest::newRow("nic do przeniesienia, plik nietknięty") << reczny << "przenies pies.jpg psy.jpg" << true << reczny;
}

void TestGloski::zmianaPoprawek()
{
    QFETCH(QByteArray, przed);
    QFETCH(QString, polecenie);
    QFETCH(bool, udane);
    QFETCH(QByteArray, po);
    QTemporaryDir tmp;
    const QString sciezka = QDir(tmp.path()).filePath(QString::fromLatin1(PlikPoprawekGlosek));
    if (przed != "-")
        QVERIFY(ZapiszTekst(sciezka, przed));
    // Splitting on spaces only keeps the name with a tab in one piece.
    const QStringList slowa = polecenie.split(QLatin1Char(' '));
    QString blad;
    bool wynik = false;
    if (slowa.first() == QLatin1String("ustaw")) {
        QVector<TGloskaSlowa> gloski;
        // Joins the tags after the name back into one text. With none the text is empty, which
        // reads as an empty list and not as an error.
        QVERIFY(CzytajGloski(slowa.mid(2).join(QLatin1Char(' ')), &gloski));
        wynik = UstawPoprawkeGlosek(tmp.path(), slowa.at(1), gloski, &blad);
    } else {
        QHash<QString, QString> nazwy;
        // Takes the names two at a time; a "-" is handed on as an empty new name, which stands for
        // deletion.
        for (int i = 1; i + 1 < slowa.size(); i += 2)
            nazwy.insert(slowa.at(i), slowa.at(i + 1) == QLatin1String("-") ? QString() : slowa.at(i + 1));
        wynik = PrzeniesPoprawkiGlosek(tmp.path(), nazwy, &blad);
    }
    QCOMPARE(wynik, udane);
    // The error text must be filled on failure and empty on success, also when there was nothing
    // to do.
    QCOMPARE(blad.isEmpty(), udane);
    QCOMPARE(CzytajPlik(sciezka), po);
}

void TestGloski::pelnyDysk()
{
    // A write the file system refuses half way, as on a full disk (the size limit of the
    // process stands in for it): the old file stays whole and nothing is left beside it.
    QTemporaryDir tmp;
    const QString sciezka = QDir(tmp.path()).filePath(QString::fromLatin1(PlikPoprawekGlosek));
    // 321 bytes, which fits under the limit of 512 set below. The new line adds 215 (a name of
    // 204, a tab, sz-naglos and the line end), so the whole would be 536 and the write breaks off
    // near its end.
    const QByteArray przed = QByteArray("# ").append(QByteArray(300, 'x')).append("\nkot.jpg\tsz-wyglos\n");
    QVERIFY(ZapiszTekst(sciezka, przed));
    const QString dluga = QString(200, QLatin1Char('k')) + QStringLiteral(".jpg");

    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an ordinary error that the code under test can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit stary{};
    getrlimit(RLIMIT_FSIZE, &stary);
    rlimit maly = stary;
    // Only the soft limit is lowered, since a process may raise that again by itself up to the
    // hard one.
    maly.rlim_cur = 512;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
    QString blad;
    const bool udane = UstawPoprawkeGlosek(tmp.path(), dluga, {{QStringLiteral("sz"), TPozycja::Naglos}}, &blad);
    // The limit is put back before the first check: a failed check returns from the function at
    // once and would leave the rest of the run under the small limit.
    setrlimit(RLIMIT_FSIZE, &stary);

    QVERIFY(!udane);
    QVERIFY2(blad.contains(QStringLiteral("gloski.txt")), qPrintable(blad));
    QCOMPARE(CzytajPlik(sciezka), przed);
    // Hidden files are listed too, so that a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("gloski.txt")});
}

// An empty sound or a place of -1 sets no condition; what is set must hold.
void TestGloski::filtr_data()
{
    QTest::addColumn<QString>("gloska");
    QTest::addColumn<int>("pozycja"); // -1: any
    QTest::addColumn<QString>("gloski");
    QTest::addColumn<bool>("pasuje");

    QTest::newRow("wszystkie, słowo bez głosek") << "" << -1 << "" << true;
    QTest::newRow("głoska w każdym miejscu") << "sz" << -1 << "k-naglos sz-wyglos" << true;
    QTest::newRow("głoska w swoim miejscu") << "sz" << int(TPozycja::Wyglos) << "k-naglos sz-wyglos" << true;
    QTest::newRow("głoska w innym miejscu") << "sz" << int(TPozycja::Naglos) << "k-naglos sz-wyglos" << false;
    // The word has a k and has a sound at its end, but they are not the same sound. Sound and
    // place must be met by one tag together.
    QTest::newRow("miejsce innej głoski") << "k" << int(TPozycja::Wyglos) << "k-naglos sz-wyglos" << false;
    QTest::newRow("samo miejsce") << "" << int(TPozycja::Srodglos) << "k-naglos sz-wyglos" << false;
    QTest::newRow("samo miejsce, jest") << "" << int(TPozycja::Srodglos) << "r-srodglos" << true;
    QTest::newRow("głoska, słowo bez głosek") << "r" << -1 << "" << false;
}

void TestGloski::filtr()
{
    QFETCH(QString, gloska);
    QFETCH(int, pozycja);
    QFETCH(QString, gloski);
    QFETCH(bool, pasuje);
    TFiltrGlosek f;
    f.gloska = gloska;
    // With -1 the filter's place is left as it was constructed, which has to mean any place.
    if (pozycja >= 0)
        f.pozycja = TPozycja(pozycja);
    QVector<TGloskaSlowa> g;
    QVERIFY(CzytajGloski(gloski, &g));
    QCOMPARE(f.Pasuje(g), pasuje);
    // The filter lets everything through by definition only when neither condition is set. In the
    // table that is the first row alone.
    QCOMPARE(f.Wszystkie(), gloska.isEmpty() && pozycja < 0);
}

// The tests need no window, so this main function makes no GUI application and runs without a
// display.
QTEST_GUILESS_MAIN(TestGloski)
#include "tst_gloski.moc"
