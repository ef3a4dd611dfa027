#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/pliki.h"
#include "platform/wyliczanie.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "profil/odczyt_dziennika.h"
#include "profil/postep_glosek.h"
#include "profil/tprofil.h"
#include "testutil.h"

#include <sys/stat.h>

namespace {

// The lines of a sitting's file as written, header first.
QList<QByteArray> Wiersze(const QString &plik)
{
    QList<QByteArray> wiersze = Tresc(plik).split('\n');
    if (!wiersze.isEmpty() && wiersze.last().isEmpty())
        wiersze.removeLast();
    return wiersze;
}

// A log line at a given second of a sitting begun 2026-03-02 10:00 (+01:00).
QByteArray Wiersz(int sekunda, const char *zdarzenie, const char *obrazek = "", const char *wartosc = "")
{
    const QDateTime czas = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::OffsetFromUTC, 3600).addSecs(sekunda);
    return CzasDziennika(czas).toUtf8() + '\t' + zdarzenie + '\t' + obrazek + '\t' + wartosc + '\n';
}

QByteArray Sesja(const QList<QByteArray> &wiersze)
{
    QByteArray tresc = QByteArray(NaglowekDziennika) + '\n';
    for (const QByteArray &w : wiersze)
        tresc += w;
    return tresc;
}

// Two sittings of scored tries, counted by hand below. The first: szafa scored again (the last
// score of its showing counts, an unknown score replaces nothing), kosz, a word with no trained
// sound, rower with r at both ends, lis not tried, szafa shown again and scored anew. The next
// day: kosz scored then taken back as no try, rower, czapka, szafa, lis left out.
void ZapiszProbyZosi(const QString &katalog)
{
    QVERIFY(QDir().mkpath(katalog));
    QVERIFY(Zapisz(katalog + QStringLiteral("/a.tsv"),
                   Sesja({Wiersz(0, "poczatek", "", "/Zasoby"),
                          Wiersz(1, "obrazek", "szafa.jpg", "start"), Wiersz(3, "proba", "szafa.jpg", "prawidlowo"),
                          Wiersz(4, "proba", "szafa.jpg", "deformacja"), Wiersz(5, "proba", "szafa.jpg", "dobrze"),
                          Wiersz(6, "obrazek", "kosz.jpg", "dalej"), Wiersz(8, "proba", "kosz.jpg", "prawidlowo"),
                          Wiersz(9, "obrazek", "mama.jpg", "dalej"), Wiersz(10, "proba", "mama.jpg", "prawidlowo"),
                          Wiersz(11, "obrazek", "rower.jpg", "dalej"), Wiersz(12, "proba", "rower.jpg", "substytucja"),
                          Wiersz(13, "obrazek", "lis.jpg", "dalej"), Wiersz(14, "proba", "lis.jpg", "brak"),
                          Wiersz(15, "obrazek", "szafa.jpg", "lista"), Wiersz(16, "proba", "szafa.jpg", "prawidlowo"),
                          Wiersz(20, "koniec")})));
    QVERIFY(Zapisz(katalog + QStringLiteral("/b.tsv"),
                   Sesja({Wiersz(86400, "poczatek", "", "/Zasoby"),
                          Wiersz(86401, "obrazek", "kosz.jpg", "start"), Wiersz(86402, "proba", "kosz.jpg", "elizja"),
                          Wiersz(86403, "proba", "kosz.jpg", "brak"),
                          Wiersz(86404, "obrazek", "rower.jpg", "dalej"), Wiersz(86405, "proba", "rower.jpg", "prawidlowo"),
                          Wiersz(86406, "obrazek", "czapka.jpg", "dalej"), Wiersz(86407, "proba", "czapka.jpg", "prawidlowo"),
                          Wiersz(86408, "obrazek", "szafa.jpg", "dalej"), Wiersz(86409, "proba", "szafa.jpg", "prawidlowo"),
                          Wiersz(86410, "obrazek", "lis.jpg", "dalej"), Wiersz(86411, "proba", "lis.jpg", "elizja"),
                          Wiersz(86412, "koniec")})));
}

// Zosia's table as counted by hand: sz-naglos szafa D, P, P; sz-wyglos and k-naglos kosz P (its
// second try is no try); r at both ends rower S, P; cz-naglos and k-srodglos czapka P; l-naglos
// and s-wyglos lis E (its first showing was no try); mama nowhere.
const QByteArray GloskiZosi = "gloska\tpozycja\tproby\tprawidlowo\tdeformacja\tsubstytucja\telizja\tprocent\n"
                              "s\twyglos\t1\t0\t0\t0\t1\t0.0\n"
                              "sz\tnaglos\t3\t2\t1\t0\t0\t66.7\n"
                              "sz\twyglos\t1\t1\t0\t0\t0\t100.0\n"
                              "cz\tnaglos\t1\t1\t0\t0\t0\t100.0\n"
                              "r\tnaglos\t2\t1\t0\t1\t0\t50.0\n"
                              "r\twyglos\t2\t1\t0\t1\t0\t50.0\n"
                              "l\tnaglos\t1\t0\t0\t0\t1\t0.0\n"
                              "k\tnaglos\t1\t1\t0\t0\t0\t100.0\n"
                              "k\tsrodglos\t1\t1\t0\t0\t0\t100.0\n";

// A sitting of one word's tries, each letter a score (P right, D distorted, B no try), each
// picture shown anew before its try.
TSesja SesjaProb(int dzien, const QString &oceny)
{
    TSesja sesja;
    QDateTime czas(QDate(2026, 3, 2).addDays(dzien), QTime(10, 0), Qt::OffsetFromUTC, 3600);
    for (const QChar c : oceny) {
        sesja.zdarzenia.append({czas, QStringLiteral("obrazek"), QStringLiteral("szafa.jpg"), QStringLiteral("dalej")});
        const QString ocena = c == u'P' ? QStringLiteral("prawidlowo") : c == u'D' ? QStringLiteral("deformacja") : QStringLiteral("brak");
        sesja.zdarzenia.append({czas.addSecs(1), QStringLiteral("proba"), QStringLiteral("szafa.jpg"), ocena});
        czas = czas.addSecs(5);
    }
    return sesja;
}


// A round of the game on day `dzien` (0: 2026-03-02) at second `s` of it: the word asked, then
// the picks, each "+" right or "-" wrong; "koniec" cuts it short after a "+" pressed.
QList<QByteArray> Runda(int dzien, int s, const char *obrazek, const char *wybory)
{
    const int t = dzien * 86400 + s;
    QList<QByteArray> w{Wiersz(t, "pytanie", obrazek, "kot.jpg|pies.jpg|lis.jpg")};
    int i = 1;
    for (const char *c = wybory; *c; ++c, ++i)
        w << Wiersz(t + i, "wybor", *c == '+' ? obrazek : "mysz.jpg", *c == '+' ? "dobrze" : "zle");
    return w;
}

// Wiktor's log, the states counted by hand. Sittings of the game on days 0, 2, 3, 4 and 5; day 1
// only the viewer. kot: right at once on days 0 and 2 (found twice: learning). pies: a wrong first
// pick on day 0, then found on days 2, 3 and 4 (three in a row: known). zaba: found on every day of
// the game (five: mastered). sowa: found on day 0; on day 2 asked twice, right at once, then a
// wrong first pick (missed, the run starts again); found on day 3 (learning, two found). lis: its
// only round cut short, "+" pressed in it (never asked). mysz: only shown in the viewer (never
// asked). Day 5 is written by a later version: a fifth column, and an event this one does not know
// between a question and its pick; its lines are read by their first four, that event passed over.
void ZapiszDziennikWiktora(const QString &katalog)
{
    QVERIFY(QDir().mkpath(katalog));
    QList<QByteArray> d0{Wiersz(0, "poczatek", "", "/Zasoby")};
    d0 << Runda(0, 10, "kot.jpg", "+") << Runda(0, 20, "pies.jpg", "-+") << Runda(0, 30, "zaba.jpg", "+")
       << Runda(0, 40, "sowa.jpg", "+") << Wiersz(50, "pytanie", "lis.jpg", "lis.jpg|kot.jpg") << Wiersz(51, "powtorz", "lis.jpg")
       << Wiersz(52, "koniec");
    QVERIFY(Zapisz(katalog + QStringLiteral("/d0.tsv"), Sesja(d0)));
    QVERIFY(Zapisz(katalog + QStringLiteral("/d1.tsv"),
                   Sesja({Wiersz(86400, "obrazek", "mysz.jpg", "start"), Wiersz(86405, "obrazek", "kot.jpg", "dalej"),
                          Wiersz(86410, "koniec")})));
    QList<QByteArray> d2;
    d2 << Runda(2, 0, "kot.jpg", "+") << Runda(2, 10, "sowa.jpg", "+") << Runda(2, 20, "pies.jpg", "+")
       << Runda(2, 30, "sowa.jpg", "-+") << Runda(2, 40, "zaba.jpg", "+");
    QVERIFY(Zapisz(katalog + QStringLiteral("/d2.tsv"), Sesja(d2)));
    QList<QByteArray> d3;
    d3 << Runda(3, 0, "pies.jpg", "+") << Runda(3, 10, "zaba.jpg", "+") << Runda(3, 20, "sowa.jpg", "+");
    QVERIFY(Zapisz(katalog + QStringLiteral("/d3.tsv"), Sesja(d3)));
    QList<QByteArray> d4;
    d4 << Runda(4, 0, "pies.jpg", "+") << Runda(4, 10, "zaba.jpg", "+");
    QVERIFY(Zapisz(katalog + QStringLiteral("/d4.tsv"), Sesja(d4)));
    QByteArray d5 = QByteArray(NaglowekDziennika) + "\turzadzenie\n";
    const QList<QByteArray> r5 = Runda(5, 0, "zaba.jpg", "+");
    d5 += r5.at(0).chopped(1) + "\ttablet\n";
    d5 += Wiersz(5 * 86400 + 1, "gest", "zaba.jpg", "machniecie").chopped(1) + "\ttablet\n";
    d5 += r5.at(1).chopped(1) + "\ttablet\n";
    QVERIFY(Zapisz(katalog + QStringLiteral("/d5.tsv"), d5));
}
} // namespace

class TestDziennik : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dom;
    std::unique_ptr<TZmienna> m_konfiguracja, m_dane;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dom.isValid());
        m_konfiguracja = std::make_unique<TZmienna>("XDG_CONFIG_HOME", m_dom.path() + QStringLiteral("/konfiguracja"));
        m_dane = std::make_unique<TZmienna>("XDG_DATA_HOME", m_dom.path() + QStringLiteral("/dane"));
    }
    void cleanup()
    {
        m_dane.reset();
        m_konfiguracja.reset();
    }

    void nazwyProfilu_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<bool>("dobra");
        QTest::newRow("zwykla") << QStringLiteral("Ania") << true;
        QTest::newRow("polskie-litery") << QStringLiteral("Staś Żółć") << true;
        QTest::newRow("czterdziesci-znakow") << QString(40, QLatin1Char('a')) << true;
        QTest::newRow("kropka-w-srodku") << QStringLiteral("Ania.2") << true;
        QTest::newRow("pusta") << QString() << false;
        QTest::newRow("odstepy") << QStringLiteral("   ") << false;
        QTest::newRow("ukosnik") << QStringLiteral("a/b") << false;
        QTest::newRow("odwrotny-ukosnik") << QStringLiteral("a\\b") << false;
        QTest::newRow("dwukropek") << QStringLiteral("a:b") << false;
        QTest::newRow("tabulator") << QStringLiteral("a\tb") << false;
        QTest::newRow("nowy-wiersz") << QStringLiteral("a\nb") << false;
        QTest::newRow("kropka") << QStringLiteral(".") << false;
        QTest::newRow("dwie-kropki") << QStringLiteral("..") << false;
        QTest::newRow("41-znakow") << QString(41, QLatin1Char('a')) << false;
        QTest::newRow("urzadzenie-windows") << QStringLiteral("con") << false;
        QTest::newRow("urzadzenie-z-rozszerzeniem") << QStringLiteral("NUL.txt") << false;
        QTest::newRow("kropka-na-koncu") << QStringLiteral("Ania.") << false;
        // Hidden from a folder's listing, so from the children's list too.
        QTest::newRow("kropka-na-poczatku") << QStringLiteral(".ukryty") << false;
        // Control characters past ASCII, the line and paragraph separators, and format characters
        // that show nothing or turn the text round.
        QTest::newRow("U+0085 nastepny-wiersz") << QStringLiteral("An\u0085ia") << false;
        QTest::newRow("U+009B CSI") << QStringLiteral("An\u009bia") << false;
        QTest::newRow("U+2028 koniec-wiersza") << QStringLiteral("An\u2028ia") << false;
        QTest::newRow("U+2029 koniec-akapitu") << QStringLiteral("An\u2029ia") << false;
        QTest::newRow("U+200B odstep-zerowy") << QStringLiteral("An\u200bia") << false;
        QTest::newRow("U+00AD miekki-lacznik") << QStringLiteral("An\u00adia") << false;
        QTest::newRow("U+202E od-prawej") << QStringLiteral("\u202eainA") << false;
        QTest::newRow("U+FEFF BOM") << QStringLiteral("\ufeffAnia") << false;
        QTest::newRow("U+E0041 znacznik") << QStringLiteral("Ania") + QString::fromUcs4(U"\U000E0041") << false;
        QTest::newRow("samotny-surogat") << QStringLiteral("Ania") + QChar(0xD800) << false;
        QTest::newRow("bajt-niedekodowany") << QStringLiteral("Ania") + QChar(0xDCBF) << false;
        // Windows' devices, the superscript digits and the console's two names among them.
        QTest::newRow("CONIN$") << QStringLiteral("CONIN$") << false;
        QTest::newRow("conout$.txt") << QStringLiteral("conout$.txt") << false;
        QTest::newRow("COM¹") << QStringLiteral("COM\u00b9") << false;
        QTest::newRow("com²") << QStringLiteral("com\u00b2") << false;
        QTest::newRow("LPT³.txt") << QStringLiteral("LPT\u00b3.txt") << false;
        QTest::newRow("COM0") << QStringLiteral("COM0") << false;
        QTest::newRow("nul .txt") << QStringLiteral("nul .txt") << false;
        QTest::newRow("COM10") << QStringLiteral("COM10") << true;
        QTest::newRow("Conrad") << QStringLiteral("Conrad") << true;
        QTest::newRow("Connie$") << QStringLiteral("Connie$") << true;
        // Letters made of a base and combining marks, and a character beyond the first plane.
        QTest::newRow("NFD") << QStringLiteral("Stas\u0301") << true;
        QTest::newRow("kot-emoji") << QStringLiteral("Kot ") + QString::fromUcs4(U"\U0001F431") << true;
        // 40 characters composed, more written decomposed: the composed form counts.
        QTest::newRow("40-znakow-NFD") << QString(39, QLatin1Char('a')) + QStringLiteral("s\u0301") << true;
    }
    void nazwyProfilu()
    {
        QFETCH(QString, nazwa);
        QFETCH(bool, dobra);
        QCOMPARE(BladNazwyProfilu(nazwa).isEmpty(), dobra);
    }

    // A name is taken in its composed form; two names are one child's when they differ only in
    // letter case or form, and a name given in either opens the stored profile as it is spelt.
    void jednoDziecko()
    {
        QDir(KatalogProfili()).removeRecursively();
        auto sprzatanie = qScopeGuard([] { QDir(KatalogProfili()).removeRecursively(); });
        const QString nfc = QStringLiteral("Sta\u015b"), nfd = QStringLiteral("Stas\u0301");
        QVERIFY(nfc != nfd);
        QCOMPARE(NazwaProfiluNfc(nfd), nfc);
        QVERIFY(TeSameImiona(nfc, nfd));
        QVERIFY(TeSameImiona(QStringLiteral("ania"), QStringLiteral("ANIA")));
        QVERIFY(TeSameImiona(QStringLiteral("\u017bANETA"), QStringLiteral("\u017caneta")));
        QVERIFY(!TeSameImiona(QStringLiteral("Ania"), QStringLiteral("Ani")));
        QVERIFY(!TeSameImiona(QStringLiteral("Stas"), nfc));

        QVERIFY(ZapiszProfil(QStringLiteral("Ania"), TProfil::Domyslny()));
        // A profile stored decomposed (made on macOS, or before names were composed).
        QVERIFY(Zapisz(PlikProfilu(QStringLiteral("Jo\u0301zef")), "[opcje]\n"));
        QCOMPARE(ImieProfilu(QStringLiteral("ania")), QStringLiteral("Ania"));
        QCOMPARE(ImieProfilu(QStringLiteral("ANIA")), QStringLiteral("Ania"));
        QCOMPARE(ImieProfilu(QStringLiteral("J\u00f3zef")), QStringLiteral("Jo\u0301zef"));
        QCOMPARE(ImieProfilu(QStringLiteral("J\u00d3ZEF")), QStringLiteral("Jo\u0301zef"));
        // No such child: the name composed, for the new profile.
        QCOMPARE(ImieProfilu(nfd), nfc);
        QCOMPARE(ImieProfilu(QStringLiteral("../Ania")), QStringLiteral("../Ania"));

        // Opened under another case, the stored profile is read and no second one is made.
        QString nazwa = QStringLiteral("aNIA");
        TProfil p;
        QCOMPARE(OtworzProfilDziecka(nazwa, p), TOdczytProfilu::Odczytany);
        QCOMPARE(nazwa, QStringLiteral("Ania"));
        // A new one is made at once, composed.
        nazwa = nfd;
        QCOMPARE(OtworzProfilDziecka(nazwa, p), TOdczytProfilu::Brak);
        QCOMPARE(nazwa, nfc);
        QVERIFY(QFileInfo(PlikProfilu(nfc)).isFile());
        QCOMPARE(NazwyProfili(), (QStringList{QStringLiteral("Ania"), QStringLiteral("Jo\u0301zef"), nfc}));

        // A rename onto another child's name in another case or form moves nothing; one in the
        // child's own other case is allowed.
        QString blad;
        QVERIFY(!ZmienNazweProfilu(QStringLiteral("Ania"), QStringLiteral("STAS\u0301"), &blad));
        QVERIFY2(blad.contains(QStringLiteral("\u201e") + nfc + QStringLiteral("\u201d")), qPrintable(blad));
        QVERIFY(!ZmienNazweProfilu(QStringLiteral("Ania"), QStringLiteral("j\u00f3zef"), &blad));
        QVERIFY(QFileInfo(PlikProfilu(QStringLiteral("Ania"))).isFile());
        QVERIFY2(ZmienNazweProfilu(nfc, QStringLiteral("STA\u015a"), &blad), qPrintable(blad));
        QCOMPARE(NazwyProfili(), (QStringList{QStringLiteral("Ania"), QStringLiteral("Jo\u0301zef"), QStringLiteral("STA\u015a")}));
    }

    void miejscaProfilu()
    {
        QCOMPARE(PlikProfilu(QStringLiteral("Staś")), m_dom.path() + QStringLiteral("/konfiguracja/zobrilo/profile/Staś.ini"));
        QCOMPARE(KatalogDziennika(QStringLiteral("Staś")), m_dom.path() + QStringLiteral("/dane/zobrilo/dziennik/Staś"));
        // The XDG rules: a relative path is ignored.
        TZmienna wzgledny("XDG_DATA_HOME", QStringLiteral("wzgledny"));
        QCOMPARE(KatalogDziennika(QStringLiteral("A")), QDir::homePath() + QStringLiteral("/.local/share/zobrilo/dziennik/A"));
    }

    // Every value of a profile survives its file, a folder with awkward characters included;
    // renaming takes the log along; the list follows.
    void profilTamIZPowrotem()
    {
        TProfil p = TProfil::Domyslny();
        p.opcje.katalog = QStringLiteral("C:\\Obrazki Ani\\nowe\n= [dwa] ");
        p.opcje.kolejnosc = TWartosciOpcji::Alfabetycznie;
        p.opcje.glos = false;
        p.opcje.nazwy = true;
        p.opcje.wielokrotnie = false;
        p.opcje.lista = true;
        p.opcje.kolorSlowa = QColor(255, 0, 0);
        p.opcje.wielkoscSlowa = 22;
        p.opcje.krojSlowa = QStringLiteral("Arial Black");
        p.pelnyEkran = true;
        p.blokada = true;
        p.dotknieciePowtarza = false;
        p.obrazkiPokazMi = 4;
        p.skanowanie = true;
        p.krokSkanowaniaMs = 2500;
        p.podpowiedzi = TPodpowiedzi::Sprobuj;
        p.ocenaProb = true;
        p.nagrywanieProb = true;
        p.zestaw.rodzaj = TRodzajZestawu::Slowa;
        p.zestaw.kategorie = QStringList{QStringLiteral("Zwierzęta/Domowe"), QStringLiteral("Dom, ogród; kuchnia")};
        p.zestaw.slowa = QStringList{QStringLiteral("Zwierzęta/kot.jpg"), QStringLiteral("auto\\stare.jpg"),
                                     QStringLiteral("a = b.jpg")};
        p.zestaw.filtrKategorii = QStringLiteral("Zwierzęta");
        p.zestaw.filtrNazwy = QStringLiteral("sz");
        p.zestaw.filtrGlosek.gloska = QStringLiteral("sz");
        p.zestaw.filtrGlosek.pozycja = TPozycja::Naglos;
        QVERIFY(p != TProfil::Domyslny());
        QString blad;
        QVERIFY2(ZapiszProfil(QStringLiteral("Żaneta"), p, &blad), qPrintable(blad));
        QVERIFY(ZapiszProfil(QStringLiteral("ania"), TProfil::Domyslny()));
        QVERIFY(!ZapiszProfil(QStringLiteral("a/b"), p, &blad));
        QVERIFY(!blad.isEmpty());

        TProfil odczytany;
        QCOMPARE(CzytajProfil(QStringLiteral("Żaneta"), odczytany), TOdczytProfilu::Odczytany);
        QCOMPARE(odczytany.opcje.katalog, p.opcje.katalog);
        QVERIFY(odczytany == p);
        QCOMPARE(CzytajProfil(QStringLiteral("Nikt"), odczytany), TOdczytProfilu::Brak);
        QVERIFY(odczytany == TProfil::Domyslny());
        // A person reads it.
        QFile plik(PlikProfilu(QStringLiteral("Żaneta")));
        QVERIFY(plik.open(QIODevice::ReadOnly));
        const QByteArray tresc = plik.readAll();
        QVERIFY2(tresc.contains("kolor-slowa = czerwony\n") && tresc.contains("[pokaz-mi]\nobrazki = 4\n"), tresc.constData());
        QVERIFY2(tresc.contains("\n[proby]\nocena = tak\nnagrywanie = tak\n"), tresc.constData());
        QVERIFY2(tresc.contains("\n[zestaw]\nrodzaj = slowa\n") && tresc.contains("filtr-pozycja = naglos\n")
                     && tresc.contains("slowa = Zwierzęta/kot.jpg\\nauto"),
                 tresc.constData());
        // Each of the two on its own: neither is the other's.
        for (const bool ocena : {false, true}) {
            TProfil jeden = TProfil::Domyslny();
            jeden.ocenaProb = ocena;
            jeden.nagrywanieProb = !ocena;
            QVERIFY(ZapiszProfil(QStringLiteral("Jeden"), jeden));
            QCOMPARE(CzytajProfil(QStringLiteral("Jeden"), odczytany), TOdczytProfilu::Odczytany);
            QCOMPARE(odczytany.ocenaProb, ocena);
            QCOMPARE(odczytany.nagrywanieProb, !ocena);
        }
        QVERIFY(QFile::remove(PlikProfilu(QStringLiteral("Jeden"))));

        QCOMPARE(NazwyProfili(), (QStringList{QStringLiteral("ania"), QStringLiteral("Żaneta")}));
        { TDziennik d(KatalogDziennika(QStringLiteral("Żaneta"))); d.Zapisz(QLatin1String(Zdarzenie::Koniec)); }
        QVERIFY(!ZmienNazweProfilu(QStringLiteral("Żaneta"), QStringLiteral("ania"), &blad));
        QVERIFY(ZmienNazweProfilu(QStringLiteral("Żaneta"), QStringLiteral("Zuzia"), &blad));
        QCOMPARE(NazwyProfili(), (QStringList{QStringLiteral("ania"), QStringLiteral("Zuzia")}));
        QCOMPARE(CzytajSesje(KatalogDziennika(QStringLiteral("Zuzia"))).size(), 1);
        QVERIFY(!QFileInfo::exists(KatalogDziennika(QStringLiteral("Żaneta"))));
        QCOMPARE(CzytajProfil(QStringLiteral("Zuzia"), odczytany), TOdczytProfilu::Odczytany);
        QVERIFY(odczytany == p);
    }

    // A picture folder whose name is no UTF-8 (CP1250's "żaby", kept as its bytes) comes back from
    // the profile as those bytes, in a file that stays UTF-8; a folder written before, with its
    // backslashes, a percent sign and what looks like an escape, reads as it always did.
    void katalogPoBajtach()
    {
#ifndef Q_OS_UNIX
        QSKIP("file names are UTF-16 here");
#else
        if (!PlikiJpgWidziNazwyBezKodowania)
            QSKIP("the portable listing decodes names by Qt's rule");
        const QByteArray bajty = QFile::encodeName(m_dom.path()) + "/obrazki \xBF" "aby %41\\x41";
        QCOMPARE(::mkdir(bajty.constData(), 0700), 0);
        // Qt cannot name these to remove them.
        auto sprzatanie = qScopeGuard([&] {
            ::unlink((bajty + "/kot.jpg").constData());
            ::rmdir(bajty.constData());
        });
        const QString jpg = ZapiszJpeg(m_dom.path(), QStringLiteral("kot.jpg"));
        QCOMPARE(::rename(QFile::encodeName(jpg).constData(), (bajty + "/kot.jpg").constData()), 0);
        const QString katalog = NazwaZBajtow(bajty);
        QCOMPARE(PlikiJpg(katalog), QStringList{QStringLiteral("kot.jpg")});

        TProfil p = TProfil::Domyslny();
        p.opcje.katalog = katalog;
        QString blad;
        QVERIFY2(ZapiszProfil(QStringLiteral("Bajty"), p, &blad), qPrintable(blad));
        const QByteArray tresc = Tresc(PlikProfilu(QStringLiteral("Bajty")));
        QCOMPARE(QString::fromUtf8(tresc).toUtf8(), tresc);
        QVERIFY2(tresc.contains("katalog = " + QFile::encodeName(m_dom.path()) + "/obrazki \\xBFaby %41\\\\x41\n"), tresc.constData());
        TProfil odczytany;
        QCOMPARE(CzytajProfil(QStringLiteral("Bajty"), odczytany), TOdczytProfilu::Odczytany);
        QCOMPARE(BajtyNazwy(odczytany.opcje.katalog), bajty);
        QCOMPARE(PlikiJpg(odczytany.opcje.katalog), QStringList{QStringLiteral("kot.jpg")});

        QVERIFY(Zapisz(PlikProfilu(QStringLiteral("Dawny")), "[opcje]\nkatalog = C:\\\\Obrazki\\\\100% \\\\xBF\\x41\n"));
        QCOMPARE(CzytajProfil(QStringLiteral("Dawny"), odczytany), TOdczytProfilu::Odczytany);
        QCOMPARE(odczytany.opcje.katalog, QStringLiteral("C:\\Obrazki\\100% \\xBFx41"));
        QVERIFY(QFile::remove(PlikProfilu(QStringLiteral("Bajty"))));
        QVERIFY(QFile::remove(PlikProfilu(QStringLiteral("Dawny"))));
#endif
    }

    // A profile edited by hand: every good value is taken, each bad one leaves its default, the
    // reading says so, and the file itself is left as the person wrote it.
    void zepsutyProfil_data()
    {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<int>("wynik");
        auto wiersz = [](const char *nazwa, const char *dopisek, TOdczytProfilu w) {
            QTest::newRow(nazwa) << (QByteArray("[opcje]\nnazwy = tak\n[pokaz-mi]\nobrazki = 3\n") + dopisek) << int(w);
        };
        wiersz("dobry", "", TOdczytProfilu::Odczytany);
        wiersz("klucz nowszej wersji", "[opcje]\njasnosc = 7\n", TOdczytProfilu::Odczytany);
        wiersz("ani tak, ani nie", "[opcje]\nglos = może\n", TOdczytProfilu::CzesciowoZle);
        wiersz("liczba poza zakresem", "[pokaz-mi]\nkrok-skanowania-ms = 5\n", TOdczytProfilu::CzesciowoZle);
        wiersz("wiersz bez znaku =", "[ekran]\nblokada\n", TOdczytProfilu::CzesciowoZle);
        wiersz("ocena ani tak, ani nie", "[proby]\nocena = 1\n", TOdczytProfilu::CzesciowoZle);
        wiersz("nie tekst", "[ekran]\nblokada = \xff\xfe\x01\n", TOdczytProfilu::CzesciowoZle);
        wiersz("plik za duży", QByteArray(70 * 1024, '#').append('\n').constData(), TOdczytProfilu::CzesciowoZle);
    }
    void zepsutyProfil()
    {
        QFETCH(QByteArray, tresc);
        QFETCH(int, wynik);
        QVERIFY(ZapiszProfil(QStringLiteral("Kuba"), TProfil::Domyslny()));
        {
            QFile plik(PlikProfilu(QStringLiteral("Kuba")));
            QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
            plik.write(tresc);
        }
        TProfil p;
        QCOMPARE(int(CzytajProfil(QStringLiteral("Kuba"), p)), wynik);
        // The good values are read whatever else is wrong; the rest are the defaults.
        TProfil oczekiwany = TProfil::Domyslny();
        oczekiwany.opcje.nazwy = true;
        oczekiwany.obrazkiPokazMi = 3;
        QVERIFY(p == oczekiwany);
        QFile plik(PlikProfilu(QStringLiteral("Kuba")));
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QCOMPARE(plik.readAll(), tresc);
    }

    // A save writes into the file as it is now only what changed (and what the file lacks or
    // cannot give): comments, keys of a later version, other sections, the line ends and lines
    // that are no text stay byte for byte. Each row: the file before, the change, the file after.
    void zapisZmian_data()
    {
        QTest::addColumn<QByteArray>("przed");
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QByteArray>("po");
        // The file as a new profile gets it.
        const QByteArray wzor = "# Zobrilo: profil dziecka „Kuba”\n"
                                "\n[opcje]\nkatalog = /obrazki\nkolejnosc = losowo\nglos = tak\nnazwy = nie\nwielokrotnie = tak\n"
                                "lista = nie\nkolor-slowa = kasztanowy\nwielkosc-slowa = 32\nkroj-slowa = Arial\n"
                                "\n[ekran]\npelny-ekran = nie\nblokada = nie\ndotkniecie-powtarza = tak\n"
                                "\n[pokaz-mi]\nobrazki = 3\nskanowanie = nie\nkrok-skanowania-ms = 1500\npodpowiedzi = bez-bledow\n"
                                "\n[proby]\nocena = nie\nnagrywanie = nie\n"
                                "\n[zestaw]\nrodzaj = caly\nkategorie = \nslowa = \nfiltr-kategoria = \nfiltr-nazwa = \n"
                                "filtr-gloska = \nfiltr-pozycja = \n";
        const auto Zamien = [](QByteArray t, const char *co, const char *naCo) { return t.replace(co, naCo); };
        QTest::newRow("nowy-plik") << QByteArray() << "" << wzor;
        QTest::newRow("bez-zmian") << wzor << "" << wzor;
        const QByteArray uwagi = Zamien(Zamien(wzor, "[ekran]\n", "[ekran]\n# tylko z dorosłym\n; stare = tak\n"),
                                        "lista = nie\n", "lista = nie\njasnosc = 7\n")
                                 + "\n[inne]\nx = \xff\xfe\n\xc0 nie tekst\n";
        QTest::newRow("uwagi-i-obce-klucze") << uwagi << "blokada" << Zamien(uwagi, "blokada = nie", "blokada = tak");
        const QByteArray crlf = Zamien(wzor, "\n", "\r\n");
        QTest::newRow("crlf") << crlf << "nazwy" << Zamien(crlf, "nazwy = nie", "nazwy = tak");
        const QByteArray mieszane = Zamien(Zamien(crlf, "glos = tak\r\n", "glos = tak\n"), "\r\nobrazki = 3\r\n", "\r\n");
        QTest::newRow("crlf-mieszane-z-brakiem") << mieszane << "glos"
                                                 << Zamien(Zamien(mieszane, "glos = tak", "glos = nie"), "= bez-bledow\r\n",
                                                           "= bez-bledow\r\nobrazki = 3\r\n");
        QTest::newRow("uklad-wiersza") << Zamien(wzor, "nazwy = nie", "  nazwy=nie") << "nazwy"
                                       << Zamien(wzor, "nazwy = nie", "  nazwy= tak");
        QTest::newRow("dwa-razy") << Zamien(wzor, "nazwy = nie\n", "nazwy = nie\nnazwy = nie\n") << "nazwy"
                                  << Zamien(wzor, "nazwy = nie\n", "nazwy = tak\nnazwy = tak\n");
        // A value the file cannot give is written as the program has it (its default).
        QTest::newRow("zla-wartosc") << Zamien(wzor, "glos = tak", "glos = może") << "nazwy"
                                     << Zamien(wzor, "nazwy = nie", "nazwy = tak");
        // A missing key goes to the end of its section, a missing section to the end of the file.
        QTest::newRow("brak-klucza") << Zamien(wzor, "obrazki = 3\n", "") << ""
                                     << Zamien(Zamien(wzor, "obrazki = 3\n", ""), "= bez-bledow\n", "= bez-bledow\nobrazki = 3\n");
        QTest::newRow("brak-sekcji-prob") << Zamien(wzor, "\n[proby]\nocena = nie\nnagrywanie = nie\n", "") << "ocena"
                                          << Zamien(wzor, "\n[proby]\nocena = nie\nnagrywanie = nie\n", "")
                                                 + "\n[proby]\nocena = tak\nnagrywanie = nie\n";
        QTest::newRow("brak-sekcji") << Zamien(wzor, "\n[ekran]\npelny-ekran = nie\nblokada = nie\ndotkniecie-powtarza = tak\n", "") << "blokada"
                                     << Zamien(wzor, "\n[ekran]\npelny-ekran = nie\nblokada = nie\ndotkniecie-powtarza = tak\n", "")
                                            + "\n[ekran]\npelny-ekran = nie\nblokada = tak\ndotkniecie-powtarza = tak\n";
        // A profile written before a tap on the picture said the word: the key goes in, its
        // default on, and the child's value once changed.
        const QByteArray bezDotkniecia = Zamien(wzor, "dotkniecie-powtarza = tak\n", "");
        QTest::newRow("stary-bez-dotkniecia") << bezDotkniecia << "" << wzor;
        QTest::newRow("dotkniecie-wylaczone") << wzor << "dotkniecie" << Zamien(wzor, "dotkniecie-powtarza = tak", "dotkniecie-powtarza = nie");
        QTest::newRow("bez-konca-wiersza") << wzor.chopped(1) << "krok" << Zamien(wzor, "= 1500\n", "= 2500\n").chopped(1);
    }
    void zapisZmian()
    {
        QFETCH(QByteArray, przed);
        QFETCH(QString, zmiana);
        QFETCH(QByteArray, po);
        const QString kuba = QStringLiteral("Kuba");
        QFile::remove(PlikProfilu(kuba));
        TProfil poprzedni;
        if (przed.isEmpty()) {
            poprzedni = TProfil::Domyslny();
            poprzedni.opcje.katalog = QStringLiteral("/obrazki");
        } else {
            QVERIFY(QDir().mkpath(KatalogProfili()));
            QVERIFY(Zapisz(PlikProfilu(kuba), przed));
            if (przed.contains("może") || przed.contains("nie tekst"))
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("wartości domyślne")));
            CzytajProfil(kuba, poprzedni);
        }
        TProfil zmieniony = poprzedni;
        if (zmiana == QLatin1String("nazwy"))
            zmieniony.opcje.nazwy = true;
        else if (zmiana == QLatin1String("blokada"))
            zmieniony.blokada = true;
        else if (zmiana == QLatin1String("glos"))
            zmieniony.opcje.glos = false;
        else if (zmiana == QLatin1String("krok"))
            zmieniony.krokSkanowaniaMs = 2500;
        else if (zmiana == QLatin1String("ocena"))
            zmieniony.ocenaProb = true;
        else if (zmiana == QLatin1String("dotkniecie"))
            zmieniony.dotknieciePowtarza = false;
        QString blad;
        TProfil zapisany;
        QVERIFY2(ZapiszZmianyProfilu(kuba, poprzedni, zmieniony, &blad, &zapisany), qPrintable(blad));
        QCOMPARE(Tresc(PlikProfilu(kuba)), po);
        QVERIFY(zapisany == zmieniony);
        // Nothing is left beside it.
        QCOMPARE(QDir(KatalogProfili()).entryList({QStringLiteral("*Kuba*")}, QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("Kuba.ini")});
    }

    // What stands at a profile's name but is no profile is neither waited on nor replaced: the
    // save is refused with the reason, the reading takes the defaults.
    void nieProfil_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::newRow("plik-za-duzy") << "plik";
        QTest::newRow("rura") << "rura";
        QTest::newRow("katalog") << "katalog";
    }
    void nieProfil()
    {
        QFETCH(QString, rodzaj);
        const QString nazwa = QStringLiteral("Inny") + rodzaj;
        const QString sciezka = PlikProfilu(nazwa);
        QVERIFY(QDir().mkpath(KatalogProfili()));
        const QByteArray duzy = "[opcje]\nnazwy = tak\n" + QByteArray(70 * 1024, '#') + '\n';
        if (rodzaj == QLatin1String("plik"))
            QVERIFY(Zapisz(sciezka, duzy));
        else if (rodzaj == QLatin1String("rura"))
            QCOMPARE(::mkfifo(QFile::encodeName(sciezka).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(sciezka));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Profil .*%1").arg(nazwa)));
        TProfil p;
        QCOMPARE(CzytajProfil(nazwa, p), TOdczytProfilu::CzesciowoZle);
        TProfil zmieniony = p;
        zmieniony.blokada = true;
        QString blad;
        QVERIFY(!ZapiszZmianyProfilu(nazwa, p, zmieniony, &blad));
        QVERIFY2(blad.contains(QDir::toNativeSeparators(sciezka)), qPrintable(blad));
        const QFileInfo info(sciezka);
        if (rodzaj == QLatin1String("plik"))
            QCOMPARE(Tresc(sciezka), duzy);
        else if (rodzaj == QLatin1String("rura"))
            QVERIFY(!info.isFile() && !info.isDir() && info.exists());
        else
            QVERIFY(info.isDir());
    }

    // Two programs save one profile, each from what it read earlier: each keeps what the other
    // changed and it did not.
    void dwaProgramy()
    {
        const QString ola = QStringLiteral("Ola");
        TProfil p = TProfil::Domyslny();
        QVERIFY(ZapiszProfil(ola, p));
        TProfil pierwszy = p, drugi = p;
        pierwszy.blokada = true;
        pierwszy.obrazkiPokazMi = 4;
        QVERIFY(ZapiszZmianyProfilu(ola, p, pierwszy));
        drugi.opcje.nazwy = true;
        TProfil zapisany;
        QVERIFY(ZapiszZmianyProfilu(ola, p, drugi, nullptr, &zapisany));
        TProfil oba = pierwszy;
        oba.opcje.nazwy = true;
        QVERIFY(zapisany == oba);
        TProfil odczytany;
        QCOMPARE(CzytajProfil(ola, odczytany), TOdczytProfilu::Odczytany);
        QVERIFY(odczytany == oba);
        // The same option changed by both: the later save is the one kept.
        drugi.obrazkiPokazMi = 2;
        QVERIFY(ZapiszZmianyProfilu(ola, p, drugi));
        QCOMPARE(CzytajProfil(ola, odczytany), TOdczytProfilu::Odczytany);
        QCOMPARE(odczytany.obrazkiPokazMi, 2);
        QVERIFY(odczytany.blokada);
    }

    // What is written reads back the same, the file and its folder are the user's alone, and
    // every line is four columns with the local time and its offset.
    void zapisIOdczyt()
    {
        const QString katalog = KatalogDziennika(QStringLiteral("Ania"));
        const QString dziwnaNazwa = QStringLiteral("tab\tnowy\nukośnik\\.jpg");
        QString plik;
        {
            TDziennik dziennik(katalog);
            QVERIFY(dziennik.Pisze());
            plik = dziennik.Plik();
            dziennik.Zapisz(Zdarzenie::Poczatek, {}, QStringLiteral("/dom/Zasoby"));
            dziennik.Zapisz(Zdarzenie::Obrazek, QStringLiteral("żaba.jpg"), QStringLiteral("start"));
            dziennik.Zapisz(Zdarzenie::Powtorz, QStringLiteral("żaba.jpg"));
            dziennik.Zapisz(Zdarzenie::Obrazek, dziwnaNazwa, QStringLiteral("dalej"));
            dziennik.Zapisz(Zdarzenie::Koniec);
        }
        QCOMPARE(QFileInfo(plik).path(), katalog);
        const QFileDevice::Permissions bezUzytkownika(0x7077); // owner, group, others
        QCOMPARE(QFileInfo(plik).permissions() & bezUzytkownika, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QFileInfo(katalog).permissions() & bezUzytkownika,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        const QList<QByteArray> wiersze = Wiersze(plik);
        QCOMPARE(wiersze.size(), 6);
        QCOMPARE(wiersze.first(), QByteArray("czas\tzdarzenie\tobrazek\twartosc"));
        const QRegularExpression czas(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}[+-]\\d\\d:\\d\\d$"));
        for (const QByteArray &w : wiersze.mid(1)) {
            const QList<QByteArray> pola = w.split('\t');
            QCOMPARE(pola.size(), 4);
            QVERIFY2(czas.match(QString::fromLatin1(pola.first())).hasMatch(), w.constData());
        }
        QCOMPARE(wiersze.at(2).split('\t').mid(1), (QList<QByteArray>{"obrazek", "żaba.jpg", "start"}));

        TSesja sesja;
        QVERIFY(CzytajSesje(plik, &sesja));
        QCOMPARE(sesja.zdarzenia.size(), 5);
        QCOMPARE(sesja.zdarzenia.at(0).wartosc, QStringLiteral("/dom/Zasoby"));
        QCOMPARE(sesja.zdarzenia.at(3).obrazek, dziwnaNazwa);
        QCOMPARE(sesja.zdarzenia.at(4).zdarzenie, QStringLiteral("koniec"));
        QVERIFY(qAbs(sesja.Poczatek().secsTo(QDateTime::currentDateTime())) < 60);
    }

    void dwieSesjeNarazMajaWlasnePliki()
    {
        const QString katalog = KatalogDziennika(QStringLiteral("Kuba"));
        TDziennik pierwsza(katalog), druga(katalog);
        QVERIFY(pierwsza.Pisze() && druga.Pisze());
        QVERIFY(pierwsza.Plik() != druga.Plik());
    }

    // A power cut tears the last line; lines of another shape are passed over; a file that is
    // no log is no sitting.
    void urwaneIZleWiersze()
    {
        QTemporaryDir tmp;
        const QString plik = tmp.filePath(QStringLiteral("s.tsv"));
        QVERIFY(Zapisz(plik, Sesja({Wiersz(0, "obrazek", "kot.jpg", "start"), "zly wiersz\n",
                                    "nie-czas\tobrazek\tpies.jpg\tdalej\n", Wiersz(5, "obrazek", "pies.jpg", "dalej"),
                                    Wiersz(9, "koniec").chopped(1) + "\tnadmiar\n"})
                                 + Wiersz(9, "obrazek", "mysz.jpg", "da").chopped(3)));
        TSesja sesja;
        QVERIFY(CzytajSesje(plik, &sesja));
        QCOMPARE(sesja.zdarzenia.size(), 2);
        QCOMPARE(sesja.zdarzenia.last().obrazek, QStringLiteral("pies.jpg"));

        QVERIFY(Zapisz(plik, "to nie jest dziennik\n"));
        QVERIFY(!CzytajSesje(plik, &sesja));
        QVERIFY(!CzytajSesje(tmp.filePath(QStringLiteral("brak.tsv")), &sesja));
    }

    // The per-word table: shown, replays, seconds on screen up to the next picture, question or
    // end; "show me" rounds that ended, right at the first pick, picks. A round cut short by the
    // sitting's end counts for nothing, so its word has no row.
    void tabelaSlow()
    {
        const QString katalog = KatalogDziennika(QStringLiteral("Ola"));
        QVERIFY(QDir().mkpath(katalog));
        QVERIFY(Zapisz(katalog + QStringLiteral("/2026-03-02T10-00-00.000.tsv"),
                       Sesja({Wiersz(0, "poczatek", "", "/Zasoby"), Wiersz(0, "obrazek", "kot.jpg", "start"),
                              Wiersz(2, "slowo", "kot.jpg"), Wiersz(3, "powtorz", "kot.jpg"),
                              Wiersz(10, "obrazek", "pies.jpg", "dalej"), Wiersz(11, "pelny-ekran", "", "tak"),
                              Wiersz(14, "obrazek", "kot.jpg", "wstecz"), Wiersz(20, "koniec")})));
        // A game the next day: kot right at once; pies after two wrong picks; a round cut short.
        QVERIFY(Zapisz(katalog + QStringLiteral("/2026-03-03T10-00-00.000.tsv"),
                       Sesja({Wiersz(86400, "pytanie", "kot.jpg", "kot.jpg|pies.jpg"),
                              Wiersz(86402, "wybor", "kot.jpg", "dobrze"),
                              Wiersz(86404, "pytanie", "pies.jpg", "kot.jpg|pies.jpg|mysz.jpg"),
                              Wiersz(86405, "wybor", "kot.jpg", "zle"), Wiersz(86406, "wybor", "mysz.jpg", "zle"),
                              Wiersz(86407, "wybor", "pies.jpg", "dobrze"),
                              Wiersz(86410, "pytanie", "mysz.jpg", "mysz.jpg|kot.jpg"),
                              Wiersz(86411, "wybor", "kot.jpg", "zle"), Wiersz(86412, "koniec")})));
        QVERIFY(Zapisz(katalog + QStringLiteral("/nie-dziennik.tsv"), "coś\n"));

        const QList<TSesja> sesje = CzytajSesje(katalog);
        QCOMPARE(sesje.size(), 2);
        QCOMPARE(TabelaSlowTsv(TabelaSlow(sesje)),
                 QByteArray("slowo\tpokazania\tpowtorzenia\tsekundy\tpokaz-mi-pytania\tpokaz-mi-od-razu\tpokaz-mi-proby\tstan\tsesje-trafione\n"
                            "kot\t2\t1\t16.0\t1\t1\t1\tw-nauce\t1\n"
                            "pies\t1\t0\t4.0\t1\t0\t3\tw-nauce\t0\n"));

        const TPodsumowanieSesji pierwsza = Podsumuj(sesje.at(0));
        QCOMPARE(pierwsza.sekundy, 20);
        QCOMPARE(pierwsza.obrazki, 3);
        QCOMPARE(pierwsza.powtorzenia, 1);
        const TPodsumowanieSesji druga = Podsumuj(sesje.at(1));
        QCOMPARE(druga.rundy, 2);
        QCOMPARE(druga.rundyOdRazu, 1);

        // The period takes the sittings begun on its days, both ends included.
        QCOMPARE(CzytajSesje(katalog, QDate(2026, 3, 3), {}).size(), 1);
        QCOMPARE(CzytajSesje(katalog, {}, QDate(2026, 3, 2)).size(), 1);
        QCOMPARE(CzytajSesje(katalog, QDate(2026, 3, 2), QDate(2026, 3, 3)).size(), 2);
        QCOMPARE(CzytajSesje(katalog, QDate(2026, 3, 4), {}).size(), 0);
    }

    // The per-sound table on a log counted by hand, for the period and per sitting; the plot's
    // counts with a word's places together; each picture looked up once per folder.
    void tabelaGlosek()
    {
        const QString katalog = KatalogDziennika(QStringLiteral("Zosia"));
        ZapiszProbyZosi(katalog);
        const QList<TSesja> sesje = CzytajSesje(katalog);
        QCOMPARE(sesje.size(), 2);
        QCOMPARE(TabelaGlosekTsv(TabelaGlosek(sesje)), GloskiZosi);
        QCOMPARE(TabelaGlosekTsv(TabelaGlosek({sesje.at(0)})),
                 QByteArray("gloska\tpozycja\tproby\tprawidlowo\tdeformacja\tsubstytucja\telizja\tprocent\n"
                            "sz\tnaglos\t2\t1\t1\t0\t0\t50.0\n"
                            "sz\twyglos\t1\t1\t0\t0\t0\t100.0\n"
                            "r\tnaglos\t1\t0\t0\t1\t0\t0.0\n"
                            "r\twyglos\t1\t0\t0\t1\t0\t0.0\n"
                            "k\tnaglos\t1\t1\t0\t0\t0\t100.0\n"));

        const QList<TProba> proby = ProbySesji(sesje.at(0));
        QStringList opis;
        for (const TProba &p : proby)
            opis << p.obrazek + QLatin1Char('=') + QString::number(int(p.ocena));
        QCOMPARE(opis, (QStringList{"szafa.jpg=1", "kosz.jpg=0", "mama.jpg=0", "rower.jpg=2", "lis.jpg=4", "szafa.jpg=0"}));

        // Per sound for the plot: sz of szafa and kosz together; rower's r counted once.
        const QList<TGloskiSesji> wykres = GloskiWSesjach(sesje);
        QCOMPARE(wykres.size(), 2);
        const int sz = int(GloskiCwiczone().indexOf(QStringLiteral("sz")));
        const int r = int(GloskiCwiczone().indexOf(QStringLiteral("r")));
        QCOMPARE(wykres.at(0).gloski.keys(), (QList<int>{sz, r, int(GloskiCwiczone().indexOf(QStringLiteral("k")))}));
        QCOMPARE(wykres.at(0).gloski.value(sz).proby, 3);
        QCOMPARE(wykres.at(0).gloski.value(sz).prawidlowo, 2);
        QCOMPARE(wykres.at(0).gloski.value(r).proby, 1);
        QCOMPARE(wykres.at(1).gloski.value(r).prawidlowo, 1);
        QCOMPARE(wykres.at(1).poczatek, sesje.at(1).Poczatek());

        // The sounds come from the one lookup, given the sitting's folder, once per picture there.
        QStringList pytania;
        const TZrodloGlosek zrodlo = [&pytania](const QString &folder, const QString &obrazek) {
            pytania << folder + QLatin1Char('/') + obrazek;
            return GloskiObrazkaZDziennika(folder, obrazek);
        };
        QCOMPARE(TabelaGlosekTsv(TabelaGlosek(sesje, zrodlo)), GloskiZosi);
        pytania.sort();
        QCOMPARE(pytania, (QStringList{"/Zasoby/czapka.jpg", "/Zasoby/kosz.jpg", "/Zasoby/lis.jpg", "/Zasoby/mama.jpg",
                                       "/Zasoby/rower.jpg", "/Zasoby/szafa.jpg"}));
    }

    // A word the adult corrected in the sitting's picture folder counts under the corrected
    // sounds: "rower" said by this child's family as "lower" trains only l and r at its end.
    void tabelaGlosekZPoprawka()
    {
        QTemporaryDir zasoby;
        QVERIFY(zasoby.isValid());
        QVERIFY(Zapisz(zasoby.filePath(QStringLiteral("rower.jpg")), "jpeg"));
        QVERIFY(Zapisz(zasoby.filePath(QStringLiteral("gloski.txt")), "rower.jpg\tl-naglos r-wyglos\n"));
        const QString katalog = KatalogDziennika(QStringLiteral("Olek"));
        QVERIFY(QDir().mkpath(katalog));
        QVERIFY(Zapisz(katalog + QStringLiteral("/a.tsv"),
                       Sesja({Wiersz(0, "poczatek", "", zasoby.path().toUtf8().constData()),
                              Wiersz(1, "obrazek", "rower.jpg", "start"), Wiersz(2, "proba", "rower.jpg", "prawidlowo"),
                              Wiersz(3, "koniec")})));
        QCOMPARE(TabelaGlosekTsv(TabelaGlosek(CzytajSesje(katalog))),
                 QByteArray("gloska\tpozycja\tproby\tprawidlowo\tdeformacja\tsubstytucja\telizja\tprocent\n"
                            "r\twyglos\t1\t1\t0\t0\t0\t100.0\n"
                            "l\tnaglos\t1\t1\t0\t0\t0\t100.0\n"));
    }

    // A picture in a category, as the log names it: its corrections are those of its own
    // folder, and its sounds are its word's alone, none of its category's name.
    void tabelaGlosekWKategorii()
    {
        QTemporaryDir zasoby;
        QVERIFY(zasoby.isValid());
        QVERIFY(QDir(zasoby.path()).mkpath(QStringLiteral("Dom")));
        QVERIFY(QDir(zasoby.path()).mkpath(QStringLiteral("Szuflady")));
        QVERIFY(Zapisz(zasoby.filePath(QStringLiteral("Dom/rower.jpg")), "jpeg"));
        QVERIFY(Zapisz(zasoby.filePath(QStringLiteral("Dom/gloski.txt")), "rower.jpg\tl-naglos r-wyglos\n"));
        QVERIFY(Zapisz(zasoby.filePath(QStringLiteral("Szuflady/kot.jpg")), "jpeg"));
        const QString katalog = KatalogDziennika(QStringLiteral("Olaf"));
        QVERIFY(QDir().mkpath(katalog));
        QVERIFY(Zapisz(katalog + QStringLiteral("/a.tsv"),
                       Sesja({Wiersz(0, "poczatek", "zestaw=caly", zasoby.path().toUtf8().constData()),
                              Wiersz(1, "obrazek", "Dom/rower.jpg", "start"), Wiersz(2, "proba", "Dom/rower.jpg", "prawidlowo"),
                              Wiersz(3, "obrazek", "Szuflady/kot.jpg", "dalej"), Wiersz(4, "proba", "Szuflady/kot.jpg", "elizja"),
                              Wiersz(5, "koniec")})));
        QCOMPARE(TabelaGlosekTsv(TabelaGlosek(CzytajSesje(katalog))),
                 QByteArray("gloska\tpozycja\tproby\tprawidlowo\tdeformacja\tsubstytucja\telizja\tprocent\n"
                            "r\twyglos\t1\t1\t0\t0\t0\t100.0\n"
                            "l\tnaglos\t1\t1\t0\t0\t0\t100.0\n"
                            "k\tnaglos\t1\t0\t0\t0\t1\t0.0\n"));
    }

    void procent_data()
    {
        QTest::addColumn<int>("prawidlowo");
        QTest::addColumn<int>("proby");
        QTest::addColumn<QByteArray>("procent");
        QTest::newRow("dwie-trzecie") << 2 << 3 << QByteArray("66.7");
        QTest::newRow("piec-szostych") << 5 << 6 << QByteArray("83.3");
        QTest::newRow("polowa-w-gore") << 1 << 16 << QByteArray("6.3");
        QTest::newRow("wszystkie") << 7 << 7 << QByteArray("100.0");
        QTest::newRow("zadna") << 0 << 4 << QByteArray("0.0");
        QTest::newRow("bez-prob") << 0 << 0 << QByteArray("0.0");
    }
    void procent()
    {
        QFETCH(int, prawidlowo);
        QFETCH(int, proby);
        QFETCH(QByteArray, procent);
        TWynikProb w;
        w.proby = proby;
        w.prawidlowo = prawidlowo;
        QCOMPARE(ProcentZKropka(w.ProcentWDziesiatych()), procent);
    }

    // Mastered: at least 80 % right in the last 20 tries, from at least two sittings. Each
    // string is a sitting's tries of szafa (P right, D distorted, B no try).
    void opanowana_data()
    {
        QTest::addColumn<QStringList>("sesje");
        QTest::addColumn<bool>("opanowana");
        const QString p19(19, u'P'), p20(20, u'P');
        QTest::newRow("19-prob") << QStringList{QString(10, u'P'), QString(9, u'P')} << false;
        QTest::newRow("20-w-jednej-sesji") << QStringList{p20} << false;
        QTest::newRow("ostatnia-z-drugiej") << QStringList{p19, QStringLiteral("P")} << true;
        QTest::newRow("rowno-80") << QStringList{QStringLiteral("DDDD") + QString(6, u'P'), QString(10, u'P')} << true;
        QTest::newRow("ponizej-80") << QStringList{QStringLiteral("DDDDD") + QString(5, u'P'), QString(10, u'P')} << false;
        QTest::newRow("liczy-sie-ostatnie-20") << QStringList{QString(10, u'D'), QString(10, u'P'), QString(10, u'P')} << true;
        QTest::newRow("ostatnie-20-z-jednej") << QStringList{QString(5, u'P'), p20} << false;
        QTest::newRow("brak-nie-jest-proba") << QStringList{p19, QStringLiteral("B")} << false;
        QTest::newRow("stare-bledy-przed-20") << QStringList{QStringLiteral("DDDDD") + QString(15, u'P'), QStringLiteral("PPPPP")} << true;
    }
    void opanowana()
    {
        QFETCH(QStringList, sesje);
        QFETCH(bool, opanowana);
        QList<TSesja> log;
        for (int i = 0; i < sesje.size(); ++i)
            log << SesjaProb(i, sesje.at(i));
        const QList<TWierszGloski> tabela = TabelaGlosek(log);
        QCOMPARE(tabela.size(), 1);
        QCOMPARE(tabela.first().gloska, QStringLiteral("sz"));
        QCOMPARE(tabela.first().opanowana, opanowana);
    }

    // Only plain files are sittings: a link to /dev/zero or a pipe among the logs is passed over
    // at once, not read whole or waited on. A file is read line by line up to the limit: a line
    // too long is passed over, what lies beyond the limit is left, and the sitting says so.
    void tylkoZwyklePlikiDoGranicy()
    {
        const QString katalog = KatalogDziennika(QStringLiteral("Ewa"));
        QVERIFY(QDir().mkpath(katalog));
        QVERIFY(Zapisz(katalog + QStringLiteral("/a.tsv"), Sesja({Wiersz(0, "obrazek", "kot.jpg", "start"), Wiersz(4, "koniec")})));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), katalog + QStringLiteral("/zero.tsv")));
        QCOMPARE(::mkfifo(QFile::encodeName(katalog + QStringLiteral("/potok.tsv")).constData(), 0600), 0);
        TSesja sesja;
        QVERIFY(!CzytajSesje(katalog + QStringLiteral("/zero.tsv"), &sesja));
        QVERIFY(!CzytajSesje(katalog + QStringLiteral("/potok.tsv"), &sesja));
        const QList<TSesja> sesje = CzytajSesje(katalog);
        QCOMPARE(sesje.size(), 1);
        QCOMPARE(sesje.first().zdarzenia.size(), 2);

        QTemporaryDir tmp;
        const QString plik = tmp.filePath(QStringLiteral("duzy.tsv"));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Sesja({Wiersz(0, "obrazek", "kot.jpg", "start")}));
        f.write(QByteArray(NajdluzszyWiersz * 3, 'x') + '\n');
        f.write(Wiersz(2, "obrazek", "pies.jpg", "dalej"));
        QVERIFY(f.pos() < NajwiekszaSesja);
        while (f.pos() <= NajwiekszaSesja)
            f.write(QByteArray(1024 * 1024, '\0'));
        f.write('\n' + Wiersz(9, "obrazek", "mysz.jpg", "dalej"));
        f.close();
        QVERIFY(CzytajSesje(plik, &sesja));
        QCOMPARE(sesja.zdarzenia.size(), 2);
        QCOMPARE(sesja.zdarzenia.last().obrazek, QStringLiteral("pies.jpg"));
        QVERIFY(sesja.przycieta);
        QVERIFY(CzytajSesje(katalog + QStringLiteral("/a.tsv"), &sesja));
        QVERIFY(!sesja.przycieta);
    }

    // A clock set back an hour during a sitting (the events after it are dated before those
    // ahead of it): that gap counts as nothing, the rest as it was, and the sitting notes it.
    void zegarCofniety()
    {
        QTemporaryDir tmp;
        const QString plik = tmp.filePath(QStringLiteral("s.tsv"));
        QVERIFY(Zapisz(plik, Sesja({Wiersz(0, "obrazek", "kot.jpg", "start"), Wiersz(10, "powtorz", "kot.jpg"),
                                    Wiersz(11 - 3600, "obrazek", "pies.jpg", "dalej"), Wiersz(16 - 3600, "koniec")})));
        TSesja sesja;
        QVERIFY(CzytajSesje(plik, &sesja));
        QVERIFY(sesja.zegarCofniety);
        const TPodsumowanieSesji p = Podsumuj(sesja);
        QCOMPARE(p.sekundy, 15);
        QVERIFY(p.zegarCofniety);
        QCOMPARE(TabelaSlowTsv(TabelaSlow({sesja})),
                 QByteArray("slowo\tpokazania\tpowtorzenia\tsekundy\tpokaz-mi-pytania\tpokaz-mi-od-razu\tpokaz-mi-proby\tstan\tsesje-trafione\n"
                            "kot\t1\t1\t10.0\t0\t0\t0\tnowe\t0\n"
                            "pies\t1\t0\t5.0\t0\t0\t0\tnowe\t0\n"));

        QVERIFY(Zapisz(plik, Sesja({Wiersz(0, "obrazek", "kot.jpg", "start"), Wiersz(10, "koniec")})));
        QVERIFY(CzytajSesje(plik, &sesja));
        QVERIFY(!sesja.zegarCofniety);
        QVERIFY(!Podsumuj(sesja).zegarCofniety);
    }

    // One rounding for seconds everywhere: tenths, half away from zero on whole milliseconds.
    void zaokraglenie_data()
    {
        QTest::addColumn<double>("sekundy");
        QTest::addColumn<qint64>("dziesiate");
        QTest::addColumn<QByteArray>("tekst");
        QTest::newRow("6.850") << 6.850 << qint64(69) << QByteArray("6.9");
        QTest::newRow("6.849") << 6.849 << qint64(68) << QByteArray("6.8");
        QTest::newRow("0.050") << 0.050 << qint64(1) << QByteArray("0.1");
        QTest::newRow("0.049") << 0.049 << qint64(0) << QByteArray("0.0");
        QTest::newRow("2.250") << 2.250 << qint64(23) << QByteArray("2.3");
        QTest::newRow("1.0004") << 1.0004 << qint64(10) << QByteArray("1.0");
        QTest::newRow("0") << 0.0 << qint64(0) << QByteArray("0.0");
        QTest::newRow("91") << 91.0 << qint64(910) << QByteArray("91.0");
        QTest::newRow("12345.65") << 12345.65 << qint64(123457) << QByteArray("12345.7");
        QTest::newRow("-0.05") << -0.05 << qint64(-1) << QByteArray("-0.1");
        // 3.425 s twice: the sum of two gaps is not 6.85 in binary.
        QTest::newRow("suma") << 3.425 + 3.425 << qint64(69) << QByteArray("6.9");
    }
    void zaokraglenie()
    {
        QFETCH(double, sekundy);
        QFETCH(qint64, dziesiate);
        QFETCH(QByteArray, tekst);
        QCOMPARE(DziesiateSekund(sekundy), dziesiate);
        QCOMPARE(SekundyZKropka(sekundy), tekst);
    }

    // A folder that cannot be written: one log line, then every event is dropped quietly.
    void niezapisywalnyKatalog()
    {
        TBezPrzywilejow bez;
        if (!bez.Dziala())
            QSKIP("the mode bits do not hold here");
        QTemporaryDir tmp;
        const QString katalog = tmp.filePath(QStringLiteral("tylko-do-odczytu"));
        QVERIFY(QDir().mkdir(katalog));
        QVERIFY(QFile::setPermissions(katalog, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Nie da się utworzyć pliku dziennika")));
        TDziennik dziennik(katalog);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Nie da się utworzyć katalogu dziennika")));
        TDziennik wPodkatalogu(katalog + QStringLiteral("/Ania/głębiej"));
        QCOMPARE(dziennik.Pisze(), false);
        dziennik.Zapisz(Zdarzenie::Obrazek, QStringLiteral("kot.jpg"), QStringLiteral("start"));
        QVERIFY(QDir(katalog).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QFile::setPermissions(katalog, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A disk that fills up during a sitting (a file-size limit stands for it: EFBIG without
    // root): the log stops and says why in the system's words, never "Unknown error".
    void pelnyDysk()
    {
        QTemporaryDir tmp;
        TDziennik dziennik(tmp.path());
        QVERIFY(dziennik.Pisze());
        dziennik.Zapisz(Zdarzenie::Poczatek, {}, QStringLiteral("/Zasoby"));
        QTRY_VERIFY(QFileInfo(dziennik.Plik()).size() > 0);
        const auto poprzedniSygnal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit stary{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &stary), 0);
        rlimit maly = stary;
        maly.rlim_cur = 400;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
        const auto przywroc = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &stary);
            std::signal(SIGXFSZ, poprzedniSygnal);
        });
        const QString powod = QString::fromLocal8Bit(std::strerror(EFBIG));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("przestał się zapisywać: ")
                                                              + QRegularExpression::escape(powod) + QLatin1Char('$')));
        for (int i = 0; i < 20; ++i)
            dziennik.Zapisz(Zdarzenie::Obrazek, QStringLiteral("kot.jpg"), QStringLiteral("dalej"));
        QTRY_VERIFY(!dziennik.Pisze());
        QVERIFY(QFileInfo(dziennik.Plik()).size() <= 400);
    }

    // --dziennik's state and sittings found, on Wiktor's log: over the whole log, and for a period
    // (the state counts the sittings before it, the sittings found only those in it).
    void stanWDzienniku_data()
    {
        QTest::addColumn<QStringList>("okres");
        QTest::addColumn<QByteArray>("wyjscie");
        const QByteArray naglowek =
            "slowo\tpokazania\tpowtorzenia\tsekundy\tpokaz-mi-pytania\tpokaz-mi-od-razu\tpokaz-mi-proby\tstan\tsesje-trafione\n";
        QTest::newRow("caly") << QStringList{}
                              << naglowek + "kot\t1\t0\t5.0\t2\t2\t2\tw-nauce\t2\n"
                                            "lis\t0\t1\t0.0\t0\t0\t0\tnowe\t0\n"
                                            "mysz\t1\t0\t5.0\t0\t0\t0\tnowe\t0\n"
                                            "pies\t0\t0\t0.0\t4\t3\t5\tznane\t3\n"
                                            "sowa\t0\t0\t0.0\t4\t3\t5\tw-nauce\t2\n"
                                            "zaba\t0\t0\t0.0\t5\t5\t5\topanowane\t5\n";
        QTest::newRow("do-dnia-3") << QStringList{QStringLiteral("--do"), QStringLiteral("2026-03-05")}
                                   << naglowek + "kot\t1\t0\t5.0\t2\t2\t2\tw-nauce\t2\n"
                                                 "lis\t0\t1\t0.0\t0\t0\t0\tnowe\t0\n"
                                                 "mysz\t1\t0\t5.0\t0\t0\t0\tnowe\t0\n"
                                                 "pies\t0\t0\t0.0\t3\t2\t4\tw-nauce\t2\n"
                                                 "sowa\t0\t0\t0.0\t4\t3\t5\tw-nauce\t2\n"
                                                 "zaba\t0\t0\t0.0\t3\t3\t3\tznane\t3\n";
        QTest::newRow("od-dnia-4") << QStringList{QStringLiteral("--od"), QStringLiteral("2026-03-06")}
                                   << naglowek + "pies\t0\t0\t0.0\t1\t1\t1\tznane\t1\n"
                                                 "zaba\t0\t0\t0.0\t2\t2\t2\topanowane\t2\n";
    }
    void stanWDzienniku()
    {
        QFETCH(QStringList, okres);
        QFETCH(QByteArray, wyjscie);
        QVERIFY(QDir().mkpath(KatalogProfili()));
        QVERIFY(Zapisz(PlikProfilu(QStringLiteral("Wiktor")), "[opcje]\n"));
        ZapiszDziennikWiktora(KatalogDziennika(QStringLiteral("Wiktor")));
        QProcess p;
        p.start(QStringLiteral(PRACOWNIA), QStringList{QStringLiteral("--dziennik"), QStringLiteral("Wiktor")} + okres);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), wyjscie);
        // The later version's event is passed over with one line (its file is read for any period);
        // its sitting is read all the same.
        QCOMPARE(p.readAllStandardError().count("nieznane zdarzenie gest"), 1);
    }

    // A sitting written by a later version (more columns) or with events this one does not know:
    // each line it cannot take is passed over with one log line of its own, the rest read as written.
    void nieznaneWiersze()
    {
        QTemporaryDir tmp;
        const QString plik = tmp.filePath(QStringLiteral("s.tsv"));
        const QByteArray wiersze = Wiersz(0, "obrazek", "kot.jpg", "start") + Wiersz(1, "gest", "kot.jpg", "machniecie")
                                   + "bez-czasu\tobrazek\tkot.jpg\tdalej\n" + Wiersz(2, "powtorz", "kot.jpg")
                                   + Wiersz(3, "glosnosc", "", "80") + Wiersz(4, "koniec");
        QVERIFY(Zapisz(plik, QByteArray(NaglowekDziennika) + '\n' + wiersze));
        QTest::ignoreMessage(QtWarningMsg, "s.tsv:3: nieznane zdarzenie gest - wiersz pominięty");
        QTest::ignoreMessage(QtWarningMsg, "s.tsv:4: bez czasu - wiersz pominięty");
        QTest::ignoreMessage(QtWarningMsg, "s.tsv:6: nieznane zdarzenie glosnosc - wiersz pominięty");
        TSesja sesja;
        QVERIFY(CzytajSesje(plik, &sesja));
        QStringList zdarzenia;
        for (const TZdarzenieDziennika &z : std::as_const(sesja.zdarzenia))
            zdarzenia << z.zdarzenie;
        QCOMPARE(zdarzenia, (QStringList{QStringLiteral("obrazek"), QStringLiteral("powtorz"), QStringLiteral("koniec")}));

        // A later version's fifth column: its lines read by their first four. In a log of this
        // version a fifth column is no line of ours.
        QByteArray dalsze = QByteArray(NaglowekDziennika) + "\turzadzenie\n";
        dalsze += Wiersz(0, "obrazek", "kot.jpg", "start").chopped(1) + "\ttablet\n";
        dalsze += Wiersz(4, "koniec").chopped(1) + "\ttablet\tcos\n";
        QVERIFY(Zapisz(plik, dalsze));
        QVERIFY(CzytajSesje(plik, &sesja));
        QCOMPARE(sesja.zdarzenia.size(), 2);
        QCOMPARE(sesja.zdarzenia.at(0).wartosc, QStringLiteral("start"));
        QCOMPARE(sesja.zdarzenia.at(1).zdarzenie, QStringLiteral("koniec"));
        QCOMPARE(sesja.zdarzenia.at(1).wartosc, QString());
        QVERIFY(Zapisz(plik, QByteArray(NaglowekDziennika) + '\n' + Wiersz(0, "obrazek", "kot.jpg", "start").chopped(1) + "\ttablet\n"
                                 + Wiersz(4, "koniec")));
        QTest::ignoreMessage(QtWarningMsg, "s.tsv:2: nie cztery kolumny - wiersz pominięty");
        QVERIFY(CzytajSesje(plik, &sesja));
        QCOMPARE(sesja.zdarzenia.size(), 1);
        // Another header altogether is no log of ours.
        QVERIFY(Zapisz(plik, "czas\tcos\n" + Wiersz(4, "koniec")));
        QVERIFY(!CzytajSesje(plik, &sesja));
    }

    // The workshop's --dziennik: the table of the chosen period; 2 without such a profile or with
    // a wrong call.
    void polecenieDziennik_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QByteArray>("wyjscie");
        const QByteArray naglowek = "slowo\tpokazania\tpowtorzenia\tsekundy\tpokaz-mi-pytania\tpokaz-mi-od-razu\tpokaz-mi-proby\tstan\tsesje-trafione\n";
        QTest::newRow("caly") << QStringList{QStringLiteral("Staś")} << 0 << naglowek + "kot\t2\t0\t7.0\t0\t0\t0\tnowe\t0\n";
        QTest::newRow("okres") << QStringList{QStringLiteral("Staś"), QStringLiteral("--od"), QStringLiteral("2026-03-03"),
                                              QStringLiteral("--do"), QStringLiteral("2026-03-03")}
                               << 0 << naglowek;
        // The child under another case and form, as the viewer opens it.
        QTest::newRow("inna-postac") << QStringList{QStringLiteral("STAS\u0301")} << 0 << naglowek + "kot\t2\t0\t7.0\t0\t0\t0\tnowe\t0\n";
        QTest::newRow("bez-profilu") << QStringList{QStringLiteral("Nikt")} << 2 << QByteArray();
        QTest::newRow("zla-nazwa") << QStringList{QStringLiteral("../Staś")} << 2 << QByteArray();
        QTest::newRow("zla-data") << QStringList{QStringLiteral("Staś"), QStringLiteral("--od"), QStringLiteral("2.3.2026")}
                                  << 2 << QByteArray();
        QTest::newRow("bez-imienia") << QStringList{} << 2 << QByteArray();
        QTest::newRow("odwrocony-okres") << QStringList{QStringLiteral("Staś"), QStringLiteral("--od"), QStringLiteral("2026-03-03"),
                                                        QStringLiteral("--do"), QStringLiteral("2026-03-02")}
                                         << 2 << QByteArray();
        // 6.850 s on screen: the same 6.9 as the window's and the PDF's.
        QTest::newRow("zaokraglenie") << QStringList{QStringLiteral("Tola")}
                                      << 0 << naglowek + "mysz\t1\t0\t6.9\t0\t0\t0\tnowe\t0\n";
        // The per-sound table: the same with --gloski anywhere after the name, for a period, and a
        // child without scored tries has the header alone.
        const QByteArray naglowekGlosek = "gloska\tpozycja\tproby\tprawidlowo\tdeformacja\tsubstytucja\telizja\tprocent\n";
        QTest::newRow("gloski") << QStringList{QStringLiteral("Zosia"), QStringLiteral("--gloski")} << 0 << GloskiZosi;
        QTest::newRow("gloski-po-okresie") << QStringList{QStringLiteral("zosia"), QStringLiteral("--od"), QStringLiteral("2026-03-03"),
                                                          QStringLiteral("--gloski")}
                                           << 0
                                           << naglowekGlosek + "s\twyglos\t1\t0\t0\t0\t1\t0.0\n"
                                                               "sz\tnaglos\t1\t1\t0\t0\t0\t100.0\n"
                                                               "cz\tnaglos\t1\t1\t0\t0\t0\t100.0\n"
                                                               "r\tnaglos\t1\t1\t0\t0\t0\t100.0\n"
                                                               "r\twyglos\t1\t1\t0\t0\t0\t100.0\n"
                                                               "l\tnaglos\t1\t0\t0\t0\t1\t0.0\n"
                                                               "k\tsrodglos\t1\t1\t0\t0\t0\t100.0\n";
        QTest::newRow("gloski-bez-prob") << QStringList{QStringLiteral("Staś"), QStringLiteral("--gloski")} << 0 << naglowekGlosek;
        QTest::newRow("gloski-zla-opcja") << QStringList{QStringLiteral("Zosia"), QStringLiteral("--gloski"), QStringLiteral("--glosk")}
                                          << 2 << QByteArray();
        // Two sittings with the clock set back an hour: no negative seconds, one note on stderr.
        QTest::newRow("zegar-cofniety") << QStringList{QStringLiteral("Kuba")} << 0
                                        << naglowek + "kot\t2\t0\t20.0\t0\t0\t0\tnowe\t0\npies\t2\t0\t0.0\t0\t0\t0\tnowe\t0\n";
    }
    void polecenieDziennik()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QByteArray, wyjscie);
        QVERIFY(QDir().mkpath(KatalogProfili()));
        QVERIFY(Zapisz(PlikProfilu(QStringLiteral("Staś")), "[opcje]\n"));
        const QString katalog = KatalogDziennika(QStringLiteral("Staś"));
        QVERIFY(QDir().mkpath(katalog));
        QVERIFY(Zapisz(katalog + QStringLiteral("/a.tsv"),
                       Sesja({Wiersz(0, "obrazek", "kot.jpg", "start"), Wiersz(3, "obrazek", "kot.jpg", "dalej"),
                              Wiersz(7, "koniec")})));
        QVERIFY(Zapisz(PlikProfilu(QStringLiteral("Tola")), "[opcje]\n"));
        QVERIFY(QDir().mkpath(KatalogDziennika(QStringLiteral("Tola"))));
        QVERIFY(Zapisz(KatalogDziennika(QStringLiteral("Tola")) + QStringLiteral("/a.tsv"),
                       Sesja({Wiersz(0, "obrazek", "mysz.jpg", "start").replace(".000+", ".150+"), Wiersz(7, "koniec")})));
        QVERIFY(Zapisz(PlikProfilu(QStringLiteral("Zosia")), "[opcje]\n"));
        ZapiszProbyZosi(KatalogDziennika(QStringLiteral("Zosia")));
        QVERIFY(Zapisz(PlikProfilu(QStringLiteral("Kuba")), "[opcje]\n"));
        QVERIFY(QDir().mkpath(KatalogDziennika(QStringLiteral("Kuba"))));
        for (const char *nazwa : {"/a.tsv", "/b.tsv"})
            QVERIFY(Zapisz(KatalogDziennika(QStringLiteral("Kuba")) + QLatin1String(nazwa),
                           Sesja({Wiersz(0, "obrazek", "kot.jpg", "start"), Wiersz(10, "obrazek", "pies.jpg", "dalej"),
                                  Wiersz(15 - 3600, "koniec")})));
        QProcess p;
        p.start(QStringLiteral(PRACOWNIA), QStringList{QStringLiteral("--dziennik")} + argumenty);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), kod);
        QCOMPARE(p.readAllStandardOutput(), wyjscie);
        const QByteArray bledy = p.readAllStandardError();
        if (kod != 0)
            QVERIFY(!bledy.isEmpty());
        else if (QByteArray(QTest::currentDataTag()) == "zegar-cofniety")
            QCOMPARE(bledy.count("zegar komputera cofnął się"), 1);
        else
            QVERIFY2(!bledy.contains("zegar"), bledy.constData());
    }
};

QTEST_GUILESS_MAIN(TestDziennik)
#include "tst_dziennik.moc"
