// Cleaning a take and writing it: the cleaning on takes made by the test (a word-like sound
// amid noise, at several levels, with DC offset, clipped; noise, hum, clicks and silence that
// hold no word), and the WAV written beside and renamed, on a full disk and a read-only folder.
#include <QTest>

#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <csignal>
#include <random>
#include <sys/resource.h>

#include "sound/zrodlo_dzwieku.h"
#include "testutil.h"
#include "sound/czyszczenie.h"
#include "workshop/zapis.h"

namespace {

// Checks the cleaning and writing of takes on synthetic sound. Zrob builds a take from a recipe,
// mixing Szum and Slowo as needed, and Czyszczenie::Oczysc returns the cleaned samples with the
// word's bounds or a refusal. The cleaning test runs once per recipe row, while the file tests
// pass cleaned samples on to ZapiszNagranie and inspect the folder afterwards. The recipes that
// hold a word put it at 1.0 s for 0.4 s, and the checks count on that position and on this one
// rate.
constexpr int Hz = 44100;

double Db(double a)
{
    // The floor keeps the logarithm finite: digital silence gives −240 dB. An amplitude of 0.1
    // gives −20 dB.
    return 20 * std::log10(std::max(a, 1e-12));
}

double Szczyt(const std::vector<float> &p)
{
    double s = 0;
    for (float x : p)
        s = std::max(s, double(std::fabs(x)));
    return s;
}

// A word-like sound: a voice at 180 Hz with its harmonics, 10 ms soft onset and end.
void Slowo(std::vector<float> &p, double odS, double dlugoscS, double szczyt)
{
    // The caller must leave room for od + n samples in p, as nothing here checks it. A 0.4 s word
    // is 17640 samples and its ramp 441.
    const size_t od = size_t(odS * Hz), n = size_t(dlugoscS * Hz), narastanie = Hz / 100;
    std::vector<float> s(n);
    double najwiecej = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / Hz;
        double x = 0;
        for (int h = 1; h <= 6; ++h)
            x += std::sin(2 * M_PI * 180 * h * t + h) / h;
        // A 3 Hz swell moves the loudness between 0.2 and 1.0, so the level varies within the word
        // as in speech.
        x *= 0.6 + 0.4 * std::sin(2 * M_PI * 3 * t);
        // The smallest of three wins: full level, the rise, or the fall. The factor is 0 at the
        // first and last sample and about 0.5 at sample 220.
        const double obwiednia = std::min({1.0, double(i) / narastanie, double(n - 1 - i) / narastanie});
        s[i] = float(x * obwiednia);
        najwiecej = std::max(najwiecej, std::fabs(double(s[i])));
    }
    // The peak was measured after the swell and the ramps, so the word itself reaches exactly
    // szczyt. It is added to what p holds, so noise may push the sum slightly past that.
    for (size_t i = 0; i < n; ++i)
        p[od + i] += float(s[i] * szczyt / najwiecej);
}

std::vector<float> Szum(double sekundy, double rmsDb, unsigned ziarno = 1)
{
    // A fixed seed repeats the same noise on every run, so a failing row can be reproduced.
    std::mt19937 los(ziarno);
    // For noise with zero mean the standard deviation is the RMS: −30 dB gives about 0.0316, with
    // single samples well above it.
    std::normal_distribution<double> rozklad(0.0, std::pow(10.0, rmsDb / 20));
    std::vector<float> p(size_t(sekundy * Hz));
    for (float &x : p)
        x = float(rozklad(los));
    return p;
}

// The first five hold a word and the rest do not; the slowo column in czyszczenie_data must agree
// with this.
enum Nagranie { Glosne, Ciche, ZPrzesunieciem, Przesterowane, ZTrzaskiem, Szum10s, Przester10s, Stala10s, Cisza, Klik, Krotkie };

std::vector<float> Zrob(Nagranie n)
{
    switch (n) {
    case Glosne: {
        auto p = Szum(3, -65);
        // Dividing by 20.0 matters: −3 / 20 in integers is 0 and would give a peak of 1.0 instead
        // of about 0.71.
        Slowo(p, 1.0, 0.4, std::pow(10.0, -3 / 20.0));
        return p;
    }
    case Ciche: {
        auto p = Szum(3, -75);
        Slowo(p, 1.0, 0.4, std::pow(10.0, -35 / 20.0));
        return p;
    }
    case ZPrzesunieciem: {
        auto p = Szum(3, -65);
        // With the 0.4 offset the word peaks near 0.7, so this row tests the offset without
        // clipping.
        Slowo(p, 1.0, 0.4, 0.3);
        for (float &x : p)
            x += 0.4f;
        return p;
    }
    case Przesterowane: {
        auto p = Szum(3, -65);
        // A peak of 5.0 cut at 1.0 flattens whatever exceeds a fifth of the word's peak.
        Slowo(p, 1.0, 0.4, 5.0);
        for (float &x : p)
            x = std::clamp(x, -1.0f, 1.0f);
        return p;
    }
    case ZTrzaskiem: {
        auto p = Szum(3, -65);
        Slowo(p, 1.0, 0.4, 0.05);
        // The click falls inside the word at 20 times its peak, so trimming cannot remove it. A
        // plain gain up to −20 dBFS RMS would raise it far past the −1 dBFS ceiling.
        p[size_t(1.2 * Hz)] = 1.0f;
        return p;
    }
    case Szum10s:
        return Szum(10, -30);
    case Przester10s: {
        std::vector<float> p(size_t(10 * Hz));
        // A full-scale square wave: the sign flips every 50 samples, a period of 100, so 441 Hz.
        // It is loud but never changes in level.
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = (i / 50) % 2 ? 1.0f : -1.0f;
        return p;
    }
    case Stala10s:
        return std::vector<float>(size_t(10 * Hz), 0.5f);
    case Cisza:
        return std::vector<float>(size_t(2 * Hz), 0.0f);
    case Klik: {
        auto p = Szum(2, -70);
        // Two opposite samples last about 45 µs and add up to zero, so the click brings no offset
        // of its own.
        p[Hz] = 0.9f;
        p[Hz + 1] = -0.9f;
        return p;
    }
    case Krotkie:
        return std::vector<float>(10, 0.5f);
    }
    return {};
}

} // namespace

class TestCzyszczenie : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void czyszczenie_data()
    {
        QTest::addColumn<int>("nagranie");
        QTest::addColumn<bool>("slowo");
        QTest::newRow("głośne") << int(Glosne) << true;
        QTest::newRow("ciche") << int(Ciche) << true;
        QTest::newRow("przesunięcie stałe") << int(ZPrzesunieciem) << true;
        QTest::newRow("przesterowane słowo") << int(Przesterowane) << true;
        QTest::newRow("słowo i trzask") << int(ZTrzaskiem) << true;
        QTest::newRow("10 s szumu") << int(Szum10s) << false;
        QTest::newRow("10 s przesteru") << int(Przester10s) << false;
        QTest::newRow("10 s stałej") << int(Stala10s) << false;
        QTest::newRow("cisza cyfrowa") << int(Cisza) << false;
        QTest::newRow("klik") << int(Klik) << false;
        QTest::newRow("10 próbek") << int(Krotkie) << false;
    }

    // A word comes out trimmed to 50 ms margins, faded, at −20 dBFS RMS with no peak above
    // −1 dBFS; a take without one is refused.
    void czyszczenie()
    {
        QFETCH(int, nagranie);
        QFETCH(bool, slowo);
        const Czyszczenie::Wynik w = Czyszczenie::Oczysc(Zrob(Nagranie(nagranie)), Hz);
        QCOMPARE(w.Dobry(), slowo);
        if (!slowo) {
            QCOMPARE(w.blad, QStringLiteral("Nic nie nagrano"));
            QVERIFY(w.probki.empty());
            return;
        }
        // The word lies at 1.0 s to 1.4 s.
        QVERIFY2(std::abs(double(w.poczatekSlowa) / Hz - 1.0) < 0.005, qPrintable(QString::number(w.poczatekSlowa)));
        // The 5 ms allowed is about 220 samples, half of the 10 ms ramp, where the exact edge of
        // the word is hard to tell from noise.
        QVERIFY2(std::abs(double(w.koniecSlowa) / Hz - 1.4) < 0.005, qPrintable(QString::number(w.koniecSlowa)));
        // The bounds are positions in the take, not in the result. An ideal cut gives 17640 + 2 *
        // 2205 = 22050 samples.
        QCOMPARE(qint64(w.probki.size()), w.koniecSlowa - w.poczatekSlowa + 2 * qint64(Hz * 0.05));
        const double rms = Db(Czyszczenie::Rms(w.probki.data(), w.probki.size()));
        QVERIFY2(std::abs(rms + 20) < 0.1, qPrintable(QString::number(rms)));
        QVERIFY2(Db(Szczyt(w.probki)) <= -1.0, qPrintable(QString::number(Db(Szczyt(w.probki)))));
        // Faded: the ends start and finish at silence.
        QVERIFY(std::fabs(w.probki.front()) < 1e-3 && std::fabs(w.probki.back()) < 1e-3);
        // A leftover offset would show in the mean, which must stay below a tenth of the 0.1 RMS.
        double srednia = 0;
        for (float x : w.probki)
            srednia += x;
        QVERIFY(std::fabs(srednia / double(w.probki.size())) < 0.01);
    }

    // The file is a 16-bit PCM mono WAV at the take's rate, which the player reads back.
    void wav()
    {
        QTemporaryDir baza;
        const Czyszczenie::Wynik w = Czyszczenie::Oczysc(Zrob(Glosne), Hz);
        QString blad;
        QVERIFY2(ZapiszNagranie(baza.path(), QStringLiteral("kot"), w.probki, Hz, nullptr, &blad), qPrintable(blad));
        const QString plik = baza.filePath(QStringLiteral("kot.wav"));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray naglowek = f.read(44);
        // The explicit length keeps the zero byte, at which a plain C string would end.
        QCOMPARE(naglowek.mid(20, 2), QByteArray("\x01\x00", 2)); // PCM
        QCOMPARE(naglowek.mid(22, 2), QByteArray("\x01\x00", 2)); // mono
        QCOMPARE(qFromLittleEndian<quint32>(naglowek.constData() + 24), quint32(44100));
        QCOMPARE(naglowek.mid(34, 2), QByteArray("\x10\x00", 2)); // 16 bits
        QCOMPARE(f.size(), qint64(44 + 2 * w.probki.size()));
        std::unique_ptr<TPlikDzwiekowy> odczyt = TPlikDzwiekowy::Otworz(plik, &blad);
        QVERIFY2(odczyt, qPrintable(blad));
        // Ten spare samples let a reader that returns too much be noticed; an exact buffer would
        // cap the count at the right answer.
        std::vector<float> p(w.probki.size() + 10);
        qint64 przeczytane = 0;
        for (qint64 n; (n = odczyt->Czytaj(p.data() + przeczytane, qint64(p.size()) - przeczytane)) > 0;)
            przeczytane += n;
        QCOMPARE(przeczytane, qint64(w.probki.size()));
        // Rounding to 16 bits may move a sample by less than one step, about 0.00003.
        for (size_t i = 0; i < w.probki.size(); i += 97)
            QVERIFY(std::fabs(p[i] - w.probki[i]) < 1.0 / 32767);
    }

    // A full disk: the write fails, the previous recording stays as it was and nothing is left
    // behind. The disk fills through the process's file size limit, as a small disk would.
    void pelnyDysk()
    {
        QTemporaryDir baza;
        const QString poprzedni = ZapiszWav(baza.path(), QStringLiteral("kot.wav"), 440, 300);
        QFile f(poprzedni);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bajty = f.readAll();
        f.close();
        const std::vector<float> dlugie = Czyszczenie::Oczysc(Zrob(Glosne), Hz).probki;
        std::vector<float> bardzoDlugie;
        // One cleaned take is about 44 KB and would fit under the 64 KiB limit set below; twenty
        // make about 882 KB.
        for (int i = 0; i < 20; ++i)
            bardzoDlugie.insert(bardzoDlugie.end(), dlugie.begin(), dlugie.end());

        rlimit stary{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &stary), 0);
        // By default this signal ends the process. Ignored before the limit is set, it lets the
        // write fail with an error instead.
        const auto poprzedniSygnal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit maly = stary;
        // Only the soft limit is lowered, since an unprivileged process could not raise the hard
        // one again.
        maly.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &maly), 0);
        QString blad;
        TCofniecie cofniecie;
        const bool ok = ZapiszNagranie(baza.path(), QStringLiteral("kot"), bardzoDlugie, Hz, &cofniecie, &blad);
        // Restored before the checks, because a failed QVERIFY returns at once and would leave the
        // limit on later tests.
        setrlimit(RLIMIT_FSIZE, &stary);
        std::signal(SIGXFSZ, poprzedniSygnal);
        QVERIFY(!ok);
        QVERIFY(!blad.isEmpty());
        QVERIFY(!cofniecie.Mozliwe());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bajty);
        // Hidden entries are listed too, so a temporary file with a leading dot would be found.
        QCOMPARE(QDir(baza.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("kot.wav")});
    }

    // A folder that cannot be written: refused with a message, nothing changed.
    void tylkoDoOdczytu()
    {
        QTemporaryDir baza;
        const QString poprzedni = ZapiszWav(baza.path(), QStringLiteral("kot.wav"), 440, 300);
        const QDateTime zmieniony = QFileInfo(poprzedni).lastModified();
        QVERIFY(QFile::setPermissions(baza.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        TBezPrzywilejow bez;
        // Root ignores mode bits, so the write would succeed there and the test would prove
        // nothing.
        if (!bez.Dziala())
            QSKIP("the mode bits cannot be made to hold here");
        QString blad;
        const bool ok = ZapiszNagranie(baza.path(), QStringLiteral("kot"), Czyszczenie::Oczysc(Zrob(Glosne), Hz).probki,
                                       Hz, nullptr, &blad);
        // Write permission returns before the checks, since a failed one leaves the function and
        // the temporary folder could not be emptied without it.
        QFile::setPermissions(baza.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!ok);
        QVERIFY2(blad.contains(QStringLiteral("kot.wav")), qPrintable(blad));
        QCOMPARE(QFileInfo(poprzedni).lastModified(), zmieniony);
        QCOMPARE(QDir(baza.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("kot.wav")});
    }
};

QTEST_MAIN(TestCzyszczenie)
#include "tst_czyszczenie.moc"
