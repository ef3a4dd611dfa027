// The system sound without a sound server, and when the server comes and goes. The test runs a
// server of its own (not the shared one of the other sound tests), since it stops it: PulseAudio,
// or PipeWire with pipewire-pulse, as the script that ctest names says.
#include <QSignalSpy>
#include <QTest>

#include <QProcess>
#include <QTemporaryDir>

#include "sluchanie.h"
#include "testutil.h"

namespace {

QStringList g_komunikaty;
QtMessageHandler g_poprzedni = nullptr;

void Zbieraj(QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst)
{
    g_komunikaty << tekst;
    g_poprzedni(typ, kontekst, tekst);
}

// The lines of our own sound layer (Qt's PulseAudio engine logs its own besides).
int NaszeLinie()
{
    int n = 0;
    for (const QString &linia : std::as_const(g_komunikaty))
        n += linia.startsWith(QStringLiteral("Dźwięk:"));
    return n;
}

} // namespace

class TestBezSerwera : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_katalog;
    QString m_gniazdo;
    QString m_nagranie;
    QString m_dlugie;

    bool Serwer(const char *akcja)
    {
        QProcess skrypt;
        skrypt.start(QStringLiteral("sh"), {qEnvironmentVariable("ZOBRILO_PULSE_SKRYPT"), QString::fromLatin1(akcja),
                                            m_katalog.filePath(QStringLiteral("serwer")), m_gniazdo});
        const bool ok = skrypt.waitForFinished(30000) && skrypt.exitCode() == 0;
        if (!ok)
            qWarning() << skrypt.readAllStandardError();
        return ok;
    }

    // Starts the server, then checks that the very first start after it is heard whole, at the
    // recording's pitch.
    void SerwerWracaIGra()
    {
        QVERIFY(Serwer("start"));
        TNasluch nasluch;
        QVERIFY2(nasluch.Start(), qPrintable(nasluch.Blad));
        g_komunikaty.clear();
        SLUCHAJ(nasluch, u, [&] { TDzwiekSystemowy::Instancja().Graj(m_nagranie); });
        QCOMPARE(u.odcinki.size(), 1);
        QVERIFY2(std::abs(u.odcinki[0].Ms() - 300) <= 25, qPrintable(QString::number(u.odcinki[0].Ms())));
        QVERIFY(std::abs(u.Czestotliwosc() - 440) < 5);
        QCOMPARE(NaszeLinie(), 0);
    }

    // A start while no server answers: returns at once, plays nothing, and says so in one line.
    void StartBezSerwera(const QString &sciezka, int linie)
    {
        g_komunikaty.clear();
        QElapsedTimer czas;
        czas.start();
        TDzwiekSystemowy::Instancja().Graj(sciezka);
        QVERIFY2(czas.elapsed() < 100, qPrintable(QString::number(czas.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(!TDzwiekSystemowy::Instancja().Wyjscie()->Gra(), 5000);
        QTRY_COMPARE(NaszeLinie(), linie);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("ZOBRILO_PULSE_SKRYPT"), "run through ctest");
        QVERIFY(m_katalog.isValid());
        // A socket path must stay short; QTemporaryDir's is.
        m_gniazdo = m_katalog.filePath(QStringLiteral("socket"));
        QFile konfiguracja(m_katalog.filePath(QStringLiteral("client.conf")));
        QVERIFY(konfiguracja.open(QIODevice::WriteOnly));
        konfiguracja.write("autospawn = no\n");
        konfiguracja.close();
        // Before anything touches audio: Qt's engine connects once, at its first use.
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_gniazdo));
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(konfiguracja.fileName()));
        m_nagranie = ZapiszWav(m_katalog.path(), QStringLiteral("kot.wav"), 440, 300);
        m_dlugie = ZapiszWav(m_katalog.path(), QStringLiteral("dlugie.wav"), 660, 4000);
        g_poprzedni = qInstallMessageHandler(Zbieraj);
    }

    void cleanupTestCase()
    {
        TDzwiekSystemowy::Instancja().Wyjscie()->Zatrzymaj();
        Serwer("stop");
        qInstallMessageHandler(g_poprzedni);
    }

    // No server at all when the program starts: a start returns at once, logs one line and
    // plays nothing; a beep too.
    void bezSerwera()
    {
        StartBezSerwera(m_nagranie, 1);
        StartBezSerwera(m_katalog.filePath(QStringLiteral("nie_ma.wav")), 1); // the beep
    }

    // The server comes up while the program runs: the first start after it plays.
    void serwerPrzychodzi()
    {
        SerwerWracaIGra();
    }

    // The server goes away in the middle of a sound and comes back after a while (a restart, a
    // crash with a slow restart, a resume): nothing hangs or crashes, the broken sound is let go
    // with one line, starts meanwhile are not played, and the first start after the return plays.
    void serwerZnikaIWraca_data()
    {
        QTest::addColumn<int>("nieobecnoscMs");
        QTest::newRow("wraca od razu") << 0;
        QTest::newRow("wraca po 5 s") << 5000;
        QTest::newRow("wraca po 30 s") << 30000;
    }

    void serwerZnikaIWraca()
    {
        QFETCH(int, nieobecnoscMs);
        TDzwiekSystemowy::Instancja().Graj(m_dlugie);
        QTRY_VERIFY(TDzwiekSystemowy::Instancja().Wyjscie()->Gra());
        QSignalSpy rozpoczety(TDzwiekSystemowy::Instancja().Wyjscie(), &TWyjscieDzwieku::Rozpoczety);
        QVERIFY(rozpoczety.wait(5000));
        g_komunikaty.clear();
        QElapsedTimer nieobecnosc;
        QVERIFY(Serwer("stop"));
        nieobecnosc.start();
        QTRY_VERIFY_WITH_TIMEOUT(!TDzwiekSystemowy::Instancja().Wyjscie()->Gra(), 10000);
        QCOMPARE(NaszeLinie(), 1);

        StartBezSerwera(m_nagranie, 1);
        // The absence itself is what is tested here; a start at its end must still not play.
        if (nieobecnoscMs > 0) {
            QTest::qWait(int(std::max<qint64>(0, nieobecnoscMs - nieobecnosc.elapsed())));
            StartBezSerwera(m_nagranie, 1);
        }
        SerwerWracaIGra();
    }
};

QTEST_MAIN(TestBezSerwera)
#include "tst_bez_serwera.moc"
