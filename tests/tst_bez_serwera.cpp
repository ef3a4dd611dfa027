// The system sound without a sound server, and when the server comes and goes. The test runs a
// PulseAudio server of its own (not the shared one of the other sound tests), since it stops it.
#include <QtTest>

#include <QAudioDevice>
#include <QMediaDevices>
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

    // Starts `sciezka` over and over until a start gets an output: Qt's PulseAudio engine
    // looks for a server that went away every few seconds, and the first start after it has
    // found one plays.
    bool GrajGdyJestWyjscie(const QString &sciezka)
    {
        QElapsedTimer czas;
        czas.start();
        while (czas.elapsed() < 15000) {
            TDzwiekSystemowy::Instancja().Graj(sciezka);
            if (TDzwiekSystemowy::Instancja().Wyjscie()->Gra())
                return true;
            QTest::qWait(200);
        }
        return false;
    }

    // Starts the server, waits until the output has found it, then checks that one start is
    // heard whole, at the recording's pitch.
    void SerwerWracaIGra()
    {
        QVERIFY(Serwer("start"));
        QVERIFY(GrajGdyJestWyjscie(m_nagranie));
        TDzwiekSystemowy::Instancja().Wyjscie()->Zatrzymaj();
        TNasluch nasluch;
        QVERIFY2(nasluch.Start(), qPrintable(nasluch.Blad));
        SLUCHAJ(nasluch, u, [&] { TDzwiekSystemowy::Instancja().Graj(m_nagranie); });
        QCOMPARE(u.odcinki.size(), 1);
        QVERIFY(std::abs(u.Czestotliwosc() - 440) < 5);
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

    // No server at all: a start returns at once, logs one line and plays nothing; a beep too.
    void bezSerwera()
    {
        // Nothing here asks Qt for its audio devices: the program must find the server that
        // comes later even though it had none at its first start.
        g_komunikaty.clear();
        QElapsedTimer czas;
        czas.start();
        TDzwiekSystemowy::Instancja().Graj(m_nagranie);
        QVERIFY2(czas.elapsed() < 500, qPrintable(QString::number(czas.elapsed())));
        QCOMPARE(NaszeLinie(), 1);
        QVERIFY(!TDzwiekSystemowy::Instancja().Wyjscie()->Gra());

        czas.restart();
        TDzwiekSystemowy::Instancja().Graj(m_katalog.filePath(QStringLiteral("nie_ma.wav"))); // the beep
        QVERIFY(czas.elapsed() < 500);
        QCOMPARE(NaszeLinie(), 2);
        QVERIFY(!TDzwiekSystemowy::Instancja().Wyjscie()->Gra());
    }

    // The server comes up while the program runs: a later start plays through it.
    void serwerPrzychodzi()
    {
        SerwerWracaIGra();
    }

    // The server goes away in the middle of a sound and comes back: nothing hangs or crashes,
    // the broken sound is let go with one line, and a start after the return plays.
    void serwerZnikaIWraca()
    {
        TDzwiekSystemowy::Instancja().Graj(m_dlugie);
        QVERIFY(TDzwiekSystemowy::Instancja().Wyjscie()->Gra());
        g_komunikaty.clear();
        QVERIFY(Serwer("stop"));
        QTRY_VERIFY_WITH_TIMEOUT(!TDzwiekSystemowy::Instancja().Wyjscie()->Gra(), 10000);
        QCOMPARE(NaszeLinie(), 1);

        g_komunikaty.clear();
        QElapsedTimer czas;
        czas.start();
        TDzwiekSystemowy::Instancja().Graj(m_nagranie);
        QVERIFY(czas.elapsed() < 500);
        QVERIFY(!TDzwiekSystemowy::Instancja().Wyjscie()->Gra());
        QCOMPARE(NaszeLinie(), 1);

        SerwerWracaIGra();
    }
};

QTEST_MAIN(TestBezSerwera)
#include "tst_bez_serwera.moc"
