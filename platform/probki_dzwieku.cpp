/*
 * Converts sound on demand: Czytaj moves a fractional position through a buffer of source frames,
 * calls Doczytaj while the frame after it is missing, blends the two neighbours and has Zapisz
 * write the result. Position and buffer carry over between calls, so consecutive reads join
 * smoothly. The end comes in two stages: the source runs dry, then the position passes the last
 * buffered frame.
 */
#include "platform/probki_dzwieku.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr qint64 RamekWBloku = 4096;

} // namespace

// The source must not be null: the channel count and step are read from it here. From 24000 to
// 48000 the step is 0.5.
TKonwersja::TKonwersja(std::unique_ptr<TZrodloDzwieku> zrodlo, const TFormatDzwieku &format)
    : m_zrodlo(std::move(zrodlo))
    , m_format(format)
    , m_kanalyWe(m_zrodlo->Kanaly())
    , m_krok(double(m_zrodlo->Probkowanie()) / format.probkowanie)
{
}

bool TKonwersja::Doczytaj()
{
    // Frames behind the read position are done with; keep the buffer to one block or so.
    const qint64 zbedne = std::min<qint64>(qint64(m_pozycja), qint64(m_bufor.size()) / m_kanalyWe);
    // A step above 1 can carry the position past the buffer: with 4 frames held and position 6.0,
    // 4 are dropped and 2.0 remains to skip in the next block.
    if (zbedne > 0) {
        m_bufor.erase(m_bufor.begin(), m_bufor.begin() + zbedne * m_kanalyWe);
        m_pozycja -= double(zbedne);
    }
    const size_t bylo = m_bufor.size();
    m_bufor.resize(bylo + size_t(RamekWBloku * m_kanalyWe));
    const qint64 n = m_zrodlo->Czytaj(m_bufor.data() + bylo, RamekWBloku);
    m_bufor.resize(bylo + size_t(n * m_kanalyWe));
    if (n == 0)
        m_zrodloSkonczone = true;
    return n > 0;
}

void TKonwersja::Zapisz(const float *ramka, char *cel) const
{
    const int kanalyWy = m_format.kanaly;
    for (int k = 0; k < kanalyWy; ++k) {
        float v;
        if (kanalyWy == 1 && m_kanalyWe > 1) {
            v = 0;
            for (int j = 0; j < m_kanalyWe; ++j)
                v += ramka[j];
            v /= float(m_kanalyWe);
        } else if (m_kanalyWe == 1) {
            v = ramka[0];
        } else {
            v = k < m_kanalyWe ? ramka[k] : 0.0f;
        }
        v = std::clamp(v, -1.0f, 1.0f);
        switch (m_format.rodzaj) {
        case TFormatDzwieku::UInt8:
            // After the clamp, -1, 0 and 1 become 1, 128 and 255.
            cel[k] = char(quint8(std::lround(v * 127.0f + 128.0f)));
            break;
        case TFormatDzwieku::Int16:
            reinterpret_cast<qint16 *>(cel)[k] = qint16(std::lround(v * 32767.0f));
            break;
        case TFormatDzwieku::Int32:
            // Computed in double, since float would round 2147483647 up to 2147483648, which
            // overflows qint32.
            reinterpret_cast<qint32 *>(cel)[k] = qint32(std::llround(double(v) * 2147483647.0));
            break;
        case TFormatDzwieku::Float:
            reinterpret_cast<float *>(cel)[k] = v;
            break;
        }
    }
}

qint64 TKonwersja::Czytaj(char *cel, qint64 bajty)
{
    const int naRamke = m_format.BajtyNaRamke();
    const qint64 ramkiWy = bajty / naRamke;
    std::vector<float> ramka(static_cast<size_t>(m_kanalyWe));
    qint64 n = 0;
    while (n < ramkiWy && !m_koniec) {
        const qint64 w = qint64(m_pozycja);
        const qint64 wBuforze = qint64(m_bufor.size()) / m_kanalyWe;
        if (w + 1 >= wBuforze && !m_zrodloSkonczone) {
            Doczytaj();
            // Doczytaj shifts the position, so the frame index is worked out afresh.
            continue;
        }
        if (w >= wBuforze) {
            m_koniec = true;
            break;
        }
        const float u = float(m_pozycja - double(w));
        const float *a = m_bufor.data() + w * m_kanalyWe;
        // The last frame has no successor and is blended with itself.
        const float *b = w + 1 < wBuforze ? a + m_kanalyWe : a;
        for (int k = 0; k < m_kanalyWe; ++k)
            ramka[size_t(k)] = a[k] + u * (b[k] - a[k]);
        Zapisz(ramka.data(), cel + n * naRamke);
        m_pozycja += m_krok;
        ++n;
    }
    return n * naRamke;
}
