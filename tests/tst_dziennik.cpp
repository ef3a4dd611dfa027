#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/pliki.h"
#include "platform/wyliczanie.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "profil/odczyt_dziennika.h"
#include "profil/tprofil.h"
#include "testutil.h"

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
        p.obrazkiPokazMi = 4;
        p.skanowanie = true;
        p.krokSkanowaniaMs = 2500;
        p.podpowiedzi = TPodpowiedzi::Sprobuj;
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
                 QByteArray("slowo\tpokazania\tpowtorzenia\tsekundy\tpokaz-mi-pytania\tpokaz-mi-od-razu\tpokaz-mi-proby\n"
                            "kot\t2\t1\t16.0\t1\t1\t1\n"
                            "pies\t1\t0\t4.0\t1\t0\t3\n"));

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

    // The workshop's --dziennik: the table of the chosen period; 2 without such a profile or with
    // a wrong call.
    void polecenieDziennik_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QByteArray>("wyjscie");
        const QByteArray naglowek = "slowo\tpokazania\tpowtorzenia\tsekundy\tpokaz-mi-pytania\tpokaz-mi-od-razu\tpokaz-mi-proby\n";
        QTest::newRow("caly") << QStringList{QStringLiteral("Staś")} << 0 << naglowek + "kot\t2\t0\t7.0\t0\t0\t0\n";
        QTest::newRow("okres") << QStringList{QStringLiteral("Staś"), QStringLiteral("--od"), QStringLiteral("2026-03-03"),
                                              QStringLiteral("--do"), QStringLiteral("2026-03-03")}
                               << 0 << naglowek;
        // The child under another case and form, as the viewer opens it.
        QTest::newRow("inna-postac") << QStringList{QStringLiteral("STAS\u0301")} << 0 << naglowek + "kot\t2\t0\t7.0\t0\t0\t0\n";
        QTest::newRow("bez-profilu") << QStringList{QStringLiteral("Nikt")} << 2 << QByteArray();
        QTest::newRow("zla-nazwa") << QStringList{QStringLiteral("../Staś")} << 2 << QByteArray();
        QTest::newRow("zla-data") << QStringList{QStringLiteral("Staś"), QStringLiteral("--od"), QStringLiteral("2.3.2026")}
                                  << 2 << QByteArray();
        QTest::newRow("bez-imienia") << QStringList{} << 2 << QByteArray();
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
        QProcess p;
        p.start(QStringLiteral(PRACOWNIA), QStringList{QStringLiteral("--dziennik")} + argumenty);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), kod);
        QCOMPARE(p.readAllStandardOutput(), wyjscie);
        if (kod != 0)
            QVERIFY(!p.readAllStandardError().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDziennik)
#include "tst_dziennik.moc"
