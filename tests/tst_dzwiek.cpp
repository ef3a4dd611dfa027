// The system sound layer played for real through the test run's own PulseAudio server: what the
// null sink's monitor records is what a child would have heard.
#include <QSignalSpy>
#include <QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

#include "sluchanie.h"
#include "testutil.h"

namespace {

// Makes a sound file with sox; `efekty` after the output name, e.g. {"synth", "0.4", "sine", "440"}.
QString Sox(const QString &sciezka, const QStringList &format, const QStringList &efekty)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), QStringList{QStringLiteral("-n")} + format + QStringList{sciezka} + efekty);
    if (!sox.waitForFinished(300000) || sox.exitCode() != 0)
        qWarning() << "sox failed:" << sox.readAllStandardError();
    return sciezka;
}

QStringList Ton(double sekundy, double czestotliwosc)
{
    return {QStringLiteral("synth"), QString::number(sekundy), QStringLiteral("sine"), QString::number(czestotliwosc),
            QStringLiteral("vol"), QStringLiteral("0.5")};
}

// `wav` (a plain 44-byte header) with `ile` small chunks between its format and its data, and
// its data cut to half of what the data chunk claims.
QByteArray WavZKawalkami(const QByteArray &wav, int ile)
{
    QByteArray wynik = wav.left(36);
    const QByteArray kawalek("junk\x02\0\0\0\0\0", 10);
    wynik.reserve(36 + ile * kawalek.size() + wav.size());
    for (int i = 0; i < ile; ++i)
        wynik += kawalek;
    wynik += wav.mid(36, 8); // the data chunk's header, claiming all of it
    wynik += wav.mid(44, (wav.size() - 44) / 2);
    const quint32 riff = quint32(wynik.size() - 8);
    wynik.replace(4, 4, reinterpret_cast<const char *>(&riff), 4);
    return wynik;
}

// A WAV of more channels than the player takes.
QByteArray Sox33Kanaly(const QString &katalog)
{
    const QString sciezka = katalog + QStringLiteral("/33.wav");
    QProcess sox;
    sox.start(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                                      QStringLiteral("-c"), QStringLiteral("33"), QStringLiteral("-b"), QStringLiteral("16"),
                                      sciezka, QStringLiteral("synth"), QStringLiteral("0.3"), QStringLiteral("sine"),
                                      QStringLiteral("440")});
    sox.waitForFinished(60000);
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("sox failed");
}

// One sample of an output format as a value in [-1, 1].
float Probka(const TFormatDzwieku &format, const char *p)
{
    switch (format.rodzaj) {
    case TFormatDzwieku::UInt8:
        return (float(quint8(*p)) - 128.0f) / 127.0f;
    case TFormatDzwieku::Int16:
        return float(*reinterpret_cast<const qint16 *>(p)) / 32767.0f;
    case TFormatDzwieku::Int32:
        return float(double(*reinterpret_cast<const qint32 *>(p)) / 2147483647.0);
    case TFormatDzwieku::Float:
        return *reinterpret_cast<const float *>(p);
    }
    return 0;
}

// Runs of silent samples (|x| below `prog`) of at least `najmniejMs` inside [od, do): a
// stretch the sound dropped out for, however short. A tone crosses zero in a sample or two.
QVector<TNasluch::Odcinek> Przerwy(const std::vector<float> &p, qint64 od, qint64 do_, double najmniejMs,
                                   float prog = 1e-4f)
{
    QVector<TNasluch::Odcinek> przerwy;
    const qint64 najmniej = std::max<qint64>(1, TNasluch::ProbkiZ(najmniejMs));
    qint64 poczatek = -1;
    for (qint64 i = od; i <= do_; ++i) {
        const bool cicho = i < do_ && std::fabs(p[size_t(i)]) < prog;
        if (cicho && poczatek < 0)
            poczatek = i;
        if (!cicho && poczatek >= 0) {
            if (i - poczatek >= najmniej)
                przerwy.append({poczatek, i});
            poczatek = -1;
        }
    }
    return przerwy;
}

// The samples of a file as the listener records them: one channel at its rate.
std::vector<float> ProbkiPliku(const QString &sciezka)
{
    TFormatDzwieku format;
    format.probkowanie = TNasluch::Probkowanie;
    format.kanaly = 1;
    format.rodzaj = TFormatDzwieku::Float;
    std::unique_ptr<TZrodloDzwieku> plik = TPlikDzwiekowy::Otworz(sciezka);
    if (!plik)
        return {};
    TKonwersja konwersja(std::move(plik), format);
    std::vector<float> p(size_t(TNasluch::Probkowanie) * 20);
    const qint64 n = konwersja.Czytaj(reinterpret_cast<char *>(p.data()), qint64(p.size() * sizeof(float)));
    p.resize(size_t(std::max<qint64>(0, n) / qint64(sizeof(float))));
    return p;
}

// The names of the process's threads, as ps -L and top show them.
QStringList NazwyWatkow()
{
    QStringList nazwy;
    const QStringList watki = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &w : watki) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(w));
        if (comm.open(QIODevice::ReadOnly))
            nazwy << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return nazwy;
}

QString NazwaProcesu()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
}

} // namespace

class TestDzwiek : public QObject
{
    Q_OBJECT

private:
    TNasluch m_nasluch;
    QTemporaryDir m_tmp;

    QString Plik(const QString &nazwa) const { return m_tmp.filePath(nazwa); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"),
                 "run through ctest: its fixture starts the PulseAudio server and sets PULSE_SERVER");
        QVERIFY(m_tmp.isValid());
        QVERIFY2(m_nasluch.Start(), qPrintable(m_nasluch.Blad));
        // The process's first sound loads the sound libraries and connects to the server, once
        // for the process's life; under the sanitizers that alone can take longer than a word's
        // start may. Played here, so that the rows below measure each word's own start.
        const QString rozgrzewka = Sox(Plik(QStringLiteral("rozgrzewka.wav")),
                                       {QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-c"), QStringLiteral("1")},
                                       Ton(0.1, 440));
        SLUCHAJ(m_nasluch, u, [&] { TDzwiekSystemowy::Instancja().Graj(rozgrzewka); });
        QCOMPARE(u.odcinki.size(), 1);
        qInfo("the first sound started %.1f ms after the call", u.OpoznienieMs());
        CzekajNaCisze(m_nasluch);
    }

    void cleanup()
    {
        TDzwiekSystemowy::Instancja().Wyjscie()->Zatrzymaj();
        CzekajNaCisze(m_nasluch);
    }

    // Everything Windows' codecs played for the original: each heard whole at its own pitch.
    void formaty_data()
    {
        QTest::addColumn<QStringList>("format");
        QTest::addColumn<double>("czestotliwosc");
        QTest::addColumn<int>("kanaly");

        auto wiersz = [](const char *nazwa, const QString &format, double f, int kanaly = 1) {
            QTest::newRow(nazwa) << format.split(QLatin1Char(' ')) << f << kanaly;
        };
        wiersz("pcm16 44.1 kHz", QStringLiteral("-r 44100 -b 16 -e signed-integer"), 440);
        wiersz("pcm8 bez znaku", QStringLiteral("-r 22050 -b 8 -e unsigned-integer"), 523);
        wiersz("pcm24", QStringLiteral("-r 44100 -b 24 -e signed-integer"), 587);
        wiersz("pcm32", QStringLiteral("-r 44100 -b 32 -e signed-integer"), 659);
        wiersz("float32", QStringLiteral("-r 44100 -b 32 -e floating-point"), 698);
        wiersz("float64", QStringLiteral("-r 44100 -b 64 -e floating-point"), 784);
        wiersz("u-law 8 kHz", QStringLiteral("-r 8000 -e u-law"), 440);
        wiersz("A-law 8 kHz", QStringLiteral("-r 8000 -e a-law"), 494);
        wiersz("IMA ADPCM", QStringLiteral("-r 22050 -e ima-adpcm"), 523);
        wiersz("MS ADPCM", QStringLiteral("-r 22050 -e ms-adpcm"), 587);
        wiersz("GSM 6.10", QStringLiteral("-r 8000 -e gsm-full-rate"), 440);
        wiersz("extensible 24 bity stereo", QStringLiteral("-r 48000 -b 24 -e signed-integer"), 659, 2);
        wiersz("stereo 48 kHz", QStringLiteral("-r 48000 -b 16 -e signed-integer"), 880, 2);
        wiersz("pcm16 8 kHz", QStringLiteral("-r 8000 -b 16 -e signed-integer"), 392);
        wiersz("pcm16 96 kHz", QStringLiteral("-r 96000 -b 16 -e signed-integer"), 1000);
        // More channels than the output takes are mixed down.
        wiersz("3 kanały", QStringLiteral("-r 44100 -b 16 -e signed-integer"), 440, 3);
        wiersz("6 kanałów", QStringLiteral("-r 48000 -b 24 -e signed-integer"), 523, 6);
        wiersz("31 kanałów", QStringLiteral("-r 44100 -b 16 -e signed-integer"), 587, 31);
        wiersz("32 kanały", QStringLiteral("-r 44100 -b 16 -e signed-integer"), 659, 32);
        // Above the protocol's highest rate: converted first.
        wiersz("pcm16 500 kHz", QStringLiteral("-r 500000 -b 16 -e signed-integer"), 1000);
    }

    void formaty()
    {
        QFETCH(QStringList, format);
        QFETCH(double, czestotliwosc);
        QFETCH(int, kanaly);
        const double sekundy = 0.4;
        const QString sciezka = Sox(Plik(QStringLiteral("%1.wav").arg(QTest::currentDataTag()).replace(' ', '_')),
                                    format + QStringList{QStringLiteral("-c"), QString::number(kanaly)},
                                    Ton(sekundy, czestotliwosc));
        if (QTest::currentDataTag() == QByteArray("extensible 24 bity stereo")) {
            // sox writes WAVE_FORMAT_EXTENSIBLE for more than 16 bits: make sure the row tests it.
            QFile f(sciezka);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray naglowek = f.read(64);
            QCOMPARE(quint8(naglowek.at(20)) | quint8(naglowek.at(21)) << 8, 0xFFFE);
        }

        SLUCHAJ(m_nasluch, u, [&] { TDzwiekSystemowy::Instancja().Graj(sciezka); });
        QCOMPARE(u.odcinki.size(), 1);
        const TNasluch::Odcinek o = u.odcinki.first();
        QVERIFY2(std::abs(o.Ms() - sekundy * 1000) <= 25, qPrintable(QStringLiteral("heard %1 ms").arg(o.Ms())));
        const double f = TNasluch::Czestotliwosc(u.p, o.od, o.do_);
        QVERIFY2(std::abs(f - czestotliwosc) <= czestotliwosc * 0.01, qPrintable(QStringLiteral("heard %1 Hz").arg(f)));
        qInfo("%s: started %.1f ms after the call", QTest::currentDataTag(), u.OpoznienieMs());
        QVERIFY2(u.OpoznienieMs() >= 0 && u.OpoznienieMs() < 250, qPrintable(QString::number(u.OpoznienieMs())));
    }

    // The end of a word carries its last sound; a player that stops its sink too early loses it.
    void doOstatniejProbki_data()
    {
        QTest::addColumn<double>("sekundy");
        QTest::newRow("krótkie słowo") << 0.15;
        QTest::newRow("słowo") << 0.6;
        QTest::newRow("dłuższe niż bufor urządzenia") << 2.0;
    }

    void doOstatniejProbki()
    {
        QFETCH(double, sekundy);
        // The word in one tone, its last 100 ms in another.
        const QString sciezka = Sox(Plik(QStringLiteral("koniec.wav")), {QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16")},
                                    Ton(sekundy, 440) + QStringList{QStringLiteral(":")} + Ton(0.1, 880));
        SLUCHAJ(m_nasluch, u, [&] { TDzwiekSystemowy::Instancja().Graj(sciezka); });
        QCOMPARE(u.odcinki.size(), 1);
        const TNasluch::Odcinek o = u.odcinki.first();
        QVERIFY2(std::abs(o.Ms() - (sekundy * 1000 + 100)) <= 20, qPrintable(QStringLiteral("heard %1 ms").arg(o.Ms())));
        // The last 100 ms are there, at their own pitch.
        const qint64 ogon = TNasluch::ProbkiZ(100);
        const double f = TNasluch::Czestotliwosc(u.p, o.do_ - ogon, o.do_);
        QVERIFY2(std::abs(f - 880) <= 10, qPrintable(QStringLiteral("tail at %1 Hz").arg(f)));
        QVERIFY(TNasluch::Amplituda(u.p, 880, o.do_ - ogon, o.do_) > 0.4);
        qInfo("%s: heard %.1f ms, started %.1f ms after the call", QTest::currentDataTag(), o.Ms(), u.OpoznienieMs());
    }

    void najnowszyWygrywa_data()
    {
        QTest::addColumn<int>("poMs");
        QTest::newRow("drugi start, gdy gra pierwszy") << 200;
        QTest::newRow("dwa starty naraz") << 0;
    }

    void najnowszyWygrywa()
    {
        QFETCH(int, poMs);
        const QString pierwszy = Sox(Plik(QStringLiteral("pierwszy.wav")), {}, Ton(1.5, 440));
        const QString drugi = Sox(Plik(QStringLiteral("drugi.wav")), {}, Ton(0.5, 880));
        TDzwiekSystemowy &dzwiek = TDzwiekSystemowy::Instancja();
        // Only the sound played to its end is told as ended: the first was cut short.
        QSignalSpy skonczony(dzwiek.Wyjscie(), &TWyjscieDzwieku::Skonczony);
        TNasluch::Zegar::time_point drugiStart;
        SLUCHAJ(m_nasluch, u, [&] {
            dzwiek.Graj(pierwszy);
            if (poMs > 0) {
                // Until the first has been heard for a while.
                const qint64 prog = m_nasluch.Indeks(TNasluch::Zegar::now()) + TNasluch::ProbkiZ(poMs);
                QTRY_VERIFY_WITH_TIMEOUT(m_nasluch.Ile() >= prog, 5000);
            }
            drugiStart = TNasluch::Zegar::now();
            dzwiek.Graj(drugi);
        });
        QVERIFY(!u.odcinki.isEmpty());
        const TNasluch::Odcinek ostatni = u.odcinki.last();
        // The second is heard whole, and nothing of the first is heard under or after it.
        const qint64 odDrugiego = std::max(ostatni.do_ - TNasluch::ProbkiZ(500), m_nasluch.Indeks(drugiStart));
        QVERIFY2(std::abs(double(ostatni.do_ - odDrugiego) * 1000 / TNasluch::Probkowanie - 500) <= 25,
                 qPrintable(QString::number(double(ostatni.do_ - odDrugiego) * 1000 / TNasluch::Probkowanie)));
        const qint64 pewneOd = odDrugiego + TNasluch::ProbkiZ(60);
        QVERIFY(TNasluch::Amplituda(u.p, 880, pewneOd, ostatni.do_) > 0.4);
        QVERIFY2(TNasluch::Amplituda(u.p, 440, pewneOd, qint64(u.p.size())) < 0.01, "the first sound goes on");
        if (poMs > 0) {
            const double f = TNasluch::Czestotliwosc(u.p, u.odcinki.first().od, u.odcinki.first().od + TNasluch::ProbkiZ(100));
            QVERIFY2(std::abs(f - 440) <= 5, "the first sound was not heard before the second");
        } else {
            // Of two starts in a row only the second is heard (a few ms of the first at most).
            QVERIFY2(TNasluch::Amplituda(u.p, 440, u.start, qint64(u.p.size())) < 0.05, "the first sound was heard");
        }
        QTRY_COMPARE_WITH_TIMEOUT(skonczony.count(), 1, 5000);
        QVERIFY(!dzwiek.Wyjscie()->Gra());
    }

    // Nothing is cached: the same path with new content plays the new content, whether the file
    // was rewritten in place or replaced by a rename, as the player's temporary copy is.
    void zmienionaTresc_data()
    {
        QTest::addColumn<bool>("przezZmianeNazwy");
        QTest::newRow("nadpisany w miejscu") << false;
        QTest::newRow("zastąpiony przez zmianę nazwy") << true;
    }

    void zmienionaTresc()
    {
        QFETCH(bool, przezZmianeNazwy);
        const QString sciezka = Plik(QStringLiteral("ta_sama.wav"));
        QFile::remove(sciezka);
        Sox(sciezka, {QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-b"), QStringLiteral("16")}, Ton(0.3, 440));
        SLUCHAJ(m_nasluch, u, [&] { TDzwiekSystemowy::Instancja().Graj(sciezka); });
        QCOMPARE(u.odcinki.size(), 1);
        QVERIFY(std::abs(TNasluch::Czestotliwosc(u.p, u.odcinki[0].od, u.odcinki[0].do_) - 440) < 5);

        // Same length, same size, same format: only the samples differ.
        if (przezZmianeNazwy) {
            const QString nowy = Sox(Plik(QStringLiteral("nowy.wav")), {QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-b"), QStringLiteral("16")}, Ton(0.3, 660));
            QVERIFY(std::rename(QFile::encodeName(nowy).constData(), QFile::encodeName(sciezka).constData()) == 0);
        } else {
            const QString nowy = Sox(Plik(QStringLiteral("nowy.wav")), {QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-b"), QStringLiteral("16")}, Ton(0.3, 660));
            QFile z(nowy), do_(sciezka);
            QVERIFY(z.open(QIODevice::ReadOnly) && do_.open(QIODevice::ReadWrite));
            QVERIFY(do_.write(z.readAll()) > 0);
        }
        SLUCHAJ(m_nasluch, u2, [&] { TDzwiekSystemowy::Instancja().Graj(sciezka); });
        QCOMPARE(u2.odcinki.size(), 1);
        const double f = TNasluch::Czestotliwosc(u2.p, u2.odcinki[0].od, u2.odcinki[0].do_);
        QVERIFY2(std::abs(f - 660) < 5, qPrintable(QStringLiteral("heard %1 Hz").arg(f)));
    }

    // A file that cannot be played gives the beep, once, at once.
    void zlyPlik_data()
    {
        QTest::addColumn<QByteArray>("tresc"); // empty with `brak` true: no file at all
        QTest::addColumn<bool>("brak");

        const QString dobry = ZapiszWav(m_tmp.path(), QStringLiteral("wzor.wav"), 440, 500);
        QFile wzor(dobry);
        wzor.open(QIODevice::ReadOnly);
        const QByteArray wav = wzor.readAll();
        QByteArray gigabajty = wav;
        const quint32 duzo = 0xFFFFFF00u;
        gigabajty.replace(40, 4, reinterpret_cast<const char *>(&duzo), 4); // data chunk size
        QByteArray ogromnyNaglowek = wav.left(44);
        ogromnyNaglowek.replace(40, 4, reinterpret_cast<const char *>(&duzo), 4);
        QByteArray jpeg;
        {
            QFile f(ZapiszJpeg(m_tmp.path(), QStringLiteral("obraz.jpg")));
            f.open(QIODevice::ReadOnly);
            jpeg = f.readAll();
        }

        QTest::newRow("zero bajtów") << QByteArray() << false;
        QTest::newRow("sam nagłówek") << wav.left(44) << false;
        QTest::newRow("nagłówek ucięty w środku") << wav.left(30) << false;
        QTest::newRow("ucięte dane") << wav.left(wav.size() / 2) << false;
        QTest::newRow("nagłówek zapowiada gigabajty") << gigabajty << false;
        QTest::newRow("nagłówek zapowiada gigabajty, bez danych") << ogromnyNaglowek << false;
        QTest::newRow("JPEG nazwany .wav") << jpeg << false;
        QTest::newRow("tekst nazwany .wav") << QByteArray("kot\npies\n") << false;
        QTest::newRow("RIFF innego rodzaju") << QByteArray("RIFF\x04\0\0\0AVI ", 12) << false;
        // A damaged file with many chunks before its data: the check has no chunk limit.
        QTest::newRow("2000 kawałków, ucięte dane") << WavZKawalkami(wav, 2000) << false;
        QTest::newRow("100000 kawałków, ucięte dane") << WavZKawalkami(wav, 100000) << false;
        QTest::newRow("33 kanały") << Sox33Kanaly(m_tmp.path()) << false;
        QTest::newRow("brak pliku") << QByteArray() << true;
    }

    void zlyPlik()
    {
        QFETCH(QByteArray, tresc);
        QFETCH(bool, brak);
        const QString sciezka = Plik(QStringLiteral("zly.wav"));
        QFile::remove(sciezka);
        if (!brak) {
            QFile f(sciezka);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(tresc);
        }
        QElapsedTimer czas;
        SLUCHAJ(m_nasluch, u, [&] {
            czas.start();
            TDzwiekSystemowy::Instancja().Graj(sciezka);
            QVERIFY(czas.elapsed() < 500);
        });
        // One beep: the bell once, nothing of the file's 440 Hz.
        QString opis;
        QVERIFY2(JedenDzwonek(u, &opis), qPrintable(opis));
        QVERIFY(TNasluch::Amplituda(u.p, 440, u.odcinki[0].od, u.odcinki[0].do_) < 0.05);
    }

    void pustaNazwa()
    {
        SLUCHAJ(m_nasluch, u, [&] { TDzwiekSystemowy::Instancja().Graj(QString()); });
        QString opis;
        QVERIFY2(JedenDzwonek(u, &opis), qPrintable(opis));
    }

    // Without the freedesktop sound theme the beep is a tone of our own, through the same output.
    void dzwonekBezMotywu()
    {
        QTemporaryDir pusty;
        TUslyszane u;
        {
            // Put back on every way out, a failed listening included.
            const TZmienna dirs("XDG_DATA_DIRS", pusty.path());
            const TZmienna home("XDG_DATA_HOME", pusty.path());
            Sluchaj(m_nasluch, u, [&] { TDzwiekSystemowy::Instancja().Beep(); });
        }
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(u.odcinki.size(), 1);
        QVERIFY2(std::abs(u.odcinki[0].Ms() - 150) <= 20, qPrintable(QString::number(u.odcinki[0].Ms())));
        const double f = TNasluch::Czestotliwosc(u.p, u.odcinki[0].od, u.odcinki[0].do_);
        QVERIFY2(std::abs(f - 880) <= 9, qPrintable(QString::number(f)));
    }

    // An hour of sound is played as it is decoded, not loaded first.
    void godzinaNagrania()
    {
        // u-law at 8 kHz: an hour is 29 MB on disk and would be 115 MB of samples in memory.
        const QString sciezka = Sox(Plik(QStringLiteral("godzina.wav")),
                                    {QStringLiteral("-r"), QStringLiteral("8000"), QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-e"), QStringLiteral("u-law")},
                                    Ton(3600, 500));
        QVERIFY(QFileInfo(sciezka).size() > 28000000);
        const qint64 przed = PamiecKb("VmRSS");
        const qint64 start = m_nasluch.Indeks(TNasluch::Zegar::now());
        QElapsedTimer czas;
        czas.start();
        TDzwiekSystemowy::Instancja().Graj(sciezka);
        QVERIFY2(czas.elapsed() < 200, qPrintable(QString::number(czas.elapsed())));
        const qint64 prog = m_nasluch.Indeks(TNasluch::Zegar::now()) + TNasluch::ProbkiZ(700);
        QTRY_VERIFY_WITH_TIMEOUT(m_nasluch.Ile() >= prog, 5000);
        QVERIFY(TDzwiekSystemowy::Instancja().Wyjscie()->Gra());
        const std::vector<float> p = m_nasluch.Probki();
        const auto odcinki = TNasluch::Odcinki(p, start);
        QCOMPARE(odcinki.size(), 1);
        QVERIFY(std::abs(TNasluch::Czestotliwosc(p, odcinki[0].od, odcinki[0].do_) - 500) < 5);
        const qint64 przyrost = PamiecKb("VmRSS") - przed;
        QVERIFY2(przyrost < 30000, qPrintable(QStringLiteral("memory grew by %1 kB").arg(przyrost)));
    }

    // A word leaves no dropout in the middle, however short: a run of silence of half a
    // millisecond is a click. On PipeWire the rate of the file and of the graph may differ.
    void bezPrzerwWSlowie_data()
    {
        QTest::addColumn<int>("probkowanie");
        QTest::newRow("48 kHz") << 48000;
        QTest::newRow("44,1 kHz") << 44100;
    }

    void bezPrzerwWSlowie()
    {
        QFETCH(int, probkowanie);
        const QString sciezka = Sox(Plik(QStringLiteral("przerwy.wav")),
                                    {QStringLiteral("-r"), QString::number(probkowanie), QStringLiteral("-c"),
                                     QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16")},
                                    Ton(3, 523));
        const std::vector<float> zrodlo = ProbkiPliku(sciezka);
        QVERIFY(zrodlo.size() > size_t(TNasluch::ProbkiZ(2900)));
        QVERIFY(Przerwy(zrodlo, 0, qint64(zrodlo.size()), 0.5).isEmpty());

        SLUCHAJ(m_nasluch, u, [&] { TDzwiekSystemowy::Instancja().Graj(sciezka); });
        QVERIFY(!u.odcinki.isEmpty());
        // The server never ran out of the word: what it holds carries it over a busy machine.
        QCOMPARE(u.niedobory, 0);
        // From the first loud sample to the last: the listener's 2 ms windows reach into the
        // silence on either side.
        qint64 od = std::max<qint64>(0, u.odcinki.first().od - TNasluch::ProbkiZ(5));
        while (od < qint64(u.p.size()) && std::fabs(u.p[size_t(od)]) < 0.05f)
            ++od;
        qint64 do_ = std::min<qint64>(qint64(u.p.size()), u.odcinki.last().do_ + TNasluch::ProbkiZ(5));
        while (do_ > od && std::fabs(u.p[size_t(do_ - 1)]) < 0.05f)
            --do_;
        const auto przerwy = Przerwy(u.p, od, do_, 0.5);
        QStringList opis;
        for (const TNasluch::Odcinek &o : przerwy)
            opis << QStringLiteral("%1 ms at %2 ms").arg(o.Ms()).arg(double(o.od - od) * 1000 / TNasluch::Probkowanie);
        QVERIFY2(przerwy.isEmpty(), qPrintable(QStringLiteral("%1 gaps: %2").arg(przerwy.size()).arg(opis.join(QLatin1String(", ")))));
        // Nothing lost either: the whole word, at its length.
        QVERIFY2(std::abs(double(do_ - od) * 1000 / TNasluch::Probkowanie - 3000) <= 25,
                 qPrintable(QString::number(double(do_ - od) * 1000 / TNasluch::Probkowanie)));
    }

    // The threads the sound starts name themselves: the process keeps its own name, which ps,
    // pgrep -x, top and a desktop's task list show, and each thread of ours is told apart.
    void nazwyWatkow()
    {
        NIE_DLA_WYJSCIA_QT("Qt's output starts no thread of ours: it is fed from the GUI thread");
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15);
        // Long enough that the rest is decoded while it plays.
        const QString sciezka = Sox(Plik(QStringLiteral("dlugi.wav")), {}, Ton(8, 440));
        TWyjscieDzwieku *wyjscie = TDzwiekSystemowy::Instancja().Wyjscie();
        QSignalSpy rozpoczety(wyjscie, &TWyjscieDzwieku::Rozpoczety);
        TDzwiekSystemowy::Instancja().Graj(sciezka);
        QVERIFY(rozpoczety.wait(5000));

        QCOMPARE(NazwaProcesu(), program);
        // A thread names itself once it runs, which on a loaded machine (or under the sanitizers)
        // can come a moment after the word has started: until then it carries the program's name.
        QStringList watki;
        const auto nazwane = [&] {
            watki = NazwyWatkow();
            return watki.contains(QLatin1String("zobrilo-dzwiek")) && watki.contains(QLatin1String("zobrilo-dekoder"))
                   && watki.count(program) == 1; // the program's name is the main thread's alone
        };
        QTRY_VERIFY2_WITH_TIMEOUT(nazwane(), qPrintable(watki.join(QLatin1String(", "))), 5000);
    }

    // A GUI thread that is busy for half a second in the middle of a word (a large picture
    // decoding) leaves no gap in it: the samples are written from the output's own thread.
    void zajetyWatekGui()
    {
        NIE_DLA_WYJSCIA_QT("Qt's output is fed from a timer of the GUI thread, which a stall holds up");
        const QString sciezka = Sox(Plik(QStringLiteral("trzy.wav")), {QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-b"), QStringLiteral("16")}, Ton(3, 523));
        SLUCHAJ(m_nasluch, u, [&] {
            TDzwiekSystemowy::Instancja().Graj(sciezka);
            // Until a second of the word has been heard.
            QTRY_VERIFY_WITH_TIMEOUT(!TNasluch::Odcinki(m_nasluch.Probki(), u.start).isEmpty(), 5000);
            const qint64 prog = TNasluch::Odcinki(m_nasluch.Probki(), u.start).first().od + TNasluch::ProbkiZ(1000);
            QTRY_VERIFY_WITH_TIMEOUT(m_nasluch.Ile() >= prog, 5000);
            // The stall itself, not a wait: nothing of the event loop runs.
            QThread::msleep(500);
        });
        // Gaps of more than 3 ms would split the word.
        const auto odcinki = TNasluch::Odcinki(u.p, u.start, 0.02, 3.0);
        QStringList dlugosci;
        for (const TNasluch::Odcinek &o : odcinki)
            dlugosci << QStringLiteral("%1 ms from %2 ms").arg(o.Ms()).arg(double(o.od - odcinki[0].od) * 1000 / TNasluch::Probkowanie);
        QVERIFY2(odcinki.size() == 1, qPrintable(dlugosci.join(QLatin1String(", "))));
        QVERIFY2(std::abs(odcinki[0].Ms() - 3000) <= 25, qPrintable(QString::number(odcinki[0].Ms())));
    }

    // With two outputs and the default switched between words, each word is heard on the
    // default of its moment (headphones plugged in, a Bluetooth speaker paired).
    void domyslneWyjscie()
    {
        NIE_DLA_WYJSCIA_QT("Qt 6.4 does not see the server's new default output: its next word goes to the old one");
        auto pactl = [](const QStringList &argumenty, QString *wynik = nullptr) {
            QProcess p;
            p.start(QStringLiteral("pactl"), argumenty);
            const bool ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
            if (!ok)
                qWarning() << "pactl" << argumenty << p.readAllStandardError();
            if (wynik)
                *wynik = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
            return ok;
        };
        QString modul;
        QVERIFY(pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                       QStringLiteral("sink_name=zobrilo_drugi"), QStringLiteral("rate=48000"), QStringLiteral("channels=2")},
                      &modul));
        const auto sprzatanie = qScopeGuard([&] {
            pactl({QStringLiteral("set-default-sink"), QStringLiteral("zobrilo_test")});
            pactl({QStringLiteral("unload-module"), modul});
        });
        // The listeners stay where they are put only while the default source is set: left to
        // itself it follows the default sink, and the server moves every recording along.
        QVERIFY(pactl({QStringLiteral("set-default-source"), QStringLiteral("zobrilo_test.monitor")}));
        TNasluch pierwsze, drugie;
        QVERIFY2(pierwsze.Start(QStringLiteral("zobrilo_test.monitor")), qPrintable(pierwsze.Blad));
        QVERIFY2(drugie.Start(QStringLiteral("zobrilo_drugi.monitor")), qPrintable(drugie.Blad));

        const QList<double> tony = {440, 660, 880, 523, 587, 698};
        for (int i = 0; i < tony.size(); ++i) {
            const bool naDrugim = i % 2 == 1;
            const QString cel = naDrugim ? QStringLiteral("zobrilo_drugi") : QStringLiteral("zobrilo_test");
            QVERIFY(pactl({QStringLiteral("set-default-sink"), cel}));
            // PipeWire's session manager makes the choice the default a moment later.
            QString domyslne;
            QTRY_VERIFY_WITH_TIMEOUT(pactl({QStringLiteral("get-default-sink")}, &domyslne) && domyslne == cel, 5000);
            const QString sciezka = Sox(Plik(QStringLiteral("slowo%1.wav").arg(i)), {QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-b"), QStringLiteral("16")}, Ton(0.3, tony[i]));
            const qint64 odA = pierwsze.Indeks(TNasluch::Zegar::now()), odB = drugie.Indeks(TNasluch::Zegar::now());
            TDzwiekSystemowy::Instancja().Graj(sciezka);
            QTRY_VERIFY_WITH_TIMEOUT(!TDzwiekSystemowy::Instancja().Wyjscie()->Gra(), 5000);
            const qint64 doA = pierwsze.Indeks(TNasluch::Zegar::now()) + TNasluch::ProbkiZ(200);
            const qint64 doB = drugie.Indeks(TNasluch::Zegar::now()) + TNasluch::ProbkiZ(200);
            QTRY_VERIFY_WITH_TIMEOUT(pierwsze.Ile() >= doA && drugie.Ile() >= doB, 5000);
            const std::vector<float> a = pierwsze.Probki(doA), b = drugie.Probki(doB);
            const auto slyszanyA = TNasluch::Odcinki(a, odA), slyszanyB = TNasluch::Odcinki(b, odB);
            const auto &tam = naDrugim ? slyszanyB : slyszanyA;
            const auto &gdzieIndziej = naDrugim ? slyszanyA : slyszanyB;
            const std::vector<float> &p = naDrugim ? b : a;
            QVERIFY2(tam.size() == 1 && gdzieIndziej.isEmpty(),
                     qPrintable(QStringLiteral("word %1: %2 stretches on the default, %3 on the other")
                                    .arg(i).arg(tam.size()).arg(gdzieIndziej.size())));
            QVERIFY2(std::abs(tam[0].Ms() - 300) <= 25, qPrintable(QString::number(tam[0].Ms())));
            // The word's own tone (by its strength, which a dropout of the busy test machine in
            // the recording barely changes).
            const double sila = TNasluch::Amplituda(p, tony[i], tam[0].od, tam[0].do_);
            QVERIFY2(sila > 0.3, qPrintable(QStringLiteral("%1 Hz at %2").arg(tony[i]).arg(sila)));
        }
    }

    // The conversion to what a device takes, for devices that do not take the file's own format.
    void konwersja_data()
    {
        QTest::addColumn<int>("zRate");
        QTest::addColumn<int>("zKanalow");
        QTest::addColumn<int>("naRate");
        QTest::addColumn<int>("naKanalow");
        QTest::addColumn<int>("rodzaj");
        QTest::newRow("8 kHz mono na 48 kHz stereo int16") << 8000 << 1 << 48000 << 2 << int(TFormatDzwieku::Int16);
        QTest::newRow("44.1 kHz na 48 kHz float") << 44100 << 1 << 48000 << 1 << int(TFormatDzwieku::Float);
        QTest::newRow("48 kHz stereo na 22.05 kHz mono uint8") << 48000 << 2 << 22050 << 1 << int(TFormatDzwieku::UInt8);
        QTest::newRow("22.05 kHz na 44.1 kHz 6 kanałów int32") << 22050 << 1 << 44100 << 6 << int(TFormatDzwieku::Int32);
    }

    void konwersja()
    {
        QFETCH(int, zRate);
        QFETCH(int, zKanalow);
        QFETCH(int, naRate);
        QFETCH(int, naKanalow);
        QFETCH(int, rodzaj);
        const QString sciezka = Sox(Plik(QStringLiteral("konwersja.wav")),
                                    {QStringLiteral("-r"), QString::number(zRate), QStringLiteral("-c"), QString::number(zKanalow), QStringLiteral("-b"), QStringLiteral("16")},
                                    Ton(0.5, 1000));
        auto plik = TPlikDzwiekowy::Otworz(sciezka);
        QVERIFY(plik);
        TFormatDzwieku format;
        format.probkowanie = naRate;
        format.kanaly = naKanalow;
        format.rodzaj = TFormatDzwieku::TRodzaj(rodzaj);
        TKonwersja konwersja(std::move(plik), format);
        QByteArray wynik;
        char bufor[1000 * 24];
        for (qint64 n; (n = konwersja.Czytaj(bufor, 999)) > 0;) // odd sizes: whole frames only
            wynik.append(bufor, int(n));
        QVERIFY(konwersja.Koniec());
        QCOMPARE(wynik.size() % format.BajtyNaRamke(), 0);
        const qint64 ramki = wynik.size() / format.BajtyNaRamke();
        QVERIFY2(std::abs(ramki - naRate / 2) <= 2, qPrintable(QString::number(ramki)));
        // Every channel carries the tone at the device's rate.
        for (int k = 0; k < naKanalow; ++k) {
            std::vector<float> kanal(static_cast<size_t>(ramki));
            for (qint64 i = 0; i < ramki; ++i)
                kanal[size_t(i)] = Probka(format, wynik.constData() + i * format.BajtyNaRamke() + k * format.BajtyNaProbke());
            const double f = TNasluch::Czestotliwosc(kanal, 0, ramki) * naRate / TNasluch::Probkowanie;
            QVERIFY2(std::abs(f - 1000) < 5, qPrintable(QStringLiteral("channel %1: %2 Hz").arg(k).arg(f)));
            const double a = TNasluch::Amplituda(kanal, 1000.0 * TNasluch::Probkowanie / naRate, 0, ramki);
            QVERIFY2(std::abs(a - 0.5) < 0.05, qPrintable(QStringLiteral("channel %1: amplitude %2").arg(k).arg(a)));
        }
    }
};

QTEST_MAIN(TestDzwiek)
#include "tst_dzwiek.moc"
