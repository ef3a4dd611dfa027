/*
 * Tests the program's start, its first window and its error report. Starts that end in an exit
 * code run through Uruchom, which launches a helper program in its own process and returns the
 * exit code and printed output. The other tests mostly build a TProgram inside the test process
 * and then read the global windows FOperacje, FParametry and FOprogramie, so a TProgram must be
 * alive before those are touched. Checks that depend on timers or modal windows let the event loop
 * run, which is why they wait on signals or queue their work before the call that blocks. The
 * custom main supplies the TAplikacja that the error report needs.
 */
#include <QSignalSpy>
#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include <stdexcept>

#include <unistd.h>

#include "about/uoprogramie.h"
#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "main_window/tobrazek.h"
#include "main_window/uoperacje.h"
#include "podstawa/aplikacja.h"
#include "podstawa/tzegar.h"
#include "settings/tdirectoryedit.h"
#include "settings/uparametry.h"
#include "testutil.h"

namespace {

// The two literals join into one line, and the Polish letters are UTF-8 bytes, so the text must go
// through QString::fromUtf8 before it is compared with the output.
const char kKomunikatStartu[] = "Problem z dostępem do katalogu Zasoby. Prawdopodobnie program nie został "
                                "prawidłowo rozpakowany. Rozpakuj program do osobnego katalogu! Program kończy pracę.";

// What a finished child process leaves for the checks: its exit code and its standard output.
struct Wynik
{
    // -1 means no normal exit. A process that ends by itself reports 0 to 255 here, so the value
    // cannot be mistaken for a real code.
    int kod = -1;
    QString wyjscie;
};

// Runs the program's real start in a process of its own, in the given current directory.
Wynik Uruchom(const QString &katalog, const QStringList &argumenty = {}, const QStringList &przedrostek = {})
{
    QProcess proces;
    proces.setWorkingDirectory(katalog);
    // Starting from the current environment lets variables set with qputenv reach the child, which
    // startDlaDziecka relies on. The platform alone is replaced, so that no display is needed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    proces.setProcessEnvironment(env);
    // The first element becomes the program to run. With a prefix that is the wrapper, for example
    // setpriv, and the helper with its arguments follows as the wrapper's own arguments; without
    // one it is the helper itself.
    const QStringList caly = przedrostek + QStringList{QStringLiteral(POMOCNIK_STARTU)} + argumenty;
    proces.start(caly.first(), caly.mid(1));
    // A child still running after 60 seconds is killed, so a start that hangs fails its test
    // instead of stopping the whole run. The second wait collects the killed process before the
    // QProcess object goes away.
    if (!proces.waitForFinished(60000)) {
        proces.kill();
        proces.waitForFinished();
    }
    // A killed or crashed child has no meaningful exit code, so it gives -1, which matches neither
    // the 0 nor the 1 that the tests expect.
    return {proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
            QString::fromUtf8(proces.readAllStandardOutput())};
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot with the same name without that ending. The names must therefore stay in step.
class TestStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startBezObrazkow_data();
    void startBezObrazkow();
    void startKatalogNieczytelny();
    void startUdany();
    void startDlaDziecka();
    void stanPrzedPokazaniem();
    void startListujeKatalogRaz();
    void startBezKategorii();
    void pierwszePokazanie();
    void uklad_data();
    void uklad();
    void czcionkiIKolejnoscTab();
    void menu();
    void blokada();
    void zegarNieRestartujeOkresu();
    void odblokowaniePodczasOknaModalnego();
    void tekstRaportu_data();
    void tekstRaportu();
    void raportBleduOk();
    void raportBleduAnuluj();
};

void TestStart::startBezObrazkow_data()
{
    // A small language describes the folder: an empty string makes no Zasoby, "file" makes a plain
    // file of that name, "empty" makes an empty folder. Other rows list entries separated by
    // spaces, where a trailing slash makes a subfolder, so a name here cannot contain a space.
    QTest::addColumn<QString>("przygotowanie");
    QTest::newRow("brak Zasoby") << "";
    QTest::newRow("Zasoby to plik") << "file";
    QTest::newRow("pusty") << "empty";
    // The same helper writes these files, so the name decides: .jpg in the middle of a name, in
    // either case, must not count as a picture, and neither must .jpeg.
    QTest::newRow("tylko inne pliki") << "x.jpeg x.png x.jpg.txt x.JPG.wav";
    QTest::newRow("ukryty obrazek, podkatalog nazwany jak obrazek") << ".h.jpg album.jpg/";
}

void TestStart::startBezObrazkow()
{
    QFETCH(QString, przygotowanie);
    QTemporaryDir tmp;
    const QString zasoby = tmp.path() + "/Zasoby";
    if (przygotowanie == "file") {
        ZapiszJpeg(tmp.path(), "Zasoby");
    } else if (!przygotowanie.isEmpty()) {
        QDir().mkdir(zasoby);
        // The row "empty" passes through here as a single entry, which the loop skips, leaving the
        // folder made above with nothing in it.
        const QStringList pliki = przygotowanie.split(' ', Qt::SkipEmptyParts);
        for (const QString &p : pliki) {
            // "album.jpg/" loses its slash and becomes a folder called album.jpg, which must not
            // be taken for a picture.
            if (p.endsWith('/'))
                QDir(zasoby).mkdir(p.chopped(1));
            else if (p != "empty")
                ZapiszJpeg(zasoby, p);
        }
    }

    // No --quit is passed, so the program has to end by itself. If it stayed in its event loop,
    // Uruchom would kill it and the exit code would be -1 instead of 1.
    const Wynik w = Uruchom(tmp.path());
    QVERIFY2(w.wyjscie.contains(QStringLiteral("TEXT ") + QString::fromUtf8(kKomunikatStartu)), qPrintable(w.wyjscie));
    QVERIFY2(w.wyjscie.contains("OTHER WINDOWS 0"), qPrintable(w.wyjscie));
    QVERIFY(!w.wyjscie.contains("SHOWN"));
    // A start that shows nothing is a failed start, and says so to whoever launched it.
    QCOMPARE(w.kod, 1);
}

void TestStart::startKatalogNieczytelny()
{
    QTemporaryDir tmp;
    const QString zasoby = tmp.path() + "/Zasoby";
    QDir().mkdir(zasoby);
    // The same single picture is enough for a start in startUdany, so a failure here comes from
    // the permissions and not from an empty folder.
    ZapiszJpeg(zasoby, "kot.jpg");
    // An empty set of permissions removes reading, writing and entering for everybody, the owner
    // included.
    QFile::setPermissions(zasoby, {});
    QStringList przedrostek;
    if (::geteuid() == 0) {
        // Root reads any directory whatever its mode, so the program runs as an ordinary user.
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("needs setpriv to drop root");
        // QTemporaryDir makes its folder accessible to the owner alone. The other user needs the
        // execute bit on it to pass through to Zasoby; without it the start could fail for the
        // wrong reason.
        QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
        // The closing "--" ends setpriv's own options, so the helper's path and arguments that
        // Uruchom appends are taken as the command to run.
        przedrostek = QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
    }
    const Wynik w = Uruchom(tmp.path(), {}, przedrostek);
    // Access comes back before the checks, because a failed check returns at once and the
    // temporary folder could then not be removed with an unreadable folder inside.
    QFile::setPermissions(zasoby, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(w.wyjscie.contains(QString::fromUtf8(kKomunikatStartu)), qPrintable(w.wyjscie));
    QCOMPARE(w.kod, 1);
}

void TestStart::startUdany()
{
    QTemporaryDir tmp;
    QDir().mkdir(tmp.path() + "/Zasoby");
    ZapiszJpeg(tmp.path() + "/Zasoby", "kot.jpg");
    const Wynik w = Uruchom(tmp.path(), {"--quit"});
    // The two lines must follow each other directly, so anything printed between showing the
    // window and leaving the loop fails the test.
    QVERIFY2(w.wyjscie.contains("SHOWN\nLOOP ENDED"), qPrintable(w.wyjscie));
    QVERIFY(!w.wyjscie.contains("BOX"));
    QCOMPARE(w.kod, 0);
}

// A child seen for the first time gets a profile from the defaults and a log of the sitting that
// only the user can read; the plain start reads and writes nothing of either.
void TestStart::startDlaDziecka()
{
    QTemporaryDir tmp;
    QDir().mkdir(tmp.path() + "/Zasoby");
    ZapiszJpeg(tmp.path() + "/Zasoby", "kot.jpg");
    const QString config = tmp.path() + "/config", data = tmp.path() + "/data";
    // These change the test's own environment, which Uruchom copies for the child, so settings and
    // data land in the temporary folder and not in the user's home.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    // A failed check leaves the function early, so a guard removes the variables on every way out.
    // Later tests would otherwise start with paths to a deleted folder.
    auto przywroc = qScopeGuard([] {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    });

    // The plain start has to come first: the start with a profile creates both folders, and their
    // absence could no longer be checked after it.
    const Wynik zwykly = Uruchom(tmp.path(), {"--quit"});
    QCOMPARE(zwykly.kod, 0);
    QVERIFY(!QFileInfo::exists(config));
    QVERIFY(!QFileInfo::exists(data));

    const Wynik w = Uruchom(tmp.path(), {"--quit", "--profil", "Staś"});
    QVERIFY2(w.wyjscie.contains("SHOWN\nLOOP ENDED"), qPrintable(w.wyjscie));
    QVERIFY(!w.wyjscie.contains("BOX"));
    QCOMPARE(w.kod, 0);
    QFile profil(config + "/zobrilo/profile/Staś.ini");
    QVERIFY(profil.open(QIODevice::ReadOnly));
    const QString tresc = QString::fromUtf8(profil.readAll());
    QVERIFY2(tresc.contains("katalog = " + tmp.path() + "/Zasoby\n"), qPrintable(tresc));
    QVERIFY2(tresc.contains("kolejnosc = losowo\n"), qPrintable(tresc));

    const QString katalogDziennika = data + "/zobrilo/dziennik/Staś";
    // The owner's, the group's and the others' bits (the "user" ones repeat the owner's for us).
    const QFile::Permissions bity = QFile::Permissions(0x7077);
    // The mask keeps group and other bits, so the comparison is exact: the folder must be 0700 and
    // the log file 0600. A single extra bit, such as group read, fails.
    QCOMPARE(QFileInfo(katalogDziennika).permissions() & bity, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfoList sesje = QDir(katalogDziennika).entryInfoList(QDir::Files);
    QCOMPARE(sesje.size(), 1);
    QCOMPARE(sesje.first().permissions() & bity, QFile::ReadOwner | QFile::WriteOwner);
    QFile dziennik(sesje.first().filePath());
    QVERIFY(dziennik.open(QIODevice::ReadOnly));
    const QList<QByteArray> wiersze = dziennik.readAll().split('\n');
    QStringList zdarzenia;
    // The first line is skipped, and so is the empty piece after the last newline. Each remaining
    // line loses its first tab-separated field and is joined with "|", so an entry "koniec"
    // followed by two empty fields becomes "koniec||".
    for (const QByteArray &wiersz : wiersze.mid(1))
        if (!wiersz.isEmpty())
            zdarzenia << QString::fromUtf8(wiersz.split('\t').mid(1).join('|'));
    QCOMPARE(zdarzenia, (QStringList{"poczatek|zestaw=caly|" + tmp.path() + "/Zasoby", "obrazek|kot.jpg|start", "koniec||"}));
}

void TestStart::stanPrzedPokazaniem()
{
    // Three pictures and one text file: the counts of 3 below hold only if notatka.txt is left
    // out.
    TProgram program({"a.jpg", "b.jpg", "c.jpg", "notatka.txt"});
    const QString domyslny = QDir::currentPath() + "/Zasoby";

    QVERIFY(FOperacje && FOprogramie && FParametry);
    QVERIFY(!FOperacje->isVisible() && !FOprogramie->isVisible() && !FParametry->isVisible());
    QCOMPARE(FParametry->DEKatalog->text(), domyslny);
    QCOMPARE(FOperacje->FileListBox1->Directory(), domyslny);
    QCOMPARE(FOperacje->FileListBox1->Count(), 3);
    // Nothing is selected until the window is shown; pierwszePokazanie checks that showing it
    // selects a picture.
    QCOMPARE(FOperacje->FileListBox1->ItemIndex(), -1);
    QCOMPARE(FOperacje->LLiczba->text(), "3");
    QCOMPARE(FOperacje->windowTitle(), "Zobrilo - liczba obrazków w katalogu  Zasoby : 3");
    QCOMPARE(LiczbaObrazkow, 3);
    QVERIFY(!PierwszeWczytanie);
    QVERIFY(FOperacje->BDalej->isEnabled() && FOperacje->BWstecz->isEnabled() && FOperacje->BGrajAgain->isEnabled());
    QVERIFY(FOperacje->FileListBox1->isEnabled());
    QVERIFY(!FOperacje->Timer1->isEnabled() && !FOperacje->TimerOpozniacz->isEnabled());

    // The application's icon is the ICO's six images, read by our own reading of its directory;
    // Qt's reader of the whole file is the reference.
    const QIcon ikona = QApplication::windowIcon();
    // The order of the sizes is not part of the check, so they are sorted by width before the
    // comparison.
    QList<QSize> rozmiary = ikona.availableSizes();
    std::sort(rozmiary.begin(), rozmiary.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(rozmiary, QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    // The resource name has no extension, so the format is named explicitly.
    QImageReader wzor(QStringLiteral(":/MAINICON"), "ico");
    // The reader already stands on its first image, so the body must run before the first jump.
    // The jump returns false after the last image and ends the loop.
    do {
        // Both through a pixmap, which premultiplies the alpha.
        const QImage oczekiwany = QPixmap::fromImage(wzor.read()).toImage().convertToFormat(QImage::Format_ARGB32);
        // Asking for exactly the reference's size gives that image unscaled, so the pixels can be
        // compared one to one.
        QCOMPARE(ikona.pixmap(oczekiwany.size()).toImage().convertToFormat(QImage::Format_ARGB32), oczekiwany);
    } while (wzor.jumpToNextImage());
}

void TestStart::startListujeKatalogRaz()
{
    // The layout's "Zasoby" and the binding's absolute path name one folder: the start lists and
    // sorts it once. Later bindings list as before.
    const int przed = TFileListBox::LiczbaListowan();
    TProgram program({"a.jpg", "b.jpg"});
    QCOMPARE(TFileListBox::LiczbaListowan() - przed, 1);
    FOperacje->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
    QVERIFY(FOperacje->FileListBox1->ItemIndex() >= 0);
    QCOMPARE(FOperacje->FileListBox1->Count(), 2);
    QCOMPARE(TFileListBox::LiczbaListowan() - przed, 1);

    // This is the same folder under a relative spelling, unlike the absolute path bound at the
    // start. Setting it lists again, taking the difference from 1 to 2.
    FParametry->DEKatalog->setText(QStringLiteral("Zasoby"));
    QCOMPARE(FOperacje->FileListBox1->Directory(), "Zasoby");
    QCOMPARE(LiczbaObrazkow, 2);
    QCOMPARE(TFileListBox::LiczbaListowan() - przed, 2);
}

void TestStart::startBezKategorii()
{
    // Without a profile the folder's own pictures alone, its categories' ones neither listed,
    // counted nor shown, however the folder is bound.
    TProgram program({"a.jpg", "Zwierzęta/kot.jpg", "Zwierzęta/Domowe/pies.jpg", "b.jpg", "Dom/a.jpg"});
    // The folder holds five pictures counting its subfolders, and a.jpg exists in two places. A
    // listing that went into the categories would give more than these two names.
    const QStringList wlasne{"a.jpg", "b.jpg"};
    QCOMPARE(FOperacje->FileListBox1->Nazwy(), wlasne);
    QCOMPARE(LiczbaObrazkow, 2);
    // The spy must exist before the window is shown, or the first picture's signal could be
    // missed.
    QSignalSpy pokazane(FOperacje, &TFOperacje::PokazanoObrazek);
    FOperacje->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
    QTRY_COMPARE(pokazane.count(), 1);
    QVERIFY(wlasne.contains(pokazane.first().value(0).toString()));
    // The added slash binds the same folder under another spelling, which checks that a later
    // binding leaves the categories out as well.
    FParametry->DEKatalog->setText(program.Zasoby() + "/");
    QCOMPARE(FOperacje->FileListBox1->Nazwy(), wlasne);
    QCOMPARE(LiczbaObrazkow, 2);
}

void TestStart::pierwszePokazanie()
{
    TProgram program;
    FOperacje->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOperacje));

    QCOMPARE(FOperacje->windowTitle(), "Zobrilo");
    QCOMPARE(FOperacje->frameGeometry().top(), FOperacje->screen()->geometry().top() + 15);
    // The first picture is on screen and its presentation holds the buttons for the word.
    QVERIFY(FOperacje->FileListBox1->ItemIndex() >= 0);
    QVERIFY(!FOperacje->Image1->Obraz().isNull());
    QVERIFY(!FOperacje->BDalej->isEnabled() && !FOperacje->BWstecz->isEnabled() && !FOperacje->BGrajAgain->isEnabled());
    QVERIFY(FOperacje->Timer1->isEnabled());
    // Timer1 is armed for the presentation, and its tick gives the buttons back. The wait of 3000
    // ms is twice the 1500 ms interval that blokada checks.
    QSignalSpy odblokowanie(FOperacje->Timer1, &QTimer::timeout);
    QVERIFY(odblokowanie.wait(3000));
    QVERIFY(FOperacje->BDalej->isEnabled() && FOperacje->BWstecz->isEnabled() && FOperacje->BGrajAgain->isEnabled());

    // Every window carries the about window's logo from the first show on.
    const QImage logo = FOprogramie->Logo().toImage();
    // A null logo has no size, so the comparisons below would prove nothing; it is ruled out
    // first.
    QVERIFY(!logo.isNull());
    for (QWidget *okno : {static_cast<QWidget *>(FOperacje), static_cast<QWidget *>(FOprogramie),
                          static_cast<QWidget *>(FParametry)}) {
        const QIcon ikona = okno->windowIcon();
        QVERIFY(!ikona.isNull());
        QCOMPARE(ikona.pixmap(logo.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                 logo.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestStart::uklad_data()
{
    // Rows give the control's object name, its rectangle as x, y, width and height within its
    // parent, its text, and whether it is hidden. The text cell matters just for the buttons and
    // for labels other than PNazwa.
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QRect>("granice");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("ukryty");

    QTest::newRow("Image1") << "Image1" << QRect(45, 16, 563, 472) << "" << false;
    QTest::newRow("PNazwa") << "PNazwa" << QRect(88, 496, 488, 64) << "" << true;
    QTest::newRow("BWstecz") << "BWstecz" << QRect(107, 576, 200, 41) << "<-----------------" << false;
    QTest::newRow("BGrajAgain") << "BGrajAgain" << QRect(316, 584, 28, 25) << "+" << false;
    QTest::newRow("BDalej") << "BDalej" << QRect(352, 576, 200, 41) << "----------------->" << false;
    QTest::newRow("FileListBox1") << "FileListBox1" << QRect(652, 16, 140, 512) << "" << true;
    QTest::newRow("Label5") << "Label5" << QRect(652, 0, 88, 13) << "Liczba obrazków : " << true;
    // The "3" is the number of pictures in a TProgram made without arguments, not a fixed caption,
    // so it changes if that default does.
    QTest::newRow("LLiczba") << "LLiczba" << QRect(763, 2, 45, 13) << "3" << true;
}

void TestStart::uklad()
{
    QFETCH(QString, nazwa);
    QFETCH(QRect, granice);
    QFETCH(QString, tekst);
    QFETCH(bool, ukryty);
    TProgram program;
    FOperacje->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOperacje));

    QCOMPARE(FOperacje->centralWidget()->size(), QSize(836, 658));
    // The lookup goes by object name, so renaming a control in the layout breaks its row here.
    auto *kontrolka = FOperacje->centralWidget()->findChild<QWidget *>(nazwa);
    QVERIFY(kontrolka);
    QCOMPARE(kontrolka->geometry(), granice);
    // isHidden reads the control's own hidden state, whereas isVisible would also depend on its
    // parents being shown.
    QCOMPARE(kontrolka->isHidden(), ukryty);
    if (auto *przycisk = qobject_cast<QAbstractButton *>(kontrolka))
        QCOMPARE(przycisk->text(), tekst);
    else if (auto *etykieta = qobject_cast<QLabel *>(kontrolka); etykieta && nazwa != "PNazwa")
        QCOMPARE(etykieta->text(), tekst);
}

void TestStart::czcionkiIKolejnoscTab()
{
    TProgram program;
    for (QWidget *w : {static_cast<QWidget *>(FOperacje->BDalej), static_cast<QWidget *>(FOperacje->BWstecz)}) {
        // The window is never shown in this test, so polishing is forced to settle the final font
        // before it is read.
        w->ensurePolished();
        QCOMPARE(w->font().pixelSize(), 21);
        QVERIFY(w->font().bold());
        // family() returns the requested name, not the font the system substitutes, so this holds
        // on machines without that font.
        QCOMPARE(w->font().family(), "MS Sans Serif");
    }
    FOperacje->LLiczba->ensurePolished();
    QCOMPARE(FOperacje->LLiczba->font().pixelSize(), 11);
    QVERIFY(FOperacje->LLiczba->font().bold());
    FOperacje->BGrajAgain->ensurePolished();
    QVERIFY(FOperacje->BGrajAgain->font().bold());
    QVERIFY(FOperacje->PNazwa->font().bold());
    QVERIFY(FOperacje->PNazwa->alignment() & Qt::AlignCenter);

    // Tab walks Next, the list, Back, then the replay button.
    QList<QWidget *> kolejnosc;
    QWidget *w = FOperacje->BDalej;
    // The focus chain is a ring that also holds widgets Tab does not stop at. The inner loop skips
    // those, and the outer step moves past the one just recorded. Hidden widgets are not skipped,
    // which is why the hidden list is second.
    for (int i = 0; i < 4; ++i, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        kolejnosc << w;
    }
    QCOMPARE(kolejnosc, (QList<QWidget *>{FOperacje->BDalej, FOperacje->FileListBox1, FOperacje->BWstecz,
                                          FOperacje->BGrajAgain}));
}

void TestStart::menu()
{
    TProgram program;
    FOperacje->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOperacje));

    const QList<QAction *> pozycje = FOperacje->MainMenu1->actions();
    QCOMPARE(pozycje, (QList<QAction *>{FOperacje->Parametry, FOperacje->MenuItem6, FOperacje->OProgramie}));
    QCOMPARE(FOperacje->Parametry->text(), "Ustawienia");
    // The gap between the two real items is a menu entry of its own, made of 23 spaces, and it
    // must do nothing when triggered.
    QCOMPARE(FOperacje->MenuItem6->text(), QString(23, ' '));
    QCOMPARE(FOperacje->OProgramie->text(), "o programie");
    for (QAction *a : pozycje)
        QVERIFY(!a->menu());

    // Each item opens its window modally; the gap opens nothing.
    for (const auto &para : {std::pair<QAction *, QDialog *>{FOperacje->Parametry, FParametry},
                             std::pair<QAction *, QDialog *>{FOperacje->OProgramie, FOprogramie}}) {
        // Named, not bound: a lambda may not capture a structured binding before C++20.
        QAction *pozycja = para.first;
        QDialog *okno = para.second;
        bool widoczneModalnie = false;
        // trigger() does not return while the modal window is open, so the check is queued
        // beforehand and runs inside that window's own event loop. It records what it saw and then
        // closes the window; without the reject() the test would hang.
        QTimer::singleShot(0, okno, [&widoczneModalnie, okno] {
            widoczneModalnie = okno->isVisible() && okno->isModal() && QApplication::activeModalWidget() == okno;
            okno->reject();
        });
        pozycja->trigger();
        QVERIFY(widoczneModalnie);
        QVERIFY(!okno->isVisible());
    }
    FOperacje->MenuItem6->trigger();
    // Pending events are handled first, so a window whose opening was merely queued would be
    // noticed too.
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!FParametry->isVisible() && !FOprogramie->isVisible());
}

void TestStart::blokada()
{
    TProgram program;
    TFOperacje *f = FOperacje;
    // One button is already disabled before the lock, so the check shows that BlokujKlawisze
    // switches off and does not toggle.
    f->BGrajAgain->setEnabled(false);
    f->BlokujKlawisze();
    QVERIFY(!f->BDalej->isEnabled() && !f->BWstecz->isEnabled() && !f->BGrajAgain->isEnabled());

    for (bool wstecz : {false, true}) {
        f->BlokujKlawisze();
        // The flag is set after the buttons are locked, so the value in force at the tick decides.
        // With false, BWstecz stays disabled while the other two come back; with true all three
        // do.
        WsteczDozwolone = wstecz;
        f->Timer1->setEnabled(true);
        QSignalSpy tykniecia(f->Timer1, &QTimer::timeout);
        QVERIFY(tykniecia.wait(3000));
        QVERIFY(f->BDalej->isEnabled());
        QVERIFY(f->BGrajAgain->isEnabled());
        QCOMPARE(f->BWstecz->isEnabled(), wstecz);
        // One tick for one arming.
        QVERIFY(!f->Timer1->isEnabled());
    }
    // The 3000 ms waits in these tests depend on this interval; a longer one needs longer waits.
    QCOMPARE(f->Timer1->interval(), 1500);
    QCOMPARE(f->TimerOpozniacz->interval(), 750);
}

void TestStart::zegarNieRestartujeOkresu()
{
    TProgram program;
    TZegar *zegar = FOperacje->Timer1;
    QSignalSpy tykniecia(zegar, &QTimer::timeout);
    zegar->setEnabled(true);
    // Lets at least 300 of the 1500 ms pass, so that a restarted period can be told apart from one
    // that continues.
    QTRY_VERIFY_WITH_TIMEOUT(zegar->remainingTime() <= 1200, 3000);
    zegar->setEnabled(true);
    // Arming a running timer must not start it afresh: a restart would put the remaining time back
    // near 1500 ms, above the limit of 1200.
    QVERIFY(zegar->remainingTime() <= 1200);
    QVERIFY(tykniecia.wait(3000));
    QCOMPARE(tykniecia.count(), 1);
    // Disarmed and armed again: a full period.
    zegar->setEnabled(true);
    // The tick has disarmed the timer, so this arming starts anew, with close to 1500 ms left.
    QVERIFY(zegar->remainingTime() > 1200);
    zegar->setEnabled(false);
    QVERIFY(!zegar->isEnabled());
}

void TestStart::odblokowaniePodczasOknaModalnego()
{
    TProgram program;
    FOperacje->BlokujKlawisze();
    FOperacje->Timer1->setEnabled(true);
    bool odblokowanePrzyOtwartym = false;
    // Queued before the blocking call below, this runs while the settings window is open and waits
    // there for the unlocking tick. It shows that the timer keeps working under a modal window.
    QTimer::singleShot(0, FParametry, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 3000);
        // Read before reject(), since the window is hidden afterwards and the flag would then be
        // false even in a correct run.
        odblokowanePrzyOtwartym = FParametry->isVisible();
        FParametry->reject();
    });
    // Returns only once the queued lambda has closed the window, so the flag is already set when
    // it is checked.
    FOperacje->ParametryClick(FOperacje->Parametry);
    QVERIFY(odblokowanePrzyOtwartym);
}

void TestStart::tekstRaportu_data()
{
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QString>("tekst");
    const QString koniec = "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
    // A message without a final full stop gets one; the next row shows that an existing one is not
    // doubled.
    QTest::newRow("kropka dodana") << "Brak pliku" << "Brak pliku." + koniec;
    QTest::newRow("kropka zachowana") << "Brak pliku." << "Brak pliku." + koniec;
    // An empty message gets no full stop, so the report begins directly with the two line breaks.
    QTest::newRow("pusty") << "" << koniec;
}

void TestStart::tekstRaportu()
{
    QFETCH(QString, komunikat);
    QFETCH(QString, tekst);
    QCOMPARE(TAplikacja::TekstRaportu(komunikat), tekst);
}

void TestStart::raportBleduOk()
{
    TProgram program;
    FOperacje->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
    int kolejne = 0;
    // The exception leaves a timer's handler during event handling, so it reaches the application
    // object and not the test function. The event loop first runs in the wait below, by which time
    // the answering object exists.
    QTimer::singleShot(0, FOperacje, [] { throw std::runtime_error("Coś poszło nie tak"); });
    QTimer::singleShot(50, FOperacje, [&kolejne] { ++kolejne; });
    TOdpowiadacz odpowiadacz;
    // OK goes back to the event loop: the next event is handled as usual.
    QTRY_COMPARE_WITH_TIMEOUT(kolejne, 1, 5000);
    // The lists must hold exactly one entry, so a second box for the same exception fails the
    // test. The Polish letters also check that the message is read as UTF-8.
    QCOMPARE(odpowiadacz.Teksty, QStringList{TAplikacja::TekstRaportu("Coś poszło nie tak")});
    QCOMPARE(odpowiadacz.Tytuly, QStringList{QCoreApplication::applicationName()});
    QVERIFY(FOperacje->isVisible());
}

void TestStart::raportBleduAnuluj()
{
    QTemporaryDir tmp;
    QDir().mkdir(tmp.path() + "/Zasoby");
    ZapiszJpeg(tmp.path() + "/Zasoby", "kot.jpg");
    // Cancel ends the whole process and would take the test run with it, so this case needs a
    // process of its own. No --quit is given, so the ending has to come from the box.
    const Wynik w = Uruchom(tmp.path(), {"--throw", "--cancel"});
    // The box's title is the helper's application name. The message already ends in a full stop,
    // so none is added before the standard text.
    QVERIFY2(w.wyjscie.contains("BOX pomocnik_startu\nTEXT Nie da się.\n\nPress OK to ignore and risk data "
                                "corruption.\nPress Cancel to kill the program."),
             qPrintable(w.wyjscie));
    // Cancel ends the program there and then: the event loop never returns.
    QVERIFY(!w.wyjscie.contains("LOOP ENDED"));
    QCOMPARE(w.kod, 1);
}

int main(int argc, char *argv[])
{
    // The error report lives in the application object, so the tests run under the real one.
    TAplikacja aplikacja(argc, argv);
    TestStart test;
    // The number of failed tests becomes the exit code, so 0 means that none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_start.moc"
