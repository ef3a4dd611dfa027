// The fixes of the pairing report on real folders: what is there after, that nothing is
// overwritten, that replaced originals are in the trash, and that a fix that fails leaves the
// folder as it was. The sound inputs are made with Debian's own encoders (lame, oggenc,
// opusenc, flac) from a WAV of the test.

#include <QCryptographicHash>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sndfile.h>
#include <sys/resource.h>

#include "folder_pracowni.h"
#include "platform/wpisy_katalogu.h"
#include "podstawa/gloski.h"
#include "workshop/nazwy.h"
#include "workshop/poprawki.h"
#include "workshop/raport.h"

namespace {

// The names in a folder as stored, escaped as %XX but for letters, digits and " ._-", hidden
// ones left out; sorted.
QStringList Zawartosc(const QString &katalog)
{
    // The folder is read with opendir and readdir because a name here may be bytes that are no
    // UTF-8. The UTF-8 name żaba.jpg comes out as "%C5%BCaba.jpg", the CP1250 one as "%BFaba.jpg".
    // The escapes are plain ASCII, so fromLatin1 loses nothing. A folder that cannot be opened
    // gives an empty list.
    QStringList nazwy;
    if (DIR *d = ::opendir(QFile::encodeName(katalog).constData())) {
        while (const dirent *w = ::readdir(d))
            if (w->d_name[0] != '.')
                nazwy << QString::fromLatin1(QByteArray(w->d_name).toPercentEncoding(" ._-"));
        ::closedir(d);
    }
    // readdir promises no order; sorted lists can be compared with == and give Skrot a steady
    // order to hash in.
    nazwy.sort();
    return nazwy;
}

// The same escapes for names written in the test (UTF-8, %XX for other bytes).
QStringList Zakodowane(QStringList nazwy)
{
    // Unescaping comes first, so that a name may be written either way: "%BFaba.wav" becomes the
    // byte BF and is escaped back to itself, while "żaba.wav" becomes "%C5%BCaba.wav". Without it
    // the percent sign itself would be escaped to %25 and match nothing.
    for (QString &n : nazwy)
        n = QString::fromLatin1(QByteArray::fromPercentEncoding(n.toUtf8()).toPercentEncoding(" ._-"));
    nazwy.sort();
    return nazwy;
}

// One fingerprint of a folder: each visible name in sorted order, followed by the content of its
// file. Taken before and after an operation, it shows a changed name or a changed byte. Hidden
// entries, modes, times and inodes do not count, and an entry that cannot be read adds its name
// alone.
QByteArray Skrot(const QString &katalog)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    const QByteArray dir = QFile::encodeName(katalog);
    for (const QString &n : Zawartosc(katalog)) {
        h.addData(n.toLatin1());
        // The escapes are turned back into the stored bytes before the path is put together, so
        // the file opened is the one that readdir listed.
        QFile f(QFile::decodeName(dir + '/' + QByteArray::fromPercentEncoding(n.toLatin1())));
        if (f.open(QIODevice::ReadOnly))
            h.addData(f.readAll());
    }
    return h.result();
}

// Makes a recording in another format from a tone, with the encoder a Debian system has.
bool Zakoduj(const QString &katalog, const QString &nazwa)
{
    // The leading dot keeps the source WAV out of Zawartosc and Skrot should it ever stay behind.
    // The length of 500 is what the converted recording is measured against in
    // przeksztalconeNagraniePrzechodziPrzezOdtwarzacz.
    const QString wav = ZapiszWav(katalog, QStringLiteral(".zrodlo.wav"), 440.0, 500, 44100);
    const QString cel = QDir(katalog).filePath(nazwa);
    const QString r = Rozszerzenie(nazwa);
    // An extension with no branch below leaves the program empty; it then cannot be started and
    // the function returns false.
    QString program;
    QStringList argumenty;
    if (r == QLatin1String("mp3")) {
        program = QStringLiteral("lame");
        argumenty = {QStringLiteral("--quiet"), wav, cel};
    } else if (r == QLatin1String("ogg")) {
        program = QStringLiteral("oggenc");
        argumenty = {QStringLiteral("-Q"), wav, QStringLiteral("-o"), cel};
    } else if (r == QLatin1String("opus")) {
        program = QStringLiteral("opusenc");
        argumenty = {QStringLiteral("--quiet"), wav, cel};
    } else if (r == QLatin1String("flac")) {
        program = QStringLiteral("flac");
        argumenty = {QStringLiteral("-s"), QStringLiteral("-f"), wav, QStringLiteral("-o"), cel};
    }
    // execute waits for the encoder to end, so the WAV can be removed right after. An encoder that
    // is not installed gives -2, a crashed one -1; both count as failure, as does an empty output
    // file after exit code 0.
    const int kod = QProcess::execute(program, argumenty);
    QFile::remove(wav);
    return kod == 0 && QFileInfo(cel).size() > 0;
}

// The file a name holds, by its inode: a rename keeps it, a new file has another.
ino_t Wezel(const QString &katalog, const QString &nazwa)
{
    // The word struct is needed, since a function of the same name hides the type.
    struct stat st{};
    if (::stat(QFile::encodeName(QDir(katalog).filePath(nazwa)).constData(), &st) != 0)
        return 0;
    // Inode numbers of existing files are not 0, which leaves 0 free to mean "no such file";
    // kierunek checks for it before it compares.
    return st.st_ino;
}

// Runs the report and gives its first finding with this tag. When there is none, the result is a
// finding with an empty list, so poprawka and kierunek check pliki before they plan; otherwise a
// missing finding would look like a refused fix.
TUwaga Uwaga(const QString &katalog, const QString &znacznik)
{
    // The report is a temporary, kept alive for the whole loop because uwagi is reached as its
    // data member. Through a getter that returns a reference it would be gone before the first
    // pass. The finding is returned by value for the same reason.
    for (const TUwaga &u : SprawdzKatalog(katalog).uwagi)
        if (Znacznik(u.rodzaj) == znacznik)
            return u;
    return TUwaga{TRodzajUwagi::BrakNagrania, {}};
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase before the others, and calls
// a slot ending in _data to fill the table of rows for its namesake. Each test makes its own
// folder, but the trash under m_dom is shared by all of them and keeps its content from test to
// test. A test that looks into the trash therefore has to clear it first.
class TestPoprawki : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void poprawka_data();
    void poprawka();
    void kierunek_data();
    void kierunek();
    void przeksztalconeNagraniePrzechodziPrzezOdtwarzacz();
    void bezPoprawki_data();
    void bezPoprawki();
    void nigdyNieNadpisuje();
    void celPojawiaSiePoPlanie();
    void niepowodzenieWSrodkuCofa();
    void pustaUwaga();
    void katalogTylkoDoOdczytu();
    void pelnyDysk();
    void zmienSlowo();
    void zmienSlowoOdrzuca_data();
    void zmienSlowoOdrzuca();
    void usunSlowo();
    void gloskiIdaZPoprawka();
    void gloskiNieDoZapisaniaCofajaPoprawke();
    void nazwaZKodowania_data();
    void nazwaZKodowania();

private:
    // Deleted with its content when the test object goes, so the trash and whatever else went
    // under this home lasts for the whole run and no longer.
    QTemporaryDir m_dom;
    // The part /dane has to agree with XDG_DATA_HOME in initTestCase: the desktop's home trash is
    // the folder Trash there, with the trashed files in its subfolder files.
    QString Kosz() const { return m_dom.path() + QStringLiteral("/dane/Trash/files"); }
};

void TestPoprawki::initTestCase()
{
    // The desktop's trash of a home made for the test, on the file system of the test folders.
    qputenv("HOME", QFile::encodeName(m_dom.path()));
    // Has to be set before anything is trashed. Without it the home trash would follow HOME to
    // .local/share, and Kosz() would look in the wrong place.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dom.path() + QStringLiteral("/dane")));
    QDir().mkpath(m_dom.path() + QStringLiteral("/dane"));
}

// A row gives the files to make as name=kind, the files to make with an encoder, the tag of the
// finding to fix, then the names expected in the folder and in the trash. The trash column is
// filled just for conversions; a rename must leave the trash empty.
void TestPoprawki::poprawka_data()
{
    QTest::addColumn<QStringList>("pliki");
    QTest::addColumn<QStringList>("zakodowane");
    QTest::addColumn<QString>("znacznik");
    QTest::addColumn<QStringList>("po");
    QTest::addColumn<QStringList>("wKoszu");

    // Both forms are computed, so the test does not depend on how an editor saved this source. In
    // form C the ż is one character, U+017C; in form D it is z followed by the combining dot
    // U+0307. They look alike and differ in bytes.
    const QString nfc = QStringLiteral("żaba").normalized(QString::NormalizationForm_C);
    const QString nfd = QStringLiteral("żaba").normalized(QString::NormalizationForm_D);
    QTest::newRow("wielkość liter") << QStringList{"Kot.jpg=jpg", "kot.wav=wav"} << QStringList{}
                                    << "wielkosc-liter" << QStringList{"Kot.jpg", "Kot.wav"} << QStringList{};
    QTest::newRow("rozszerzenie WAV") << QStringList{"kot.jpg=jpg", "kot.WAV=wav"} << QStringList{}
                                      << "wielkosc-liter" << QStringList{"kot.jpg", "kot.wav"} << QStringList{};
    QTest::newRow("unicode") << QStringList{nfc + ".jpg=jpg", nfd + ".wav=wav"} << QStringList{} << "unicode"
                             << QStringList{nfc + ".jpg", nfc + ".wav"} << QStringList{};
    QTest::newRow("spacje") << QStringList{"kot.jpg=jpg", "kot .wav=wav"} << QStringList{} << "spacje"
                            << QStringList{"kot.jpg", "kot.wav"} << QStringList{};
    QTest::newRow("podwójne rozszerzenie obrazka")
        << QStringList{"kot.jpg.jpg=jpg", "kot.wav=wav"} << QStringList{} << "podwojne-rozszerzenie"
        << QStringList{"kot.jpg", "kot.wav"} << QStringList{};
    QTest::newRow("podwójne rozszerzenie nagrania")
        << QStringList{"kot.jpg=jpg", "kot.wav.wav=wav"} << QStringList{} << "podwojne-rozszerzenie"
        << QStringList{"kot.jpg", "kot.wav"} << QStringList{};
    QTest::newRow("para z podwójnym rozszerzeniem")
        << QStringList{"kot.jpg.jpg=jpg", "kot.jpg.wav=wav"} << QStringList{} << "podwojne-rozszerzenie"
        << QStringList{"kot.jpg", "kot.wav"} << QStringList{};
    // A .jpeg already holds JPEG data, so a rename is enough and nothing goes to the trash;
    // compare the png row, where the picture has to be encoded anew.
    QTest::newRow("jpeg") << QStringList{"kot.jpeg=jpg", "kot.wav=wav"} << QStringList{} << "inny-format-obrazka"
                          << QStringList{"kot.jpg", "kot.wav"} << QStringList{};
    QTest::newRow("png") << QStringList{"kot.png=png", "kot.wav=wav"} << QStringList{} << "inny-format-obrazka"
                         << QStringList{"kot.jpg", "kot.wav"} << QStringList{"kot.png"};
    QTest::newRow("mp3") << QStringList{"kot.jpg=jpg"} << QStringList{"kot.mp3"} << "inny-format-nagrania"
                         << QStringList{"kot.jpg", "kot.wav"} << QStringList{"kot.mp3"};
    QTest::newRow("ogg") << QStringList{"kot.jpg=jpg"} << QStringList{"kot.ogg"} << "inny-format-nagrania"
                         << QStringList{"kot.jpg", "kot.wav"} << QStringList{"kot.ogg"};
    QTest::newRow("opus") << QStringList{"kot.jpg=jpg"} << QStringList{"kot.opus"} << "inny-format-nagrania"
                          << QStringList{"kot.jpg", "kot.wav"} << QStringList{"kot.opus"};
    // Two things in one fix: the recording is converted and also takes the capital letter of the
    // picture, so kot.flac becomes Kot.wav while the trash keeps the old spelling.
    QTest::newRow("flac") << QStringList{"Kot.jpg=jpg"} << QStringList{"kot.flac"} << "inny-format-nagrania"
                          << QStringList{"Kot.jpg", "Kot.wav"} << QStringList{"kot.flac"};
    // The byte BF is ż in CP1250. Both files of the word are broken in the same way and both must
    // come out in UTF-8.
    QTest::newRow("nie UTF-8: CP1250") << QStringList{"%BFaba.jpg=jpg", "%BFaba.wav=wav"} << QStringList{}
                                       << "nazwa-nie-utf8" << QStringList{"żaba.jpg", "żaba.wav"} << QStringList{};
}

// Carries one row from the finding through the plan to the done fix, then checks names, trash, a
// fresh report and the real format of the files.
void TestPoprawki::poprawka()
{
    QFETCH(QStringList, pliki);
    QFETCH(QStringList, zakodowane);
    QFETCH(QString, znacznik);
    QFETCH(QStringList, po);
    QFETCH(QStringList, wKoszu);
    // Names that are no UTF-8 are seen only where the folder's entries are read by their bytes.
    if (!WpisyWidzaNazwyBezKodowania && pliki.join(QString()).contains(QLatin1Char('%')))
        QSKIP("this system's folder entries do not see names that are no UTF-8");
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), pliki));
    for (const QString &z : zakodowane)
        QVERIFY2(Zakoduj(tmp.path(), z), qPrintable(z));
    // Originals trashed by an earlier row would otherwise turn up in the comparison with wKoszu.
    QDir(Kosz()).removeRecursively();

    const TUwaga uwaga = Uwaga(tmp.path(), znacznik);
    QVERIFY(!uwaga.pliki.isEmpty());
    const TPoprawka plan = PlanujPoprawke(tmp.path(), uwaga);
    // A plan that is not possible carries its reason in odmowa, shown here as the message of the
    // failed check.
    QVERIFY2(plan.Mozliwa(), qPrintable(plan.odmowa));
    QString blad;
    QVERIFY2(WykonajPoprawke(tmp.path(), plan, &blad), qPrintable(blad));

    // Names are compared as escaped bytes, so the two forms of ż stay apart: "%C5%BCaba.jpg"
    // against "z%CC%87aba.jpg".
    QCOMPARE(Zawartosc(tmp.path()), Zakodowane(po));
    // For a fix that only renames, the trash folder may not exist at all; entryList then gives an
    // empty list, which is what such rows expect.
    QCOMPARE(QDir(Kosz()).entryList(QDir::Files), wKoszu);
    // After the fix the word pairs: the report has nothing left to say.
    QCOMPARE(SprawdzKatalog(tmp.path()).uwagi.size(), 0);
    // What was converted is what the viewer takes: a JPEG, a 16-bit PCM WAV.
    for (const QString &n : po) {
        // The format is read from the content, not from the extension: a PNG that was merely
        // renamed to kot.jpg would be reported as png and fail.
        const QString sciezka = QDir(tmp.path()).filePath(n);
        if (n.endsWith(QLatin1String(".jpg")))
            QCOMPARE(QImageReader::imageFormat(sciezka), QByteArray("jpeg"));
        if (n.endsWith(QLatin1String(".wav"))) {
            // libsndfile wants the format field at zero when it opens a file for reading, hence
            // the braces.
            SF_INFO info{};
            SNDFILE *sf = sf_open(QFile::encodeName(sciezka).constData(), SFM_READ, &info);
            QVERIFY(sf);
            // Closed before the comparisons, because a failing QCOMPARE returns from the function
            // at once and would leave the handle open.
            sf_close(sf);
            // The field holds container and encoding together: a 16-bit WAV is 0x10000 for WAV
            // plus 0x0002 for the samples, so each part is masked out before it is compared.
            QCOMPARE(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
            QCOMPARE(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
        }
    }
}

// Which way each fix goes: the misnamed file moves to the name its partner has, or to the
// name the word should have; the well-named file keeps its name and stays the same file.
void TestPoprawki::kierunek_data()
{
    QTest::addColumn<QStringList>("pliki");
    QTest::addColumn<QStringList>("zakodowane");
    QTest::addColumn<QString>("znacznik");
    QTest::addColumn<QStringList>("ruchy");    // "from>to": renamed, or converted with the original in the trash
    QTest::addColumn<QStringList>("zostaja");  // untouched: the same name, the same file

    const QString nfc = QStringLiteral("żaba").normalized(QString::NormalizationForm_C);
    const QString nfd = QStringLiteral("żaba").normalized(QString::NormalizationForm_D);
    using L = QStringList;
    QTest::newRow("spacja w nazwie obrazka") << L{"zegar .jpg=jpg", "zegar.wav=wav"} << L{} << "spacje"
                                            << L{"zegar .jpg>zegar.jpg"} << L{"zegar.wav"};
    QTest::newRow("spacja w nazwie nagrania") << L{"zegar.jpg=jpg", "zegar .wav=wav"} << L{} << "spacje"
                                             << L{"zegar .wav>zegar.wav"} << L{"zegar.jpg"};
    QTest::newRow("spacja na początku obrazka") << L{" zegar.jpg=jpg", "zegar.wav=wav"} << L{} << "spacje"
                                               << L{" zegar.jpg>zegar.jpg"} << L{"zegar.wav"};
    // Neither name is right, so both files move to the trimmed word and none is left to stay in
    // place.
    QTest::newRow("spacje w obu") << L{"zegar .jpg=jpg", " zegar.wav=wav"} << L{} << "spacje"
                                  << L{"zegar .jpg>zegar.jpg", " zegar.wav>zegar.wav"} << L{};
    QTest::newRow("wielkość liter: nagranie za obrazkiem") << L{"Kot.jpg=jpg", "kot.wav=wav"} << L{} << "wielkosc-liter"
                                                          << L{"kot.wav>Kot.wav"} << L{"Kot.jpg"};
    // The space is taken from the picture's name and the recording then follows the picture's
    // capital letter: one finding, two renames.
    QTest::newRow("spacja i wielkość liter") << L{"Zegar .jpg=jpg", "zegar.wav=wav"} << L{} << "spacje"
                                             << L{"Zegar .jpg>Zegar.jpg", "zegar.wav>Zegar.wav"} << L{};
    QTest::newRow("rozszerzenie .WAV") << L{"kot.jpg=jpg", "kot.WAV=wav"} << L{} << "wielkosc-liter"
                                       << L{"kot.WAV>kot.wav"} << L{"kot.jpg"};
    // The picture keeps its .JPG in capitals, while the recording has to end in a small .wav.
    QTest::newRow("rozszerzenia .JPG i .WAV") << L{"kot.JPG=jpg", "kot.WAV=wav"} << L{} << "wielkosc-liter"
                                              << L{"kot.WAV>kot.wav"} << L{"kot.JPG"};
    QTest::newRow("unicode: obrazek NFD") << L{nfd + ".jpg=jpg", nfc + ".wav=wav"} << L{} << "unicode"
                                          << L{nfd + ".jpg>" + nfc + ".jpg"} << L{nfc + ".wav"};
    QTest::newRow("unicode: nagranie NFD") << L{nfc + ".jpg=jpg", nfd + ".wav=wav"} << L{} << "unicode"
                                           << L{nfd + ".wav>" + nfc + ".wav"} << L{nfc + ".jpg"};
    QTest::newRow("podwójne rozszerzenie obrazka") << L{"kot.jpg.jpg=jpg", "kot.wav=wav"} << L{} << "podwojne-rozszerzenie"
                                                  << L{"kot.jpg.jpg>kot.jpg"} << L{"kot.wav"};
    QTest::newRow("podwójne rozszerzenie nagrania") << L{"kot.jpg=jpg", "kot.wav.wav=wav"} << L{} << "podwojne-rozszerzenie"
                                                   << L{"kot.wav.wav>kot.wav"} << L{"kot.jpg"};
    QTest::newRow("jpeg") << L{"kot.jpeg=jpg", "kot.wav=wav"} << L{} << "inny-format-obrazka"
                          << L{"kot.jpeg>kot.jpg"} << L{"kot.wav"};
    // A single finding mends the extension and the space together. It is still a rename, so the
    // file must keep its inode.
    QTest::newRow("jpeg ze spacją") << L{"zegar .jpeg=jpg", "zegar.wav=wav"} << L{} << "inny-format-obrazka"
                                    << L{"zegar .jpeg>zegar.jpg"} << L{"zegar.wav"};
    QTest::newRow("png") << L{"kot.png=png", "kot.wav=wav"} << L{} << "inny-format-obrazka"
                         << L{"kot.png>kot.jpg"} << L{"kot.wav"};
    QTest::newRow("png ze spacją") << L{"zegar .png=png", "zegar.wav=wav"} << L{} << "inny-format-obrazka"
                                   << L{"zegar .png>zegar.jpg"} << L{"zegar.wav"};
    QTest::newRow("mp3") << L{"kot.jpg=jpg"} << L{"kot.mp3"} << "inny-format-nagrania"
                         << L{"kot.mp3>kot.wav"} << L{"kot.jpg"};
    // One fix mixes both kinds of step: the picture is renamed and the recording converted. The
    // name without the space wins, although it is the picture that has the space.
    QTest::newRow("mp3 przy obrazku ze spacją") << L{"zegar .jpg=jpg"} << L{"zegar.mp3"} << "inny-format-nagrania"
                                               << L{"zegar .jpg>zegar.jpg", "zegar.mp3>zegar.wav"} << L{};
    // A recording with no picture is still given its proper name; afterwards the report may say
    // just that the picture is missing.
    QTest::newRow("samo nagranie z podwójnym rozszerzeniem") << L{"kot.wav.wav=wav"} << L{} << "podwojne-rozszerzenie"
                                                            << L{"kot.wav.wav>kot.wav"} << L{};
}

// Tells a rename from a copy by inodes noted before the fix. A file that stays must keep both name
// and inode, a renamed one must carry its inode to the new name, and a converted one must have its
// original in the trash.
void TestPoprawki::kierunek()
{
    QFETCH(QStringList, pliki);
    QFETCH(QStringList, zakodowane);
    QFETCH(QString, znacznik);
    QFETCH(QStringList, ruchy);
    QFETCH(QStringList, zostaja);
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), pliki));
    for (const QString &z : zakodowane)
        QVERIFY2(Zakoduj(tmp.path(), z), qPrintable(z));
    // The whole trash: an older entry of the same name would give the original another one.
    QDir(m_dom.path() + QStringLiteral("/dane/Trash")).removeRecursively();
    // Names as the folder lists them (escaped), each with its file.
    auto E = [](const QString &n) { return Zakodowane({n}).constFirst(); };
    // Keyed by the escaped name, as Zawartosc gives it; look-ups with names from the table have to
    // go through E first.
    QHash<QString, ino_t> przedtem;
    for (const QString &n : Zawartosc(tmp.path())) {
        // Going through UTF-8 loses nothing here, since the rows of this test hold no names in
        // other encodings. Such a name would not be found by Wezel, and the check for 0 below
        // would stop the test.
        const QString nazwa = QString::fromUtf8(QByteArray::fromPercentEncoding(n.toLatin1()));
        przedtem.insert(n, Wezel(tmp.path(), nazwa));
        QVERIFY(przedtem.value(n) != 0);
    }

    const TUwaga uwaga = Uwaga(tmp.path(), znacznik);
    QVERIFY(!uwaga.pliki.isEmpty());
    const TPoprawka plan = PlanujPoprawke(tmp.path(), uwaga);
    QVERIFY2(plan.Mozliwa(), qPrintable(plan.odmowa));
    QString blad;
    QVERIFY2(WykonajPoprawke(tmp.path(), plan, &blad), qPrintable(blad));

    const QStringList potem = Zawartosc(tmp.path());
    for (const QString &n : zostaja) {
        QVERIFY2(potem.contains(E(n)), qPrintable(n));
        QCOMPARE(Wezel(tmp.path(), n), przedtem.value(E(n)));
    }
    // Starts with the files that stay and gains the target of each move, so at the end it is the
    // complete list of what the folder may hold.
    QStringList oczekiwane = zostaja;
    for (const QString &ruch : ruchy) {
        // "kot.mp3>kot.wav" is cut at the sign into kot.mp3 and kot.wav. The sign cannot be part
        // of a name used in the rows.
        const QString z = ruch.section(QLatin1Char('>'), 0, 0);
        const QString na = ruch.section(QLatin1Char('>'), 1);
        QVERIFY2(przedtem.contains(E(z)), qPrintable(z));
        QVERIFY2(!potem.contains(E(z)), qPrintable(z));
        QVERIFY2(potem.contains(E(na)), qPrintable(na));
        // Decides which proof to ask for. From png to jpg or mp3 to wav the data changes, so the
        // original must be in the trash. From jpeg to jpg the extension changes but the data does
        // not, so it counts as a rename, as does kot.wav.wav to kot.wav, where the extension stays
        // wav.
        const bool konwersja = Rozszerzenie(z) != Rozszerzenie(na) && Rozszerzenie(z) != QLatin1String("jpeg");
        if (konwersja)
            QVERIFY2(QFile::exists(QDir(Kosz()).filePath(z)), qPrintable(QDir(Kosz()).entryList().join(","))); // the original, kept
        else
            QCOMPARE(Wezel(tmp.path(), na), przedtem.value(E(z)));             // the same file, renamed
        oczekiwane << na;
    }
    // Nothing else came or went, and the names now pair (a lone file stays lone).
    QCOMPARE(Zawartosc(tmp.path()), Zakodowane(oczekiwane));
    // A folder that began with one file may still report the missing picture; with two files or
    // more, any finding left over fails the row.
    for (const TUwaga &u : SprawdzKatalog(tmp.path()).uwagi)
        QVERIFY2(pliki.size() + zakodowane.size() == 1 && u.rodzaj == TRodzajUwagi::BrakObrazka, qPrintable(Znacznik(u.rodzaj)));
}

void TestPoprawki::przeksztalconeNagraniePrzechodziPrzezOdtwarzacz()
{
    // The converted word is the word: about as long as the tone it was made from, and loud.
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"kot.jpg=jpg"}));
    QVERIFY(Zakoduj(tmp.path(), QStringLiteral("kot.ogg")));
    QString blad;
    QVERIFY2(WykonajPoprawke(tmp.path(), PlanujPoprawke(tmp.path(), Uwaga(tmp.path(), "inny-format-nagrania")), &blad),
             qPrintable(blad));
    // Examines the finished WAV itself, so a fix that reports success but writes silence or a
    // stump would be found out here.
    const TStanNagrania stan = BadajNagranie(QDir(tmp.path()).filePath(QStringLiteral("kot.wav")), true, true);
    QCOMPARE(stan.stan, TStanNagrania::Dobre);
    // More than 450 and less than 550 milliseconds passes, which leaves room for the little that a
    // lossy encoder may add or cut at the ends.
    QVERIFY2(qAbs(stan.milisekundy - 500) < 50, qPrintable(QString::number(stan.milisekundy)));
}

// The last column is a piece of text the refusal must contain, a format or a file name, so that
// the user learns what is in the way. In the row for the missing recording it is kot.wav, a name
// the folder does not have.
void TestPoprawki::bezPoprawki_data()
{
    QTest::addColumn<QStringList>("pliki");
    QTest::addColumn<QString>("znacznik");
    QTest::addColumn<QString>("wOdmowie");
    QTest::newRow("m4a") << QStringList{"kot.jpg=jpg", "kot.m4a=smiec"} << "inny-format-nagrania" << "M4A";
    QTest::newRow("wma") << QStringList{"kot.wma=smiec"} << "inny-format-nagrania" << "WMA";
    QTest::newRow("aac") << QStringList{"kot.aac=smiec"} << "inny-format-nagrania" << "AAC";
    QTest::newRow("heic bez czytnika") << QStringList{"kot.heic=smiec"} << "inny-format-obrazka" << "kot.heic";
    QTest::newRow("brak nagrania") << QStringList{"kot.jpg=jpg"} << "brak-nagrania" << "kot.wav";
    QTest::newRow("uszkodzony obrazek") << QStringList{"kot.jpg=smiec", "kot.wav=wav"} << "uszkodzony-obrazek"
                                        << "kot.jpg";
}

void TestPoprawki::bezPoprawki()
{
    QFETCH(QStringList, pliki);
    QFETCH(QString, znacznik);
    QFETCH(QString, wOdmowie);
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), pliki));
    // Taken before planning, so the comparison at the end covers the plan as well as the attempt
    // to carry it out.
    const QByteArray przed = Skrot(tmp.path());
    const TPoprawka plan = PlanujPoprawke(tmp.path(), Uwaga(tmp.path(), znacznik));
    QVERIFY(!plan.Mozliwa());
    QVERIFY2(plan.odmowa.contains(wOdmowie), qPrintable(plan.odmowa));
    QString blad;
    // The refused plan is handed over all the same: it must come back as a failure and touch
    // nothing, even if a caller forgets to ask Mozliwa() first.
    QVERIFY(!WykonajPoprawke(tmp.path(), plan, &blad));
    QCOMPARE(Skrot(tmp.path()), przed);
}

void TestPoprawki::nigdyNieNadpisuje()
{
    // kot.png would become kot.jpg, which is there already: refused, both named.
    TFolderTestowy tmp;
    // The word is complete without the PNG, yet the PNG is still reported for its format; that
    // finding is the one planned here.
    QVERIFY(ZrobFolder(tmp.path(), {"kot.png=png", "kot.jpg=jpg", "kot.wav=wav"}));
    const QByteArray przed = Skrot(tmp.path());
    const TPoprawka plan = PlanujPoprawke(tmp.path(), Uwaga(tmp.path(), "inny-format-obrazka"));
    QVERIFY(!plan.Mozliwa());
    QVERIFY2(plan.odmowa.contains("kot.png") && plan.odmowa.contains("kot.jpg"), qPrintable(plan.odmowa));
    QCOMPARE(Skrot(tmp.path()), przed);
}

void TestPoprawki::celPojawiaSiePoPlanie()
{
    // The plan was shown; meanwhile the name it needs was taken. The fix is refused then.
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"Kot.jpg=jpg", "kot.wav=wav"}));
    const TPoprawka plan = PlanujPoprawke(tmp.path(), Uwaga(tmp.path(), "wielkosc-liter"));
    QVERIFY(plan.Mozliwa());
    // Adds a file to the folder that is already there. Kot.wav and kot.wav stand side by side,
    // which needs a file system that tells capitals from small letters.
    QVERIFY(ZrobFolder(tmp.path(), {"Kot.wav=cichy"}));
    // Hashed after the intruder arrives, since its name and content must survive as well.
    const QByteArray przed = Skrot(tmp.path());
    QString blad;
    QVERIFY(!WykonajPoprawke(tmp.path(), plan, &blad));
    QVERIFY2(blad.contains("Kot.wav") && blad.contains("kot.wav"), qPrintable(blad));
    QCOMPARE(Skrot(tmp.path()), przed);
}

void TestPoprawki::niepowodzenieWSrodkuCofa()
{
    // Picture and recording are renamed together; the recording's new name is taken after the
    // plan, so its rename fails and the picture's, done already, is undone.
    if (!WpisyWidzaNazwyBezKodowania)
        QSKIP("this system's folder entries do not see names that are no UTF-8");
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"%BFaba.jpg=jpg", "%BFaba.wav=wav"}));
    const TPoprawka plan = PlanujPoprawke(tmp.path(), Uwaga(tmp.path(), "nazwa-nie-utf8"));
    QVERIFY(plan.Mozliwa());
    // With fewer than two steps there would be no middle to fail in, and the test would pass
    // without an undo ever being tried.
    QCOMPARE(plan.kroki.size(), 2);
    // The new name is in UTF-8 and starts with the bytes C5 BC, the old one with BF, so this does
    // not replace the old recording but takes the place it is to move to.
    QVERIFY(ZrobFolder(tmp.path(), {"żaba.wav=cichy"}));
    const QByteArray przed = Skrot(tmp.path());
    QString blad;
    QVERIFY(!WykonajPoprawke(tmp.path(), plan, &blad));
    QVERIFY(!blad.isEmpty());
    QCOMPARE(Skrot(tmp.path()), przed);
    QCOMPARE(Zawartosc(tmp.path()), Zakodowane({"%BFaba.jpg", "%BFaba.wav", "żaba.wav"}));
}

void TestPoprawki::pustaUwaga()
{
    // A finding whose files are gone (or that a listing could not see) has nothing to plan
    // with: it is refused, not followed into a missing file.
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"kot.jpg=jpg"}));
    // Built by hand, because Uwaga gives a finding of another kind when it has no files to show.
    TUwaga uwaga;
    uwaga.rodzaj = TRodzajUwagi::NazwaNieUtf8;
    const TPoprawka plan = PlanujPoprawke(tmp.path(), uwaga);
    QVERIFY(!plan.Mozliwa());
    QCOMPARE(plan.odmowa, QStringLiteral("Nie ma tu nic do poprawienia."));
}

void TestPoprawki::katalogTylkoDoOdczytu()
{
    TBezPrzywilejow bez;
    if (!bez.Dziala())
        QSKIP("the mode bits do not hold for this user");
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"kot.png=png", "Pies.jpg=jpg", "pies.wav=wav"}));
    const QByteArray przed = Skrot(tmp.path());
    // Without the write bit no entry can be made, renamed or removed, while reading and entering
    // still work, so the report can be made and the files opened. The folder's bits are what
    // counts for a rename, not those of the file.
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // One conversion and one rename, as they fail in different places: the first when it makes a
    // new file, the second when it changes a name.
    for (const char *znacznik : {"inny-format-obrazka", "wielkosc-liter"}) {
        QString blad;
        QVERIFY(!WykonajPoprawke(tmp.path(), PlanujPoprawke(tmp.path(), Uwaga(tmp.path(), znacznik)), &blad));
        QVERIFY(!blad.isEmpty());
    }
    // The write bit comes back so that the folder can be emptied when the test ends.
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(Skrot(tmp.path()), przed);
}

void TestPoprawki::pelnyDysk()
{
    // A write that the file system refuses half way, as on a full disk: the size limit of the
    // process stands in for the full disk, which a test cannot make without mounting one.
    TFolderTestowy tmp;
    // The junk is overwritten by a real picture just below.
    QVERIFY(ZrobFolder(tmp.path(), {"kot.bmp=smiec"}));
    QImage obraz(400, 300, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    QVERIFY(obraz.save(QDir(tmp.path()).filePath(QStringLiteral("kot.bmp")), "BMP"));
    QVERIFY(Zakoduj(tmp.path(), QStringLiteral("pies.flac")));
    QDir(Kosz()).removeRecursively();
    const QByteArray przed = Skrot(tmp.path());
    // Both plans are made before the limit is lowered, so it is the carrying out that meets the
    // failed write.
    const TPoprawka obrazek = PlanujPoprawke(tmp.path(), Uwaga(tmp.path(), "inny-format-obrazka"));
    const TPoprawka nagranie = PlanujPoprawke(tmp.path(), Uwaga(tmp.path(), "inny-format-nagrania"));
    QVERIFY(obrazek.Mozliwa() && nagranie.Mozliwa());

    // Going over the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit stary{};
    getrlimit(RLIMIT_FSIZE, &stary);
    rlimit maly = stary;
    // Only the soft limit is lowered; the hard one stays, so an ordinary user may raise it again
    // afterwards. The WAV needs far more than 512 bytes: half a second at 44100 samples of two
    // bytes is 44100 bytes for one channel alone.
    maly.rlim_cur = 512;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
    QString b1, b2;
    // The results are kept and checked after the limit is back. A failing QVERIFY here would
    // return at once and leave every later test with files of at most 512 bytes.
    const bool w1 = WykonajPoprawke(tmp.path(), obrazek, &b1);
    const bool w2 = WykonajPoprawke(tmp.path(), nagranie, &b2);
    setrlimit(RLIMIT_FSIZE, &stary);

    QVERIFY(!w1 && !w2);
    QVERIFY(!b1.isEmpty() && !b2.isEmpty());
    QCOMPARE(Skrot(tmp.path()), przed);
    // No half-written file is left behind, hidden or not.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // An original may go to the trash only once its replacement is complete; after a failed write
    // there must be none in it.
    QVERIFY(!QDir(Kosz()).exists() || QDir(Kosz()).isEmpty());
}

void TestPoprawki::zmienSlowo()
{
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"kot.jpg=jpg", "kot.wav=wav", "pies.jpg=jpg"}));
    // One listing serves both renames: changing the first word leaves the files of the second as
    // they were listed. The word pies has a picture and no recording, and just the picture is
    // renamed.
    const TBadanie b = BadajNazwy(tmp.path());
    QString blad;
    QVERIFY2(ZmienSlowo(tmp.path(), b.slowa.at(0), QStringLiteral("Kotek w butach"), &blad), qPrintable(blad));
    QVERIFY2(ZmienSlowo(tmp.path(), b.slowa.at(1), QStringLiteral("żółw"), &blad), qPrintable(blad));
    QCOMPARE(Zawartosc(tmp.path()), Zakodowane({"Kotek w butach.jpg", "Kotek w butach.wav", "żółw.jpg"}));
}

void TestPoprawki::zmienSlowoOdrzuca_data()
{
    QTest::addColumn<QString>("slowo");
    QTest::newRow("puste") << QString();
    // Each sign goes into the middle of the word, as in "ko*t", so it is the sign that is refused
    // and not its place at an edge.
    for (const char *z : {"/", "\\", ":", "*", "?", "\"", "<", ">", "|"})
        QTest::newRow(z) << QStringLiteral("ko%1t").arg(QLatin1String(z));
    QTest::newRow("tabulator") << QStringLiteral("ko\tt");
    QTest::newRow("nowy wiersz") << QStringLiteral("kot\n");
    QTest::newRow("spacja na początku") << QStringLiteral(" kot");
    QTest::newRow("spacja na końcu") << QStringLiteral("kot ");
    QTest::newRow("kropka na początku") << QStringLiteral(".kot");
    QTest::newRow("kropka na końcu") << QStringLiteral("kot.");
    QTest::newRow("kopia_ansii") << QStringLiteral("Kopia_ANSII");
    // A proper word, refused because pies.wav is in the folder; the test below treats it apart for
    // that reason.
    QTest::newRow("zajęte") << QStringLiteral("pies");
}

void TestPoprawki::zmienSlowoOdrzuca()
{
    QFETCH(QString, slowo);
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"kot.jpg=jpg", "kot.wav=wav", "pies.wav=wav"}));
    const QByteArray przed = Skrot(tmp.path());
    const TBadanie b = BadajNazwy(tmp.path());
    QString blad;
    QVERIFY(!ZmienSlowo(tmp.path(), b.slowa.at(0), slowo, &blad));
    QVERIFY(!blad.isEmpty());
    QCOMPARE(Skrot(tmp.path()), przed);
    // The other rows are wrong whatever the folder holds, so SlowoDozwolone must refuse them from
    // the text alone. It knows nothing of the folder, so for pies it is not asked.
    if (slowo != QLatin1String("pies"))
        QVERIFY(!SlowoDozwolone(slowo));
}

void TestPoprawki::usunSlowo()
{
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"kot.jpg=jpg", "kot.wav=wav", "pies.jpg=jpg"}));
    QDir(Kosz()).removeRecursively();
    QString blad;
    QVERIFY2(UsunSlowo(tmp.path(), BadajNazwy(tmp.path()).slowa.at(0), &blad), qPrintable(blad));
    QCOMPARE(Zawartosc(tmp.path()), QStringList{"pies.jpg"});
    // The outer parentheses keep the comma inside the braces from being read by the macro as one
    // more argument. The list above has one element and needs none.
    QCOMPARE(QDir(Kosz()).entryList(QDir::Files), (QStringList{"kot.jpg", "kot.wav"}));
}

namespace {

// Gives "-" when the file cannot be opened, so that a missing file differs from an empty one in a
// comparison.
QByteArray PlikGlosek(const QString &katalog)
{
    QFile f(QDir(katalog).filePath(QString::fromLatin1(PlikPoprawekGlosek)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("-");
}

} // namespace

void TestPoprawki::gloskiIdaZPoprawka()
{
    // The adult's correction of a word's sounds follows its picture through a fix.
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"kot .jpg=jpg", "kot.wav=wav"}));
    {
        // The inner block closes the file at its end, which puts the text on the disk before the
        // fix reads it.
        QFile f(QDir(tmp.path()).filePath(QString::fromLatin1(PlikPoprawekGlosek)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("# ręczne\nkot .jpg\tk-naglos\n");
    }
    QString blad;
    QVERIFY2(WykonajPoprawke(tmp.path(), PlanujPoprawke(tmp.path(), Uwaga(tmp.path(), "spacje")), &blad), qPrintable(blad));
    QCOMPARE(Zawartosc(tmp.path()), (QStringList{"gloski.txt", "kot.jpg", "kot.wav"}));
    // Just the name before the tab may change; the comment line and the sounds after the tab must
    // come through byte for byte.
    QCOMPARE(PlikGlosek(tmp.path()), QByteArray("# ręczne\nkot.jpg\tk-naglos\n"));
}

void TestPoprawki::gloskiNieDoZapisaniaCofajaPoprawke()
{
    // Where the corrections cannot be written, the fix is undone: a correction must not stay
    // behind on a name no file has.
    TFolderTestowy tmp;
    QVERIFY(ZrobFolder(tmp.path(), {"kot .jpg=jpg", "kot.wav=wav", "gloski.txt=katalog"}));
    // Names are enough here, as the question is whether "kot .jpg" has its old name back after the
    // undo.
    const QStringList przed = Zawartosc(tmp.path());
    QString blad;
    QVERIFY(!WykonajPoprawke(tmp.path(), PlanujPoprawke(tmp.path(), Uwaga(tmp.path(), "spacje")), &blad));
    QVERIFY2(blad.contains(QStringLiteral("gloski.txt")), qPrintable(blad));
    QCOMPARE(Zawartosc(tmp.path()), przed);
}

void TestPoprawki::nazwaZKodowania_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("nazwa");
    // The literal is in two pieces because a hex escape takes in all hex digits that follow: in
    // "\xBFaba" the letters a, b and a would belong to the number. The row for ą is split for the
    // same reason; w, u and y are no hex digits, so the others need no split.
    QTest::newRow("CP1250 ż") << QByteArray("\xBF" "aba.jpg") << QStringLiteral("żaba.jpg");
    QTest::newRow("CP1250 ś ł") << QByteArray("\x9Cwieca \xB3uk") << QStringLiteral("świeca łuk");
    // The byte B1 is ą in ISO-8859-2 but the sign ± in CP1250, so a reading that yields something
    // other than letters has to be passed over.
    QTest::newRow("ISO-8859-2 ą") << QByteArray("\xB1" "bc") << QStringLiteral("ąbc");
    QTest::newRow("CP852 ł") << QByteArray("\x88ysy") << QStringLiteral("łysy");
    // The byte B0 is a degree sign in CP1250 and ISO-8859-2 and a shaded block in CP852. No
    // reading gives a letter, and the answer is an empty string, not a guess.
    QTest::newRow("żadne") << QByteArray("a\xB0") << QString();
}

void TestPoprawki::nazwaZKodowania()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, nazwa);
    QCOMPARE(NazwaZKodowania(bajty), nazwa);
}

QTEST_MAIN(TestPoprawki)
#include "tst_poprawki.moc"
