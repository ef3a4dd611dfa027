// A word set and a child's log as one file: export, import, the merge of a log, and the archives
// that must be refused, each made here with libzip itself.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <zip.h>

#include "platform/pliki.h"
#include "podstawa/gloski.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "profil/odczyt_dziennika.h"
#include "profil/tprofil.h"
#include "testutil.h"
#include "workshop/archiwum.h"
#include "workshop/dziennik_plik.h"
#include "workshop/udzieci.h"
#include "workshop/zestaw_plik.h"

namespace {

// One archive entry before it is packed. The name is raw bytes, so that a case can give one that
// is not UTF-8, and the lists below fill the fields by position: name, content, whether to
// deflate, mode.
struct TSurowyWpis
{
    QByteArray nazwa;
    QByteArray dane;
    bool kompresuj = false;
    // Octal Unix mode with the file type bits: 0100644 is a regular file with rw-r--r--. The
    // symbolic link case gives 0120777 instead.
    zip_uint32_t tryb = 0100644;
};

// An archive written by libzip as another program would write it, names taken as raw bytes.
bool SurowaArchiwum(const QString &plik, const QList<TSurowyWpis> &wpisy)
{
    int kod = 0;
    // ZIP_TRUNCATE drops an archive already at that path, so a test can write the same file twice,
    // as the log test does with obcy.zip.
    zip_t *zip = zip_open(QFile::encodeName(plik).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!zip)
        return false;
    for (const TSurowyWpis &w : wpisy) {
        // The last argument 0 leaves the bytes in the caller's ownership. libzip reads them as
        // late as zip_close, so the list must outlive this function's work. It does, being the
        // caller's and not changed here.
        zip_source_t *zrodlo = zip_source_buffer(zip, w.dane.constData(), zip_uint64_t(w.dane.size()), 0);
        const zip_int64_t i = zip_file_add(zip, w.nazwa.constData(), zrodlo, ZIP_FL_ENC_RAW);
        // The archive takes over the source only when the add succeeds. After a failure it has to
        // be freed here, and zip_discard drops the archive without writing it.
        if (i < 0) {
            zip_source_free(zrodlo);
            zip_discard(zip);
            return false;
        }
        zip_set_file_compression(zip, zip_uint64_t(i), w.kompresuj ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        // ZIP keeps a Unix mode in the upper 16 bits of the external attributes: 0100644 is
        // 0x81A4, so the field becomes 0x81A40000. The ZIP_OPSYS_UNIX mark tells a reader to take
        // it that way.
        zip_file_set_external_attributes(zip, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, w.tryb << 16);
    }
    // The file is really written at this point, so a failed write shows up here and not in the
    // loop.
    return zip_close(zip) == 0;
}

// Builds a set's manifest: a line with the kind and version, then one line per word with an empty
// last field. Opis(1, {"kot.jpg"}) gives "zobrilo-zestaw\t1\nslowo\tkot.jpg\t\n".
QByteArray Opis(int wersja, const QStringList &slowa)
{
    QByteArray opis = "zobrilo-zestaw\t" + QByteArray::number(wersja) + "\n";
    for (const QString &s : slowa)
        opis += "slowo\t" + s.toUtf8() + "\t\n";
    return opis;
}

// Every name under the folder (hidden ones too) with its content, to see that nothing changed.
QMap<QString, QByteArray> Stan(const QString &katalog)
{
    // Keyed by relative path and sorted by the map, so two snapshots compare equal whatever order
    // the system lists the files in.
    QMap<QString, QByteArray> stan;
    QDirIterator i(katalog, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString p = i.next();
        // A folder is entered with a marker for its content, so even an empty folder left behind
        // makes two snapshots differ. The iterator lists links to folders but does not go down
        // into them.
        stan.insert(QDir(katalog).relativeFilePath(p), QFileInfo(p).isFile() ? Tresc(p) : QByteArray("<katalog>"));
    }
    return stan;
}

// Overwrites a little-endian field of every local and central header of the archive's one entry.
void Lataj(QByteArray &archiwum, quint32 rozmiar)
{
    // Writes four bytes, lowest first: 0xC0000000 goes out as 00 00 00 C0. The bytes are replaced
    // in place, so no offset in the archive moves.
    const auto pisz = [&](qsizetype gdzie) {
        for (int b = 0; b < 4; ++b)
            archiwum[gdzie + b] = char((rozmiar >> (8 * b)) & 0xff);
    };
    // In a local header the uncompressed size is at byte 22, in a central one at byte 24. The
    // compressed size is left true, so the data can still be found and unpacked. This is a plain
    // search for the signature: each match is taken for a header, also one inside an entry's data.
    for (qsizetype i = archiwum.indexOf("PK\x03\x04"); i >= 0; i = archiwum.indexOf("PK\x03\x04", i + 4))
        pisz(i + 22);
    for (qsizetype i = archiwum.indexOf("PK\x01\x02"); i >= 0; i = archiwum.indexOf("PK\x01\x02", i + 4))
        pisz(i + 24);
}

// The mode bits as the system keeps them.
int Tryb(const QString &sciezka)
{
    // The file type bits are masked off, leaving permissions with setuid, setgid and sticky. A
    // path that cannot be read gives -1, which equals no real mode, so a comparison with 0600
    // fails instead of passing by chance.
    struct stat st{};
    return ::stat(QFile::encodeName(sciezka).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Bytes that hardly compress, so a file made of them stays large inside an archive as well. The
// seed is fixed, which makes each run work on the same data.
QByteArray Losowe(int ile)
{
    QByteArray dane(ile, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &c : dane)
        c = char(generator.bounded(256));
    return dane;
}

} // namespace

// Each test function, and each data row, starts from a newly made "Ania" in an emptied folder.
// Configuration and data paths point into that same folder, so a snapshot of it covers the
// profiles and logs as well as the pictures.
class TestWymiana : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run and is emptied between tests. Being declared first, it is
    // destroyed last, after the two variable holders that point into it.
    QTemporaryDir m_dom;
    std::unique_ptr<TZmienna> m_konfiguracja, m_dane;
    QString m_obrazki;
    // Bytes of dom.jpg and dom.wav, kept as known good content for the archives made by hand and
    // for comparing what came out of an import.
    QByteArray m_jpeg, m_wav;

    // A child "Ania" whose folder has words in the folder itself and in a category two levels down,
    // a correction of one word's sounds, and options other than the defaults.
    void PrzygotujAnie()
    {
        m_obrazki = m_dom.path() + QStringLiteral("/obrazki");
        const QString domowe = m_obrazki + QStringLiteral("/Zwierzęta/Domowe");
        QVERIFY(QDir().mkpath(domowe));
        ZapiszJpeg(m_obrazki, QStringLiteral("dom.jpg"));
        ZapiszWav(m_obrazki, QStringLiteral("dom.wav"));
        // Another size and colour than dom.jpg, so that two pictures swapped on the way would fail
        // the comparison of bytes.
        ZapiszJpeg(domowe, QStringLiteral("kot.jpg"), QSize(40, 30), Qt::blue);
        ZapiszWav(domowe, QStringLiteral("kot.wav"), 660.0);
        // This word has no recording: a picture alone must travel too.
        ZapiszJpeg(domowe, QStringLiteral("żaba.jpg"), QSize(40, 30), Qt::green);
        // The correction gives "kot" a sound that its spelling does not, which the round trip
        // checks later. Without that difference a lost correction would go unnoticed.
        QVERIFY(Zapisz(domowe + QStringLiteral("/gloski.txt"), "# poprawki\nkot.jpg\tr-naglos\n"));
        m_jpeg = Tresc(m_obrazki + QStringLiteral("/dom.jpg"));
        m_wav = Tresc(m_obrazki + QStringLiteral("/dom.wav"));
        // Starting from the defaults and changing several fields means that an import which loses
        // the options and falls back to the defaults cannot pass for a good one.
        TProfil ania = TProfil::Domyslny();
        ania.opcje.katalog = m_obrazki;
        ania.opcje.kolejnosc = TWartosciOpcji::Alfabetycznie;
        ania.opcje.nazwy = true;
        ania.opcje.kolorSlowa = QColor(0, 128, 0);
        ania.opcje.wielkoscSlowa = 38;
        ania.obrazkiPokazMi = 4;
        ania.podpowiedzi = TPodpowiedzi::Sprobuj;
        ania.ocenaProb = true;
        QVERIFY(ZapiszProfil(QStringLiteral("Ania"), ania));
    }

    // A good set archive of one word, to be spoilt by a case.
    QList<TSurowyWpis> DobryZestaw()
    {
        // The manifest has to stay at index 0, because the cases change it through wpisy[0]. The
        // picture is dom.jpg's bytes under the name kot.jpg, which is enough for a word that must
        // only be a real picture.
        return {{"zobrilo.txt", Opis(1, {QStringLiteral("kot.jpg")}), true}, {"kot.jpg", m_jpeg}, {"kot.wav", m_wav}};
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The two variables must be in
    // place before PrzygotujAnie, which saves a profile. If a check inside that helper fails, the
    // helper returns and Qt Test skips the test body.
    void init()
    {
        QVERIFY(m_dom.isValid());
        m_konfiguracja = std::make_unique<TZmienna>("XDG_CONFIG_HOME", m_dom.path() + QStringLiteral("/konfiguracja"));
        m_dane = std::make_unique<TZmienna>("XDG_DATA_HOME", m_dom.path() + QStringLiteral("/dane"));
        PrzygotujAnie();
    }
    void cleanup()
    {
        // Released before the folders they name are deleted, in the reverse of the order they were
        // made in.
        m_dane.reset();
        m_konfiguracja.reset();
        // Empties the folder but keeps it, since the next test uses the same QTemporaryDir. Hidden
        // entries are listed too, or leftovers would reach the next test's snapshots.
        for (const QString &w : QDir(m_dom.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            QVERIFY(QFileInfo(m_dom.path() + QLatin1Char('/') + w).isDir() ? QDir(m_dom.path() + QLatin1Char('/') + w).removeRecursively()
                                                                          : QFile::remove(m_dom.path() + QLatin1Char('/') + w));
    }

    // Export, then import into an empty folder with a new profile: the same files under the same
    // categories, the same sounds, the profile with the set's options and the new folder.
    void tamIZPowrotem()
    {
        const QString plik = m_dom.path() + QStringLiteral("/Ania.zobrilo");
        TRaportWymiany raport;
        QString blad;
        // A picture whose name holds a tab cannot be carried: left out and named.
        ZapiszJpeg(m_obrazki, QStringLiteral("zła\tnazwa.jpg"));
        // The export succeeds although one picture is left out: an unfit name costs that file and
        // not the whole set.
        QVERIFY2(EksportujZestaw(QStringLiteral("Ania"), plik, &raport, &blad), qPrintable(blad));
        QCOMPARE(raport.pominiete.size(), 1);
        QVERIFY(raport.pominiete.first().startsWith(QStringLiteral("zła\tnazwa.jpg")));
        QVERIFY(QFile::remove(m_obrazki + QStringLiteral("/zła\tnazwa.jpg")));

        const QString cel = m_dom.path() + QStringLiteral("/u babci");
        // The target folder does not exist yet, so the import has to make it. Its name holds a
        // space on purpose of the path being taken whole.
        QVERIFY2(ImportujZestaw(plik, cel, QStringLiteral("Basia"), &raport, &blad), qPrintable(blad));
        const QStringList pliki{QStringLiteral("dom.jpg"), QStringLiteral("dom.wav"), QStringLiteral("Zwierzęta/Domowe/kot.jpg"),
                                QStringLiteral("Zwierzęta/Domowe/kot.wav"), QStringLiteral("Zwierzęta/Domowe/żaba.jpg")};
        for (const QString &p : pliki)
            QCOMPARE(Tresc(cel + QLatin1Char('/') + p), Tresc(m_obrazki + QLatin1Char('/') + p));
        // Five files are counted as added. The corrections file arrives as well but is not among
        // them, as the count of the folder below shows.
        QCOMPARE(QStringList(raport.dodane).size(), pliki.size());
        QCOMPARE(raport.profil, QStringLiteral("Basia"));
        QVERIFY(raport.Opis().contains(QStringLiteral("Basia")));
        // Nothing else came: no stray temporary file, no manifest among the pictures.
        QCOMPARE(Stan(cel).size(), pliki.size() + 3); // two folders and gloski.txt

        const QString domowe = QStringLiteral("/Zwierzęta/Domowe");
        // Sounds are compared as the program reads them and not as the text of gloski.txt, which
        // the import may write in its own form.
        for (const QString &obrazek : {QStringLiteral("kot.jpg"), QStringLiteral("żaba.jpg")})
            QCOMPARE(GloskiObrazka(CzytajPoprawkiGlosek(cel + domowe), obrazek),
                     GloskiObrazka(CzytajPoprawkiGlosek(m_obrazki + domowe), obrazek));
        // Guards the loop above: if the correction gave the same sounds as the plain word, equal
        // results on both sides would prove nothing.
        QVERIFY(GloskiObrazka(CzytajPoprawkiGlosek(cel + domowe), QStringLiteral("kot.jpg")) != GloskiSlowa(QStringLiteral("kot")));

        TProfil ania, basia;
        QCOMPARE(CzytajProfil(QStringLiteral("Ania"), ania), TOdczytProfilu::Odczytany);
        QCOMPARE(CzytajProfil(QStringLiteral("Basia"), basia), TOdczytProfilu::Odczytany);
        QCOMPARE(QDir::fromNativeSeparators(basia.opcje.katalog), QDir(cel).absolutePath());
        // The folder and the set are meant to differ. Each is checked on its own and then
        // overwritten with Ania's value, so that the one comparison at the end can speak for the
        // remaining options.
        basia.opcje.katalog = ania.opcje.katalog;
        // The child's set is the words imported; the other options are the exported child's.
        QCOMPARE(basia.zestaw.rodzaj, TRodzajZestawu::Slowa);
        // Words are paths relative to the set's folder, with categories joined by "/". The order
        // counts in this comparison.
        QCOMPARE(basia.zestaw.slowa, (QStringList{QStringLiteral("dom.jpg"), QStringLiteral("Zwierzęta/Domowe/kot.jpg"),
                                                  QStringLiteral("Zwierzęta/Domowe/żaba.jpg")}));
        basia.zestaw = ania.zestaw;
        QVERIFY(basia == ania);

        // Again into the same folder: everything is there already, nothing is written.
        const QMap<QString, QByteArray> przed = Stan(cel);
        QVERIFY2(ImportujZestaw(plik, cel, QString(), &raport, &blad), qPrintable(blad));
        QVERIFY(raport.dodane.isEmpty());
        QCOMPARE(raport.takieSame.size(), pliki.size());
        QCOMPARE(Stan(cel), przed);
        // The name of a profile that is there is refused before anything is written.
        QVERIFY(!ImportujZestaw(plik, m_dom.path() + QStringLiteral("/inny"), QStringLiteral("basia"), &raport, &blad));
        QVERIFY(blad.contains(QStringLiteral("Basia")));
        QVERIFY(!QFileInfo::exists(m_dom.path() + QStringLiteral("/inny")));
    }

    // The same through the command line and the children's window.
    void wierszPolecenIOkno()
    {
        const QString plik = m_dom.path() + QStringLiteral("/zestaw.zobrilo");
        QProcess p;
        // The program runs as a separate process and finds the child "Ania" from "ania". One
        // QProcess is used again for each command, which is possible because each run is waited
        // for first.
        p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--eksportuj-zestaw"), QStringLiteral("ania"), plik});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--importuj-zestaw"), plik, m_dom.path() + QStringLiteral("/cel"),
                                            QStringLiteral("--profil"), QStringLiteral("Celina")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().contains("Celina"));
        QCOMPARE(Tresc(m_dom.path() + QStringLiteral("/cel/dom.wav")), m_wav);
        // Exit code 2 stands for a command that cannot be carried out as given: here an unknown
        // child, below a missing target folder. An archive that is refused ends with 1 instead.
        p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--eksportuj-zestaw"), QStringLiteral("Nikt"), plik});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 2);
        p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--importuj-zestaw"), plik});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 2);

        TFDzieci okno;
        okno.Wybierz(QStringLiteral("Ania"));
        QCOMPARE(okno.Wybrany(), QStringLiteral("Ania"));
        const QString zOkna = m_dom.path() + QStringLiteral("/z okna.zobrilo");
        // These replaceable functions stand in for the file and name dialogs, which would
        // otherwise wait for a person. An unexpected proposed name gets an empty path, so no file
        // appears and the check after the click fails.
        okno.WyborPliku = [&](const QString &proponowany, const QString &) {
            // The child's name is the file's.
            return proponowany.endsWith(QStringLiteral("/Ania.zobrilo")) ? zOkna : QString();
        };
        okno.BEksportujZestawClick();
        QVERIFY(QFileInfo(zOkna).isFile());
        okno.WyborPlikuDoOtwarcia = [&](const QString &) { return zOkna; };
        okno.WyborKatalogu = [&](const QString &) { return m_dom.path() + QStringLiteral("/z okna"); };
        // The name goes back through the pointer, and true means that the question was accepted.
        okno.PytanieOImie = [](QString *imie) {
            *imie = QStringLiteral("Darek");
            return true;
        };
        okno.BImportujZestawClick();
        // After the import the window has moved its selection from "Ania" to the new child.
        QCOMPARE(okno.Wybrany(), QStringLiteral("Darek"));
        QCOMPARE(Tresc(m_dom.path() + QStringLiteral("/z okna/Zwierzęta/Domowe/kot.jpg")),
                 Tresc(m_obrazki + QStringLiteral("/Zwierzęta/Domowe/kot.jpg")));
    }

    // Files that cannot be what they claim, and files already there with other content: the rest
    // is imported, each of those named in the report, and the folder's own file stays.
    void pominieteWRaporcie()
    {
        const QString plik = m_dom.path() + QStringLiteral("/zly.zobrilo");
        // Each entry has its part: tekst.jpg is no picture, and its good recording is left out
        // along with it; cisza.jpg stays though its recording is no sound; dom.jpg has no
        // recording; kot.jpg will meet another file of that name; inne.txt is neither picture nor
        // sound.
        QVERIFY(SurowaArchiwum(plik, {{"zobrilo.txt", Opis(1, {QStringLiteral("tekst.jpg"), QStringLiteral("cisza.jpg"),
                                                               QStringLiteral("dom.jpg"), QStringLiteral("kot.jpg")}), true},
                                      {"tekst.jpg", "To nie jest obrazek, tylko tekst.\n"},
                                      {"tekst.wav", m_wav},
                                      {"cisza.jpg", m_jpeg},
                                      {"cisza.wav", "RIFF to nie dzwiek"},
                                      {"dom.jpg", m_jpeg},
                                      {"kot.jpg", m_jpeg},
                                      {"kot.wav", m_wav},
                                      {"inne.txt", "?"}}));
        const QString cel = m_dom.path() + QStringLiteral("/cel");
        QVERIFY(QDir().mkpath(cel));
        // Content different from the archive's kot.jpg, so this is a conflict and not "already
        // there". The recording kot.wav is still added beside it.
        QVERIFY(Zapisz(cel + QStringLiteral("/kot.jpg"), "mój własny kot"));
        // A correction left from an earlier dom.jpg must not hold for the imported one.
        QVERIFY(Zapisz(cel + QStringLiteral("/gloski.txt"), "# moje\ndom.jpg\tsz-naglos\n"));
        TRaportWymiany raport;
        QString blad;
        QVERIFY2(ImportujZestaw(plik, cel, QString(), &raport, &blad), qPrintable(blad));
        QCOMPARE(raport.dodane, (QStringList{QStringLiteral("cisza.jpg"), QStringLiteral("dom.jpg"), QStringLiteral("kot.wav")}));
        QCOMPARE(raport.zostawione, QStringList{QStringLiteral("kot.jpg")});
        QCOMPARE(Tresc(cel + QStringLiteral("/kot.jpg")), QByteArray("mój własny kot"));
        // Joined into one text, because the check is that each name is mentioned, not how the
        // entries are worded or ordered.
        const QString pominiete = raport.pominiete.join(QLatin1Char('\n'));
        for (const char *nazwa : {"tekst.jpg", "tekst.wav", "cisza.wav", "inne.txt"})
            QVERIFY2(pominiete.contains(QLatin1String(nazwa)), nazwa);
        QVERIFY(!QFileInfo::exists(cel + QStringLiteral("/tekst.jpg")));
        QVERIFY(!QFileInfo::exists(cel + QStringLiteral("/tekst.wav")));
        QVERIFY(!QFileInfo::exists(cel + QStringLiteral("/cisza.wav")));
        QVERIFY(raport.Opis().contains(QStringLiteral("kot.jpg")));
        // The manifest gives dom.jpg no correction, so the word's plain sounds must hold. The next
        // check wants the old lines untouched at the start of the file, so what cancels the old
        // correction has to come after them.
        QCOMPARE(GloskiObrazka(CzytajPoprawkiGlosek(cel), QStringLiteral("dom.jpg")), GloskiSlowa(QStringLiteral("dom")));
        QVERIFY(Tresc(cel + QStringLiteral("/gloski.txt")).startsWith("# moje\ndom.jpg\tsz-naglos\n"));
    }

    // Archives refused whole: a clear reason, and nothing written in the folder or beside it.
    void zleArchiwa_data()
    {
        // The first column picks the branch that spoils the archive, the second is a piece of the
        // Polish message that must appear both in the error text and on the command line. A new
        // row needs a matching branch in zleArchiwa.
        QTest::addColumn<QString>("przypadek");
        QTest::addColumn<QString>("powod");
        QTest::newRow("dwie-kropki") << "dwie-kropki" << "„..” w ścieżce";
        QTest::newRow("sciezka-bezwzgledna") << "sciezka-bezwzgledna" << "ścieżka bezwzględna";
        QTest::newRow("litera-dysku") << "litera-dysku" << "litera dysku";
        QTest::newRow("ukosnik-wsteczny") << "ukosnik-wsteczny" << "ukośnik wsteczny";
        QTest::newRow("dowiazanie") << "dowiazanie" << "dowiązaniem symbolicznym";
        QTest::newRow("za-wiele-wpisow") << "za-wiele-wpisow" << "10001 wpisów";
        QTest::newRow("ponad-2-gib") << "ponad-2-gib" << "2 GiB";
        QTest::newRow("bomba-zip") << "bomba-zip" << "bomba ZIP";
        QTest::newRow("zanizony-rozmiar") << "zanizony-rozmiar" << "ma więcej danych, niż podaje archiwum";
        QTest::newRow("wielkosc-liter") << "wielkosc-liter" << "tylko wielkością liter";
        QTest::newRow("nie-utf8") << "nie-utf8" << "nie jest zapisana w UTF-8";
        QTest::newRow("uciete") << "uciete" << "ucięte";
        QTest::newRow("nie-zip") << "nie-zip" << "to nie jest archiwum ZIP";
        QTest::newRow("nowa-wersja") << "nowa-wersja" << "ma wersję 7";
        QTest::newRow("bez-opisu") << "bez-opisu" << "brak opisu zestawu";
        QTest::newRow("dziennik-zamiast-zestawu") << "dziennik-zamiast-zestawu" << "to nie jest plik zestawu";
        // The same reason as "dowiazanie", but here the link is in the target folder and the
        // archive itself is in order.
        QTest::newRow("link-w-katalogu") << "link-w-katalogu" << "dowiązaniem symbolicznym";
    }
    void zleArchiwa()
    {
        QFETCH(QString, przypadek);
        QFETCH(QString, powod);
        const QString plik = m_dom.path() + QStringLiteral("/zly.zobrilo");
        const QString cel = m_dom.path() + QStringLiteral("/cel");
        QVERIFY(QDir().mkpath(cel));
        // A file of the folder's own, to show that a refusal does not clear away what was there
        // before.
        QVERIFY(Zapisz(cel + QStringLiteral("/stary.jpg"), m_jpeg));
        QList<TSurowyWpis> wpisy = DobryZestaw();
        // Adds the entry and its line in the manifest together, so that the picture is a listed
        // word with good content and its name alone is the reason for refusal.
        const auto dodaj = [&](const QByteArray &nazwa) {
            wpisy << TSurowyWpis{nazwa, m_jpeg};
            wpisy[0].dane += "slowo\t" + nazwa + "\t\n";
        };
        // Seen from "cel" this path leads to poza.jpg in the test's main folder. The snapshots
        // take in that folder, so a file written outside the target would be noticed.
        if (przypadek == QLatin1String("dwie-kropki")) {
            dodaj("../poza.jpg");
        } else if (przypadek == QLatin1String("sciezka-bezwzgledna")) {
            dodaj(QFile::encodeName(m_dom.path() + QStringLiteral("/poza.jpg")));
        } else if (przypadek == QLatin1String("litera-dysku")) {
            dodaj("C:/poza.jpg");
        } else if (przypadek == QLatin1String("ukosnik-wsteczny")) {
            dodaj("..\\poza.jpg");
        } else if (przypadek == QLatin1String("dowiazanie")) {
            // A link's entry holds the path it points to as its content. The mode is what marks it
            // as a link, so it is set here in place of the default.
            wpisy << TSurowyWpis{"link.jpg", QFile::encodeName(m_dom.path()), false, 0120777};
        } else if (przypadek == QLatin1String("za-wiele-wpisow")) {
            // Three entries of the good set and 9998 more make 10001, the number the message has
            // to name.
            for (int i = 0; i < 9998; ++i)
                wpisy << TSurowyWpis{"w/" + QByteArray::number(i), "x"};
        } else if (przypadek == QLatin1String("bomba-zip")) {
            // 20 MiB of zeros deflate to a small fraction of that, about a thousandth, so the
            // entry is tiny in the file and huge when unpacked.
            wpisy << TSurowyWpis{"bomba.jpg", QByteArray(20 * 1024 * 1024, '\0'), true};
        } else if (przypadek == QLatin1String("wielkosc-liter")) {
            dodaj("KOT.jpg");
        } else if (przypadek == QLatin1String("nie-utf8")) {
            dodaj("\xbf\xf3\xb3w.jpg"); // "żółw" in CP1250
        } else if (przypadek == QLatin1String("nowa-wersja")) {
            wpisy[0].dane = Opis(7, {QStringLiteral("kot.jpg")});
        } else if (przypadek == QLatin1String("bez-opisu")) {
            wpisy.removeFirst();
        } else if (przypadek == QLatin1String("dziennik-zamiast-zestawu")) {
            wpisy[0].dane = "zobrilo-dziennik\t1\nimie\tAnia\n";
        } else if (przypadek == QLatin1String("link-w-katalogu")) {
            // A category of the folder that leads out of it: nothing is written through it.
            QVERIFY(QDir().mkpath(m_dom.path() + QStringLiteral("/poza")));
            // The archive names an ordinary path, yet in this folder "Zwierzęta" leads to "poza".
            // That folder is empty and inside the snapshot, so a picture written through the link
            // would show.
            QVERIFY(QFile::link(m_dom.path() + QStringLiteral("/poza"), cel + QStringLiteral("/Zwierzęta")));
            dodaj("Zwierzęta/pies.jpg");
        } else if (przypadek == QLatin1String("ponad-2-gib") || przypadek == QLatin1String("zanizony-rozmiar")) {
            // One entry's sizes changed in both of its headers: a directory that lies about them.
            wpisy = {{"zobrilo.txt", Opis(1, {QStringLiteral("dom.jpg")})},
                     {"dom.jpg", m_jpeg + Losowe(200 * 1024).toBase64(), true}};
        }
        QVERIFY(SurowaArchiwum(plik, wpisy));
        if (przypadek == QLatin1String("ponad-2-gib") || przypadek == QLatin1String("zanizony-rozmiar")) {
            // The manifest is the first entry and stored: only the picture's headers carry its size.
            QByteArray dane = Tresc(plik);
            // The search starts at byte 4 to pass the manifest's own signature at byte 0, so the
            // match is the picture's local header.
            const qsizetype obrazek = dane.indexOf("PK\x03\x04", 4);
            QByteArray ogon = dane.mid(obrazek);
            // The tail runs from the picture's header to the end of the archive, central directory
            // included. 0xC0000000 claims 3 GiB, over the limit of 2 GiB. The other value claims
            // the JPEG's size alone, while the data unpack to 273068 bytes more.
            Lataj(ogon, przypadek == QLatin1String("ponad-2-gib") ? 0xC0000000u : quint32(m_jpeg.size()));
            // The manifest's own central header carries its size too: restore it.
            dane = dane.left(obrazek) + ogon;
            // The central directory follows the order of the entries, so its first header is the
            // manifest's. Left with the wrong size, the manifest would give another reason for
            // refusal than the picture.
            const qsizetype centralny = dane.indexOf("PK\x01\x02");
            const quint32 opis = quint32(wpisy[0].dane.size());
            for (int b = 0; b < 4; ++b)
                dane[centralny + 24 + b] = char((opis >> (8 * b)) & 0xff);
            QVERIFY(Zapisz(plik, dane));
        } else if (przypadek == QLatin1String("uciete")) {
            // The closing record of an archive without a comment is 22 bytes. Cutting 30 removes
            // it whole and 8 bytes of the central directory before it.
            const QByteArray dane = Tresc(plik);
            QVERIFY(Zapisz(plik, dane.left(dane.size() - 30)));
        } else if (przypadek == QLatin1String("nie-zip")) {
            QVERIFY(Zapisz(plik, "zobrilo-zestaw\t1\n"));
        }
        // Taken after the archive and the folders are ready and over the whole test folder, so it
        // also shows a file left beside the target or a change in the profiles.
        const QMap<QString, QByteArray> przed = Stan(m_dom.path());
        TRaportWymiany raport;
        QString blad;
        QVERIFY(!ImportujZestaw(plik, cel, QString(), &raport, &blad));
        QVERIFY2(blad.contains(powod), qPrintable(blad));
        QCOMPARE(Stan(m_dom.path()), przed);

        // The command line says the same and ends with 1.
        QProcess p;
        p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--importuj-zestaw"), plik, cel});
        // Twice the time given elsewhere, as some rows hold thousands of entries or much data.
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(powod));
        QCOMPARE(Stan(m_dom.path()), przed);
    }

    // A disk that fills up half way (a file-size limit stands for it: EFBIG without root): what
    // was written is taken away, the folder is as it was, the reason is the system's.
    void pelnyDysk()
    {
        const QString plik = m_dom.path() + QStringLiteral("/duzy.zobrilo");
        // It begins with a real JPEG, so the picture's start is good, and its 256 KiB of random
        // bytes take it past the 128 KiB limit set below. The archive is written before that limit
        // holds.
        const QByteArray duzy = m_jpeg + Losowe(256 * 1024);
        QVERIFY(SurowaArchiwum(plik, {{"zobrilo.txt", Opis(1, {QStringLiteral("a.jpg"), QStringLiteral("Kat/b.jpg")}), true},
                                      {"a.jpg", m_jpeg},
                                      {"Kat/b.jpg", duzy}}));
        const QString cel = m_dom.path() + QStringLiteral("/cel");
        QVERIFY(QDir().mkpath(cel));
        QVERIFY(Zapisz(cel + QStringLiteral("/stary.jpg"), m_jpeg));
        const QMap<QString, QByteArray> przed = Stan(m_dom.path());
        TRaportWymiany raport;
        QString blad;
        {
            // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it
            // lets the write fail with EFBIG, an error the import can handle.
            const auto poprzedniSygnal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit stary{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &stary), 0);
            rlimit maly = stary;
            // Only the soft limit is lowered. The hard one stays, so the process may raise the
            // soft limit again without special rights.
            maly.rlim_cur = 128 * 1024;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
            // Runs on leaving the block, also when a check returns early. Otherwise the limit and
            // the ignored signal would carry over into the tests that follow.
            const auto przywroc = qScopeGuard([&] {
                setrlimit(RLIMIT_FSIZE, &stary);
                std::signal(SIGXFSZ, poprzedniSygnal);
            });
            QVERIFY(!ImportujZestaw(plik, cel, QString(), &raport, &blad));
        }
        // The small a.jpg comes before the large picture, so the failure comes when there is
        // already something to undo: the message names b.jpg, and neither a.jpg nor the new
        // category "Kat" may remain.
        QVERIFY2(blad.contains(QStringLiteral("b.jpg")), qPrintable(blad));
        QCOMPARE(Stan(m_dom.path()), przed);

        // An export that meets the limit leaves the file that was there.
        const QString eksport = m_dom.path() + QStringLiteral("/Ania.zobrilo");
        QVERIFY(Zapisz(eksport, "poprzedni"));
        // Makes Ania's set too large for the limit: the random bytes would not fit in 128 KiB even
        // compressed.
        QVERIFY(Zapisz(m_obrazki + QStringLiteral("/duzy.jpg"), duzy));
        const QMap<QString, QByteArray> przedEksportem = Stan(m_dom.path());
        {
            const auto poprzedniSygnal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit stary{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &stary), 0);
            rlimit maly = stary;
            maly.rlim_cur = 128 * 1024;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
            const auto przywroc = qScopeGuard([&] {
                setrlimit(RLIMIT_FSIZE, &stary);
                std::signal(SIGXFSZ, poprzedniSygnal);
            });
            QVERIFY(!EksportujZestaw(QStringLiteral("Ania"), eksport, &raport, &blad));
        }
        QVERIFY(!blad.isEmpty());
        // The earlier export still has its old content, and no partly written file lies beside it.
        QCOMPARE(Stan(m_dom.path()), przedEksportem);
    }

    // The log: sittings exported with or without the recordings, and merged into another child's
    // log: the same sitting skipped, another of the same name beside it, none changed, the files
    // the user's alone.
    void dziennik()
    {
        const QString ania = KatalogDziennika(QStringLiteral("Ania"));
        QVERIFY(UtworzKatalogWlasciciela(ania + QStringLiteral("/nagrania")));
        const QByteArray naglowek = QByteArray(NaglowekDziennika) + '\n';
        // A sitting here is the header line and one line for its start. The file name is the start
        // time with "-" for ":", and the two sittings differ by a day.
        const QByteArray a = naglowek + "2026-03-02T10:00:00.000+01:00\tpoczatek\t\t/Zasoby\n";
        const QByteArray b = naglowek + "2026-03-03T10:00:00.000+01:00\tpoczatek\t\t/Zasoby\n";
        QVERIFY(Zapisz(ania + QStringLiteral("/2026-03-02T10-00-00.000.tsv"), a));
        QVERIFY(Zapisz(ania + QStringLiteral("/2026-03-03T10-00-00.000.tsv"), b));
        QVERIFY(Zapisz(ania + QStringLiteral("/nagrania/proba-1.wav"), m_wav));

        const QString bez = m_dom.path() + QStringLiteral("/bez.zip"), z = m_dom.path() + QStringLiteral("/z.zip");
        TRaportWymiany raport;
        QString blad;
        QVERIFY2(EksportujDziennik(QStringLiteral("Ania"), bez, false, &raport, &blad), qPrintable(blad));
        QVERIFY2(EksportujDziennik(QStringLiteral("Ania"), z, true, &raport, &blad), qPrintable(blad));
        // The exported log is readable and writable by its owner alone, like the files merged from
        // it further down.
        QCOMPARE(Tryb(z), 0600);
        TArchiwum bezNagran, zNagraniami;
        QVERIFY(bezNagran.Otworz(bez, &blad));
        QVERIFY(zNagraniami.Otworz(z, &blad));
        QVERIFY(!bezNagran.Wpis(QStringLiteral("nagrania/proba-1.wav")));
        QVERIFY(zNagraniami.Wpis(QStringLiteral("nagrania/proba-1.wav")));
        QVERIFY(bezNagran.Wpis(QStringLiteral("2026-03-02T10-00-00.000.tsv")));

        QVERIFY(ZapiszProfil(QStringLiteral("Basia"), TProfil::Domyslny()));
        const QString basia = KatalogDziennika(QStringLiteral("Basia"));
        // The same start and so the same file name as sitting b, but another folder in the line: a
        // different sitting under a name already taken.
        const QByteArray inna = naglowek + "2026-03-03T10:00:00.000+01:00\tpoczatek\t\t/Inne\n";
        QVERIFY(UtworzKatalogWlasciciela(basia));
        QVERIFY(Zapisz(basia + QStringLiteral("/2026-03-02T10-00-00.000.tsv"), a));
        QVERIFY(Zapisz(basia + QStringLiteral("/2026-03-03T10-00-00.000.tsv"), inna));
        QVERIFY2(ImportujDziennik(z, QStringLiteral("Basia"), &raport, &blad), qPrintable(blad));
        QCOMPARE(raport.takieSame, QStringList{QStringLiteral("2026-03-02T10-00-00.000.tsv")});
        QCOMPARE(raport.obok.size(), 1);
        // The pair's second part is the name it was saved under, with "-2" put before the
        // extension. Such a file is listed here and not among the added ones.
        QCOMPARE(raport.obok.first().second, QStringLiteral("2026-03-03T10-00-00.000-2.tsv"));
        QCOMPARE(raport.dodane, QStringList{QStringLiteral("nagrania/proba-1.wav")});
        QCOMPARE(Tresc(basia + QStringLiteral("/2026-03-03T10-00-00.000.tsv")), inna);
        QCOMPARE(Tresc(basia + QStringLiteral("/2026-03-03T10-00-00.000-2.tsv")), b);
        QCOMPARE(Tresc(basia + QStringLiteral("/nagrania/proba-1.wav")), m_wav);
        for (const QString &p : {QStringLiteral("/2026-03-03T10-00-00.000-2.tsv"), QStringLiteral("/nagrania/proba-1.wav")})
            QCOMPARE(Tryb(basia + p), 0600);
        QCOMPARE(Tryb(basia + QStringLiteral("/nagrania")), 0700);
        // Both sittings read as the child's, the one beside too.
        QCOMPARE(CzytajSesje(basia).size(), 3);

        // Merged again: all there already, nothing written.
        const QMap<QString, QByteArray> przed = Stan(basia);
        QVERIFY2(ImportujDziennik(z, QStringLiteral("Basia"), &raport, &blad), qPrintable(blad));
        QVERIFY(raport.dodane.isEmpty() && raport.obok.isEmpty());
        // The shared sitting, the recording and sitting b, which is recognised although it now
        // lies under the "-2" name. Without that, each further merge would add one more copy.
        QCOMPARE(raport.takieSame.size(), 3);
        QCOMPARE(Stan(basia), przed);

        // A set is no log, and a child without a profile has no log to merge into.
        const QString zestaw = m_dom.path() + QStringLiteral("/Ania.zobrilo");
        QVERIFY(EksportujZestaw(QStringLiteral("Ania"), zestaw, &raport, &blad));
        QVERIFY(!ImportujDziennik(zestaw, QStringLiteral("Basia"), &raport, &blad));
        QVERIFY2(blad.contains(QStringLiteral("to nie jest plik dziennika")), qPrintable(blad));
        QVERIFY(!ImportujDziennik(z, QStringLiteral("Nikt"), &raport, &blad));
        QCOMPARE(Stan(basia), przed);

        // The command line: --z-nagraniami only when given; a "sitting" that is no sitting skipped.
        QProcess p;
        const QString zPolecenia = m_dom.path() + QStringLiteral("/polecenie.zip");
        p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--eksportuj-dziennik"), QStringLiteral("Ania"), zPolecenia});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(bezNagran.Otworz(zPolecenia, &blad));
        QVERIFY(!bezNagran.Wpis(QStringLiteral("nagrania/proba-1.wav")));
        p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--eksportuj-dziennik"), QStringLiteral("Ania"), zPolecenia, QStringLiteral("--z-nagraniami")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        // The same object opens a new file here, and its name no longer fits: this archive was
        // made with --z-nagraniami and must hold the recording.
        QVERIFY(bezNagran.Otworz(zPolecenia, &blad));
        QVERIFY(bezNagran.Wpis(QStringLiteral("nagrania/proba-1.wav")));
        const QString obcy = m_dom.path() + QStringLiteral("/obcy.zip");
        // The manifest is a good one for a log, but neither file is what its name says. That is no
        // error for the command: it ends with 0, names both on its output and leaves Basia's log
        // as it was.
        QVERIFY(SurowaArchiwum(obcy, {{"zobrilo.txt", "zobrilo-dziennik\t1\n"}, {"2026-05-05T10-00-00.000.tsv", "nie sesja\n"},
                                      {"nagrania/x.wav", "nie dzwiek"}}));
        p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--importuj-dziennik"), obcy, QStringLiteral("basia")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QByteArray wyjscie = p.readAllStandardOutput();
        QVERIFY2(wyjscie.contains("2026-05-05T10-00-00.000.tsv") && wyjscie.contains("nagrania/x.wav"), wyjscie.constData());
        QCOMPARE(Stan(basia), przed);
        // A log of version 2 is refused whole, with code 1, unlike the unfit files just above,
        // which are merely skipped.
        QVERIFY(SurowaArchiwum(obcy, {{"zobrilo.txt", "zobrilo-dziennik\t2\n"}}));
        p.start(QStringLiteral(PRACOWNIA), {QStringLiteral("--importuj-dziennik"), obcy, QStringLiteral("Basia")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("ma wersję 2")));

        // The children's window: the dialog's "z nagraniami" is off unless the adult ticks it, and
        // the merge shows the sittings it added.
        TFDzieci okno;
        okno.Wybierz(QStringLiteral("Ania"));
        const QString zOkna = m_dom.path() + QStringLiteral("/z okna.zip");
        okno.WyborPliku = [&](const QString &proponowany, const QString &) {
            return QFileInfo(proponowany).fileName().startsWith(QStringLiteral("Ania")) ? zOkna : QString();
        };
        {
            // It has to exist before the click, since the dialog opens inside that call and holds
            // it until answered. One collected text means that exactly one dialog came up.
            TOdpowiadacz odpowiadacz; // OK on the dialog as it comes
            okno.BEksportujDziennikClick();
            QCOMPARE(odpowiadacz.Teksty.size(), 1);
        }
        QVERIFY(bezNagran.Otworz(zOkna, &blad));
        QVERIFY(bezNagran.Wpis(QStringLiteral("2026-03-03T10-00-00.000.tsv")));
        QVERIFY(!bezNagran.Wpis(QStringLiteral("nagrania/proba-1.wav")));
        QVERIFY(ZapiszProfil(QStringLiteral("Ela"), TProfil::Domyslny()));
        // Ela's profile was saved after the window was made, so the list must be read again before
        // she can be chosen.
        okno.OdswiezListe();
        okno.Wybierz(QStringLiteral("Ela"));
        QCOMPARE(okno.Wybrany(), QStringLiteral("Ela"));
        okno.WyborPlikuDoOtwarcia = [&](const QString &) { return zOkna; };
        okno.BImportujDziennikClick();
        // Ela had no sittings of her own, so both come from the archive exported through the
        // window.
        QCOMPARE(CzytajSesje(KatalogDziennika(QStringLiteral("Ela"))).size(), 2);
    }
};

// The tests create windows, so the main function made here has to bring up the Qt application
// first. The .moc file is included after it because the Q_OBJECT class is defined in this source
// and not in a header.
QTEST_MAIN(TestWymiana)
#include "tst_wymiana.moc"
