// Start-up: Zobrilo from exec to its first picture painted, beside a bare Qt Widgets program
// (start_minimalny) that shows the same picture, in one run, interleaved, for a picture folder of
// 10 and of 10,000 names. Both report their first paint on stderr; Zobrilo does so on the logging
// category "zobrilo.start", switched on here. Also counts the shared libraries each has mapped
// by then. Run it on a display (xvfb-run -a build/bench/bench_start); without one the programs
// run on the offscreen platform, which it says.
//
//   bench_start [REPETITIONS]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

struct TPomiar
{
    double ms = -1;
    int biblioteki = 0;
};

int Biblioteki(qint64 pid)
{
    QFile mapy(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!mapy.open(QIODevice::ReadOnly))
        return 0;
    QSet<QByteArray> pliki;
    for (const QByteArray &linia : mapy.readAll().split('\n')) {
        const int p = linia.indexOf('/');
        if (p >= 0 && linia.contains(".so"))
            pliki.insert(linia.mid(p));
    }
    return int(pliki.size());
}

TPomiar Uruchom(const QString &program, const QStringList &argumenty, const QString &katalog,
                const QProcessEnvironment &env)
{
    QProcess proces;
    proces.setWorkingDirectory(katalog);
    proces.setProcessEnvironment(env);
    proces.setReadChannel(QProcess::StandardError);
    TPomiar pomiar;
    QElapsedTimer zegar;
    zegar.start();
    proces.start(program, argumenty);
    QByteArray wyjscie;
    while (!wyjscie.contains("first picture painted")) {
        if (!proces.waitForReadyRead(20000)) {
            std::fprintf(stderr, "bench_start: %s showed no picture: %s\n", qPrintable(program), wyjscie.constData());
            proces.kill();
            proces.waitForFinished();
            return pomiar;
        }
        wyjscie += proces.readAllStandardError();
    }
    pomiar.ms = double(zegar.nsecsElapsed()) / 1e6;
    pomiar.biblioteki = Biblioteki(proces.processId());
    proces.kill();
    proces.waitForFinished();
    return pomiar;
}

double Mediana(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A picture folder "Zasoby" of n names, all links to one small JPEG, named as words are.
QString Baza(const QString &rodzic, int n, const QString &obrazek)
{
    const QString zasoby = rodzic + QStringLiteral("/Zasoby");
    QDir().mkpath(zasoby);
    const QStringList slowa{QStringLiteral("żaba"), QStringLiteral("kot"), QStringLiteral("słoń"),
                            QStringLiteral("jabłko"), QStringLiteral("łódź"), QStringLiteral("Ćma")};
    for (int i = 0; i < n; ++i) {
        const QString nazwa = zasoby + QStringLiteral("/%1 %2.jpg").arg(slowa[i % slowa.size()]).arg(i);
        if (::link(QFile::encodeName(obrazek).constData(), QFile::encodeName(nazwa).constData()) != 0)
            QFile::copy(obrazek, nazwa);
    }
    return zasoby;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplikacja(argc, argv);
    const int powtorzenia = argc > 1 ? qMax(1, atoi(argv[1])) : 11;

    QTemporaryDir tmp;
    const QString obrazek = tmp.path() + QStringLiteral("/obrazek.jpg");
    QImage wzor(64, 64, QImage::Format_RGB32);
    wzor.fill(QColor(250, 240, 220));
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x)
            wzor.setPixel(x, y, qRgb(60, 160, 40));
    wzor.save(obrazek, "JPEG", 90);
    const QString male = tmp.path() + QStringLiteral("/10");
    const QString duze = tmp.path() + QStringLiteral("/10000");
    Baza(male, 10, obrazek);
    Baza(duze, 10000, obrazek);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zobrilo.start.debug=true"));
    env.insert(QStringLiteral("TEMP"), tmp.path());
    QString platforma = env.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (platforma.isEmpty()) {
        platforma = env.contains(QStringLiteral("DISPLAY")) ? QStringLiteral("xcb") : QStringLiteral("offscreen");
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platforma);
    }

    std::vector<double> minimalny, zobrilo10, zobrilo10000;
    TPomiar ostatniMinimalny, ostatniZobrilo;
    // Interleaved, so that a slow spell of the machine falls on all three alike.
    for (int i = 0; i < powtorzenia; ++i) {
        const TPomiar m = Uruchom(QStringLiteral(MINIMALNY), {obrazek}, male, env);
        const TPomiar z = Uruchom(QStringLiteral(ZOBRILO), {}, male, env);
        const TPomiar d = Uruchom(QStringLiteral(ZOBRILO), {}, duze, env);
        if (m.ms < 0 || z.ms < 0 || d.ms < 0)
            return 1;
        minimalny.push_back(m.ms);
        zobrilo10.push_back(z.ms);
        zobrilo10000.push_back(d.ms);
        ostatniMinimalny = m;
        ostatniZobrilo = z;
    }

    const double m = Mediana(minimalny), z = Mediana(zobrilo10), d = Mediana(zobrilo10000);
    std::printf("Start to the first picture painted, a 64 x 64 JPEG, platform %s, medians of %d interleaved starts:\n",
                qPrintable(platforma), powtorzenia);
    std::printf("  bare Qt Widgets program        %7.1f ms  (%d shared libraries mapped)\n", m,
                ostatniMinimalny.biblioteki);
    std::printf("  Zobrilo, 10 names              %7.1f ms  (%d shared libraries mapped)\n", z, ostatniZobrilo.biblioteki);
    std::printf("  Zobrilo, 10,000 names          %7.1f ms\n", d);
    std::printf("  Zobrilo / bare Qt              %7.2f    (target <= 1.5)\n", z / m);
    std::printf("  10,000 names add               %7.1f ms  (target <= 25 ms)\n", d - z);
    return 0;
}
