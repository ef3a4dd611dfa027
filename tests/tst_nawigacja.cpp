#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "main_window/tdekoderzgory.h"
#include "main_window/tobrazek.h"
#include "main_window/uoperacje.h"
#include "podstawa/tzegar.h"
#include "settings/tdirectoryedit.h"
#include "settings/uparametry.h"
#include "testutil.h"

namespace {

TFileListBox *ListaPlikow()
{
    return FOperacje->FileListBox1;
}

// Each picture is written with a width of its own (40 + its catalogue position), so the picture
// area tells which one it shows.
void Rozroznij(const QString &zasoby)
{
    for (int i = 0; i < ListaPlikow()->Count(); ++i)
        ZapiszJpeg(zasoby, ListaPlikow()->Items(i), QSize(40 + i, 30));
}

// The picture on screen, by its width; empty when none has been loaded.
QString Pokazany()
{
    const int i = FOperacje->Image1->RozmiarObrazu().width() - 40;
    if (i < 0 || i >= ListaPlikow()->Count())
        return QString();
    return ListaPlikow()->Items(i);
}

// A fresh program with the given pictures, told apart by the picture area, sound off unless
// asked for, the random walk made reproducible.
struct TPlansza
{
    explicit TPlansza(const QStringList &obrazki = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"),
                                                   QStringLiteral("c.jpg")},
                      bool glos = false, quint32 ziarno = 7)
        : program(obrazki)
    {
        Rozroznij(program.Zasoby());
        FParametry->CBGlos->setChecked(glos);
        RandSeed(ziarno);
    }
    TProgram program;
};

void Losowo()
{
    FParametry->RBRandom->setChecked(true);
}

void Alfabetycznie()
{
    FParametry->RBAlph->setChecked(true);
}

// The real buttons; a locked button ignores the click as it would the user's.
void Dalej()
{
    FOperacje->BDalej->click();
}

void Wstecz()
{
    FOperacje->BWstecz->click();
}

QStringList Historia()
{
    QStringList nazwy;
    for (TWezel *w = Lista->Pierwszy; w; w = w->Nastepny)
        nazwy << w->Nazwa;
    return nazwy;
}

int PozycjaBiezacego()
{
    int i = 0;
    for (TWezel *w = Lista->Pierwszy; w; w = w->Nastepny, ++i) {
        if (w == Lista->Biezacy)
            return i;
    }
    return -1;
}

// One chain from Pierwszy to Ostatni, linked both ways, with Biezacy on it.
void SprawdzLancuch()
{
    if (!Lista->Pierwszy) {
        QVERIFY(!Lista->Biezacy);
        QVERIFY(!Lista->Ostatni);
        return;
    }
    QVERIFY(!Lista->Pierwszy->Poprzedni);
    QVERIFY(!Lista->Ostatni->Nastepny);
    TWezel *w = Lista->Pierwszy;
    while (w->Nastepny) {
        QCOMPARE(w->Nastepny->Poprzedni, w);
        w = w->Nastepny;
    }
    QCOMPARE(w, Lista->Ostatni);
    QVERIFY(PozycjaBiezacego() >= 0);
}

// Shows the main window with the picture list beside the picture; its first show runs Next
// with sound on, so the buttons are usable once that lock has ended.
void PokazOkno()
{
    FParametry->CBGlos->setChecked(true);
    FOperacje->show();
    FOperacje->FileListBox1->show();
    QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
    QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
    QVERIFY(!FOperacje->Timer1->isEnabled());
}

void KliknijPozycje(int i)
{
    TFileListBox *k = ListaPlikow();
    QTest::mouseClick(k->viewport(), Qt::LeftButton, {}, k->visualRect(k->model()->index(i, 0)).center());
}

QString Bajty(int n, char znak = 'x')
{
    return QString(n, QLatin1Char(znak));
}

} // namespace

class TestNawigacja : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void alfabetycznieZawija_data();
    void alfabetycznieZawija();
    void pierwszeDalejPrzyPokazaniuOkna_data();
    void pierwszeDalejPrzyPokazaniuOkna();
    void losowoJedenObrazek();
    void losowoDwaObrazkiNaPrzemian_data();
    void losowoDwaObrazkiNaPrzemian();
    void losowoRownomiernie();
    void historiaWstecznaprzod();
    void wsteczNaNajstarszymDodajeZPrzodu();
    void wyborZListyPoWstecz();
    void wyborZListyPrzyPustejHistorii();
    void wyborAlfabetycznyWHistorii();
    void przelaczanieKolejnosci();
    void wsteczDozwoloneZGlosem_data();
    void wsteczDozwoloneZGlosem();
    void kazdyKrokUkrywaNazwe_data();
    void kazdyKrokUkrywaNazwe();
    void pustyKatalog();
    void zmianaKataloguCzysciHistorie();
    void dziesiecTysiecyKrokow();
    void przytnijNazwe_data();
    void przytnijNazwe();
    void najdluzszeNazwyWKatalogu_data();
    void najdluzszeNazwyWKatalogu();
    void losowanieZawszeSieKonczy_data();
    void losowanieZawszeSieKonczy();
};

void TestNawigacja::alfabetycznieZawija_data()
{
    QTest::addColumn<QStringList>("obrazki");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("naprzod");
    QTest::addColumn<int>("wynik");

    const QStringList trzy{QStringLiteral("c.jpg"), QStringLiteral("A.jpg"), QStringLiteral("b.JPG")};
    const QStringList jeden{QStringLiteral("kot.jpg")};
    QTest::newRow("dalej bez zaznaczenia") << trzy << -1 << true << 0;
    QTest::newRow("wstecz bez zaznaczenia") << trzy << -1 << false << 2;
    QTest::newRow("dalej w środku") << trzy << 0 << true << 1;
    QTest::newRow("wstecz w środku") << trzy << 2 << false << 1;
    QTest::newRow("dalej na ostatnim") << trzy << 2 << true << 0;
    QTest::newRow("wstecz na pierwszym") << trzy << 0 << false << 2;
    QTest::newRow("jeden: dalej bez zaznaczenia") << jeden << -1 << true << 0;
    QTest::newRow("jeden: wstecz bez zaznaczenia") << jeden << -1 << false << 0;
    QTest::newRow("jeden: dalej") << jeden << 0 << true << 0;
    QTest::newRow("jeden: wstecz") << jeden << 0 << false << 0;
}

void TestNawigacja::alfabetycznieZawija()
{
    QFETCH(QStringList, obrazki);
    QFETCH(int, start);
    QFETCH(bool, naprzod);
    QFETCH(int, wynik);

    TPlansza plansza(obrazki);
    Alfabetycznie();
    ListaPlikow()->setItemIndex(start);
    WsteczDozwolone = false;
    KierunekNaprzod = !naprzod;

    naprzod ? Dalej() : Wstecz();

    QCOMPARE(ListaPlikow()->ItemIndex(), wynik);
    QCOMPARE(Pokazany(), ListaPlikow()->Items(wynik));
    QCOMPARE(OstatniaNazwa, ListaPlikow()->Items(wynik));
    QCOMPARE(KierunekNaprzod, naprzod);
    QVERIFY(WsteczDozwolone);
    QVERIFY2(!Lista->Pierwszy, "alphabetical steps leave the history alone");
    QCOMPARE(KatalogObrazkow, plansza.program.Zasoby() + QDir::separator());
}

void TestNawigacja::pierwszeDalejPrzyPokazaniuOkna_data()
{
    QTest::addColumn<bool>("losowo");
    QTest::newRow("losowo") << true;
    QTest::newRow("alfabetycznie") << false;
}

void TestNawigacja::pierwszeDalejPrzyPokazaniuOkna()
{
    QFETCH(bool, losowo);
    TPlansza plansza;
    losowo ? Losowo() : Alfabetycznie();
    QCOMPARE(Pokazany(), QString());

    PokazOkno();
    if (QTest::currentTestFailed())
        return;

    const int p = ListaPlikow()->ItemIndex();
    QVERIFY(p >= 0);
    QCOMPARE(Pokazany(), ListaPlikow()->Items(p));
    if (losowo) {
        QCOMPARE(Historia(), QStringList{ListaPlikow()->Items(p)});
        QCOMPARE(Lista->Biezacy->Indeks, p);
    } else {
        QCOMPARE(p, 0);
        QVERIFY(!Lista->Pierwszy);
    }
}

void TestNawigacja::losowoJedenObrazek()
{
    TPlansza plansza({QStringLiteral("kot.jpg")});
    Losowo();
    for (int i = 0; i < 4; ++i)
        Dalej();
    QCOMPARE(Historia(), QStringList(4, QStringLiteral("kot.jpg")));
    QCOMPARE(Pokazany(), QStringLiteral("kot.jpg"));

    // Back walks to the oldest entry and then draws the only picture again, in front.
    TWezel *najstarszy = Lista->Pierwszy;
    for (int i = 0; i < 3; ++i)
        Wstecz();
    QCOMPARE(Lista->Biezacy, najstarszy);
    Wstecz();
    QCOMPARE(Historia().size(), 5);
    QCOMPARE(Lista->Biezacy, Lista->Pierwszy);
    QCOMPARE(Lista->Pierwszy->Nastepny, najstarszy);
    QCOMPARE(Lista->Biezacy->Nazwa, QStringLiteral("kot.jpg"));
    QCOMPARE(ListaPlikow()->ItemIndex(), 0);
    SprawdzLancuch();
}

void TestNawigacja::losowoDwaObrazkiNaPrzemian_data()
{
    QTest::addColumn<quint32>("ziarno");
    for (quint32 z : {1u, 2u, 3u, 4242u})
        QTest::addRow("ziarno %u", z) << z;
}

void TestNawigacja::losowoDwaObrazkiNaPrzemian()
{
    QFETCH(quint32, ziarno);
    TPlansza plansza({QStringLiteral("dom.jpg"), QStringLiteral("las.jpg")}, false, ziarno);
    Losowo();
    for (int i = 0; i < 12; ++i) {
        Dalej();
        QCOMPARE(Pokazany(), Lista->Biezacy->Nazwa);
        QCOMPARE(ListaPlikow()->ItemIndex(), Lista->Biezacy->Indeks);
        QCOMPARE(OstatniaNazwa, Lista->Biezacy->Nazwa);
    }
    const QStringList h = Historia();
    QCOMPARE(h.size(), 12);
    for (int i = 1; i < h.size(); ++i)
        QVERIFY2(h[i] != h[i - 1], qPrintable(h.join(QLatin1Char(' '))));
}

void TestNawigacja::losowoRownomiernie()
{
    // Every other picture equally often after each one; never the one just drawn.
    TPlansza plansza({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg"),
                      QStringLiteral("d.jpg")});
    std::map<std::pair<int, int>, int> przejscia;
    int poprzedni = LosowyIndeks();
    const int losowan = 12000;
    for (int i = 0; i < losowan; ++i) {
        const int p = LosowyIndeks();
        QCOMPARE(OstatniaNazwa, ListaPlikow()->Items(p));
        ++przejscia[{poprzedni, p}];
        poprzedni = p;
    }
    for (int a = 0; a < 4; ++a) {
        QCOMPARE((przejscia[{a, a}]), 0);
        for (int b = 0; b < 4; ++b) {
            if (a == b)
                continue;
            // 1000 expected each; the seeded walk is fixed, the margin only says "uniform".
            const int n = przejscia[{a, b}];
            QVERIFY2(n > 850 && n < 1150, qPrintable(QStringLiteral("%1 -> %2: %3").arg(a).arg(b).arg(n)));
        }
    }
}

void TestNawigacja::historiaWstecznaprzod()
{
    TPlansza plansza({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg"),
                      QStringLiteral("d.jpg"), QStringLiteral("e.jpg")});
    Losowo();

    Dalej();
    const QString A = Pokazany();
    Dalej();
    const QString B = Pokazany();
    QVERIFY(!A.isEmpty());
    QVERIFY(B != A);
    QCOMPARE(Historia(), (QStringList{A, B}));

    Wstecz();
    QCOMPARE(Pokazany(), A);
    QCOMPARE(ListaPlikow()->Items(ListaPlikow()->ItemIndex()), A);
    QCOMPARE(Lista->Biezacy, Lista->Pierwszy);
    QCOMPARE(OstatniaNazwa, B);
    QVERIFY(!WsteczDozwolone);

    // From the history, nothing drawn: the name drawn last stays the one to avoid.
    Dalej();
    QCOMPARE(Pokazany(), B);
    QCOMPARE(ListaPlikow()->Items(ListaPlikow()->ItemIndex()), B);
    QCOMPARE(Historia(), (QStringList{A, B}));
    QCOMPARE(Lista->Biezacy, Lista->Ostatni);
    QCOMPARE(OstatniaNazwa, B);
    QVERIFY(WsteczDozwolone);

    Dalej();
    const QString C = Pokazany();
    QVERIFY(C != B);
    QCOMPARE(Historia(), (QStringList{A, B, C}));
    QCOMPARE(OstatniaNazwa, C);
    SprawdzLancuch();

    // Sound off leaves Back usable: it walks to the oldest entry and then adds one in front at
    // every press.
    Wstecz();
    Wstecz();
    QCOMPARE(Pokazany(), A);
    TWezel *najstarszy = Lista->Pierwszy;
    for (int i = 1; i <= 3; ++i) {
        QVERIFY(FOperacje->BWstecz->isEnabled());
        const QString unikana = OstatniaNazwa;
        Wstecz();
        QCOMPARE(Historia().size(), 3 + i);
        QCOMPARE(Lista->Biezacy, Lista->Pierwszy);
        QVERIFY(Lista->Pierwszy != najstarszy);
        najstarszy = Lista->Pierwszy;
        QVERIFY(Lista->Biezacy->Nazwa != unikana);
        QCOMPARE(Pokazany(), Lista->Biezacy->Nazwa);
        QCOMPARE(ListaPlikow()->ItemIndex(), Lista->Biezacy->Indeks);
    }
    QCOMPARE(Historia().mid(3), (QStringList{A, B, C}));
    QCOMPARE(Lista->Ostatni->Nazwa, C);
    SprawdzLancuch();
}

void TestNawigacja::wsteczNaNajstarszymDodajeZPrzodu()
{
    // The draw avoids only the name drawn last, not the picture on screen: with two pictures the
    // new front entry is the very picture that Back has just shown.
    TPlansza plansza({QStringLiteral("dom.jpg"), QStringLiteral("las.jpg")});
    Losowo();
    Dalej();
    const QString A = Pokazany();
    Dalej();
    const QString B = Pokazany();
    Wstecz();
    QCOMPARE(Pokazany(), A);
    TWezel *stary = Lista->Pierwszy;

    Wstecz();
    QCOMPARE(Historia(), (QStringList{A, A, B}));
    QCOMPARE(Lista->Biezacy, Lista->Pierwszy);
    QCOMPARE(Lista->Pierwszy->Nastepny, stary);
    QCOMPARE(stary->Poprzedni, Lista->Pierwszy);
    QCOMPARE(Pokazany(), A);
    QCOMPARE(OstatniaNazwa, A);
    SprawdzLancuch();
}

void TestNawigacja::wyborZListyPoWstecz()
{
    TPlansza plansza({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg"),
                      QStringLiteral("d.jpg")});
    Losowo();
    FParametry->CBNazwy->setChecked(true);
    PokazOkno();
    if (QTest::currentTestFailed())
        return;
    FParametry->CBGlos->setChecked(false);

    Dalej();
    Dalej();
    const QStringList przed = Historia();
    QCOMPARE(przed.size(), 3);
    Wstecz();
    Wstecz();
    QCOMPARE(Lista->Biezacy, Lista->Pierwszy);
    const QString ostatnia = OstatniaNazwa;

    // The pick goes after the newest entry, not after the current one.
    const int k = ListaPlikow()->ItemIndex() == 3 ? 2 : 3;
    KliknijPozycje(k);
    QCOMPARE(ListaPlikow()->ItemIndex(), k);
    QCOMPARE(Pokazany(), ListaPlikow()->Items(k));
    QCOMPARE(Historia(), przed + QStringList{ListaPlikow()->Items(k)});
    QCOMPARE(Lista->Biezacy, Lista->Ostatni);
    QCOMPARE(Lista->Biezacy->Indeks, k);
    QCOMPARE(OstatniaNazwa, ostatnia);
    QVERIFY2(!WsteczDozwolone, "a pick leaves the flag as Back set it");
    QCOMPARE(FOperacje->PNazwa->text(), RdzenNazwy(ListaPlikow()->Items(k)));

    Wstecz();
    QCOMPARE(Pokazany(), przed.last());
    QCOMPARE(Lista->Biezacy->Nazwa, przed.last());

    // The item already selected: shown again, and another entry for it.
    const int zaznaczony = ListaPlikow()->ItemIndex();
    KliknijPozycje(zaznaczony);
    QCOMPARE(ListaPlikow()->ItemIndex(), zaznaczony);
    QCOMPARE(Historia(), (przed + QStringList{ListaPlikow()->Items(k), przed.last()}));
    QCOMPARE(Lista->Biezacy, Lista->Ostatni);
    QCOMPARE(Pokazany(), przed.last());
    SprawdzLancuch();

    // A click in the list while nothing is selected: nothing happens, not even to the word.
    ListaPlikow()->setItemIndex(-1);
    QVERIFY(!FOperacje->PNazwa->isHidden());
    const QStringList historia = Historia();
    TWezel *biezacy = Lista->Biezacy;
    const QPoint puste(ListaPlikow()->viewport()->width() / 2, ListaPlikow()->viewport()->height() - 5);
    QVERIFY(!ListaPlikow()->indexAt(puste).isValid());
    QSignalSpy klikniecia(ListaPlikow(), &TFileListBox::OnClick);
    QTest::mouseClick(ListaPlikow()->viewport(), Qt::LeftButton, {}, puste);
    QCOMPARE(klikniecia.count(), 1);
    QCOMPARE(ListaPlikow()->ItemIndex(), -1);
    QCOMPARE(Historia(), historia);
    QCOMPARE(Lista->Biezacy, biezacy);
    QVERIFY(!FOperacje->PNazwa->isHidden());
    QCOMPARE(Pokazany(), przed.last());
}

void TestNawigacja::wyborZListyPrzyPustejHistorii()
{
    TPlansza plansza;
    ListaPlikow()->setItemIndex(1);
    FOperacje->FileListBox1Click(ListaPlikow());
    QCOMPARE(Historia(), QStringList{QStringLiteral("b.jpg")});
    QCOMPARE(Lista->Pierwszy, Lista->Biezacy);
    QCOMPARE(Lista->Ostatni, Lista->Biezacy);
    QCOMPARE(Lista->Biezacy->Indeks, 1);
    QCOMPARE(Pokazany(), QStringLiteral("b.jpg"));
    QCOMPARE(OstatniaNazwa, QString());
    SprawdzLancuch();
}

void TestNawigacja::wyborAlfabetycznyWHistorii()
{
    TPlansza plansza({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg"),
                      QStringLiteral("d.jpg")});
    Losowo();
    Dalej();
    Dalej();
    const QString B = Pokazany();

    Alfabetycznie();
    ListaPlikow()->setItemIndex(2);
    FOperacje->FileListBox1Click(ListaPlikow());
    QCOMPARE(Historia().size(), 3);
    QCOMPARE(Lista->Ostatni->Nazwa, QStringLiteral("c.jpg"));
    Dalej();
    QCOMPARE(Pokazany(), QStringLiteral("d.jpg"));
    QCOMPARE(Historia().size(), 3);

    Losowo();
    Wstecz();
    QCOMPARE(Pokazany(), B);
    Dalej();
    QCOMPARE(Pokazany(), QStringLiteral("c.jpg"));
    QCOMPARE(ListaPlikow()->ItemIndex(), 2);
    QCOMPARE(Historia().size(), 3);
    QCOMPARE(OstatniaNazwa, QStringLiteral("d.jpg"));
}

void TestNawigacja::przelaczanieKolejnosci()
{
    TPlansza plansza({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg"),
                      QStringLiteral("d.jpg"), QStringLiteral("e.jpg")});
    const int n = ListaPlikow()->Count();

    // Random to alphabetical: alphabetical order goes on from what random order selected.
    Losowo();
    Dalej();
    Dalej();
    TWezel *B = Lista->Biezacy;
    Alfabetycznie();
    Dalej();
    const QString poB = ListaPlikow()->Items((B->Indeks + 1) % n);
    QCOMPARE(Pokazany(), poB);
    QCOMPARE(Lista->Biezacy, B);
    QCOMPARE(Historia().size(), 2);

    // And back: the newest entry is current, so a new draw, which avoids the picture that the
    // alphabetical step showed.
    Losowo();
    Dalej();
    QCOMPARE(Historia().size(), 3);
    QVERIFY(Lista->Biezacy->Nazwa != poB);
    QCOMPARE(Pokazany(), Lista->Biezacy->Nazwa);
    TWezel *C = Lista->Biezacy;

    // With an older entry current, random order continues from it, whatever the alphabetical
    // steps showed in between.
    Wstecz();
    QCOMPARE(Lista->Biezacy, B);
    Alfabetycznie();
    Wstecz();
    Wstecz();
    const QString alfabetyczna = Pokazany();
    QCOMPARE(alfabetyczna, ListaPlikow()->Items((B->Indeks + n - 2) % n));
    Losowo();
    Dalej();
    QCOMPARE(Lista->Biezacy, C);
    QCOMPARE(Pokazany(), C->Nazwa);
    QCOMPARE(ListaPlikow()->ItemIndex(), C->Indeks);
    QCOMPARE(Historia().size(), 3);
    QCOMPARE(OstatniaNazwa, alfabetyczna);
}

void TestNawigacja::wsteczDozwoloneZGlosem_data()
{
    QTest::addColumn<bool>("losowo");
    QTest::newRow("losowo") << true;
    QTest::newRow("alfabetycznie") << false;
}

void TestNawigacja::wsteczDozwoloneZGlosem()
{
    QFETCH(bool, losowo);
    TPlansza plansza({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}, true);
    losowo ? Losowo() : Alfabetycznie();
    PokazOkno();
    if (QTest::currentTestFailed())
        return;
    TFOperacje *okno = FOperacje;
    QSignalSpy tykniecie(okno->Timer1, &QTimer::timeout);

    Wstecz();
    QVERIFY2(!okno->BDalej->isEnabled() && !okno->BWstecz->isEnabled(), "a presentation with sound locks");
    QVERIFY(tykniecie.wait(5000));
    QTRY_VERIFY(okno->BDalej->isEnabled());
    QVERIFY(okno->BGrajAgain->isEnabled());
    QCOMPARE(okno->BWstecz->isEnabled(), !losowo);
    QCOMPARE(WsteczDozwolone, !losowo);

    Dalej();
    QVERIFY(!okno->BWstecz->isEnabled());
    QVERIFY(tykniecie.wait(5000));
    QTRY_VERIFY(okno->BDalej->isEnabled());
    QVERIFY(okno->BWstecz->isEnabled());
    QVERIFY(WsteczDozwolone);
}

void TestNawigacja::kazdyKrokUkrywaNazwe_data()
{
    QTest::addColumn<bool>("losowo");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("krok");

    QTest::newRow("alfabetycznie dalej") << false << 0 << QStringLiteral("dalej");
    QTest::newRow("alfabetycznie wstecz") << false << -1 << QStringLiteral("wstecz");
    QTest::newRow("losowo dalej") << true << -1 << QStringLiteral("dalej");
    QTest::newRow("losowo wstecz") << true << -1 << QStringLiteral("wstecz");
    QTest::newRow("wybór z listy") << false << 1 << QStringLiteral("wybór");
}

void TestNawigacja::kazdyKrokUkrywaNazwe()
{
    QFETCH(bool, losowo);
    QFETCH(int, start);
    QFETCH(QString, krok);

    // Every step lands on a picture that cannot be loaded: the word of the picture before must
    // be gone, and presentation shows nothing new.
    TPlansza plansza({QStringLiteral("a.jpg"), QStringLiteral("zepsuty.jpg")});
    QFile zepsuty(plansza.program.Zasoby() + QStringLiteral("/zepsuty.jpg"));
    QVERIFY(zepsuty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    zepsuty.write("to nie jest obrazek");
    zepsuty.close();

    FParametry->CBNazwy->setChecked(true);
    losowo ? Losowo() : Alfabetycznie();
    ListaPlikow()->setItemIndex(start);
    OstatniaNazwa = QStringLiteral("a.jpg");
    FOperacje->PNazwa->setText(QStringLiteral("poprzednie"));
    FOperacje->PNazwa->setVisible(true);

    if (krok == QLatin1String("dalej"))
        Dalej();
    else if (krok == QLatin1String("wstecz"))
        Wstecz();
    else
        FOperacje->FileListBox1Click(ListaPlikow());

    QVERIFY(FOperacje->PNazwa->isHidden());
    QCOMPARE(ListaPlikow()->ItemIndex(), 1);
    QCOMPARE(FOperacje->Image1->RozmiarObrazu(), QSize());

    // Navigation goes on from the picture that could not be shown.
    Dalej();
    QCOMPARE(ListaPlikow()->ItemIndex(), 0);
    QCOMPARE(Pokazany(), QStringLiteral("a.jpg"));
    QVERIFY(!FOperacje->PNazwa->isHidden());
    QCOMPARE(FOperacje->PNazwa->text(), QStringLiteral("a"));
}

void TestNawigacja::pustyKatalog()
{
    TPlansza plansza;
    Losowo();
    Dalej();
    const QSize obraz = FOperacje->Image1->RozmiarObrazu();
    QVERIFY(obraz.isValid());
    const QString pusty = plansza.program.Katalog() + QStringLiteral("/pusty");
    QVERIFY(QDir().mkpath(pusty));
    {
        TOdpowiadacz odpowiadacz;
        FParametry->DEKatalog->setText(pusty);
        QCOMPARE(odpowiadacz.Teksty.size(), 1);
    }
    QCOMPARE(ListaPlikow()->Count(), 0);

    // The buttons are disabled now; the handlers are called directly, as the settings' OK and
    // the first show call Next, to show that they themselves read nothing outside the catalogue.
    for (bool losowo : {true, false}) {
        losowo ? Losowo() : Alfabetycznie();
        WsteczDozwolone = false;
        KierunekNaprzod = true;
        FOperacje->PNazwa->setVisible(true);
        FOperacje->BDalejClick(nullptr);
        FOperacje->BWsteczClick(nullptr);
        FOperacje->FileListBox1Click(nullptr);
        QVERIFY(!Lista->Pierwszy);
        QVERIFY(!WsteczDozwolone);
        QVERIFY(KierunekNaprzod);
        QVERIFY(!FOperacje->PNazwa->isHidden());
        QCOMPARE(ListaPlikow()->ItemIndex(), -1);
    }
    QCOMPARE(FOperacje->Image1->RozmiarObrazu(), obraz);
}

void TestNawigacja::zmianaKataloguCzysciHistorie()
{
    TPlansza plansza;
    Losowo();
    for (int i = 0; i < 4; ++i)
        Dalej();
    Wstecz();
    QVERIFY(Lista->Biezacy->Nastepny);

    // A second directory whose two pictures have widths of their own too.
    const QString drugi = plansza.program.Katalog() + QStringLiteral("/drugi");
    QVERIFY(QDir().mkpath(drugi));
    ZapiszJpeg(drugi, QStringLiteral("x.jpg"), QSize(40, 30));
    ZapiszJpeg(drugi, QStringLiteral("y.jpg"), QSize(41, 30));
    FParametry->DEKatalog->setText(drugi);
    QCOMPARE(ListaPlikow()->Count(), 2);
    QVERIFY(!Lista->Pierwszy);
    QVERIFY(!Lista->Biezacy);
    QVERIFY(!Lista->Ostatni);
    QVERIFY(OstatniaNazwa.isEmpty());

    // Next from the old current entry would have shown an old name; the new directory is drawn.
    Dalej();
    QCOMPARE(Historia().size(), 1);
    QVERIFY(Lista->Biezacy->Nazwa == QLatin1String("x.jpg") || Lista->Biezacy->Nazwa == QLatin1String("y.jpg"));
    QCOMPARE(Pokazany(), Lista->Biezacy->Nazwa);
    QCOMPARE(KatalogObrazkow, drugi + QDir::separator());
    Wstecz();
    QCOMPARE(Historia().size(), 2);
    QCOMPARE(Pokazany(), Lista->Biezacy->Nazwa);
    SprawdzLancuch();
}

namespace {

// The pictures decoded ahead come and go with the decoding thread's progress; the heap is read
// once it has done all it was asked, so that both readings hold the same pictures.
qint64 ZajetaPamiec()
{
    QDeadlineTimer termin(10000);
    while (!FOperacje->Image1->DekoderZgory()->Bezczynny() && !termin.hasExpired())
        QThread::msleep(1);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
#else
    return -1;
#endif
}

} // namespace

void TestNawigacja::dziesiecTysiecyKrokow()
{
    TPlansza plansza;
    Losowo();
    // The first steps settle what every presentation keeps once (the decoded picture and such).
    const int rozgrzewka = 50;
    for (int i = 0; i < rozgrzewka; ++i)
        Dalej();
    const qint64 przed = ZajetaPamiec();

    const int krokow = 10000;
    for (int i = 0; i < krokow; ++i)
        Dalej();

    const qint64 po = ZajetaPamiec();
    const QStringList h = Historia();
    QCOMPARE(h.size(), rozgrzewka + krokow);
    for (int i = 1; i < h.size(); ++i)
        QVERIFY(h[i] != h[i - 1]);
    QCOMPARE(Lista->Biezacy, Lista->Ostatni);
    QCOMPARE(ListaPlikow()->Count(), 3);
    QCOMPARE(ListaPlikow()->model()->rowCount(), 3);
    SprawdzLancuch();

    if (przed < 0)
        QSKIP("no heap statistics on this C library");
    // Each step may keep one node, its short name included, and nothing else: a node with a copy
    // of a short name takes about 112 bytes of heap; any presentation that kept its picture,
    // path or timer would be far beyond this.
    const qint64 naWezel = 128;
    const qint64 luz = 256 * 1024;
    qInfo("heap growth over %d steps: %lld bytes (%.1f bytes per step)", krokow, po - przed,
          double(po - przed) / krokow);
    QVERIFY2(po - przed <= krokow * naWezel + luz,
             qPrintable(QStringLiteral("heap grew by %1 bytes").arg(po - przed)));
}

void TestNawigacja::przytnijNazwe_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("wynik");

    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // 4 bytes
    const QString a = QStringLiteral("ą"); // 2 bytes
    const QString euro = QString::fromUtf8("\xE2\x82\xAC"); // 3 bytes
    QTest::newRow("pusta") << QString() << QString();
    QTest::newRow("krótka polska") << QStringLiteral("żółw.jpg") << QStringLiteral("żółw.jpg");
    QTest::newRow("dokładnie 255 bajtów") << Bajty(255) << Bajty(255);
    QTest::newRow("256 bajtów ASCII") << Bajty(256) << Bajty(255);
    QTest::newRow("300 bajtów ASCII") << Bajty(300) << Bajty(255);
    QTest::newRow("ą kończy się na 255. bajcie") << Bajty(253) + a + QStringLiteral("b") << Bajty(253) + a;
    QTest::newRow("ą przecięte") << Bajty(254) + a << Bajty(254);
    QTest::newRow("same ł") << QString(128, QChar(0x142)) << QString(127, QChar(0x142));
    QTest::newRow("€ przecięte po 2 bajtach") << Bajty(253) + euro << Bajty(253);
    QTest::newRow("emoji mieści się") << Bajty(251) + emoji + QStringLiteral("b") << Bajty(251) + emoji;
    QTest::newRow("emoji przecięte po 1 bajcie") << Bajty(254) + emoji << Bajty(254);
    QTest::newRow("emoji przecięte po 3 bajtach") << Bajty(252) + emoji + QStringLiteral(".jpg") << Bajty(252);
    QTest::newRow("polska nazwa z emoji na granicy")
        << QString(125, QChar(0x17C)) + QStringLiteral("ab") + emoji + QStringLiteral("kot.jpg")
        << QString(125, QChar(0x17C)) + QStringLiteral("ab");
}

void TestNawigacja::przytnijNazwe()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, wynik);
    const QString p = PrzytnijNazwe(nazwa);
    QCOMPARE(p, wynik);
    QVERIFY(p.toUtf8().size() <= 255);
    QVERIFY(nazwa.startsWith(p));
    QCOMPARE(QString::fromUtf8(p.toUtf8()), p);
}

void TestNawigacja::najdluzszeNazwyWKatalogu_data()
{
    QTest::addColumn<QString>("pierwsza");
    QTest::addColumn<QString>("druga");

    // The longest names the file system takes, 255 bytes, differing only in their last character
    // before the extension: a cut one byte too short would make them one name.
    const QString jpg = QStringLiteral(".jpg");
    QTest::newRow("polskie litery") << Bajty(249) + QStringLiteral("ą") + jpg << Bajty(249) + QStringLiteral("ę") + jpg;
    QTest::newRow("emoji") << Bajty(247) + QString::fromUtf8("\xF0\x9F\x98\x80") + jpg
                           << Bajty(247) + QString::fromUtf8("\xF0\x9F\x98\x81") + jpg;
    QTest::newRow("różnica w ostatnim bajcie") << Bajty(250) + QStringLiteral("a") + jpg
                                              << Bajty(250) + QStringLiteral("b") + jpg;
}

void TestNawigacja::najdluzszeNazwyWKatalogu()
{
    QFETCH(QString, pierwsza);
    QFETCH(QString, druga);
    QCOMPARE(pierwsza.toUtf8().size(), 255);
    QCOMPARE(druga.toUtf8().size(), 255);

    TPlansza plansza({pierwsza, druga});
    QCOMPARE(ListaPlikow()->Count(), 2);
    Losowo();
    for (int i = 0; i < 8; ++i) {
        Dalej();
        QVERIFY(Lista->Biezacy->Nazwa == pierwsza || Lista->Biezacy->Nazwa == druga);
        QCOMPARE(Pokazany(), Lista->Biezacy->Nazwa);
        if (Lista->Biezacy->Poprzedni)
            QVERIFY(Lista->Biezacy->Nazwa != Lista->Biezacy->Poprzedni->Nazwa);
    }
    // A pick keeps the whole name too.
    ListaPlikow()->setItemIndex(1);
    FOperacje->FileListBox1Click(ListaPlikow());
    QCOMPARE(Lista->Ostatni->Nazwa, ListaPlikow()->Items(1));
    QCOMPARE(Pokazany(), ListaPlikow()->Items(1));
}

void TestNawigacja::losowanieZawszeSieKonczy_data()
{
    QTest::addColumn<QStringList>("nazwy");
    QTest::addColumn<QString>("unikana");
    QTest::addColumn<QList<int>>("dozwolone");

    // No file system here takes names over 255 bytes, so the draw is fed such names directly, cut
    // as LosowyIndeks cuts the catalogue's names.
    const QString dluga = Bajty(300);
    const QString cieta = PrzytnijNazwe(dluga);
    QTest::newRow("jedna nazwa, ta sama") << QStringList{QStringLiteral("kot.jpg")} << QStringLiteral("kot.jpg")
                                         << QList<int>{0};
    QTest::newRow("wszystkie zgodne w 255 bajtach")
        << QStringList{dluga + QStringLiteral("1.jpg"), dluga + QStringLiteral("2.jpg"), dluga + QStringLiteral("3.jpg")}
        << cieta << QList<int>{0, 1, 2};
    QTest::newRow("dwie zgodne, jedna inna")
        << QStringList{dluga + QStringLiteral("1.jpg"), QStringLiteral("kot.jpg"), dluga + QStringLiteral("2.jpg")}
        << cieta << QList<int>{1};
    QTest::newRow("jedna inna wśród wielu")
        << (QStringList(40, dluga + QStringLiteral(".jpg")) << QStringLiteral("pies.jpg")) << cieta << QList<int>{40};
    QTest::newRow("unikana spoza katalogu")
        << QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")} << QStringLiteral("z.jpg")
        << QList<int>{0, 1};
}

void TestNawigacja::losowanieZawszeSieKonczy()
{
    QFETCH(QStringList, nazwy);
    QFETCH(QString, unikana);
    QFETCH(QList<int>, dozwolone);

    // A draw that cannot end fails here instead of hanging the test run.
    qint64 odczytow = 0;
    const auto nazwa = [&nazwy, &odczytow](int i) {
        if (++odczytow > 1000000)
            throw std::runtime_error("the draw does not end");
        return PrzytnijNazwe(nazwy.at(i));
    };
    QSet<int> wylosowane;
    for (quint32 ziarno = 1; ziarno <= 200; ++ziarno) {
        RandSeed(ziarno);
        odczytow = 0;
        QString wybrana;
        const int p = LosujPozycje(int(nazwy.size()), nazwa, unikana, &wybrana);
        QVERIFY2(dozwolone.contains(p), qPrintable(QString::number(p)));
        QCOMPARE(wybrana, PrzytnijNazwe(nazwy.at(p)));
        wylosowane.insert(p);
    }
    // Where several positions may come, the draw reaches them all.
    QCOMPARE(wylosowane.size(), int(dozwolone.size()));
}

QTEST_MAIN(TestNawigacja)
#include "tst_nawigacja.moc"
