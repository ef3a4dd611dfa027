// The pairing report: a table of folders made at run time, each with the lines that
// `zobrilo-pracownia --check` prints for it, and the command's exit codes.

#include <QtEndian>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "catalogue/tfilelistbox.h"
#include "folder_pracowni.h"
#include "platform/wpisy_katalogu.h"
#include "workshop/raport.h"
#include "workshop/wiersz_polecen.h"

namespace {

// Renders each finding as one line: its mark, then a tab and a name for every file it concerns.
// Percent-encoding makes the line plain ASCII, with tabs and spaces left readable, so a name
// holding byte BF compares as %BF instead of being lost in a conversion to text.
QStringList Wiersze(const QList<TUwaga> &uwagi)
{
    QStringList wiersze;
    for (const TUwaga &u : uwagi) {
        QByteArray w = Znacznik(u.rodzaj).toUtf8();
        // The slash belongs to the category, so a file of the folder itself stays a bare
        // `kot.jpg`, while one in a category becomes `Zwierzęta/kot.wav`.
        const QByteArray kategoria = u.kategoria.isEmpty() ? QByteArray() : u.kategoria.toUtf8() + '/';
        for (const TPlikFolderu &p : u.pliki)
            w += '\t' + kategoria + p.bajty;
        // Bytes that are not UTF-8 are compared as their escapes.
        wiersze << QString::fromLatin1(w.toPercentEncoding("\t ._-"));
    }
    return wiersze;
}

// Brings the table's lines to the form `Wiersze` gives. Decoding comes first: `%BFaba` turns into
// the byte BF and back into `%BFaba`, where encoding alone would make it `%25BFaba`. Letters typed
// as themselves, such as ż, end up as the escapes of their UTF-8 bytes.
QStringList Oczekiwane(const QStringList &wiersze)
{
    QStringList wynik;
    for (const QString &w : wiersze)
        wynik << QString::fromLatin1(QByteArray::fromPercentEncoding(w.toUtf8()).toPercentEncoding("\t ._-"));
    return wynik;
}

// The same word in two forms that look alike: here ż is one code point, bytes C5 BC; in `Nfd` it
// is z with a combining dot, bytes 7A CC 87.
const QString Nfc = QStringLiteral("żaba").normalized(QString::NormalizationForm_C);
const QString Nfd = QStringLiteral("żaba").normalized(QString::NormalizationForm_D);

} // namespace

// Two kinds of test: some call `SprawdzKatalog`, `BadajNazwy` or `BadajNagranie` in this process,
// the others run the built program and judge its streams and exit code. No state passes between
// them, as a test that needs a folder makes its own.
class TestRaport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void raport_data();
    void raport();
    void katalogPrzegladarki();
    void kodyWyjscia_data();
    void kodyWyjscia();
    void kategorieNaWyjsciu();
    void bajtyNaWyjsciu();
    void pomocIWersja_data();
    void pomocIWersja();
    void dlugieNagranieNieJestDekodowaneCale();
    void dziesiecTysiecyPlikow();
};

// An entry of `pliki` is a path, `=` and the kind of thing to make there; the kind is independent
// of the extension, so `b.jpg=png` is possible. An entry of `uwagi` is a whole expected line, mark
// and names parted by tabs. The lines' order counts, since the lists are compared whole.
void TestRaport::raport_data()
{
    QTest::addColumn<QStringList>("pliki");
    QTest::addColumn<QStringList>("uwagi");

    // `Pies.JPG` beside `Pies.wav` is a full pair: a picture's extension in capitals draws no
    // finding, unlike the recording's `kot.WAV` further down.
    QTest::newRow("pary bez uwag") << QStringList{"kot.jpg=jpg", "kot.wav=wav", "Pies.JPG=jpg", "Pies.wav=wav"}
                                   << QStringList{};
    QTest::newRow("pusty katalog") << QStringList{} << QStringList{};
    QTest::newRow("brak nagrania, brak obrazka")
        << QStringList{"kot.jpg=jpg", "pies.wav=wav"}
        << QStringList{"brak-nagrania\tkot.jpg", "brak-obrazka\tpies.wav"};
    QTest::newRow("kopia przeglądarki nie jest uwagą") << QStringList{"kopia_ansii.wav=wav"} << QStringList{};
    QTest::newRow("wielkość liter") << QStringList{"Kot.jpg=jpg", "kot.wav=wav"}
                                    << QStringList{"wielkosc-liter\tKot.jpg\tkot.wav"};
    QTest::newRow("wielkość liter rozszerzenia") << QStringList{"kot.jpg=jpg", "kot.WAV=wav"}
                                                 << QStringList{"wielkosc-liter\tkot.jpg\tkot.WAV"};
    QTest::newRow("unicode") << QStringList{Nfc + ".jpg=jpg", Nfd + ".wav=wav"}
                             << QStringList{"unicode\t" + Nfc + ".jpg\t" + Nfd + ".wav"};
    QTest::newRow("spacje") << QStringList{"kot.jpg=jpg", "kot .wav=wav", " pies.jpg=jpg", "pies.wav=wav"}
                            << QStringList{"spacje\t pies.jpg\tpies.wav", "spacje\tkot.jpg\tkot .wav"};
    // The doubling may sit on the picture, on the recording, or be the picture's whole name with
    // `.wav` added. `sowa.jpg.jpg` has no partner at all and still gets one line, not a second one
    // for the missing recording.
    QTest::newRow("podwójne rozszerzenie")
        << QStringList{"kot.jpg.jpg=jpg", "kot.wav=wav", "lis.jpg=jpg", "lis.wav.wav=wav", "mysz.jpg=jpg",
                       "mysz.jpg.wav=wav", "sowa.jpg.jpg=jpg"}
        << QStringList{"podwojne-rozszerzenie\tkot.jpg.jpg\tkot.wav", "podwojne-rozszerzenie\tlis.jpg\tlis.wav.wav",
                       "podwojne-rozszerzenie\tmysz.jpg\tmysz.jpg.wav", "podwojne-rozszerzenie\tsowa.jpg.jpg"};
    // Here both names agree up to the last extension, yet the pair is still reported, once, with
    // both files on the line.
    QTest::newRow("para z podwójnym rozszerzeniem") << QStringList{"kot.jpg.jpg=jpg", "kot.jpg.wav=wav"}
                                                    << QStringList{"podwojne-rozszerzenie\tkot.jpg.jpg\tkot.jpg.wav"};
    // The extension decides, in either letter case: `a.jpeg` holds a real JPEG and is reported all
    // the same. A partner, where there is one, shares the line; where there is none, no separate
    // line says so.
    QTest::newRow("inne formaty obrazka")
        << QStringList{"a.jpeg=jpg", "a.wav=wav", "b.PNG=png", "c.webp=smiec", "d.gif=smiec", "e.bmp=smiec",
                       "f.heic=smiec", "g.TIF=smiec"}
        << QStringList{"inny-format-obrazka\ta.jpeg\ta.wav", "inny-format-obrazka\tb.PNG",
                       "inny-format-obrazka\tc.webp", "inny-format-obrazka\td.gif", "inny-format-obrazka\te.bmp",
                       "inny-format-obrazka\tf.heic", "inny-format-obrazka\tg.TIF"};
    QTest::newRow("inne formaty nagrania")
        << QStringList{"a.jpg=jpg", "a.mp3=smiec", "b.ogg=smiec", "c.oga=smiec", "d.opus=smiec", "e.flac=smiec",
                       "f.m4a=smiec", "g.aac=smiec", "h.WMA=smiec"}
        << QStringList{"inny-format-nagrania\ta.jpg\ta.mp3", "inny-format-nagrania\tb.ogg",
                       "inny-format-nagrania\tc.oga", "inny-format-nagrania\td.opus", "inny-format-nagrania\te.flac",
                       "inny-format-nagrania\tf.m4a", "inny-format-nagrania\tg.aac", "inny-format-nagrania\th.WMA"};
    // Content decides here: a PNG named `b.jpg` counts as damaged. `d.jpg`, made as `duzy`, is
    // expected to pass without a line.
    QTest::newRow("uszkodzone obrazki")
        << QStringList{"a.jpg=smiec", "a.wav=wav", "b.jpg=png", "b.wav=wav", "c.jpg=uciety", "c.wav=wav",
                       "d.jpg=duzy", "d.wav=wav"}
        << QStringList{"uszkodzony-obrazek\ta.jpg", "uszkodzony-obrazek\tb.jpg", "uszkodzony-obrazek\tc.jpg"};
    // Opening a fifo for reading normally waits for a writer, so `c.wav` has to be reported as
    // damaged without the check hanging on it.
    QTest::newRow("uszkodzone i ciche nagrania")
        << QStringList{"a.jpg=jpg", "a.wav=smiec", "b.jpg=jpg", "b.wav=cichy", "c.jpg=jpg", "c.wav=fifo"}
        << QStringList{"uszkodzone-nagranie\ta.wav", "ciche-nagranie\tb.wav", "uszkodzone-nagranie\tc.wav"};
    // BF cannot begin a UTF-8 sequence, so neither name decodes. The two still match each other
    // and share one line.
    QTest::newRow("nazwa nie w UTF-8")
        << QStringList{"%BFaba.jpg=jpg", "%BFaba.wav=wav", "kot.jpg=jpg", "kot.wav=wav"}
        << QStringList{"nazwa-nie-utf8\t%BFaba.jpg\t%BFaba.wav"};
    QTest::newRow("bliskie chybienie nie jest brakiem")
        << QStringList{"Kot.jpg=jpg", "kot.wav=wav", "lis.png=png", "lis.wav=wav", "mysz.jpg=jpg", "mysz.mp3=smiec"}
        << QStringList{"wielkosc-liter\tKot.jpg\tkot.wav", "inny-format-obrazka\tlis.png\tlis.wav",
                       "inny-format-nagrania\tmysz.jpg\tmysz.mp3"};
    // `kot.jpg` takes the recording that matches it exactly. `Kot.wav` is then left over and lacks
    // a picture; it is not reported as a near miss of a word already paired.
    QTest::newRow("dokładna para ma pierwszeństwo")
        << QStringList{"kot.jpg=jpg", "kot.wav=wav", "Kot.wav=wav"}
        << QStringList{"brak-obrazka\tKot.wav"};
    // A fifo named as a picture is passed over in silence, whereas the fifo named `c.wav` above is
    // a damaged recording.
    QTest::newRow("czego przeglądarka nie widzi")
        << QStringList{".ukryty.jpg=jpg", "album.jpg=katalog", "x.jpg=fifo", "petla.jpg=petla", "notatki.txt=smiec",
                       "a.jpg.txt=smiec"}
        << QStringList{};
    // Pairs within each folder: a picture above and a recording in a category are no pair; a
    // category's findings follow the folder's own, in the categories' order.
    QTest::newRow("kategorie")
        << QStringList{"kot.jpg=jpg", "Zwierzęta=katalog", "Zwierzęta/kot.wav=wav", "Zwierzęta/Domowe=katalog",
                       "Zwierzęta/Domowe/Pies.jpg=jpg", "Zwierzęta/Domowe/pies.wav=wav", "Auta=katalog", "Auta/auto.jpg=jpg",
                       "Auta/auto.wav=wav", "Auta/.ukryta=katalog", "Auta/.ukryta/lis.jpg=jpg"}
        << QStringList{"brak-nagrania\tkot.jpg", "brak-obrazka\tZwierzęta/kot.wav",
                       "wielkosc-liter\tZwierzęta/Domowe/Pies.jpg\tZwierzęta/Domowe/pies.wav"};
    // Names are compared character by character, not as numbers, so `10` precedes `2`. The entries
    // are given out of order, so that the order in the result has to come from the check.
    QTest::newRow("kolejność katalogu")
        << QStringList{"b.jpg=jpg", "A.jpg=jpg", "10.jpg=jpg", "2.jpg=jpg", "c.wav=wav", "bb.wav=wav"}
        << QStringList{"brak-nagrania\t10.jpg", "brak-nagrania\t2.jpg", "brak-nagrania\tA.jpg",
                       "brak-nagrania\tb.jpg", "brak-obrazka\tbb.wav", "brak-obrazka\tc.wav"};
}

void TestRaport::raport()
{
    QFETCH(QStringList, pliki);
    QFETCH(QStringList, uwagi);
    // Names that are no UTF-8 are seen only where the folder's entries are read by their bytes.
    if (!WpisyWidzaNazwyBezKodowania && pliki.join(QString()).contains(QLatin1Char('%')))
        QSKIP("this system's folder entries do not see names that are no UTF-8");
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), pliki));
    const TWynikSprawdzenia wynik = SprawdzKatalog(tmp.path());
    // Checked before the findings: many rows expect none, and an empty list from a folder that
    // could not be read would otherwise pass for them.
    QVERIFY(wynik.czytelny);
    QCOMPARE(Wiersze(wynik.uwagi), Oczekiwane(uwagi));
}

void TestRaport::katalogPrzegladarki()
{
    // The words with a picture are exactly the catalogue's items, in its order: the report and
    // the viewer admit pictures by one rule.
    TFolderTestowy tmp;
    // The names mix letter case, a hyphen (`co-op` against `coop`) and a name that is all
    // extension, where sorting or admission rules could easily part ways. The test fixes no order
    // of its own; it only requires both lists to agree.
    QVERIFY(ZrobFolder(tmp.path(), {"B.JPG=jpg", "a.jpg=jpg", "c.Jpg=jpg", ".h.jpg=jpg", "album.jpg=katalog",
                                    "x.jpeg=jpg", "kot.jpg=jpg", "kotek.jpg=jpg", "co-op.jpg=jpg", "coop.jpg=jpg",
                                    ".jpg=jpg", "p.jpg=fifo", "petla.jpg=petla", "l.wav=wav"}));
    TFileListBox lista;
    lista.setDirectory(tmp.path());
    QStringList zKatalogu;
    for (int i = 0; i < lista.Count(); ++i)
        zKatalogu << lista.Items(i);
    QStringList zRaportu;
    // The flag leaves out words without a picture that the catalogue would show, such as one known
    // only from `l.wav`.
    for (const TSlowo &s : BadajNazwy(tmp.path()).slowa)
        if (s.obrazekWKatalogu)
            zRaportu << s.obrazek.nazwa;
    QCOMPARE(zRaportu, zKatalogu);
    QVERIFY(zRaportu.contains(QStringLiteral(".jpg")) == zKatalogu.contains(QStringLiteral(".jpg")));
}

// The codes a script can rely on: 0 for no findings, 1 for findings, 2 when the path is missing or
// is not a folder. Only code 2 comes with a message on standard error.
void TestRaport::kodyWyjscia_data()
{
    QTest::addColumn<QStringList>("pliki");
    QTest::addColumn<QString>("podkatalog");
    QTest::addColumn<int>("kod");
    QTest::addColumn<bool>("komunikat");
    QTest::newRow("bez uwag") << QStringList{"a.jpg=jpg", "a.wav=wav"} << QString() << 0 << false;
    QTest::newRow("z uwagami") << QStringList{"a.jpg=jpg"} << QString() << 1 << false;
    QTest::newRow("nie istnieje") << QStringList{} << QStringLiteral("brak") << 2 << true;
    QTest::newRow("to plik") << QStringList{"plik.txt=smiec"} << QStringLiteral("plik.txt") << 2 << true;
}

void TestRaport::kodyWyjscia()
{
    QFETCH(QStringList, pliki);
    QFETCH(QString, podkatalog);
    QFETCH(int, kod);
    QFETCH(bool, komunikat);
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), pliki));
    QProcess p;
    // An empty `podkatalog` leaves the path naming the test's folder itself.
    p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--check"), QDir(tmp.path()).filePath(podkatalog)});
    QVERIFY(p.waitForFinished(60000));
    // Has to precede the exit code, which means nothing after a crash.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), kod);
    QCOMPARE(!p.readAllStandardError().isEmpty(), komunikat);
    const QByteArray wyjscie = p.readAllStandardOutput();
    // Standard output carries findings and nothing else, so it is silent for code 0 and also for
    // code 2.
    QCOMPARE(wyjscie.isEmpty(), kod != 1);
}

void TestRaport::kategorieNaWyjsciu()
{
    // --check names a category's files with the category before them, as the viewer's log does.
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"kot.jpg=jpg", "kot.wav=wav", "Zwierzęta=katalog", "Zwierzęta/Kot.jpg=jpg",
                                    "Zwierzęta/kot.wav=wav", "Zwierzęta/lis.jpg=jpg"}));
    QProcess p;
    p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--check"), tmp.path()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    // The folder's own `kot` pair is complete and prints nothing. In a category the prefix is
    // repeated before each name, so every field is a path relative to the checked folder.
    QCOMPARE(p.readAllStandardOutput(), QStringLiteral("wielkosc-liter\tZwierzęta/Kot.jpg\tZwierzęta/kot.wav\n"
                                                       "brak-nagrania\tZwierzęta/lis.jpg\n").toUtf8());
}

void TestRaport::bajtyNaWyjsciu()
{
    // The command prints names as stored, so that a script can pass them on to other tools.
    if (!WpisyWidzaNazwyBezKodowania)
        QSKIP("this system's folder entries do not see names that are no UTF-8");
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"%BFaba.jpg=jpg", "%BFaba.wav=wav", "Kot.jpg=jpg", "kot.wav=wav"}));
    QProcess p;
    p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--check"), tmp.path()});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    // The literal is split after `\xBF` because a, b and a are hexadecimal digits too: unsplit,
    // the escape would swallow them.
    QCOMPARE(p.readAllStandardOutput(), QByteArray("wielkosc-liter\tKot.jpg\tkot.wav\n"
                                                   "nazwa-nie-utf8\t\xBF" "aba.jpg\t\xBF" "aba.wav\n"));
}

void TestRaport::pomocIWersja_data()
{
    QTest::addColumn<QString>("opcja");
    QTest::addColumn<QByteArray>("poczatek");
    // For the help, this is only the beginning of the output; for `--version`, the row holds the
    // whole of it.
    QTest::newRow("--help") << QStringLiteral("--help") << QByteArray("Użycie: zobrilo-pracownia [KATALOG]\n");
    QTest::newRow("-h") << QStringLiteral("-h") << QByteArray("Użycie: zobrilo-pracownia [KATALOG]\n");
    QTest::newRow("--version") << QStringLiteral("--version") << QByteArray("zobrilo-pracownia " WERSJA "\n");
}

void TestRaport::pomocIWersja()
{
    // Answered without a display and without a window: a packager's tools run them at build time.
    QFETCH(QString, opcja);
    QFETCH(QByteArray, poczatek);
    QProcess p;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // No such platform plugin exists, so a program that created its GUI application before
    // answering would abort, failing the checks of exit status and of empty standard error.
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("brak-takiej-platformy"));
    p.setProcessEnvironment(srodowisko);
    p.start(QStringLiteral(PRACOWNIA), {opcja});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardError(), QByteArray());
    const QByteArray wyjscie = p.readAllStandardOutput();
    if (opcja == QLatin1String("--version"))
        QCOMPARE(wyjscie, poczatek);
    else
        QVERIFY2(wyjscie.startsWith(poczatek) && wyjscie.contains("--version") && wyjscie.contains("--check KATALOG"),
                 wyjscie.constData());
}

void TestRaport::dlugieNagranieNieJestDekodowaneCale()
{
    // An hour of sound: the length comes from the header. The file is made whole but sparse,
    // with a second of tone at its start: the peak is found there, the rest is not read.
    TFolderTestowy tmp;
    const QString sciezka = ZapiszWav(tmp.path(), QStringLiteral("godzina.wav"), 440.0, 1000, 8000);
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // 8000 samples a second, 2 bytes each, for 3600 seconds: 57,600,000 bytes, well within 32
    // bits.
    const quint32 dane = 8000u * 2u * 3600u;
    // 44 bytes of header come before the sound. Opening with `ReadWrite` kept the tone already
    // written; growing the file adds only zeros after it.
    QVERIFY(f.resize(44 + qint64(dane)));
    char b[4];
    // The RIFF size at offset 4 leaves out the first 8 bytes of the file: 44 + 57,600,000 - 8 =
    // 57,600,036. The size at offset 40 counts the sound data alone. Both must agree with the new
    // length.
    qToLittleEndian<quint32>(36 + dane, b);
    f.seek(4);
    f.write(b, 4);
    qToLittleEndian<quint32>(dane, b);
    f.seek(40);
    f.write(b, 4);
    // Writes out what `QFile` still buffers; `BadajNagranie` opens the file by its path and would
    // otherwise read the old sizes.
    f.close();
    const TStanNagrania stan = BadajNagranie(sciezka, true, true);
    // 57,600,000 bytes at 16,000 a second is 3600 seconds.
    QCOMPARE(stan.milisekundy, qint64(3600) * 1000);
    QCOMPARE(stan.stan, TStanNagrania::Dobre);
}

void TestRaport::dziesiecTysiecyPlikow()
{
    // Five thousand pictures and five thousand recordings, every other one missing its partner
    // by letter case: each word once, in the catalogue's order.
    TFolderTestowy tmp;
    for (int i = 0; i < 5000; ++i) {
        // Padded to five digits, as in `s00042`, so that order by characters is also order by
        // number and word i can be looked up at index i.
        const QString n = QStringLiteral("s%1").arg(i, 5, 10, QLatin1Char('0'));
        QFile obrazek(QDir(tmp.path()).filePath(n + QStringLiteral(".jpg")));
        // Odd numbers get a capital S: `S00001.wav` beside `s00001.jpg`. Even ones match exactly.
        QFile nagranie(QDir(tmp.path()).filePath((i % 2 ? n.toUpper() : n) + QStringLiteral(".wav")));
        // The files stay empty; `BadajNazwy` is expected to find faults in names alone, so the
        // contents add nothing to the count.
        QVERIFY(obrazek.open(QIODevice::WriteOnly) && nagranie.open(QIODevice::WriteOnly));
    }
    const TBadanie b = BadajNazwy(tmp.path());
    // Ten thousand files make five thousand words, because a near miss is joined to its picture's
    // word instead of forming one of its own.
    QCOMPARE(b.slowa.size(), 5000);
    int chybione = 0;
    for (int i = 0; i < 5000; ++i) {
        const TSlowo &s = b.slowa.at(i);
        QCOMPARE(s.slowo, QStringLiteral("s%1").arg(i, 5, 10, QLatin1Char('0')));
        QVERIFY(!s.nagranie.Pusty());
        // Adds one only if the letter case is the word's sole finding; any further finding would
        // bring the total below the 2500 odd numbers.
        chybione += s.uwagi.size() == 1 && s.uwagi.first().rodzaj == TRodzajUwagi::WielkoscLiter;
    }
    QCOMPARE(chybione, 2500);
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// declaration it refers to.
QTEST_MAIN(TestRaport)
#include "tst_raport.moc"
