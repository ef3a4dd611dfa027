// The start of a word, on PulseAudio and on PipeWire in one run, beside `paplay`:
//  - Pudlo->GrajTeraz() → the first sample heard on the sink's monitor, and the "+" click → the
//    first sample heard, each with a `paplay` of the same file started at the same moment onto a
//    second null sink, whose monitor is recorded too, so both are timed under the same load;
//  - GrajTeraz → the first samples handed to the server, and the temporary copy alone (Google
//    Benchmark).
// The benchmark starts a private server of each kind with the tests' scripts and runs itself once
// against each. With PULSE_SERVER set it measures that server only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>

#include "app/okna.h"
#include "platform/pliki.h"
#include "main_window/uoperacje.h"
#include "nasluch.h"
#include "platform/wyjscie_dzwieku.h"
#include "sound/dzwiek_systemowy.h"
#include "sound/u_pudlo.h"
#include "testutil.h"

extern char **environ;

namespace {

QString g_nagranie;

void CzekajNaKoniec()
{
    TWyjscieDzwieku *wyjscie = TDzwiekSystemowy::Instancja().Wyjscie();
    QElapsedTimer czas;
    czas.start();
    while (wyjscie->Gra() && czas.elapsed() < 5000)
        QTest::qWait(5);
    wyjscie->Zatrzymaj();
}

void BM_KopiaTymczasowa(benchmark::State &state)
{
    const QString cel = QDir(TOdtwarzacz::KatalogTymczasowy()).filePath(QStringLiteral("kopia_bench.wav"));
    for (auto _ : state)
        benchmark::DoNotOptimize(KopiujPlik(g_nagranie, cel));
    QFile::remove(cel);
}

// Wall time from GrajTeraz to the output's report of its first write to the server.
void BM_GrajTerazDoPierwszychProbek(benchmark::State &state)
{
    TWyjscieDzwieku *wyjscie = TDzwiekSystemowy::Instancja().Wyjscie();
    std::chrono::steady_clock::time_point pierwsze;
    const auto polaczenie = QObject::connect(wyjscie, &TWyjscieDzwieku::Rozpoczety,
                                             [&] { pierwsze = std::chrono::steady_clock::now(); });
    Pudlo->NazwaPliku = g_nagranie;
    for (auto _ : state) {
        pierwsze = {};
        const auto start = std::chrono::steady_clock::now();
        Pudlo->GrajTeraz();
        QElapsedTimer czas;
        czas.start();
        while (pierwsze == std::chrono::steady_clock::time_point{} && czas.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (pierwsze == std::chrono::steady_clock::time_point{}) {
            state.SkipWithError("nothing was handed to the server");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(pierwsze - start).count());
        state.PauseTiming();
        CzekajNaKoniec();
        state.ResumeTiming();
    }
    QObject::disconnect(polaczenie);
}

BENCHMARK(BM_KopiaTymczasowa)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrajTerazDoPierwszychProbek)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

bool Pactl(const QStringList &argumenty)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), argumenty);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The first loud sample at or after `od` on `nasluch`, waited for up to 3 s; -1 when none.
qint64 PierwszaProbka(TNasluch &nasluch, qint64 od)
{
    QElapsedTimer czas;
    czas.start();
    while (czas.elapsed() < 3000) {
        QTest::qWait(10);
        const auto odcinki = TNasluch::Odcinki(nasluch.Probki(), od);
        if (!odcinki.isEmpty())
            return odcinki.first().od;
    }
    return -1;
}

struct TPomiary
{
    std::vector<double> my, paplay;
};

void Wypisz(const char *co, const TPomiary &p)
{
    auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? -1.0 : v[v.size() / 2];
    };
    auto skrajne = [](const std::vector<double> &v) {
        return v.empty() ? std::make_pair(-1.0, -1.0)
                         : std::make_pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    };
    const double m = mediana(p.my), pp = mediana(p.paplay);
    std::printf("%-34s median %7.1f ms (min %6.1f, max %6.1f, n=%zu) | paplay median %7.1f ms (min %6.1f, max %6.1f) | "
                "target <= %.1f ms: %s\n",
                co, m, skrajne(p.my).first, skrajne(p.my).second, p.my.size(), pp, skrajne(p.paplay).first,
                skrajne(p.paplay).second, 1.1 * pp + 5, m >= 0 && m <= 1.1 * pp + 5 ? "met" : "NOT met");
}

// One start of ours (`start`) and one paplay of the same file onto the second sink, both heard.
bool Porownaj(TNasluch &nasz, TNasluch &jego, const std::function<void()> &start, TPomiary *wynik)
{
    std::string plik = QFile::encodeName(g_nagranie).toStdString();
    std::string urzadzenie = "--device=zobrilo_paplay";
    std::string program = "paplay";
    char *argv[] = {program.data(), urzadzenie.data(), plik.data(), nullptr};

    const auto t0 = TNasluch::Zegar::now();
    const qint64 odJego = jego.Indeks(t0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "paplay", nullptr, nullptr, argv, environ) != 0)
        return false;
    const auto t1 = TNasluch::Zegar::now();
    const qint64 odNaszego = nasz.Indeks(t1);
    start();
    const qint64 nasza = PierwszaProbka(nasz, odNaszego);
    const qint64 jegoPierwsza = PierwszaProbka(jego, odJego);
    waitpid(pid, nullptr, 0);
    CzekajNaKoniec();
    if (nasza < 0 || jegoPierwsza < 0)
        return false;
    wynik->my.push_back(std::chrono::duration<double, std::milli>(nasz.Czas(nasza) - t1).count());
    wynik->paplay.push_back(std::chrono::duration<double, std::milli>(jego.Czas(jegoPierwsza) - t0).count());
    QTest::qWait(200);
    return true;
}

int Pomiar(int argc, char **argv, const char *serwer)
{
    QApplication app(argc, argv);
    TProgram program({QStringLiteral("slowo.jpg")}, {});
    g_nagranie = ZapiszWav(program.Zasoby(), QStringLiteral("slowo.wav"), 440, 1000);
    qputenv("TEMP", QFile::encodeName(program.Katalog()));
    std::printf("\n=== %s (%s)\n", serwer, qgetenv("PULSE_SERVER").constData());
    std::fflush(stdout);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (!Pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=zobrilo_paplay"),
                QStringLiteral("rate=48000"), QStringLiteral("channels=2")})) {
        std::fprintf(stderr, "cannot load the second null sink\n");
        return 1;
    }
    // Recordings stay on their sinks whatever the default does (see the default-output test).
    Pactl({QStringLiteral("set-default-source"), QStringLiteral("zobrilo_test.monitor")});
    TNasluch nasz, jego;
    if (!nasz.Start(QStringLiteral("zobrilo_test.monitor")) || !jego.Start(QStringLiteral("zobrilo_paplay.monitor"))) {
        std::fprintf(stderr, "%s %s\n", qPrintable(nasz.Blad), qPrintable(jego.Blad));
        return 1;
    }
    constexpr int Powtorzenia = 15;

    // The first start connects to the server; the program has made it long before a child clicks.
    Pudlo->NazwaPliku = g_nagranie;
    Pudlo->GrajTeraz();
    CzekajNaKoniec();

    TPomiary grajTeraz;
    for (int i = 0; i < Powtorzenia; ++i) {
        if (!Porownaj(nasz, jego, [] {
                Pudlo->NazwaPliku = g_nagranie;
                Pudlo->GrajTeraz();
            }, &grajTeraz))
            std::fprintf(stderr, "GrajTeraz: nothing heard\n");
    }

    // "+": the main window presents the picture, and once its buttons are unlocked the click.
    FOperacje->show();
    TPomiary plus;
    for (int i = 0; i < Powtorzenia; ++i) {
        QElapsedTimer czas;
        czas.start();
        while (!FOperacje->BGrajAgain->isEnabled() && czas.elapsed() < 5000)
            QTest::qWait(10);
        CzekajNaKoniec();
        QTest::qWait(100);
        if (!Porownaj(nasz, jego, [] { FOperacje->BGrajAgain->click(); }, &plus))
            std::fprintf(stderr, "+: nothing heard\n");
    }
    Wypisz("GrajTeraz -> first sample heard", grajTeraz);
    Wypisz("\"+\" click -> first sample heard", plus);
    std::fflush(stdout);
    TDzwiekSystemowy::Instancja().Wyjscie()->Zatrzymaj();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return Pomiar(argc, argv, qgetenv("ZOBRILO_SERWER").isEmpty() ? "PULSE_SERVER" : qgetenv("ZOBRILO_SERWER").constData());

    QTemporaryDir katalog;
    int wynik = 0;
    const struct
    {
        const char *nazwa;
        const char *skrypt;
    } serwery[] = {{"PulseAudio", ZOBRILO_PULSE_SCRIPT}, {"PipeWire", ZOBRILO_PIPEWIRE_SCRIPT}};
    for (const auto &s : serwery) {
        const QString dir = katalog.filePath(QString::fromLatin1(s.nazwa));
        const QString gniazdo = dir + QStringLiteral("/socket");
        const QString skrypt = QString::fromLatin1(s.skrypt);
        if (QProcess::execute(QStringLiteral("sh"), {skrypt, QStringLiteral("start"), dir, gniazdo}) != 0)
            return 1;
        QProcess dziecko;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + gniazdo);
        srodowisko.insert(QStringLiteral("PULSE_CLIENTCONFIG"), dir + QStringLiteral("/client.conf"));
        srodowisko.insert(QStringLiteral("ZOBRILO_SERWER"), QString::fromLatin1(s.nazwa));
        dziecko.setProcessEnvironment(srodowisko);
        dziecko.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList argumenty;
        for (int i = 1; i < argc; ++i)
            argumenty << QString::fromLocal8Bit(argv[i]);
        dziecko.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), argumenty);
        dziecko.waitForFinished(-1);
        wynik |= dziecko.exitCode();
        QProcess::execute(QStringLiteral("sh"), {skrypt, QStringLiteral("stop"), dir, gniazdo});
    }
    return wynik;
}
