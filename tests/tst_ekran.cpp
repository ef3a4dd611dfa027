// The child's screen: keys that need no focus, focus across the lock, names for a screen reader,
// the word fitted to its panel and the full screen.
//
// Run with ZOBRILO_EKRAN=WxH the test makes Qt's offscreen platform a screen of that size, so
// that CTest runs the full-screen cases on several screens. Under a window manager on X11
// (QT_QPA_PLATFORM=xcb) the frame cases run as well; elsewhere they are skipped.

#include <QSignalSpy>
#include <QTest>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <cmath>

#include "about/uoprogramie.h"
#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "klawisze_okna.h"
#include "main_window/tobrazek.h"
#include "main_window/tpanelnazwy.h"
#include "main_window/uoperacje.h"
#include "obrazy/tdekoderobrazow.h"
#include "podstawa/aplikacja.h"
#include "podstawa/tzegar.h"
#include "settings/tdirectoryedit.h"
#include "settings/uparametry.h"
#include "testutil.h"

namespace {

// Shows the main window and waits for the end of the first lock, as a child would.
bool PokazIOdczekaj()
{
    QSignalSpy odblokowanie(FOperacje->Timer1, &QTimer::timeout);
    FOperacje->show();
    if (!QTest::qWaitForWindowActive(FOperacje))
        return false;
    return FOperacje->BDalej->isEnabled() || odblokowanie.wait(3000);
}

// A key as the window system delivers it: to whatever has the focus.
void Nacisnij(int klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::keyClick(Fokus(), Qt::Key(klawisz), mod);
}

QList<QAccessibleEvent *> g_zdarzenia;
QList<QPair<QObject *, QString>> g_nazwy;

void Sluchaj(QAccessibleEvent *zdarzenie)
{
    if (zdarzenie->type() == QAccessible::NameChanged) {
        QAccessibleInterface *iface = zdarzenie->accessibleInterface();
        g_nazwy.append({zdarzenie->object(), iface ? iface->text(QAccessible::Name) : QString()});
    }
}

// The controls of the main window whose bounds and font the full screen scales.
const QStringList g_kontrolki = {"Image1", "PNazwa", "BWstecz", "BGrajAgain", "BDalej", "FileListBox1", "Label5", "LLiczba"};

bool Blisko(int a, int b, int tolerancja = 1)
{
    return std::abs(a - b) <= tolerancja;
}

} // namespace

class TestEkran : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void klawisze_data();
    void klawisze();
    void klawiszeWBlokadzie();
    void przytrzymanyKlawisz();
    void listaZachowujeKlawisze();
    void klawiszePrzyOknieModalnym();
    void fokusPrzezBlokade();
    void dostepnoscGlownegoOkna();
    void dostepnoscUstawien();
    void dostepnoscOProgramie();
    void zdarzenieNazwyObrazka();
    void dopasowanieSlowa_data();
    void dopasowanieSlowa();
    void pelnyEkran_data();
    void pelnyEkran();
    void kursorWPelnymEkranie();
    void f11WielokrotnieSzybko_data();
    void f11WielokrotnieSzybko();
    void skrajneObrazkiWPelnymEkranie_data();
    void skrajneObrazkiWPelnymEkranie();
    void oknaNadPelnymEkranem();
    void ramkaOkna();
};

void TestEkran::klawisze_data()
{
    QTest::addColumn<int>("klawisz");
    QTest::addColumn<int>("modyfikatory");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QString>("akcja");
    const int brak = Qt::NoModifier;
    QTest::newRow("Right") << int(Qt::Key_Right) << brak << "" << "dalej:1";
    QTest::newRow("Space") << int(Qt::Key_Space) << brak << "" << "dalej:1";
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << brak << "" << "dalej:1";
    QTest::newRow("Left") << int(Qt::Key_Left) << brak << "" << "wstecz:1";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << brak << "" << "wstecz:1";
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << brak << "" << "wstecz:1";
    QTest::newRow("Return") << int(Qt::Key_Return) << brak << "" << "powtorz:1";
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "" << "powtorz:1";
    QTest::newRow("+") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << "" << "powtorz:1";
    QTest::newRow("+ na klawiaturze numerycznej") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << "" << "powtorz:1";
    // Whatever has the focus, the key does what the table says, not what the focused button does.
    QTest::newRow("Space na przycisku Wstecz") << int(Qt::Key_Space) << brak << "BWstecz" << "dalej:1";
    QTest::newRow("Return na przycisku Dalej") << int(Qt::Key_Return) << brak << "BDalej" << "powtorz:1";
    QTest::newRow("Space na przycisku +") << int(Qt::Key_Space) << brak << "BGrajAgain" << "dalej:1";
    QTest::newRow("Left na liście") << int(Qt::Key_Left) << brak << "FileListBox1" << "wstecz:1";
    QTest::newRow("Space na liście") << int(Qt::Key_Space) << brak << "FileListBox1" << "dalej:1";
    // Keys the table does not hold, and keys with Ctrl or Alt, are left alone.
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << "" << "";
    QTest::newRow("Up") << int(Qt::Key_Up) << brak << "" << "";
    QTest::newRow("Escape w zwykłym rozmiarze") << int(Qt::Key_Escape) << brak << "" << "";
}

void TestEkran::klawisze()
{
    QFETCH(int, klawisz);
    QFETCH(int, modyfikatory);
    QFETCH(QString, fokus);
    QFETCH(QString, akcja);
    TProgram program;
    FParametry->CBLista->setChecked(true);
    QVERIFY(PokazIOdczekaj());
    // Without sound nothing locks again, so the key's own effect is all there is to see.
    FParametry->CBGlos->setChecked(false);
    if (!fokus.isEmpty()) {
        QWidget *w = FOperacje->findChild<QWidget *>(fokus);
        w->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w);
    }
    TLicznikKlikniec licznik;
    Nacisnij(klawisz, Qt::KeyboardModifiers(modyfikatory));
    QCOMPARE(licznik.Co(), akcja);
    QVERIFY(!FOperacje->PelnyEkran());
}

void TestEkran::klawiszeWBlokadzie()
{
    TProgram program;
    QVERIFY(PokazIOdczekaj());
    TLicznikKlikniec licznik;
    Nacisnij(Qt::Key_Right);
    QCOMPARE(licznik.Co(), QStringLiteral("dalej:1"));
    QVERIFY(!FOperacje->BDalej->isEnabled());
    // Locked: no key does anything, exactly as a click does nothing.
    for (int k : {Qt::Key_Right, Qt::Key_Space, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Backspace,
                  Qt::Key_PageUp, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Plus})
        Nacisnij(k);
    QCOMPARE(licznik.Co(), QStringLiteral("dalej:1"));
    QSignalSpy odblokowanie(FOperacje->Timer1, &QTimer::timeout);
    QVERIFY(odblokowanie.wait(3000));
    Nacisnij(Qt::Key_Return);
    QCOMPARE(licznik.Co(), QStringLiteral("dalej:1 powtorz:1"));

    // The replay button hidden by the settings takes no key either.
    QVERIFY(odblokowanie.wait(3000));
    FParametry->CBWielokrot->setChecked(false);
    Nacisnij(Qt::Key_Return);
    Nacisnij(Qt::Key_Plus);
    QCOMPARE(licznik.Co(), QStringLiteral("dalej:1 powtorz:1"));
}

void TestEkran::przytrzymanyKlawisz()
{
    TProgram program;
    QVERIFY(PokazIOdczekaj());
    FParametry->CBGlos->setChecked(false);
    TLicznikKlikniec licznik;
    // A held key: one press, then the system's repeats, then the release.
    WyslijKlawisz(QEvent::KeyPress, Qt::Key_Right, false);
    for (int i = 0; i < 20; ++i) {
        WyslijKlawisz(QEvent::KeyRelease, Qt::Key_Right, true);
        WyslijKlawisz(QEvent::KeyPress, Qt::Key_Right, true);
    }
    WyslijKlawisz(QEvent::KeyRelease, Qt::Key_Right, false);
    QCOMPARE(licznik.Co(), QStringLiteral("dalej:1"));
    // Released and pressed again: the next step.
    WyslijKlawisz(QEvent::KeyPress, Qt::Key_Right, false);
    WyslijKlawisz(QEvent::KeyRelease, Qt::Key_Right, false);
    QCOMPARE(licznik.Co(), QStringLiteral("dalej:2"));
}

void TestEkran::listaZachowujeKlawisze()
{
    QStringList obrazki;
    for (int i = 0; i < 60; ++i)
        obrazki << QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    TProgram program(obrazki);
    FParametry->CBLista->setChecked(true);
    QVERIFY(PokazIOdczekaj());
    FParametry->CBGlos->setChecked(false);
    TFileListBox *lista = FOperacje->FileListBox1;
    lista->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), lista);
    lista->setItemIndex(0);
    TLicznikKlikniec licznik;
    for (int k : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Up}) {
        const int przed = lista->ItemIndex();
        Nacisnij(k);
        // The list moved (or stayed at its end) on its own; no button was pressed.
        QVERIFY2(k == Qt::Key_Up || lista->ItemIndex() != przed, qPrintable(QString::number(k)));
        QCOMPARE(QApplication::focusWidget(), lista);
    }
    QCOMPARE(licznik.Co(), QString());
    // Without the focus, PageDown is Next again.
    FOperacje->BWstecz->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), FOperacje->BWstecz);
    Nacisnij(Qt::Key_PageDown);
    QCOMPARE(licznik.Co(), QStringLiteral("dalej:1"));
}

void TestEkran::klawiszePrzyOknieModalnym()
{
    TProgram program;
    QVERIFY(PokazIOdczekaj());
    FParametry->CBGlos->setChecked(false);
    TLicznikKlikniec licznik;
    bool otwarte = false;
    QTimer::singleShot(0, FOprogramie, [&] {
        otwarte = QApplication::activeModalWidget() == FOprogramie;
        // Keys to the modal window's controls, and keys the window system sends to the main window.
        // (Return is the dialog's own: it presses its default button and closes it.)
        for (int k : {Qt::Key_Right, Qt::Key_Space, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Plus, Qt::Key_F11}) {
            QTest::keyClick(FOprogramie->Memo2, Qt::Key(k));
            QTest::keyClick(FOprogramie, Qt::Key(k));
        }
        for (int k : {Qt::Key_Right, Qt::Key_Space, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Return, Qt::Key_F11})
            QTest::keyClick(FOperacje->windowHandle(), Qt::Key(k));
        otwarte = otwarte && FOprogramie->isVisible();
        FOprogramie->reject();
    });
    FOperacje->OProgramieClick(FOperacje->OProgramie);
    QVERIFY(otwarte);
    QCOMPARE(licznik.Co(), QString());
    QVERIFY(!FOperacje->PelnyEkran());
}

void TestEkran::fokusPrzezBlokade()
{
    TProgram program;
    FOperacje->show();
    QVERIFY(QTest::qWaitForWindowActive(FOperacje));
    // During the first lock no control has the focus: the window holds it.
    QVERIFY(!FOperacje->BDalej->isEnabled());
    QCOMPARE(QApplication::focusWidget(), FOperacje);
    QSignalSpy odblokowanie(FOperacje->Timer1, &QTimer::timeout);
    QVERIFY(odblokowanie.wait(3000));
    QCOMPARE(QApplication::focusWidget(), FOperacje->BDalej);

    struct Krok
    {
        QPushButton *przycisk;
        QPushButton *poBlokadzie;
    };
    // Back in random order leaves Back disabled after the lock: the focus goes to Next.
    for (const Krok &k : {Krok{FOperacje->BDalej, FOperacje->BDalej}, Krok{FOperacje->BGrajAgain, FOperacje->BGrajAgain},
                          Krok{FOperacje->BWstecz, FOperacje->BDalej}}) {
        k.przycisk->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), k.przycisk);
        k.przycisk->click();
        QVERIFY(!FOperacje->BDalej->isEnabled());
        QCOMPARE(QApplication::focusWidget(), FOperacje);
        QVERIFY(odblokowanie.wait(3000));
        QCOMPARE(QApplication::focusWidget(), k.poBlokadzie);
    }

    // Focus given to the list during the lock stays there.
    FParametry->CBLista->setChecked(true);
    FOperacje->BDalej->click();
    FOperacje->FileListBox1->setFocus();
    QVERIFY(odblokowanie.wait(3000));
    QCOMPARE(QApplication::focusWidget(), FOperacje->FileListBox1);
}

void TestEkran::dostepnoscGlownegoOkna()
{
    TProgram program({QStringLiteral("kot.jpg")});
    auto nazwa = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    auto rola = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->role(); };

    QCOMPARE(nazwa(FOperacje->BDalej), QStringLiteral("Następny obrazek"));
    QCOMPARE(nazwa(FOperacje->BWstecz), QStringLiteral("Poprzedni obrazek"));
    QCOMPARE(nazwa(FOperacje->BGrajAgain), QStringLiteral("Powtórz słowo"));
    for (QObject *o : {FOperacje->BDalej, FOperacje->BWstecz, FOperacje->BGrajAgain})
        QCOMPARE(rola(o), QAccessible::Button);
    // The captions on screen stay as they are.
    QCOMPARE(FOperacje->BDalej->text(), QStringLiteral("----------------->"));
    QCOMPARE(FOperacje->BGrajAgain->text(), QStringLiteral("+"));

    QCOMPARE(rola(FOperacje->Image1), QAccessible::Graphic);
    QCOMPARE(nazwa(FOperacje->Image1), QString());
    // Named after the picture, also with names off (the default).
    QVERIFY(!FParametry->CBNazwy->isChecked());
    Pokaz(QStringLiteral("kot.jpg"));
    QCOMPARE(nazwa(FOperacje->Image1), QStringLiteral("kot"));

    QCOMPARE(nazwa(FOperacje->FileListBox1), QStringLiteral("Lista obrazków"));
    const auto etykiety = QAccessible::queryAccessibleInterface(FOperacje->LLiczba)->relations(QAccessible::Label);
    QCOMPARE(etykiety.size(), 1);
    QCOMPARE(etykiety.first().first->object(), FOperacje->Label5);

    // The gap in the menu: disabled, so no focus lands on it and nothing can be pressed.
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(FOperacje->MainMenu1);
    QCOMPARE(menu->childCount(), 3);
    QAccessibleInterface *przerwa = menu->child(1);
    QVERIFY(przerwa->state().disabled);
    QVERIFY(!przerwa->state().focusable || przerwa->state().disabled);
    QVERIFY(!FOperacje->MenuItem6->isEnabled());
    QCOMPARE(menu->child(0)->text(QAccessible::Name), QStringLiteral("Ustawienia"));
    QVERIFY(!menu->child(0)->state().disabled);
    // Qt offers every item of a bar to be pressed; the gap offers nothing and has no name.
    QCOMPARE(przerwa->object(), FOperacje->MenuItem6);
    QCOMPARE(QAccessible::queryAccessibleInterface(FOperacje->MenuItem6), przerwa);
    QCOMPARE(przerwa->role(), QAccessible::MenuItem);
    QVERIFY(!przerwa->state().focusable);
    QVERIFY(!przerwa->state().focused);
    QCOMPARE(przerwa->text(QAccessible::Name), QString());
    QVERIFY(!przerwa->actionInterface() || przerwa->actionInterface()->actionNames().isEmpty());
    QCOMPARE(przerwa->childCount(), 0);
    QCOMPARE(przerwa->parent(), menu);
    QCOMPARE(menu->indexOfChild(przerwa), 1);
    // The two commands beside it can still be pressed.
    for (int i : {0, 2}) {
        QAccessibleInterface *pozycja = menu->child(i);
        QCOMPARE(pozycja->role(), QAccessible::MenuItem);
        QVERIFY(pozycja->actionInterface());
        QVERIFY(pozycja->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    QCOMPARE(menu->child(2)->text(QAccessible::Name), QStringLiteral("o programie"));

    // On screen the gap keeps its blank width between the two commands.
    QVERIFY(PokazIOdczekaj());
    const QRect ustawienia = menu->child(0)->rect();
    const QRect miejsce = przerwa->rect();
    const QRect oProgramie = menu->child(2)->rect();
    QVERIFY(!przerwa->state().invisible);
    QCOMPARE(miejsce.size(), FOperacje->MainMenu1->actionGeometry(FOperacje->MenuItem6).size());
    QVERIFY(miejsce.width() > FOperacje->MainMenu1->fontMetrics().horizontalAdvance(QString(22, ' ')));
    QVERIFY(ustawienia.right() < miejsce.left());
    QVERIFY(miejsce.right() < oProgramie.left());
    QCOMPARE(miejsce.top(), ustawienia.top());
    QCOMPARE(menu->childAt(miejsce.center().x(), miejsce.center().y()), przerwa);
}

void TestEkran::dostepnoscUstawien()
{
    TProgram program;
    QLineEdit *pole = FParametry->DEKatalog->Pole();
    QToolButton *przycisk = FParametry->DEKatalog->Przycisk();
    const QString etykieta = QStringLiteral("Wczytaj dźwięk i obrazki z dysku:");
    QCOMPARE(FParametry->LKatalog->text(), etykieta);
    QCOMPARE(FParametry->LKatalog->buddy(), FParametry->DEKatalog);
    const auto relacje = QAccessible::queryAccessibleInterface(FParametry->DEKatalog)->relations(QAccessible::Label);
    QCOMPARE(relacje.size(), 1);
    QCOMPARE(relacje.first().first->object(), FParametry->LKatalog);
    QCOMPARE(QAccessible::queryAccessibleInterface(pole)->text(QAccessible::Name), etykieta);

    QAccessibleInterface *wybor = QAccessible::queryAccessibleInterface(przycisk);
    QCOMPARE(wybor->text(QAccessible::Name), QStringLiteral("Wybierz katalog"));
    QVERIFY(wybor->state().focusable);
    // Tab goes from the field to the browse button, and on to the order group.
    FParametry->show();
    QVERIFY(QTest::qWaitForWindowActive(FParametry));
    pole->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), pole);
    QTest::keyClick(pole, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), przycisk);
    QTest::keyClick(przycisk, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), FParametry->RBRandom);
    FParametry->hide();
}

void TestEkran::dostepnoscOProgramie()
{
    TProgram program;
    QAccessibleInterface *odnosnik = QAccessible::queryAccessibleInterface(FOprogramie->LWebLink1);
    QCOMPARE(odnosnik->role(), QAccessible::Link);
    QCOMPARE(odnosnik->text(QAccessible::Name), QStringLiteral("strona programu"));
    QVERIFY(odnosnik->state().focusable);
    QVERIFY(odnosnik->actionInterface());
    QVERIFY(odnosnik->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(FOprogramie->LWebLink1->focusPolicy() & Qt::TabFocus);

    QAccessibleInterface *logo = QAccessible::queryAccessibleInterface(FOprogramie->Image1);
    QCOMPARE(logo->text(QAccessible::Name), QStringLiteral("Logo Zobrilo"));
    QCOMPARE(logo->role(), QAccessible::Graphic);
    // The texts are readable as text, under names of their own.
    for (QPlainTextEdit *memo : {FOprogramie->Memo1, FOprogramie->Memo2}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(memo);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QVERIFY(iface->textInterface());
        const QString tresc = iface->textInterface()->text(0, iface->textInterface()->characterCount());
        QCOMPARE(tresc, memo->toPlainText());
    }
}

void TestEkran::zdarzenieNazwyObrazka()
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
    QVERIFY(QAccessible::isActive());

    TProgram program({QStringLiteral("kot.jpg"), QStringLiteral("pies.jpg"), QStringLiteral("zły.jpg")});
    QFile::resize(program.Zasoby() + QStringLiteral("/zły.jpg"), 3);
    g_nazwy.clear();
    Pokaz(QStringLiteral("kot.jpg"));
    Pokaz(QStringLiteral("pies.jpg"));
    // The same picture again is a new presentation, said again.
    Pokaz(QStringLiteral("pies.jpg"));
    // A picture that fails to load presents nothing and says nothing.
    Pokaz(QStringLiteral("zły.jpg"));
    QList<QPair<QObject *, QString>> obrazka;
    for (const auto &p : qAsConst(g_nazwy))
        if (p.first == FOperacje->Image1)
            obrazka << p;
    QCOMPARE(obrazka.size(), 3);
    QCOMPARE(obrazka.at(0).second, QStringLiteral("kot"));
    QCOMPARE(obrazka.at(1).second, QStringLiteral("pies"));
    QCOMPARE(obrazka.at(2).second, QStringLiteral("pies"));
}

void TestEkran::dopasowanieSlowa_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("wielkosc");
    QTest::addColumn<bool>("miesciSie");
    QTest::newRow("krótka, duże") << "kot" << "RBBig" << true;
    QTest::newRow("długa, średnie") << "kot Mruczek babci Krysi" << "RBMedium" << false;
    QTest::newRow("długa, duże") << "kot Mruczek babci Krysi" << "RBBig" << false;
    // A file name of 255 bytes of UTF-8, the longest most file systems allow: 251 for the word.
    QTest::newRow("255 bajtów, duże") << QString(125, QChar(0x17C)) + QLatin1Char('a') << "RBBig" << false;
    QTest::newRow("krótka w Times, małe") << "żaba" << "RBSmall" << true;
}

void TestEkran::dopasowanieSlowa()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, wielkosc);
    QFETCH(bool, miesciSie);
    QVERIFY((nazwa + QStringLiteral(".jpg")).toUtf8().size() <= 255);
    TProgram program({nazwa + QStringLiteral(".jpg")});
    FParametry->CBNazwy->setChecked(true);
    FParametry->findChild<QRadioButton *>(wielkosc)->click();
    Pokaz(nazwa + QStringLiteral(".jpg"));
    TPanelNazwy *panel = FOperacje->PNazwa;
    QCOMPARE(panel->text(), nazwa);
    panel->ensurePolished();

    // The settings' font stays as chosen; what is drawn is fitted.
    const int wybrane = panel->Piksele(panel->font());
    const QFont rysowana = panel->CzcionkaRysunku();
    const int szerokosc = panel->contentsRect().width();
    const auto szerokoscPrzy = [&](int px) {
        QFont f = rysowana;
        f.setPixelSize(px);
        return QFontMetricsF(f).horizontalAdvance(nazwa);
    };
    QVERIFY(szerokoscPrzy(rysowana.pixelSize()) <= szerokosc);
    if (miesciSie) {
        QCOMPARE(rysowana.pixelSize(), wybrane);
    } else {
        QVERIFY(szerokoscPrzy(wybrane) > szerokosc);
        QVERIFY(rysowana.pixelSize() < wybrane);
        // The largest size that fits, not merely one that fits.
        QVERIFY(szerokoscPrzy(rysowana.pixelSize() + 1) > szerokosc);
    }

    // On screen: the word's ink reaches neither side of the panel, so nothing is cut off.
    const QImage obraz = panel->grab().toImage();
    const QColor tlo = obraz.pixelColor(0, 0);
    int tusz = 0, naBrzegu = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (obraz.pixelColor(x, y) != tlo) {
                ++tusz;
                naBrzegu += x == 0 || x == obraz.width() - 1;
            }
    QVERIFY(tusz > 20);
    QCOMPARE(naBrzegu, 0);
}

void TestEkran::pelnyEkran_data()
{
    QTest::addColumn<QString>("sposob");
    QTest::newRow("F11, potem F11") << "F11";
    QTest::newRow("F11, potem Escape") << "Escape";
    QTest::newRow("prośba samego okna") << "okno";
}

void TestEkran::pelnyEkran()
{
    QFETCH(QString, sposob);
    TProgram program;
    FParametry->CBNazwy->setChecked(true);
    FParametry->CBLista->setChecked(true);
    QVERIFY(PokazIOdczekaj());
    QMap<QString, QRect> projekt;
    QMap<QString, int> czcionki;
    auto piksele = [](QWidget *w) {
        if (auto *panel = qobject_cast<TPanelNazwy *>(w))
            return panel->CzcionkaRysunku().pixelSize();
        const QFont f = w->font();
        return f.pixelSize() > 0 ? f.pixelSize() : int(std::lround(f.pointSizeF() * w->logicalDpiY() / 72.0));
    };
    for (const QString &n : g_kontrolki) {
        QWidget *w = FOperacje->centralWidget()->findChild<QWidget *>(n);
        projekt[n] = w->geometry();
        czcionki[n] = piksele(w);
    }
    const int indeks = FOperacje->FileListBox1->ItemIndex();
    const QImage przed = FOperacje->Image1->Obraz();
    TLicznikKlikniec licznik;

    if (sposob == QLatin1String("okno"))
        FOperacje->windowHandle()->setWindowStates(Qt::WindowFullScreen);
    else
        Nacisnij(Qt::Key_F11);
    const QRect ekran = FOperacje->screen()->geometry();
    QTRY_VERIFY(FOperacje->PelnyEkran());
    QTRY_COMPARE(FOperacje->geometry(), ekran);
    QWidget *plansza = FOperacje->centralWidget();
    QTRY_COMPARE(plansza->width(), ekran.width());
    const qreal s = qMin(plansza->width() / 836.0, plansza->height() / 658.0);
    QCOMPARE(FOperacje->Skala(), s);
    // The scaled board, centred in the client area.
    const QRect srodek = FOperacje->Plansza();
    QVERIFY(Blisko(srodek.width(), int(std::lround(836 * s))));
    QVERIFY(Blisko(srodek.height(), int(std::lround(658 * s))));
    QVERIFY(Blisko(srodek.center().x(), plansza->rect().center().x()));
    QVERIFY(Blisko(srodek.center().y(), plansza->rect().center().y()));
    for (const QString &n : g_kontrolki) {
        QWidget *w = plansza->findChild<QWidget *>(n);
        const QRect r = w->geometry().translated(-srodek.topLeft());
        // The "+" grows more: it fills the gap between the arrows, as tall as they are.
        const QRect wzor = n == QLatin1String("BGrajAgain") ? TFOperacje::PlusWPelnymEkranie() : projekt[n];
        const QRect oczekiwany(int(std::lround(wzor.x() * s)), int(std::lround(wzor.y() * s)),
                               int(std::lround(wzor.width() * s)), int(std::lround(wzor.height() * s)));
        QVERIFY2(Blisko(r.x(), oczekiwany.x()) && Blisko(r.y(), oczekiwany.y()) && Blisko(r.width(), oczekiwany.width())
                     && Blisko(r.height(), oczekiwany.height()),
                 qPrintable(QStringLiteral("%1: (%2,%3 %4x%5), expected (%6,%7 %8x%9)")
                                .arg(n).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                .arg(oczekiwany.x()).arg(oczekiwany.y()).arg(oczekiwany.width()).arg(oczekiwany.height())));
        QVERIFY2(Blisko(piksele(w), int(std::lround(czcionki[n] * s))),
                 qPrintable(QStringLiteral("%1: font %2 px, expected %3").arg(n).arg(piksele(w)).arg(czcionki[n] * s)));
    }
    // The "+" as tall as the arrows beside it, between them, not over them.
    const QRect plus = FOperacje->BGrajAgain->geometry();
    QVERIFY(Blisko(plus.height(), FOperacje->BDalej->height()));
    QVERIFY(plus.width() >= plus.height() - 1);
    QVERIFY(FOperacje->BWstecz->geometry().right() < plus.left() && plus.right() < FOperacje->BDalej->geometry().left());
    QVERIFY2(plus.height() >= 41 * s - 1, qPrintable(QStringLiteral("+ %1x%2 at scale %3").arg(plus.width()).arg(plus.height()).arg(s)));
    // The picture is rendered afresh for the area it now fills, pixel for pixel.
    FOperacje->Image1->grab();
    const QRect cel = FOperacje->Image1->Prostokat();
    QCOMPARE(FOperacje->Image1->Obraz().size(), (QSizeF(cel.size()) * FOperacje->Image1->devicePixelRatioF()).toSize());

    if (sposob == QLatin1String("okno"))
        FOperacje->windowHandle()->setWindowStates(Qt::WindowNoState);
    else
        Nacisnij(sposob == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_F11);
    QTRY_VERIFY(!FOperacje->PelnyEkran());
    QTRY_COMPARE(plansza->size(), QSize(836, 658));
    QCOMPARE(FOperacje->Skala(), 1.0);
    for (const QString &n : g_kontrolki) {
        QWidget *w = plansza->findChild<QWidget *>(n);
        QCOMPARE(w->geometry(), projekt[n]);
        QCOMPARE(piksele(w), czcionki[n]);
    }
    QCOMPARE(FOperacje->BDalej->font().pixelSize(), 21);
    QCOMPARE(FOperacje->BDalej->font().family(), QStringLiteral("MS Sans Serif"));
    FOperacje->Image1->grab();
    QCOMPARE(FOperacje->Image1->Obraz().size(), przed.size());
    // Nothing was presented, nothing locked, nothing played.
    QCOMPARE(licznik.Co(), QString());
    QCOMPARE(FOperacje->FileListBox1->ItemIndex(), indeks);
    QVERIFY(!FOperacje->Timer1->isEnabled());
    QVERIFY(!FOperacje->TimerOpozniacz->isEnabled());
    QVERIFY(FOperacje->BDalej->isEnabled());
}

void TestEkran::kursorWPelnymEkranie()
{
    TProgram program;
    QVERIFY(PokazIOdczekaj());
    QTimer *zegar = FOperacje->ZegarKursora();
    QVERIFY(!zegar->isActive());
    QCOMPARE(zegar->interval(), 3000);
    Nacisnij(Qt::Key_F11);
    QTRY_VERIFY(FOperacje->PelnyEkran());
    QVERIFY(zegar->isActive());
    QSignalSpy spoczynek(zegar, &QTimer::timeout);
    QVERIFY(spoczynek.wait(5000));
    QCOMPARE(FOperacje->cursor().shape(), Qt::BlankCursor);
    // The mouse moves: the pointer is back, and the wait starts again.
    QTest::mouseMove(FOperacje->windowHandle(), QPoint(100, 100));
    QTRY_VERIFY(FOperacje->cursor().shape() != Qt::BlankCursor);
    QVERIFY(zegar->isActive());
    QVERIFY(spoczynek.wait(5000));
    QCOMPARE(FOperacje->cursor().shape(), Qt::BlankCursor);
    // Leaving the full screen gives the pointer back for good.
    Nacisnij(Qt::Key_F11);
    QTRY_VERIFY(!FOperacje->PelnyEkran());
    QVERIFY(FOperacje->cursor().shape() != Qt::BlankCursor);
    QVERIFY(!zegar->isActive());
}

void TestEkran::f11WielokrotnieSzybko_data()
{
    QTest::addColumn<int>("razy");
    QTest::newRow("50") << 50;
    QTest::newRow("49") << 49;
}

void TestEkran::f11WielokrotnieSzybko()
{
    QFETCH(int, razy);
    TProgram program;
    QVERIFY(PokazIOdczekaj());
    const int indeks = FOperacje->FileListBox1->ItemIndex();
    TLicznikKlikniec licznik;
    for (int i = 0; i < razy; ++i)
        QTest::keyClick(FOperacje->windowHandle(), Qt::Key_F11);
    const bool pelny = razy % 2;
    QTRY_COMPARE(FOperacje->PelnyEkran(), pelny);
    // A window manager answers each request in its own time; the last one wins.
    QTRY_COMPARE_WITH_TIMEOUT(FOperacje->geometry().size() == FOperacje->screen()->geometry().size(), pelny, 15000);
    if (!pelny) {
        QTRY_COMPARE_WITH_TIMEOUT(FOperacje->centralWidget()->size(), QSize(836, 658), 15000);
        QCOMPARE(FOperacje->BDalej->geometry(), QRect(352, 576, 200, 41));
    }
    QCOMPARE(licznik.Co(), QString());
    QCOMPARE(FOperacje->FileListBox1->ItemIndex(), indeks);
    QVERIFY(!FOperacje->Timer1->isEnabled());
}

void TestEkran::skrajneObrazkiWPelnymEkranie_data()
{
    QTest::addColumn<QSize>("rozmiar");
    QTest::newRow("1 x 5000") << QSize(1, 5000);
    QTest::newRow("5000 x 1") << QSize(5000, 1);
}

void TestEkran::skrajneObrazkiWPelnymEkranie()
{
    QFETCH(QSize, rozmiar);
    TProgram program({QStringLiteral("a.jpg")});
    ZapiszJpeg(program.Zasoby(), QStringLiteral("wąski.jpg"), rozmiar);
    FOperacje->FileListBox1->setDirectory(FOperacje->FileListBox1->Directory());
    QVERIFY(PokazIOdczekaj());
    Nacisnij(Qt::Key_F11);
    QTRY_VERIFY(FOperacje->PelnyEkran());
    Pokaz(QStringLiteral("wąski.jpg"));
    TObrazek *obraz = FOperacje->Image1;
    QCOMPARE(obraz->RozmiarObrazu(), rozmiar);
    obraz->grab();
    // Placed by the rule at the scaled size; what is kept is no bigger than what is drawn.
    QCOMPARE(obraz->Prostokat(), TDekoderObrazow::Polozenie(obraz->size(), rozmiar));
    const QSize trzymany = obraz->Obraz().size();
    QVERIFY(trzymany.width() <= qMax(1, obraz->width()) * 2 && trzymany.height() <= qMax(1, obraz->height()) * 2);
    Nacisnij(Qt::Key_F11);
    QTRY_VERIFY(!FOperacje->PelnyEkran());
    obraz->grab();
    QCOMPARE(obraz->Prostokat(), TDekoderObrazow::Polozenie(QSize(563, 472), rozmiar));
}

void TestEkran::oknaNadPelnymEkranem()
{
    TProgram program;
    QVERIFY(PokazIOdczekaj());
    Nacisnij(Qt::Key_F11);
    QTRY_VERIFY(FOperacje->PelnyEkran());
    QTRY_COMPARE(FOperacje->geometry(), FOperacje->screen()->geometry());
    for (QDialog *okno : {static_cast<QDialog *>(FParametry), static_cast<QDialog *>(FOprogramie)}) {
        QPoint srodekOkna;
        QTimer::singleShot(0, okno, [&srodekOkna, okno] {
            srodekOkna = okno->frameGeometry().center();
            okno->reject();
        });
        okno == FParametry ? FOperacje->ParametryClick(FOperacje->Parametry)
                           : FOperacje->OProgramieClick(FOperacje->OProgramie);
        const QPoint srodek = FOperacje->frameGeometry().center();
        QVERIFY2(Blisko(srodekOkna.x(), srodek.x(), 2) && Blisko(srodekOkna.y(), srodek.y(), 2),
                 qPrintable(QStringLiteral("%1: %2,%3 vs %4,%5").arg(okno->objectName()).arg(srodekOkna.x())
                                .arg(srodekOkna.y()).arg(srodek.x()).arg(srodek.y())));
    }
    QVERIFY(FOperacje->PelnyEkran());
}

void TestEkran::ramkaOkna()
{
    TProgram program;
    FOperacje->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
    const QRect ekran = FOperacje->screen()->geometry();
    // Where the system gives a frame, its top edge, title bar included, is 15 px from the top.
    QWindow *okno = FOperacje->windowHandle();
    if (!QTest::qWaitFor([okno] { return okno->frameMargins().top() > 0; }, 3000)) {
        QCOMPARE(FOperacje->geometry().top(), ekran.top() + 15);
        QSKIP("no window frame on this platform");
    }
    const QMargins ramka = okno->frameMargins();
    QTRY_COMPARE(okno->framePosition().y(), ekran.top() + 15);
    QTRY_COMPARE(okno->geometry().top(), ekran.top() + 15 + ramka.top());
}

int main(int argc, char *argv[])
{
    // A screen of the given size for the full-screen cases, written where only this run sees it.
    QTemporaryDir konfiguracja;
    const QByteArray ekran = qgetenv("ZOBRILO_EKRAN");
    if (!ekran.isEmpty()) {
        const QList<QByteArray> wymiary = ekran.split('x');
        const QString plik = konfiguracja.filePath(QStringLiteral("ekran.json"));
        QFile json(plik);
        if (wymiary.size() != 2 || !json.open(QIODevice::WriteOnly))
            return 2;
        json.write("{\"screens\":[{\"name\":\"ekran\",\"x\":0,\"y\":0,\"width\":" + wymiary[0] + ",\"height\":"
                   + wymiary[1] + ",\"logicalDpi\":96,\"dpr\":1}]}");
        json.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(plik));
    }
    TAplikacja aplikacja(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestEkran test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ekran.moc"
