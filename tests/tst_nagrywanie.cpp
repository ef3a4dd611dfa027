// Recording a word through the workshop's own input, from a real PulseAudio server: the test
// plays a word spoken by espeak-ng into the server's null sink, whose monitor is the default
// source, and checks what the workshop saved. The shared test server serves the takes; servers
// of the test's own serve a machine without any input and an input that goes away.
#include <QTest>

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

#include "platform/wejscie_dzwieku.h"
#include "sound/zrodlo_dzwieku.h"
#include "testutil.h"
#include "sound/czyszczenie.h"
#include "sound/nagrywanie.h"
#include "workshop/zapis.h"

namespace {

std::vector<float> Wczytaj(const QString &plik, int *probkowanie = nullptr)
{
    std::vector<float> wynik;
    std::unique_ptr<TPlikDzwiekowy> zrodlo = TPlikDzwiekowy::Otworz(plik);
    if (!zrodlo || zrodlo->Kanaly() != 1)
        return wynik;
    if (probkowanie)
        *probkowanie = zrodlo->Probkowanie();
    float blok[4096];
    for (qint64 n; (n = zrodlo->Czytaj(blok, 4096)) > 0;)
        wynik.insert(wynik.end(), blok, blok + n);
    return wynik;
}

double Db(double a)
{
    return 20 * std::log10(std::max(a, 1e-12));
}

// Where `wzor` lies in `p`: the lag of the highest normalised correlation, and that correlation.
std::pair<qint64, double> Polozenie(const std::vector<float> &p, const std::vector<float> &wzor)
{
    double energiaWzoru = 0;
    for (float x : wzor)
        energiaWzoru += double(x) * x;
    qint64 najlepsze = -1;
    double najwyzsza = -1;
    for (qint64 lag = 0; lag + qint64(wzor.size()) <= qint64(p.size()); ++lag) {
        double iloczyn = 0, energia = 0;
        for (size_t i = 0; i < wzor.size(); ++i) {
            const double x = p[size_t(lag) + i];
            iloczyn += x * wzor[i];
            energia += x * x;
        }
        const double k = energia > 0 ? iloczyn / std::sqrt(energia * energiaWzoru) : 0;
        if (k > najwyzsza) {
            najwyzsza = k;
            najlepsze = lag;
        }
    }
    return {najlepsze, najwyzsza};
}

bool Uruchom(const QString &program, const QStringList &argumenty, const QProcessEnvironment &srodowisko = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(srodowisko);
    p.start(program, argumenty);
    const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok)
        qWarning() << program << argumenty << p.readAllStandardError();
    return ok;
}

} // namespace

class TestNagrywanie : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QString m_slowo;                 // the word alone, at 44.1 kHz, as espeak-ng spoke it
    std::vector<float> m_wzor;       // its samples from the first to the last audible one
    QByteArray m_serwerTestow;       // PULSE_SERVER of the shared test server

    QString Nagranie(double wzmocnienieDb)
    {
        const QString plik = m_tmp.filePath(QStringLiteral("gra%1.wav").arg(int(-wzmocnienieDb)));
        if (!QFile::exists(plik)) {
            // The word's peak at the given level, 0.6 s of silence before it and 2.5 s after.
            if (!Uruchom(QStringLiteral("sox"), {m_slowo, plik, QStringLiteral("gain"), QStringLiteral("-n"),
                                                 QString::number(wzmocnienieDb), QStringLiteral("pad"),
                                                 QStringLiteral("0.6"), QStringLiteral("2.5")}))
                return QString();
        }
        return plik;
    }

    // Runs the pulse_server.sh script on a server of the test's own.
    bool WlasnySerwer(const QString &akcja, const QString &katalog, const QString &tryb = QString())
    {
        QStringList argumenty = {qEnvironmentVariable("ZOBRILO_PULSE_SKRYPT"), akcja, katalog + QStringLiteral("/srv"),
                                 katalog + QStringLiteral("/socket")};
        if (!tryb.isEmpty())
            argumenty << tryb;
        return Uruchom(QStringLiteral("sh"), argumenty);
    }

    void UzyjSerwera(const QByteArray &adres) { qputenv("PULSE_SERVER", adres); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER") && !qEnvironmentVariableIsEmpty("ZOBRILO_PULSE_SKRYPT"),
                 "run through ctest");
        QVERIFY(m_tmp.isValid());
        m_serwerTestow = qgetenv("PULSE_SERVER");
        QVERIFY(QDir(m_tmp.path()).mkpath(QStringLiteral("dane")));
        // Replaced recordings go to a trash of the test's own.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_tmp.filePath(QStringLiteral("dane"))));
        for (const char *program : {"espeak-ng", "sox", "paplay", "pactl"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(), program);
        const QString surowe = m_tmp.filePath(QStringLiteral("espeak.wav"));
        m_slowo = m_tmp.filePath(QStringLiteral("slowo.wav"));
        QVERIFY(Uruchom(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("pl"), QStringLiteral("-w"), surowe,
                                                      QStringLiteral("samochód")}));
        QVERIFY(Uruchom(QStringLiteral("sox"), {surowe, QStringLiteral("-r"), QStringLiteral("44100"), m_slowo}));
        // The word from its first to its last sample above 1 % of its peak.
        std::vector<float> p = Wczytaj(m_slowo);
        QVERIFY(p.size() > 4410);
        double szczyt = 0;
        for (float x : p)
            szczyt = std::max(szczyt, double(std::fabs(x)));
        size_t od = 0, do_ = p.size();
        while (od < p.size() && std::fabs(p[od]) < 0.01 * szczyt)
            ++od;
        while (do_ > od && std::fabs(p[do_ - 1]) < 0.01 * szczyt)
            --do_;
        m_wzor.assign(p.begin() + qsizetype(od), p.begin() + qsizetype(do_));
        QVERIFY(MonitorJakoMikrofon(WEJSCIE_QT));
    }

    void slowo_data()
    {
        QTest::addColumn<double>("wzmocnienieDb");
        QTest::newRow("głośno") << -3.0;
        QTest::newRow("cicho") << -30.0;
    }

    // The take starts at once, stops by itself 1.5 s after the word, and the saved file holds
    // the word with 50 ms margins at the base's loudness; the previous recording went to the
    // trash, and "Cofnij" puts it back.
    void slowo()
    {
        QFETCH(double, wzmocnienieDb);
        QTemporaryDir baza;
        const QString poprzedni = ZapiszWav(baza.path(), QStringLiteral("samochód.wav"), 440, 300);
        QFile f(poprzedni);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray poprzednieBajty = f.readAll();
        f.close();
        const QString gra = Nagranie(wzmocnienieDb);
        QVERIFY(!gra.isEmpty());

        TNagrywanie nagrywanie;
        QSignalSpy koniec(&nagrywanie, &TNagrywanie::Zakonczone);
        QSignalSpy poziom(&nagrywanie, &TNagrywanie::Poziom);
        QString blad;
        TCofniecie cofniecie;
        QVERIFY2(nagrywanie.Start(ZapisSlowa(baza.path(), QStringLiteral("samochód"), &cofniecie), &blad), qPrintable(blad));
        QProcess odtwarzacz;
        odtwarzacz.start(QStringLiteral("paplay"), {gra});
        QVERIFY(koniec.wait(15000));
        odtwarzacz.waitForFinished(10000);
        QCOMPARE(koniec.first().at(0).toBool(), true);
        qInfo("from the end of the take to the cleaned file on disk: %lld ms", nagrywanie.CzasZapisuMs());

        // The meter moved with the word.
        double najwyzej = -200;
        for (const QList<QVariant> &p : std::as_const(poziom))
            najwyzej = std::max(najwyzej, p.at(0).toDouble());
        QVERIFY2(najwyzej > wzmocnienieDb - 25, qPrintable(QString::number(najwyzej)));

        // Stopped by the silence after the word: 1.5 s after its last loud 50 ms.
        const std::vector<float> &surowe = nagrywanie.Surowe();
        // The word's end as the recorder hears speech: the last 50 ms louder than its speech level.
        const qint64 okno = TWejscieDzwieku::Probkowanie / 20;
        qint64 ostatni = -1;
        for (qint64 i = qint64(surowe.size()); i >= okno; i -= 44) {
            if (Czyszczenie::Rms(&surowe[size_t(i - okno)], size_t(okno)) >= std::pow(10.0, TNagrywanie::MowaDb / 20)) {
                ostatni = i;
                break;
            }
        }
        QVERIFY(ostatni > 0);
        const double ciszaPo = double(qint64(surowe.size()) - ostatni) * 1000.0 / TWejscieDzwieku::Probkowanie;
        QVERIFY2(ciszaPo >= 1400 && ciszaPo <= 1650, qPrintable(QString::number(ciszaPo)));

        int probkowanie = 0;
        const std::vector<float> zapisane = Wczytaj(QDir(baza.path()).filePath(QStringLiteral("samochód.wav")), &probkowanie);
        QCOMPARE(probkowanie, 44100);
        const auto [lag, korelacja] = Polozenie(zapisane, m_wzor);
        QVERIFY2(korelacja > 0.9, qPrintable(QString::number(korelacja)));
        const double przed = lag * 1000.0 / probkowanie;
        const double po = double(qint64(zapisane.size()) - lag - qint64(m_wzor.size())) * 1000.0 / probkowanie;
        QVERIFY2(std::fabs(przed - 50) <= 20 && std::fabs(po - 50) <= 20,
                 qPrintable(QStringLiteral("margins %1 ms and %2 ms").arg(przed).arg(po)));
        const double rms = Db(Czyszczenie::Rms(zapisane.data(), zapisane.size()));
        QVERIFY2(std::fabs(rms + 20) <= 1, qPrintable(QString::number(rms)));
        double szczyt = 0;
        for (float x : zapisane)
            szczyt = std::max(szczyt, double(std::fabs(x)));
        QVERIFY2(Db(szczyt) <= -1.0 + 0.01, qPrintable(QString::number(Db(szczyt))));

        // The previous recording lies in the trash, and comes back.
        QVERIFY(cofniecie.poprzedniWKoszu.startsWith(m_tmp.filePath(QStringLiteral("dane"))));
        QVERIFY(QFile::exists(cofniecie.poprzedniWKoszu));
        QVERIFY2(Cofnij(cofniecie, &blad), qPrintable(blad));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), poprzednieBajty);
        QCOMPARE(QDir(baza.path()).entryList(QDir::Files), QStringList{QStringLiteral("samochód.wav")});
    }

    // Nothing said: nothing saved, the previous recording untouched.
    void cisza()
    {
        QTemporaryDir baza;
        const QString poprzedni = ZapiszWav(baza.path(), QStringLiteral("kot.wav"), 440, 300);
        const QDateTime zmieniony = QFileInfo(poprzedni).lastModified();
        TNagrywanie nagrywanie;
        QSignalSpy koniec(&nagrywanie, &TNagrywanie::Zakonczone);
        QString blad;
        QVERIFY2(nagrywanie.Start(ZapisSlowa(baza.path(), QStringLiteral("kot"), nullptr), &blad), qPrintable(blad));
        QTimer::singleShot(1000, &nagrywanie, &TNagrywanie::Zatrzymaj);
        QVERIFY(koniec.wait(5000));
        QCOMPARE(koniec.first().at(0).toBool(), false);
        QCOMPARE(koniec.first().at(1).toString(), QStringLiteral("Nic nie nagrano"));
        QVERIFY(nagrywanie.Surowe().size() >= size_t(TWejscieDzwieku::Probkowanie) * 8 / 10);
        QCOMPARE(QFileInfo(poprzedni).lastModified(), zmieniony);
        QCOMPARE(QDir(baza.path()).entryList(QDir::Files), QStringList{QStringLiteral("kot.wav")});
    }

    // A sound server without any input, and no server at all: the message, nothing written.
    void bezMikrofonu()
    {
        NIE_DLA_WEJSCIA_QT("Qt's sound keeps the one server it met first for the life of the process: a server of the case's own is never asked");
        QTemporaryDir serwer;
        QVERIFY(WlasnySerwer(QStringLiteral("start"), serwer.path(), QStringLiteral("bez-urzadzen")));
        QTemporaryDir baza;
        for (const QByteArray &adres : {"unix:" + QFile::encodeName(serwer.filePath(QStringLiteral("socket"))),
                                        "unix:" + QFile::encodeName(serwer.filePath(QStringLiteral("nikt-tu-nie-slucha")))}) {
            UzyjSerwera(adres);
            TNagrywanie nagrywanie;
            QString blad;
            QVERIFY(!nagrywanie.Start(ZapisSlowa(baza.path(), QStringLiteral("kot"), nullptr), &blad));
            QCOMPARE(blad, QStringLiteral("Nie znaleziono mikrofonu."));
            QVERIFY(!nagrywanie.Nagrywa());
        }
        UzyjSerwera(m_serwerTestow);
        WlasnySerwer(QStringLiteral("stop"), serwer.path());
        QVERIFY(QDir(baza.path()).isEmpty());
    }

    // The input goes away in the middle of a take: nothing of it is kept, and the take says so.
    void mikrofonZnika()
    {
        NIE_DLA_WEJSCIA_QT("Qt's sound keeps the one server it met first for the life of the process: a server of the case's own is never asked");
        QTemporaryDir serwer;
        QVERIFY(WlasnySerwer(QStringLiteral("start"), serwer.path()));
        const QByteArray adres = "unix:" + QFile::encodeName(serwer.filePath(QStringLiteral("socket")));
        UzyjSerwera(adres);
        QTemporaryDir baza;
        const QString poprzedni = ZapiszWav(baza.path(), QStringLiteral("kot.wav"), 440, 300);
        const QDateTime zmieniony = QFileInfo(poprzedni).lastModified();
        TNagrywanie nagrywanie;
        QSignalSpy koniec(&nagrywanie, &TNagrywanie::Zakonczone);
        QSignalSpy poziom(&nagrywanie, &TNagrywanie::Poziom);
        QString blad;
        const bool ruszylo = nagrywanie.Start(ZapisSlowa(baza.path(), QStringLiteral("kot"), nullptr), &blad);
        UzyjSerwera(m_serwerTestow);
        QVERIFY2(ruszylo, qPrintable(blad));
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(adres));
        // The take is under way once its first samples have come.
        QVERIFY(poziom.wait(5000));
        QVERIFY(Uruchom(QStringLiteral("pactl"), {QStringLiteral("unload-module"), QStringLiteral("module-null-sink")}, srodowisko));
        QVERIFY(koniec.wait(5000));
        WlasnySerwer(QStringLiteral("stop"), serwer.path());
        QCOMPARE(koniec.first().at(0).toBool(), false);
        QCOMPARE(koniec.first().at(1).toString(), TNagrywanie::Utracono());
        QVERIFY(!nagrywanie.Nagrywa());
        QCOMPARE(QFileInfo(poprzedni).lastModified(), zmieniony);
        QCOMPARE(QDir(baza.path()).entryList(QDir::Files), QStringList{QStringLiteral("kot.wav")});
    }

    // The same from the command line.
    void polecenie()
    {
        QTemporaryDir baza;
        QProcess pracownia;
        pracownia.setProcessChannelMode(QProcess::MergedChannels);
        pracownia.start(QStringLiteral(ZOBRILO_PRACOWNIA), {QStringLiteral("--record"), QStringLiteral("--word"),
                                                            QStringLiteral("samochód"), baza.path()});
        QVERIFY(pracownia.waitForStarted());
        // The take has started once the program says so.
        QTRY_VERIFY_WITH_TIMEOUT(pracownia.bytesAvailable() > 0, 5000);
        QProcess odtwarzacz;
        odtwarzacz.start(QStringLiteral("paplay"), {Nagranie(-6)});
        QVERIFY(pracownia.waitForFinished(15000));
        odtwarzacz.waitForFinished(10000);
        QVERIFY2(pracownia.exitCode() == 0, pracownia.readAll().constData());
        const std::vector<float> zapisane = Wczytaj(QDir(baza.path()).filePath(QStringLiteral("samochód.wav")));
        QVERIFY(Polozenie(zapisane, m_wzor).second > 0.9);

        // A refused word: exit code 1, the reason on stderr, nothing written.
        pracownia.start(QStringLiteral(ZOBRILO_PRACOWNIA), {QStringLiteral("--record"), QStringLiteral("--word"),
                                                            QStringLiteral("a/b"), baza.path()});
        QVERIFY(pracownia.waitForFinished(15000));
        QCOMPARE(pracownia.exitCode(), 1);
        QVERIFY(QString::fromUtf8(pracownia.readAll()).contains(QStringLiteral("znaku /")));
        QCOMPARE(QDir(baza.path()).entryList(QDir::Files), QStringList{QStringLiteral("samochód.wav")});
    }
};

QTEST_MAIN(TestNagrywanie)
#include "tst_nagrywanie.moc"
