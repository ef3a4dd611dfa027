// The child lock (`zobrilo --blokada`): full screen without the menu, where only the child's keys
// and clicks work, left by an adult who holds Escape for 3 s; and the viewer's command line.
//
// Under a window manager on X11 (QT_QPA_PLATFORM=xcb, see tests/CMakeLists.txt) the window
// manager's own Alt+F4 is pressed as well, keys are held on the X server itself (XTEST, through
// xdotool) with its key repeat on, and the window is iconified and destroyed from outside;
// elsewhere those rows are skipped.

#include <QSignalSpy>
#include <QTest>

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <atomic>
#include <thread>
#include <vector>

#ifdef ZOBRILO_XCB
#include <xcb/xcb.h>
#endif

#include "app/argumenty.h"
#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "klawisze_okna.h"
#include "podstawa/tprzytrzymanie.h"
#include "main_window/uoperacje.h"
#include "podstawa/aplikacja.h"
#include "pokaz_mi/upokazmi.h"
#include "profil/nazwa_profilu.h"
#include "profil/odczyt_dziennika.h"
#include "profil/tprofil.h"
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

// A key held down as X11 gives it with its key repeat on, made here: the press, and after the
// delay a release and a press of the same key at the same server time every interval, none of
// them flagged (Qt flags a pair only when it finds the press already queued at the release).
class TTrzymanyKlawisz
{
public:
    static constexpr int Opoznienie = 660;
    static constexpr int Odstep = 40;
    explicit TTrzymanyKlawisz(int klawisz)
        : m_klawisz(klawisz)
    {
        m_zegar.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_zegar, &QTimer::timeout, [this] {
            // The server's time now; repeats due and not yet sent come at once, as a busy
            // program reads them.
            const quint64 teraz = Czas();
            while (m_nastepny <= teraz) {
                Wyslij(QEvent::KeyRelease, m_nastepny);
                Wyslij(QEvent::KeyPress, m_nastepny);
                m_nastepny += Odstep;
            }
        });
    }
    void Wcisnij()
    {
        m_od.start();
        Wyslij(QEvent::KeyPress, Czas());
        m_nastepny = Czas() + Opoznienie;
        m_zegar.start(5);
    }
    void Pusc()
    {
        m_zegar.stop();
        Wyslij(QEvent::KeyRelease, Czas());
    }
    void Wyslij(QEvent::Type typ, quint64 czas)
    {
        // With the key's code on X11, as the system's keyboard gives it.
        const quint32 kod = m_klawisz == Qt::Key_Escape ? 9 : m_klawisz == Qt::Key_1 ? 10 : 114;
        QKeyEvent zdarzenie(typ, m_klawisz, Qt::NoModifier, kod, 0, 0);
        zdarzenie.setTimestamp(czas);
        QApplication::sendEvent(Fokus(), &zdarzenie);
    }

private:
    // Far from 0, which stands for an event with no time.
    quint64 Czas() const { return 100000 + quint64(m_od.elapsed()); }
    int m_klawisz;
    QElapsedTimer m_od;
    quint64 m_nastepny = 0;
    QTimer m_zegar;
};

// Counts the key presses that reach the program from the X server, repeats included, and notes
// when the first came.
class TLicznikX : public QAbstractNativeEventFilter
{
public:
    TLicznikX() { qApp->installNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray &typ, void *wiadomosc, qintptr *) override
    {
#ifdef ZOBRILO_XCB
        if (typ == "xcb_generic_event_t"
            && (static_cast<xcb_generic_event_t *>(wiadomosc)->response_type & 0x7f) == XCB_KEY_PRESS) {
            if (Naciskow++ == 0)
                Pierwszy.start();
        }
#else
        Q_UNUSED(typ)
        Q_UNUSED(wiadomosc)
#endif
        return false;
    }
    int Naciskow = 0;
    QElapsedTimer Pierwszy;
};

// The X server's key repeat switched on, as `xset r on` does; false when it cannot be.
bool WlaczPowtarzanieX()
{
#ifdef ZOBRILO_XCB
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t *polaczenie = x11->connection();
    const uint32_t tryb = XCB_AUTO_REPEAT_MODE_ON;
    xcb_change_keyboard_control(polaczenie, XCB_KB_AUTO_REPEAT_MODE, &tryb);
    xcb_get_keyboard_control_reply_t *odpowiedz =
        xcb_get_keyboard_control_reply(polaczenie, xcb_get_keyboard_control(polaczenie), nullptr);
    const bool wlaczone = odpowiedz && odpowiedz->global_auto_repeat == XCB_AUTO_REPEAT_MODE_ON;
    free(odpowiedz);
    return wlaczone;
#else
    return false;
#endif
}

// Two threads of the test's own that keep both cores busy while they live.
class TObciazenie
{
public:
    explicit TObciazenie(bool wlacz)
    {
        for (int i = 0; wlacz && i < 2; ++i)
            m_watki.emplace_back([this] {
                volatile quint64 n = 0;
                while (!m_koniec.load(std::memory_order_relaxed))
                    n = n + 1;
            });
    }
    ~TObciazenie()
    {
        m_koniec = true;
        for (std::thread &w : m_watki)
            w.join();
    }

private:
    std::atomic<bool> m_koniec{false};
    std::vector<std::thread> m_watki;
};

bool NaX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The "show me" game over a folder of its own, with a child's profile and log in folders of the
// test's own; the window locked as `zobrilo --pokaz-mi --blokada` locks it.
class TGra
{
public:
    TGra()
        : m_konfiguracja("XDG_CONFIG_HOME", m_dom.path() + QStringLiteral("/config"))
        , m_dane("XDG_DATA_HOME", m_dom.path() + QStringLiteral("/data"))
    {
        Katalog = m_dom.path() + QStringLiteral("/obrazki");
        QDir().mkpath(Katalog);
        const char *slowa[] = {"kot", "pies", "dom"};
        for (int i = 0; i < 3; ++i) {
            ZapiszJpeg(Katalog, QLatin1String(slowa[i]) + QStringLiteral(".jpg"), QSize(64, 48), QColor::fromHsv(i * 100, 200, 200));
            ZapiszWav(Katalog, QLatin1String(slowa[i]) + QStringLiteral(".wav"), 440 + 110 * i, 150);
        }
    }
    // The window goes first: its log's last line is written into the test's folder.
    ~TGra() { Okno.reset(); }

    // A locked game for the child Ania; waits for its first round's word said to its end.
    bool Zacznij()
    {
        TUstawieniaPokazMi u;
        u.katalog = Katalog;
        u.obrazki = 2;
        u.profil = QStringLiteral("Ania");
        u.blokada = true;
        Okno = std::make_unique<TFPokazMi>(u, ParyPokazMi(Katalog), 12345);
        Okno->WlaczBlokadeDziecka();
        Okno->showFullScreen();
        if (!QTest::qWaitForWindowExposed(Okno.get()))
            return false;
        return QTest::qWaitFor([this] { return Okno->RundaPokazana() && Okno->Runda().SlowoBylo(); }, 10000);
    }

    // Where the window system delivers a key.
    QWidget *Fokus() const { return QApplication::focusWidget() ? QApplication::focusWidget() : Okno.get(); }
    void Wyslij(QEvent::Type typ, int klawisz, bool powtorzony) const
    {
        QKeyEvent zdarzenie(typ, klawisz, Qt::NoModifier, QString(), powtorzony);
        QApplication::sendEvent(Fokus(), &zdarzenie);
    }

    QStringList Zdarzenia() const
    {
        TSesja sesja;
        QStringList wynik;
        if (Okno && CzytajSesje(Okno->PlikDziennika(), &sesja))
            for (const TZdarzenieDziennika &z : sesja.zdarzenia)
                wynik << z.zdarzenie;
        return wynik;
    }

    QString Katalog;
    std::unique_ptr<TFPokazMi> Okno;

private:
    QTemporaryDir m_dom;
    TZmienna m_konfiguracja;
    TZmienna m_dane;
};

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
    void trzymanyKlawisz_data();
    void trzymanyKlawisz();
    void raportWBlokadzie_data();
    void raportWBlokadzie();
    void zminimalizowane();
    void zniszczoneOkno();
    void zapowiedzi();
    void graWlaczenie_data();
    void graWlaczenie();
    void graWBlokadzie_data();
    void graWBlokadzie();
    void graPrzytrzymanie_data();
    void graPrzytrzymanie();
    void graPrzezX_data();
    void graPrzezX();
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

void TestBlokadaDziecka::trzymanyKlawisz_data()
{
    QTest::addColumn<QString>("klawisz");
    // On the X server through XTEST, or made here as X11 gives it (TTrzymanyKlawisz).
    QTest::addColumn<bool>("przezX");
    QTest::addColumn<bool>("obciazenie");
    QTest::addColumn<int>("czas");
    // Escape: whether the lock is left; Right, unlocked: what the viewer did.
    QTest::addColumn<bool>("wychodzi");
    QTest::addColumn<QString>("akcja");
    // The rows under load run in a test of their own that runs alone (ZOBRILO_OBCIAZENIE): beside
    // the sound tests their busy threads would be heard as gaps in the words.
    const bool obciazenie = qEnvironmentVariableIsSet("ZOBRILO_OBCIAZENIE");
    for (const bool przezX : {false, true}) {
        const QByteArray opis = QByteArray(przezX ? "X" : "zdarzenia") + (obciazenie ? ", obciążenie" : "");
        QTest::newRow("Escape 2,5 s, " + opis) << "Escape" << przezX << obciazenie << 2500 << false << "";
        QTest::newRow("Escape 3,6 s, " + opis) << "Escape" << przezX << obciazenie << 3600 << true << "";
        QTest::newRow("Right 2 s, " + opis) << "Right" << przezX << obciazenie << 2000 << false << "dalej:1";
    }
    if (obciazenie)
        return;
    // The adult's score key held in the lock: one score, no step.
    for (const bool przezX : {false, true})
        QTest::newRow(przezX ? "1 2 s, X" : "1 2 s, zdarzenia") << "1" << przezX << false << 2000 << false << "ocena:1";
    // Two quick presses of a child, 60 ms from the first release to the second press: two steps.
    QTest::newRow("Right, Right, zdarzenia") << "Right, Right" << false << false << 0 << false << "dalej:2";
    // Let go just before the 3 s run out (0: less than 0.1 s before): the release still waits
    // for a press that would make it a repeat when the time runs out, and no press comes.
    QTest::newRow("Escape tuż przed 3 s, zdarzenia") << "Escape" << false << false << 0 << false << "";
}

void TestBlokadaDziecka::trzymanyKlawisz()
{
    QFETCH(QString, klawisz);
    QFETCH(bool, przezX);
    QFETCH(bool, obciazenie);
    QFETCH(int, czas);
    QFETCH(bool, wychodzi);
    QFETCH(QString, akcja);
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (przezX && (!NaX11() || xdotool.isEmpty()))
        QSKIP("needs an X server and xdotool");
    const bool escape = klawisz == QLatin1String("Escape");
    const bool prawo = klawisz.startsWith(QLatin1String("Right"));
    const bool cyfra = klawisz == QLatin1String("1");
    TProgram program;
    if (escape || cyfra) {
        QVERIFY(ZacznijWBlokadzie());
    } else {
        // Unlocked, the sound off: nothing locks Next, so each press it takes is a step.
        FParametry->CBGlos->setChecked(false);
        FOperacje->show();
        QVERIFY(QTest::qWaitForWindowActive(FOperacje));
        QTRY_VERIFY(FOperacje->BDalej->isEnabled());
    }
    if (przezX)
        QVERIFY2(WlaczPowtarzanieX(), "the X server's key repeat could not be switched on");
    if (cyfra)
        FOperacje->WlaczOceneProb();
    QSignalSpy oceny(FOperacje, &TFOperacje::OcenionoProbe);
    TLicznikKlikniec licznik;
    TLicznikX licznikX;
    QElapsedTimer odNacisku;
    qint64 wyszloPo = -1;
    TPrzytrzymanie *p = escape ? FOperacje->Przytrzymanie() : nullptr;
    QSignalSpy wyjscie(FOperacje, &TFOperacje::ZmienionoPelnyEkran);
    if (p)
        QObject::connect(p, &TPrzytrzymanie::Przytrzymane, p, [&] { wyszloPo = odNacisku.elapsed(); });
    TObciazenie watki(obciazenie);
    TTrzymanyKlawisz trzymany(prawo ? Qt::Key_Right : cyfra ? Qt::Key_1 : Qt::Key_Escape);
    const QString nazwaX = escape ? QStringLiteral("Escape") : cyfra ? QStringLiteral("1") : QStringLiteral("Right");

    if (klawisz == QLatin1String("Right, Right")) {
        for (const auto &[typ, chwila] : {std::pair{QEvent::KeyPress, 1000}, {QEvent::KeyRelease, 1090},
                                        {QEvent::KeyPress, 1150}, {QEvent::KeyRelease, 1240}})
            trzymany.Wyslij(typ, 100000 + chwila);
        QCOMPARE(licznik.Co(), akcja);
        return;
    }
    odNacisku.start();
    if (przezX)
        QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("keydown"), nazwaX}), 0);
    else
        trzymany.Wcisnij();
    // The key is held that long: the time is the case itself.
    QTimer bezZegara;
    QSignalSpy czasMinal(escape ? p->Zegar() : &bezZegara, &QTimer::timeout);
    if (czas > 0)
        QTest::qWait(czas);
    else
        QVERIFY(QTest::qWaitFor([p] { return p->Zegar()->remainingTime() < 100; }, 5000));
    if (przezX)
        QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("keyup"), nazwaX}), 0);
    else
        trzymany.Pusc();
    if (przezX) {
        // The server did repeat the key: after its delay, a release and a press every interval.
        QVERIFY2(licznikX.Naciskow >= 10, qPrintable(QString::number(licznikX.Naciskow)));
    }
    // Past the 3 s of a hold begun at the press, and the wait of its release.
    QTest::qWait(qMax(0, 3000 + TPrzytrzymanie::CzasPuszczenia + 500 - qMax(czas, 2900)));
    if (czas == 0)
        QCOMPARE(czasMinal.count(), 1);
    QTRY_VERIFY(!p || !p->Trwa());

    if (escape) {
        QCOMPARE(FOperacje->BlokadaDziecka(), !wychodzi);
        if (wychodzi) {
            // Left once, at 3 s: not before, and while the key was still down.
            const qint64 od = przezX && licznikX.Pierwszy.isValid() ? odNacisku.elapsed() - licznikX.Pierwszy.elapsed() : 0;
            QVERIFY2(wyszloPo - od >= TPrzytrzymanie::CzasTrzymania - 10 && wyszloPo < czas,
                     qPrintable(QStringLiteral("left at %1 ms").arg(wyszloPo - od)));
            QTRY_VERIFY(!FOperacje->PelnyEkran());
            QCOMPARE(wyjscie.count(), 1);
        } else {
            QCOMPARE(wyszloPo, -1);
            QVERIFY(FOperacje->PelnyEkran());
        }
        QVERIFY(!p->Pierscien()->isVisible());
    }
    // Locked or not, a held key is one press to the viewer.
    QString co = licznik.Co();
    if (oceny.count())
        co = (co + QStringLiteral(" ocena:%1").arg(oceny.count())).trimmed();
    QCOMPARE(co, akcja);
    if (cyfra) {
        QCOMPARE(oceny.first().first().toString(), QStringLiteral("prawidlowo"));
        QVERIFY(FOperacje->BlokadaDziecka());
    }
}

void TestBlokadaDziecka::raportWBlokadzie_data()
{
    QTest::addColumn<QString>("klawisze");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Escape przez X") << "X:Escape";
    QTest::newRow("Tab, Space") << "Tab Space";
    QTest::newRow("Tab, Tab, Return") << "Tab Tab Return";
    QTest::newRow("Right, Space") << "Right Space";
    QTest::newRow("Left, Left, Return") << "Left Left Return";
    // The Cancel button's mnemonic (or first letter), alone (the message box takes it so) and
    // with Alt.
    QTest::newRow("litera Anuluj") << "mnemonik";
    QTest::newRow("Alt+litera Anuluj") << "Alt+mnemonik";
    QTest::newRow("Space") << "Space";
}

void TestBlokadaDziecka::raportWBlokadzie()
{
    QFETCH(QString, klawisze);
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (klawisze.startsWith(QLatin1String("X:")) && (!NaX11() || xdotool.isEmpty()))
        QSKIP("needs an X server and xdotool");
    // The Cancel button of a message box elsewhere, and its mnemonic; where the platform gives
    // it none, its first letter.
    QMessageBox inny(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    const QString anulujGdzieIndziej = inny.button(QMessageBox::Cancel)->text();
    QString mnemonik = QKeySequence::mnemonic(anulujGdzieIndziej).toString();
    if (mnemonik.isEmpty())
        mnemonik = anulujGdzieIndziej.left(1).toUpper();
    // The word's copy beside the pictures cannot be written: its name is a folder's.
    TProgram program({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}, {QStringLiteral("a.wav"), QStringLiteral("b.wav")});
    QVERIFY(QDir(program.Zasoby()).mkdir(QStringLiteral("kopia_ansii.wav")));
    FParametry->CBGlos->setChecked(false);
    ZastosujArgumenty(CzytajArgumenty({QStringLiteral("zobrilo"), QStringLiteral("--blokada")}));

    // Runs inside the report's own loop: the test's code waits for it to end.
    QString tekst;
    QStringList przyciski;
    QString wybrany;
    bool otwarty = false;
    QTimer zegar;
    zegar.setInterval(20);
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        auto *raport = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!raport || raport->objectName() != QLatin1String("RaportBledu") || !raport->isActiveWindow())
            return;
        zegar.stop();
        tekst = raport->text();
        for (QAbstractButton *b : raport->buttons())
            przyciski << b->text();
        QObject::connect(raport, &QMessageBox::buttonClicked, raport, [&, raport](QAbstractButton *b) {
            wybrany = raport->standardButton(b) == QMessageBox::Cancel ? QStringLiteral("Cancel") : QStringLiteral("OK");
            // The program ends next: said here, where it can still be seen.
            if (wybrany == QLatin1String("Cancel"))
                qCritical("FAIL: a key picked Cancel in the child lock");
        });
        for (const QString &k : klawisze.split(QLatin1Char(' '))) {
            if (!raport->isVisible())
                break;
            QWidget *cel = QApplication::focusWidget() ? QApplication::focusWidget() : raport;
            if (k == QLatin1String("X:Escape")) {
                QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("Escape")});
                QTest::qWait(300);
            } else if (k.endsWith(QLatin1String("mnemonik"))) {
                const QKeySequence litera(mnemonik.right(1));
                QTest::keyClick(cel, Qt::Key(litera[0].key()),
                                k.startsWith(QLatin1String("Alt")) ? Qt::AltModifier : Qt::NoModifier);
            } else {
                const QKeySequence s(k);
                QTest::keyClick(cel, s[0].key(), s[0].keyboardModifiers());
            }
            QTest::qWait(50);
        }
        otwarty = raport->isVisible();
        // Whatever the keys left, the test goes on.
        if (otwarty)
            raport->button(QMessageBox::Ok)->click();
    });
    zegar.start();
    FOperacje->show();
    QTRY_VERIFY_WITH_TIMEOUT(!przyciski.isEmpty(), 10000);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // The report as it is elsewhere; only its Cancel is out of the keys' reach.
    QVERIFY2(tekst.endsWith(QLatin1String("Press OK to ignore and risk data corruption.\nPress Cancel to kill the program.")),
             qPrintable(tekst));
    QVERIFY2(tekst.contains(QLatin1String("kopia_ansii.wav")), qPrintable(tekst));
    QCOMPARE(przyciski.size(), 2);
    QVERIFY(przyciski.contains(anulujGdzieIndziej));
    QVERIFY2(wybrany != QLatin1String("Cancel"), qPrintable(klawisze));
    // Escape in the lock is the report's OK, as Return is.
    if (klawisze.contains(QLatin1String("Escape"))) {
        QVERIFY(!otwarty);
        QCOMPARE(wybrany, QStringLiteral("OK"));
    }
    QVERIFY(FOperacje->BlokadaDziecka());
    QVERIFY(FOperacje->isVisible());
    QVERIFY(TAplikacja::BlokadaDziecka());
}

void TestBlokadaDziecka::zminimalizowane()
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (!NaX11() || xdotool.isEmpty())
        QSKIP("needs a window manager on X11 and xdotool");
    TProgram program;
    QVERIFY(ZacznijWBlokadzie());
    QWindow *okno = FOperacje->windowHandle();
    bool zminimalizowane = false;
    QObject::connect(okno, &QWindow::windowStateChanged, FOperacje, [&](Qt::WindowState stan) {
        zminimalizowane = zminimalizowane || stan == Qt::WindowMinimized;
    });
    // The window manager's iconify, asked of it from outside as its menu would.
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("windowminimize"), QString::number(FOperacje->winId())}), 0);
    QTRY_VERIFY(zminimalizowane);
    QTRY_VERIFY(!(FOperacje->windowState() & Qt::WindowMinimized));
    QTRY_VERIFY(okno->isExposed());
    QTRY_VERIFY(FOperacje->isActiveWindow());
    QTRY_VERIFY(FOperacje->PelnyEkran());
    QTRY_COMPARE(FOperacje->geometry(), FOperacje->screen()->geometry());
    QVERIFY(FOperacje->BlokadaDziecka());
}

void TestBlokadaDziecka::zniszczoneOkno()
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (!NaX11() || xdotool.isEmpty())
        QSKIP("needs an X server and xdotool");
    // The viewer itself, for a locked child, its log in a folder of the test's own.
    QTemporaryDir dom;
    const QString obrazki = dom.path() + QStringLiteral("/obrazki");
    QVERIFY(QDir().mkpath(obrazki));
    ZapiszJpeg(obrazki, QStringLiteral("a.jpg"));
    ZapiszJpeg(obrazki, QStringLiteral("b.jpg"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dom.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dom.path() + QStringLiteral("/data"));
    QVERIFY(QDir().mkpath(dom.path() + QStringLiteral("/config/zobrilo/profile")));
    QFile profil(dom.path() + QStringLiteral("/config/zobrilo/profile/Ania.ini"));
    QVERIFY(profil.open(QIODevice::WriteOnly));
    profil.write("[opcje]\nkatalog = " + obrazki.toUtf8() + "\n[ekran]\nblokada = tak\n");
    profil.close();
    QProcess zobrilo;
    zobrilo.setProcessEnvironment(env);
    zobrilo.setWorkingDirectory(dom.path());
    zobrilo.start(QStringLiteral(ZOBRILO), {QStringLiteral("--profil"), QStringLiteral("Ania")});
    QVERIFY(zobrilo.waitForStarted());
    auto koniec = qScopeGuard([&] {
        if (zobrilo.state() != QProcess::NotRunning) {
            zobrilo.kill();
            zobrilo.waitForFinished();
        }
    });
    // Its window, once it is shown.
    QString okno;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QProcess szukaj;
            szukaj.start(xdotool, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                   QString::number(zobrilo.processId())});
            szukaj.waitForFinished();
            okno = QString::fromLatin1(szukaj.readAllStandardOutput()).split(QLatin1Char('\n')).value(0).trimmed();
            return !okno.isEmpty();
        }(),
        20000);
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("windowclose"), okno}), 0);
    QVERIFY(zobrilo.waitForFinished(20000));
    QCOMPARE(zobrilo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zobrilo.exitCode(), 0);
    const QStringList dzienniki =
        QDir(dom.path() + QStringLiteral("/data/zobrilo/dziennik/Ania")).entryList({QStringLiteral("*.tsv")}, QDir::Files);
    QCOMPARE(dzienniki.size(), 1);
    QFile dziennik(dom.path() + QStringLiteral("/data/zobrilo/dziennik/Ania/") + dzienniki.first());
    QVERIFY(dziennik.open(QIODevice::ReadOnly));
    const QList<QByteArray> wiersze = dziennik.readAll().trimmed().split('\n');
    QVERIFY2(wiersze.last().split('\t').value(1) == "koniec", wiersze.last().constData());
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

// The game is locked by --blokada on its command line or by its child's profile, as the viewer is.
void TestBlokadaDziecka::graWlaczenie_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QByteArray>("profil");
    QTest::addColumn<bool>("blokada");
    const QStringList gra = {QStringLiteral("zobrilo"), QStringLiteral("--pokaz-mi")};
    const QStringList ania = gra + QStringList{QStringLiteral("--profil"), QStringLiteral("Ania")};
    QTest::newRow("bez niczego") << gra << QByteArray() << false;
    QTest::newRow("--blokada") << gra + QStringList{QStringLiteral("--blokada")} << QByteArray() << true;
    QTest::newRow("--blokada przed --pokaz-mi") << QStringList{QStringLiteral("zobrilo"), QStringLiteral("--blokada"), QStringLiteral("--pokaz-mi")}
                                                << QByteArray() << true;
    QTest::newRow("profil: blokada = tak") << ania << QByteArray("[ekran]\nblokada = tak\n") << true;
    QTest::newRow("profil: blokada = nie") << ania << QByteArray("[ekran]\nblokada = nie\n") << false;
    QTest::newRow("profil: blokada = nie, --blokada") << ania + QStringList{QStringLiteral("--blokada")}
                                                      << QByteArray("[ekran]\nblokada = nie\n") << true;
    QTest::newRow("profil bez klucza") << ania << QByteArray("[ekran]\npelny-ekran = nie\n") << false;
}

void TestBlokadaDziecka::graWlaczenie()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QByteArray, profil);
    QFETCH(bool, blokada);
    TGra gra;
    const TArgumenty a = CzytajArgumenty(argumenty);
    QVERIFY(!a.Zakoncz);
    QVERIFY(a.PokazMi);
    if (!profil.isEmpty()) {
        QVERIFY(QDir().mkpath(KatalogProfili()));
        QVERIFY(Zapisz(PlikProfilu(a.Profil), "[opcje]\nkatalog = " + gra.Katalog.toUtf8() + "\n" + profil));
    }
    TUstawieniaPokazMi u = UstawieniaPokazMi(a.Profil, a.ObrazkiPokazMi, a.BlokadaDziecka);
    QCOMPARE(u.blokada, blokada);
    if (a.Profil.isEmpty())
        u.katalog = gra.Katalog;
    // The window as UruchomPokazMi makes it: locked before it is shown, then in full screen.
    TFPokazMi okno(u, ParyPokazMi(u.katalog), 1);
    if (u.blokada)
        okno.WlaczBlokadeDziecka();
    QCOMPARE(okno.BlokadaDziecka(), blokada);
    QCOMPARE(TAplikacja::BlokadaDziecka(), blokada);
    QCOMPARE(bool(okno.Przytrzymanie()), blokada);
    // Shown plainly, it is in full screen by the lock alone.
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QCOMPARE(okno.isFullScreen(), blokada);
    if (blokada) {
        QTRY_VERIFY(okno.KomunikatBlokady()->isVisible());
        QCOMPARE(okno.KomunikatBlokady()->text(), QStringLiteral("Blokada włączona"));
    }
    // Unlocked, the window closes as ever.
    QCOMPARE(okno.close(), !blokada);
}

// The lock's table in the game: what each key or request does there (an empty effect: nothing).
void TestBlokadaDziecka::graWBlokadzie_data()
{
    QTest::addColumn<QString>("wejscie");
    QTest::addColumn<QString>("skutek");
    QTest::newRow("Escape") << "Escape" << "";
    QTest::newRow("F11") << "F11" << "";
    QTest::newRow("Alt+F4") << "Alt+F4" << "";
    QTest::newRow("Alt+Tab") << "Alt+Tab" << "";
    QTest::newRow("Ctrl+W") << "Ctrl+W" << "";
    QTest::newRow("Ctrl+Q") << "Ctrl+Q" << "";
    QTest::newRow("Alt") << "Alt" << "";
    QTest::newRow("klawisz logo") << "Meta" << "";
    QTest::newRow("Tab") << "Tab" << "";
    QTest::newRow("Alt+1") << "Alt+1" << "";
    QTest::newRow("prośba o zamknięcie") << "zamknij" << "";
    QTest::newRow("prośba o zwykły rozmiar") << "zwykły rozmiar" << "";
    QTest::newRow("minimalizacja") << "minimalizuj" << "";
    QTest::newRow("prawy klik") << "prawy klik" << "";
    QTest::newRow("Right") << "Right" << "ramka";
    QTest::newRow("Left") << "Left" << "ramka";
    QTest::newRow("+") << "+" << "powtorz";
    QTest::newRow("klik +") << "klik +" << "powtorz";
    QTest::newRow("cyfra dobrego obrazka") << "cyfra" << "wybor";
    QTest::newRow("klik dobrego obrazka") << "klik obrazka" << "wybor";
}

void TestBlokadaDziecka::graWBlokadzie()
{
    QFETCH(QString, wejscie);
    QFETCH(QString, skutek);
    TGra gra;
    QVERIFY(gra.Zacznij());
    TFPokazMi &okno = *gra.Okno;
    QSignalSpy powtorz(okno.Powtorz(), &QPushButton::clicked);
    const int ramka = okno.Runda().Ramka();
    const QMap<QString, QPair<int, Qt::KeyboardModifiers>> klawisze = {
        {"Escape", {Qt::Key_Escape, Qt::NoModifier}}, {"F11", {Qt::Key_F11, Qt::NoModifier}},
        {"Alt+F4", {Qt::Key_F4, Qt::AltModifier}},    {"Alt+Tab", {Qt::Key_Tab, Qt::AltModifier}},
        {"Ctrl+W", {Qt::Key_W, Qt::ControlModifier}}, {"Ctrl+Q", {Qt::Key_Q, Qt::ControlModifier}},
        {"Alt", {Qt::Key_Alt, Qt::AltModifier}},      {"Meta", {Qt::Key_Meta, Qt::MetaModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},       {"Alt+1", {Qt::Key_1 + okno.Runda().PozycjaPytanego(), Qt::AltModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},   {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"+", {Qt::Key_Plus, Qt::NoModifier}},        {"cyfra", {Qt::Key_1 + okno.Runda().PozycjaPytanego(), Qt::NoModifier}},
    };
    if (klawisze.contains(wejscie)) {
        QTest::keyClick(gra.Fokus(), Qt::Key(klawisze[wejscie].first), klawisze[wejscie].second);
    } else if (wejscie == QLatin1String("zamknij")) {
        QVERIFY(!okno.close());
    } else if (wejscie == QStringLiteral("zwykły rozmiar")) {
        QSignalSpy stany(okno.windowHandle(), &QWindow::windowStateChanged);
        okno.windowHandle()->setWindowStates(Qt::WindowNoState);
        // Out of full screen, and back.
        QTRY_VERIFY(stany.count() >= 2);
    } else if (wejscie == QLatin1String("minimalizuj")) {
        QSignalSpy stany(okno.windowHandle(), &QWindow::windowStateChanged);
        okno.windowHandle()->setWindowStates(Qt::WindowMinimized);
        QTRY_VERIFY(stany.count() >= 2);
        // The window manager may tell the minimising twice before the way back is done.
        QTRY_VERIFY(!okno.isMinimized());
    } else if (wejscie == QLatin1String("prawy klik")) {
        QTest::mouseClick(okno.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(30, 8));
    } else if (wejscie == QLatin1String("klik +")) {
        QTest::mouseClick(okno.Powtorz(), Qt::LeftButton);
    } else {
        QTest::mouseClick(okno.Obrazki().at(okno.Runda().PozycjaPytanego()), Qt::LeftButton);
    }
    QCOMPARE(powtorz.count(), skutek == QLatin1String("powtorz") ? 1 : 0);
    QCOMPARE(okno.Runda().Koniec(), skutek == QLatin1String("wybor"));
    QCOMPARE(okno.Runda().Ramka() != ramka, skutek == QLatin1String("ramka"));
    QTRY_VERIFY(okno.isFullScreen());
    QVERIFY(okno.BlokadaDziecka());
    QVERIFY(okno.isVisible());
    QVERIFY(!okno.Przytrzymanie()->Trwa());
    // The log is written by a thread of its own.
    QTRY_COMPARE(gra.Zdarzenia().count(QStringLiteral("powtorz")), skutek == QLatin1String("powtorz") ? 1 : 0);
    QVERIFY(!gra.Zdarzenia().contains(QStringLiteral("koniec")));
}

// Escape held for 3 s ends the game as its window's close does; anything shorter leaves it locked.
void TestBlokadaDziecka::graPrzytrzymanie_data()
{
    QTest::addColumn<QString>("sposob");
    QTest::addColumn<bool>("wychodzi");
    QTest::newRow("3 s") << "3 s" << true;
    QTest::newRow("3 s, z powtórzeniami") << "3 s z powtorzeniami" << true;
    QTest::newRow("2 s") << "2 s" << false;
    QTest::newRow("same powtórzenia") << "powtorzenia" << false;
    QTest::newRow("inny klawisz w trakcie") << "inny klawisz" << false;
}

void TestBlokadaDziecka::graPrzytrzymanie()
{
    QFETCH(QString, sposob);
    QFETCH(bool, wychodzi);
    TGra gra;
    QVERIFY(gra.Zacznij());
    TFPokazMi &okno = *gra.Okno;
    TPrzytrzymanie *p = okno.Przytrzymanie();
    QTimer *zegar = p->Zegar();
    QCOMPARE(zegar->interval(), 3000);
    QSignalSpy wyjscie(zegar, &QTimer::timeout);
    const auto powtorz = [&](int razy) {
        for (int i = 0; i < razy; ++i) {
            gra.Wyslij(QEvent::KeyRelease, Qt::Key_Escape, true);
            gra.Wyslij(QEvent::KeyPress, Qt::Key_Escape, true);
        }
    };

    if (sposob.startsWith(QLatin1String("3 s"))) {
        gra.Wyslij(QEvent::KeyPress, Qt::Key_Escape, false);
        QVERIFY(zegar->isActive());
        if (sposob.endsWith(QLatin1String("powtorzeniami"))) {
            QTRY_VERIFY_WITH_TIMEOUT(zegar->remainingTime() <= 1500, 5000);
            powtorz(10);
            QVERIFY(zegar->remainingTime() <= 1500);
        }
        QVERIFY(wyjscie.wait(5000));
    } else if (sposob == QLatin1String("2 s")) {
        gra.Wyslij(QEvent::KeyPress, Qt::Key_Escape, false);
        QTRY_VERIFY_WITH_TIMEOUT(p->Pierscien()->isVisible(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(zegar->remainingTime() <= 1000, 5000);
        gra.Wyslij(QEvent::KeyRelease, Qt::Key_Escape, false);
        QVERIFY(!p->Pierscien()->isVisible());
    } else if (sposob == QLatin1String("powtorzenia")) {
        powtorz(40);
        gra.Wyslij(QEvent::KeyRelease, Qt::Key_Escape, false);
    } else {
        gra.Wyslij(QEvent::KeyPress, Qt::Key_Escape, false);
        QVERIFY(zegar->isActive());
        gra.Wyslij(QEvent::KeyPress, Qt::Key_Right, false);
        QVERIFY(!zegar->isActive());
        powtorz(5);
        gra.Wyslij(QEvent::KeyRelease, Qt::Key_Escape, false);
    }

    QVERIFY(!zegar->isActive());
    QCOMPARE(wyjscie.count(), wychodzi ? 1 : 0);
    // Closed as the window manager's close would close it unlocked.
    QCOMPARE(okno.isVisible(), !wychodzi);
    QCOMPARE(okno.BlokadaDziecka(), !wychodzi);
    QCOMPARE(TAplikacja::BlokadaDziecka(), !wychodzi);
    if (!wychodzi) {
        QVERIFY(okno.isFullScreen());
        QVERIFY(!p->Pierscien()->isVisible());
        return;
    }
    // The sitting's log ends with its last line, as after a close.
    const QString plik = okno.PlikDziennika();
    gra.Okno.reset();
    TSesja sesja;
    QVERIFY(CzytajSesje(plik, &sesja));
    QCOMPARE(sesja.zdarzenia.last().zdarzenie, QStringLiteral("koniec"));
}

// The game itself (`zobrilo --pokaz-mi`) locked on a real X server under a window manager: its
// Alt+F4 and a short Escape leave it in full screen; Escape held there (XTEST, with the server's
// key repeat on) ends it, its log closed with its last line.
void TestBlokadaDziecka::graPrzezX_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QByteArray>("ekran");
    QTest::newRow("--blokada") << QStringList{QStringLiteral("--blokada")} << QByteArray("blokada = nie");
    QTest::newRow("blokada z profilu") << QStringList() << QByteArray("blokada = tak");
}

void TestBlokadaDziecka::graPrzezX()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QByteArray, ekran);
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    if (!NaX11() || xdotool.isEmpty() || xprop.isEmpty())
        QSKIP("needs a window manager on X11, xdotool and xprop");
    WlaczPowtarzanieX();
    QTemporaryDir dom;
    const QString obrazki = dom.path() + QStringLiteral("/obrazki");
    QVERIFY(QDir().mkpath(obrazki));
    for (const char *s : {"kot", "pies", "dom"}) {
        ZapiszJpeg(obrazki, QLatin1String(s) + QStringLiteral(".jpg"));
        ZapiszWav(obrazki, QLatin1String(s) + QStringLiteral(".wav"), 440, 150);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dom.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dom.path() + QStringLiteral("/data"));
    QVERIFY(QDir().mkpath(dom.path() + QStringLiteral("/config/zobrilo/profile")));
    QVERIFY(Zapisz(dom.path() + QStringLiteral("/config/zobrilo/profile/Ania.ini"),
                   "[opcje]\nkatalog = " + obrazki.toUtf8() + "\n[ekran]\n" + ekran + "\n"));
    QProcess zobrilo;
    zobrilo.setProcessEnvironment(env);
    zobrilo.setWorkingDirectory(dom.path());
    zobrilo.start(QStringLiteral(ZOBRILO),
                  QStringList{QStringLiteral("--pokaz-mi"), QStringLiteral("--profil"), QStringLiteral("Ania")} + argumenty);
    QVERIFY(zobrilo.waitForStarted());
    auto koniec = qScopeGuard([&] {
        QProcess::execute(xdotool, {QStringLiteral("keyup"), QStringLiteral("Escape")});
        if (zobrilo.state() != QProcess::NotRunning) {
            zobrilo.kill();
            zobrilo.waitForFinished();
        }
    });
    QString okno;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QProcess szukaj;
            szukaj.start(xdotool, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                   QString::number(zobrilo.processId())});
            szukaj.waitForFinished();
            okno = QString::fromLatin1(szukaj.readAllStandardOutput()).split(QLatin1Char('\n')).value(0).trimmed();
            return !okno.isEmpty();
        }(),
        20000);
    const auto pelny = [&] {
        QProcess stan;
        stan.start(xprop, {QStringLiteral("-id"), okno, QStringLiteral("_NET_WM_STATE")});
        stan.waitForFinished();
        return stan.readAllStandardOutput().contains("_NET_WM_STATE_FULLSCREEN");
    };
    const auto aktywne = [&] {
        QProcess szukaj;
        szukaj.start(xdotool, {QStringLiteral("getactivewindow")});
        szukaj.waitForFinished();
        return QString::fromLatin1(szukaj.readAllStandardOutput()).trimmed() == okno;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pelny(), 20000);
    // The window manager's binding closes the active window.
    QTRY_VERIFY_WITH_TIMEOUT(aktywne(), 20000);
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("alt+F4")}), 0);
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("Escape")}), 0);
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("F11")}), 0);
    // Given time to act on them, it runs on.
    QVERIFY(!zobrilo.waitForFinished(2000));
    QVERIFY(pelny());
    QVERIFY(aktywne());

    QElapsedTimer trzymany;
    trzymany.start();
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("keydown"), QStringLiteral("Escape")}), 0);
    QVERIFY(zobrilo.waitForFinished(20000));
    // Never before the 3 s are up (the clocks' own granularity aside).
    QVERIFY2(trzymany.elapsed() >= 2950, qPrintable(QString::number(trzymany.elapsed())));
    QProcess::execute(xdotool, {QStringLiteral("keyup"), QStringLiteral("Escape")});
    QCOMPARE(zobrilo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zobrilo.exitCode(), 0);
    const QStringList dzienniki =
        QDir(dom.path() + QStringLiteral("/data/zobrilo/dziennik/Ania")).entryList({QStringLiteral("*.tsv")}, QDir::Files);
    QCOMPARE(dzienniki.size(), 1);
    TSesja sesja;
    QVERIFY(CzytajSesje(dom.path() + QStringLiteral("/data/zobrilo/dziennik/Ania/") + dzienniki.first(), &sesja));
    QStringList zdarzenia;
    for (const TZdarzenieDziennika &z : qAsConst(sesja.zdarzenia))
        zdarzenia << z.zdarzenie;
    QVERIFY2(zdarzenia.contains(QStringLiteral("pytanie")), qPrintable(zdarzenia.join(QLatin1Char(' '))));
    QCOMPARE(zdarzenia.last(), QStringLiteral("koniec"));
}

int main(int argc, char *argv[])
{
    TAplikacja aplikacja(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestBlokadaDziecka test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_blokada_dziecka.moc"
