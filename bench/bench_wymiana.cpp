// A child's word set as one file: the export and the import of 200 pairs (about 100 MB) beside
// `zip -0` and `unzip` of the same files. One run of each, best of three, figures printed.
//
//   bench_wymiana [PARY=200]
//
// The pairs are made at run time in four categories: a 400 KB "photo" and a 100 KB recording
// each, of bytes that do not pack (as a photo's do not). The import writes every file beside its
// place, puts it on the disk and renames it; unzip does neither, so the figures also show what
// that care costs.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include "bench_wspolne.h"
#include "profil/tprofil.h"
#include "workshop/zestaw_plik.h"

namespace {

bool Zapisz(const QString &sciezka, const QByteArray &dane)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.write(dane) == dane.size();
}

// The best of three runs of `krok`, in seconds of the wall clock; `przed` readies each run untimed.
double Najlepszy(const std::function<bool()> &krok, const std::function<void()> &przed = {})
{
    double najlepszy = 1e9;
    for (int i = 0; i < 3; ++i) {
        if (przed)
            przed();
        QElapsedTimer zegar;
        zegar.start();
        if (!krok()) {
            std::fprintf(stderr, "bench_wymiana: a run failed\n");
            std::exit(1);
        }
        najlepszy = std::min(najlepszy, zegar.nsecsElapsed() / 1e9);
    }
    return najlepszy;
}

bool Uruchom(const QString &program, const QStringList &argumenty, const QString &katalog)
{
    QProcess p;
    p.setWorkingDirectory(katalog);
    p.start(program, argumenty);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplikacja(argc, argv);
    const int pary = argc > 1 ? QByteArray(argv[1]).toInt() : 200;
    QTemporaryDir dom;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dom.path() + QStringLiteral("/konfiguracja")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dom.path() + QStringLiteral("/dane")));
    const QString obrazki = dom.path() + QStringLiteral("/obrazki");
    QRandomGenerator generator(1);
    QByteArray jpeg(400 * 1024, Qt::Uninitialized), wav(100 * 1024, Qt::Uninitialized);
    qint64 bajty = 0;
    for (int i = 0; i < pary; ++i) {
        const QString kategoria = obrazki + QStringLiteral("/Kategoria %1").arg(i % 4);
        QDir().mkpath(kategoria);
        generator.fillRange(reinterpret_cast<quint32 *>(jpeg.data()), jpeg.size() / 4);
        generator.fillRange(reinterpret_cast<quint32 *>(wav.data()), wav.size() / 4);
        jpeg[0] = char(0xFF), jpeg[1] = char(0xD8), jpeg[2] = char(0xFF);
        wav.replace(0, 12, QByteArrayView("RIFF\0\0\0\0WAVE", 12));
        if (!Zapisz(kategoria + QStringLiteral("/słowo %1.jpg").arg(i), jpeg) || !Zapisz(kategoria + QStringLiteral("/słowo %1.wav").arg(i), wav))
            return 1;
        bajty += jpeg.size() + wav.size();
    }
    TProfil profil = TProfil::Domyslny();
    profil.opcje.katalog = obrazki;
    if (!ZapiszProfil(QStringLiteral("Ania"), profil))
        return 1;

    const QString plik = dom.path() + QStringLiteral("/Ania.zobrilo");
    const QString zip = dom.path() + QStringLiteral("/ania.zip");
    const QString cel = dom.path() + QStringLiteral("/cel");
    QString blad;
    const double eksport = Najlepszy([&] { return EksportujZestaw(QStringLiteral("Ania"), plik, nullptr, &blad); });
    const double zipuj = Najlepszy([&] { return Uruchom(QStringLiteral("zip"), {QStringLiteral("-0"), QStringLiteral("-r"), QStringLiteral("-q"), zip, QStringLiteral(".")}, obrazki); },
                                   [&] { QFile::remove(zip); });
    const auto wyczysc = [&] {
        QDir(cel).removeRecursively();
        QDir().mkpath(cel);
    };
    const double import_ = Najlepszy([&] { return ImportujZestaw(plik, cel, QString(), nullptr, &blad); }, wyczysc);
    const double rozpakuj = Najlepszy([&] { return Uruchom(QStringLiteral("unzip"), {QStringLiteral("-q"), zip, QStringLiteral("-d"), cel}, cel); }, wyczysc);
    const double mb = bajty / 1e6;
    std::printf("pairs %d, %.1f MB, archive %.1f MB\n", pary, mb, QFile(plik).size() / 1e6);
    std::printf("export  %6.3f s (%6.1f MB/s)   zip -0  %6.3f s   ratio %.2f\n", eksport, mb / eksport, zipuj, eksport / zipuj);
    std::printf("import  %6.3f s (%6.1f MB/s)   unzip   %6.3f s   ratio %.2f\n", import_, mb / import_, rozpakuj, import_ / rozpakuj);
    if (!blad.isEmpty())
        std::printf("%s\n", qPrintable(blad));
    return 0;
}
