// The recording decode: any bytes as the content of a .wav file, opened and read to its end
// through the player's own source and its conversion to what an output device takes.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound/zrodlo_dzwieku.h"

namespace {

QTemporaryDir *g_katalog = nullptr;

void Cicho(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication aplikacja(*argc, *argv);
    qInstallMessageHandler(Cicho);
    // The file is opened by name: each input is written into a directory of this run's own.
    g_katalog = new QTemporaryDir;
    return g_katalog->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QString sciezka = g_katalog->filePath(QStringLiteral("nagranie.wav"));
    {
        QFile plik(sciezka);
        if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        plik.write(reinterpret_cast<const char *>(dane), qint64(rozmiar));
    }
    std::unique_ptr<TPlikDzwiekowy> zrodlo = TPlikDzwiekowy::Otworz(sciezka);
    if (!zrodlo)
        return 0;
    TFormatDzwieku format;
    format.probkowanie = 48000;
    format.kanaly = 2;
    format.rodzaj = TFormatDzwieku::Int16;
    TKonwersja konwersja(std::move(zrodlo), format);
    // A header may claim hours: a few seconds of what it gives are enough to reach every path.
    std::vector<char> bufor(48000 * 4 / 10);
    for (int i = 0; i < 100 && !konwersja.Koniec(); ++i)
        if (konwersja.Czytaj(bufor.data(), qint64(bufor.size())) == 0)
            break;
    return 0;
}
