// The program-wide variables: after ZniszczOkna() each is back at its start value, whatever the
// program did before, so that the next test starts like a fresh program.
#include <QTest>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "about/uoprogramie.h"
#include "app/okna.h"
#include "app/stan_programu.h"
#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "main_window/uoperacje.h"
#include "opcje/topcje.h"
#include "settings/tdirectoryedit.h"
#include "settings/uparametry.h"
#include "sound/u_pudlo.h"
#include "testutil.h"

class TestStanProgramu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void poczatek();
    void poZniszczeniuOkien();
};

// A program that has not yet made its windows has every variable at its start value.
void TestStanProgramu::poczatek()
{
#define ZOBRILO_SPRAWDZ(typ, nazwa, start) QCOMPARE(nazwa, static_cast<typ>(start));
    ZOBRILO_STAN_PROGRAMU(ZOBRILO_SPRAWDZ)
#undef ZOBRILO_SPRAWDZ
}

void TestStanProgramu::poZniszczeniuOkien()
{
    {
        TProgram program({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}, {QStringLiteral("a.wav"),
                                                                                QStringLiteral("b.wav")});
        // Moves every variable away from its start value, the way a user would.
        FParametry->CBGlos->setChecked(false);
        FParametry->DEKatalog->setText(program.Zasoby() + QStringLiteral("/"));
        FParametry->RBRandom->setChecked(true);
        FOperacje->show();
        FOperacje->BDalejClick(FOperacje->BDalej);
        FParametry->RBAlph->setChecked(true);
        FOperacje->BDalejClick(FOperacje->BDalej);
        FParametry->RBRandom->setChecked(true);
        FOperacje->BWsteczClick(FOperacje->BWstecz);

        QVERIFY(FOperacje && FOprogramie && FParametry && Lista && Pudlo);
        QVERIFY(!WsteczDozwolone);
        QVERIFY(!KatalogObrazkow.isEmpty());
        QVERIFY(JestDzwiek);
        QVERIFY(!OstatniaNazwa.isEmpty());
        QVERIFY(KierunekNaprzod);
        QVERIFY(!PierwszeWczytanie);
        QVERIFY(KatalogZmieniony);
        QCOMPARE(LiczbaObrazkow, 2);
    } // ~TProgram calls ZniszczOkna()

#define ZOBRILO_SPRAWDZ(typ, nazwa, start) QCOMPARE(nazwa, static_cast<typ>(start));
    ZOBRILO_STAN_PROGRAMU(ZOBRILO_SPRAWDZ)
#undef ZOBRILO_SPRAWDZ
}

QTEST_MAIN(TestStanProgramu)

#include "tst_stan_programu.moc"
