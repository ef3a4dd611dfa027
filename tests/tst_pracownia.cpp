// The workshop's window on folders made at run time: the table against the report, the
// thumbnails and lengths, the report's fixes through the window, renaming and removing a word,
// the watch of the folder, the play button heard through a PulseAudio null sink, and the
// column "Głoski": the adult's corrections edited, following the word, and the filter by sound.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>

#include "folder_pracowni.h"
#include "sluchanie.h"
#include "sound/dzwiek_systemowy.h"
#include "platform/wyjscie_dzwieku.h"
#include "podstawa/jezyk.h"
#include "workshop/raport.h"
#include "workshop/tmodelslow.h"
#include "workshop/upracownia.h"
#include "workshop/wiersz_polecen.h"

namespace {

// Turns each finding into one tab-separated line: its code, then its files. Two reports can then
// be compared with QCOMPARE, and a mismatch prints readable text. The order of findings is kept,
// so reports that hold the same findings in another order differ.
QStringList Wiersze(const QList<TUwaga> &uwagi)
{
    QStringList w;
    for (const TUwaga &u : uwagi) {
        QStringList pola{Znacznik(u.rodzaj)};
        // The category goes in front of the file name before encoding, so its slash is encoded
        // too: "lis.wav" in Pojazdy becomes "Pojazdy%2Flis.wav". A file of the folder's own has no
        // prefix.
        const QByteArray kategoria = u.kategoria.isEmpty() ? QByteArray() : u.kategoria.toUtf8() + '/';
        // Works on the name's raw bytes, not on its text, so a name that is not valid UTF-8 keeps
        // its exact bytes. After percent-encoding the result is plain ASCII, which makes
        // fromLatin1 lossless.
        for (const TPlikFolderu &p : u.pliki)
            pola << QString::fromLatin1((kategoria + p.bajty).toPercentEncoding(" ._-"));
        w << pola.join(QLatin1Char('\t'));
    }
    return w;
}

// Reads a cell as the table would show it (the display role). A cell with no text comes back as an
// empty string, which several cases compare against directly.
QString Tekst(const TModelSlow *m, int wiersz, int kolumna)
{
    return m->data(m->index(wiersz, kolumna)).toString();
}

// Returns the raw bytes of the folder's corrections file, or "-" when it cannot be opened. The
// dash keeps a missing file apart from an empty one, and poprawkaWKategorii relies on that to
// prove nothing was written to the upper folder.
QByteArray PlikGlosek(const QString &katalog)
{
    QFile f(QDir(katalog).filePath(QString::fromLatin1(PlikPoprawekGlosek)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("-");
}

// Replaces the whole corrections file, as WriteOnly truncates it. The file is closed when `f` goes
// out of scope, so the data is on disk before the caller opens the folder in the window.
bool ZapiszPlikGlosek(const QString &katalog, const QByteArray &dane)
{
    QFile f(QDir(katalog).filePath(QString::fromLatin1(PlikPoprawekGlosek)));
    return f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, once per data row where a
// matching _data slot exists. init() and cleanup() surround each such run, so no case sees
// another's folder or window; only the home directory, the environment and the listener are
// shared.
class TestPracownia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void tabelaJakRaport_data();
    void tabelaJakRaport();
    void miniaturyIDlugosci();
    void katalogNieczytelny();
    void raportSlowami_data();
    void raportSlowami();
    void otworzKatalog();
    void domyslnyKatalog();
    void poprawkaZOkna();
    void poprawkaAnulowana();
    void poprawWszystkie();
    void zmienSlowoIUsun();
    void obserwacjaKatalogu();
    void odtworzenie();
    void gloskiWKolumnie();
    void edycjaGlosek();
    void gloskiIdaZeSlowem();
    void filtrGlosek_data();
    void filtrGlosek();
    void filtrPoZmianieKatalogu();
    void kategorieWTabeli();
    void filtrKategorii_data();
    void filtrKategorii();
    void poprawkaWKategorii();

private:
    // Opens the editor of a word's sounds, types `tekst` and presses Enter.
    void EdytujGloski(int wiersz, const QString &tekst);
    // Waits until the model has read the contents of the files, not just their names. Cases call
    // it inside QVERIFY so that a timeout ends the case.
    bool Czekaj();
    // Stands for the user's home through the whole run, so the trash and the default folder never
    // touch the real one.
    QTemporaryDir m_dom;
    // The folder of words, made anew for each run of a case.
    std::unique_ptr<TFolderTestowy> m_tmp;
    // Declared after the folder it shows, so it is destroyed first even without cleanup().
    std::unique_ptr<TFPracownia> m_okno;
    TNasluch m_nasluch;
};

// Points HOME and XDG_DATA_HOME into the temporary home before the first window is built, because
// the paths to the trash and the default folder are derived from them.
void TestPracownia::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_dom.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dom.path() + QStringLiteral("/dane")));
    // The environment variable only names the data directory; it has to be created as well.
    QDir().mkpath(m_dom.path() + QStringLiteral("/dane"));
}

// The window is really shown, not just built: the cases that click a cell, open an editor or ask
// for visibility need a visible widget with a layout.
void TestPracownia::init()
{
    m_tmp = std::make_unique<TFolderTestowy>();
    m_okno = std::make_unique<TFPracownia>();
    m_okno->show();
}

// The window goes before the folder, so that it is not still watching a folder while that folder
// is being deleted.
void TestPracownia::cleanup()
{
    m_okno.reset();
    m_tmp.reset();
    // A case that speaks English leaves the program's own language behind it.
    ZainstalujTlumaczenia(QStringLiteral("pl"));
}

bool TestPracownia::Czekaj()
{
    // When everything is loaded already the signal has passed, and a spy set up now would wait the
    // full 30 seconds for nothing.
    if (m_okno->Model()->Gotowe())
        return true;
    QSignalSpy gotowe(m_okno->Model(), &TModelSlow::WszystkoWczytane);
    // The second look at Gotowe() covers the case where the wait ends without the signal being
    // counted although the model has finished.
    return gotowe.wait(30000) || m_okno->Model()->Gotowe();
}

void TestPracownia::tabelaJakRaport_data()
{
    // Each entry is "name=kind": the file to make and what to put in it. The name's extension and
    // the kind may disagree on purpose, as in "mysz.mp3=smiec".
    QTest::addColumn<QStringList>("pliki");
    QTest::newRow("pary") << QStringList{"kot.jpg=jpg", "kot.wav=wav", "Pies.JPG=jpg", "Pies.wav=wav"};
    QTest::newRow("chybienia") << QStringList{"Kot.jpg=jpg", "kot.wav=wav", "lis.png=png", "lis.wav=wav",
                                              "mysz.jpg=jpg", "mysz.mp3=smiec", "sowa.jpg.jpg=jpg", "b.wav=wav",
                                              "%BFaba.jpg=jpg", "%BFaba.wav=wav", "zly.jpg=smiec", "zly.wav=cichy",
                                              "fifo.jpg=jpg", "fifo.wav=fifo", "album.jpg=katalog"};
}

// Checks the window against SprawdzKatalog() and BadajNazwy() run on the same folder, so the
// expected findings are not written out here: whatever the report says, the window must say too.
void TestPracownia::tabelaJakRaport()
{
    QFETCH(QStringList, pliki);
    QVERIFY(ZrobFolder(m_tmp->path(), pliki));
    m_okno->OtworzKatalog(m_tmp->path());
    QCOMPARE(m_okno->windowTitle(), QStringLiteral("Zobrilo - pracownia"));
    QVERIFY(Czekaj());
    // Retried, because the window's findings may settle a moment after the model reports that it
    // is loaded. SprawdzKatalog() is run again on each try.
    QTRY_COMPARE(Wiersze(m_okno->Uwagi()), Wiersze(SprawdzKatalog(m_tmp->path()).uwagi));

    // A row per word, in the order of the words in the report; each row's findings in its column.
    const TBadanie b = BadajNazwy(m_tmp->path());
    // Rows are compared by position, so this checks the order of the words as well as their
    // number.
    const TModelSlow *m = m_okno->Model();
    QCOMPARE(m->rowCount(), b.slowa.size());
    // Counts findings through the text of the cells. The sum equals the report's size only if a
    // finding is written in exactly one row and no finding's short text contains a comma followed
    // by a space.
    int wUwagach = 0;
    for (int i = 0; i < m->rowCount(); ++i) {
        QCOMPARE(Tekst(m, i, TModelSlow::KSlowo), b.slowa.at(i).slowo);
        const QString uwagi = Tekst(m, i, TModelSlow::KUwagi);
        // An empty cell needs its own branch: splitting an empty string gives one empty part,
        // which would count as a finding. A cell with two findings, "a, b", adds 2.
        wUwagach += uwagi.isEmpty() ? 0 : int(uwagi.split(QStringLiteral(", ")).size());
    }
    QCOMPARE(wUwagach, m_okno->Uwagi().size());
    auto *lista = m_okno->findChild<QListWidget *>(QStringLiteral("ListaUwag"));
    // The list under the table must carry one item per finding, since the fix buttons are tested
    // by choosing an item at a finding's position.
    QCOMPARE(lista->count(), m_okno->Uwagi().size());
    auto *opis = m_okno->findChild<QLabel *>(QStringLiteral("LRaport"));
    // The sentence that all is well is checked only when the report is empty; a folder with
    // findings gets no check of the label here.
    if (m_okno->Uwagi().isEmpty())
        QVERIFY2(opis->text().startsWith(QStringLiteral("Wszystko w porządku")), qPrintable(opis->text()));
}

void TestPracownia::miniaturyIDlugosci()
{
    // A photo taken with the phone turned: stored lying, marked to be turned upright.
    QVERIFY(ZrobFolder(m_tmp->path(), {"kot.jpg=duzy", "kot.wav=wav", "zly.jpg=png", "lis.png=png", "obrocony.jpg=obrocony"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    const TModelSlow *m = m_okno->Model();
    // Fetches a word's picture through the decoration role. A missing or unreadable thumbnail
    // arrives as a null QImage, which is what the checks below tell apart.
    auto obraz = [m](const QString &slowo) {
        return m->data(m->index(m->WierszSlowa(slowo), TModelSlow::KMiniatura), Qt::DecorationRole).value<QImage>();
    };
    const QSize miniatura = RozmiarMiniatury();
    const QImage kot = obraz(QStringLiteral("kot"));
    // A 640 × 480 photo fills the thumbnail's width and keeps its proportions, so the height is
    // three quarters of the width, rounded down by the integer division.
    QCOMPARE(kot.size(), QSize(miniatura.width(), miniatura.width() * 480 / 640));
    const QImage obrocony = obraz(QStringLiteral("obrocony"));
    QVERIFY2(obrocony.height() > obrocony.width(), "the thumbnail stands upright");
    // Turning swaps the sides, so an upright photo is bounded by the height of the thumbnail
    // instead of its width.
    QVERIFY(obrocony.height() <= miniatura.height());
    // "zly.jpg" holds PNG data under a JPEG name and gets no thumbnail, while "lis.png", whose
    // name matches its contents, does get one. The picture column explains both cases in words.
    QVERIFY(obraz(QStringLiteral("zly")).isNull());
    QVERIFY(!obraz(QStringLiteral("lis")).isNull());
    QVERIFY(Tekst(m, m->WierszSlowa(QStringLiteral("kot")), TModelSlow::KObrazek).contains(QStringLiteral("640 × 480")));
    QVERIFY(Tekst(m, m->WierszSlowa(QStringLiteral("zly")), TModelSlow::KObrazek).contains(QStringLiteral("PNG, nie JPEG")));
    QVERIFY(Tekst(m, m->WierszSlowa(QStringLiteral("lis")), TModelSlow::KObrazek).contains(QStringLiteral("nie pokaże")));
    // ZapiszWav writes 300 ms.
    QVERIFY2(Tekst(m, m->WierszSlowa(QStringLiteral("kot")), TModelSlow::KNagranie).contains(QStringLiteral("0,3 s")),
             qPrintable(Tekst(m, m->WierszSlowa(QStringLiteral("kot")), TModelSlow::KNagranie)));
    QCOMPARE(Tekst(m, m->WierszSlowa(QStringLiteral("kot")), TModelSlow::KOdtworz), QStringLiteral("▶"));
    // "lis" has a picture only; the recording column says so in a word instead of staying empty.
    QCOMPARE(Tekst(m, m->WierszSlowa(QStringLiteral("lis")), TModelSlow::KNagranie), QStringLiteral("brak"));
}

// Opens a path that was never created. The table must be empty and the label must say that the
// folder cannot be read, which is different from the text for an empty folder.
void TestPracownia::katalogNieczytelny()
{
    m_okno->OtworzKatalog(QDir(m_tmp->path()).filePath(QStringLiteral("nie-ma")));
    QCOMPARE(m_okno->Model()->rowCount(), 0);
    auto *opis = m_okno->findChild<QLabel *>(QStringLiteral("LRaport"));
    QVERIFY2(opis->text().startsWith(QStringLiteral("Nie da się odczytać katalogu")), qPrintable(opis->text()));
}

// The report in the window speaks to the adult: each finding's files, then its sentence, in the
// program's language; the codes that --check prints for scripts are nowhere on screen, and a
// recording's length is written the language's way.
void TestPracownia::raportSlowami_data()
{
    // The language code goes to ZainstalujTlumaczenia(); the other columns hold what must then be
    // seen on screen.
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QStringList>("linie");
    // The length is a column of its own because the decimal sign depends on the language: "0,3 s"
    // in Polish, "0.3 s" in English.
    QTest::addColumn<QString>("dlugosc");
    QTest::addColumn<QString>("bezNagrania"); // the "Uwagi" cell of the word without a recording

    QTest::newRow("polski") << "pl"
                            << QStringList{"„drzewo.wav” – Nagranie bez obrazka: przeglądarka go nie użyje.",
                                           "„Kot.jpg” + „kot.wav” – Nazwy różnią się tylko wielkością liter.",
                                           "„pies.jpg” – Obrazek bez nagrania: pokaże się bez dźwięku.",
                                           "„zegar .jpg” + „zegar.wav” – Nazwy różnią się tylko odstępami na końcach."}
                            << "0,3 s" << "bez nagrania";
    QTest::newRow("angielski") << "en"
                               << QStringList{"\"drzewo.wav\" – A recording without a picture: the viewer will not use it.",
                                              "\"Kot.jpg\" + \"kot.wav\" – The names differ only in upper and lower case.",
                                              "\"pies.jpg\" – A picture without a recording: it will be shown without sound.",
                                              "\"zegar .jpg\" + \"zegar.wav\" – The names differ only in spaces at their ends."}
                               << "0.3 s" << "no recording";
}

// Makes one faultless pair, "auto", and four words with one finding each: a lone recording, a lone
// picture, a pair differing in letter case and a pair differing in a space before the extension.
void TestPracownia::raportSlowami()
{
    QFETCH(QString, jezyk);
    QFETCH(QStringList, linie);
    QFETCH(QString, dlugosc);
    QFETCH(QString, bezNagrania);
    // Qt's own translations may be missing here; ours are built in, and the texts below tell.
    ZainstalujTlumaczenia(jezyk);
    QVERIFY(ZrobFolder(m_tmp->path(), {"auto.jpg=jpg", "auto.wav=wav", "drzewo.wav=wav", "Kot.jpg=jpg", "kot.wav=wav",
                                       "pies.jpg=jpg", "zegar .jpg=jpg", "zegar.wav=wav"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    // Four findings: drzewo, Kot/kot, pies and "zegar "/zegar. "auto" gives none and serves below
    // to check the length.
    QTRY_COMPARE(m_okno->Uwagi().size(), 4);

    auto *lista = m_okno->findChild<QListWidget *>(QStringLiteral("ListaUwag"));
    QStringList widoczne;
    for (int i = 0; i < lista->count(); ++i)
        widoczne << lista->item(i)->text();
    // Both lists are sorted, so the case checks the sentences and not the order of the report.
    // QFETCH makes local copies, which is why `linie` can be sorted in place.
    widoczne.sort();
    linie.sort();
    QCOMPARE(widoczne, linie);

    // Everything the window writes about the folder: the report and every cell of the table.
    const TModelSlow *m = m_okno->Model();
    // Tooltips are gathered along with the visible text, since a code could just as well slip
    // through there.
    QStringList teksty = widoczne;
    teksty << m_okno->findChild<QLabel *>(QStringLiteral("LRaport"))->text();
    for (int i = 0; i < m->rowCount(); ++i)
        for (int k = 0; k < TModelSlow::LiczbaKolumn; ++k)
            for (int rola : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                teksty << m->data(m->index(i, k), rola).toString();
    // Walks the kinds by their numeric values, so it depends on the enum running without gaps from
    // BrakNagrania to NazwaNieUtf8. A kind placed outside that range has to be added to the loop's
    // bounds.
    for (int r = int(TRodzajUwagi::BrakNagrania); r <= int(TRodzajUwagi::NazwaNieUtf8); ++r) {
        const QString kod = Znacznik(TRodzajUwagi(r));
        for (const QString &t : std::as_const(teksty))
            QVERIFY2(!t.contains(kod), qPrintable(kod + QStringLiteral(" in: ") + t));
    }
    const int pies = m->WierszSlowa(QStringLiteral("pies"));
    // The cell uses a short form of the finding, "bez nagrania", while the list gives the full
    // sentence.
    QCOMPARE(Tekst(m, pies, TModelSlow::KUwagi), bezNagrania);
    const int auto_ = m->WierszSlowa(QStringLiteral("auto"));
    // The recording cell has the file name first and the length on its last line, so the line
    // break is part of the expected ending.
    QVERIFY2(Tekst(m, auto_, TModelSlow::KNagranie).endsWith(QLatin1Char('\n') + dlugosc), qPrintable(Tekst(m, auto_, TModelSlow::KNagranie)));
}

// Checks the button for opening a folder: the dialog starts from the current folder, a choice
// replaces it, and an empty answer changes nothing.
void TestPracownia::otworzKatalog()
{
    // Two folders side by side: a sub-folder would be a category of the one opened first.
    QVERIFY(ZrobFolder(m_tmp->path(), {"inny=katalog", "pusty=katalog"}));
    const QString inny = QDir(m_tmp->path()).filePath(QStringLiteral("inny"));
    const QString pusty = QDir(m_tmp->path()).filePath(QStringLiteral("pusty"));
    QVERIFY(ZrobFolder(inny, {"kot.jpg=jpg"}));
    m_okno->OtworzKatalog(pusty);
    QCOMPARE(m_okno->Model()->rowCount(), 0);
    // Records the path handed to the chooser, to prove that it starts from the folder open at the
    // moment of the click.
    QString pytany;
    // Takes the place of the real folder dialog, which would block the test. It captures locals by
    // reference, and is replaced further down by one that captures nothing before those locals go
    // out of scope.
    m_okno->WyborKatalogu = [&](const QString &biezacy) {
        pytany = biezacy;
        return inny;
    };
    m_okno->findChild<QPushButton *>(QStringLiteral("BOtworzKatalog"))->click();
    QCOMPARE(pytany, pusty);
    QCOMPARE(m_okno->Katalog(), inny);
    // No waiting here: the rows come from the file names and are in the table when click()
    // returns. Only the contents of the files are read later.
    QCOMPARE(m_okno->Model()->rowCount(), 1);
    // Giving up keeps the folder.
    m_okno->WyborKatalogu = [](const QString &) { return QString(); };
    m_okno->findChild<QPushButton *>(QStringLiteral("BOtworzKatalog"))->click();
    QCOMPARE(m_okno->Katalog(), inny);
}

void TestPracownia::domyslnyKatalog()
{
    // Zasoby under the current directory when there is one, else the launcher's per-user base.
    const QString poprzedni = QDir::currentPath();
    // The folder just made is empty, so there is no Zasoby under the current directory and the
    // per-user base has to be chosen.
    QVERIFY(QDir::setCurrent(m_tmp->path()));
    const QString dane = m_dom.path() + QStringLiteral("/dane");
    // The path is returned although nothing exists there yet; the function names a place and does
    // not require it to be present.
    QCOMPARE(DomyslnyKatalog(), dane + QStringLiteral("/zobrilo/Zasoby"));
    // The XDG rules say a relative path in this variable is to be ignored, so the answer falls
    // back to .local/share under HOME.
    qputenv("XDG_DATA_HOME", "wzgledny/katalog");
    QCOMPARE(DomyslnyKatalog(), m_dom.path() + QStringLiteral("/.local/share/zobrilo/Zasoby"));
    // Put back for the cases that follow, which expect the trash under this data directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dane));
    QVERIFY(ZrobFolder(m_tmp->path(), {"Zasoby=katalog"}));
    // Compared in canonical form, because the result may be relative to the current directory or
    // the temporary path may pass through a symbolic link.
    QCOMPARE(QFileInfo(DomyslnyKatalog()).canonicalFilePath(),
             QFileInfo(QDir(m_tmp->path()).filePath(QStringLiteral("Zasoby"))).canonicalFilePath());
    // The process must leave the temporary folder before cleanup() removes it, or later cases
    // would start in a directory that no longer exists.
    QVERIFY(QDir::setCurrent(poprzedni));
}

// Follows one fix from the list to the disk and back: choose the finding, press the button, agree
// to the question, then see the file renamed and the report empty.
void TestPracownia::poprawkaZOkna()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"Kot.jpg=jpg", "kot.wav=wav", "pies.jpg=jpg", "pies.wav=wav"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    QTRY_COMPARE(m_okno->Uwagi().size(), 1);
    auto *lista = m_okno->findChild<QListWidget *>(QStringLiteral("ListaUwag"));
    // The button works on the current item of the list, so a finding has to be chosen before the
    // click.
    lista->setCurrentRow(0);
    {
        // Must exist before the click: the question opens inside click(), which does not return
        // until it is answered. The inner block ends its life as soon as the answer has been
        // given.
        TOdpowiadacz ok;
        m_okno->findChild<QPushButton *>(QStringLiteral("BPopraw"))->click();
        QCOMPARE(ok.Teksty.size(), 1);
        // The picture's spelling wins: "Kot.jpg" stays and the recording "kot.wav" takes its
        // capital letter. The question shows both names before anything is touched.
        QVERIFY2(ok.Teksty.first().contains(QStringLiteral("„kot.wav” → „Kot.wav”")), qPrintable(ok.Teksty.first()));
    }
    QVERIFY(QFileInfo::exists(QDir(m_tmp->path()).filePath(QStringLiteral("Kot.wav"))));
    QVERIFY(Czekaj());
    // The finding disappears because the folder is read again after the rename, without the case
    // reopening it.
    QTRY_COMPARE(m_okno->Uwagi().size(), 0);
}

void TestPracownia::poprawkaAnulowana()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"Kot.jpg=jpg", "kot.wav=wav"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    m_okno->findChild<QListWidget *>(QStringLiteral("ListaUwag"))->setCurrentRow(0);
    // The same question answered with Cancel.
    TOdpowiadacz anuluj(QMessageBox::Cancel);
    m_okno->findChild<QPushButton *>(QStringLiteral("BPopraw"))->click();
    QCOMPARE(anuluj.Teksty.size(), 1);
    // Both spellings are checked, since the folder must hold the old name and must not hold the
    // new one.
    QVERIFY(QFileInfo::exists(QDir(m_tmp->path()).filePath(QStringLiteral("kot.wav"))));
    QVERIFY(!QFileInfo::exists(QDir(m_tmp->path()).filePath(QStringLiteral("Kot.wav"))));
}

// Kot, lis and sowa can be mended by a rename: "kot.wav" to "Kot.wav", "lis.jpeg" to "lis.jpg",
// "sowa.jpg.jpg" to "sowa.jpg". The other three stay: "mysz.jpg" already takes the name "mysz.png"
// would need, pies has no recording to rename, and ryba has a recording in another format.
void TestPracownia::poprawWszystkie()
{
    // Every safe fix at once; the ones with nothing to offer, or that would overwrite, stay.
    QVERIFY(ZrobFolder(m_tmp->path(), {"Kot.jpg=jpg", "kot.wav=wav", "lis.jpeg=jpg", "lis.wav=wav", "sowa.jpg.jpg=jpg",
                                       "sowa.wav=wav", "mysz.png=png", "mysz.jpg=jpg", "mysz.wav=wav", "pies.jpg=jpg",
                                       "ryba.jpg=jpg", "ryba.m4a=smiec"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    {
        TOdpowiadacz ok;
        m_okno->findChild<QPushButton *>(QStringLiteral("BPoprawWszystkie"))->click();
        // One question for the whole batch, however many files it renames.
        QCOMPARE(ok.Teksty.size(), 1);
    }
    QVERIFY(Czekaj());
    // What remains, in the order of the report. Names are in the encoded form of Wiersze(), which
    // leaves these plain ASCII names unchanged.
    QTRY_COMPARE(Wiersze(m_okno->Uwagi()),
                 (QStringList{"inny-format-obrazka\tmysz.png", "brak-nagrania\tpies.jpg", "inny-format-nagrania\tryba.jpg\tryba.m4a"}));
    const QDir dir(m_tmp->path());
    // Checks the three new names together with two files that had to stay where they were.
    for (const char *n : {"Kot.wav", "lis.jpg", "sowa.jpg", "mysz.png", "ryba.m4a"})
        QVERIFY2(dir.exists(QString::fromUtf8(n)), n);
}

void TestPracownia::zmienSlowoIUsun()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"kot.jpg=jpg", "kot.wav=wav", "pies.jpg=jpg", "pies.wav=wav"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    m_okno->WybierzWiersz(m_okno->Model()->WierszSlowa(QStringLiteral("kot")));
    // Takes the place of the dialog that asks for a new word: the name goes out through the
    // pointer, and true means the adult agreed. The old word is checked on the way, because
    // anything but "kot" yields an empty name and fails the checks below.
    m_okno->PytanieOSlowo = [](const QString &stare, QString *nowe) {
        *nowe = stare == QLatin1String("kot") ? QStringLiteral("kotek") : QString();
        return true;
    };
    m_okno->findChild<QPushButton *>(QStringLiteral("BZmienSlowo"))->click();
    const QDir dir(m_tmp->path());
    // A word is its picture and its recording together, so both files must be renamed; one alone
    // would break the pair.
    QVERIFY(dir.exists(QStringLiteral("kotek.jpg")) && dir.exists(QStringLiteral("kotek.wav")));
    // The selection follows the word to its new name, even though its row may have moved in the
    // sorted table.
    QCOMPARE(m_okno->BiezaceSlowo(), QStringLiteral("kotek"));

    // A name that is not allowed: a message, nothing renamed.
    m_okno->PytanieOSlowo = [](const QString &, QString *nowe) {
        *nowe = QStringLiteral("ko/tek");
        return true;
    };
    {
        // A slash would turn the name into a path, so "ko/tek" is refused with one message and the
        // files keep their names.
        TOdpowiadacz ok;
        m_okno->findChild<QPushButton *>(QStringLiteral("BZmienSlowo"))->click();
        QCOMPARE(ok.Teksty.size(), 1);
    }
    QVERIFY(dir.exists(QStringLiteral("kotek.jpg")));

    m_okno->WybierzWiersz(m_okno->Model()->WierszSlowa(QStringLiteral("pies")));
    {
        TOdpowiadacz ok;
        m_okno->findChild<QPushButton *>(QStringLiteral("BUsun"))->click();
        QCOMPARE(ok.Teksty.size(), 1);
        // The question before removal names the word, so the adult can see what is about to go.
        QVERIFY(ok.Teksty.first().contains(QStringLiteral("pies")));
    }
    QVERIFY(!dir.exists(QStringLiteral("pies.jpg")) && !dir.exists(QStringLiteral("pies.wav")));
    // Removed files are moved to the trash of the temporary home, under their own names, so they
    // can still be recovered.
    const QDir kosz(m_dom.path() + QStringLiteral("/dane/Trash/files"));
    QVERIFY(kosz.exists(QStringLiteral("pies.jpg")) && kosz.exists(QStringLiteral("pies.wav")));
    QCOMPARE(m_okno->Model()->rowCount(), 1);
}

// Changes the folder behind the window's back in three ways: adds, renames and removes files. Each
// step is awaited before the next, so that one change cannot hide the effect of another.
void TestPracownia::obserwacjaKatalogu()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"kot.jpg=jpg", "kot.wav=wav"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    const TModelSlow *m = m_okno->Model();
    const QDir dir(m_tmp->path());

    // Added outside: the new word shows, with what its file holds.
    QVERIFY(ZrobFolder(m_tmp->path(), {"pies.jpg=jpg"}));
    // Notices about the folder arrive through the event loop, so the check is retried, which keeps
    // the loop running, for up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(m->WierszSlowa(QStringLiteral("pies")) >= 0, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_okno->Uwagi().size() == 1, 5000);
    // Renamed outside.
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("kot.wav")), dir.filePath(QStringLiteral("pies.wav"))));
    // One rename changes two words: pies gains the recording that kot loses, so the missing
    // recording moves from pies to kot and the count of findings stays at one.
    QTRY_VERIFY_WITH_TIMEOUT(Tekst(m, m->WierszSlowa(QStringLiteral("pies")), TModelSlow::KNagranie).startsWith(QStringLiteral("pies.wav")), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(Wiersze(m_okno->Uwagi()), QStringList{"brak-nagrania\tkot.jpg"}, 5000);
    // Removed outside.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("kot.jpg"))));
    // With "kot.jpg" gone no file of that word is left, so its row goes; pies is a full pair and
    // the report becomes empty.
    QTRY_COMPARE_WITH_TIMEOUT(m->rowCount(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_okno->Uwagi().isEmpty(), 5000);
}

// Checks by ear, so to say: the tone is played by a click on the cell and recognised by its pitch
// in what the sound server received.
void TestPracownia::odtworzenie()
{
    // Skipped rather than failed without the server, so the program can still be run by hand.
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        QSKIP("run through ctest: its fixture starts the PulseAudio server and sets PULSE_SERVER");
    QVERIFY2(m_nasluch.Start(), qPrintable(m_nasluch.Blad));
    // A 660 Hz tone lasting 300 ms; the pitch is how the recording is recognised below.
    ZapiszWav(m_tmp->path(), QStringLiteral("kot.wav"), 660, 300);
    QVERIFY(ZrobFolder(m_tmp->path(), {"kot.jpg=jpg"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    auto *tabela = m_okno->findChild<QTableView *>(QStringLiteral("TabelaSlow"));
    // Row 0 is right because "kot" is the only word in the folder.
    const QModelIndex przycisk = m_okno->Model()->index(0, TModelSlow::KOdtworz);
    SLUCHAJ(m_nasluch, u, [&] {
        // visualRect() is given in the viewport's coordinates, so the click has to go to the
        // viewport and not to the table itself.
        QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, tabela->visualRect(przycisk).center());
    });
    // One unbroken stretch of sound: the click played the recording once and without a gap.
    QCOMPARE(u.odcinki.size(), 1);
    // A tolerance of 7 Hz is about one percent of 660 Hz.
    QVERIFY2(std::abs(u.Czestotliwosc() - 660) < 7, qPrintable(QString::number(u.Czestotliwosc())));
    // The output is stopped before the listener, so nothing is still playing when the listening
    // ends.
    TDzwiekSystemowy::Instancja().Wyjscie()->Zatrzymaj();
    m_nasluch.Stop();
}

namespace {

// The folder's own words, a stem in two categories, a category within a category, pairs to be
// made within one folder only ("lis.jpg" above, "lis.wav" in Pojazdy) and a case to mend in one.
const QStringList Drzewo{"kot.jpg=jpg", "kot.wav=wav", "lis.jpg=jpg", "Pojazdy=katalog", "Pojazdy/auto.jpg=jpg",
                         "Pojazdy/Auto.wav=wav", "Pojazdy/lis.wav=wav", "Zwierzęta=katalog", "Zwierzęta/kot.jpg=jpg",
                         "Zwierzęta/kot.wav=wav", "Zwierzęta/Domowe=katalog", "Zwierzęta/Domowe/szczur.jpg=jpg",
                         "Zwierzęta/Domowe/szczur.wav=wav", ".ukryta=katalog", ".ukryta/sowa.jpg=jpg"};

} // namespace

// Goes through what categories change: the order of rows, words with the same stem, pairing within
// one folder, the paths in the report and the watch of nested folders.
void TestPracownia::kategorieWTabeli()
{
    QVERIFY(ZrobFolder(m_tmp->path(), Drzewo));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    const TModelSlow *m = m_okno->Model();
    // Each row becomes "word|category"; an empty part after the bar means the folder's own word.
    QStringList wiersze;
    for (int i = 0; i < m->rowCount(); ++i)
        wiersze << Tekst(m, i, TModelSlow::KSlowo) + QLatin1Char('|') + Tekst(m, i, TModelSlow::KKategoria);
    // The folder's own first with no category, then each category's, a stem in two of them twice.
    QCOMPARE(wiersze, (QStringList{"kot|", "lis|", "auto|Pojazdy", "lis|Pojazdy", "kot|Zwierzęta", "szczur|Zwierzęta/Domowe"}));
    QCOMPARE(m->headerData(TModelSlow::KKategoria, Qt::Horizontal).toString(), QStringLiteral("Kategoria"));
    // A nested category is listed by its whole path. The folder whose name begins with a dot is
    // not a category, and its "sowa" has no row above.
    QCOMPARE(m->Kategorie(), (QStringList{"Pojazdy", "Zwierzęta", "Zwierzęta/Domowe"}));
    // The two "kot" rows are two words, each with its own files.
    const int kot = m->WierszSlowa(QStringLiteral("kot")), kotZ = m->WierszSlowa(QStringLiteral("Zwierzęta/kot"));
    // WierszSlowa() takes a key: the bare word for the folder's own, "category/word" for the rest.
    // Without the category, the two "kot" rows could not be told apart.
    QVERIFY(kot >= 0 && kotZ >= 0 && kot != kotZ);
    QCOMPARE(m->FolderWiersza(kotZ), m_tmp->path() + QStringLiteral("/Zwierzęta"));
    QTRY_VERIFY(Tekst(m, kotZ, TModelSlow::KNagranie).contains(QStringLiteral("0,3 s")));
    QCOMPARE(Tekst(m, kotZ, TModelSlow::KOdtworz), QStringLiteral("▶"));

    // Pairs within one folder: "lis" above has no recording, the one in Pojazdy no picture;
    // "auto" pairs with "Auto" in its own folder, by letter case.
    QTRY_COMPARE(m_okno->Uwagi().size(), 3);
    // Each finding becomes "code|category|files", so that the category is checked as a field of
    // its own and not as part of a name.
    QStringList linie;
    for (const TUwaga &u : m_okno->Uwagi()) {
        QStringList pliki;
        for (const TPlikFolderu &p : u.pliki)
            pliki << p.nazwa;
        linie << Znacznik(u.rodzaj) + QLatin1Char('|') + u.kategoria + QLatin1Char('|') + pliki.join(QLatin1Char(' '));
    }
    linie.sort();
    // Pairing across folders would have joined "lis.jpg" above with "Pojazdy/lis.wav" and left one
    // finding; here there must be three, and the two halves of "lis" are reported separately.
    QCOMPARE(linie, (QStringList{"brak-nagrania||lis.jpg", "brak-obrazka|Pojazdy|lis.wav", "wielkosc-liter|Pojazdy|auto.jpg Auto.wav"}));
    // The report's lines name the category of the files.
    auto *lista = m_okno->findChild<QListWidget *>(QStringLiteral("ListaUwag"));
    QStringList teksty;
    for (int i = 0; i < lista->count(); ++i)
        teksty << lista->item(i)->text();
    QVERIFY2(teksty.join(QLatin1Char('\n')).contains(QStringLiteral("„Pojazdy/auto.jpg” + „Pojazdy/Auto.wav”")),
             qPrintable(teksty.join(QLatin1Char('\n'))));
    QVERIFY2(teksty.join(QLatin1Char('\n')).contains(QStringLiteral("„Pojazdy/lis.wav”")), qPrintable(teksty.join(QLatin1Char('\n'))));
    // The command line's check finds the same, each file with its category.
    QCOMPARE(Wiersze(m_okno->Uwagi()), Wiersze(SprawdzKatalog(m_tmp->path()).uwagi));
    // A category's folder is watched as the folder is: a new word there shows within a moment.
    // Made inside the category: nothing changes in the folder above it.
    QVERIFY(ZrobFolder(m_tmp->path() + QStringLiteral("/Zwierzęta/Domowe"), {"pies.jpg=jpg"}));
    // More time than for the folder itself is allowed here before the case fails.
    QTRY_VERIFY_WITH_TIMEOUT(m->WierszSlowa(QStringLiteral("Zwierzęta/Domowe/pies")) >= 0, 10000);
}

// `widoczne` holds the keys of the rows in table order, and the case compares them unsorted. An
// empty category or sound means no limit on that side.
void TestPracownia::filtrKategorii_data()
{
    QTest::addColumn<QString>("kategoria");
    QTest::addColumn<QString>("gloska");
    QTest::addColumn<QStringList>("widoczne");
    QTest::newRow("wszystkie") << QString() << QString()
                               << QStringList{"kot", "lis", "Pojazdy/auto", "Pojazdy/lis", "Zwierzęta/kot", "Zwierzęta/Domowe/szczur"};
    // A category takes in what lies below it, so Zwierzęta shows the word from Zwierzęta/Domowe
    // too.
    QTest::newRow("z podkategoriami") << QStringLiteral("Zwierzęta") << QString()
                                      << QStringList{"Zwierzęta/kot", "Zwierzęta/Domowe/szczur"};
    QTest::newRow("podkategoria") << QStringLiteral("Zwierzęta/Domowe") << QString() << QStringList{"Zwierzęta/Domowe/szczur"};
    // Both limits apply at once: of the two words under Zwierzęta only "szczur" has "sz".
    QTest::newRow("z głoską") << QStringLiteral("Zwierzęta") << QStringLiteral("sz") << QStringList{"Zwierzęta/Domowe/szczur"};
    QTest::newRow("głoska bez kategorii") << QString() << QStringLiteral("l") << QStringList{"lis", "Pojazdy/lis"};
}

// The table's rows by category (a category with its sub-categories) and by sound together.
void TestPracownia::filtrKategorii()
{
    QFETCH(QString, kategoria);
    QFETCH(QString, gloska);
    QFETCH(QStringList, widoczne);
    QVERIFY(ZrobFolder(m_tmp->path(), Drzewo));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    auto *cbKategoria = m_okno->findChild<QComboBox *>(QStringLiteral("CBKategoria"));
    QVERIFY(cbKategoria->isVisibleTo(m_okno.get()));
    // Three categories and the entry for all of them.
    QCOMPARE(cbKategoria->count(), 4);
    // Looked up by the entry's data, not its label, so the wording of the list may change freely.
    const int k = cbKategoria->findData(kategoria);
    QVERIFY(k >= 0);
    // Setting the index from code does not send activated(), which Qt keeps for a choice made by
    // the user, so the signal is sent by hand.
    cbKategoria->setCurrentIndex(k);
    Q_EMIT cbKategoria->activated(k);
    QCOMPARE(m_okno->FiltrKategorii(), kategoria);
    TFiltrGlosek filtr;
    filtr.gloska = gloska;
    m_okno->UstawFiltrGlosek(filtr);
    QStringList pokazane;
    const TModelSlow *m = m_okno->Model();
    for (int i = 0; i < m->rowCount(); ++i)
        if (m_okno->WierszWidoczny(i))
            pokazane << KluczSlowa(m->Slowo(i));
    QCOMPARE(pokazane, widoczne);
    // The filter may hide the selected row; the selection then has to stand on the first row still
    // shown.
    QCOMPARE(m_okno->BiezaceSlowo(), widoczne.first());
    // A folder without categories has no category to choose.
    const QString inny = QDir(m_tmp->path()).filePath(QStringLiteral("Pojazdy"));
    // Pojazdy opened by itself has no sub-folders, so the choice is hidden. The filter must be
    // cleared with it: a category left over from the other folder would hide words with no way to
    // undo it.
    m_okno->OtworzKatalog(inny);
    QVERIFY(!cbKategoria->isVisibleTo(m_okno.get()));
    QCOMPARE(m_okno->FiltrKategorii(), QString());
}

// A fix, a new name and the sounds of a category's word are done in the category's own folder.
void TestPracownia::poprawkaWKategorii()
{
    QVERIFY(ZrobFolder(m_tmp->path(), Drzewo));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    const QDir dir(m_tmp->path());
    auto *lista = m_okno->findChild<QListWidget *>(QStringLiteral("ListaUwag"));
    QTRY_COMPARE(lista->count(), 3);
    // Finds the position of the letter-case finding by its kind, since the order of the report is
    // not what this case is about. The same number then serves as the row of the list.
    int wielkosc = -1;
    for (int i = 0; i < m_okno->Uwagi().size(); ++i)
        if (m_okno->Uwagi().at(i).rodzaj == TRodzajUwagi::WielkoscLiter)
            wielkosc = i;
    QVERIFY(wielkosc >= 0);
    lista->setCurrentRow(wielkosc);
    {
        TOdpowiadacz ok;
        m_okno->findChild<QPushButton *>(QStringLiteral("BPopraw"))->click();
        QCOMPARE(ok.Teksty.size(), 1);
    }
    // "Auto.wav" takes the spelling of the picture beside it and stays in Pojazdy; a fix done in
    // the opened folder would have left "auto.wav" one level up.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Pojazdy/auto.wav"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("auto.wav"))));
    QVERIFY(Czekaj());
    // The two findings about "lis" remain, as neither half has a partner in its own folder.
    QTRY_COMPARE(m_okno->Uwagi().size(), 2);

    // Renamed in its folder; the other "kot" stays as it was.
    m_okno->WybierzWiersz(m_okno->Model()->WierszSlowa(QStringLiteral("Zwierzęta/kot")));
    m_okno->PytanieOSlowo = [](const QString &, QString *nowe) {
        *nowe = QStringLiteral("kotek");
        return true;
    };
    // Calls the button's handler directly; the click itself is covered by zmienSlowoIUsun().
    m_okno->BZmienSlowoClick();
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Zwierzęta/kotek.jpg"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Zwierzęta/kotek.wav"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("kot.jpg"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("kotek.jpg"))));
    // The current word is given as a key with its category, so it cannot be taken for a word of
    // the folder's own.
    QCOMPARE(m_okno->BiezaceSlowo(), QStringLiteral("Zwierzęta/kotek"));

    // The sounds' correction goes to the category's own file.
    const int szczur = m_okno->Model()->WierszSlowa(QStringLiteral("Zwierzęta/Domowe/szczur"));
    QString blad;
    // The row was looked up after the rename, because renaming can shift the rows. On refusal the
    // reason comes back in `blad` and is printed with the failure.
    QVERIFY2(m_okno->Model()->UstawGloski(szczur, QStringLiteral("r-wyglos"), &blad), qPrintable(blad));
    QVERIFY(PlikGlosek(dir.filePath(QStringLiteral("Zwierzęta/Domowe"))).contains("szczur.jpg\tr-wyglos"));
    // The dash means the opened folder has no corrections file at all, so the correction went only
    // to the category's folder.
    QCOMPARE(PlikGlosek(m_tmp->path()), QByteArray("-"));
    QCOMPARE(Tekst(m_okno->Model(), szczur, TModelSlow::KGloski), OpisGlosek({{QStringLiteral("r"), TPozycja::Wyglos}}));
}

// Defines main(). It needs just the class declaration, so the methods defined after it are linked
// in as usual.
QTEST_MAIN(TestPracownia)
void TestPracownia::EdytujGloski(int wiersz, const QString &tekst)
{
    auto *tabela = m_okno->findChild<QTableView *>(QStringLiteral("TabelaSlow"));
    const QModelIndex komorka = m_okno->Model()->index(wiersz, TModelSlow::KGloski);
    // An editor can only be found visible if its cell is, so the table scrolls there first.
    tabela->scrollTo(komorka);
    tabela->setFocus();
    tabela->setCurrentIndex(komorka);
    // F2 is the platform's key for editing the current cell, which is why the focus and the
    // current index are set before it.
    QTest::keyClick(tabela, Qt::Key_F2);
    QLineEdit *pole = nullptr;
    // The editor is created as a child of the viewport and has no name, so it is found by its
    // type, once it has appeared.
    QTRY_VERIFY((pole = tabela->viewport()->findChild<QLineEdit *>()) && pole->isVisible());
    // The editor begins with what the word has, in the written form.
    QCOMPARE(pole->text(), ZapiszGloski(m_okno->Model()->Gloski(wiersz)));
    // The old text is deleted separately, because typing an empty `tekst` over a selection would
    // send no key and leave the old sounds in place.
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Backspace);
    QTest::keyClicks(pole, tekst);
    QTest::keyClick(pole, Qt::Key_Return);
    // The delegate commits and closes the editor on its next turn of the event loop.
    const QPointer<QLineEdit> zamykane(pole);
    // A null pointer means the editor is already deleted, a hidden one that it is closed. Waiting
    // for either keeps the next call from finding the old editor in place of its own.
    QTRY_VERIFY(!zamykane || !zamykane->isVisible());
}

// Compares sounds worked out from the word (kosz, lis) with sounds taken from the corrections file
// (jeż), and checks which cells can be edited.
void TestPracownia::gloskiWKolumnie()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"kosz.jpg=jpg", "kosz.wav=wav", "jeż.jpg=jpg", "jeż.wav=wav", "lis.wav=wav"}));
    // A line holds the picture's file name, a tab, and sound-place items separated by spaces. The
    // line starting with # carries no correction and must not disturb the one after it.
    QVERIFY(ZapiszPlikGlosek(m_tmp->path(), "# poprawione\njeż.jpg\tż-srodglos sz-wyglos\n"));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    const TModelSlow *m = m_okno->Model();
    QCOMPARE(m->headerData(TModelSlow::KGloski, Qt::Horizontal).toString(), QStringLiteral("Głoski"));
    const int kosz = m->WierszSlowa(QStringLiteral("kosz")), jez = m->WierszSlowa(QStringLiteral("jeż")),
              lis = m->WierszSlowa(QStringLiteral("lis"));
    QCOMPARE(Tekst(m, kosz, TModelSlow::KGloski), QStringLiteral("k – nagłos, sz – wygłos"));
    QCOMPARE(Tekst(m, jez, TModelSlow::KGloski), QStringLiteral("ż – śródgłos, sz – wygłos"));
    QCOMPARE(Tekst(m, lis, TModelSlow::KGloski), QStringLiteral("l – nagłos, s – wygłos"));
    // The tooltip tells a correction made by hand from sounds the rules gave; the cell's text
    // looks the same for both.
    const QString reczne = m->data(m->index(jez, TModelSlow::KGloski), Qt::ToolTipRole).toString();
    QVERIFY2(reczne.contains(QStringLiteral("ręcznie")), qPrintable(reczne));
    QVERIFY(!m->data(m->index(kosz, TModelSlow::KGloski), Qt::ToolTipRole).toString().contains(QStringLiteral("ręcznie")));
    // A word with no picture has nothing to keep a correction by.
    QVERIFY(m->flags(m->index(kosz, TModelSlow::KGloski)) & Qt::ItemIsEditable);
    QVERIFY(!(m->flags(m->index(lis, TModelSlow::KGloski)) & Qt::ItemIsEditable));
    // Only the sounds are edited in the table; a word is renamed through its button, which has to
    // rename files.
    QVERIFY(!(m->flags(m->index(kosz, TModelSlow::KSlowo)) & Qt::ItemIsEditable));

    // In English the places are named in English; the written form stays as it is.
    ZainstalujTlumaczenia(QStringLiteral("en"));
    // The folder is not opened again, so the cell's text has to be made in the current language
    // when it is asked for.
    QCOMPARE(Tekst(m, kosz, TModelSlow::KGloski), QStringLiteral("k – initial, sz – final"));
    // The edit role gives the form used in the file, without Polish letters in the places' names,
    // and it must not depend on the language.
    QCOMPARE(m->data(m->index(kosz, TModelSlow::KGloski), Qt::EditRole).toString(), QStringLiteral("k-naglos sz-wyglos"));
}

// Each step types into the cell and then looks at both the file's exact bytes and the table, so
// neither can get ahead of the other.
void TestPracownia::edycjaGlosek()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"kosz.jpg=jpg", "kosz.wav=wav", "rower.jpg=jpg", "rower.wav=wav"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    const TModelSlow *m = m_okno->Model();
    const int kosz = m->WierszSlowa(QStringLiteral("kosz"));

    EdytujGloski(kosz, QStringLiteral("sz-naglos"));
    QCOMPARE(PlikGlosek(m_tmp->path()), QByteArray("kosz.jpg\tsz-naglos\n"));
    // The row is looked up by word each time, since a number taken before an edit need not fit the
    // table after it.
    QTRY_COMPARE(Tekst(m, m->WierszSlowa(QStringLiteral("kosz")), TModelSlow::KGloski), QStringLiteral("sz – nagłos"));

    // A wrong entry: a message that says the form, nothing written, nothing changed.
    {
        TOdpowiadacz ok;
        // The message box appears while the entry is being committed, so something to answer it
        // must be in place before the typing starts.
        EdytujGloski(m->WierszSlowa(QStringLiteral("kosz")), QStringLiteral("sz-gdzies"));
        QTRY_COMPARE(ok.Teksty.size(), 1);
        // The message quotes the wrong entry and gives an example of the right form.
        QVERIFY2(ok.Teksty.first().contains(QStringLiteral("sz-gdzies")) && ok.Teksty.first().contains(QStringLiteral("sz-naglos k-wyglos")),
                 qPrintable(ok.Teksty.first()));
    }
    QCOMPARE(PlikGlosek(m_tmp->path()), QByteArray("kosz.jpg\tsz-naglos\n"));
    QCOMPARE(Tekst(m, m->WierszSlowa(QStringLiteral("kosz")), TModelSlow::KGloski), QStringLiteral("sz – nagłos"));

    // No sounds at all is a correction too; back to what the rules give, the line goes.
    EdytujGloski(m->WierszSlowa(QStringLiteral("rower")), QString());
    // A name followed by a tab and nothing else says "no sounds", which is not the same as having
    // no line: without one, the rules would give rower its sounds back.
    QCOMPARE(PlikGlosek(m_tmp->path()), QByteArray("kosz.jpg\tsz-naglos\nrower.jpg\t\n"));
    QTRY_COMPARE(Tekst(m, m->WierszSlowa(QStringLiteral("rower")), TModelSlow::KGloski), QString());
    EdytujGloski(m->WierszSlowa(QStringLiteral("kosz")), QStringLiteral("k-naglos sz-wyglos"));
    // The typed sounds equal what the rules give for kosz, so its line is dropped instead of being
    // kept as a correction that changes nothing.
    QCOMPARE(PlikGlosek(m_tmp->path()), QByteArray("rower.jpg\t\n"));
    QTRY_COMPARE(Tekst(m, m->WierszSlowa(QStringLiteral("kosz")), TModelSlow::KGloski), QStringLiteral("k – nagłos, sz – wygłos"));
    QVERIFY(!m->GloskiPoprawione(m->WierszSlowa(QStringLiteral("kosz"))));
}

// Corrections are kept under the picture's file name, so a rename has to carry the line along and
// a removal has to drop it.
void TestPracownia::gloskiIdaZeSlowem()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"kot.jpg=jpg", "kot.wav=wav", "pies.jpg=jpg", "pies.wav=wav"}));
    QVERIFY(ZapiszPlikGlosek(m_tmp->path(), "kot.jpg\tk-naglos\npies.jpg\ts-srodglos\n"));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    const TModelSlow *m = m_okno->Model();
    m_okno->WybierzWiersz(m->WierszSlowa(QStringLiteral("kot")));
    m_okno->PytanieOSlowo = [](const QString &, QString *nowe) {
        *nowe = QStringLiteral("kotek");
        return true;
    };
    m_okno->findChild<QPushButton *>(QStringLiteral("BZmienSlowo"))->click();
    // Only the name in the line changes; the sounds after the tab and the line of the other word
    // stay as they were.
    QCOMPARE(PlikGlosek(m_tmp->path()), QByteArray("kotek.jpg\tk-naglos\npies.jpg\ts-srodglos\n"));
    QCOMPARE(Tekst(m, m->WierszSlowa(QStringLiteral("kotek")), TModelSlow::KGloski), QStringLiteral("k – nagłos"));

    m_okno->WybierzWiersz(m->WierszSlowa(QStringLiteral("pies")));
    {
        TOdpowiadacz ok;
        m_okno->findChild<QPushButton *>(QStringLiteral("BUsun"))->click();
        QCOMPARE(ok.Teksty.size(), 1);
    }
    QVERIFY(!QFileInfo::exists(QDir(m_tmp->path()).filePath(QStringLiteral("pies.jpg"))));
    // The line of pies goes with its files; left behind, it would apply to a new "pies.jpg" added
    // later.
    QCOMPARE(PlikGlosek(m_tmp->path()), QByteArray("kotek.jpg\tk-naglos\n"));
}

// The expected words are in sorted order, where a digit comes before letters. "7" has no sounds,
// so it appears only with no filter set.
void TestPracownia::filtrGlosek_data()
{
    QTest::addColumn<QString>("gloska");
    QTest::addColumn<int>("pozycja"); // -1: "wszystkie"
    QTest::addColumn<QStringList>("widoczne");

    // lis is corrected by hand to sz at the start: the filter goes by the corrected sounds.
    QTest::newRow("wszystkie") << "" << -1 << QStringList{"7", "kasza", "kosz", "lis", "rower", "szafa"};
    QTest::newRow("sz") << "sz" << -1 << QStringList{"kasza", "kosz", "lis", "szafa"};
    QTest::newRow("sz — nagłos") << "sz" << int(TPozycja::Naglos) << QStringList{"lis", "szafa"};
    QTest::newRow("sz — śródgłos") << "sz" << int(TPozycja::Srodglos) << QStringList{"kasza"};
    QTest::newRow("sz — wygłos") << "sz" << int(TPozycja::Wyglos) << QStringList{"kosz"};
    // A place without a sound shows words with any listed sound there: kosz ends in "sz" and rower
    // in "r". Lis would have "s" at its end, but its correction leaves only "sz" at the start.
    QTest::newRow("wygłos") << "" << int(TPozycja::Wyglos) << QStringList{"kosz", "rower"};
    QTest::newRow("k") << "k" << -1 << QStringList{"kasza", "kosz"};
    // An empty list: the correction of lis replaces the sounds from the rules entirely, so its "l"
    // is gone.
    QTest::newRow("l, poprawione") << "l" << -1 << QStringList{};
    // Rower has "r" at the start and at the end, but not in the middle.
    QTest::newRow("r — śródgłos") << "r" << int(TPozycja::Srodglos) << QStringList{};
}

void TestPracownia::filtrGlosek()
{
    QFETCH(QString, gloska);
    QFETCH(int, pozycja);
    QFETCH(QStringList, widoczne);
    QVERIFY(ZrobFolder(m_tmp->path(), {"kosz.jpg=jpg", "szafa.jpg=jpg", "kasza.jpg=jpg", "rower.jpg=jpg", "lis.jpg=jpg", "7.jpg=jpg"}));
    QVERIFY(ZapiszPlikGlosek(m_tmp->path(), "lis.jpg\tsz-naglos\n"));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    // Through the combo boxes, as the adult picks.
    auto *cbGloska = m_okno->findChild<QComboBox *>(QStringLiteral("CBGloska"));
    auto *cbPozycja = m_okno->findChild<QComboBox *>(QStringLiteral("CBPozycja"));
    // One entry per practised sound and one more for all of them.
    QCOMPARE(cbGloska->count(), GloskiCwiczone().size() + 1);
    // Three places in a word and the entry for any place.
    QCOMPARE(cbPozycja->count(), 4);
    const int g = cbGloska->findData(gloska), p = cbPozycja->findData(pozycja);
    QVERIFY(g >= 0 && p >= 0);
    cbGloska->setCurrentIndex(g);
    // Sent by hand, as a change of index from code does not count as the user's choice.
    Q_EMIT cbGloska->activated(g);
    cbPozycja->setCurrentIndex(p);
    Q_EMIT cbPozycja->activated(p);

    TFiltrGlosek oczekiwany;
    oczekiwany.gloska = gloska;
    // -1 stands for any place and is not a value of TPozycja, so the field is then left unset
    // instead of being cast.
    if (pozycja >= 0)
        oczekiwany.pozycja = TPozycja(pozycja);
    QVERIFY(m_okno->FiltrGlosek() == oczekiwany);
    QStringList pokazane;
    const TModelSlow *m = m_okno->Model();
    for (int i = 0; i < m->rowCount(); ++i)
        if (m_okno->WierszWidoczny(i))
            pokazane << m->Slowo(i).slowo;
    // Sorted to match the data rows; the order of the table is checked elsewhere.
    pokazane.sort();
    QCOMPARE(pokazane, widoczne);
    // The selected word is one the adult can see.
    if (!widoczne.isEmpty())
        QVERIFY(m_okno->WierszWidoczny(m_okno->BiezacyWiersz()));
}

void TestPracownia::filtrPoZmianieKatalogu()
{
    QVERIFY(ZrobFolder(m_tmp->path(), {"kosz.jpg=jpg", "szafa.jpg=jpg"}));
    m_okno->OtworzKatalog(m_tmp->path());
    QVERIFY(Czekaj());
    TFiltrGlosek f;
    f.gloska = QStringLiteral("sz");
    f.pozycja = TPozycja::Naglos;
    m_okno->UstawFiltrGlosek(f);
    auto *cbGloska = m_okno->findChild<QComboBox *>(QStringLiteral("CBGloska"));
    // The filter was set from code, and the combo box must show it, or the adult would see words
    // missing with no visible cause.
    QCOMPARE(cbGloska->currentData().toString(), QStringLiteral("sz"));
    const TModelSlow *m = m_okno->Model();
    // Kosz has "sz" only at its end, so the filter for the start of a word hides it and the
    // selection goes to szafa.
    QVERIFY(!m_okno->WierszWidoczny(m->WierszSlowa(QStringLiteral("kosz"))));
    QCOMPARE(m_okno->BiezaceSlowo(), QStringLiteral("szafa"));
    // Words that come in from outside are filtered as they come.
    QVERIFY(ZrobFolder(m_tmp->path(), {"szalik.jpg=jpg", "rak.jpg=jpg"}));
    // "rak.jpg" is the last file made, so a reading that finds it also finds "szalik.jpg".
    QTRY_VERIFY_WITH_TIMEOUT(m->WierszSlowa(QStringLiteral("rak")) >= 0, 5000);
    QVERIFY(m_okno->WierszWidoczny(m->WierszSlowa(QStringLiteral("szalik"))));
    QVERIFY(m_okno->WierszWidoczny(m->WierszSlowa(QStringLiteral("szafa"))));
    QVERIFY(!m_okno->WierszWidoczny(m->WierszSlowa(QStringLiteral("rak"))));
    QVERIFY(!m_okno->WierszWidoczny(m->WierszSlowa(QStringLiteral("kosz"))));
    // A folder opened anew under the filter begins at a word it shows.
    m_okno->OtworzKatalog(m_tmp->path());
    // The filter outlives opening the folder again, so the first row, kosz or rak, may not simply
    // be selected.
    QVERIFY(m_okno->WierszWidoczny(m_okno->BiezacyWiersz()));
    QVERIFY(m_okno->BiezaceSlowo().startsWith(QStringLiteral("sz")));
    // A correction made in the table moves its word in or out at once.
    QString blad;
    QVERIFY2(m_okno->Model()->UstawGloski(m->WierszSlowa(QStringLiteral("kosz")), QStringLiteral("sz-naglos"), &blad), qPrintable(blad));
    // No waiting: the row's visibility has to be right when UstawGloski() returns, because the
    // word now has "sz" at the start.
    QVERIFY(m_okno->WierszWidoczny(m->WierszSlowa(QStringLiteral("kosz"))));
}

#include "tst_pracownia.moc"
