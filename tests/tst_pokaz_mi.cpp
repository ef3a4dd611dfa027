// The "show me" game: its rules apart from the window, and the window itself on a folder made
// here, its words heard through the test run's sound server, its picks by mouse and keys, its
// bad inputs and the lines of the child's log.
#include <QTest>

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QAccessible>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "app/argumenty.h"
#include "platform/pliki.h"
#include "pokaz_mi/pochwala.h"
#include "pokaz_mi/trunda.h"
#include "pokaz_mi/upokazmi.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "profil/odczyt_dziennika.h"
#include "profil/tprofil.h"
#include "profil/zestaw.h"
#include "sound/zrodlo_dzwieku.h"
#include "sluchanie.h"
#include "testutil.h"

namespace {

// The words of the test folder, each with a tone of its own so that the listener tells them apart.
struct TSlowo
{
    const char *nazwa;
    double f;
};
constexpr TSlowo Slowa[] = {{"kot", 440}, {"pies", 660}, {"dom", 880}, {"auto", 550}};

void Klawisz(QWidget *okno, int klawisz, bool powtorzony = false)
{
    QKeyEvent zdarzenie(QEvent::KeyPress, klawisz, Qt::NoModifier, QString(), powtorzony);
    QApplication::sendEvent(okno, &zdarzenie);
}

QByteArray Skrot(const QString &sciezka)
{
    return QCryptographicHash::hash(Tresc(sciezka), QCryptographicHash::Sha1);
}

} // namespace

class TestPokazMi : public QObject
{
    Q_OBJECT

private:
    TNasluch m_nasluch;
    QTemporaryDir m_dom;
    std::unique_ptr<TZmienna> m_konfiguracja;
    std::unique_ptr<TZmienna> m_dane;

    // A folder of `ile` pairs (short words), made afresh.
    static void Folder(const QString &katalog, int ile, int ms = 150)
    {
        for (int i = 0; i < ile; ++i) {
            ZapiszJpeg(katalog, QString::fromLatin1(Slowa[i].nazwa) + QStringLiteral(".jpg"), QSize(64, 48),
                       QColor::fromHsv(i * 80, 200, 200));
            ZapiszWav(katalog, QString::fromLatin1(Slowa[i].nazwa) + QStringLiteral(".wav"), Slowa[i].f, ms);
        }
    }

    static std::unique_ptr<TFPokazMi> Okno(const QString &katalog, int obrazki, const QString &profil = {},
                                           bool skanowanie = false, int krok = 1500,
                                           TPodpowiedzi podpowiedzi = TPodpowiedzi::Sprobuj)
    {
        TUstawieniaPokazMi u;
        u.katalog = katalog;
        u.obrazki = obrazki;
        u.profil = profil;
        u.skanowanie = skanowanie;
        u.krokSkanowaniaMs = krok;
        u.podpowiedzi = podpowiedzi;
        auto okno = std::make_unique<TFPokazMi>(u, ParyPokazMi(katalog), 12345);
        okno->show();
        return okno;
    }

    // Waits for the round's pictures and the word said to its end.
    static void DoWyboru(TFPokazMi &okno)
    {
        QTRY_VERIFY_WITH_TIMEOUT(okno.RundaPokazana(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(okno.Runda().SlowoBylo(), 10000);
    }

    static int Zla(const TFPokazMi &okno)
    {
        return okno.Runda().PozycjaPytanego() == 0 ? 1 : 0;
    }

    // Sittings of the game written into the child's log by the log's own writer, oldest first:
    // each a list of rounds, "kot.jpg+" right at the first pick, "kot.jpg-" wrong, then right.
    static void Dziennik(const QString &profil, const QList<QStringList> &sesje)
    {
        for (const QStringList &sesja : sesje) {
            {
                TDziennik d(KatalogDziennika(profil));
                QVERIFY(d.Pisze());
                d.Zapisz(QString::fromLatin1(Zdarzenie::Poczatek), {}, QStringLiteral("/zasoby"));
                for (const QString &r : sesja) {
                    const QString obrazek = r.chopped(1);
                    d.Zapisz(QString::fromLatin1(Zdarzenie::Pytanie), obrazek, obrazek + QStringLiteral("|inny.jpg"));
                    if (r.endsWith(QLatin1Char('-')))
                        d.Zapisz(QString::fromLatin1(Zdarzenie::Wybor), QStringLiteral("inny.jpg"), QStringLiteral("zle"));
                    d.Zapisz(QString::fromLatin1(Zdarzenie::Wybor), obrazek, QStringLiteral("dobrze"));
                }
                d.Zapisz(QString::fromLatin1(Zdarzenie::Koniec));
            }
            // Sittings are named by their start to the millisecond.
            QTest::qWait(5);
        }
    }

    // Picks the right picture and waits for the next round.
    static void Dobrze(TFPokazMi &okno)
    {
        QSignalSpy runda(&okno, &TFPokazMi::RundaRozpoczeta);
        okno.Obrazki().at(okno.Runda().PozycjaPytanego())->click();
        QVERIFY(okno.Runda().Koniec());
        QVERIFY(runda.wait(10000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"),
                 "run through ctest: its fixture starts the sound server and sets PULSE_SERVER");
        QVERIFY(m_dom.isValid());
        m_konfiguracja = std::make_unique<TZmienna>("XDG_CONFIG_HOME", m_dom.path() + QStringLiteral("/konfiguracja"));
        m_dane = std::make_unique<TZmienna>("XDG_DATA_HOME", m_dom.path() + QStringLiteral("/dane"));
        QVERIFY2(m_nasluch.Start(), qPrintable(m_nasluch.Blad));
    }

    void cleanup() { TDzwiekSystemowy::Instancja().Wyjscie()->Zatrzymaj(); }

    // Every word once before any again, a new shuffle never beginning with the last one asked,
    // and the round's pictures: the word asked among others, none twice.
    void losowanie_data()
    {
        QTest::addColumn<int>("pary");
        QTest::addColumn<int>("obrazki");
        for (int pary : {2, 3, 5, 9})
            for (int obrazki : {2, 4})
                QTest::addRow("%d par, %d obrazki", pary, obrazki) << pary << obrazki;
    }
    void losowanie()
    {
        QFETCH(int, pary);
        QFETCH(int, obrazki);
        for (quint32 ziarno = 1; ziarno <= 20; ++ziarno) {
            TLosowanie los(pary, ziarno);
            int poprzednie = -1;
            for (int cykl = 0; cykl < 4; ++cykl) {
                QList<int> cyklu;
                for (int i = 0; i < pary; ++i) {
                    QCOMPARE(los.Podejrzyj(), los.Podejrzyj());
                    const int p = los.Wez();
                    QVERIFY(p != poprzednie);
                    QVERIFY(!cyklu.contains(p));
                    cyklu << p;
                    poprzednie = p;
                    const TSklad s = los.Sklad(p, obrazki);
                    QCOMPARE(s.pytane, p);
                    QCOMPARE(s.obrazki.size(), qMin(pary, obrazki));
                    QVERIFY(s.obrazki.contains(p));
                    QCOMPARE(QSet<int>(s.obrazki.cbegin(), s.obrazki.cend()).size(), s.obrazki.size());
                }
            }
        }
    }

    // Over a sitting the right picture stands at every place equally often, within one, for
    // each size of round, whatever the seed; the pictures around it still change.
    void miejscaWyrownane()
    {
        for (int obrazki : {2, 3, 4}) {
            for (quint32 ziarno = 1; ziarno <= 10; ++ziarno) {
                TLosowanie los(7, ziarno);
                QList<int> ile(obrazki, 0);
                QSet<QList<int>> skladyInne;
                for (int runda = 1; runda <= 25; ++runda) {
                    const TSklad s = los.Sklad(los.Wez(), obrazki);
                    ++ile[s.obrazki.indexOf(s.pytane)];
                    skladyInne.insert(s.obrazki);
                    const auto [mn, mx] = std::minmax_element(ile.cbegin(), ile.cend());
                    QVERIFY2(*mx - *mn <= 1, qPrintable(QStringLiteral("%1 pictures, seed %2, round %3")
                                                            .arg(obrazki).arg(ziarno).arg(runda)));
                }
                QVERIFY(skladyInne.size() > obrazki);
            }
        }
    }

    // A pair that leaves is never drawn again; with one left the game has nothing to ask.
    void losowanieBezPary()
    {
        TLosowanie los(3, 7);
        los.Usun(1);
        for (int i = 0; i < 10; ++i) {
            const int p = los.Wez();
            QVERIFY(p == 0 || p == 2);
            QVERIFY(!los.Sklad(p, 4).obrazki.contains(1));
        }
        los.Usun(0);
        QCOMPARE(los.Podejrzyj(), -1);
        QVERIFY(los.Sklad(2, 2).Pusty());
    }

    // The round's picks: P nothing happens, Z wrong, D right; the word asked is at position 2.
    void runda_data()
    {
        QTest::addColumn<bool>("slowo");
        QTest::addColumn<QList<int>>("wybory");
        QTest::addColumn<QString>("wyniki");
        QTest::addColumn<bool>("podpowiedz");
        QTest::addColumn<int>("proby");
        QTest::newRow("before the word") << false << QList<int>{2, 0} << "PP" << false << 0;
        QTest::newRow("right at once") << true << QList<int>{2} << "D" << false << 1;
        QTest::newRow("one wrong") << true << QList<int>{0, 2} << "ZD" << false << 2;
        QTest::newRow("a greyed picture") << true << QList<int>{0, 0} << "ZP" << false << 1;
        QTest::newRow("two wrong: the hint") << true << QList<int>{3, 1} << "ZZ" << true << 2;
        QTest::newRow("after the right one") << true << QList<int>{0, 1, 2, 3} << "ZZDP" << false << 3;
        QTest::newRow("outside") << true << QList<int>{-1, 4} << "PP" << false << 0;
    }
    void runda()
    {
        QFETCH(bool, slowo);
        QFETCH(QList<int>, wybory);
        QFETCH(QString, wyniki);
        QFETCH(bool, podpowiedz);
        QFETCH(int, proby);
        TRunda r(TSklad{12, {10, 11, 12, 13}});
        QCOMPARE(r.PozycjaPytanego(), 2);
        if (slowo)
            r.SlowoPowiedziane();
        QString wynik;
        for (int w : qAsConst(wybory)) {
            const TRunda::TWybor x = r.Wybierz(w);
            wynik += x == TRunda::TWybor::Dobrze ? 'D' : x == TRunda::TWybor::Zle ? 'Z' : 'P';
            if (x == TRunda::TWybor::Zle)
                QVERIFY(r.Wyszarzony(w));
        }
        QCOMPARE(wynik, wyniki);
        QCOMPARE(r.Podpowiedz(), podpowiedz);
        QCOMPARE(r.Proby(), proby);
    }

    // The frame goes round the pictures that still take picks.
    void ramka()
    {
        TRunda r(TSklad{12, {10, 11, 12, 13}});
        QCOMPARE(r.Ramka(), -1);
        r.PrzesunRamke(1);
        QCOMPARE(r.Ramka(), 0);
        r.PrzesunRamke(-1);
        QCOMPARE(r.Ramka(), 3);
        r.SlowoPowiedziane();
        QCOMPARE(r.Wybierz(3), TRunda::TWybor::Zle); // the frame leaves the greyed picture
        QCOMPARE(r.Ramka(), 0);
        QCOMPARE(r.Wybierz(1), TRunda::TWybor::Zle);
        r.PrzesunRamke(1);
        QCOMPARE(r.Ramka(), 2);
        r.PrzesunRamke(1);
        QCOMPARE(r.Ramka(), 0);
    }

    // The praise is the program's own and plays.
    void pochwala()
    {
        std::unique_ptr<TPochwala> p = TPochwala::Wczytaj();
        QVERIFY(p);
        QVERIFY(p->Ramki() > p->Probkowanie() / 5 && p->Ramki() < p->Probkowanie());
        QVERIFY(!TPochwala::ZWav("RIFF....WAVEfmt "));
        QVERIFY(!TPochwala::ZWav(QByteArray()));
    }

    // A whole round with a profile: the pictures by position, the word 750 ms after them and
    // heard, picks before its end ignored, a wrong pick greyed and the word again, the right one
    // framed in green with the praise heard, the next round 1.5 s later; and the log's lines,
    // read back into the per-word table.
    void runda_w_oknie()
    {
        QTemporaryDir katalog;
        Folder(katalog.path(), 3, 200);
        const QString profil = QStringLiteral("Ania");
        auto okno = Okno(katalog.path(), 2, profil);
        QCOMPARE(okno->windowTitle(), QStringLiteral("Zobrilo - pokaż mi - Ania"));
        QCOMPARE(okno->Obrazki().size(), 2);
        QCOMPARE(okno->Obrazki().at(0)->accessibleName(), QStringLiteral("Obrazek 1"));
        QCOMPARE(okno->Obrazki().at(1)->accessibleName(), QStringLiteral("Obrazek 2"));
        QCOMPARE(okno->Powtorz()->accessibleName(), QStringLiteral("Powtórz słowo"));
        QCOMPARE(okno->Powtorz()->text(), QStringLiteral("+"));
        QTRY_VERIFY_WITH_TIMEOUT(okno->RundaPokazana(), 10000);
        const int pytane = okno->Runda().Sklad().pytane;
        const QString slowo = okno->Pary().at(pytane).obrazek;
        QVERIFY(okno->Obrazki().at(0)->isVisible() && okno->Obrazki().at(1)->isVisible());
        QCOMPARE(okno->Obrazki().at(0)->size(), okno->Obrazki().at(1)->size());

        // The word waits 750 ms on its timer; until it has been said, picks do nothing.
        QVERIFY(okno->ZegarSlowa()->isActive());
        QVERIFY(okno->ZegarSlowa()->isSingleShot());
        QCOMPARE(okno->ZegarSlowa()->interval(), 750);
        QVERIFY(!okno->GraSlowo());
        okno->Obrazki().at(okno->Runda().PozycjaPytanego())->click();
        Klawisz(okno.get(), Qt::Key_1);
        QCOMPARE(okno->Runda().Proby(), 0);

        double fSlowa = 0;
        for (const TSlowo &s : Slowa)
            if (slowo == QString::fromLatin1(s.nazwa) + QStringLiteral(".jpg"))
                fSlowa = s.f;
        SLUCHAJ(m_nasluch, u, [&] {
            QSignalSpy tyk(okno->ZegarSlowa(), &QTimer::timeout);
            QVERIFY(tyk.wait(5000));
            QVERIFY(okno->GraSlowo());
        });
        QCOMPARE(u.odcinki.size(), 1);
        QVERIFY2(qAbs(u.Czestotliwosc() - fSlowa) < 15, qPrintable(QString::number(u.Czestotliwosc())));
        QTRY_VERIFY(okno->Runda().SlowoBylo());

        // Wrong: greyed, no more picks, the word again; the round goes on.
        const int zla = Zla(*okno);
        SLUCHAJ(m_nasluch, u2, [&] { okno->Obrazki().at(zla)->click(); });
        QVERIFY(!okno->Obrazki().at(zla)->isEnabled());
        QVERIFY(okno->Runda().Wyszarzony(zla));
        QCOMPARE(u2.odcinki.size(), 1);
        QVERIFY(qAbs(u2.Czestotliwosc() - fSlowa) < 15);
        QVERIFY(!okno->Runda().Koniec());

        // Right: the green frame, the praise (the program's own sound), the next round 1.5 s later.
        QSignalSpy runda(okno.get(), &TFPokazMi::RundaRozpoczeta);
        const int dobra = okno->Runda().PozycjaPytanego();
        SLUCHAJ(m_nasluch, u3, [&] { Klawisz(okno.get(), Qt::Key_1 + dobra); });
        QVERIFY(okno->Obrazki().at(dobra)->Dobrze());
        QVERIFY(okno->Runda().Koniec());
        // The praise as long as the program's own sound, none of the word's tone in it.
        QVERIFY(!u3.odcinki.isEmpty());
        const std::unique_ptr<TPochwala> pochwala = TPochwala::Wczytaj();
        const double pochwalaMs = pochwala->Ramki() * 1000.0 / pochwala->Probkowanie();
        const double uslyszanoMs = double(u3.odcinki.last().do_ - u3.odcinki.first().od) * 1000.0 / TNasluch::Probkowanie;
        QVERIFY2(qAbs(uslyszanoMs - pochwalaMs) < 80, qPrintable(QStringLiteral("%1 / %2 ms").arg(uslyszanoMs).arg(pochwalaMs)));
        QVERIFY(TNasluch::Amplituda(u3.p, fSlowa, u3.odcinki.first().od, u3.odcinki.last().do_) < 0.05);
        QVERIFY(okno->ZegarRundy()->isActive());
        QVERIFY(okno->ZegarRundy()->isSingleShot());
        QCOMPARE(okno->ZegarRundy()->interval(), 1500);
        QCOMPARE(runda.count(), 0);
        QVERIFY(runda.wait(5000));
        QVERIFY(!okno->ZegarRundy()->isActive());
        QVERIFY(okno->Runda().Sklad().pytane != pytane);
        QVERIFY(okno->Obrazki().at(0)->isEnabled() && okno->Obrazki().at(1)->isEnabled());

        const QString plik = okno->PlikDziennika();
        okno.reset();
        TSesja sesja;
        QVERIFY(CzytajSesje(plik, &sesja));
        QStringList zdarzenia;
        for (const TZdarzenieDziennika &z : qAsConst(sesja.zdarzenia))
            zdarzenia << z.zdarzenie;
        QCOMPARE(zdarzenia, (QStringList{"poczatek", "pytanie", "wybor", "wybor", "pytanie", "koniec"}));
        QCOMPARE(sesja.zdarzenia.at(0).wartosc, katalog.path());
        QCOMPARE(sesja.zdarzenia.at(1).obrazek, slowo);
        QCOMPARE(sesja.zdarzenia.at(1).wartosc.split(QLatin1Char('|')).size(), 2);
        QVERIFY(sesja.zdarzenia.at(1).wartosc.split(QLatin1Char('|')).contains(slowo));
        QCOMPARE(sesja.zdarzenia.at(2).wartosc, QStringLiteral("zle"));
        QVERIFY(sesja.zdarzenia.at(2).obrazek != slowo);
        QCOMPARE(sesja.zdarzenia.at(3).obrazek, slowo);
        QCOMPARE(sesja.zdarzenia.at(3).wartosc, QStringLiteral("dobrze"));
        const QList<TWierszSlowa> tabela = TabelaSlow({sesja});
        const QString rdzen = QFileInfo(slowo).completeBaseName();
        bool jest = false;
        for (const TWierszSlowa &w : tabela) {
            if (w.slowo != rdzen)
                continue;
            jest = true;
            QCOMPARE(w.pytania, 1);
            QCOMPARE(w.odRazu, 0);
            QCOMPARE(w.proby, 2);
        }
        QVERIFY(jest);
    }

    // Two wrong picks of four show the right picture by a pulsing frame; the round ends only
    // with the right pick. Without a profile nothing is logged.
    void podpowiedz()
    {
        QTemporaryDir katalog;
        Folder(katalog.path(), 4);
        const auto pliki = [this] {
            QStringList l;
            QDirIterator it(m_dom.path(), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                l << it.next();
            return l;
        };
        const QStringList przed = pliki();
        auto okno = Okno(katalog.path(), 4);
        QVERIFY(okno->PlikDziennika().isEmpty());
        DoWyboru(*okno);
        const int dobra = okno->Runda().PozycjaPytanego();
        QList<int> zle;
        for (int i = 0; i < 4; ++i)
            if (i != dobra)
                zle << i;
        okno->Obrazki().at(zle.at(0))->click();
        QVERIFY(!okno->Obrazki().at(dobra)->Puls());
        okno->Obrazki().at(zle.at(1))->click();
        QVERIFY(okno->Obrazki().at(dobra)->Puls());
        QVERIFY(!okno->Obrazki().at(zle.at(2))->Puls());
        okno->Obrazki().at(zle.at(2))->click();
        QVERIFY(!okno->Runda().Koniec());
        okno->Obrazki().at(dobra)->click();
        QVERIFY(okno->Runda().Koniec());
        QVERIFY(!okno->Obrazki().at(dobra)->Puls());
        QVERIFY(okno->Obrazki().at(dobra)->Dobrze());
        okno.reset();
        QCOMPARE(pliki(), przed);
    }

    // Keys: 1..N by position, Left/Right with Space or Return, "+" again; a held key's repeat
    // does nothing.
    void klawisze_data()
    {
        QTest::addColumn<QString>("sposob");
        QTest::newRow("digit") << "cyfra";
        QTest::newRow("right, space") << "prawo-spacja";
        QTest::newRow("left, return") << "lewo-enter";
        QTest::newRow("repeat") << "powtorzony";
    }
    void klawisze()
    {
        QFETCH(QString, sposob);
        QTemporaryDir katalog;
        Folder(katalog.path(), 3);
        auto okno = Okno(katalog.path(), 3);
        DoWyboru(*okno);
        const int dobra = okno->Runda().PozycjaPytanego();
        if (sposob == QLatin1String("cyfra")) {
            Klawisz(okno.get(), Qt::Key_4); // beyond N: nothing
            QCOMPARE(okno->Runda().Proby(), 0);
            Klawisz(okno.get(), Qt::Key_1 + dobra);
        } else if (sposob == QLatin1String("prawo-spacja")) {
            for (int i = 0; i <= dobra; ++i)
                Klawisz(okno.get(), Qt::Key_Right);
            QVERIFY(okno->Obrazki().at(dobra)->Ramka());
            Klawisz(okno.get(), Qt::Key_Space);
        } else if (sposob == QLatin1String("lewo-enter")) {
            for (int i = 0; i < 3 - dobra; ++i)
                Klawisz(okno.get(), Qt::Key_Left);
            QCOMPARE(okno->Runda().Ramka(), dobra);
            Klawisz(okno.get(), Qt::Key_Return);
        } else {
            Klawisz(okno.get(), Qt::Key_1 + dobra, true);
            Klawisz(okno.get(), Qt::Key_Right, true);
            QCOMPARE(okno->Runda().Ramka(), -1);
            QSignalSpy klik(okno->Powtorz(), &QPushButton::clicked);
            Klawisz(okno.get(), Qt::Key_Plus, true);
            QCOMPARE(klik.count(), 0);
            QCOMPARE(okno->Runda().Proby(), 0);
            Klawisz(okno.get(), Qt::Key_Plus);
            QCOMPARE(klik.count(), 1);
            QVERIFY(okno->GraSlowo());
            return;
        }
        QCOMPARE(okno->Runda().Proby(), 1);
        QVERIFY(okno->Runda().Koniec());
    }

    // Scanning: the frame moves by itself at the profile's step once the word has been said;
    // Space picks the framed picture.
    void skanowanie()
    {
        QTemporaryDir katalog;
        Folder(katalog.path(), 3);
        auto okno = Okno(katalog.path(), 3, {}, true, 700);
        QTRY_VERIFY_WITH_TIMEOUT(okno->RundaPokazana(), 10000);
        QVERIFY(!okno->ZegarSkanowania()->isActive());
        DoWyboru(*okno);
        QVERIFY(okno->ZegarSkanowania()->isActive());
        QCOMPARE(okno->ZegarSkanowania()->interval(), 700);
        QCOMPARE(okno->Runda().Ramka(), 0);
        QVERIFY(okno->Obrazki().at(0)->Ramka());
        const int dobra = okno->Runda().PozycjaPytanego();
        for (int i = 0; i < dobra; ++i) {
            QSignalSpy krok(okno->ZegarSkanowania(), &QTimer::timeout);
            QVERIFY(krok.wait(5000));
        }
        QCOMPARE(okno->Runda().Ramka(), dobra);
        Klawisz(okno.get(), Qt::Key_Space);
        QVERIFY(okno->Runda().Koniec());
        QVERIFY(!okno->ZegarSkanowania()->isActive());
    }

    // F11 full screen, the pointer hidden after 3 s without movement, Escape leaves; logged.
    void pelnyEkran()
    {
        QTemporaryDir katalog;
        Folder(katalog.path(), 2);
        auto okno = Okno(katalog.path(), 2, QStringLiteral("Staś"));
        QTRY_VERIFY_WITH_TIMEOUT(okno->RundaPokazana(), 10000);
        const QSize przed = okno->Obrazki().at(0)->size();
        Klawisz(okno.get(), Qt::Key_F11);
        QTRY_VERIFY(okno->isFullScreen());
        QTRY_VERIFY(okno->Obrazki().at(0)->width() >= przed.width());
        QVERIFY(okno->ZegarKursora()->isActive());
        QCOMPARE(okno->ZegarKursora()->interval(), 3000);
        QSignalSpy tyk(okno->ZegarKursora(), &QTimer::timeout);
        QVERIFY(tyk.wait(6000));
        QCOMPARE(okno->cursor().shape(), Qt::BlankCursor);
        QTest::mouseMove(okno->Obrazki().at(0), QPoint(5, 5));
        QMouseEvent ruch(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(okno->Obrazki().at(0), &ruch);
        QVERIFY(okno->cursor().shape() != Qt::BlankCursor);
        Klawisz(okno.get(), Qt::Key_Escape);
        QTRY_VERIFY(!okno->isFullScreen());
        const QString plik = okno->PlikDziennika();
        okno.reset();
        TSesja sesja;
        QVERIFY(CzytajSesje(plik, &sesja));
        QStringList pelny;
        for (const TZdarzenieDziennika &z : qAsConst(sesja.zdarzenia))
            if (z.zdarzenie == QLatin1String(Zdarzenie::PelnyEkran))
                pelny << z.wartosc;
        QCOMPARE(pelny, (QStringList{"tak", "nie"}));
    }

    // With a profile the game draws only from the child's word set, from the folder's tree: its
    // pairs, its rounds and its log name each picture with its category, so that two words of one
    // stem in two categories stay two; a set smaller than the profile's round plays rounds of
    // what it has; the log's `poczatek` names the set.
    void zestaw_data()
    {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QStringList>("wybrane");
        QTest::addColumn<QStringList>("oczekiwane");
        QTest::addColumn<int>("naRunde");
        QTest::addColumn<QString>("opis");
        QTest::newRow("the whole tree") << int(TRodzajZestawu::CalyKatalog) << QStringList()
                                        << QStringList{"kot.jpg", "pies.jpg", "Zwierzęta/auto.jpg", "Zwierzęta/dom.jpg",
                                                       "Zwierzęta/kot.jpg", "Zwierzęta/pies.jpg"}
                                        << 4 << "caly";
        QTest::newRow("a category") << int(TRodzajZestawu::Kategorie) << QStringList{"Zwierzęta"}
                                    << QStringList{"Zwierzęta/auto.jpg", "Zwierzęta/dom.jpg", "Zwierzęta/kot.jpg",
                                                   "Zwierzęta/pies.jpg"}
                                    << 4 << "kategorie:Zwierzęta";
        QTest::newRow("two words of one stem") << int(TRodzajZestawu::Slowa) << QStringList{"Zwierzęta/kot.jpg", "kot.jpg"}
                                               << QStringList{"kot.jpg", "Zwierzęta/kot.jpg"} << 2 << "slowa:2";
    }
    void zestaw()
    {
        QFETCH(int, rodzaj);
        QFETCH(QStringList, wybrane);
        QFETCH(QStringList, oczekiwane);
        QFETCH(int, naRunde);
        QFETCH(QString, opis);
        QTemporaryDir tmp;
        const QString katalog = tmp.filePath(QStringLiteral("Zasoby"));
        QVERIFY(QDir().mkpath(katalog + QStringLiteral("/Zwierzęta")));
        Folder(katalog, 2);
        Folder(katalog + QStringLiteral("/Zwierzęta"), 4);
        TProfil p = TProfil::Domyslny();
        p.opcje.katalog = katalog;
        p.obrazkiPokazMi = 4;
        p.zestaw.rodzaj = TRodzajZestawu(rodzaj);
        (rodzaj == int(TRodzajZestawu::Kategorie) ? p.zestaw.kategorie : p.zestaw.slowa) = wybrane;
        const QString imie = QStringLiteral("Zenek");
        QVERIFY(ZapiszProfil(imie, p));

        const TUstawieniaPokazMi u = UstawieniaPokazMi(imie, 0);
        const QList<TParaPokazMi> pary = ParyPokazMi(u);
        QStringList nazwy;
        for (const TParaPokazMi &para : pary) {
            nazwy << para.obrazek;
            // Each word's own recording, beside its picture: the two "kot" sound apart.
            QCOMPARE(QFileInfo(para.nagranie).path(), QFileInfo(para.sciezka).path());
            QCOMPARE(QFileInfo(para.nagranie).completeBaseName(), QFileInfo(para.sciezka).completeBaseName());
        }
        QCOMPARE(nazwy, oczekiwane);
        // Without a profile the folder's own pairs, as ever.
        QCOMPARE(ParyPokazMi(katalog).size(), 2);

        auto okno = std::make_unique<TFPokazMi>(u, pary, 12345);
        okno->show();
        QStringList pytane;
        for (int runda = 0; runda < 4; ++runda) {
            DoWyboru(*okno);
            QCOMPARE(okno->Runda().Sklad().obrazki.size(), naRunde);
            int widoczne = 0;
            for (TPrzyciskObrazka *przycisk : okno->Obrazki())
                widoczne += przycisk->isVisible();
            QCOMPARE(widoczne, naRunde);
            pytane << okno->Pary().at(okno->Runda().Sklad().pytane).obrazek;
            Dobrze(*okno);
        }
        const QString plik = okno->PlikDziennika();
        okno.reset();
        TSesja sesja;
        QVERIFY(CzytajSesje(plik, &sesja));
        QCOMPARE(sesja.zdarzenia.first().zdarzenie, QStringLiteral("poczatek"));
        QCOMPARE(sesja.zdarzenia.first().obrazek, QStringLiteral("zestaw=") + opis);
        QCOMPARE(sesja.zdarzenia.first().wartosc, katalog);
        // The rounds played, and the one begun as the window closed.
        QStringList wDzienniku;
        for (const TZdarzenieDziennika &z : qAsConst(sesja.zdarzenia)) {
            if (z.zdarzenie != QLatin1String("pytanie"))
                continue;
            wDzienniku << z.obrazek;
            for (const QString &obrazek : z.wartosc.split(QLatin1Char('|')))
                QVERIFY2(oczekiwane.contains(obrazek), qPrintable(obrazek));
        }
        QCOMPARE(wDzienniku.mid(0, 4), pytane);
        QVERIFY(wDzienniku.size() <= 5);
    }

    // A set that leaves fewer than two usable pairs of a folder that has them: the game says the
    // set is why, and ends with 1.
    void zestawZaMaly()
    {
        QTemporaryDir tmp;
        const QString katalog = tmp.filePath(QStringLiteral("Zasoby"));
        QVERIFY(QDir().mkpath(katalog + QStringLiteral("/Zwierzęta")));
        Folder(katalog, 3);
        Folder(katalog + QStringLiteral("/Zwierzęta"), 1);
        TProfil p = TProfil::Domyslny();
        p.opcje.katalog = katalog;
        p.zestaw.rodzaj = TRodzajZestawu::Kategorie;
        p.zestaw.kategorie = QStringList{QStringLiteral("Zwierzęta")};
        QVERIFY(ZapiszProfil(QStringLiteral("Zuzia"), p));
        TOdpowiadacz odpowiadacz;
        QCOMPARE(UruchomPokazMi(QStringLiteral("Zuzia"), 0), 1);
        QCOMPARE(odpowiadacz.Teksty, QStringList{TFPokazMi::ZaMaloObrazkowZestawu()});
        QVERIFY(odpowiadacz.Teksty.first().contains(QStringLiteral("zestawie słów dziecka")));
    }

    // A folder with fewer than two usable pairs: the message and exit code 1; nothing changed.
    void zaMalo_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("empty") << "pusty";
        QTest::newRow("one pair") << "jedna";
        QTest::newRow("pictures without recordings") << "bez-nagran";
        QTest::newRow("a recording that is no sound") << "zle-nagranie";
        QTest::newRow("a picture that is no picture") << "zly-obrazek";
        QTest::newRow("no folder") << "brak";
    }
    void zaMalo()
    {
        QFETCH(QString, folder);
        QTemporaryDir tmp;
        const QString katalog = tmp.filePath(QStringLiteral("Zasoby"));
        if (folder != QLatin1String("brak"))
            QVERIFY(QDir().mkpath(katalog));
        if (folder == QLatin1String("jedna")) {
            Folder(katalog, 1);
        } else if (folder == QLatin1String("bez-nagran")) {
            Folder(katalog, 3);
            for (const TSlowo &s : Slowa)
                QFile::remove(katalog + QLatin1Char('/') + QString::fromLatin1(s.nazwa) + QStringLiteral(".wav"));
        } else if (folder == QLatin1String("zle-nagranie")) {
            Folder(katalog, 2);
            QVERIFY(Zapisz(katalog + QStringLiteral("/kot.wav"), "nie dźwięk"));
        } else if (folder == QLatin1String("zly-obrazek")) {
            Folder(katalog, 2);
            QVERIFY(Zapisz(katalog + QStringLiteral("/pies.jpg"), "nie obrazek"));
        }
        QHash<QString, QByteArray> przed;
        for (const QString &n : QDir(katalog).entryList(QDir::Files))
            przed.insert(n, Skrot(katalog + QLatin1Char('/') + n));
        TProfil p = TProfil::Domyslny();
        p.opcje.katalog = katalog;
        QVERIFY(ZapiszProfil(QStringLiteral("Zosia"), p));
        TOdpowiadacz odpowiadacz;
        QCOMPARE(UruchomPokazMi(QStringLiteral("Zosia"), 0), 1);
        QCOMPARE(odpowiadacz.Teksty, QStringList{QStringLiteral(
            "Za mało obrazków do zabawy: potrzebne są co najmniej dwa obrazki z nagraniami.")});
        for (auto it = przed.cbegin(); it != przed.cend(); ++it)
            QCOMPARE(Skrot(katalog + QLatin1Char('/') + it.key()), it.value());
        QCOMPARE(QDir(katalog).entryList(QDir::Files).size(), przed.size());
    }

    // A pair whose recording stops playing, or whose picture stops loading, during the game leaves
    // it (one log line); the round is drawn again and goes on; no user file is changed.
    void paraZnika_data()
    {
        QTest::addColumn<bool>("obrazek");
        QTest::newRow("recording") << false;
        QTest::newRow("picture") << true;
    }
    void paraZnika()
    {
        QFETCH(bool, obrazek);
        QTemporaryDir katalog;
        Folder(katalog.path(), 3);
        const QList<TParaPokazMi> pary = ParyPokazMi(katalog.path());
        QCOMPARE(pary.size(), 3);
        TUstawieniaPokazMi u;
        u.katalog = katalog.path();
        u.obrazki = 2;
        if (obrazek) {
            // Its header reads, its data does not: it fails when decoded for the first round.
            const QString jpg = katalog.filePath(QStringLiteral("dom.jpg"));
            QVERIFY(Zapisz(jpg, Tresc(jpg).left(300)));
        }
        QHash<QString, QByteArray> przed;
        for (const QString &n : QDir(katalog.path()).entryList(QDir::Files))
            przed.insert(n, Skrot(katalog.filePath(n)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("leaves the game")));
        TFPokazMi okno(u, pary, 99);
        okno.show();
        if (obrazek) {
            QTRY_VERIFY_WITH_TIMEOUT(!okno.Losowanie().WGrze(0), 10000); // dom.jpg sorts first
            QTRY_VERIFY_WITH_TIMEOUT(okno.RundaPokazana(), 10000);
            QVERIFY(!okno.Runda().Sklad().obrazki.contains(0));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(okno.RundaPokazana(), 10000);
            const int pytane = okno.Runda().Sklad().pytane;
            QFile::remove(pary.at(pytane).nagranie);
            przed.remove(QFileInfo(pary.at(pytane).nagranie).fileName());
            QSignalSpy runda(&okno, &TFPokazMi::RundaRozpoczeta);
            QVERIFY(runda.wait(5000));
            QVERIFY(!okno.Losowanie().WGrze(pytane));
            QVERIFY(!okno.Runda().Sklad().obrazki.contains(pytane));
        }
        QCOMPARE(okno.Losowanie().Zostalo(), 2);
        DoWyboru(okno);
        okno.Obrazki().at(okno.Runda().PozycjaPytanego())->click();
        QVERIFY(okno.Runda().Koniec());
        for (auto it = przed.cbegin(); it != przed.cend(); ++it)
            QCOMPARE(Skrot(katalog.filePath(it.key())), it.value());
    }

    // The last pair but one leaving ends the game with the message and exit code 1.
    void ostatniaPara()
    {
        QTemporaryDir katalog;
        Folder(katalog.path(), 2);
        TUstawieniaPokazMi u;
        u.katalog = katalog.path();
        const QList<TParaPokazMi> pary = ParyPokazMi(katalog.path());
        TFPokazMi okno(u, pary, 5);
        QSignalSpy koniec(&okno, &TFPokazMi::Koniec);
        TOdpowiadacz odpowiadacz;
        okno.show();
        QTRY_VERIFY_WITH_TIMEOUT(okno.RundaPokazana(), 10000);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("leaves the game")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("fewer than two")));
        QVERIFY(Zapisz(pary.at(okno.Runda().Sklad().pytane).nagranie, "zepsute"));
        QVERIFY(koniec.wait(5000));
        QCOMPARE(koniec.first().first().toInt(), 1);
        QCOMPARE(odpowiadacz.Teksty, QStringList{TFPokazMi::ZaMaloObrazkow()});
        QVERIFY(!okno.RundaPokazana());
    }

    // --obrazki takes 2 to 4; anything else ends with a message and exit code 2.
    void argumenty_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<int>("obrazki");
        QTest::newRow("game") << QStringList{"--pokaz-mi"} << 0 << 0;
        QTest::newRow("3") << QStringList{"--pokaz-mi", "--obrazki", "3"} << 0 << 3;
        QTest::newRow("=4") << QStringList{"--pokaz-mi", "--obrazki=4"} << 0 << 4;
        QTest::newRow("1") << QStringList{"--pokaz-mi", "--obrazki", "1"} << 2 << 0;
        QTest::newRow("5") << QStringList{"--pokaz-mi", "--obrazki", "5"} << 2 << 0;
        QTest::newRow("word") << QStringList{"--pokaz-mi", "--obrazki", "dwa"} << 2 << 0;
        QTest::newRow("missing") << QStringList{"--pokaz-mi", "--obrazki"} << 2 << 0;
    }
    void argumenty()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(int, obrazki);
        const TArgumenty a = CzytajArgumenty(QStringList{"zobrilo"} + argumenty);
        QCOMPARE(a.Zakoncz, kod != 0);
        QCOMPARE(a.KodWyjscia, kod);
        if (kod) {
            QVERIFY(a.Bledy.contains("--obrazki"));
            return;
        }
        QVERIFY(a.PokazMi);
        QCOMPARE(a.ObrazkiPokazMi, obrazki);
    }

    // A child new to the game gets a profile as the viewer gives one, before the folder is looked
    // at: here the default folder holds nothing, and the workshop still lists the child, whose
    // folder can be changed there. Named again in another case, it is that child.
    void nowyProfilPrzezGre()
    {
        QTemporaryDir bezObrazkow;
        const QString dotad = QDir::currentPath();
        QVERIFY(QDir::setCurrent(bezObrazkow.path()));
        auto powrot = qScopeGuard([&] { QDir::setCurrent(dotad); });
        QVERIFY(!QFileInfo::exists(PlikProfilu(QStringLiteral("Gucio"))));
        {
            TOdpowiadacz odpowiadacz;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("fewer than two usable pairs")));
            QCOMPARE(UruchomPokazMi(QStringLiteral("Gucio"), 0), 1);
            QCOMPARE(odpowiadacz.Teksty, QStringList{TFPokazMi::ZaMaloObrazkow()});
        }
        QVERIFY(QFileInfo(PlikProfilu(QStringLiteral("Gucio"))).isFile());
        QVERIFY(NazwyProfili().contains(QStringLiteral("Gucio")));
        TProfil p;
        QCOMPARE(CzytajProfil(QStringLiteral("Gucio"), p), TOdczytProfilu::Odczytany);
        QCOMPARE(p.opcje.katalog, TProfil::Domyslny().opcje.katalog);
        const qsizetype ile = NazwyProfili().size();
        {
            TOdpowiadacz odpowiadacz;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("fewer than two usable pairs")));
            QCOMPARE(UruchomPokazMi(QStringLiteral("GUCIO"), 0), 1);
        }
        QCOMPARE(NazwyProfili().size(), ile);
        QVERIFY(!QFileInfo::exists(PlikProfilu(QStringLiteral("GUCIO"))));
    }

    // To a screen reader the game's window is a window, named as its caption.
    void oknoDlaCzytnikaEkranu()
    {
        QTemporaryDir katalog;
        Folder(katalog.path(), 2);
        const auto okno = Okno(katalog.path(), 2, QStringLiteral("Ola"));
        QAccessibleInterface *dostepne = QAccessible::queryAccessibleInterface(okno.get());
        QVERIFY(dostepne);
        QCOMPARE(dostepne->role(), QAccessible::Window);
        QCOMPARE(dostepne->text(QAccessible::Name), okno->windowTitle());
        QCOMPARE(okno->windowTitle(), QStringLiteral("Zobrilo - poka\u017c mi - Ola"));
        // Its pictures stay what they were.
        QAccessibleInterface *obrazek = QAccessible::queryAccessibleInterface(okno->Obrazki().first());
        QVERIFY(obrazek);
        QCOMPARE(obrazek->text(QAccessible::Name), QStringLiteral("Obrazek 1"));
    }

    // A pair whose name is no UTF-8 (an archive made on Windows leaves CP1250's bytes) is in the
    // game as the viewer has it: its picture and its recording opened by their names' bytes, shown
    // and said.
    void paryPoBajtach_data()
    {
        QTest::addColumn<QByteArray>("rdzen");
        QTest::newRow("UTF-8 \u017caba") << QByteArray("\xC5\xBC" "aba");
        QTest::newRow("CP1250 \u017caba") << QByteArray("\xBF" "aba");
        QTest::newRow("CP1250 \u015bwieca \u0142uk") << QByteArray("\x9C" "wieca \xB3uk");
    }
    void paryPoBajtach()
    {
#ifndef Q_OS_UNIX
        QSKIP("file names are UTF-16 here");
#else
        QFETCH(QByteArray, rdzen);
        QTemporaryDir katalog;
        Folder(katalog.path(), 1);
        const QByteArray bajty = QFile::encodeName(katalog.path()) + '/';
        auto sprzatanie = qScopeGuard([&] {
            ::unlink((bajty + rdzen + ".jpg").constData());
            ::unlink((bajty + rdzen + ".wav").constData());
        });
        const QString jpg = ZapiszJpeg(katalog.path(), QStringLiteral("tmp.jpg"), QSize(64, 48), Qt::blue);
        const QString wav = ZapiszWav(katalog.path(), QStringLiteral("tmp.wav"), 990, 150);
        QCOMPARE(::rename(QFile::encodeName(jpg).constData(), (bajty + rdzen + ".jpg").constData()), 0);
        QCOMPARE(::rename(QFile::encodeName(wav).constData(), (bajty + rdzen + ".wav").constData()), 0);

        const QList<TParaPokazMi> pary = ParyPokazMi(katalog.path());
        QCOMPARE(pary.size(), 2);
        const auto para = std::find_if(pary.begin(), pary.end(), [](const TParaPokazMi &p) { return p.obrazek != QLatin1String("kot.jpg"); });
        QVERIFY(para != pary.end());
        QCOMPARE(BajtyNazwy(para->sciezka), bajty + rdzen + ".jpg");
        QCOMPARE(BajtyNazwy(para->nagranie), bajty + rdzen + ".wav");
        QVERIFY(TPlikDzwiekowy::Otworz(para->nagranie));
        // Cut short under such a name, the recording is told damaged as under any other.
        const QByteArray urwany = bajty + rdzen + "-urwany.wav";
        auto sprzatanieUrwanego = qScopeGuard([&] { ::unlink(urwany.constData()); });
        const QString kopia = katalog.filePath(QStringLiteral("kopia.wav"));
        QVERIFY(Zapisz(kopia, Tresc(ZapiszWav(katalog.path(), QStringLiteral("cala.wav"), 990, 150)).chopped(100)));
        QVERIFY(QFile::remove(katalog.filePath(QStringLiteral("cala.wav"))));
        QCOMPARE(::rename(QFile::encodeName(kopia).constData(), urwany.constData()), 0);
        QString blad;
        QVERIFY(!TPlikDzwiekowy::Otworz(NazwaZBajtow(urwany), &blad));
        QVERIFY2(blad.contains(QStringLiteral("urwane")), qPrintable(blad));

        // Two pairs, two pictures a round: it is in every round, decoded, and said when asked.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("leaves the game")));
        const auto okno = Okno(katalog.path(), 2);
        const int indeks = int(para - pary.begin());
        for (int runda = 0; runda < 2; ++runda) {
            DoWyboru(*okno);
            QCOMPARE(okno->Runda().Liczba(), 2);
            QVERIFY(okno->Runda().Sklad().obrazki.contains(indeks));
            QVERIFY(okno->Losowanie().WGrze(indeks));
            okno->Obrazki().at(okno->Runda().PozycjaPytanego())->click();
            QVERIFY(okno->Runda().Koniec());
            if (runda == 0) {
                QSignalSpy nastepna(okno.get(), &TFPokazMi::RundaRozpoczeta);
                QVERIFY(nastepna.wait(10000));
            }
        }
#endif
    }

    // The profile gives the folder, N and scanning; --obrazki overrides its N.
    void ustawieniaProfilu()
    {
        TProfil p = TProfil::Domyslny();
        p.opcje.katalog = QStringLiteral("/gdzies/obrazki");
        p.obrazkiPokazMi = 3;
        p.skanowanie = true;
        p.krokSkanowaniaMs = 2500;
        QVERIFY(ZapiszProfil(QStringLiteral("Ola"), p));
        TUstawieniaPokazMi u = UstawieniaPokazMi(QStringLiteral("Ola"), 0);
        QCOMPARE(u.katalog, p.opcje.katalog);
        QCOMPARE(u.obrazki, 3);
        QVERIFY(u.skanowanie);
        QCOMPARE(u.krokSkanowaniaMs, 2500);
        QCOMPARE(UstawieniaPokazMi(QStringLiteral("Ola"), 4).obrazki, 4);
        QCOMPARE(u.podpowiedzi, TPodpowiedzi::BezBledow);
        u = UstawieniaPokazMi(QString(), 0);
        QCOMPARE(u.katalog, TProfil::Domyslny().opcje.katalog);
        QCOMPARE(u.obrazki, 3);
        QVERIFY(!u.skanowanie);
        QCOMPARE(u.podpowiedzi, TPodpowiedzi::Sprobuj);
        // A profile that names neither: three pictures, errorless hints; each as written.
        QVERIFY(Zapisz(PlikProfilu(QStringLiteral("Iga")), "[opcje]\nkatalog = /gdzies\n"));
        u = UstawieniaPokazMi(QStringLiteral("Iga"), 0);
        QCOMPARE(u.obrazki, 3);
        QCOMPARE(u.podpowiedzi, TPodpowiedzi::BezBledow);
        QVERIFY(Zapisz(PlikProfilu(QStringLiteral("Iga")), "[pokaz-mi]\nobrazki = 2\npodpowiedzi = sprobuj\n"));
        u = UstawieniaPokazMi(QStringLiteral("Iga"), 0);
        QCOMPARE(u.obrazki, 2);
        QCOMPARE(u.podpowiedzi, TPodpowiedzi::Sprobuj);
        TProfil iga;
        QVERIFY(Zapisz(PlikProfilu(QStringLiteral("Iga")), "[pokaz-mi]\npodpowiedzi = zawsze\n"));
        QCOMPARE(CzytajProfil(QStringLiteral("Iga"), iga), TOdczytProfilu::CzesciowoZle);
        QCOMPARE(iga.podpowiedzi, TPodpowiedzi::BezBledow);
        iga.podpowiedzi = TPodpowiedzi::Sprobuj;
        QVERIFY(ZapiszProfil(QStringLiteral("Iga"), iga));
        QVERIFY(Tresc(PlikProfilu(QStringLiteral("Iga"))).contains("podpowiedzi = sprobuj\n"));
        TProfil znowu;
        QCOMPARE(CzytajProfil(QStringLiteral("Iga"), znowu), TOdczytProfilu::Odczytany);
        QVERIFY(znowu == iga);
    }

    // With a profile the words come as the schedule of the child's log says: a word due at this
    // sitting, the others not, is asked in the first round.
    void zaleglePierwsze_data()
    {
        QTest::addColumn<QString>("zalegle");
        QTest::newRow("kot") << "kot.jpg";
        QTest::newRow("auto") << "auto.jpg";
        QTest::newRow("pies") << "pies.jpg";
    }
    void zaleglePierwsze()
    {
        QFETCH(QString, zalegle);
        QTemporaryDir katalog;
        Folder(katalog.path(), 4);
        const QString profil = QStringLiteral("Termin-") + QFileInfo(zalegle).completeBaseName();
        // All four found at the first sitting; all but one again at the second: that one was due
        // at the second sitting, the others are due at the fourth.
        QStringList wszystkie;
        QStringList bezZaleglego;
        for (const TSlowo &s : Slowa) {
            const QString o = QString::fromLatin1(s.nazwa) + QStringLiteral(".jpg");
            wszystkie << o + QLatin1Char('+');
            if (o != zalegle)
                bezZaleglego << o + QLatin1Char('+');
        }
        Dziennik(profil, {wszystkie, bezZaleglego});
        auto okno = Okno(katalog.path(), 3, profil);
        QVERIFY(okno->Harmonogram());
        QCOMPARE(okno->Harmonogram()->Sesje(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(okno->RundaPokazana(), 10000);
        QCOMPARE(okno->Pary().at(okno->Runda().Sklad().pytane).obrazek, zalegle);
        // The foils are the set's other pictures, as the draw gives them.
        QCOMPARE(okno->Runda().Liczba(), 3);
        const QString plik = okno->PlikDziennika();
        okno.reset();
        // This sitting's log says which word was asked, as the schedule reads it next time.
        TSesja sesja;
        QVERIFY(CzytajSesje(plik, &sesja));
        QCOMPARE(sesja.zdarzenia.at(1).zdarzenie, QStringLiteral("pytanie"));
        QCOMPARE(sesja.zdarzenia.at(1).obrazek, zalegle);
    }

    // A word missed in the first round comes back a few rounds later in the same sitting; the
    // round's result reaches the schedule when the round ends.
    void pomylkaWracaWSesji()
    {
        QTemporaryDir katalog;
        Folder(katalog.path(), 4);
        auto okno = Okno(katalog.path(), 2, QStringLiteral("Pomyłka"));
        DoWyboru(*okno);
        const QString pomylone = okno->Pary().at(okno->Runda().Sklad().pytane).obrazek;
        okno->Obrazki().at(Zla(*okno))->click();
        QVERIFY(!okno->Harmonogram()->Kolejka().contains(pomylone));
        QSignalSpy nastepna(okno.get(), &TFPokazMi::RundaRozpoczeta);
        okno->Obrazki().at(okno->Runda().PozycjaPytanego())->click();
        QVERIFY(okno->Runda().Koniec());
        QVERIFY(okno->Harmonogram()->Kolejka().contains(pomylone));
        QVERIFY(nastepna.wait(10000));
        QStringList dalej;
        for (int runda = 0; runda < 3 && !dalej.contains(pomylone); ++runda) {
            DoWyboru(*okno);
            dalej << okno->Pary().at(okno->Runda().Sklad().pytane).obrazek;
            Dobrze(*okno);
        }
        QVERIFY2(dalej.contains(pomylone), qPrintable(dalej.join(QLatin1Char(' '))));
        QVERIFY(dalej.first() != pomylone);
    }

    // Without a profile the words are drawn as they always were: the window's rounds are those
    // of the draw with its seed.
    void bezProfiluLosowanie()
    {
        QTemporaryDir katalog;
        Folder(katalog.path(), 4);
        auto okno = Okno(katalog.path(), 3);
        QVERIFY(!okno->Harmonogram());
        TLosowanie los(4, 12345);
        for (int runda = 0; runda < 3; ++runda) {
            const int pytane = los.Wez();
            const TSklad oczekiwany = los.Sklad(pytane, 3);
            DoWyboru(*okno);
            QCOMPARE(okno->Runda().Sklad(), oczekiwany);
            Dobrze(*okno);
        }
    }

    // Three pictures a round unless told otherwise, side by side; four stand in two rows of two
    // when that draws each larger, in one row on a window too wide for that.
    void trzyDomyslnie()
    {
        QTemporaryDir katalog;
        Folder(katalog.path(), 4);
        TUstawieniaPokazMi u;
        u.katalog = katalog.path();
        QCOMPARE(u.obrazki, 3);
        TFPokazMi okno(u, ParyPokazMi(katalog.path()), 3);
        okno.show();
        QTRY_VERIFY_WITH_TIMEOUT(okno.RundaPokazana(), 10000);
        QCOMPARE(okno.Runda().Liczba(), 3);
        QCOMPARE(okno.Obrazki().size(), 3);
        QVERIFY(!okno.Siatka());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(okno.Obrazki().at(i)->isVisible());
            QCOMPARE(okno.Obrazki().at(i)->y(), okno.Obrazki().at(0)->y());
            if (i > 0)
                QVERIFY(okno.Obrazki().at(i)->x() >= okno.Obrazki().at(i - 1)->geometry().right());
        }
        // A folder of two pairs: two pictures a round, each half the width.
        QTemporaryDir dwie;
        Folder(dwie.path(), 2);
        u.katalog = dwie.path();
        TFPokazMi dwa(u, ParyPokazMi(dwie.path()), 3);
        dwa.show();
        QTRY_VERIFY_WITH_TIMEOUT(dwa.RundaPokazana(), 10000);
        QCOMPARE(dwa.Runda().Liczba(), 2);
        QVERIFY(dwa.Obrazki().at(0)->isVisible() && dwa.Obrazki().at(1)->isVisible());
        QVERIFY(!dwa.Obrazki().at(2)->isVisible());
        QVERIFY(dwa.Obrazki().at(0)->width() > dwa.width() / 3);
    }
    void siatka_data()
    {
        QTest::addColumn<QSize>("okno");
        QTest::addColumn<bool>("siatka");
        QTest::newRow("full HD") << QSize(1920, 1080) << true;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << true;
        QTest::newRow("the window's own") << QSize(1000, 640) << true;
        QTest::newRow("a wide strip") << QSize(2400, 420) << false;
    }
    void siatka()
    {
        QFETCH(QSize, okno);
        QFETCH(bool, siatka);
        QTemporaryDir katalog;
        Folder(katalog.path(), 4);
        auto o = Okno(katalog.path(), 4);
        o->resize(okno);
        QTRY_VERIFY_WITH_TIMEOUT(o->RundaPokazana(), 10000);
        QTRY_COMPARE(o->size(), okno);
        QCOMPARE(o->Siatka(), siatka);
        const QList<TPrzyciskObrazka *> p = o->Obrazki();
        for (TPrzyciskObrazka *b : p) {
            QVERIFY(b->isVisible());
            QCOMPARE(b->size(), p.at(0)->size());
            QVERIFY(o->rect().contains(b->geometry()));
            QVERIFY(!b->geometry().intersects(o->Powtorz()->geometry()));
        }
        if (siatka) {
            QCOMPARE(p.at(1)->y(), p.at(0)->y());
            QCOMPARE(p.at(3)->y(), p.at(2)->y());
            QCOMPARE(p.at(2)->x(), p.at(0)->x());
            QVERIFY(p.at(2)->y() > p.at(0)->geometry().bottom());
            QVERIFY(p.at(1)->x() > p.at(0)->geometry().right());
            // Wider than a quarter of the window could be: a picture drawn larger than in a row.
            QVERIFY(p.at(0)->width() > okno.width() / 3);
        } else {
            for (int i = 1; i < 4; ++i) {
                QCOMPARE(p.at(i)->y(), p.at(0)->y());
                QVERIFY(p.at(i)->x() > p.at(i - 1)->geometry().right());
            }
        }
    }

    // Hints by the profile's way and the word's state in the child's log: errorless at once for
    // a new word, after 2 s (or at the first error) for a word being learnt, none for a known
    // one; "try, then help" after two wrong picks.
    void podpowiedziWgTrybu_data()
    {
        QTest::addColumn<bool>("bezBledow");
        QTest::addColumn<QString>("historia"); // kot.jpg's: n new, u learning (2 sittings), z known
        QTest::addColumn<QString>("oczekiwane"); // o at once, c after the timer, b after one error, d after two, x never
        QTest::newRow("errorless, new") << true << "n" << "o";
        QTest::newRow("errorless, learning") << true << "u" << "c";
        QTest::newRow("errorless, learning, an error first") << true << "u" << "b";
        QTest::newRow("errorless, known") << true << "z" << "x";
        QTest::newRow("try, new") << false << "n" << "d";
        QTest::newRow("try, learning") << false << "u" << "d";
    }
    void podpowiedziWgTrybu()
    {
        QFETCH(bool, bezBledow);
        QFETCH(QString, historia);
        QFETCH(QString, oczekiwane);
        static int numer = 0;
        const QString profil = QStringLiteral("Podpowiedzi%1").arg(++numer);
        if (historia == QLatin1String("u")) {
            // Found, then missed: learning, asked in two sittings, due now.
            Dziennik(profil, {{"kot.jpg+"}, {"kot.jpg-"}});
        } else if (historia == QLatin1String("z")) {
            // Found three times (known, due at the seventh sitting); pies found in three more.
            Dziennik(profil, {{"kot.jpg+"}, {"kot.jpg+"}, {"kot.jpg+"}, {"pies.jpg+"}, {"pies.jpg+"}, {"pies.jpg+"}});
        }
        QTemporaryDir katalog;
        Folder(katalog.path(), 4);
        auto okno = Okno(katalog.path(), 4, profil, false, 1500, bezBledow ? TPodpowiedzi::BezBledow : TPodpowiedzi::Sprobuj);
        DoWyboru(*okno);
        const QString slowo = okno->Pary().at(okno->Runda().Sklad().pytane).obrazek;
        if (historia != QLatin1String("n"))
            QCOMPARE(slowo, QStringLiteral("kot.jpg"));
        const THarmonogram::TStan stan = okno->Harmonogram()->Slowo(slowo).stan;
        QCOMPARE(stan, historia == QLatin1String("n")   ? THarmonogram::TStan::Nowe
                       : historia == QLatin1String("u") ? THarmonogram::TStan::WNauce
                                                        : THarmonogram::TStan::Znane);
        const int dobra = okno->Runda().PozycjaPytanego();
        QList<int> zle;
        for (int i = 0; i < 4; ++i)
            if (i != dobra)
                zle << i;
        TPrzyciskObrazka *przycisk = okno->Obrazki().at(dobra);
        QVERIFY(okno->ZegarPodpowiedzi()->isSingleShot());
        QCOMPARE(okno->ZegarPodpowiedzi()->interval(), 2000);
        const QString o = oczekiwane;
        if (o == QLatin1String("o")) {
            QVERIFY(przycisk->Puls());
            QVERIFY(okno->ZegarPulsu()->isActive());
            QVERIFY(!okno->ZegarPodpowiedzi()->isActive());
        } else if (o == QLatin1String("c")) {
            QVERIFY(!przycisk->Puls());
            QVERIFY(okno->ZegarPodpowiedzi()->isActive());
            QSignalSpy tyk(okno->ZegarPodpowiedzi(), &QTimer::timeout);
            QVERIFY(tyk.wait(5000));
            QVERIFY(przycisk->Puls());
            QVERIFY(okno->ZegarPulsu()->isActive());
        } else if (o == QLatin1String("b")) {
            QVERIFY(okno->ZegarPodpowiedzi()->isActive());
            okno->Obrazki().at(zle.at(0))->click();
            QVERIFY(przycisk->Puls());
            QVERIFY(!okno->ZegarPodpowiedzi()->isActive());
        } else {
            QVERIFY(!przycisk->Puls());
            QVERIFY(!okno->ZegarPodpowiedzi()->isActive());
            okno->Obrazki().at(zle.at(0))->click();
            QVERIFY(!przycisk->Puls());
            okno->Obrazki().at(zle.at(1))->click();
            QCOMPARE(przycisk->Puls(), o == QLatin1String("d"));
            QCOMPARE(okno->ZegarPulsu()->isActive(), o == QLatin1String("d"));
        }
        for (int z : qAsConst(zle))
            QVERIFY(!okno->Obrazki().at(z)->Puls());
        // The right pick ends the hint and its breath.
        przycisk->click();
        QVERIFY(okno->Runda().Koniec());
        QVERIFY(!przycisk->Puls());
        QVERIFY(!okno->ZegarPulsu()->isActive());
        QVERIFY(!okno->ZegarPodpowiedzi()->isActive());
    }

    // The hint is an orange glow that breathes on the pulse's timer; the keys' and scanning's
    // frame is steady black and yellow, and the hint, coming on its timer, leaves it where
    // scanning put it and does not restart scanning's step.
    void podpowiedzIRamka()
    {
        const QString profil = QStringLiteral("Ramka");
        Dziennik(profil, {{"kot.jpg+"}, {"kot.jpg-"}});
        QTemporaryDir katalog;
        Folder(katalog.path(), 4);
        auto okno = Okno(katalog.path(), 3, profil, true, 10000, TPodpowiedzi::BezBledow);
        DoWyboru(*okno);
        QCOMPARE(okno->Pary().at(okno->Runda().Sklad().pytane).obrazek, QStringLiteral("kot.jpg"));
        QVERIFY(okno->ZegarSkanowania()->isActive());
        QCOMPARE(okno->Runda().Ramka(), 0);
        QVERIFY(okno->ZegarPodpowiedzi()->isActive());
        const int dobra = okno->Runda().PozycjaPytanego();
        QSignalSpy tyk(okno->ZegarPodpowiedzi(), &QTimer::timeout);
        QVERIFY(tyk.wait(5000));
        QVERIFY(okno->Obrazki().at(dobra)->Puls());
        QCOMPARE(okno->Runda().Ramka(), 0);
        QVERIFY(okno->Obrazki().at(0)->Ramka());
        QVERIFY(okno->ZegarSkanowania()->isActive());
        QVERIFY2(okno->ZegarSkanowania()->remainingTime() < 10000 - 1500,
                 qPrintable(QString::number(okno->ZegarSkanowania()->remainingTime())));

        // A framed picture without the hint, and the hinted one, painted over the hint's breath.
        const int ramka = dobra == 0 ? 1 : 0;
        if (dobra == 0)
            Klawisz(okno.get(), Qt::Key_Right);
        QCOMPARE(okno->Runda().Ramka(), ramka);
        QVERIFY(okno->ZegarSkanowania()->isActive());
        TPrzyciskObrazka *zRamka = okno->Obrazki().at(ramka);
        TPrzyciskObrazka *zPodpowiedzia = okno->Obrazki().at(dobra);
        QVERIFY(!zRamka->Puls());
        QSet<QByteArray> ramki;
        QSet<QByteArray> podpowiedzi;
        QSignalSpy puls(okno->ZegarPulsu(), &QTimer::timeout);
        for (int krok = 0; krok < 6; ++krok) {
            QVERIFY(puls.wait(2000));
            const QImage r = zRamka->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage p = zPodpowiedzia->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ramki.insert(QByteArray(reinterpret_cast<const char *>(r.constBits()), r.sizeInBytes()));
            podpowiedzi.insert(QByteArray(reinterpret_cast<const char *>(p.constBits()), p.sizeInBytes()));
            // The frame's edge is yellow (or black), the glow's orange.
            const QColor k = r.pixelColor(r.width() / 2, 0);
            QVERIFY2(k.value() < 60 || (k.hue() >= 45 && k.hue() <= 60 && k.saturation() > 200), qPrintable(k.name()));
            const QColor g = p.pixelColor(p.width() / 2, 0);
            QVERIFY2(g.hue() >= 20 && g.hue() <= 38 && g.saturation() > 80 && g.value() > 200, qPrintable(g.name()));
            QCOMPARE(okno->Runda().Ramka(), ramka);
        }
        QCOMPARE(ramki.size(), 1);
        QVERIFY(podpowiedzi.size() > 1);
        QVERIFY(okno->ZegarSkanowania()->remainingTime() > 0);
    }
};

QTEST_MAIN(TestPokazMi)
#include "tst_pokaz_mi.moc"
