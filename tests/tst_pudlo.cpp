// The sound player `Pudlo` in a whole program: its delay timer, its temporary copy and what comes
// out of the test run's PulseAudio server.
#include <QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>
#include <unistd.h>

#include "app/okna.h"
#include "main_window/uoperacje.h"
#include "podstawa/tzegar.h"
#include "sluchanie.h"
#include "sound/u_pudlo.h"
#include "testutil.h"

namespace {

} // namespace

class TestPudlo : public QObject
{
    Q_OBJECT

private:
    TNasluch m_nasluch;
    QTemporaryDir m_nagrania; // the recordings
    QTemporaryDir m_temp;     // what TEMP names
    std::unique_ptr<TProgram> m_program;

    QString Nagranie(const QString &nazwa, double f, int ms = 300)
    {
        return ZapiszWav(m_nagrania.path(), nazwa, f, ms);
    }
    QString Kopia() const { return m_temp.filePath(QStringLiteral("kopia_ansii.wav")); }
    TZegar *Opozniacz() const { return FOperacje->TimerOpozniacz; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"),
                 "run through ctest: its fixture starts the PulseAudio server and sets PULSE_SERVER");
        QVERIFY(m_nagrania.isValid() && m_temp.isValid());
        QVERIFY2(m_nasluch.Start(), qPrintable(m_nasluch.Blad));
        // The process's first sound loads the sound libraries and connects to the server, once
        // for the process's life: played here, so that the delays below are the player's own.
        const QString rozgrzewka = Nagranie(QStringLiteral("rozgrzewka.wav"), 440, 100);
        SLUCHAJ(m_nasluch, u, [&] { TDzwiekSystemowy::Instancja().Graj(rozgrzewka); });
        QCOMPARE(u.odcinki.size(), 1);
        qInfo("the first sound started %.1f ms after the call", u.OpoznienieMs());
        CzekajNaCisze(m_nasluch);
    }

    void init()
    {
        m_program = std::make_unique<TProgram>();
        qputenv("TEMP", QFile::encodeName(m_temp.path()));
        QFile::remove(Kopia());
    }

    void cleanup()
    {
        TDzwiekSystemowy::Instancja().Wyjscie()->Zatrzymaj();
        m_program.reset();
        qunsetenv("TEMP");
    }

    // A delayed start waits for the timer, which a second request does not restart; the tick
    // plays what NazwaPliku names then.
    void opoznionyStart()
    {
        const QString pierwsze = Nagranie(QStringLiteral("pierwsze.wav"), 440);
        const QString drugie = Nagranie(QStringLiteral("drugie.wav"), 660);
        QSignalSpy tykniecia(Opozniacz(), &QTimer::timeout);
        QElapsedTimer odStartu;
        int pozostaloPoDrugim = -1;
        qint64 drugieZadanie = -1;

        SLUCHAJ(m_nasluch, u, [&] {
            Pudlo->NazwaPliku = pierwsze;
            Pudlo->Opoznienie = true;
            Pudlo->Graj();
            // Counted from after the arming, so that a pause of a loaded machine inside Graj()
            // cannot pass for a restarted period: the timer is never younger than this clock.
            odStartu.start();
            QVERIFY(Opozniacz()->isEnabled());
            QVERIFY(!TDzwiekSystemowy::Instancja().Wyjscie()->Gra());
            QVERIFY(!QFileInfo::exists(Kopia()));
            // Halfway through the delay the caller names another recording and asks again.
            QTimer::singleShot(300, [&] {
                drugieZadanie = odStartu.elapsed();
                Pudlo->NazwaPliku = drugie;
                Pudlo->Graj();
                pozostaloPoDrugim = Opozniacz()->remainingTime();
            });
            QVERIFY(tykniecia.wait(3000));
        });
        QCOMPARE(tykniecia.size(), 1);
        QVERIFY(!Opozniacz()->isEnabled());
        // Not restarted: what was left of the period after the second request is what was left
        // of the first one's 750 ms.
        QVERIFY2(drugieZadanie >= 0 && pozostaloPoDrugim <= 750 - drugieZadanie + 5,
                 qPrintable(QStringLiteral("asked again at %1 ms, %2 ms left").arg(drugieZadanie).arg(pozostaloPoDrugim)));
        QCOMPARE(Pudlo->KopiaTymczasowa, m_temp.path() + QStringLiteral("/kopia_ansii.wav"));
        QCOMPARE(Tresc(Kopia()), Tresc(drugie));

        // Heard: the second recording only, once, 750 ms after the first request.
        QCOMPARE(u.odcinki.size(), 1);
        QVERIFY2(std::abs(u.Czestotliwosc() - 660) < 7, qPrintable(QString::number(u.Czestotliwosc())));
        QVERIFY2(std::abs(u.OpoznienieMs() - 750) < 100, qPrintable(QString::number(u.OpoznienieMs())));
        qInfo("word heard %.1f ms after the delayed start", u.OpoznienieMs());
    }

    // An immediate start plays at once and drops the delayed start still pending.
    void natychmiastowyStartKasujeOczekujacy()
    {
        const QString opoznione = Nagranie(QStringLiteral("opoznione.wav"), 440);
        const QString teraz = Nagranie(QStringLiteral("teraz.wav"), 880);
        QSignalSpy tykniecia(Opozniacz(), &QTimer::timeout);
        SLUCHAJ(m_nasluch, u, [&] {
            Pudlo->NazwaPliku = opoznione;
            Pudlo->Opoznienie = true;
            Pudlo->Graj();
            Pudlo->NazwaPliku = teraz;
            Pudlo->Opoznienie = false;
            Pudlo->Graj();
            QVERIFY(!Opozniacz()->isEnabled());
            QVERIFY(TDzwiekSystemowy::Instancja().Wyjscie()->Gra());
        }, 1000); // past the moment the cancelled start would have played
        QCOMPARE(tykniecia.size(), 0);
        QCOMPARE(u.odcinki.size(), 1);
        QVERIFY(std::abs(u.Czestotliwosc() - 880) < 9);
        QVERIFY2(u.OpoznienieMs() < 100, qPrintable(QString::number(u.OpoznienieMs())));
    }

    // Where the copy goes: TEMP when it is set (the separator always added), else the system's
    // temporary directory; the recording's own name may hold Polish letters.
    void katalogTymczasowy_data()
    {
        QTest::addColumn<QString>("temp"); // "-" unset; "@" the test's directory
        QTest::addColumn<QString>("tmpdir");
        QTest::addColumn<QString>("oczekiwana");
        QTest::addColumn<QString>("nagranie");
        QTest::newRow("TEMP") << "@" << QString() << "@/kopia_ansii.wav" << "kot.wav";
        QTest::newRow("TEMP zakończone separatorem") << "@/" << QString() << "@//kopia_ansii.wav" << "kot.wav";
        QTest::newRow("TEMP nieustawione: TMPDIR") << "-" << "@" << "@/kopia_ansii.wav" << "kot.wav";
        QTest::newRow("polskie litery w nazwie nagrania") << "@" << QString() << "@/kopia_ansii.wav"
                                                          << QStringLiteral("żółw źrebię.wav");
    }

    void katalogTymczasowy()
    {
        QFETCH(QString, temp);
        QFETCH(QString, tmpdir);
        QFETCH(QString, oczekiwana);
        QFETCH(QString, nagranie);
        const QString katalog = m_temp.path();
        temp.replace(QLatin1Char('@'), katalog);
        tmpdir.replace(QLatin1Char('@'), katalog);
        oczekiwana.replace(QLatin1Char('@'), katalog);
        TZmienna zTemp("TEMP", temp, temp != QLatin1String("-"));
        TZmienna zTmpdir("TMPDIR", tmpdir, !tmpdir.isEmpty());

        const QString sciezka = Nagranie(nagranie, 523);
        SLUCHAJ(m_nasluch, u, [&] {
            Pudlo->NazwaPliku = sciezka;
            Pudlo->Opoznienie = false;
            Pudlo->Graj();
        });
        QCOMPARE(Pudlo->KopiaTymczasowa, oczekiwana);
        QCOMPARE(Tresc(Kopia()), Tresc(sciezka));
        QCOMPARE(u.odcinki.size(), 1);
        QVERIFY(std::abs(u.Czestotliwosc() - 523) < 6);
    }

    // A link planted at the copy's name is replaced, and what it points to is left alone.
    void podstawionyLink()
    {
        const QString ofiara = m_nagrania.filePath(QStringLiteral("ofiara.txt"));
        Zapisz(ofiara, "nie ruszać");
        QVERIFY(QFile::link(ofiara, Kopia()));
        const QString sciezka = Nagranie(QStringLiteral("kot.wav"), 440);
        SLUCHAJ(m_nasluch, u, [&] {
            Pudlo->NazwaPliku = sciezka;
            Pudlo->GrajTeraz();
        });
        QCOMPARE(Tresc(ofiara), QByteArray("nie ruszać"));
        QVERIFY(!QFileInfo(Kopia()).isSymLink());
        QCOMPARE(Tresc(Kopia()), Tresc(sciezka));
        QCOMPARE(u.odcinki.size(), 1);
    }

    // A copy that fails leaves the previous copy as it was and no stray file beside it; the
    // previous sound is not played again either: the beep is.
    void nieudanaKopiaZostawiaPoprzednia()
    {
        const QString sciezka = Nagranie(QStringLiteral("kot.wav"), 440);
        Pudlo->NazwaPliku = sciezka;
        Pudlo->GrajTeraz();
        QTRY_VERIFY_WITH_TIMEOUT(!TDzwiekSystemowy::Instancja().Wyjscie()->Gra(), 5000);
        const QByteArray poprzednia = Tresc(Kopia());
        const QStringList pliki = QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        SLUCHAJ(m_nasluch, u, [&] {
            Pudlo->NazwaPliku = m_nagrania.filePath(QStringLiteral("nie_ma.wav"));
            Pudlo->GrajTeraz();
        });
        QCOMPARE(Tresc(Kopia()), poprzednia);
        QCOMPARE(QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), pliki);
        QString opis;
        QVERIFY2(JedenDzwonek(u, &opis), qPrintable(opis));
    }

    // Whatever is wrong with the recording or with TEMP: one beep, no message, the timer
    // disarmed, and the program goes on.
    void zleWejscie_data()
    {
        QTest::addColumn<QString>("przypadek");
        for (const char *p : {"zero bajtów", "sam nagłówek", "ucięte dane", "nagłówek zapowiada gigabajty", "JPEG nazwany .wav",
                              "tekst nazwany .wav", "pusta NazwaPliku", "brak pliku", "katalog nazwany .wav",
                              "nieczytelny plik", "TEMP nie istnieje", "TEMP bez prawa zapisu", "TEMP wskazuje plik"})
            QTest::newRow(p) << QString::fromUtf8(p);
    }

    void zleWejscie()
    {
        QFETCH(QString, przypadek);
        QTemporaryDir katalog;
        const QString dobry = ZapiszWav(katalog.path(), QStringLiteral("dobry.wav"), 440, 500);
        const QByteArray wav = Tresc(dobry);
        const QString sciezka = katalog.filePath(QStringLiteral("zly.wav"));
        QByteArray gigabajty = wav;
        const quint32 duzo = 0xFFFFFF00u;
        gigabajty.replace(40, 4, reinterpret_cast<const char *>(&duzo), 4);

        QString nazwa = sciezka;
        std::unique_ptr<TZmienna> temp;
        bool bezObejscia = false;
        if (przypadek == QStringLiteral("zero bajtów"))
            Zapisz(sciezka, {});
        else if (przypadek == QStringLiteral("sam nagłówek"))
            Zapisz(sciezka, wav.left(44));
        else if (przypadek == QStringLiteral("ucięte dane"))
            Zapisz(sciezka, wav.left(wav.size() / 2));
        else if (przypadek == QStringLiteral("nagłówek zapowiada gigabajty"))
            Zapisz(sciezka, gigabajty);
        else if (przypadek == QStringLiteral("JPEG nazwany .wav"))
            Zapisz(sciezka, Tresc(ZapiszJpeg(katalog.path(), QStringLiteral("a.jpg"))));
        else if (przypadek == QStringLiteral("tekst nazwany .wav"))
            Zapisz(sciezka, "To nie jest nagranie.\n");
        else if (przypadek == QStringLiteral("pusta NazwaPliku"))
            nazwa.clear();
        else if (przypadek == QStringLiteral("brak pliku"))
            ;
        else if (przypadek == QStringLiteral("katalog nazwany .wav"))
            QVERIFY(QDir(katalog.path()).mkdir(QStringLiteral("zly.wav")));
        else if (przypadek == QStringLiteral("nieczytelny plik")) {
            Zapisz(sciezka, wav);
            QVERIFY(QFile::setPermissions(sciezka, {}));
            bezObejscia = true;
        } else if (przypadek == QStringLiteral("TEMP nie istnieje")) {
            nazwa = dobry;
            temp = std::make_unique<TZmienna>("TEMP", katalog.filePath(QStringLiteral("nie_ma")));
        } else if (przypadek == QStringLiteral("TEMP bez prawa zapisu")) {
            nazwa = dobry;
            const QString tylkoDoOdczytu = katalog.filePath(QStringLiteral("ro"));
            QVERIFY(QDir(katalog.path()).mkdir(QStringLiteral("ro")));
            QVERIFY(QFile::setPermissions(tylkoDoOdczytu, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
            temp = std::make_unique<TZmienna>("TEMP", tylkoDoOdczytu);
            bezObejscia = true;
        } else if (przypadek == QStringLiteral("TEMP wskazuje plik")) {
            nazwa = dobry;
            temp = std::make_unique<TZmienna>("TEMP", dobry);
        }

        TOdpowiadacz odpowiadacz;
        QSignalSpy tykniecia(Opozniacz(), &QTimer::timeout);
        QElapsedTimer czas;
        qint64 trwalo = -1;
        SLUCHAJ(m_nasluch, u, [&] {
            std::unique_ptr<TBezPrzywilejow> bez;
            if (bezObejscia)
                bez = std::make_unique<TBezPrzywilejow>();
            Pudlo->NazwaPliku = nazwa;
            Pudlo->Opoznienie = true;
            czas.start();
            Pudlo->Graj();
            // The failing start runs from the timer's tick, as a presentation's does; the spy
            // hears the tick after the player's handler has returned.
            QVERIFY(tykniecia.wait(3000));
            trwalo = czas.elapsed();
        });
        if (bezObejscia && QFileInfo(katalog.filePath(QStringLiteral("ro"))).exists())
            QFile::setPermissions(katalog.filePath(QStringLiteral("ro")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!Opozniacz()->isEnabled());
        QVERIFY2(trwalo < 750 + 500, qPrintable(QString::number(trwalo)));
        QVERIFY2(odpowiadacz.Teksty.isEmpty(), qPrintable(odpowiadacz.Teksty.join(QLatin1Char('|'))));
        QString opis;
        QVERIFY2(JedenDzwonek(u, &opis), qPrintable(opis));
        QVERIFY(TNasluch::Amplituda(u.p, 440, u.odcinki[0].od, u.odcinki[0].do_) < 0.05);

        // And the program goes on: the next good start plays.
        SLUCHAJ(m_nasluch, dalej, [&] {
            temp.reset();
            Pudlo->NazwaPliku = Nagranie(QStringLiteral("potem.wav"), 660);
            Pudlo->Opoznienie = false;
            Pudlo->Graj();
        });
        QCOMPARE(dalej.odcinki.size(), 1);
        QVERIFY(std::abs(dalej.Czestotliwosc() - 660) < 7);
    }
};

QTEST_MAIN(TestPudlo)
#include "tst_pudlo.moc"
