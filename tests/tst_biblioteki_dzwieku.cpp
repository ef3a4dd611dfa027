// The viewer maps libpulse and libsndfile only when it first plays a sound, and a sound library
// that cannot be loaded costs the sound, never the program. The viewer itself (`zobrilo`) runs
// in a process of its own with a picture and its word; no sound server is reachable (PULSE_SERVER
// names a socket that does not exist), which is enough: the libraries are loaded by the start of
// the word, before any server is looked for.
#include <QTest>

#include <QFile>
#include <QProcess>

#include "testutil.h"

namespace {

QStringList BibliotekiDzwieku(qint64 pid)
{
    QFile mapy(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!mapy.open(QIODevice::ReadOnly))
        return {QStringLiteral("(nie da się odczytać %1)").arg(mapy.fileName())};
    QStringList znalezione;
    const QByteArray tresc = mapy.readAll();
    for (const char *nazwa : {"/libpulse.so.0", "/libsndfile.so.1"}) {
        if (tresc.contains(nazwa))
            znalezione << QString::fromLatin1(nazwa + 1);
    }
    return znalezione;
}

// The viewer started in a folder with one picture and its word, its stderr gathered.
class TPrzegladarka
{
public:
    TPrzegladarka(const QTemporaryDir &tmp, const QString &bibliotekiZastepcze = {})
    {
        const QString zasoby = tmp.filePath(QStringLiteral("Zasoby"));
        QDir().mkpath(zasoby);
        ZapiszJpeg(zasoby, QStringLiteral("kot.jpg"), QSize(64, 64));
        ZapiszWav(zasoby, QStringLiteral("kot.wav"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Offscreen unless the test itself runs on a display (see the X11 entry in CMake).
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zobrilo.start.debug=true"));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + tmp.filePath(QStringLiteral("brak-serwera")));
        env.insert(QStringLiteral("TEMP"), tmp.path());
        if (!bibliotekiZastepcze.isEmpty())
            env.insert(QStringLiteral("LD_LIBRARY_PATH"), bibliotekiZastepcze);
        proces.setWorkingDirectory(tmp.path());
        proces.setProcessEnvironment(env);
        proces.setReadChannel(QProcess::StandardError);
        proces.start(QStringLiteral(ZOBRILO), QStringList());
        proces.waitForStarted();
    }
    ~TPrzegladarka()
    {
        proces.kill();
        proces.waitForFinished();
    }

    // Waits up to 20 s for `tekst` on stderr; false when the program ends or stays silent.
    bool Czekaj(const QByteArray &tekst)
    {
        QDeadlineTimer termin(20000);
        while (!wyjscie.contains(tekst)) {
            if (proces.state() != QProcess::Running || termin.hasExpired())
                return false;
            proces.waitForReadyRead(int(std::max<qint64>(1, termin.remainingTime())));
            wyjscie += proces.readAllStandardError();
        }
        return true;
    }

    QProcess proces;
    QByteArray wyjscie;
};

} // namespace

class TestBibliotekiDzwieku : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ladowaneZPierwszymSlowem();
    void doPierwszegoObrazkaBezWtyczekObrazow();
    void brakBibliotekiToTylkoBrakDzwieku_data();
    void brakBibliotekiToTylkoBrakDzwieku();
};

void TestBibliotekiDzwieku::ladowaneZPierwszymSlowem()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    TPrzegladarka p(tmp);
    QVERIFY2(p.Czekaj("first picture painted"), p.wyjscie.constData());
    // The word starts 750 ms after the picture, so nothing has asked for a sound yet.
    QCOMPARE(BibliotekiDzwieku(p.proces.processId()), QStringList());
    // The word's start: decoded (libsndfile), then handed to an output that finds no server
    // (libpulse). Both stay loaded.
    QVERIFY2(p.Czekaj("brak serwera dźwięku"), p.wyjscie.constData());
    QCOMPARE(BibliotekiDzwieku(p.proces.processId()),
             QStringList({QStringLiteral("libpulse.so.0"), QStringLiteral("libsndfile.so.1")}));
}

// Qt loads all its image plugins (TIFF, WebP, MNG and their libraries) when it is left to guess
// a format; the start reads the picture, the logo and the icons knowing theirs.
void TestBibliotekiDzwieku::doPierwszegoObrazkaBezWtyczekObrazow()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    TPrzegladarka p(tmp);
    QVERIFY2(p.Czekaj("first picture painted"), p.wyjscie.constData());
    QFile mapy(QStringLiteral("/proc/%1/maps").arg(p.proces.processId()));
    QVERIFY(mapy.open(QIODevice::ReadOnly));
    QSet<QString> wtyczki;
    for (const QByteArray &linia : mapy.readAll().split('\n')) {
        const int poczatek = linia.indexOf("/imageformats/");
        if (poczatek >= 0)
            wtyczki.insert(QString::fromLatin1(linia.mid(poczatek + 14)));
    }
    wtyczki.remove(QStringLiteral("libqjpeg.so"));
    wtyczki.remove(QStringLiteral("libqico.so"));
    QCOMPARE(wtyczki, QSet<QString>());
}

void TestBibliotekiDzwieku::brakBibliotekiToTylkoBrakDzwieku_data()
{
    QTest::addColumn<QString>("soname");
    QTest::addColumn<QStringList>("nieWczytane");
    // No decoder: the word cannot be decoded, so the beep is tried, and libpulse, which needs
    // libsndfile itself, cannot be loaded either.
    QTest::newRow("libsndfile") << QStringLiteral("libsndfile.so.1")
                                << QStringList({QStringLiteral("libsndfile.so.1"), QStringLiteral("libpulse.so.0")});
    // No output: the word is decoded and nothing plays.
    QTest::newRow("libpulse") << QStringLiteral("libpulse.so.0") << QStringList({QStringLiteral("libpulse.so.0")});
}

// A library that is there but broken (here: not a library at all, found first on the search
// path) is what a missing one also gives: one log line for it, no sound, the program goes on.
void TestBibliotekiDzwieku::brakBibliotekiToTylkoBrakDzwieku()
{
    QFETCH(QString, soname);
    QFETCH(QStringList, nieWczytane);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString zastepcze = tmp.filePath(QStringLiteral("lib"));
    QVERIFY(QDir().mkpath(zastepcze));
    QFile falszywa(zastepcze + QLatin1Char('/') + soname);
    QVERIFY(falszywa.open(QIODevice::WriteOnly));
    falszywa.write("to nie jest biblioteka\n");
    falszywa.close();

    TPrzegladarka p(tmp, zastepcze);
    // The start does not need the library at all.
    QVERIFY2(p.Czekaj("first picture painted"), p.wyjscie.constData());
    for (const QString &nazwa : std::as_const(nieWczytane))
        QVERIFY2(p.Czekaj("nie da się wczytać biblioteki " + nazwa.toUtf8() + ':'), p.wyjscie.constData());
    // Still running a while after the failure, and each library was tried and told once, though
    // the beep came after the word.
    QVERIFY(!p.proces.waitForFinished(1000));
    QCOMPARE(p.proces.state(), QProcess::Running);
    p.wyjscie += p.proces.readAllStandardError();
    QCOMPARE(p.wyjscie.count("nie da się wczytać biblioteki"), nieWczytane.size());
    QVERIFY2(!p.wyjscie.contains("brak serwera"), p.wyjscie.constData());
}

QTEST_GUILESS_MAIN(TestBibliotekiDzwieku)
#include "tst_biblioteki_dzwieku.moc"
