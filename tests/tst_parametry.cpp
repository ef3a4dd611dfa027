#include <QSignalSpy>
#include <QTest>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <cmath>
#include <optional>

#include <unistd.h>

#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "main_window/uoperacje.h"
#include "opcje/topcje.h"
#include "settings/tdirectoryedit.h"
#include "settings/uparametry.h"
#include "testutil.h"

namespace {

const QString BrakObrazkow = QStringLiteral("Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !");

QString Tytul(const QString &nazwa, int liczba)
{
    return QStringLiteral("Zobrilo - liczba obrazków w katalogu  ") + nazwa + QStringLiteral(" : ")
        + QString::number(liczba);
}

// A directory under `baza` holding the given pictures; returns its full path.
QString NowyKatalog(const QString &baza, const QString &nazwa, const QStringList &obrazki = {})
{
    QDir(baza).mkpath(nazwa);
    const QString sciezka = baza + QLatin1Char('/') + nazwa;
    for (const QString &o : obrazki)
        ZapiszJpeg(sciezka, o);
    return sciezka;
}

QRadioButton *Radio(const QString &nazwa)
{
    return FParametry->findChild<QRadioButton *>(nazwa);
}

enum Cecha { Kolor, Wielkosc, Kroj };

QVariant CechaSlowa(int cecha)
{
    const QLabel *panel = FOperacje->PNazwa;
    switch (cecha) {
    case Kolor:
        return panel->palette().color(QPalette::WindowText);
    case Wielkosc:
        return panel->font().pointSize();
    default:
        return panel->font().family();
    }
}

bool Widoczny(const QWidget *w)
{
    // The main window itself is never shown in these tests; what counts is the control's own state.
    return !w->isHidden();
}

// The main window's catalogue has a picture selected: the trace of a Next.
bool NastepnyWykonany()
{
    return FOperacje->FileListBox1->ItemIndex() >= 0 && Lista->Biezacy != nullptr;
}

// A click on the button's indicator. Qt takes a radio button's or check box's click only on
// the indicator and the label, and a button stretched across its group is mostly neither.
// The contrast ratio of two colours, by WCAG 2's relative luminance.
qreal Kontrast(const QColor &a, const QColor &b)
{
    const auto jasnosc = [](const QColor &c) {
        const auto liniowo = [](qreal v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * liniowo(c.redF()) + 0.7152 * liniowo(c.greenF()) + 0.0722 * liniowo(c.blueF());
    };
    const qreal ja = jasnosc(a), jb = jasnosc(b);
    return (qMax(ja, jb) + 0.05) / (qMin(ja, jb) + 0.05);
}

void Kliknij(QAbstractButton *przycisk)
{
    QTest::mouseClick(przycisk, Qt::LeftButton, Qt::NoModifier, QPoint(6, przycisk->height() / 2));
}

void Pokaz()
{
    FParametry->show();
    QVERIFY(QTest::qWaitForWindowExposed(FParametry));
}

// Types text the way a keyboard does, one key at a time; QTest::keyClicks would turn every
// Polish letter into '?'.
void Wpisz(QWidget *pole, const QString &tekst)
{
    for (const QChar znak : tekst)
        QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
}

// A word drawn large in the given face, black on white.
QImage Rysuj(QFont czcionka, const QString &tekst)
{
    czcionka.setPixelSize(200);
    QImage obraz(1600, 320, QImage::Format_Grayscale8);
    obraz.fill(255);
    QPainter p(&obraz);
    p.setFont(czcionka);
    p.setPen(Qt::black);
    p.drawText(obraz.rect(), Qt::AlignCenter, tekst);
    p.end();
    return obraz;
}

int TuszWRzedzie(const QImage &obraz, int y)
{
    int n = 0;
    const uchar *linia = obraz.constScanLine(y);
    for (int x = 0; x < obraz.width(); ++x)
        n += linia[x] < 128;
    return n;
}

// Serifs widen the top of a capital I well beyond its stem; a sans I is as wide at the top
// as in the middle.
double SzeryfI(const QFont &czcionka)
{
    const QImage obraz = Rysuj(czcionka, QStringLiteral("I"));
    int gora = -1;
    int dol = -1;
    for (int y = 0; y < obraz.height(); ++y) {
        if (TuszWRzedzie(obraz, y) > 0) {
            if (gora < 0)
                gora = y;
            dol = y;
        }
    }
    if (gora < 0)
        return 0;
    return double(TuszWRzedzie(obraz, gora + 3)) / TuszWRzedzie(obraz, (gora + dol) / 2);
}

// How dark a word looks: ink over the area that the word takes.
double Gestosc(const QFont &czcionka)
{
    const QImage obraz = Rysuj(czcionka, QStringLiteral("Kotek żółw"));
    QRect zasieg;
    double tusz = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        const uchar *linia = obraz.constScanLine(y);
        for (int x = 0; x < obraz.width(); ++x) {
            if (linia[x] < 255) {
                tusz += (255 - linia[x]) / 255.0;
                zasieg |= QRect(x, y, 1, 1);
            }
        }
    }
    return zasieg.isEmpty() ? 0 : tusz / (zasieg.width() * zasieg.height());
}

} // namespace

class TestParametry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void uklad_data();
    void uklad();
    void tekstyNieUciete();
    void czcionkiPrzyciskow();
    void stanPoczatkowy();
    void kolejnoscTabulacji();
    void grupyWKolumnie();
    void grupyNiezalezne();

    void kolejnoscPowiadomien_data();
    void kolejnoscPowiadomien();
    void polaWyboruPowiadamiajaRazNaZmiane();
    void budowaBezPowiadomien();
    void opcjeNaraz();

    void polozenieNadOknemGlownym();
    void nazwy();
    void listaObrazkow_data();
    void listaObrazkow();
    void klawiszWielokrotny();
    void kolory_data();
    void kolory();
    void wielkosci_data();
    void wielkosci();
    void kroje_data();
    void kroje();
    void krojeWygladajaJakWybrane();

    void wiazaniePustegoKatalogu();
    void ok_data();
    void ok();
    void okWOknieModalnym();
    void zamknieciePaskiemTytulu();
    void escapeNieZamyka();
    void domyslne_data();
    void domyslne();

    void pisanieZnakPoZnaku();
    void wycinanieKasowanieWklejanie();
    void zleSciezki_data();
    void zleSciezki();

    void przegladanie_data();
    void przegladanie();
    void przegladanieWybieraczemSystemowym();

private:
    std::unique_ptr<TProgram> m_program;
};

void TestParametry::init()
{
    m_program = std::make_unique<TProgram>(QStringList{QStringLiteral("Ala.jpg"), QStringLiteral("kot.JPG"),
                                                       QStringLiteral("Kot w butach.jpg")});
    QVERIFY(FParametry);
}

void TestParametry::cleanup()
{
    m_program.reset();
}

// ---------------------------------------------------------------------------------------------
// The layout and the start values of every option

void TestParametry::uklad_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QRect>("polozenie"); // null: placed by its group's layout
    QTest::addColumn<int>("zaznaczony");  // -1: not a check box or radio button
    QTest::addColumn<bool>("dostepny");
    QTest::addColumn<bool>("pogrubiony");

    // Radio buttons sit 16 px lower than in their group's client area: Qt counts the title in.
    QTest::newRow("BOK") << "BOK" << "OK" << QRect(93, 340, 111, 52) << -1 << true << true;
    QTest::newRow("BDomyslne") << "BDomyslne" << "Wartości domyśne" << QRect(265, 340, 111, 28) << -1 << true << false;
    QTest::newRow("CBNazwy") << "CBNazwy" << "Pokazuj nazwy pod obrazkiem" << QRect(25, 52, 163, 17) << 0 << true << false;
    QTest::newRow("CBGlos") << "CBGlos" << "z Głosem" << QRect(25, 17, 72, 17) << 1 << true << true;
    QTest::newRow("DEKatalog") << "DEKatalog" << QString() << QRect(25, 271, 336, 21) << -1 << true << false;
    QTest::newRow("GBKolejnosc") << "GBKolejnosc" << "Kolejność wyświetlania obrazków" << QRect(25, 104, 263, 91) << -1 << true << true;
    QTest::newRow("RBAlph") << "RBAlph" << "Alfabetycznie" << QRect(13, 52, 85, 17) << 0 << true << false;
    QTest::newRow("RBRandom") << "RBRandom" << "Losowo" << QRect(13, 27, 56, 17) << 1 << true << false;
    QTest::newRow("CBWielokrot") << "CBWielokrot" << "Klawisz wielokrotnego odgrywania" << QRect(244, 17, 183, 17) << 1 << true << false;
    QTest::newRow("CBLista") << "CBLista" << "Pokaż listę obrazków" << QRect(244, 52, 119, 17) << 0 << true << false;
    QTest::newRow("LKatalog") << "LKatalog" << "Wczytaj dźwięk i obrazki z dysku:" << QRect(25, 254, 188, 13) << -1 << true << true;
    QTest::newRow("GBKolor") << "GBKolor" << "Kolor prezentowanego słowa" << QRect(312, 104, 264, 91) << -1 << false << true;
    QTest::newRow("RBBlack") << "RBBlack" << "Czarny" << QRect(15, 20, 69, 22) << 0 << false << true;
    QTest::newRow("RBMaroon") << "RBMaroon" << "Kasztanowy" << QRect(15, 52, 88, 17) << 1 << false << true;
    QTest::newRow("RBGreen") << "RBGreen" << "Zielony        " << QRect(133, 20, 85, 17) << 0 << false << true;
    QTest::newRow("RBRed") << "RBRed" << "Czerwony    " << QRect(133, 52, 87, 17) << 0 << false << true;
    QTest::newRow("GBSize") << "GBSize" << "Wielkość liter" << QRect(432, 208, 113, 105) << -1 << false << false;
    QTest::newRow("RBSmall") << "RBSmall" << "małe" << QRect() << 0 << false << false;
    QTest::newRow("RBMedium") << "RBMedium" << "średnie" << QRect() << 1 << false << false;
    QTest::newRow("RBBig") << "RBBig" << "duże" << QRect() << 0 << false << false;
    QTest::newRow("GBFonts") << "GBFonts" << "Czcionka" << QRect(432, 328, 160, 105) << -1 << false << false;
    QTest::newRow("RBTimesNewRoman") << "RBTimesNewRoman" << "Times New Roman" << QRect() << 0 << false << false;
    QTest::newRow("RBArial") << "RBArial" << "Arial" << QRect() << 1 << false << false;
    QTest::newRow("RBArialBlack") << "RBArialBlack" << "Arial Black" << QRect() << 0 << false << false;
}

void TestParametry::uklad()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, tekst);
    QFETCH(QRect, polozenie);
    QFETCH(int, zaznaczony);
    QFETCH(bool, dostepny);
    QFETCH(bool, pogrubiony);

    // The layout as it is seen: texts size their controls when the window is first shown.
    Pokaz();
    QCOMPARE(FParametry->windowTitle(), QStringLiteral("Zobrilo - ustawienia programu"));
    QCOMPARE(FParametry->size(), QSize(685, 458));

    QWidget *w = FParametry->findChild<QWidget *>(nazwa);
    QVERIFY(w);
    w->ensurePolished();
    if (!tekst.isNull())
        QCOMPARE(w->property(qobject_cast<QGroupBox *>(w) ? "title" : "text").toString(), tekst);
    if (!polozenie.isNull()) {
        // Labels, check boxes and radio buttons may be wider, as wide as their text needs.
        const bool rosnie = qobject_cast<QLabel *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w);
        QCOMPARE(w->pos(), polozenie.topLeft());
        QCOMPARE(w->height(), polozenie.height());
        QCOMPARE(w->width(), rosnie ? qMax(polozenie.width(), w->sizeHint().width()) : polozenie.width());
    }
    if (zaznaczony >= 0)
        QCOMPARE(qobject_cast<QAbstractButton *>(w)->isChecked(), zaznaczony == 1);
    QCOMPARE(w->isEnabledTo(FParametry), dostepny);
    QCOMPARE(w->font().bold(), pogrubiony);
}

void TestParametry::tekstyNieUciete()
{
    Pokaz();
    const QList<QWidget *> kontrolki = FParametry->findChildren<QWidget *>();
    int sprawdzone = 0;
    for (QWidget *w : kontrolki) {
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLabel *>(w))
            continue;
        if (w == FParametry->DEKatalog->Przycisk())
            continue;
        ++sprawdzone;
        QVERIFY2(w->sizeHint().width() <= w->width(),
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(w->objectName()).arg(w->width()).arg(w->sizeHint().width())));
        QVERIFY2(w->parentWidget()->contentsRect().contains(w->geometry()), qPrintable(w->objectName()));
    }
    QCOMPARE(sprawdzone, 19);
}

void TestParametry::czcionkiPrzyciskow()
{
    struct Czcionka
    {
        QWidget *w;
        const char *kroj;
        int piksele;
        bool gruba;
    };
    for (const Czcionka &c : {Czcionka{FParametry->BOK, "MS Sans Serif", 11, true},
                              Czcionka{FParametry->BDomyslne, "MS Sans Serif", 11, false},
                              Czcionka{FParametry->RBBlack, "Arial", 15, true}}) {
        c.w->ensurePolished();
        QCOMPARE(c.w->font().family(), QLatin1String(c.kroj));
        QCOMPARE(c.w->font().pixelSize(), c.piksele);
        QCOMPARE(c.w->font().bold(), c.gruba);
    }
}

void TestParametry::stanPoczatkowy()
{
    // The directory where the program was started, joined with the platform's separator.
    QCOMPARE(FParametry->DEKatalog->text(), QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator() + "Zasoby");
    QCOMPARE(LiczbaObrazkow, 3);
    QVERIFY(!PierwszeWczytanie);

    // The word as the checked buttons say: maroon, 32 points, Arial, bold from the panel's layout.
    QCOMPARE(CechaSlowa(Kolor), QVariant(QColor(128, 0, 0)));
    QCOMPARE(CechaSlowa(Wielkosc), QVariant(32));
    QCOMPARE(CechaSlowa(Kroj), QVariant("Arial"));
    QVERIFY(FOperacje->PNazwa->font().bold());

    // The main window as the unchecked and checked boxes say.
    QVERIFY(!Widoczny(FOperacje->PNazwa));
    QVERIFY(Widoczny(FOperacje->BGrajAgain));
    for (QWidget *w : QList<QWidget *>{FOperacje->FileListBox1, FOperacje->Label5, FOperacje->LLiczba})
        QVERIFY(!Widoczny(w));
    QVERIFY(FParametry->isHidden());
}

void TestParametry::kolejnoscTabulacji()
{
    // Qt tabs into a group of radio buttons once, at its first button; the rest follow the
    // group's own order.
    FParametry->CBNazwy->setChecked(true);
    Pokaz();
    FParametry->BOK->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), FParametry->BOK);
    QStringList kolejne;
    for (int i = 0; i < 13; ++i) {
        QWidget *w = QApplication::focusWidget();
        // The directory field's browse button is a stop of its own, right after the field.
        kolejne << (w == FParametry->DEKatalog->Pole()       ? QStringLiteral("DEKatalog")
                        : w == FParametry->DEKatalog->Przycisk() ? QStringLiteral("DEKatalog.Przycisk")
                                                                 : w->objectName());
        QTest::keyClick(w, Qt::Key_Tab);
    }
    QCOMPARE(kolejne, (QStringList{"BOK", "BDomyslne", "CBNazwy", "CBGlos", "DEKatalog", "DEKatalog.Przycisk", "RBRandom", "CBWielokrot",
                                   "CBLista", "RBBlack", "RBBig", "RBArialBlack", "BOK"}));

    const QList<QStringList> grupy = {
        {"RBRandom", "RBAlph"},
        {"RBBlack", "RBMaroon", "RBGreen", "RBRed"},
        {"RBBig", "RBSmall", "RBMedium"},
        {"RBArialBlack", "RBTimesNewRoman", "RBArial"},
    };
    for (const QStringList &grupa : grupy) {
        QStringList lancuch;
        QWidget *w = Radio(grupa.first());
        while (lancuch.size() < grupa.size()) {
            if (qobject_cast<QRadioButton *>(w))
                lancuch << w->objectName();
            w = w->nextInFocusChain();
        }
        QCOMPARE(lancuch, grupa);
    }
}

void TestParametry::grupyWKolumnie()
{
    Pokaz();
    for (QGroupBox *grupa : {FParametry->GBSize, FParametry->GBFonts}) {
        const QList<QRadioButton *> przyciski = grupa == FParametry->GBSize
            ? QList<QRadioButton *>{FParametry->RBSmall, FParametry->RBMedium, FParametry->RBBig}
            : QList<QRadioButton *>{FParametry->RBTimesNewRoman, FParametry->RBArial, FParametry->RBArialBlack};
        const QRect wnetrze = grupa->contentsRect();
        QVERIFY(!wnetrze.isEmpty());
        for (int i = 0; i < 3; ++i) {
            const QRect g = przyciski[i]->geometry();
            QCOMPARE(g.left() - wnetrze.left(), 6);
            QCOMPARE(wnetrze.right() - g.right(), 6);
            QVERIFY2(qAbs(g.height() - przyciski[0]->height()) <= 1, qPrintable(przyciski[i]->objectName()));
            if (i > 0)
                QCOMPARE(g.top(), przyciski[i - 1]->geometry().bottom() + 1);
        }
        QCOMPARE(przyciski.first()->geometry().top() - wnetrze.top(), 6);
        QCOMPARE(wnetrze.bottom() - przyciski.last()->geometry().bottom(), 6);
    }
}

void TestParametry::grupyNiezalezne()
{
    FParametry->CBNazwy->setChecked(true);
    Pokaz();
    for (const char *n : {"RBAlph", "RBRed", "RBBig", "RBTimesNewRoman"})
        Kliknij(Radio(QLatin1String(n)));
    for (const char *n : {"RBAlph", "RBRed", "RBBig", "RBTimesNewRoman"})
        QVERIFY2(Radio(QLatin1String(n))->isChecked(), n);
    for (const char *n : {"RBRandom", "RBBlack", "RBMaroon", "RBGreen", "RBSmall", "RBMedium", "RBArial", "RBArialBlack"})
        QVERIFY2(!Radio(QLatin1String(n))->isChecked(), n);
}

// ---------------------------------------------------------------------------------------------
// The notification rules

void TestParametry::kolejnoscPowiadomien_data()
{
    QTest::addColumn<QString>("stary");
    QTest::addColumn<QString>("nowy");
    QTest::addColumn<int>("cecha");
    QTest::addColumn<QVariant>("wartoscStara");
    QTest::addColumn<QVariant>("wartoscNowa");
    QTest::addColumn<bool>("mysza");

    // Each group walked round once, so every button is once the old one and once the new one.
    struct Krok
    {
        const char *przycisk;
        QVariant wartosc;
    };
    const QList<QPair<int, QList<Krok>>> grupy = {
        {Kolor,
         {{"RBMaroon", QColor(128, 0, 0)}, {"RBGreen", QColor(0, 128, 0)}, {"RBRed", QColor(255, 0, 0)},
          {"RBBlack", QColor(0, 0, 0)}}},
        {Wielkosc, {{"RBMedium", 32}, {"RBBig", 38}, {"RBSmall", 22}}},
        {Kroj, {{"RBArial", "Arial"}, {"RBTimesNewRoman", "Times New Roman"}, {"RBArialBlack", "Arial Black"}}},
    };
    for (bool mysza : {true, false}) {
        for (const auto &[cecha, kroki] : grupy) {
            for (int i = 0; i < kroki.size(); ++i) {
                const Krok &s = kroki[i];
                const Krok &n = kroki[(i + 1) % kroki.size()];
                QTest::addRow("%s %s -> %s", mysza ? "klik" : "program", s.przycisk, n.przycisk)
                    << QString::fromLatin1(s.przycisk) << QString::fromLatin1(n.przycisk) << cecha << s.wartosc
                    << n.wartosc << mysza;
            }
        }
    }
}

void TestParametry::kolejnoscPowiadomien()
{
    QFETCH(QString, stary);
    QFETCH(QString, nowy);
    QFETCH(int, cecha);
    QFETCH(QVariant, wartoscStara);
    QFETCH(QVariant, wartoscNowa);
    QFETCH(bool, mysza);

    FParametry->CBNazwy->setChecked(true);
    Pokaz();
    Radio(stary)->setChecked(true);
    QCOMPARE(CechaSlowa(cecha), wartoscStara);
    // Something else on the panel, so that the old button's notification shows whether its
    // handler applied the old value again, as a handler acting on its sender does.
    QLabel *panel = FOperacje->PNazwa;
    if (cecha == Kolor) {
        QPalette p = panel->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        panel->setPalette(p);
    } else {
        QFont f = panel->font();
        if (cecha == Wielkosc)
            f.setPointSize(10);
        else
            f.setFamily(QStringLiteral("Courier"));
        panel->setFont(f);
    }
    QVERIFY(CechaSlowa(cecha) != wartoscStara);

    // Connected after the window's own handlers, so each record shows what the handler of
    // that very notification has just left on the panel.
    struct Zapis
    {
        QString kto;
        bool zaznaczony;
        QVariant wartosc;
    };
    QList<Zapis> zapisy;
    QObject sluchacz;
    const QList<QRadioButton *> grupa = Radio(nowy)->parentWidget()->findChildren<QRadioButton *>();
    for (QRadioButton *rb : grupa) {
        connect(rb, &QRadioButton::toggled, &sluchacz,
                [&zapisy, rb, cecha](bool z) { zapisy.append({rb->objectName(), z, CechaSlowa(cecha)}); });
    }

    if (mysza)
        Kliknij(Radio(nowy));
    else
        Radio(nowy)->setChecked(true);

    QCOMPARE(zapisy.size(), 2);
    QCOMPARE(zapisy[0].kto, stary);
    QCOMPARE(zapisy[0].zaznaczony, false);
    QCOMPARE(zapisy[0].wartosc, wartoscStara);
    QCOMPARE(zapisy[1].kto, nowy);
    QCOMPARE(zapisy[1].zaznaczony, true);
    QCOMPARE(zapisy[1].wartosc, wartoscNowa);
    QCOMPARE(CechaSlowa(cecha), wartoscNowa);

    // Picking the button that is already checked notifies nothing and changes nothing.
    if (mysza)
        Kliknij(Radio(nowy));
    else
        Radio(nowy)->setChecked(true);
    QCOMPARE(zapisy.size(), 2);
    QCOMPARE(CechaSlowa(cecha), wartoscNowa);
    QVERIFY(Radio(nowy)->isChecked());
}

void TestParametry::polaWyboruPowiadamiajaRazNaZmiane()
{
    Pokaz();
    QLabel *panel = FOperacje->PNazwa;
    FOperacje->FileListBox1->setItemIndex(0);

    FParametry->CBNazwy->setChecked(true);
    QVERIFY(Widoczny(panel));
    QCOMPARE(panel->text(), QStringLiteral("Ala"));

    // The handler reads the selection afresh each time it runs; a run would show another word.
    FOperacje->FileListBox1->setItemIndex(1);
    const QString drugi = RdzenNazwy(FOperacje->FileListBox1->Items(1));
    FParametry->CBNazwy->setChecked(true);
    QCOMPARE(panel->text(), QStringLiteral("Ala"));

    Kliknij(FParametry->CBNazwy);
    QVERIFY(!Widoczny(panel));
    FParametry->CBNazwy->setChecked(false);
    QVERIFY(!Widoczny(panel));
    Kliknij(FParametry->CBNazwy);
    QVERIFY(Widoczny(panel));
    QCOMPARE(panel->text(), drugi);
}

void TestParametry::budowaBezPowiadomien()
{
    // The layout checks CBWielokrot while it is built; had that notified, the handler would
    // show the replay button again.
    FOperacje->BGrajAgain->setVisible(false);
    FOperacje->FileListBox1->setVisible(true);
    {
        TFParametry drugie;
        QVERIFY(drugie.CBWielokrot->isChecked());
    }
    QVERIFY(!Widoczny(FOperacje->BGrajAgain));
    QVERIFY(Widoczny(FOperacje->FileListBox1));
}


void TestParametry::opcjeNaraz()
{
    // All options set at once from outside both windows (as a child's profile would): the
    // settings' controls show them and the main window follows, as if each had been clicked.
    // A fresh program holds the defaults and the folder it bound.
    TWartosciOpcji poczatkowe;
    poczatkowe.katalog = FParametry->DEKatalog->text();
    QVERIFY(Opcje->Wartosci() == poczatkowe);
    TWartosciOpcji w = poczatkowe;
    w.kolejnosc = TWartosciOpcji::Alfabetycznie;
    w.glos = false;
    w.nazwy = true;
    w.wielokrotnie = false;
    w.lista = true;
    w.kolorSlowa = QColor(0, 128, 0);
    w.wielkoscSlowa = 38;
    w.krojSlowa = QStringLiteral("Times New Roman");
    QSignalSpy nazwy(Opcje, &TOpcje::ZmienionoNazwy);
    Opcje->UstawWartosci(w);
    QCOMPARE(Opcje->Wartosci(), w);
    QCOMPARE(nazwy.count(), 1);

    QVERIFY(FParametry->RBAlph->isChecked());
    QVERIFY(!FParametry->RBRandom->isChecked());
    QVERIFY(!FParametry->CBGlos->isChecked());
    QVERIFY(FParametry->CBNazwy->isChecked());
    QVERIFY(FParametry->GBKolor->isEnabled());
    QVERIFY(!FParametry->CBWielokrot->isChecked());
    QVERIFY(FParametry->CBLista->isChecked());
    QVERIFY(FParametry->RBGreen->isChecked());
    QVERIFY(FParametry->RBBig->isChecked());
    QVERIFY(FParametry->RBTimesNewRoman->isChecked());

    QVERIFY(Widoczny(FOperacje->PNazwa));
    QVERIFY(!Widoczny(FOperacje->BGrajAgain));
    QVERIFY(Widoczny(FOperacje->FileListBox1));
    QVERIFY(Widoczny(FOperacje->Label5));
    QVERIFY(Widoczny(FOperacje->LLiczba));
    QCOMPARE(CechaSlowa(Kolor), QVariant(QColor(0, 128, 0)));
    QCOMPARE(CechaSlowa(Wielkosc), QVariant(38));
    QCOMPARE(CechaSlowa(Kroj), QVariant("Times New Roman"));

    // And back through the controls: the options follow each click.
    Kliknij(FParametry->RBRandom);
    Kliknij(FParametry->CBGlos);
    Kliknij(FParametry->RBMaroon);
    QVERIFY(Opcje->Losowo());
    QVERIFY(Opcje->Glos());
    QCOMPARE(Opcje->KolorSlowa(), QColor(128, 0, 0));
}

// ---------------------------------------------------------------------------------------------
// The handlers' effect on the main window

void TestParametry::polozenieNadOknemGlownym()
{
    KatalogZmieniony = true;
    FOperacje->move(200, 150);
    Pokaz();
    QCOMPARE(FParametry->pos(), QPoint(210, 160));
    QVERIFY(!KatalogZmieniony);
    FParametry->hide();

    // Every showing, wherever the main window has gone since; also the modal one.
    FOperacje->move(333, 77);
    QPoint wModalnym;
    QTimer::singleShot(0, FParametry, [&wModalnym] {
        wModalnym = FParametry->pos();
        QTest::mouseClick(FParametry->BOK, Qt::LeftButton);
    });
    FParametry->exec();
    QCOMPARE(wModalnym, QPoint(343, 87));
    QVERIFY(FParametry->isHidden());
}

void TestParametry::nazwy()
{
    Pokaz();
    QLabel *panel = FOperacje->PNazwa;
    const QList<QGroupBox *> wyglad = {FParametry->GBKolor, FParametry->GBSize, FParametry->GBFonts};

    // Names on with no picture selected: an empty word.
    FParametry->CBNazwy->setChecked(true);
    QVERIFY(Widoczny(panel));
    QCOMPARE(panel->text(), QString());
    for (QGroupBox *g : wyglad)
        QVERIFY(g->isEnabled());

    // Pick a look, then names off: the groups lock, the hidden panel keeps the look.
    Kliknij(FParametry->RBGreen);
    Kliknij(FParametry->RBBig);
    Kliknij(FParametry->RBArialBlack);
    FParametry->CBNazwy->setChecked(false);
    QVERIFY(!Widoczny(panel));
    for (QGroupBox *g : wyglad)
        QVERIFY(!g->isEnabled());

    // A picture on screen, names on: its word at once, in the look chosen before.
    FOperacje->BDalejClick(FOperacje->BDalej);
    const int wybrany = FOperacje->FileListBox1->ItemIndex();
    QVERIFY(wybrany >= 0);
    Kliknij(FParametry->CBNazwy);
    QVERIFY(Widoczny(panel));
    QCOMPARE(panel->text(), RdzenNazwy(FOperacje->FileListBox1->Items(wybrany)));
    QCOMPARE(CechaSlowa(Kolor), QVariant(QColor(0, 128, 0)));
    QCOMPARE(CechaSlowa(Wielkosc), QVariant(38));
    QCOMPARE(CechaSlowa(Kroj), QVariant("Arial Black"));
}

void TestParametry::listaObrazkow_data()
{
    QTest::addColumn<bool>("mysza");
    QTest::newRow("klik") << true;
    QTest::newRow("program") << false;
}

void TestParametry::listaObrazkow()
{
    QFETCH(bool, mysza);
    Pokaz();
    const QList<QWidget *> lista = {FOperacje->FileListBox1, FOperacje->Label5, FOperacje->LLiczba};
    for (QWidget *w : lista)
        QVERIFY(!Widoczny(w));
    for (bool stan : {true, false}) {
        if (mysza)
            Kliknij(FParametry->CBLista);
        else
            FParametry->CBLista->setChecked(stan);
        QCOMPARE(FParametry->CBLista->isChecked(), stan);
        for (QWidget *w : lista)
            QVERIFY2(Widoczny(w) == stan, qPrintable(w->objectName()));
    }
}

void TestParametry::klawiszWielokrotny()
{
    Pokaz();
    QVERIFY(Widoczny(FOperacje->BGrajAgain));
    Kliknij(FParametry->CBWielokrot);
    QVERIFY(!Widoczny(FOperacje->BGrajAgain));
    FParametry->CBWielokrot->setChecked(true);
    QVERIFY(Widoczny(FOperacje->BGrajAgain));
}

void TestParametry::kolory_data()
{
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QColor>("kolor");
    QTest::newRow("czarny") << "RBBlack" << QColor(0, 0, 0);
    // Pure red, not the darker red of the button.
    QTest::newRow("czerwony") << "RBRed" << QColor(255, 0, 0);
    QTest::newRow("zielony") << "RBGreen" << QColor(0, 128, 0);
    QTest::newRow("kasztanowy") << "RBMaroon" << QColor(128, 0, 0);
}

void TestParametry::kolory()
{
    QFETCH(QString, przycisk);
    QFETCH(QColor, kolor);

    // The start colour is maroon; pick another first so that every row is a real change.
    QCOMPARE(CechaSlowa(Kolor), QVariant(QColor(128, 0, 0)));
    FParametry->CBNazwy->setChecked(true);
    Pokaz();
    Kliknij(przycisk == QLatin1String("RBBlack") ? FParametry->RBGreen : FParametry->RBBlack);
    Kliknij(Radio(przycisk));
    QCOMPARE(CechaSlowa(Kolor), QVariant(kolor));

    // The word is drawn in it: nothing else on the panel overrides the palette.
    FOperacje->PNazwa->setText(QStringLiteral("MMMM"));
    const QImage obraz = FOperacje->PNazwa->grab().toImage();
    int wKolorze = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            wKolorze += obraz.pixelColor(x, y) == kolor;
    QVERIFY2(wKolorze > 100, qPrintable(QString::number(wKolorze)));
    // Large bold text on the window's own background: 3:1 is what large text needs.
    const qreal slowo = Kontrast(kolor, FOperacje->PNazwa->palette().color(FOperacje->PNazwa->backgroundRole()));
    QVERIFY2(slowo >= 3.0, qPrintable(QStringLiteral("the word: %1:1").arg(slowo)));

    // The choice reads: its text against its own background, as drawn, at least 4.5:1.
    QRadioButton *radio = Radio(przycisk);
    QStyleOptionButton opcja;
    opcja.initFrom(radio);
    const QRect tresc = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opcja, radio);
    const QImage wyglad = radio->grab(tresc).toImage();
    QHash<QRgb, int> ile;
    for (int y = 0; y < wyglad.height(); ++y)
        for (int x = 0; x < wyglad.width(); ++x)
            ++ile[wyglad.pixel(x, y)];
    QRgb tlo = 0;
    for (auto it = ile.cbegin(); it != ile.cend(); ++it)
        if (!ile.contains(tlo) || it.value() > ile.value(tlo))
            tlo = it.key();
    qreal kontrast = 1;
    for (auto it = ile.cbegin(); it != ile.cend(); ++it)
        kontrast = qMax(kontrast, Kontrast(QColor(it.key()), QColor(tlo)));
    QVERIFY2(ile.size() > 2, "no text drawn");
    QVERIFY2(kontrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1 on %3").arg(przycisk).arg(kontrast).arg(QColor(tlo).name())));
}

void TestParametry::wielkosci_data()
{
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<int>("punkty");
    QTest::newRow("małe") << "RBSmall" << 22;
    QTest::newRow("średnie") << "RBMedium" << 32;
    QTest::newRow("duże") << "RBBig" << 38;
}

void TestParametry::wielkosci()
{
    QFETCH(QString, przycisk);
    QFETCH(int, punkty);

    QCOMPARE(CechaSlowa(Wielkosc), QVariant(32));
    FParametry->CBNazwy->setChecked(true);
    Pokaz();
    Kliknij(przycisk == QLatin1String("RBBig") ? FParametry->RBSmall : FParametry->RBBig);
    Kliknij(Radio(przycisk));
    QCOMPARE(CechaSlowa(Wielkosc), QVariant(punkty));
    QVERIFY(FOperacje->PNazwa->font().bold());
}

void TestParametry::kroje_data()
{
    QTest::addColumn<QString>("przycisk");
    QTest::addColumn<QString>("kroj");
    QTest::newRow("Times") << "RBTimesNewRoman" << "Times New Roman";
    QTest::newRow("Arial") << "RBArial" << "Arial";
    QTest::newRow("Arial Black") << "RBArialBlack" << "Arial Black";
}

void TestParametry::kroje()
{
    QFETCH(QString, przycisk);
    QFETCH(QString, kroj);

    QCOMPARE(CechaSlowa(Kroj), QVariant("Arial"));
    QVERIFY(FOperacje->PNazwa->font().bold());
    FParametry->CBNazwy->setChecked(true);
    Pokaz();
    Kliknij(przycisk == QLatin1String("RBArialBlack") ? FParametry->RBTimesNewRoman : FParametry->RBArialBlack);
    Kliknij(Radio(przycisk));
    QCOMPARE(CechaSlowa(Kroj), QVariant(kroj));
    // The size is the size group's business: a change of face keeps it.
    QCOMPARE(CechaSlowa(Wielkosc), QVariant(32));
    QVERIFY(FOperacje->PNazwa->font().weight() >= QFont::Bold);
}

void TestParametry::krojeWygladajaJakWybrane()
{
    // Measured on what the system really draws for each choice, whichever faces it has. Without
    // Arial Black, the black stand-in must be installed (fonts-roboto-unhinted on Debian).
    FParametry->CBNazwy->setChecked(true);
    Pokaz();
    auto kroj = [](QRadioButton *rb) {
        Kliknij(rb);
        return FOperacje->PNazwa->font();
    };
    const QFont times = kroj(FParametry->RBTimesNewRoman);
    const QFont arial = kroj(FParametry->RBArial);
    const QFont arialBlack = kroj(FParametry->RBArialBlack);
    const QString ktory = QStringLiteral("Times: %1, Arial: %2, Arial Black: %3")
                              .arg(QFontInfo(times).family(), QFontInfo(arial).family(), QFontInfo(arialBlack).family());

    QVERIFY2(SzeryfI(times) > 1.5, qPrintable(ktory));
    QVERIFY2(SzeryfI(arial) < 1.2, qPrintable(ktory));
    QVERIFY2(SzeryfI(arialBlack) < 1.2, qPrintable(ktory));
    const double czern = Gestosc(arialBlack) / Gestosc(arial);
    QVERIFY2(czern > 1.1, qPrintable(ktory + QStringLiteral("; Arial Black / Arial = ") + QString::number(czern)));
}

// ---------------------------------------------------------------------------------------------
// The binding from the directory field and the OK check

void TestParametry::wiazaniePustegoKatalogu()
{
    const QString pusty = NowyKatalog(m_program->Katalog(), QStringLiteral("pusty"));
    const QString dwa = NowyKatalog(m_program->Katalog(), QStringLiteral("dwa"), {"x.jpg", "y.jpg"});
    Pokaz();
    TOdpowiadacz odpowiadacz;

    FParametry->DEKatalog->setText(pusty);
    QCOMPARE(odpowiadacz.Teksty, QStringList{BrakObrazkow});
    QCOMPARE(LiczbaObrazkow, 0);
    QCOMPARE(FOperacje->LLiczba->text(), QStringLiteral("0"));
    QCOMPARE(FOperacje->windowTitle(), Tytul(QStringLiteral("pusty"), 0));
    for (QWidget *w : QList<QWidget *>{FOperacje->BDalej, FOperacje->BWstecz, FOperacje->BGrajAgain, FOperacje->FileListBox1})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(KatalogZmieniony);
    QVERIFY(FParametry->isVisible());

    FParametry->DEKatalog->setText(dwa);
    QCOMPARE(odpowiadacz.Teksty.size(), 1);
    QCOMPARE(LiczbaObrazkow, 2);
    QCOMPARE(FOperacje->LLiczba->text(), QStringLiteral("2"));
    QCOMPARE(FOperacje->windowTitle(), Tytul(QStringLiteral("dwa"), 2));
    for (QWidget *w : QList<QWidget *>{FOperacje->BDalej, FOperacje->BWstecz, FOperacje->BGrajAgain, FOperacje->FileListBox1})
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    // Binding alone presents nothing.
    QCOMPARE(FOperacje->FileListBox1->ItemIndex(), -1);
}

void TestParametry::ok_data()
{
    QTest::addColumn<QStringList>("katalogi"); // texts given to the field, in order
    QTest::addColumn<int>("komunikaty");
    QTest::addColumn<bool>("zamkniete");
    QTest::addColumn<bool>("dalej");

    QTest::newRow("bez zmiany") << QStringList{} << 0 << true << false;
    QTest::newRow("katalog z obrazkami") << QStringList{"dwa"} << 0 << true << true;
    QTest::newRow("pusty katalog") << QStringList{"pusty"} << 2 << false << false;
    QTest::newRow("pusty, potem z obrazkami") << QStringList{"pusty", "dwa"} << 1 << true << true;
    // Typed back to the first path: still a change.
    QTest::newRow("z powrotem ten sam") << QStringList{"pusty", "Zasoby"} << 1 << true << true;
}

void TestParametry::ok()
{
    QFETCH(QStringList, katalogi);
    QFETCH(int, komunikaty);
    QFETCH(bool, zamkniete);
    QFETCH(bool, dalej);

    NowyKatalog(m_program->Katalog(), QStringLiteral("pusty"));
    NowyKatalog(m_program->Katalog(), QStringLiteral("dwa"), {"x.jpg", "y.jpg"});
    const QString poczatkowy = FParametry->DEKatalog->text();
    Pokaz();
    TOdpowiadacz odpowiadacz;

    for (const QString &k : katalogi)
        FParametry->DEKatalog->setText(k == QLatin1String("Zasoby") ? poczatkowy : m_program->Katalog() + QLatin1Char('/') + k);
    QTest::mouseClick(FParametry->BOK, Qt::LeftButton);

    QCOMPARE(odpowiadacz.Teksty, QStringList(komunikaty, BrakObrazkow));
    QCOMPARE(FParametry->isHidden(), zamkniete);
    QCOMPARE(NastepnyWykonany(), dalej);
    if (dalej) {
        // Exactly one Next: one history entry, from the new catalogue.
        QVERIFY(Lista->Pierwszy == Lista->Ostatni);
        QCOMPARE(FOperacje->FileListBox1->Directory(), FParametry->DEKatalog->text());
    }
}

void TestParametry::okWOknieModalnym()
{
    const QString dwa = NowyKatalog(m_program->Katalog(), QStringLiteral("dwa"), {"x.jpg", "y.jpg"});
    QTimer::singleShot(0, FParametry, [dwa] {
        FParametry->DEKatalog->setText(dwa);
        QTest::mouseClick(FParametry->BOK, Qt::LeftButton);
    });
    FParametry->exec();
    QVERIFY(FParametry->isHidden());
    QVERIFY(NastepnyWykonany());
    QVERIFY(QStringList({"x.jpg", "y.jpg"}).contains(FOperacje->FileListBox1->Items(FOperacje->FileListBox1->ItemIndex())));
}

void TestParametry::zamknieciePaskiemTytulu()
{
    const QString pusty = NowyKatalog(m_program->Katalog(), QStringLiteral("pusty"));
    QPointer<TFParametry> okno = FParametry;
    Pokaz();
    TOdpowiadacz odpowiadacz;
    FParametry->CBLista->setChecked(true);
    FParametry->DEKatalog->setText(pusty);
    QCOMPARE(odpowiadacz.Teksty.size(), 1);

    // No check on the way out: no message, and the empty binding stays.
    QVERIFY(FParametry->close());
    QVERIFY(okno);
    QVERIFY(FParametry->isHidden());
    QCOMPARE(odpowiadacz.Teksty.size(), 1);
    QCOMPARE(LiczbaObrazkow, 0);
    QVERIFY(!FOperacje->BDalej->isEnabled());

    // Opened again: the same window with the same controls, and OK without a change just closes.
    Pokaz();
    QVERIFY(FParametry->CBLista->isChecked());
    QCOMPARE(FParametry->DEKatalog->text(), pusty);
    QTest::mouseClick(FParametry->BOK, Qt::LeftButton);
    QVERIFY(FParametry->isHidden());
    QCOMPARE(odpowiadacz.Teksty.size(), 1);
    QVERIFY(!NastepnyWykonany());
    QVERIFY(okno);
}

void TestParametry::escapeNieZamyka()
{
    Pokaz();
    FParametry->DEKatalog->Pole()->setFocus();
    QTest::keyClick(FParametry->DEKatalog->Pole(), Qt::Key_Escape);
    QTest::keyClick(FParametry, Qt::Key_Escape);
    QVERIFY(FParametry->isVisible());
}

void TestParametry::domyslne_data()
{
    QTest::addColumn<QString>("tekst"); // the field's text before the click: "Zasoby" or another directory
    QTest::addColumn<bool>("oproznijZasoby");
    QTest::addColumn<bool>("wiaze");
    QTest::addColumn<int>("komunikaty");

    QTest::newRow("z wiązaniem") << "dwa" << false << true << 0;
    QTest::newRow("bez wiązania") << "Zasoby" << false << false << 0;
    QTest::newRow("z wiązaniem do pustego Zasoby") << "dwa" << true << true << 1;
}

void TestParametry::domyslne()
{
    QFETCH(QString, tekst);
    QFETCH(bool, oproznijZasoby);
    QFETCH(bool, wiaze);
    QFETCH(int, komunikaty);

    const QString dwa = NowyKatalog(m_program->Katalog(), QStringLiteral("dwa"), {"x.jpg", "y.jpg"});
    FParametry->DEKatalog->setText(tekst == QLatin1String("Zasoby") ? tekst : dwa);
    FParametry->CBGlos->setChecked(false);
    FParametry->CBWielokrot->setChecked(false);
    FParametry->CBNazwy->setChecked(true);
    FParametry->CBLista->setChecked(true);
    for (QRadioButton *rb : {FParametry->RBAlph, FParametry->RBRed, FParametry->RBBig, FParametry->RBTimesNewRoman})
        rb->setChecked(true);
    if (oproznijZasoby) {
        QDir zasoby(m_program->Zasoby());
        for (const QString &plik : zasoby.entryList(QDir::Files))
            QVERIFY(zasoby.remove(plik));
    }
    const QString tytulPrzed = FOperacje->windowTitle();
    Pokaz();
    TOdpowiadacz odpowiadacz;

    QTest::mouseClick(FParametry->BDomyslne, Qt::LeftButton);

    QVERIFY(FParametry->CBGlos->isChecked());
    QVERIFY(FParametry->CBWielokrot->isChecked());
    QVERIFY(Widoczny(FOperacje->BGrajAgain));
    QVERIFY(!FParametry->CBNazwy->isChecked());
    QVERIFY(!Widoczny(FOperacje->PNazwa));
    for (QGroupBox *g : {FParametry->GBKolor, FParametry->GBSize, FParametry->GBFonts})
        QVERIFY(!g->isEnabled());
    QVERIFY(!FParametry->CBLista->isChecked());
    for (QWidget *w : QList<QWidget *>{FOperacje->FileListBox1, FOperacje->Label5, FOperacje->LLiczba})
        QVERIFY(!Widoczny(w));
    QCOMPARE(FParametry->DEKatalog->text(), QStringLiteral("Zasoby"));

    QCOMPARE(KatalogZmieniony, wiaze);
    QCOMPARE(odpowiadacz.Teksty, QStringList(komunikaty, BrakObrazkow));
    if (wiaze)
        QCOMPARE(FOperacje->windowTitle(), Tytul(QStringLiteral("Zasoby"), oproznijZasoby ? 0 : 3));
    else
        QCOMPARE(FOperacje->windowTitle(), tytulPrzed);

    // Order, colour, size and font are not the defaults button's business.
    for (QRadioButton *rb : {FParametry->RBAlph, FParametry->RBRed, FParametry->RBBig, FParametry->RBTimesNewRoman})
        QVERIFY2(rb->isChecked(), qPrintable(rb->objectName()));
    QCOMPARE(CechaSlowa(Kolor), QVariant(QColor(255, 0, 0)));
    QCOMPARE(CechaSlowa(Wielkosc), QVariant(38));
    QCOMPARE(CechaSlowa(Kroj), QVariant("Times New Roman"));
}

void TestParametry::pisanieZnakPoZnaku()
{
    // Relative to the current directory, with Polish letters and a blank.
    const QString sciezka = QStringLiteral("źdźbło ą");
    NowyKatalog(m_program->Katalog(), sciezka, {"x.jpg", "y.jpg"});
    Pokaz();
    QLineEdit *pole = FParametry->DEKatalog->Pole();
    pole->setFocus();
    pole->selectAll();
    QSignalSpy zmiany(FParametry->DEKatalog, &TDirectoryEdit::Change);
    TOdpowiadacz odpowiadacz;

    Wpisz(pole, sciezka);

    QCOMPARE(pole->text(), sciezka);
    QCOMPARE(zmiany.count(), sciezka.size());
    // Every shorter text names nothing: one message for each of those keystrokes.
    QCOMPARE(odpowiadacz.Teksty, QStringList(sciezka.size() - 1, BrakObrazkow));
    QCOMPARE(LiczbaObrazkow, 2);
    QCOMPARE(FOperacje->FileListBox1->Directory(), sciezka);
    QCOMPARE(FOperacje->windowTitle(), Tytul(sciezka, 2));
    QVERIFY(FOperacje->BDalej->isEnabled());
}

void TestParametry::wycinanieKasowanieWklejanie()
{
    const QString dwa = NowyKatalog(m_program->Katalog(), QStringLiteral("dwa"), {"x.jpg", "y.jpg"});
    Pokaz();
    QLineEdit *pole = FParametry->DEKatalog->Pole();
    pole->setFocus();
    QSignalSpy zmiany(FParametry->DEKatalog, &TDirectoryEdit::Change);
    TOdpowiadacz odpowiadacz;

    // Deleting one character binds once, to a path that names nothing.
    pole->end(false);
    QTest::keyClick(pole, Qt::Key_Backspace);
    QCOMPARE(zmiany.count(), 1);
    QCOMPARE(odpowiadacz.Teksty.size(), 1);
    QCOMPARE(LiczbaObrazkow, 0);

    // Cutting the whole text binds the empty path, once; its message follows its count.
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(pole->text(), QString());
    QCOMPARE(zmiany.count(), 2);
    QCOMPARE(FOperacje->FileListBox1->Directory(), QString());
    QCOMPARE(FOperacje->windowTitle(), Tytul(QString(), LiczbaObrazkow));
    QCOMPARE(odpowiadacz.Teksty.size(), LiczbaObrazkow < 1 ? 2 : 1);
    const int poWycieciu = odpowiadacz.Teksty.size();

    // A pasted path binds once, as a whole.
    QApplication::clipboard()->setText(dwa);
    QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pole->text(), dwa);
    QCOMPARE(zmiany.count(), 3);
    QCOMPARE(odpowiadacz.Teksty.size(), poWycieciu);
    QCOMPARE(LiczbaObrazkow, 2);
}

void TestParametry::zleSciezki_data()
{
    QTest::addColumn<QString>("sciezka"); // "@" stands for the test's temporary directory
    QTest::addColumn<int>("liczba");      // -1: whatever the directory holds
    QTest::addColumn<QString>("nazwa");   // the directory's name in the caption
    QTest::addColumn<bool>("zamkniety");  // made unreadable first

    QTest::newRow("nie istnieje") << "@/nie ma" << 0 << "nie ma" << false;
    QTest::newRow("plik") << "@/Zasoby/Ala.jpg" << 0 << "Ala.jpg" << false;
    QTest::newRow("nieczytelny") << "@/zamknięty" << 0 << "zamknięty" << true;
    QTest::newRow("względna") << "Zasoby" << 3 << "Zasoby" << false;
    QTest::newRow("względna z kropką") << "./Zasoby" << 3 << "Zasoby" << false;
    QTest::newRow("końcowy separator") << "@/Zasoby/" << 3 << "" << false;
    QTest::newRow("polskie litery i spacje") << "@/Źdźbła i żółw " << 1 << "Źdźbła i żółw " << false;
    QTest::newRow("pusty tekst") << "" << -1 << "" << false;
    // Longer than any path the system takes, and than QLineEdit's own default limit.
    QTest::newRow("bardzo długa") << "@/" + QString(40000, QLatin1Char('d')) << 0 << QString(40000, QLatin1Char('d')) << false;
}

void TestParametry::zleSciezki()
{
    QFETCH(QString, sciezka);
    QFETCH(int, liczba);
    QFETCH(QString, nazwa);
    QFETCH(bool, zamkniety);

    const QString baza = m_program->Katalog();
    sciezka.replace(QLatin1Char('@'), baza);
    NowyKatalog(baza, QStringLiteral("Źdźbła i żółw "), {"trawa.jpg"});
    // Root reads a directory whatever its mode, unless it gives up that power for the test.
    std::optional<TBezPrzywilejow> bezPrzywilejow;
    if (zamkniety) {
        bezPrzywilejow.emplace();
        if (!bezPrzywilejow->Dziala())
            QSKIP("root's power over the mode bits cannot be given up here");
        const QString z = NowyKatalog(baza, QStringLiteral("zamknięty"), {"x.jpg"});
        QVERIFY(QFile::setPermissions(z, QFileDevice::Permissions()));
    }
    // Bound first to another catalogue, which must not survive the bad path.
    const QString poprzedni = NowyKatalog(baza, QStringLiteral("poprzedni"), {"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"});
    FParametry->DEKatalog->setText(poprzedni);
    QCOMPARE(LiczbaObrazkow, 4);
    Pokaz();
    TOdpowiadacz odpowiadacz;

    FParametry->DEKatalog->setText(sciezka);

    QCOMPARE(FOperacje->FileListBox1->Directory(), sciezka);
    QCOMPARE(LiczbaObrazkow, FOperacje->FileListBox1->Count());
    if (liczba >= 0)
        QCOMPARE(LiczbaObrazkow, liczba);
    for (int i = 0; i < FOperacje->FileListBox1->Count(); ++i)
        QVERIFY(!FOperacje->FileListBox1->Items(i).startsWith(QLatin1String("p")));
    QCOMPARE(odpowiadacz.Teksty, QStringList(LiczbaObrazkow < 1 ? 1 : 0, BrakObrazkow));
    QCOMPARE(FOperacje->LLiczba->text(), QString::number(LiczbaObrazkow));
    QCOMPARE(FOperacje->windowTitle(), Tytul(nazwa, LiczbaObrazkow));
    QCOMPARE(FOperacje->BDalej->isEnabled(), LiczbaObrazkow > 0);
    QVERIFY(FParametry->isVisible());

    if (zamkniety)
        QFile::setPermissions(baza + QStringLiteral("/zamknięty"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// ---------------------------------------------------------------------------------------------
// The browse button

void TestParametry::przegladanie_data()
{
    QTest::addColumn<QString>("przed");    // the field's text: "@" for the test's directory
    QTest::addColumn<QString>("wybor");    // the chooser's answer; empty: cancelled
    QTest::addColumn<QString>("poczatek"); // where the chooser must start
    QTest::addColumn<bool>("wiaze");

    QTest::newRow("istniejący katalog, inny wybór") << "@/Zasoby" << "@/dwa" << "@/Zasoby" << true;
    QTest::newRow("względny katalog") << "Zasoby" << "@/dwa" << "@/Zasoby" << true;
    QTest::newRow("nieistniejący katalog") << "@/nie ma" << "@/dwa" << "" << true;
    QTest::newRow("plik zamiast katalogu") << "@/Zasoby/Ala.jpg" << "@/dwa" << "" << true;
    QTest::newRow("anulowany") << "@/Zasoby" << "" << "@/Zasoby" << false;
    QTest::newRow("ten sam katalog") << "@/Zasoby" << "@/Zasoby" << "@/Zasoby" << false;
}

void TestParametry::przegladanie()
{
    QFETCH(QString, przed);
    QFETCH(QString, wybor);
    QFETCH(QString, poczatek);
    QFETCH(bool, wiaze);

    const QString baza = m_program->Katalog();
    for (QString *s : {&przed, &wybor, &poczatek})
        s->replace(QLatin1Char('@'), baza);
    NowyKatalog(baza, QStringLiteral("dwa"), {"x.jpg", "y.jpg"});
    TOdpowiadacz odpowiadacz;
    FParametry->DEKatalog->setText(przed);
    Pokaz();

    // The platform's chooser is a native dialog on a desktop, which no test can drive; this
    // stand-in records where it was asked to start and gives the user's answer.
    QStringList pytania;
    FParametry->DEKatalog->WyborKatalogu = [&pytania, wybor](QWidget *, const QString &start) {
        pytania << start;
        return wybor;
    };
    QSignalSpy zmiany(FParametry->DEKatalog, &TDirectoryEdit::Change);
    const int komunikatyPrzed = odpowiadacz.Teksty.size();

    QTest::mouseClick(FParametry->DEKatalog->Przycisk(), Qt::LeftButton);

    QCOMPARE(pytania, QStringList{poczatek});
    QCOMPARE(zmiany.count(), wiaze ? 1 : 0);
    QCOMPARE(FParametry->DEKatalog->text(), wiaze ? QDir::toNativeSeparators(wybor) : przed);
    QCOMPARE(KatalogZmieniony, wiaze);
    QCOMPARE(odpowiadacz.Teksty.size(), komunikatyPrzed);
    if (wiaze) {
        QCOMPARE(LiczbaObrazkow, 2);
        QCOMPARE(FOperacje->windowTitle(), Tytul(QStringLiteral("dwa"), 2));
    }
}

void TestParametry::przegladanieWybieraczemSystemowym()
{
    // Without a desktop the platform's chooser is Qt's own dialog, which can be driven.
    const QString baza = m_program->Katalog();
    const QString dwa = NowyKatalog(baza, QStringLiteral("dwa"), {"x.jpg", "y.jpg"});
    Pokaz();

    struct Odpowiedz
    {
        bool widziany = false;
        QFileDialog::Options opcje;
        QFileDialog::FileMode tryb = QFileDialog::AnyFile;
        QString katalog;
        QDir::Filters filtr;
    };
    auto odpowiedz = [](Odpowiedz &o, const QString &wybor) {
        QTimer *zegar = new QTimer(FParametry);
        zegar->setInterval(10);
        QObject::connect(zegar, &QTimer::timeout, zegar, [&o, wybor, zegar] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            o.widziany = true;
            o.opcje = dialog->options();
            o.tryb = dialog->fileMode();
            o.katalog = dialog->directory().absolutePath();
            o.filtr = dialog->filter();
            if (wybor.isEmpty()) {
                dialog->reject();
            } else {
                dialog->setDirectory(wybor);
                static_cast<QDialog *>(dialog)->accept();
            }
            zegar->deleteLater();
        });
        zegar->start();
    };

    // Cancelled: nothing changes.
    const QString przed = FParametry->DEKatalog->text();
    QSignalSpy zmiany(FParametry->DEKatalog, &TDirectoryEdit::Change);
    Odpowiedz anulowany;
    odpowiedz(anulowany, QString());
    QTest::mouseClick(FParametry->DEKatalog->Przycisk(), Qt::LeftButton);
    QVERIFY(anulowany.widziany);
    QCOMPARE(FParametry->DEKatalog->text(), przed);
    QCOMPARE(zmiany.count(), 0);
    QCOMPARE(anulowany.katalog, m_program->Zasoby());
    QVERIFY(anulowany.opcje.testFlag(QFileDialog::ShowDirsOnly));
    QCOMPARE(anulowany.tryb, QFileDialog::Directory);
    QVERIFY(!anulowany.filtr.testFlag(QDir::Hidden));

    // Accepted: the chosen path in the field, bound once.
    Odpowiedz przyjety;
    odpowiedz(przyjety, dwa);
    QTest::mouseClick(FParametry->DEKatalog->Przycisk(), Qt::LeftButton);
    QVERIFY(przyjety.widziany);
    QCOMPARE(FParametry->DEKatalog->text(), QDir::toNativeSeparators(dwa));
    QCOMPARE(zmiany.count(), 1);
    QCOMPARE(LiczbaObrazkow, 2);
}

QTEST_MAIN(TestParametry)
#include "tst_parametry.moc"
