/*
 * Records one take in memory, decides when it is over, and turns samples into WAV bytes. Blocks
 * from the input flow through Odbierz(), which keeps the raw samples and runs the silence watch
 * over them. A silence after speech, the length limit, the timer and a caller's stop all meet in
 * Zatrzymaj(), while a lost input goes straight to Zakoncz(). There the input is stopped first,
 * then the samples are cleaned, saved, and the outcome is emitted. PlikWav() stands apart and uses
 * no state of a take.
 */
#include "sound/nagrywanie.h"

#include <QElapsedTimer>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include "platform/wejscie_dzwieku.h"
#include "podstawa/granica.h"
#include "sound/czyszczenie.h"

TNagrywanie::TNagrywanie(QObject *rodzic)
    : QObject(rodzic)
    , m_wejscie(new TWejscieDzwieku(this))
{
    m_najdluzej.setSingleShot(true);
    connect(&m_najdluzej, &QTimer::timeout, this, Chroniony([this] { Zatrzymaj(); }));
    connect(m_wejscie, &TWejscieDzwieku::Dane, this, Chroniony([this](const QVector<float> &probki) { Odbierz(probki); }));
    connect(m_wejscie, &TWejscieDzwieku::Utracone, this, Chroniony([this] { Zakoncz(true); }));
}

TNagrywanie::~TNagrywanie() = default;

bool TNagrywanie::Start(TZapis zapis, QString *blad, int najdluzejMs)
{
    if (m_nagrywa) {
        if (blad)
            *blad = tr("Nagrywanie już trwa.");
        return false;
    }
    m_probki.clear();
    m_blok.clear();
    // Minus one means that no block has been measured yet; a real level is never negative.
    m_podloga = -1;
    m_bylaMowa = false;
    m_ciszaProbek = 0;
    m_czasZapisu = -1;
    if (!m_wejscie->Start(blad))
        return false;
    // Set only once the input has started, so after a failed start the object is still idle and
    // can be started again.
    m_zapis = std::move(zapis);
    m_najdluzejMs = najdluzejMs;
    m_probki.reserve(size_t(TWejscieDzwieku::Probkowanie) * size_t(najdluzejMs) / 1000);
    m_nagrywa = true;
    // The samples count the length; the timer only ends a take whose input stopped delivering.
    m_najdluzej.start(najdluzejMs + 1000);
    return true;
}

void TNagrywanie::Odbierz(const QVector<float> &probki)
{
    if (!m_nagrywa)
        return;
    const size_t najwiecej = size_t(TWejscieDzwieku::Probkowanie) * size_t(m_najdluzejMs) / 1000;
    // The subtraction cannot wrap below zero: no more than `najwiecej` samples are ever kept, and
    // a delivery that would pass the limit is cut to fit.
    const size_t ile = std::min(size_t(probki.size()), najwiecej - m_probki.size());
    const size_t blok = TWejscieDzwieku::Probkowanie / 20;
    // Decibels to amplitude ratios, to compare with the RMS directly: -60 dB gives 0.001, and 12
    // dB gives about 3.98.
    const double mowa = std::pow(10.0, MowaDb / 20.0);
    const double nadPodloga = std::pow(10.0, Czyszczenie::OdstepOdSzumuDb / 20.0);
    bool dosc = false;
    for (size_t i = 0; i < ile; ++i) {
        m_probki.push_back(probki[qsizetype(i)]);
        m_blok.push_back(probki[qsizetype(i)]);
        if (m_blok.size() < blok)
            continue;
        const double rms = Czyszczenie::Rms(m_blok.data(), m_blok.size());
        m_blok.clear();
        Q_EMIT Poziom(Czyszczenie::Db(rms));
        // The first block becomes its own floor and so can never pass as speech; speech needs an
        // earlier block about four times quieter.
        m_podloga = m_podloga < 0 ? rms : std::min(m_podloga, rms);
        if (rms >= mowa && rms >= m_podloga * nadPodloga) {
            m_bylaMowa = true;
            m_ciszaProbek = 0;
        } else if (m_bylaMowa) {
            m_ciszaProbek += qint64(blok);
            // Multiplied out instead of divided, so nothing is lost to rounding. With 50 ms
            // blocks, 1500 ms takes 30 quiet blocks in a row; one loud block starts the count
            // again.
            if (m_ciszaProbek * 1000 >= qint64(CiszaPoSlowieMs) * TWejscieDzwieku::Probkowanie)
                dosc = true;
        }
        if (dosc)
            break;
    }
    if (dosc || m_probki.size() >= najwiecej)
        Zatrzymaj();
}

void TNagrywanie::Zatrzymaj()
{
    // The timer, the silence watch and a caller may each ask for the end; only the first finds a
    // take running, so it is reported once.
    if (m_nagrywa)
        Zakoncz(false);
}

void TNagrywanie::Zakoncz(bool utracono)
{
    QElapsedTimer czas;
    czas.start();
    // Cleared before the input is stopped, so samples that still arrive are dropped by Odbierz(),
    // and a slot of Zakonczone() may start the next take.
    m_nagrywa = false;
    m_najdluzej.stop();
    m_wejscie->Zatrzymaj();
    if (utracono) {
        m_probki.clear();
        Q_EMIT Zakonczone(false, Utracono());
        return;
    }
    const Czyszczenie::Wynik wynik = Czyszczenie::Oczysc(m_probki, TWejscieDzwieku::Probkowanie);
    if (!wynik.Dobry()) {
        Q_EMIT Zakonczone(false, NicNieNagrano());
        return;
    }
    QString blad;
    if (!m_zapis || !m_zapis(wynik.probki, TWejscieDzwieku::Probkowanie, &blad)) {
        Q_EMIT Zakonczone(false, blad);
        return;
    }
    m_czasZapisu = czas.elapsed();
    Q_EMIT Zakonczone(true, QString());
}

QByteArray PlikWav(const std::vector<float> &probki, int probkowanie)
{
    // Two bytes a sample after a 44-byte header. The RIFF size leaves out its own first 8 bytes:
    // 100 samples make 200 bytes of data, a size field of 236 and 244 bytes in all.
    const quint32 bajtyDanych = quint32(probki.size() * 2);
    QByteArray dane(44 + int(bajtyDanych), Qt::Uninitialized);
    char *p = dane.data();
    auto u32 = [&p](quint32 v) {
        qToLittleEndian(v, p);
        p += 4;
    };
    auto u16 = [&p](quint16 v) {
        qToLittleEndian(v, p);
        p += 2;
    };
    auto znaki = [&p](const char *t) {
        memcpy(p, t, 4);
        p += 4;
    };
    znaki("RIFF");
    u32(36 + bajtyDanych);
    znaki("WAVE");
    znaki("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(quint32(probkowanie));
    u32(quint32(probkowanie) * 2);
    u16(2);
    u16(16);
    znaki("data");
    u32(bajtyDanych);
    for (float x : probki) {
        // Clamped first, since a value beyond full scale would wrap in 16 bits. 1.0 becomes 32767,
        // -1.0 becomes -32767, and 0.5 rounds to 16384.
        const long v = std::lround(std::clamp(double(x), -1.0, 1.0) * 32767.0);
        qToLittleEndian(qint16(v), p);
        p += 2;
    }
    return dane;
}

// Compiled with the take itself, so that a program that records nothing does not link it.
#include "moc_nagrywanie.cpp"
