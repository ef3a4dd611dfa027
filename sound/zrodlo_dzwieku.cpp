#include "sound/zrodlo_dzwieku.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include "platform/biblioteka_sndfile.h"
#include "platform/pliki.h"

namespace {

constexpr qint64 RamekWBloku = 4096;

// libsndfile plays what a WAV holds even when its data chunk claims more than the file has; a
// recording cut short (a recorder that died, a copy that broke off) is a damaged file, and a
// damaged file gets the beep rather than a word with its end missing. Only the chunk headers are
// read, each by a seek, so a file of any number of chunks is judged in a moment; the walk ends,
// since every step moves forward by at least a header.
bool DaneWavCale(const QString &sciezka, QString *blad)
{
    // By the name's bytes, as libsndfile opened it: a name that is no UTF-8 is checked too.
    QFile otwarty;
    if (!OtworzZwyklyDoOdczytu(otwarty, sciezka))
        return true; // libsndfile has just read it; let it decide
    QFile plik;
    // Unbuffered: a buffered file would read a block at every seek.
    if (!plik.open(otwarty.handle(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return true;
    const qint64 rozmiar = plik.size();
    char naglowek[12];
    if (plik.read(naglowek, 12) != 12 || memcmp(naglowek, "RIFF", 4) != 0 || memcmp(naglowek + 8, "WAVE", 4) != 0)
        return true; // RF64, Wave64 and other containers keep their sizes elsewhere
    qint64 pozycja = 12;
    while (pozycja + 8 <= rozmiar) {
        char kawalek[8];
        if (!plik.seek(pozycja) || plik.read(kawalek, 8) != 8)
            break;
        const quint32 dlugosc = qFromLittleEndian<quint32>(kawalek + 4);
        if (memcmp(kawalek, "data", 4) == 0) {
            if (pozycja + 8 + qint64(dlugosc) > rozmiar) {
                if (blad)
                    *blad = QCoreApplication::translate("Dzwiek", "dane urwane: nagłówek zapowiada %1 B, plik ma %2 B po nagłówku")
                                .arg(dlugosc)
                                .arg(rozmiar - pozycja - 8);
                return false;
            }
            return true;
        }
        pozycja += 8 + qint64(dlugosc) + (dlugosc & 1);
    }
    return true;
}

} // namespace

std::unique_ptr<TPlikDzwiekowy> TPlikDzwiekowy::Otworz(const QString &sciezka, QString *blad)
{
    auto niepowodzenie = [blad](const QString &powod) {
        if (blad)
            *blad = powod;
        return nullptr;
    };
    if (sciezka.isEmpty())
        return niepowodzenie(QCoreApplication::translate("Dzwiek", "pusta nazwa pliku"));

    QString bladBiblioteki;
    const TBibliotekaSndfile *biblioteka = BibliotekaSndfile(&bladBiblioteki);
    if (!biblioteka)
        return niepowodzenie(bladBiblioteki);

    SF_INFO info{};
    SNDFILE *sf = OtworzSndfile(*biblioteka, sciezka, SFM_READ, &info);
    if (!sf)
        return niepowodzenie(QString::fromLocal8Bit(biblioteka->sf_strerror(nullptr)));

    std::unique_ptr<TPlikDzwiekowy> plik(new TPlikDzwiekowy);
    plik->m_plik = sf;
    plik->m_kanaly = info.channels;
    plik->m_probkowanie = info.samplerate;
    if (info.frames <= 0)
        return niepowodzenie(QCoreApplication::translate("Dzwiek", "brak próbek"));
    if (info.channels < 1 || info.channels > 32 || info.samplerate < 1000 || info.samplerate > 768000)
        return niepowodzenie(QCoreApplication::translate("Dzwiek", "nieobsługiwany format: %1 kanałów, %2 Hz")
                                 .arg(info.channels)
                                 .arg(info.samplerate));
    QString powod;
    if (!DaneWavCale(sciezka, &powod))
        return niepowodzenie(powod);

    // Decoding the first block now is what makes a damaged file known before anything plays.
    plik->m_pierwszyBlok.resize(size_t(RamekWBloku * info.channels));
    const sf_count_t ramki = biblioteka->sf_readf_float(sf, plik->m_pierwszyBlok.data(), RamekWBloku);
    if (ramki <= 0)
        return niepowodzenie(QCoreApplication::translate("Dzwiek", "nie da się zdekodować: %1").arg(QString::fromLocal8Bit(biblioteka->sf_strerror(sf))));
    plik->m_pierwszyBlok.resize(size_t(ramki * info.channels));
    return plik;
}

TPlikDzwiekowy::~TPlikDzwiekowy()
{
    // A file is open only when the library was loaded.
    if (m_plik)
        BibliotekaSndfile()->sf_close(m_plik);
}

qint64 TPlikDzwiekowy::Czytaj(float *cel, qint64 ramki)
{
    const qint64 wBloku = qint64(m_pierwszyBlok.size()) / m_kanaly - m_wydanoZBloku;
    if (wBloku > 0) {
        const qint64 n = std::min(ramki, wBloku);
        std::copy_n(m_pierwszyBlok.data() + m_wydanoZBloku * m_kanaly, n * m_kanaly, cel);
        m_wydanoZBloku += n;
        if (m_wydanoZBloku * m_kanaly == qint64(m_pierwszyBlok.size())) {
            std::vector<float>().swap(m_pierwszyBlok);
            m_wydanoZBloku = 0;
        }
        return n;
    }
    const sf_count_t n = BibliotekaSndfile()->sf_readf_float(m_plik, cel, ramki);
    return n > 0 ? n : 0;
}

TTon::TTon(double czestotliwosc, int milisekundy, int probkowanie)
    : m_czestotliwosc(czestotliwosc)
    , m_probkowanie(probkowanie)
    , m_ramki(qint64(probkowanie) * milisekundy / 1000)
{
}

qint64 TTon::Czytaj(float *cel, qint64 ramki)
{
    const qint64 n = std::min(ramki, m_ramki - m_pozycja);
    const qint64 zbocze = m_probkowanie / 200; // 5 ms
    for (qint64 i = 0; i < n; ++i, ++m_pozycja) {
        const double obwiednia = std::min({1.0, double(m_pozycja) / zbocze, double(m_ramki - 1 - m_pozycja) / zbocze});
        cel[i] = float(0.4 * obwiednia * std::sin(2 * M_PI * m_czestotliwosc * double(m_pozycja) / m_probkowanie));
    }
    return std::max<qint64>(n, 0);
}
