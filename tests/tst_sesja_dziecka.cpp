#include <QSignalSpy>
#include <QTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "app/okna.h"
#include "app/sesja_dziecka.h"
#include "catalogue/tfilelistbox.h"
#include "main_window/ocena_prob.h"
#include "main_window/tobrazek.h"
#include "main_window/tpanelnazwy.h"
#include "main_window/uoperacje.h"
#include "opcje/topcje.h"
#include "podstawa/tzegar.h"
#include "podstawa/aplikacja.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "profil/odczyt_dziennika.h"
#include "profil/postep_glosek.h"
#include "profil/tprofil.h"
#include "profil/zestaw.h"
#include "settings/tdirectoryedit.h"
#include "settings/uparametry.h"
#include "platform/wejscie_dzwieku.h"
#include "platform/wyjscie_dzwieku.h"
#include "sound/dzwiek_systemowy.h"
#include "sound/czyszczenie.h"
#include "sound/nagrywanie.h"
#include "sound/nagrywanie_w_tle.h"
#include "sound/zrodlo_dzwieku.h"
#include "workshop/udzieci.h"
#include "klawisze_okna.h"
#include "testutil.h"

#include <cmath>
#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// While it lives no file can grow beyond a few bytes: a write fails with EFBIG as on a full disk
// (without root, unlike a small file system), and the signal that would end the process is ignored.
class TPelnyDysk
{
public:
    TPelnyDysk()
        : m_sygnal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_stary);
        rlimit maly = m_stary;
        maly.rlim_cur = 64;
        m_dziala = setrlimit(RLIMIT_FSIZE, &maly) == 0;
    }
    ~TPelnyDysk()
    {
        setrlimit(RLIMIT_FSIZE, &m_stary);
        std::signal(SIGXFSZ, m_sygnal);
    }
    TPelnyDysk(const TPelnyDysk &) = delete;
    TPelnyDysk &operator=(const TPelnyDysk &) = delete;
    bool Dziala() const { return m_dziala; }

private:
    void (*m_sygnal)(int);
    rlimit m_stary{};
    bool m_dziala = false;
};

// A "said word" for the microphone: silence, a tone at half the full scale, silence.
QString ZapiszSlowoDziecka(const QString &katalog, int ciszaPrzedMs, int slowoMs, int ciszaPoMs)
{
    constexpr int Hz = 44100;
    std::vector<float> p(size_t(Hz) * size_t(ciszaPrzedMs + slowoMs + ciszaPoMs) / 1000, 0.0f);
    const size_t od = size_t(Hz) * size_t(ciszaPrzedMs) / 1000;
    for (size_t i = 0; i < size_t(Hz) * size_t(slowoMs) / 1000; ++i)
        p[od + i] = float(0.5 * std::sin(2 * M_PI * 330 * double(i) / Hz));
    const QString plik = katalog + QStringLiteral("/slowo-dziecka.wav");
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(PlikWav(p, Hz)) < 0)
        return QString();
    return plik;
}

std::vector<float> CzytajWav(const QString &plik, int *probkowanie)
{
    std::vector<float> wynik;
    std::unique_ptr<TPlikDzwiekowy> zrodlo = TPlikDzwiekowy::Otworz(plik);
    if (!zrodlo || zrodlo->Kanaly() != 1)
        return wynik;
    *probkowanie = zrodlo->Probkowanie();
    float blok[4096];
    for (qint64 n; (n = zrodlo->Czytaj(blok, 4096)) > 0;)
        wynik.insert(wynik.end(), blok, blok + n);
    return wynik;
}

bool Paplay(const QString &plik)
{
    QProcess p;
    p.start(QStringLiteral("paplay"), {plik});
    return p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The log lines of the program's category, while it lives.
class TOstrzezenia
{
public:
    TOstrzezenia() { s_teraz = this; m_stary = qInstallMessageHandler(&TOstrzezenia::Odbierz); }
    ~TOstrzezenia() { qInstallMessageHandler(m_stary); s_teraz = nullptr; }
    QStringList Linie;

private:
    static void Odbierz(QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst)
    {
        if (typ == QtWarningMsg && kontekst.category && QByteArray(kontekst.category).startsWith("zobrilo."))
            s_teraz->Linie << tekst;
        s_teraz->m_stary(typ, kontekst, tekst);
    }
    static inline TOstrzezenia *s_teraz = nullptr;
    QtMessageHandler m_stary;
};

// The mode bits of a file or folder.
int Tryb(const QString &sciezka)
{
    struct stat st;
    return ::stat(QFile::encodeName(sciezka).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

// The viewer started for a child, in this process with its real windows; the words play through
// the test's own PulseAudio server (osobno.sh), so that a word heard to its end and one cut short
// are told apart as the program sees them.
class TestSesjaDziecka : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dom;
    QString m_obrazki;

    static QByteArray Czytaj(const QString &plik)
    {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak)");
    }

    // The sitting's events as "zdarzenie|obrazek|wartosc", of the kinds asked for (all when none).
    static QStringList Zdarzenia(const QString &plik, const QStringList &rodzaje = {}, TSesja *wynik = nullptr)
    {
        TSesja sesja;
        if (!CzytajSesje(plik, &sesja))
            return {QStringLiteral("(nie ma dziennika)")};
        QStringList zdarzenia;
        for (const TZdarzenieDziennika &z : sesja.zdarzenia)
            if (rodzaje.isEmpty() || rodzaje.contains(z.zdarzenie))
                zdarzenia << QStringList{z.zdarzenie, z.obrazek, z.wartosc}.join(QLatin1Char('|'));
        if (wynik)
            *wynik = sesja;
        return zdarzenia;
    }

    // A child's profile over the test's pictures, with the lines given.
    void ProfilProb(const QString &imie, const QByteArray &katalog, const QByteArray &dopisek)
    {
        Pisz(PlikProfilu(imie), "[opcje]\nkatalog = " + katalog + "\nkolejnosc = alfabetycznie\n" + dopisek);
    }

    static void Pisz(const QString &plik, const QByteArray &tresc)
    {
        QDir().mkpath(QFileInfo(plik).path());
        QFile f(plik);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tresc);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dom.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dom.path() + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dom.path() + QStringLiteral("/data")));
        m_obrazki = m_dom.path() + QStringLiteral("/obrazki Ani");
        QDir().mkpath(m_obrazki);
        for (const char *o : {"a", "b", "c"})
            ZapiszJpeg(m_obrazki, QLatin1String(o) + QStringLiteral(".jpg"));
        ZapiszWav(m_obrazki, QStringLiteral("a.wav"), 440, 300);
        // Longer than the lock: Next comes while it still sounds.
        ZapiszWav(m_obrazki, QStringLiteral("b.wav"), 550, 4000);
        ZapiszWav(m_obrazki, QStringLiteral("c.wav"), 660, 300);
    }

    // The profile's folder and options hold from the first picture; the sitting's events are
    // logged in order; OK in the settings saves the options and leaves the rest of the profile.
    void sesja()
    {
        Pisz(PlikProfilu(QStringLiteral("Ania")),
             "[opcje]\nkatalog = " + m_obrazki.toUtf8()
                 + "\nkolejnosc = alfabetycznie\nnazwy = tak\nkolor-slowa = zielony\nwielkosc-slowa = 38\n"
                   "[ekran]\nblokada = nie\n[pokaz-mi]\nobrazki = 3\n");
        QString plikDziennika;
        {
            std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(QStringLiteral("Ania"));
            QVERIFY(sesja);
            UtworzOkna(&sesja->Profil().opcje);
            auto niszcz = qScopeGuard([] { ZniszczOkna(); });
            sesja->Polacz();
            QVERIFY(sesja->Dziennik() && sesja->Dziennik()->Pisze());
            plikDziennika = sesja->Dziennik()->Plik();
            QSignalSpy obrazki(FOperacje, &TFOperacje::PokazanoObrazek);
            FOperacje->show();
            QVERIFY(QTest::qWaitForWindowExposed(FOperacje));

            QCOMPARE(FOperacje->windowTitle(), QStringLiteral("Zobrilo - Ania"));
            QCOMPARE(FParametry->DEKatalog->text(), m_obrazki);
            // The first picture already in the profile's order, with its word as the profile wants it.
            QCOMPARE(obrazki.value(0).value(0).toString(), QStringLiteral("a.jpg"));
            QVERIFY(FOperacje->PNazwa->isVisible());
            QCOMPARE(FOperacje->PNazwa->text(), QStringLiteral("a"));
            QCOMPARE(Opcje->KolorSlowa(), QColor(0, 128, 0));
            QCOMPARE(Opcje->WielkoscSlowa(), 38);

            QSignalSpy slowa(TDzwiekSystemowy::Instancja().Wyjscie(), &TWyjscieDzwieku::Skonczony);
            QVERIFY(slowa.wait(5000));
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
            FOperacje->BDalej->click();
            QTRY_VERIFY_WITH_TIMEOUT(TDzwiekSystemowy::Instancja().Wyjscie()->Gra(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
            QVERIFY(TDzwiekSystemowy::Instancja().Wyjscie()->Gra());
            FOperacje->BDalej->click();
            QVERIFY(slowa.wait(5000));
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BGrajAgain->isEnabled(), 5000);
            FOperacje->BGrajAgain->click();
            QVERIFY(slowa.wait(5000));
            QSignalSpy pelny(FOperacje, &TFOperacje::ZmienionoPelnyEkran);
            WyslijKlawisz(QEvent::KeyPress, Qt::Key_F11, false);
            QTRY_COMPARE(pelny.count(), 1);

            // The settings' OK writes the options back; the workshop's part of the profile stays.
            FParametry->show();
            FParametry->CBNazwy->setChecked(false);
            FParametry->BOK->click();
        }
        const QString profil = QString::fromUtf8(Czytaj(PlikProfilu(QStringLiteral("Ania"))));
        QVERIFY2(profil.contains(QStringLiteral("nazwy = nie\n")), qPrintable(profil));
        QVERIFY2(profil.contains(QStringLiteral("kolejnosc = alfabetycznie\n")), qPrintable(profil));
        QVERIFY2(profil.contains(QStringLiteral("katalog = ") + m_obrazki + QLatin1Char('\n')), qPrintable(profil));
        QVERIFY2(profil.contains(QStringLiteral("obrazki = 3\n")), qPrintable(profil));

        TSesja sesja;
        QVERIFY(CzytajSesje(plikDziennika, &sesja));
        QStringList zdarzenia;
        for (const TZdarzenieDziennika &z : sesja.zdarzenia)
            zdarzenia << QStringList{z.zdarzenie, z.obrazek, z.wartosc}.join(QLatin1Char('|'));
        const QStringList oczekiwane = {
            QStringLiteral("poczatek|zestaw=caly|") + m_obrazki, QStringLiteral("obrazek|a.jpg|start"),
            QStringLiteral("slowo|a.jpg|"),           QStringLiteral("obrazek|b.jpg|dalej"),
            QStringLiteral("slowo-przerwane|b.jpg|"), QStringLiteral("obrazek|c.jpg|dalej"),
            QStringLiteral("slowo|c.jpg|"),           QStringLiteral("powtorz|c.jpg|"),
            QStringLiteral("slowo|c.jpg|"),           QStringLiteral("pelny-ekran||tak"),
            QStringLiteral("koniec||"),
        };
        QCOMPARE(zdarzenia, oczekiwane);
    }

    // The adult scores the child's try once the word has been heard: each key and each button
    // writes its `proba` line for the picture on screen, a held digit once, with a quiet mark that
    // goes after 1.5 s; in the child lock as well, where the keys step nothing and the buttons
    // take no focus from the child's.
    void ocena_data()
    {
        QTest::addColumn<bool>("blokada");
        QTest::addColumn<int>("klawisz"); // 0: the button of the score is clicked
        QTest::addColumn<QString>("wartosc");
        QTest::newRow("1") << false << int(Qt::Key_1) << "prawidlowo";
        QTest::newRow("2") << false << int(Qt::Key_2) << "deformacja";
        QTest::newRow("3") << false << int(Qt::Key_3) << "substytucja";
        QTest::newRow("4") << false << int(Qt::Key_4) << "elizja";
        QTest::newRow("0") << false << int(Qt::Key_0) << "brak";
        QTest::newRow("przycisk prawidlowo") << false << 0 << "prawidlowo";
        QTest::newRow("przycisk brak") << false << 0 << "brak";
        QTest::newRow("blokada: 3") << true << int(Qt::Key_3) << "substytucja";
        QTest::newRow("blokada: przycisk elizja") << true << 0 << "elizja";
    }
    void ocena()
    {
        QFETCH(bool, blokada);
        QFETCH(int, klawisz);
        QFETCH(QString, wartosc);
        const QString imie = QStringLiteral("Ocena");
        ProfilProb(imie, m_obrazki.toUtf8(), QByteArray("[ekran]\nblokada = ") + (blokada ? "tak" : "nie") + "\n[proby]\nocena = tak\n");
        QString plik;
        {
            std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(imie);
            QVERIFY(sesja);
            QVERIFY(sesja->Profil().ocenaProb);
            UtworzOkna(&sesja->Profil().opcje);
            auto niszcz = qScopeGuard([] { ZniszczOkna(); });
            sesja->Polacz();
            plik = sesja->Dziennik()->Plik();
            QSignalSpy slowa(TDzwiekSystemowy::Instancja().Wyjscie(), &TWyjscieDzwieku::Skonczony);
            QSignalSpy obrazki(FOperacje, &TFOperacje::PokazanoObrazek);
            FOperacje->show();
            QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
            QCOMPARE(FOperacje->BlokadaDziecka(), blokada);
            TOcenaProb *ocena = FOperacje->OcenaProb();
            QVERIFY(ocena && ocena->isVisible());
            QPushButton *przycisk = ocena->Przycisk(wartosc);
            QVERIFY(przycisk && przycisk->isVisible());
            QCOMPARE(przycisk->focusPolicy(), Qt::NoFocus);
            QVERIFY(przycisk->accessibleName().startsWith(QStringLiteral("Ocena próby: ")));
            QVERIFY(!przycisk->toolTip().isEmpty());
            QVERIFY(slowa.wait(5000));
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
            QWidget *fokus = QApplication::focusWidget();
            const TLicznikKlikniec klikniecia;

            if (klawisz) {
                // Held: the system's repeats score nothing more.
                WyslijKlawisz(QEvent::KeyPress, klawisz, false);
                WyslijKlawisz(QEvent::KeyPress, klawisz, true);
                WyslijKlawisz(QEvent::KeyPress, klawisz, true);
                WyslijKlawisz(QEvent::KeyRelease, klawisz, false);
            } else {
                QTest::mouseClick(przycisk, Qt::LeftButton);
            }
            QVERIFY(ocena->Znak()->isVisible());
            QCOMPARE(ocena->Znak()->text(), QStringLiteral("✓ ") + TOcenaProb::NazwaOceny(wartosc));
            QCOMPARE(ocena->ZegarZnaku()->interval(), TOcenaProb::CzasZnaku);
            QVERIFY(ocena->ZegarZnaku()->isActive());
            QTRY_VERIFY_WITH_TIMEOUT(!ocena->Znak()->isVisible(), 5000);
            // Nothing the child sees has moved.
            QCOMPARE(klikniecia.Co(), QString());
            QCOMPARE(obrazki.count(), 1);
            QCOMPARE(QApplication::focusWidget(), fokus);
            QCOMPARE(FOperacje->BlokadaDziecka(), blokada);
        }
        QCOMPARE(Zdarzenia(plik, {QStringLiteral("obrazek"), QStringLiteral("proba")}),
                 (QStringList{QStringLiteral("obrazek|a.jpg|start"), QStringLiteral("proba|a.jpg|") + wartosc}));
    }

    // A score with no picture on screen, or while the word is still to be heard, is no score; a
    // second score of the picture is a line of its own, and only the last one counts; a picture
    // with no recording is scored at once, as there is no word to wait for.
    void ocenaPoSlowie()
    {
        const QString katalog = m_dom.path() + QStringLiteral("/proby");
        QDir().mkpath(katalog);
        ZapiszJpeg(katalog, QStringLiteral("szafa.jpg"));
        ZapiszWav(katalog, QStringLiteral("szafa.wav"), 440, 2500);
        ZapiszJpeg(katalog, QStringLiteral("zupa.jpg"));
        const QString imie = QStringLiteral("Proby");
        ProfilProb(imie, katalog.toUtf8(), "[proby]\nocena = tak\nnagrywanie = nie\n");
        QString plik;
        {
            std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(imie);
            QVERIFY(sesja);
            UtworzOkna(&sesja->Profil().opcje);
            auto niszcz = qScopeGuard([] { ZniszczOkna(); });
            sesja->Polacz();
            plik = sesja->Dziennik()->Plik();
            // No picture yet.
            Q_EMIT FOperacje->OcenionoProbe(QLatin1String(OcenaProby::Prawidlowo));
            QVERIFY(!FOperacje->OcenaProb()->Znak()->isVisible());
            QSignalSpy slowa(TDzwiekSystemowy::Instancja().Wyjscie(), &TWyjscieDzwieku::Skonczony);
            FOperacje->show();
            QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
            // Before the word, and while it sounds.
            WyslijKlawisz(QEvent::KeyPress, Qt::Key_1, false);
            WyslijKlawisz(QEvent::KeyRelease, Qt::Key_1, false);
            QTRY_VERIFY_WITH_TIMEOUT(TDzwiekSystemowy::Instancja().Wyjscie()->Gra(), 5000);
            QTest::mouseClick(FOperacje->OcenaProb()->Przycisk(QLatin1String(OcenaProby::Elizja)), Qt::LeftButton);
            QVERIFY(!FOperacje->OcenaProb()->Znak()->isVisible());
            QCOMPARE(slowa.count(), 0);
            QVERIFY(slowa.wait(8000));
            WyslijKlawisz(QEvent::KeyPress, Qt::Key_2, false);
            WyslijKlawisz(QEvent::KeyRelease, Qt::Key_2, false);
            WyslijKlawisz(QEvent::KeyPress, Qt::Key_3, false);
            WyslijKlawisz(QEvent::KeyRelease, Qt::Key_3, false);
            QCOMPARE(FOperacje->OcenaProb()->Znak()->text(), QStringLiteral("✓ ") + TOcenaProb::NazwaOceny(QStringLiteral("substytucja")));
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
            FOperacje->BDalej->click();
            QTRY_COMPARE(FOperacje->RdzenNazwy(), QStringLiteral("zupa"));
            WyslijKlawisz(QEvent::KeyPress, Qt::Key_4, false);
            WyslijKlawisz(QEvent::KeyRelease, Qt::Key_4, false);
        }
        TSesja sesja;
        QCOMPARE(Zdarzenia(plik, {QStringLiteral("proba")}, &sesja),
                 (QStringList{QStringLiteral("proba|szafa.jpg|deformacja"), QStringLiteral("proba|szafa.jpg|substytucja"),
                              QStringLiteral("proba|zupa.jpg|elizja")}));
        const auto zrodlo = [](const QString &, const QString &obrazek) {
            return QVector<TGloskaSlowa>{{obrazek.startsWith(QLatin1String("szafa")) ? QStringLiteral("sz") : QStringLiteral("z"),
                                          TPozycja::Naglos}};
        };
        const QList<TWierszGloski> tabela = TabelaGlosek({sesja}, zrodlo);
        // In the order of the trained sounds: z before sz.
        QCOMPARE(tabela.size(), 2);
        QCOMPARE(tabela.at(0).gloska, QStringLiteral("z"));
        QCOMPARE(tabela.at(0).wynik.proby, 1);
        QCOMPARE(tabela.at(0).wynik.elizja, 1);
        QCOMPARE(tabela.at(1).gloska, QStringLiteral("sz"));
        QCOMPARE(tabela.at(1).wynik.proby, 1);
        QCOMPARE(tabela.at(1).wynik.substytucja, 1);
        QCOMPARE(tabela.at(1).wynik.deformacja, 0);
    }

    // With `[proby] nagrywanie = tak` the child's try is recorded after the word: a take in the
    // log folder's "nagrania" (0700, the file 0600), trimmed to the word, no longer than 4 s, tied
    // to its showing by a `nagranie` line beside the `proba` one; a second score replaces the
    // first and the showing keeps its one recording; Next during a take ends it and keeps it.
    // The profile's removal takes the recordings to the trash with the log.
    void nagrywanieProby()
    {
        QVERIFY(MonitorJakoMikrofon(false));
        const QString katalog = m_dom.path() + QStringLiteral("/nagrywane");
        QDir().mkpath(katalog);
        for (const char *o : {"dom", "kot"}) {
            ZapiszJpeg(katalog, QLatin1String(o) + QStringLiteral(".jpg"));
            ZapiszWav(katalog, QLatin1String(o) + QStringLiteral(".wav"), 440, 300);
        }
        QTemporaryDir robocze;
        const QString slowo = ZapiszSlowoDziecka(robocze.path(), 700, 600, 300);
        QVERIFY(!slowo.isEmpty());
        const QString imie = QStringLiteral("Nagrywany");
        ProfilProb(imie, katalog.toUtf8(), "[proby]\nocena = tak\nnagrywanie = tak\n");
        QString plik;
        {
            std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(imie);
            QVERIFY(sesja);
            UtworzOkna(&sesja->Profil().opcje);
            auto niszcz = qScopeGuard([] { ZniszczOkna(); });
            sesja->Polacz();
            plik = sesja->Dziennik()->Plik();
            QVERIFY(sesja->Nagrania());
            QSignalSpy konce(sesja->Nagrania(), &TNagrywanieWTle::Zakonczone);
            QSignalSpy slowa(TDzwiekSystemowy::Instancja().Wyjscie(), &TWyjscieDzwieku::Skonczony);
            FOperacje->show();
            QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
            // dom: the take ends by itself after the child's word.
            QVERIFY(slowa.wait(8000));
            QCOMPARE(sesja->Nagrania()->Trwajace(), 1);
            QVERIFY(Paplay(slowo));
            WyslijKlawisz(QEvent::KeyPress, Qt::Key_2, false);
            WyslijKlawisz(QEvent::KeyRelease, Qt::Key_2, false);
            WyslijKlawisz(QEvent::KeyPress, Qt::Key_1, false);
            WyslijKlawisz(QEvent::KeyRelease, Qt::Key_1, false);
            QVERIFY(konce.wait(8000));
            QCOMPARE(konce.first().at(1).toBool(), true);
            // "+" again: the word heard again makes no second take of the showing.
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BGrajAgain->isEnabled(), 5000);
            FOperacje->BGrajAgain->click();
            QVERIFY(slowa.wait(8000));
            QCOMPARE(sesja->Nagrania()->Trwajace(), 0);
            // kot: Next while the take runs ends it, and what was recorded is kept.
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
            FOperacje->BDalej->click();
            QTRY_COMPARE(FOperacje->RdzenNazwy(), QStringLiteral("kot"));
            QVERIFY(slowa.wait(8000));
            QCOMPARE(sesja->Nagrania()->Trwajace(), 1);
            QVERIFY(Paplay(slowo));
            WyslijKlawisz(QEvent::KeyPress, Qt::Key_3, false);
            WyslijKlawisz(QEvent::KeyRelease, Qt::Key_3, false);
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
            QCOMPARE(konce.count(), 1);
            FOperacje->BDalej->click();
            QVERIFY(konce.wait(8000));
            QCOMPARE(konce.at(1).at(1).toBool(), true);
        }
        TSesja sesja;
        const QStringList nagrania = Zdarzenia(plik, {QStringLiteral("nagranie")}, &sesja);
        QCOMPARE(nagrania.size(), 2);
        const QList<TProbaINagranie> proby = ProbyINagraniaSesji(sesja);
        QCOMPARE(proby.size(), 2);
        QCOMPARE(proby.at(0).obrazek, QStringLiteral("dom.jpg"));
        QVERIFY(proby.at(0).oceniona);
        QCOMPARE(proby.at(0).ocena, TOcena::Prawidlowo);
        QCOMPARE(proby.at(1).obrazek, QStringLiteral("kot.jpg"));
        QCOMPARE(proby.at(1).ocena, TOcena::Substytucja);
        const QString dziennik = KatalogDziennika(imie);
        QCOMPARE(Tryb(dziennik + QStringLiteral("/nagrania")), 0700);
        QStringList pliki;
        for (const TProbaINagranie &p : proby) {
            QVERIFY(p.nagranie.startsWith(QStringLiteral("nagrania/")));
            QCOMPARE(nagrania.count(QStringLiteral("nagranie|%1|%2").arg(p.obrazek, p.nagranie)), 1);
            const QString wav = dziennik + QLatin1Char('/') + p.nagranie;
            pliki << QFileInfo(wav).fileName();
            QCOMPARE(Tryb(wav), 0600);
            int probkowanie = 0;
            const std::vector<float> probki = CzytajWav(wav, &probkowanie);
            QCOMPARE(probkowanie, 44100);
            // The child's 600 ms word with the cleaning's margins: the silence around it is gone,
            // and no take is longer than 4 s.
            const double ms = double(probki.size()) * 1000.0 / probkowanie;
            QVERIFY2(ms >= 600 && ms <= 800 && ms <= TSesjaDziecka::NajdluzszaProbaMs, qPrintable(QString::number(ms)));
            const double rms = 20 * std::log10(Czyszczenie::Rms(probki.data(), probki.size()));
            QVERIFY2(std::fabs(rms - Czyszczenie::CelRmsDb) <= 1, qPrintable(QString::number(rms)));
        }
        QCOMPARE(QDir(dziennik + QStringLiteral("/nagrania")).entryList(QDir::Files), pliki);
        QVERIFY(pliki.at(0) != pliki.at(1));

        // The workshop's log view: the sitting's tries, each recording played through the output.
        {
            TFDzieci dzieci;
            dzieci.Wybierz(imie);
            auto *zakladki = dzieci.findChild<QTabWidget *>(QStringLiteral("Zakladki"));
            zakladki->setCurrentWidget(dzieci.findChild<QWidget *>(QStringLiteral("ZakladkaDziennika")));
            auto *sesje = dzieci.findChild<QTableWidget *>(QStringLiteral("TabelaSesji"));
            QCOMPARE(sesje->rowCount(), 1);
            QVERIFY(dzieci.TabelaProb()->isHidden());
            sesje->selectRow(0);
            QTableWidget *t = dzieci.TabelaProb();
            QVERIFY(!t->isHidden());
            QCOMPARE(t->rowCount(), 2);
            QCOMPARE(t->item(0, 0)->text(), QStringLiteral("dom"));
            QCOMPARE(t->item(0, 1)->text(), QStringLiteral("prawidłowo"));
            QCOMPARE(t->item(1, 1)->text(), QStringLiteral("substytucja"));
            QSignalSpy gra(TDzwiekSystemowy::Instancja().Wyjscie(), &TWyjscieDzwieku::Rozpoczety);
            QSignalSpy koniec(TDzwiekSystemowy::Instancja().Wyjscie(), &TWyjscieDzwieku::Skonczony);
            for (int i = 0; i < 2; ++i) {
                auto *graj = qobject_cast<QToolButton *>(t->cellWidget(i, 2));
                QVERIFY(graj);
                graj->click();
                QVERIFY(gra.wait(5000));
                QVERIFY(!TDzwiekSystemowy::Instancja().GraDzwonek());
                // Played to its end, so that no later case hears its end as its own word's.
                QVERIFY(koniec.wait(5000));
            }
        }

        // Removed with the profile: the log folder, recordings and all, goes to the trash.
        QString blad;
        QVERIFY2(UsunProfil(imie, &blad), qPrintable(blad));
        QVERIFY(!QFileInfo::exists(dziennik));
        const QString kosz = m_dom.path() + QStringLiteral("/data/Trash/files/") + QFileInfo(dziennik).fileName();
        QCOMPARE(QDir(kosz + QStringLiteral("/nagrania")).entryList(QDir::Files), pliki);
    }

    // Off by default: a profile that says nothing of it records nothing.
    void nagrywanieDomyslnieWylaczone()
    {
        QVERIFY(!TProfil::Domyslny().nagrywanieProb);
        const QString imie = QStringLiteral("NieNagrywany");
        ProfilProb(imie, m_obrazki.toUtf8(), "[proby]\nocena = tak\n");
        QString plik;
        {
            std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(imie);
            QVERIFY(sesja);
            UtworzOkna(&sesja->Profil().opcje);
            auto niszcz = qScopeGuard([] { ZniszczOkna(); });
            sesja->Polacz();
            plik = sesja->Dziennik()->Plik();
            QVERIFY(!sesja->Nagrania());
            QVERIFY(!sesja->findChild<TNagrywanieWTle *>());
            QSignalSpy slowa(TDzwiekSystemowy::Instancja().Wyjscie(), &TWyjscieDzwieku::Skonczony);
            FOperacje->show();
            QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
            QVERIFY(slowa.wait(8000));
            WyslijKlawisz(QEvent::KeyPress, Qt::Key_1, false);
            WyslijKlawisz(QEvent::KeyRelease, Qt::Key_1, false);
        }
        QCOMPARE(Zdarzenia(plik, {QStringLiteral("proba")}), QStringList{QStringLiteral("proba|a.jpg|prawidlowo")});
        QCOMPARE(Zdarzenia(plik, {QStringLiteral("nagranie")}), QStringList());
        QVERIFY(!QFileInfo::exists(KatalogDziennika(imie) + QStringLiteral("/nagrania")));
    }

    // No microphone to record from (no sound server, a server without any input): the try is
    // scored without a recording, one warning says why, and the sitting goes on.
    void nagrywanieBezMikrofonu_data()
    {
        QTest::addColumn<bool>("serwerBezWejscia");
        QTest::newRow("bez serwera") << false;
        QTest::newRow("serwer bez wejścia") << true;
    }
    void nagrywanieBezMikrofonu()
    {
        QFETCH(bool, serwerBezWejscia);
        // Pictures without recordings: no word to wait for, the take would start at once.
        const QString katalog = m_dom.path() + QStringLiteral("/ciche");
        QDir().mkpath(katalog);
        ZapiszJpeg(katalog, QStringLiteral("las.jpg"));
        ZapiszJpeg(katalog, QStringLiteral("lis.jpg"));
        QTemporaryDir serwer;
        const QByteArray staryAdres = qgetenv("PULSE_SERVER");
        auto przywroc = qScopeGuard([&] { qputenv("PULSE_SERVER", staryAdres); });
        if (serwerBezWejscia) {
            QVERIFY(!qEnvironmentVariableIsEmpty("ZOBRILO_PULSE_SKRYPT"));
            QProcess p;
            p.start(QStringLiteral("sh"), {qEnvironmentVariable("ZOBRILO_PULSE_SKRYPT"), QStringLiteral("start"),
                                           serwer.filePath(QStringLiteral("srv")), serwer.filePath(QStringLiteral("socket")),
                                           QStringLiteral("bez-urzadzen")});
            QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
        }
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(serwer.filePath(QStringLiteral("socket"))));
        auto zatrzymaj = qScopeGuard([&] {
            if (serwerBezWejscia) {
                QProcess p;
                p.start(QStringLiteral("sh"), {qEnvironmentVariable("ZOBRILO_PULSE_SKRYPT"), QStringLiteral("stop"),
                                               serwer.filePath(QStringLiteral("srv")), serwer.filePath(QStringLiteral("socket"))});
                p.waitForFinished(30000);
            }
        });
        const QString imie = serwerBezWejscia ? QStringLiteral("BezWejscia") : QStringLiteral("BezSerwera");
        ProfilProb(imie, katalog.toUtf8(), "[proby]\nocena = tak\nnagrywanie = tak\n");
        QString plik;
        TOstrzezenia ostrzezenia;
        {
            std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(imie);
            QVERIFY(sesja);
            UtworzOkna(&sesja->Profil().opcje);
            auto niszcz = qScopeGuard([] { ZniszczOkna(); });
            sesja->Polacz();
            plik = sesja->Dziennik()->Plik();
            QSignalSpy konce(sesja->Nagrania(), &TNagrywanieWTle::Zakonczone);
            FOperacje->show();
            QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
            WyslijKlawisz(QEvent::KeyPress, Qt::Key_1, false);
            WyslijKlawisz(QEvent::KeyRelease, Qt::Key_1, false);
            QVERIFY(konce.wait(15000));
            QCOMPARE(konce.first().at(1).toBool(), false);
            QCOMPARE(konce.first().at(2).toString(), TWejscieDzwieku::BrakMikrofonu());
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
            FOperacje->BDalej->click();
            QTRY_COMPARE(FOperacje->RdzenNazwy(), QStringLiteral("lis"));
            WyslijKlawisz(QEvent::KeyPress, Qt::Key_0, false);
            WyslijKlawisz(QEvent::KeyRelease, Qt::Key_0, false);
            QVERIFY(konce.wait(15000));
        }
        QCOMPARE(Zdarzenia(plik, {QStringLiteral("proba"), QStringLiteral("nagranie")}),
                 (QStringList{QStringLiteral("proba|las.jpg|prawidlowo"), QStringLiteral("proba|lis.jpg|brak")}));
        QCOMPARE(ostrzezenia.Linie.size(), 2);
        QVERIFY2(ostrzezenia.Linie.first().contains(QStringLiteral("las.jpg"))
                     && ostrzezenia.Linie.first().contains(TWejscieDzwieku::BrakMikrofonu()),
                 qPrintable(ostrzezenia.Linie.first()));
        QVERIFY(!QFileInfo::exists(KatalogDziennika(imie) + QStringLiteral("/nagrania")));
    }

    // Without the option the viewer is as it was: no buttons, and the digits score nothing.
    void ocenaWylaczona()
    {
        const QString imie = QStringLiteral("BezOceny");
        ProfilProb(imie, m_obrazki.toUtf8(), "[proby]\nocena = nie\n");
        QString plik;
        {
            std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(imie);
            QVERIFY(sesja);
            UtworzOkna(&sesja->Profil().opcje);
            auto niszcz = qScopeGuard([] { ZniszczOkna(); });
            sesja->Polacz();
            plik = sesja->Dziennik()->Plik();
            QSignalSpy slowa(TDzwiekSystemowy::Instancja().Wyjscie(), &TWyjscieDzwieku::Skonczony);
            FOperacje->show();
            QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
            QVERIFY(!FOperacje->OcenaProb());
            QVERIFY(!FOperacje->findChild<TOcenaProb *>());
            QVERIFY(slowa.wait(5000));
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
            const TLicznikKlikniec klikniecia;
            for (int k : {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) {
                WyslijKlawisz(QEvent::KeyPress, k, false);
                WyslijKlawisz(QEvent::KeyRelease, k, false);
            }
            QCOMPARE(klikniecia.Co(), QString());
        }
        QCOMPARE(Zdarzenia(plik, {QStringLiteral("proba")}), QStringList());
        QCOMPARE(Zdarzenia(plik, {QStringLiteral("obrazek")}), QStringList{QStringLiteral("obrazek|a.jpg|start")});
    }

    // A tap (click) on the picture says its word again as "+" does, and the log has the same
    // line; not while the word's lock holds "+" disabled, not when the profile says no, and the
    // plain start is as it was.
    void dotkniecie_data()
    {
        // The profile's [ekran] lines; "-": no profile (a plain start on the same folder).
        QTest::addColumn<QByteArray>("ekran");
        QTest::addColumn<bool>("powtarza");
        QTest::newRow("profil") << QByteArray() << true;
        QTest::newRow("profil, blokada dziecka") << QByteArray("blokada = tak\n") << true;
        QTest::newRow("profil, bez plusa") << QByteArray("-wielokrotnie") << true;
        QTest::newRow("dotkniecie-powtarza = nie") << QByteArray("dotkniecie-powtarza = nie\n") << false;
        QTest::newRow("bez profilu") << QByteArray("-") << false;
    }
    void dotkniecie()
    {
        QFETCH(QByteArray, ekran);
        QFETCH(bool, powtarza);
        static int numer = 0;
        const QString imie = QStringLiteral("Dotyk%1").arg(++numer);
        const bool zProfilem = ekran != "-";
        QString plik;
        {
            std::unique_ptr<TSesjaDziecka> sesja;
            TWartosciOpcji opcje = TProfil::Domyslny().opcje;
            if (zProfilem) {
                // The "+" hidden: the tap is an option of its own.
                const QByteArray dopisek = ekran == "-wielokrotnie" ? QByteArray("wielokrotnie = nie\n[ekran]\n")
                                                                    : QByteArray("[ekran]\n") + ekran;
                ProfilProb(imie, m_obrazki.toUtf8(), dopisek);
                sesja = TSesjaDziecka::Otworz(imie);
                QVERIFY(sesja);
                UtworzOkna(&sesja->Profil().opcje);
            } else {
                opcje.katalog = m_obrazki;
                opcje.kolejnosc = TWartosciOpcji::Alfabetycznie;
                UtworzOkna(&opcje);
            }
            auto niszcz = qScopeGuard([] { ZniszczOkna(); });
            if (sesja) {
                sesja->Polacz();
                plik = sesja->Dziennik()->Plik();
            }
            QCOMPARE(FOperacje->DotknieciePowtarza(), powtarza);
            QSignalSpy powtorzone(FOperacje, &TFOperacje::PowtorzonoSlowo);
            QSignalSpy plus(FOperacje->BGrajAgain, &QPushButton::clicked);
            FOperacje->show();
            QVERIFY(QTest::qWaitForWindowExposed(FOperacje));
            QWidget *obrazek = FOperacje->Image1;
            const QPoint srodek = obrazek->rect().center();
            // The first picture's word and the buttons' lock over.
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BGrajAgain->isEnabled(), 5000);
            QVERIFY(!FOperacje->Timer1->isActive());
            QTest::mouseClick(obrazek, Qt::LeftButton, Qt::NoModifier, srodek);
            QCOMPARE(powtorzone.count(), powtarza ? 1 : 0);
            // Exactly as "+" does, not by pressing it: a hidden "+" is no different.
            QCOMPARE(plus.count(), 0);
            if (powtarza) {
                QCOMPARE(powtorzone.at(0).at(0).toString(), QStringLiteral("a.jpg"));
                // The word's lock: "+" disabled, and a tap does nothing.
                QVERIFY(!FOperacje->BGrajAgain->isEnabled());
                QVERIFY(FOperacje->Timer1->isActive());
                QCOMPARE(FOperacje->Timer1->interval(), 1500);
                QTest::mouseClick(obrazek, Qt::LeftButton, Qt::NoModifier, srodek);
                QCOMPARE(powtorzone.count(), 1);
                // Once the lock is over, a tap says it again.
                QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BGrajAgain->isEnabled(), 5000);
                QTest::mouseClick(obrazek, Qt::LeftButton, Qt::NoModifier, srodek);
                QCOMPARE(powtorzone.count(), 2);
                QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BGrajAgain->isEnabled(), 5000);
            }
            // The right button, and a press let go off the picture, are no taps.
            QTest::mouseClick(obrazek, Qt::RightButton, Qt::NoModifier, srodek);
            QTest::mousePress(obrazek, Qt::LeftButton, Qt::NoModifier, srodek);
            QTest::mouseRelease(obrazek, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
            QCOMPARE(powtorzone.count(), powtarza ? 2 : 0);
            QCOMPARE(FOperacje->BlokadaDziecka(), ekran.startsWith("blokada"));
        }
        if (zProfilem)
            QCOMPARE(Zdarzenia(plik, {QStringLiteral("powtorz")}),
                     QStringList(powtarza ? 2 : 0, QStringLiteral("powtorz|a.jpg|")));
    }

    // A full disk when a profile is saved, by the viewer's settings' OK and by an option clicked in
    // the workshop's children's window: the file stays as it was, the adult is told why, nothing
    // is left beside it, and the same change is saved once there is room again.
    void pelnyDysk_data()
    {
        QTest::addColumn<bool>("przegladarka");
        QTest::newRow("ok-ustawien") << true;
        QTest::newRow("opcja-w-pracowni") << false;
    }
    void pelnyDysk()
    {
        QFETCH(bool, przegladarka);
        const QString ela = QStringLiteral("Ela");
        const QString plik = PlikProfilu(ela);
        Pisz(plik, "# dla Eli\n[opcje]\nkatalog = " + m_obrazki.toUtf8() + "\nnazwy = nie\n[ekran]\nblokada = nie\n");
        const QByteArray przed = Czytaj(plik);
        const QString efbig = QString::fromLocal8Bit(std::strerror(EFBIG));

        std::unique_ptr<TSesjaDziecka> sesja;
        std::unique_ptr<TFDzieci> dzieci;
        auto niszcz = qScopeGuard([&] {
            if (sesja)
                ZniszczOkna();
        });
        QString komunikat;
        const auto Zmien = [&] {
            if (przegladarka) {
                TOdpowiadacz odpowiadacz;
                FParametry->show();
                FParametry->CBNazwy->setChecked(true);
                FParametry->BOK->click();
                komunikat = odpowiadacz.Teksty.join(QLatin1Char('\n'));
            } else {
                dzieci->findChild<QCheckBox *>(QStringLiteral("CBBlokada"))->click();
                komunikat = dzieci->findChild<QLabel *>(QStringLiteral("LKomunikat"))->text();
            }
        };
        if (przegladarka) {
            sesja = TSesjaDziecka::Otworz(ela);
            QVERIFY(sesja);
            UtworzOkna(&sesja->Profil().opcje);
            sesja->Polacz();
        } else {
            dzieci = std::make_unique<TFDzieci>();
            dzieci->Wybierz(ela);
            QCOMPARE(dzieci->Wybrany(), ela);
        }
        {
            TPelnyDysk pelny;
            QVERIFY(pelny.Dziala());
            Zmien();
        }
        QCOMPARE(Czytaj(plik), przed);
        QVERIFY2(komunikat.contains(QStringLiteral("Nie można zapisać profilu")) && komunikat.contains(efbig), qPrintable(komunikat));
        QCOMPARE(QDir(KatalogProfili()).entryList({QStringLiteral("Ela*")}, QDir::AllEntries | QDir::Hidden), QStringList{QStringLiteral("Ela.ini")});
        if (!przegladarka) {
            // The form shows what the child gets: the file's value.
            QVERIFY(!dzieci->findChild<QCheckBox *>(QStringLiteral("CBBlokada"))->isChecked());
            QVERIFY(!dzieci->Profil().blokada);
        }

        Zmien();
        QVERIFY2(komunikat.isEmpty(), qPrintable(komunikat));
        const QByteArray po = Czytaj(plik);
        QVERIFY2(po.startsWith("# dla Eli\n") && po.contains(przegladarka ? "nazwy = tak\n" : "blokada = tak\n"), po.constData());
    }

    // The viewer's OK and the workshop's options on one profile: each writes back only what it
    // changed, so neither undoes the other, and the file's comments and unknown keys stay.
    void dwaProgramy()
    {
        const QString ola = QStringLiteral("Ola");
        const QString plik = PlikProfilu(ola);
        Pisz(plik, "# Ola: obrazki z domu\n[opcje]\nkatalog = " + m_obrazki.toUtf8()
                       + "\nnazwy = nie\njasnosc = 7\n[ekran]\nblokada = nie\n[pokaz-mi]\nobrazki = 2\n");
        std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(ola);
        QVERIFY(sesja);
        UtworzOkna(&sesja->Profil().opcje);
        auto niszcz = qScopeGuard([] { ZniszczOkna(); });
        sesja->Polacz();

        TFDzieci dzieci;
        dzieci.Wybierz(ola);
        QCOMPARE(dzieci.Wybrany(), ola);
        const auto W = [&](const char *nazwa) { return dzieci.findChild<QWidget *>(QLatin1String(nazwa)); };
        qobject_cast<QCheckBox *>(W("CBBlokada"))->click();
        qobject_cast<QSpinBox *>(W("SBObrazki"))->setValue(4);

        // OK with nothing changed in the viewer.
        FParametry->show();
        FParametry->BOK->click();
        QByteArray po = Czytaj(plik);
        for (const char *wiersz : {"# Ola: obrazki z domu\n", "jasnosc = 7\n", "blokada = tak\n", "obrazki = 4\n", "nazwy = nie\n"})
            QVERIFY2(po.contains(wiersz), po.constData());

        // Each changes another option, from what it read earlier.
        FParametry->show();
        FParametry->CBNazwy->setChecked(true);
        FParametry->BOK->click();
        QVERIFY(!qobject_cast<QCheckBox *>(W("CBNazwy"))->isChecked());
        qobject_cast<QCheckBox *>(W("CBLista"))->click();
        po = Czytaj(plik);
        for (const char *wiersz : {"# Ola: obrazki z domu\n", "jasnosc = 7\n", "blokada = tak\n", "obrazki = 4\n", "nazwy = tak\n",
                                   "lista = tak\n"})
            QVERIFY2(po.contains(wiersz), po.constData());
        // The workshop's form shows the file as it now is.
        QVERIFY(qobject_cast<QCheckBox *>(W("CBNazwy"))->isChecked());
        TProfil odczytany;
        QCOMPARE(CzytajProfil(ola, odczytany), TOdczytProfilu::Odczytany);
        QCOMPARE(dzieci.Profil(), odczytany);
    }

    // A child's profile is the user's alone whatever the umask: its folder 0700, its file 0600,
    // made by the viewer or the workshop, or an earlier version's open ones saved again.
    void uprawnienia_data()
    {
        QTest::addColumn<QString>("jak");
        QTest::newRow("nowy-z-przegladarki") << "przegladarka";
        QTest::newRow("dodany-w-pracowni") << "pracownia";
        QTest::newRow("stary-otwarty-zapisany") << "stary";
    }
    void uprawnienia()
    {
        QFETCH(QString, jak);
        QVERIFY(QDir(m_dom.filePath(QStringLiteral("config"))).removeRecursively());
        const mode_t maska = ::umask(0);
        auto przywroc = qScopeGuard([maska] { ::umask(maska); });
        const QString imie = QStringLiteral("Jan");
        if (jak == QLatin1String("przegladarka")) {
            // A new child's folder is Zasoby where the viewer starts.
            const QString poprzedni = QDir::currentPath();
            QVERIFY(QDir::setCurrent(QFileInfo(m_obrazki).path()));
            auto wroc = qScopeGuard([&] { QDir::setCurrent(poprzedni); });
            QVERIFY(QDir().mkpath(QStringLiteral("Zasoby")));
            ZapiszJpeg(QStringLiteral("Zasoby"), QStringLiteral("a.jpg"));
            QVERIFY(TSesjaDziecka::Otworz(imie));
        } else if (jak == QLatin1String("pracownia")) {
            TFDzieci dzieci;
            dzieci.findChild<QLineEdit *>(QStringLiteral("EImie"))->setText(imie);
            dzieci.findChild<QPushButton *>(QStringLiteral("BDodaj"))->click();
        } else {
            Pisz(PlikProfilu(imie), "[opcje]\nkatalog = " + m_obrazki.toUtf8() + "\n");
            QVERIFY(QFile::setPermissions(KatalogProfili(), QFileDevice::Permissions(0x7777)));
            QVERIFY(QFile::setPermissions(PlikProfilu(imie), QFileDevice::Permissions(0x6666)));
            QCOMPARE(Tryb(PlikProfilu(imie)), 0666);
            std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(imie);
            QVERIFY(sesja);
            UtworzOkna(&sesja->Profil().opcje);
            auto niszcz = qScopeGuard([] { ZniszczOkna(); });
            sesja->Polacz();
            FParametry->show();
            FParametry->CBLista->setChecked(true);
            FParametry->BOK->click();
            QVERIFY(Czytaj(PlikProfilu(imie)).contains("lista = tak\n"));
        }
        QVERIFY(QFileInfo(PlikProfilu(imie)).isFile());
        QCOMPARE(Tryb(PlikProfilu(imie)), 0600);
        QCOMPARE(Tryb(KatalogProfili()), 0700);
        if (jak != QLatin1String("stary"))
            QCOMPARE(Tryb(QFileInfo(KatalogProfili()).path()), 0700); // zobrilo/, made here too
    }

    // What the profile's file cannot give: a folder without pictures ends the start with the
    // adult told where to change it, values out of range take their defaults; neither touches
    // the file.
    void zlyProfil_data()
    {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<bool>("otwarty");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("katalogu nie ma") << QByteArray("[opcje]\nkatalog = /nie/ma/takiego\nnazwy = tak\n") << false
                                         << "W katalogu /nie/ma/takiego nie ma obrazków";
        QTest::newRow("katalog bez obrazków") << QByteArray("[opcje]\nkatalog = /\n") << false << "pracowni Zobrilo";
        QTest::newRow("wartości spoza zakresu")
            << QByteArray("[opcje]\nkatalog = @\nwielkosc-slowa = 99\nglos = może\n[pokaz-mi]\nobrazki = 7\n") << true
            << "";
        QTest::newRow("nie tekst") << QByteArray("\xff\xfe\x00\x01[[[\n=\n", 10) << false << "Zasoby";
    }

    void zlyProfil()
    {
        QFETCH(QByteArray, tresc);
        QFETCH(bool, otwarty);
        QFETCH(QString, komunikat);
        tresc.replace('@', m_obrazki.toUtf8());
        const QString plik = PlikProfilu(QStringLiteral("Staś"));
        Pisz(plik, tresc);
        const QFileInfo przed(plik);
        TOdpowiadacz odpowiadacz;
        std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(QStringLiteral("Staś"));
        QCOMPARE(bool(sesja), otwarty);
        if (otwarty) {
            const TProfil domyslny = TProfil::Domyslny();
            QCOMPARE(sesja->Profil().opcje.wielkoscSlowa, domyslny.opcje.wielkoscSlowa);
            QCOMPARE(sesja->Profil().opcje.glos, domyslny.opcje.glos);
            QCOMPARE(sesja->Profil().obrazkiPokazMi, domyslny.obrazkiPokazMi);
            QCOMPARE(sesja->Profil().opcje.katalog, m_obrazki);
            QVERIFY(odpowiadacz.Teksty.isEmpty());
        } else {
            QCOMPARE(odpowiadacz.Teksty.size(), 1);
            QVERIFY2(odpowiadacz.Teksty.first().contains(komunikat), qPrintable(odpowiadacz.Teksty.first()));
            QVERIFY(odpowiadacz.Teksty.first().contains(QStringLiteral("„Staś”")));
        }
        QCOMPARE(Czytaj(plik), tresc);
        QCOMPARE(QFileInfo(plik).lastModified(), przed.lastModified());
        QVERIFY(!QFileInfo::exists(KatalogDziennika(QStringLiteral("Staś"))));
    }

    // The viewer for a child shows the child's word set alone, from the folder's whole tree: the
    // list names each picture with its category, alphabetical order walks the set by category
    // then name, random order draws within it; the word under a picture is its own and its
    // recording the one beside it; the log's `poczatek` names the set and each picture is logged
    // with its category. Another spelling of the folder in the settings keeps the set.
    void zestaw_data()
    {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QStringList>("wybrane");
        QTest::addColumn<QStringList>("oczekiwane");
        QTest::addColumn<QString>("opis");
        QTest::newRow("the whole tree") << int(TRodzajZestawu::CalyKatalog) << QStringList()
                                        << QStringList{"a.jpg", "kot.jpg", "Dom/stół.jpg", "Zwierzęta/kot.jpg",
                                                       "Zwierzęta/Domowe/pies.jpg"}
                                        << "caly";
        QTest::newRow("a category") << int(TRodzajZestawu::Kategorie) << QStringList{"Zwierzęta"}
                                    << QStringList{"Zwierzęta/kot.jpg", "Zwierzęta/Domowe/pies.jpg"} << "kategorie:Zwierzęta";
        QTest::newRow("words of one stem") << int(TRodzajZestawu::Slowa) << QStringList{"Zwierzęta/kot.jpg", "kot.jpg"}
                                           << QStringList{"kot.jpg", "Zwierzęta/kot.jpg"} << "slowa:2";
        QTest::newRow("a filter") << int(TRodzajZestawu::Filtr) << QStringList() << QStringList{"Dom/stół.jpg"}
                                  << "filtr:nazwa=st";
    }
    void zestaw()
    {
        QFETCH(int, rodzaj);
        QFETCH(QStringList, wybrane);
        QFETCH(QStringList, oczekiwane);
        QFETCH(QString, opis);
        QTemporaryDir drzewo;
        const QString katalog = drzewo.path();
        for (const char *o : {"a.jpg", "kot.jpg", "Zwierzęta/kot.jpg", "Zwierzęta/Domowe/pies.jpg", "Dom/stół.jpg"}) {
            const QFileInfo plik(katalog + QLatin1Char('/') + QString::fromUtf8(o));
            QVERIFY(QDir().mkpath(plik.path()));
            ZapiszJpeg(plik.path(), plik.fileName());
        }
        ZapiszWav(katalog, QStringLiteral("kot.wav"));
        ZapiszWav(katalog + QStringLiteral("/Zwierzęta"), QStringLiteral("kot.wav"));
        const QStringList zNagraniem{QStringLiteral("kot.jpg"), QStringLiteral("Zwierzęta/kot.jpg")};

        TProfil p = TProfil::Domyslny();
        p.opcje.katalog = katalog;
        p.opcje.kolejnosc = TWartosciOpcji::Alfabetycznie;
        p.opcje.glos = false;
        p.opcje.nazwy = true;
        p.opcje.lista = true;
        p.zestaw.rodzaj = TRodzajZestawu(rodzaj);
        (p.zestaw.rodzaj == TRodzajZestawu::Kategorie ? p.zestaw.kategorie : p.zestaw.slowa) = wybrane;
        p.zestaw.filtrNazwy = p.zestaw.rodzaj == TRodzajZestawu::Filtr ? QStringLiteral("st") : QString();
        const QString imie = QStringLiteral("Zosia");
        QVERIFY(ZapiszProfil(imie, p));

        QString plikDziennika;
        {
            std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(imie);
            QVERIFY(sesja);
            UtworzOkna(&sesja->Profil().opcje, sesja->ZrodloNazw());
            auto niszcz = qScopeGuard([] { ZniszczOkna(); });
            sesja->Polacz();
            QVERIFY(sesja->Dziennik() && sesja->Dziennik()->Pisze());
            plikDziennika = sesja->Dziennik()->Plik();
            QSignalSpy pokazane(FOperacje, &TFOperacje::PokazanoObrazek);
            FOperacje->show();
            QVERIFY(QTest::qWaitForWindowExposed(FOperacje));

            TFileListBox *lista = FOperacje->FileListBox1;
            QCOMPARE(lista->Nazwy(), oczekiwane);
            QVERIFY(lista->isVisible());
            QStringList naLiscie;
            for (int i = 0; i < lista->model()->rowCount(); ++i)
                naLiscie << lista->model()->index(i, 0).data().toString();
            QCOMPARE(naLiscie, oczekiwane);
            QCOMPARE(FOperacje->LLiczba->text(), QString::number(oczekiwane.size()));

            // Alphabetical: the set by category then name, round to its first word again; each
            // picture with its own word and its own recording.
            QTRY_VERIFY_WITH_TIMEOUT(FOperacje->BDalej->isEnabled(), 5000);
            QCOMPARE(pokazane.count(), 1);
            for (int i = 0; i < oczekiwane.size(); ++i) {
                const QString nazwa = pokazane.last().value(0).toString();
                QCOMPARE(FOperacje->PNazwa->text(), QFileInfo(nazwa).completeBaseName());
                QCOMPARE(JestDzwiek, zNagraniem.contains(nazwa));
                FOperacje->BDalej->click();
            }
            QStringList kolejne;
            for (const QList<QVariant> &sygnal : std::as_const(pokazane))
                kolejne << sygnal.value(0).toString();
            QCOMPARE(kolejne, oczekiwane + QStringList{oczekiwane.first()});

            // Random: every draw within the set; with more than one word, more than one drawn.
            Opcje->UstawKolejnosc(TWartosciOpcji::Losowo);
            QSet<QString> wylosowane;
            for (int i = 0; i < 30; ++i) {
                FOperacje->BDalej->click();
                wylosowane << pokazane.last().value(0).toString();
            }
            for (const QString &w : std::as_const(wylosowane))
                QVERIFY2(oczekiwane.contains(w), qPrintable(w));
            QCOMPARE(wylosowane.size() > 1, oczekiwane.size() > 1);

            // The folder spelt another way: the set again, not the folder's own pictures.
            FParametry->DEKatalog->setText(katalog + QLatin1Char('/'));
            QCOMPARE(lista->Directory(), katalog + QLatin1Char('/'));
            QCOMPARE(lista->Nazwy(), oczekiwane);
            QCOMPARE(LiczbaObrazkow, oczekiwane.size());
        }
        TSesja sesja;
        QVERIFY(CzytajSesje(plikDziennika, &sesja));
        QCOMPARE(sesja.zdarzenia.first().zdarzenie, QStringLiteral("poczatek"));
        QCOMPARE(sesja.zdarzenia.first().obrazek, QStringLiteral("zestaw=") + opis);
        QCOMPARE(sesja.zdarzenia.first().wartosc, katalog);
        QStringList wDzienniku;
        for (const TZdarzenieDziennika &z : std::as_const(sesja.zdarzenia))
            if (z.zdarzenie == QLatin1String(Zdarzenie::Obrazek))
                wDzienniku << z.obrazek;
        QCOMPARE(wDzienniku.mid(0, oczekiwane.size()), oczekiwane);
    }

    // A set that holds none of the folder's pictures ends the start as a folder without
    // pictures does: a message naming the folder and the child, nothing shown.
    void zestawPusty_data()
    {
        QTest::addColumn<QStringList>("kategorie");
        QTest::newRow("a category that is not there") << QStringList{"Nie ma"};
        QTest::newRow("no category") << QStringList();
    }
    void zestawPusty()
    {
        QFETCH(QStringList, kategorie);
        TProfil p = TProfil::Domyslny();
        p.opcje.katalog = m_obrazki;
        p.zestaw.rodzaj = TRodzajZestawu::Kategorie;
        p.zestaw.kategorie = kategorie;
        QVERIFY(ZapiszProfil(QStringLiteral("Zyta"), p));
        TOdpowiadacz odpowiadacz;
        QVERIFY(!TSesjaDziecka::Otworz(QStringLiteral("Zyta")));
        QCOMPARE(odpowiadacz.Teksty.size(), 1);
        QVERIFY2(odpowiadacz.Teksty.first().startsWith(QStringLiteral("Zestaw słów dziecka „Zyta” nie ma żadnego obrazka w katalogu ")),
                 qPrintable(odpowiadacz.Teksty.first()));
        QVERIFY2(odpowiadacz.Teksty.first().contains(m_obrazki), qPrintable(odpowiadacz.Teksty.first()));
    }

    // A child seen for the first time gets a profile before the folder is looked at: with no
    // pictures in the default folder the adult is sent to the workshop, and the child is there.
    void nowyBezObrazkow()
    {
        QTemporaryDir bezObrazkow;
        const QString dotad = QDir::currentPath();
        QVERIFY(QDir::setCurrent(bezObrazkow.path()));
        auto powrot = qScopeGuard([&] { QDir::setCurrent(dotad); });
        QVERIFY(!QFileInfo::exists(PlikProfilu(QStringLiteral("Celina"))));
        TOdpowiadacz odpowiadacz;
        QVERIFY(!TSesjaDziecka::Otworz(QStringLiteral("Celina")));
        QCOMPARE(odpowiadacz.Teksty.size(), 1);
        QVERIFY2(odpowiadacz.Teksty.first().contains(QStringLiteral("„Celina” można zmienić w pracowni")),
                 qPrintable(odpowiadacz.Teksty.first()));
        QVERIFY(QFileInfo(PlikProfilu(QStringLiteral("Celina"))).isFile());
        QVERIFY(NazwyProfili().contains(QStringLiteral("Celina")));
        TProfil p;
        QCOMPARE(CzytajProfil(QStringLiteral("Celina"), p), TOdczytProfilu::Odczytany);
        QCOMPARE(p.opcje.katalog, bezObrazkow.path() + QStringLiteral("/Zasoby"));
    }

    // A name equal to a stored one but for letter case or Unicode form is that child: its
    // profile, its caption, its log; no second profile.
    void imieWInnejPostaci_data()
    {
        QTest::addColumn<QString>("zapisane");
        QTest::addColumn<QString>("podane");
        QTest::newRow("wielkość liter") << QStringLiteral("Ola") << QStringLiteral("oLA");
        QTest::newRow("NFD zapisane, NFC podane") << QStringLiteral("Jo\u0301zio") << QStringLiteral("J\u00f3zio");
        QTest::newRow("NFC zapisane, NFD podane") << QStringLiteral("Zo\u015bka") << QStringLiteral("ZOS\u0301KA");
    }
    void imieWInnejPostaci()
    {
        QFETCH(QString, zapisane);
        QFETCH(QString, podane);
        Pisz(PlikProfilu(zapisane), "[opcje]\nkatalog = " + m_obrazki.toUtf8() + "\nkolor-slowa = czerwony\n");
        const QStringList przed = NazwyProfili();
        std::unique_ptr<TSesjaDziecka> sesja = TSesjaDziecka::Otworz(podane);
        QVERIFY(sesja);
        QCOMPARE(sesja->Nazwa(), zapisane);
        QCOMPARE(sesja->Profil().opcje.kolorSlowa, QColor(255, 0, 0));
        QCOMPARE(NazwyProfili(), przed);
    }
};

int main(int argc, char *argv[])
{
    TAplikacja app(argc, argv);
    TestSesjaDziecka t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_sesja_dziecka.moc"
