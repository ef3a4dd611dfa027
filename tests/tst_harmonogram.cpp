#include <QTest>

#include <algorithm>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include "pokaz_mi/trunda.h"
#include "profil/harmonogram.h"
#include "profil/dziennik.h"
#include "profil/odczyt_dziennika.h"

namespace {

// One round as the test writes it: the word asked and its picks, '+' right and '-' wrong
// ("-+": wrong, then right). A round with no '+' is cut short by the sitting's end.
struct Runda {
    const char *obrazek;
    const char *wybory;
};

TSesja Sesja(const QList<Runda> &rundy, int dzien = 1)
{
    TSesja sesja;
    QDateTime czas(QDate(2026, 12, dzien), QTime(10, 0));
    auto dodaj = [&](const char *zdarzenie, const QString &obrazek, const QString &wartosc) {
        czas = czas.addSecs(2);
        sesja.zdarzenia.append({czas, QString::fromLatin1(zdarzenie), obrazek, wartosc});
    };
    dodaj(Zdarzenie::Poczatek, {}, QStringLiteral("/zasoby"));
    for (const Runda &r : rundy) {
        const QString obrazek = QString::fromUtf8(r.obrazek);
        dodaj(Zdarzenie::Pytanie, obrazek, obrazek + QStringLiteral("|inny.jpg"));
        for (const char *w = r.wybory; *w; ++w)
            dodaj(Zdarzenie::Wybor, *w == '+' ? obrazek : QStringLiteral("inny.jpg"),
                  QLatin1String(*w == '+' ? "dobrze" : "zle"));
    }
    dodaj(Zdarzenie::Koniec, {}, {});
    return sesja;
}

// A word's history over sittings as one string: per sitting '+' found, '-' missed, '.' not
// asked.
QList<TSesja> Historia(const char *obrazek, const char *sesje)
{
    QList<TSesja> wynik;
    int dzien = 1;
    for (const char *s = sesje; *s; ++s, ++dzien) {
        // Every sitting asks some other word too, so that a '.' is still a sitting of the game.
        QList<Runda> rundy = {{"tlo.jpg", "+"}};
        if (*s == '+')
            rundy.append(Runda{obrazek, "+"});
        else if (*s == '-')
            rundy.append(Runda{obrazek, "-+"});
        wynik.append(Sesja(rundy, dzien));
    }
    return wynik;
}

QStringList Slowa(int n)
{
    QStringList slowa;
    for (int i = 0; i < n; ++i)
        slowa << QStringLiteral("s%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    return slowa;
}

} // namespace

// The schedule of the "show me" game, worked out from logs the test makes.
class TestHarmonogram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stanZHistorii_data();
    void stanZHistorii();
    void znalezioneTylkoGdyKazdaRundaOdRazu();
    void sesjaBezZakonczonejRundyNieLiczySie();
    void zDziennikaNaDysku();
    void najpierwZaleglePotemNowe();
    void najwyzejNoweNaRaz();
    void znaneWracajaGdySesjaKrotka();
    void pomylkaWracaPoKilkuRundach();
    void nigdyDwaRazyZRzedu();
    void usunieteNieWraca();
    void poUsunieciuInneSlowo();
    void chwilaPodpowiedzi_data();
    void chwilaPodpowiedzi();
};

void TestHarmonogram::stanZHistorii_data()
{
    QTest::addColumn<QString>("historia");
    QTest::addColumn<QString>("stan");
    QTest::addColumn<int>("seria");
    QTest::addColumn<int>("termin");
    QTest::addColumn<int>("trafione");

    // Sitting n found with run r: due at n + 2^(r-1). Missed: due at n + 1.
    QTest::newRow("nigdy") << "" << "nowe" << 0 << 0 << 0;
    QTest::newRow("nie pytane") << "..." << "nowe" << 0 << 0 << 0;
    QTest::newRow("raz") << "+" << "w-nauce" << 1 << 2 << 1;
    QTest::newRow("dwa") << "++" << "w-nauce" << 2 << 4 << 2;
    QTest::newRow("trzy to znane") << "+++" << "znane" << 3 << 7 << 3;
    QTest::newRow("z przerwami") << "+.+..+" << "znane" << 3 << 10 << 3;
    QTest::newRow("piec to opanowane") << "+++++" << "opanowane" << 5 << 21 << 5;
    QTest::newRow("pomylka od nowa") << "+++-" << "w-nauce" << 0 << 5 << 3;
    QTest::newRow("po pomylce") << "++-++" << "w-nauce" << 2 << 7 << 4;
    QTest::newRow("tylko pomylki") << "--" << "w-nauce" << 0 << 3 << 0;
}

void TestHarmonogram::stanZHistorii()
{
    QFETCH(QString, historia);
    QFETCH(QString, stan);
    QFETCH(int, seria);
    QFETCH(int, termin);
    QFETCH(int, trafione);
    THarmonogram h({QStringLiteral("kot.jpg"), QStringLiteral("tlo.jpg")}, 1);
    h.Wczytaj(Historia("kot.jpg", historia.toLatin1().constData()));
    QCOMPARE(h.Sesje(), historia.size());
    const THarmonogram::TSlowo s = h.Slowo(QStringLiteral("kot.jpg"));
    QCOMPARE(THarmonogram::NazwaStanu(s.stan), stan);
    QCOMPARE(s.seria, seria);
    QCOMPARE(s.termin, termin);
    QCOMPARE(s.sesjeTrafione, trafione);
    QCOMPARE(s.sesje.size(), historia.size() - historia.count(QLatin1Char('.')));
}

void TestHarmonogram::znalezioneTylkoGdyKazdaRundaOdRazu()
{
    THarmonogram h({QStringLiteral("kot.jpg"), QStringLiteral("pies.jpg")}, 1);
    h.Wczytaj({Sesja({{"kot.jpg", "+"}, {"pies.jpg", "-+"}, {"kot.jpg", "-+"}, {"pies.jpg", "+"}})});
    QCOMPARE(h.Slowo(QStringLiteral("kot.jpg")).sesjeTrafione, 0);
    QCOMPARE(h.Slowo(QStringLiteral("pies.jpg")).sesjeTrafione, 0);
    QCOMPARE(h.Slowo(QStringLiteral("kot.jpg")).termin, 2);
    // A word of the log outside the set changes nothing.
    THarmonogram tylkoKot({QStringLiteral("kot.jpg")}, 1);
    tylkoKot.Wczytaj({Sesja({{"kot.jpg", "+"}, {"mysz.jpg", "-+"}})});
    QCOMPARE(tylkoKot.Slowo(QStringLiteral("kot.jpg")).seria, 1);
    QCOMPARE(tylkoKot.Slowo(QStringLiteral("mysz.jpg")).sesje.size(), 0);
}

void TestHarmonogram::sesjaBezZakonczonejRundyNieLiczySie()
{
    THarmonogram h({QStringLiteral("kot.jpg")}, 1);
    // The viewer's sitting (no question at all) and a game cut short before the right pick.
    TSesja przegladarka;
    przegladarka.zdarzenia.append({QDateTime(QDate(2026, 12, 1), QTime(9, 0)), QString::fromLatin1(Zdarzenie::Obrazek),
                                   QStringLiteral("kot.jpg"), {}});
    h.Wczytaj({przegladarka, Sesja({{"kot.jpg", "--"}}), Sesja({{"kot.jpg", "+"}})});
    QCOMPARE(h.Sesje(), 1);
    QCOMPARE(h.Slowo(QStringLiteral("kot.jpg")).sesje, QList<int>{1});
}

void TestHarmonogram::zDziennikaNaDysku()
{
    // The whole road: sittings written by the log's own writer, read back from the folder.
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    for (int i = 0; i < 3; ++i) {
        TDziennik d(katalog.path());
        QVERIFY(d.Pisze());
        d.Zapisz(QString::fromLatin1(Zdarzenie::Poczatek), {}, QStringLiteral("/zasoby"));
        d.Zapisz(QString::fromLatin1(Zdarzenie::Pytanie), QStringLiteral("żaba.jpg"), QStringLiteral("żaba.jpg|kot.jpg"));
        d.Zapisz(QString::fromLatin1(Zdarzenie::Wybor), QStringLiteral("żaba.jpg"), QStringLiteral("dobrze"));
        d.Zapisz(QString::fromLatin1(Zdarzenie::Koniec));
        // Sittings are named by their start to the millisecond.
        QTest::qWait(5);
    }
    const QList<TSesja> sesje = CzytajSesje(katalog.path());
    QCOMPARE(sesje.size(), 3);
    THarmonogram h({QStringLiteral("kot.jpg"), QStringLiteral("żaba.jpg")}, 1);
    h.Wczytaj(sesje);
    QCOMPARE(h.Slowo(QStringLiteral("żaba.jpg")).stan, THarmonogram::TStan::Znane);
    QCOMPARE(h.Slowo(QStringLiteral("kot.jpg")).stan, THarmonogram::TStan::Nowe);
}

void TestHarmonogram::najpierwZaleglePotemNowe()
{
    // s00 missed at sitting 2 (due 3), s01 found at 1 and 2 (due 4), s02 found at 2 (due 3),
    // s03 found at 1 only (due 2): the most overdue first, then the new ones.
    const QStringList slowa = Slowa(6);
    THarmonogram h(slowa, 7, 2);
    h.minimum = 0;
    h.Wczytaj({Sesja({{"s01.jpg", "+"}, {"s03.jpg", "+"}}, 1),
               Sesja({{"s00.jpg", "-+"}, {"s01.jpg", "+"}, {"s02.jpg", "+"}}, 2)});
    QCOMPARE(h.Sesje(), 2);
    const QStringList kolejka = {h.Nastepne(), h.Nastepne(), h.Nastepne(), h.Nastepne(), h.Nastepne()};
    QCOMPARE(kolejka.at(0), QStringLiteral("s03.jpg"));
    QCOMPARE(QSet<QString>(kolejka.begin() + 1, kolejka.begin() + 3),
             (QSet<QString>{QStringLiteral("s00.jpg"), QStringLiteral("s02.jpg")}));
    QCOMPARE(kolejka.mid(3), (QStringList{QStringLiteral("s04.jpg"), QStringLiteral("s05.jpg")}));
    // s01 is not due (sitting 4): with no minimum to fill it stays out of the first pass.
    QVERIFY(!kolejka.contains(QStringLiteral("s01.jpg")));
}

void TestHarmonogram::najwyzejNoweNaRaz()
{
    for (int naRaz : {1, 2, 3}) {
        // A word still missed keeps new ones out: the child learns a few at a time.
        THarmonogram h(Slowa(10), 3, naRaz);
        QSet<QString> zadane;
        for (int runda = 0; runda < 40; ++runda) {
            const QString s = h.Nastepne();
            zadane.insert(s);
            h.Wynik(s, runda % 3 != 0 && s != QStringLiteral("s00.jpg"));
        }
        QCOMPARE(zadane.size(), naRaz);

        // Each pass the child gets right lets naRaz more in, in the set's order.
        THarmonogram dobrze(Slowa(10), 3, naRaz);
        QStringList kolejnosc;
        for (int przejscie = 1; przejscie <= 3; ++przejscie) {
            QSet<QString> przejscia;
            const int wPrzejsciu = std::min(10, naRaz * przejscie);
            for (int runda = 0; runda < wPrzejsciu; ++runda) {
                const QString s = dobrze.Nastepne();
                przejscia.insert(s);
                if (!kolejnosc.contains(s))
                    kolejnosc << s;
                dobrze.Wynik(s, true);
            }
            QCOMPARE(przejscia.size(), wPrzejsciu);
        }
        QCOMPARE(kolejnosc, Slowa(10).mid(0, std::min(10, naRaz * 3)));
    }
}

void TestHarmonogram::znaneWracajaGdySesjaKrotka()
{
    // All four words known and not due: a sitting still has words, the soonest due first.
    const QStringList slowa = Slowa(4);
    QList<TSesja> sesje;
    for (int dzien = 1; dzien <= 3; ++dzien)
        sesje.append(Sesja({{"s00.jpg", "+"}, {"s01.jpg", "+"}, {"s02.jpg", "+"}, {"s03.jpg", "+"}}, dzien));
    sesje.append(Sesja({{"s02.jpg", "+"}}, 4));
    THarmonogram h(slowa, 5, 2);
    h.Wczytaj(sesje);
    QCOMPARE(h.Slowo(QStringLiteral("s00.jpg")).termin, 7);
    QCOMPARE(h.Slowo(QStringLiteral("s02.jpg")).termin, 12);
    h.minimum = 3;
    const QString pierwsze = h.Nastepne();
    QCOMPARE(h.Kolejka().size(), 2);
    QVERIFY(pierwsze != QStringLiteral("s02.jpg"));
    QVERIFY(!h.Kolejka().contains(QStringLiteral("s02.jpg")));
}

void TestHarmonogram::pomylkaWracaPoKilkuRundach()
{
    THarmonogram h(Slowa(8), 11, 8);
    const QString pomylone = h.Nastepne();
    h.Wynik(pomylone, false);
    QStringList dalej;
    for (int i = 0; i < h.powrotPo; ++i) {
        dalej << h.Nastepne();
        h.Wynik(dalej.last(), true);
    }
    QCOMPARE(dalej.indexOf(pomylone), h.powrotPo - 1);
    // With too few words left, those asked already come in between.
    THarmonogram dwa(Slowa(2), 11, 2);
    const QString a = dwa.Nastepne();
    dwa.Wynik(a, true);
    const QString b = dwa.Nastepne();
    dwa.Wynik(b, false);
    QCOMPARE(dwa.Nastepne(), a);
    QCOMPARE(dwa.Nastepne(), b);
}

void TestHarmonogram::nigdyDwaRazyZRzedu()
{
    THarmonogram h(Slowa(3), 13, 3);
    QString poprzednie;
    for (int runda = 0; runda < 60; ++runda) {
        const QString s = h.Nastepne();
        QVERIFY2(s != poprzednie, qPrintable(QStringLiteral("round %1: %2 again").arg(runda).arg(s)));
        h.Wynik(s, runda % 4 != 1);
        poprzednie = s;
    }
}

void TestHarmonogram::usunieteNieWraca()
{
    THarmonogram h(Slowa(4), 17, 4);
    const QString zepsute = h.Nastepne();
    h.Wynik(zepsute, false);
    h.Usun(zepsute);
    for (int runda = 0; runda < 30; ++runda)
        QVERIFY(h.Nastepne() != zepsute);
    THarmonogram pusty({}, 1);
    QCOMPARE(pusty.Nastepne(), QString());
}

void TestHarmonogram::poUsunieciuInneSlowo()
{
    // A first sitting plans two new words; both break: the next new ones take their place, and
    // with one left another joins, so that no word is asked round after round alone.
    THarmonogram h(Slowa(6), 19, 2);
    const QString a = h.Nastepne();
    const QString b = h.Nastepne();
    QCOMPARE(QSet<QString>({a, b}), (QSet<QString>{QStringLiteral("s00.jpg"), QStringLiteral("s01.jpg")}));
    h.Usun(a);
    QSet<QString> potem;
    for (int runda = 0; runda < 6; ++runda) {
        const QString s = h.Nastepne();
        QVERIFY(s != a);
        potem.insert(s);
        // Missed each time: no new word joins for words learnt, only for the one gone.
        h.Wynik(s, false);
    }
    QCOMPARE(potem, (QSet<QString>{b, QStringLiteral("s02.jpg")}));
    h.Usun(b);
    h.Usun(QStringLiteral("s02.jpg"));
    potem.clear();
    for (int runda = 0; runda < 6; ++runda)
        potem.insert(h.Nastepne());
    QCOMPARE(potem, (QSet<QString>{QStringLiteral("s03.jpg"), QStringLiteral("s04.jpg")}));
}

void TestHarmonogram::chwilaPodpowiedzi_data()
{
    QTest::addColumn<bool>("bezBledow");
    QTest::addColumn<QString>("historia");
    QTest::addColumn<int>("chwila");
    const int odRazu = int(TChwilaPodpowiedzi::OdRazu), poChwili = int(TChwilaPodpowiedzi::PoChwili),
              poDwoch = int(TChwilaPodpowiedzi::PoDwochBledach), nigdy = int(TChwilaPodpowiedzi::Nigdy);
    QTest::newRow("errorless, new") << true << "" << odRazu;
    QTest::newRow("errorless, one sitting") << true << "+" << odRazu;
    QTest::newRow("errorless, missed once") << true << "-" << odRazu;
    QTest::newRow("errorless, two sittings") << true << "++" << poChwili;
    QTest::newRow("errorless, missed after two") << true << "+.+-" << poChwili;
    QTest::newRow("errorless, known") << true << "+++" << nigdy;
    QTest::newRow("errorless, mastered") << true << "+++++" << nigdy;
    QTest::newRow("try, new") << false << "" << poDwoch;
    QTest::newRow("try, known") << false << "+++" << poDwoch;
}

void TestHarmonogram::chwilaPodpowiedzi()
{
    QFETCH(bool, bezBledow);
    QFETCH(QString, historia);
    QFETCH(int, chwila);
    THarmonogram h({QStringLiteral("kot.jpg"), QStringLiteral("tlo.jpg")}, 1);
    h.Wczytaj(Historia("kot.jpg", historia.toLatin1().constData()));
    QCOMPARE(int(ChwilaPodpowiedzi(bezBledow ? TPodpowiedzi::BezBledow : TPodpowiedzi::Sprobuj,
                                   h.Slowo(QStringLiteral("kot.jpg")))),
             chwila);
    // The round keeps to it: at once when the word has been said, after the while (or the first
    // error), after two errors, or never.
    TRunda r(TSklad{1, {0, 1, 2, 3}}, TChwilaPodpowiedzi(chwila));
    QVERIFY(!r.Podpowiedz());
    r.SlowoPowiedziane();
    QCOMPARE(r.Podpowiedz(), chwila == int(TChwilaPodpowiedzi::OdRazu));
    TRunda poBledzie = r;
    r.PokazPodpowiedz();
    QCOMPARE(r.Podpowiedz(), chwila == int(TChwilaPodpowiedzi::OdRazu) || chwila == int(TChwilaPodpowiedzi::PoChwili));
    QCOMPARE(poBledzie.Wybierz(0), TRunda::TWybor::Zle);
    QCOMPARE(poBledzie.Podpowiedz(), chwila == int(TChwilaPodpowiedzi::OdRazu) || chwila == int(TChwilaPodpowiedzi::PoChwili));
    QCOMPARE(poBledzie.Wybierz(2), TRunda::TWybor::Zle);
    QCOMPARE(poBledzie.Podpowiedz(), chwila != int(TChwilaPodpowiedzi::Nigdy));
    QCOMPARE(poBledzie.Wybierz(1), TRunda::TWybor::Dobrze);
    QVERIFY(!poBledzie.Podpowiedz());
}

QTEST_GUILESS_MAIN(TestHarmonogram)
#include "tst_harmonogram.moc"
