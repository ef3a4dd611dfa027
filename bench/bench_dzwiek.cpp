// The start of a word: from Pudlo->GrajTeraz() to the first samples handed to the audio device,
// beside the temporary copy alone, for a recording of 1 s; and, through the sink's monitor, to
// the first sample played. Plays through PulseAudio: the one PULSE_SERVER names, else a private
// null-sink server that the benchmark starts and stops itself.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

#include "app/okna.h"
#include "platform/pliki.h"
#include "main_window/uoperacje.h"
#include "nasluch.h"
#include "sound/dzwiek_systemowy.h"
#include "sound/u_pudlo.h"
#include "sound/wyjscie_dzwieku.h"
#include "testutil.h"

namespace {

QTemporaryDir *g_katalog = nullptr;

QString Nagranie()
{
    static const QString sciezka = ZapiszWav(g_katalog->path(), QStringLiteral("slowo.wav"), 440, 1000);
    return sciezka;
}

void CzekajNaKoniec()
{
    TWyjscieDzwieku *wyjscie = TDzwiekSystemowy::Instancja().Wyjscie();
    wyjscie->Zatrzymaj();
    QCoreApplication::processEvents();
}

void BM_KopiaTymczasowa(benchmark::State &state)
{
    const QString cel = g_katalog->filePath(QStringLiteral("kopia_ansii.wav"));
    for (auto _ : state)
        benchmark::DoNotOptimize(KopiujPlik(Nagranie(), cel));
    state.counters["bytes"] = double(QFileInfo(Nagranie()).size());
}

// Wall time of GrajTeraz up to the moment the output reports its first write to the device.
void BM_GrajTerazDoPierwszychProbek(benchmark::State &state)
{
    TWyjscieDzwieku *wyjscie = TDzwiekSystemowy::Instancja().Wyjscie();
    std::chrono::steady_clock::time_point pierwsze;
    const auto polaczenie = QObject::connect(wyjscie, &TWyjscieDzwieku::Rozpoczety,
                                             [&] { pierwsze = std::chrono::steady_clock::now(); });
    Pudlo->NazwaPliku = Nagranie();
    for (auto _ : state) {
        pierwsze = {};
        const auto start = std::chrono::steady_clock::now();
        Pudlo->GrajTeraz();
        if (pierwsze == std::chrono::steady_clock::time_point{}) {
            state.SkipWithError("nothing was handed to the audio device");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(pierwsze - start).count());
        state.PauseTiming();
        CzekajNaKoniec();
        state.ResumeTiming();
    }
    QObject::disconnect(polaczenie);
}

// From GrajTeraz to the first loud sample on the sink's monitor: what a listener would hear,
// within the null sink's block of a few ms.
void BM_GrajTerazDoUslyszenia(benchmark::State &state)
{
    TNasluch nasluch;
    if (!nasluch.Start()) {
        state.SkipWithError(qPrintable(nasluch.Blad));
        return;
    }
    Pudlo->NazwaPliku = Nagranie();
    for (auto _ : state) {
        const auto start = TNasluch::Zegar::now();
        const qint64 od = nasluch.Indeks(start);
        Pudlo->GrajTeraz();
        QElapsedTimer czas;
        czas.start();
        qint64 poczatek = -1;
        while (poczatek < 0 && czas.elapsed() < 2000) {
            QTest::qWait(20);
            const auto odcinki = TNasluch::Odcinki(nasluch.Probki(), od);
            if (!odcinki.isEmpty())
                poczatek = odcinki.first().od;
        }
        if (poczatek < 0) {
            state.SkipWithError("nothing was heard");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(nasluch.Czas(poczatek) - start).count());
        CzekajNaKoniec();
        QTest::qWait(100);
    }
}

BENCHMARK(BM_KopiaTymczasowa)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrajTerazDoPierwszychProbek)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrajTerazDoUslyszenia)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir katalog;
    g_katalog = &katalog;
    const QString skrypt = QStringLiteral(ZOBRILO_PULSE_SCRIPT);
    const QString serwer = katalog.filePath(QStringLiteral("pulse"));
    const QString gniazdo = katalog.filePath(QStringLiteral("socket"));
    const bool wlasnySerwer = qEnvironmentVariableIsEmpty("PULSE_SERVER");
    if (wlasnySerwer) {
        if (QProcess::execute(QStringLiteral("sh"), {skrypt, QStringLiteral("start"), serwer, gniazdo}) != 0)
            return 1;
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(gniazdo));
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(serwer + QStringLiteral("/client.conf")));
    }
    qputenv("TEMP", QFile::encodeName(katalog.path()));

    {
        QApplication app(argc, argv);
        TProgram program;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        TDzwiekSystemowy::Instancja().Wyjscie()->Zatrzymaj();
    }
    if (wlasnySerwer)
        QProcess::execute(QStringLiteral("sh"), {skrypt, QStringLiteral("stop"), serwer, gniazdo});
    return 0;
}
