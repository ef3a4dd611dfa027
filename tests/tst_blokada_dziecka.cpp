// The child lock (`zobrilo --blokada`): full screen without the menu, where only the child's keys
// and clicks work, left by an adult who holds Escape for 3 s; and the viewer's command line.
//
// Under a window manager on X11 (QT_QPA_PLATFORM=xcb, see tests/CMakeLists.txt) the window
// manager's own Alt+F4 is pressed as well; elsewhere that row is skipped.

#include <QSignalSpy>
#include <QTest>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include "app/argumenty.h"
#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "klawisze_okna.h"
#include "main_window/tprzytrzymanie.h"
#include "main_window/uoperacje.h"
#include "podstawa/aplikacja.h"
#include "settings/uparametry.h"
#include "testutil.h"

namespace {

// A locked program as `zobrilo --blokada` starts it, the picture list switched on in the
// settings beforehand (the lock must hide it) and the sound off (nothing locks the buttons, so
// each key's own effect is all there is to see). Waits until it is in full screen and the first
// picture's lock is over.
bool ZacznijWBlokadzie()
{
    FParametry->CBLista->setChecked(true);
    FParametry->CBGlos->setChecked(false);
    ZastosujArgumenty(CzytajArgumenty({QStringLiteral("zobrilo"), QStringLiteral("--blokada")}));
    FOperacje->show();
    if (!QTest::qWaitForWindowActive(FOperacje))
        return false;
    // The first picture locks the buttons for 1500 ms, as always.
    return QTest::qWaitFor([] {
        return FOperacje->PelnyEkran() && FOperacje->geometry() == FOperacje->screen()->geometry()
            && FOperacje->BDalej->isEnabled();
    }, 10000);
}

// Escape held: the system repeats it (on X11 as a release and a press) until it is let go.
void Powtorz(int razy)
{
    for (int i = 0; i < razy; ++i) {
        WyslijKlawisz(QEvent::KeyRelease, Qt::Key_Escape, true);
        WyslijKlawisz(QEvent::KeyPress, Qt::Key_Escape, true);
    }
}

// Counts the close requests the window gets and every window that comes up modal (and closes it).
class TStraznik : public QObject
{
public:
    TStraznik()
    {
        FOperacje->installEventFilter(this);
        m_zegar.setInterval(10);
        QObject::connect(&m_zegar, &QTimer::timeout, [this] {
            if (QWidget *okno = QApplication::activeModalWidget()) {
                Otwarte << okno->objectName();
                okno->close();
            }
        });
        m_zegar.start();
    }
    int Zamkniecia = 0;
    QStringList Otwarte;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (obiekt == FOperacje && zdarzenie->type() == QEvent::Close)
            ++Zamkniecia;
        return false;
    }

private:
    QTimer m_zegar;
};

struct TWydarzenie
{
    QObject *obiekt;
    QAccessible::Event typ;
    QAccessible::Role rola;
    QString nazwa;
    QString opis;
};
QList<TWydarzenie> g_wydarzenia;

void Sluchaj(QAccessibleEvent *zdarzenie)
{
    QAccessibleInterface *iface = zdarzenie->accessibleInterface();
    if (!iface)
        return;
    g_wydarzenia.append({zdarzenie->object(), zdarzenie->type(), iface->role(), iface->text(QAccessible::Name),
                         iface->text(QAccessible::Description)});
}

} // namespace

class TestBlokadaDziecka : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void argumenty_data();
    void argumenty();
    void imieJakOpcjaQt_data();
    void imieJakOpcjaQt();
    void startWBlokadzie();
    void wBlokadzie_data();
    void wBlokadzie();
    void przytrzymanieEscape_data();
    void przytrzymanieEscape();
    void zapowiedzi();
};

void TestBlokadaDziecka::argumenty_data()
{
    QTest::addColumn<QStringList>("argumenty");
    // Run without a display at all: what ends at once needs none.
    QTest::addColumn<bool>("bezEkranu");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("wyjscie");
    QTest::addColumn<QString>("bledy");
    QTest::newRow("--version") << QStringList{"--version"} << true << 0 << "zobrilo 1.1\n" << "";
    QTest::newRow("--help") << QStringList{"--help"} << true << 0 << "--blokada" << "";
    QTest::newRow("-h") << QStringList{"-h"} << true << 0 << "Użycie: zobrilo" << "";
    QTest::newRow("opcja Qt, potem --version") << QStringList{"-platform", "offscreen", "--version"} << true << 0
                                               << "zobrilo 1.1\n" << "";
    QTest::newRow("--nieznana") << QStringList{"--nieznana"} << true << 2 << "" << "nieznana opcja „--nieznana”";
    QTest::newRow("--blokada, potem zła") << QStringList{"--blokada", "--zle"} << true << 2 << ""
                                          << "nieznana opcja „--zle”";
    QTest::newRow("-x (Qt jej nie bierze)") << QStringList{"-x"} << false << 2 << "" << "nieznana opcja „-x”";
    QTest::newRow("słowo") << QStringList{"kot"} << false << 2 << "" << "nieoczekiwany argument „kot”";
    QTest::newRow("--help zna --profil") << QStringList{"--help"} << true << 0 << "--profil NAZWA" << "";
    QTest::newRow("--profil bez imienia") << QStringList{"--profil"} << true << 2 << "" << "po „--profil” brak NAZWA";
    QTest::newRow("--profil z ukośnikiem") << QStringList{"--profil", "../Ania"} << true << 2 << ""
                                           << "Imię dziecka nie może zawierać znaków /";
    QTest::newRow("--profil=..") << QStringList{"--profil=.."} << true << 2 << ""
                                 << "Imię dziecka nie może być kropką ani dwiema kropkami.";
    QTest::newRow("--profil .ukryty") << QStringList{"--profil", ".ukryty"} << true << 2 << ""
                                      << "Imię dziecka nie może zaczynać się kropką.";
    QTest::newRow("--profil COM¹") << QStringList{"--profil", "COM\u00b9"} << true << 2 << ""
                                   << "Tego imienia nie można użyć jako nazwy pliku w systemie Windows.";
    // zobrilo-start asks the viewer this way whether a name it keeps is a profile's name: the
    // options are read in order, a refused name ends it before --version, a good one reaches it.
    QTest::newRow("--profil=, potem --version") << QStringList{"--profil=", "--version"} << true << 2 << ""
                                                << "Imię dziecka nie może być puste.";
    QTest::newRow("--profil=Ala\\r, potem --version") << QStringList{"--profil=Ala\r", "--version"} << true << 2 << ""
                                                   << "Imię dziecka nie może zawierać znaków";
    QTest::newRow("--profil=Staś, potem --version") << QStringList{"--profil=Staś", "--version"} << true << 0
                                                    << "zobrilo 1.1\n" << "";
}

// A child whose name looks like one of Qt's options ("-reverse", "-style" which takes a value)
// is that child's name, given either way: the viewer and the game make the child's profile at
// their start (its folder here holds no pictures, and the message about it waits for an answer
// nobody gives), where Qt taking the name would have ended them with "no NAME after --profil".
void TestBlokadaDziecka::imieJakOpcjaQt_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("imie");
    QTest::newRow("--profil -reverse") << QStringList{"--profil", "-reverse"} << "-reverse";
    QTest::newRow("--profil=-reverse") << QStringList{"--profil=-reverse"} << "-reverse";
    QTest::newRow("gra: --profil -reverse") << QStringList{"--pokaz-mi", "--profil", "-reverse"} << "-reverse";
    QTest::newRow("--profil -style --blokada") << QStringList{"--profil", "-style", "--blokada"} << "-style";
    QTest::newRow("opcja Qt przed --profil") << QStringList{"-reverse", "--profil", "Ola"} << "Ola";
}

void TestBlokadaDziecka::imieJakOpcjaQt()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, imie);
    QTemporaryDir tmp;
    QProcess proces;
    proces.setWorkingDirectory(tmp.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("konfiguracja")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), tmp.filePath(QStringLiteral("dane")));
    proces.setProcessEnvironment(env);
    proces.start(QStringLiteral(ZOBRILO), argumenty);
    QVERIFY(proces.waitForStarted());
    const QString profil = tmp.filePath(QStringLiteral("konfiguracja/zobrilo/profile/")) + imie + QStringLiteral(".ini");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(profil) || proces.state() == QProcess::NotRunning, 30000);
    const bool dzialal = proces.state() != QProcess::NotRunning;
    proces.kill();
    proces.waitForFinished(10000);
    QVERIFY2(dzialal && QFileInfo(profil).isFile(),
             qPrintable(QString::fromUtf8(proces.readAllStandardError()) + QStringLiteral(" exit %1").arg(proces.exitCode())));
    QCOMPARE(QDir(tmp.filePath(QStringLiteral("konfiguracja/zobrilo/profile"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{imie + QStringLiteral(".ini")});
}

void TestBlokadaDziecka::argumenty()
{
    QFETCH(QStringList, argumenty);
    QFETCH(bool, bezEkranu);
    QFETCH(int, kod);
    QFETCH(QString, wyjscie);
    QFETCH(QString, bledy);
    // The viewer itself, in an empty folder: had it started, it would end with its message about
    // the missing pictures and code 1, not with the code asked for here.
    QTemporaryDir tmp;
    QProcess proces;
    proces.setWorkingDirectory(tmp.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (bezEkranu) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    proces.setProcessEnvironment(env);
    proces.start(QStringLiteral(ZOBRILO), argumenty);
    QVERIFY(proces.waitForFinished(30000));
    QCOMPARE(proces.exitStatus(), QProcess::NormalExit);
    QCOMPARE(proces.exitCode(), kod);
    const QString out = QString::fromUtf8(proces.readAllStandardOutput());
    const QString err = QString::fromUtf8(proces.readAllStandardError());
    if (wyjscie.endsWith(QLatin1Char('\n')))
        QCOMPARE(out, wyjscie);
    else
        QVERIFY2(wyjscie.isEmpty() ? out.isEmpty() : out.contains(wyjscie), qPrintable(out));
    QVERIFY2(bledy.isEmpty() ? err.isEmpty() : err.contains(bledy), qPrintable(err));

    // The same reading in the program, and no lock without --blokada.
    const TArgumenty a = CzytajArgumenty(QStringList{QStringLiteral("zobrilo")} + argumenty, bezEkranu);
    QVERIFY(a.Zakoncz || !bezEkranu);
    QVERIFY(!CzytajArgumenty({QStringLiteral("zobrilo")}).Zakoncz);
    QVERIFY(!CzytajArgumenty({QStringLiteral("zobrilo")}).BlokadaDziecka);
    QVERIFY(CzytajArgumenty({QStringLiteral("zobrilo"), QStringLiteral("--blokada")}).BlokadaDziecka);
}

void TestBlokadaDziecka::startWBlokadzie()
{
    TProgram program;
    QVERIFY(ZacznijWBlokadzie());
    QVERIFY(FOperacje->BlokadaDziecka());
    QVERIFY(FOperacje->MainMenu1->isHidden());
    QVERIFY(!FOperacje->Parametry->isEnabled());
    QVERIFY(!FOperacje->OProgramie->isEnabled());
    for (QWidget *w : {static_cast<QWidget *>(FOperacje->FileListBox1), static_cast<QWidget *>(FOperacje->Label5),
                       static_cast<QWidget *>(FOperacje->LLiczba)})
        QVERIFY(w->isHidden());
    // The layout is the full screen's: the board fills the screen as far as its shape allows.
    QWidget *plansza = FOperacje->centralWidget();
    QTRY_COMPARE(plansza->size(), FOperacje->screen()->geometry().size());
    QCOMPARE(FOperacje->Skala(), qMin(plansza->width() / 836.0, plansza->height() / 658.0));
    // The pointer goes after 3 s without a move.
    QVERIFY(FOperacje->ZegarKursora()->isActive());
    QSignalSpy spoczynek(FOperacje->ZegarKursora(), &QTimer::timeout);
    QVERIFY(spoczynek.wait(5000));
    QCOMPARE(FOperacje->cursor().shape(), Qt::BlankCursor);
}

void TestBlokadaDziecka::wBlokadzie_data()
{
    QTest::addColumn<QString>("wejscie");
    QTest::addColumn<QString>("akcja");
    QTest::newRow("Escape") << "Escape" << "";
    QTest::newRow("F11") << "F11" << "";
    QTest::newRow("Alt+F4") << "Alt+F4" << "";
    QTest::newRow("Alt") << "Alt" << "";
    QTest::newRow("Tab") << "Tab" << "";
    QTest::newRow("prośba o zamknięcie") << "zamknij" << "";
    QTest::newRow("Alt+F4 menedżera okien") << "Alt+F4 menedżera" << "";
    QTest::newRow("prośba o zwykły rozmiar") << "zwykły rozmiar" << "";
    QTest::newRow("klik w miejscu menu") << "klik w menu" << "";
    QTest::newRow("prawy klik") << "prawy klik" << "";
    QTest::newRow("Right") << "Right" << "dalej:1";
    QTest::newRow("Space") << "Space" << "dalej:1";
    QTest::newRow("Left") << "Left" << "wstecz:1";
    QTest::newRow("+") << "+" << "powtorz:1";
    QTest::newRow("Return") << "Return" << "powtorz:1";
    QTest::newRow("klik Dalej") << "BDalej" << "dalej:1";
    QTest::newRow("klik Wstecz") << "BWstecz" << "wstecz:1";
    QTest::newRow("klik +") << "BGrajAgain" << "powtorz:1";
}

void TestBlokadaDziecka::wBlokadzie()
{
    QFETCH(QString, wejscie);
    QFETCH(QString, akcja);
    const bool menedzer = QGuiApplication::platformName() == QLatin1String("xcb");
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (wejscie == QStringLiteral("Alt+F4 menedżera") && (!menedzer || xdotool.isEmpty()))
        QSKIP("needs a window manager on X11 and xdotool");
    TProgram program;
    QVERIFY(ZacznijWBlokadzie());
    TStraznik straznik;
    TLicznikKlikniec licznik;
    QWindow *okno = FOperacje->windowHandle();
    const QMap<QString, int> klawisze = {{"Escape", Qt::Key_Escape}, {"F11", Qt::Key_F11},       {"Alt", Qt::Key_Alt},
                                         {"Tab", Qt::Key_Tab},       {"Right", Qt::Key_Right},   {"Space", Qt::Key_Space},
                                         {"Left", Qt::Key_Left},     {"+", Qt::Key_Plus},        {"Return", Qt::Key_Return}};
    if (klawisze.contains(wejscie)) {
        QTest::keyClick(Fokus(), Qt::Key(klawisze[wejscie]));
    } else if (wejscie == QLatin1String("Alt+F4")) {
        QTest::keyClick(Fokus(), Qt::Key_F4, Qt::AltModifier);
    } else if (wejscie == QLatin1String("zamknij")) {
        QVERIFY(!FOperacje->close());
        QCOMPARE(straznik.Zamkniecia, 1);
    } else if (wejscie == QStringLiteral("Alt+F4 menedżera")) {
        // The window manager's own key binding, pressed on the X server: it asks the window to
        // close, which the lock refuses. The binding closes the active window, and a window is
        // active only once the window manager has given it the focus, which can come after it
        // has been shown.
        QVERIFY(QTest::qWaitForWindowActive(okno));
        QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("alt+F4")}), 0);
        QTRY_COMPARE(straznik.Zamkniecia, 1);
    } else if (wejscie == QStringLiteral("zwykły rozmiar")) {
        QSignalSpy stany(okno, &QWindow::windowStateChanged);
        okno->setWindowStates(Qt::WindowNoState);
        // Out of full screen, and back.
        QTRY_VERIFY(stany.count() >= 2);
    } else if (wejscie == QLatin1String("klik w menu")) {
        // Where "Ustawienia" sits on the bar of the normal window.
        QTest::mouseClick(okno, Qt::LeftButton, Qt::NoModifier, QPoint(30, 8));
    } else if (wejscie == QLatin1String("prawy klik")) {
        QTest::mouseClick(okno, Qt::RightButton, Qt::NoModifier, QPoint(30, 8));
    } else {
        auto *przycisk = FOperacje->findChild<QPushButton *>(wejscie);
        QVERIFY(przycisk && przycisk->isVisible() && przycisk->isEnabled());
        QTest::mouseClick(przycisk, Qt::LeftButton);
    }
    QCOMPARE(licznik.Co(), akcja);
    QTRY_VERIFY(FOperacje->PelnyEkran());
    QTRY_COMPARE(FOperacje->geometry(), FOperacje->screen()->geometry());
    QVERIFY(FOperacje->BlokadaDziecka());
    QVERIFY(FOperacje->isVisible());
    QVERIFY(FOperacje->MainMenu1->isHidden());
    QVERIFY(FOperacje->FileListBox1->isHidden());
    QVERIFY(!FOperacje->Przytrzymanie()->Trwa());
    QVERIFY2(straznik.Otwarte.isEmpty(), qPrintable(straznik.Otwarte.join(QLatin1Char(' '))));
    const auto okna = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(okna.begin(), okna.end(), [](QWidget *w) { return w->isVisible(); }), 1);
}

void TestBlokadaDziecka::przytrzymanieEscape_data()
{
    QTest::addColumn<QString>("sposob");
    QTest::addColumn<bool>("wychodzi");
    QTest::newRow("3 s") << "3 s" << true;
    QTest::newRow("3 s, z powtórzeniami") << "3 s z powtorzeniami" << true;
    QTest::newRow("2 s") << "2 s" << false;
    QTest::newRow("same powtórzenia") << "powtorzenia" << false;
    QTest::newRow("inny klawisz w trakcie") << "inny klawisz" << false;
    QTest::newRow("losowe klawisze") << "losowe" << false;
}

void TestBlokadaDziecka::przytrzymanieEscape()
{
    QFETCH(QString, sposob);
    QFETCH(bool, wychodzi);
    TProgram program;
    QVERIFY(ZacznijWBlokadzie());
    TPrzytrzymanie *p = FOperacje->Przytrzymanie();
    QTimer *zegar = p->Zegar();
    QCOMPARE(zegar->interval(), 3000);
    QSignalSpy wyjscie(zegar, &QTimer::timeout);
    TLicznikKlikniec licznik;

    if (sposob.startsWith(QLatin1String("3 s"))) {
        WyslijKlawisz(QEvent::KeyPress, Qt::Key_Escape, false);
        QVERIFY(zegar->isActive());
        if (sposob.endsWith(QLatin1String("powtorzeniami"))) {
            // Repeats do not restart the hold: it still ends 3 s after the first press.
            QTRY_VERIFY_WITH_TIMEOUT(zegar->remainingTime() <= 1500, 5000);
            Powtorz(10);
            QVERIFY(zegar->remainingTime() <= 1500);
        }
        QVERIFY(wyjscie.wait(5000));
        WyslijKlawisz(QEvent::KeyRelease, Qt::Key_Escape, false);
    } else if (sposob == QLatin1String("2 s")) {
        WyslijKlawisz(QEvent::KeyPress, Qt::Key_Escape, false);
        // The ring shows from the first half-second on, and fills.
        QTRY_VERIFY_WITH_TIMEOUT(p->Pierscien()->isVisible(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(zegar->remainingTime() <= 1000, 5000);
        QVERIFY(p->Pierscien()->Postep() >= 0.5 && p->Pierscien()->Postep() < 1);
        WyslijKlawisz(QEvent::KeyRelease, Qt::Key_Escape, false);
        QVERIFY(!p->Pierscien()->isVisible());
    } else if (sposob == QLatin1String("powtorzenia")) {
        // A key held since before it counts as held here: its repeats start nothing.
        Powtorz(40);
        WyslijKlawisz(QEvent::KeyRelease, Qt::Key_Escape, false);
    } else if (sposob == QLatin1String("inny klawisz")) {
        WyslijKlawisz(QEvent::KeyPress, Qt::Key_Escape, false);
        QVERIFY(zegar->isActive());
        QTest::keyClick(Fokus(), Qt::Key_Right);
        QCOMPARE(licznik.Co(), QStringLiteral("dalej:1"));
        QVERIFY(!zegar->isActive());
        // Escape still down: its repeats do not start it again.
        Powtorz(5);
        WyslijKlawisz(QEvent::KeyRelease, Qt::Key_Escape, false);
    } else {
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(Fokus(), Qt::Key_Escape);
            QTest::keyClick(Fokus(), Qt::Key(Qt::Key_A + i % 26));
            QTest::keyClick(Fokus(), Qt::Key_F11);
        }
    }

    QVERIFY(!zegar->isActive());
    QCOMPARE(wyjscie.count(), wychodzi ? 1 : 0);
    QCOMPARE(FOperacje->BlokadaDziecka(), !wychodzi);
    QVERIFY(!p->Pierscien()->isVisible());
    QVERIFY(FOperacje->isVisible());
    if (wychodzi) {
        // The normal window again: menu bar back, full screen off, the list as the settings say.
        QTRY_VERIFY(!FOperacje->PelnyEkran());
        QTRY_COMPARE(FOperacje->centralWidget()->size(), QSize(836, 658));
        QVERIFY(!FOperacje->MainMenu1->isHidden());
        QVERIFY(FOperacje->Parametry->isEnabled());
        QVERIFY(FOperacje->OProgramie->isEnabled());
        QVERIFY(!FOperacje->FileListBox1->isHidden());
        QVERIFY(FOperacje->cursor().shape() != Qt::BlankCursor);
        // The program's own keys again: F11 is full screen, Escape leaves it, the window closes.
        QTest::keyClick(Fokus(), Qt::Key_F11);
        QTRY_VERIFY(FOperacje->PelnyEkran());
        QTest::keyClick(Fokus(), Qt::Key_Escape);
        QTRY_VERIFY(!FOperacje->PelnyEkran());
        QVERIFY(FOperacje->close());
    } else {
        QVERIFY(FOperacje->PelnyEkran());
        QVERIFY(FOperacje->MainMenu1->isHidden());
    }
}

void TestBlokadaDziecka::zapowiedzi()
{
    QPlatformAccessibility *dostepnosc = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!dostepnosc)
        QSKIP("this platform has no accessibility layer");
    // Qt passes events on only while an assistive technology listens; this test is that listener.
    const QAccessible::UpdateHandler poprzedni = QAccessible::installUpdateHandler(Sluchaj);
    dostepnosc->setActive(true);
    auto sprzatanie = qScopeGuard([&] {
        dostepnosc->setActive(false);
        QAccessible::installUpdateHandler(poprzedni);
    });
    g_wydarzenia.clear();
    TProgram program;
    QVERIFY(ZacznijWBlokadzie());
    const auto alerty = [] {
        QStringList s;
        for (const TWydarzenie &w : qAsConst(g_wydarzenia))
            if (w.typ == QAccessible::ObjectShow && w.rola == QAccessible::AlertMessage)
                s << w.nazwa;
        return s;
    };
    QTRY_COMPARE(alerty(), QStringList{QStringLiteral("Blokada włączona")});

    // While it fills, the ring says what it is and what to do.
    TPrzytrzymanie *p = FOperacje->Przytrzymanie();
    QAccessibleInterface *pierscien = QAccessible::queryAccessibleInterface(p->Pierscien());
    QCOMPARE(pierscien->role(), QAccessible::ProgressBar);
    QCOMPARE(pierscien->text(QAccessible::Description), QString());
    WyslijKlawisz(QEvent::KeyPress, Qt::Key_Escape, false);
    QTRY_VERIFY_WITH_TIMEOUT(p->Pierscien()->isVisible(), 2000);
    QCOMPARE(pierscien->text(QAccessible::Name), QStringLiteral("Wyjście z blokady"));
    QCOMPARE(pierscien->text(QAccessible::Description), QStringLiteral("Trzymaj Escape, aby wyjść z blokady"));
    QSignalSpy wyjscie(p->Zegar(), &QTimer::timeout);
    QVERIFY(wyjscie.wait(5000));
    WyslijKlawisz(QEvent::KeyRelease, Qt::Key_Escape, false);
    QCOMPARE(pierscien->text(QAccessible::Description), QString());
    QTRY_COMPARE(alerty(), (QStringList{QStringLiteral("Blokada włączona"), QStringLiteral("Blokada wyłączona")}));
}

int main(int argc, char *argv[])
{
    TAplikacja aplikacja(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestBlokadaDziecka test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_blokada_dziecka.moc"
