#include "obrazy/przeglad_jpeg.h"

#include <algorithm>
#include <cstring>

namespace {

int Slowo(const uchar *p)
{
    return (p[0] << 8) | p[1];
}

qint64 WGore(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

// A frame header: its marker, and no table or extension marker of the same range.
bool JestRamka(uchar m)
{
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

} // namespace

qint64 TPrzegladJpeg::PamiecDekodowania(int osme) const
{
    const qint64 wyjscie = WGore(qint64(szerokosc) * osme, 8) * WGore(qint64(wysokosc) * osme, 8) * 4;
    // The decoded picture, its copy scaled to the exact size, and a turned copy of a photo
    // taken on its side.
    qint64 razem = 3 * wyjscie;
    // Rows of samples on their way through upsampling and colour conversion.
    razem += qint64(szerokosc) * std::max(skladowe, 1) * 32 + (1 << 20);
    // 64 coefficients of two bytes each, for every block of the picture.
    if (wieleSkanow)
        razem += bloki * 64 * 2;
    return razem;
}

TPrzegladJpeg PrzejrzyjJpeg(const uchar *dane, qint64 rozmiar)
{
    TPrzegladJpeg w;
    if (rozmiar < 4 || dane[0] != 0xFF || dane[1] != 0xD8)
        return w;
    bool ramka = false;
    qint64 pos = 2;
    for (;;) {
        // The next marker: stray bytes before it and fill bytes are passed over, as the decoder
        // passes over them.
        while (pos < rozmiar && dane[pos] != 0xFF)
            ++pos;
        while (pos < rozmiar && dane[pos] == 0xFF)
            ++pos;
        if (pos >= rozmiar)
            return w;
        const uchar m = dane[pos++];
        if (m == 0xD9) {
            w.kompletny = ramka && w.skany > 0;
            return w;
        }
        // No length follows these: a stuffed zero seen outside coded data, restarts, TEM.
        if (m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD7))
            continue;
        // A second start marker is an error for the decoder.
        if (m == 0xD8)
            return w;
        if (rozmiar - pos < 2)
            return w;
        const int dlugosc = Slowo(dane + pos);
        if (dlugosc < 2 || rozmiar - pos < dlugosc)
            return w;
        const uchar *seg = dane + pos + 2;
        const int dlSeg = dlugosc - 2;
        pos += dlugosc;

        if (JestRamka(m)) {
            if (ramka || dlSeg < 6)
                return w;
            const int n = seg[5];
            if (n < 1 || dlSeg < 6 + 3 * n)
                return w;
            ramka = true;
            w.wysokosc = Slowo(seg + 1);
            w.szerokosc = Slowo(seg + 3);
            w.skladowe = n;
            w.progresywny = m == 0xC2 || m == 0xC6 || m == 0xCA || m == 0xCE;
            w.arytmetyczny = m >= 0xC9;
            int hMax = 1, vMax = 1;
            for (int i = 0; i < n; ++i) {
                // The decoder refuses factors outside 1 to 4; here they only weigh the blocks.
                hMax = std::max(hMax, std::clamp(seg[7 + 3 * i] >> 4, 1, 4));
                vMax = std::max(vMax, std::clamp(seg[7 + 3 * i] & 15, 1, 4));
            }
            for (int i = 0; i < n; ++i) {
                const int h = std::clamp(seg[7 + 3 * i] >> 4, 1, 4);
                const int v = std::clamp(seg[7 + 3 * i] & 15, 1, 4);
                // Blocks of the component, rounded up to whole groups of its sampling factors.
                const qint64 szer = WGore(WGore(qint64(w.szerokosc) * h, hMax * 8), h) * h;
                const qint64 wys = WGore(WGore(qint64(w.wysokosc) * v, vMax * 8), v) * v;
                w.bloki += szer * wys;
            }
            continue;
        }
        if (m != 0xDA)
            continue;

        // A scan: its header, then coded data up to the first marker that is neither a stuffed
        // zero nor a restart.
        if (!ramka || dlSeg < 1)
            return w;
        if (++w.skany == 1)
            w.wieleSkanow = w.progresywny || seg[0] < w.skladowe;
        else
            w.wieleSkanow = true;
        for (;;) {
            const void *ff = pos < rozmiar ? std::memchr(dane + pos, 0xFF, size_t(rozmiar - pos)) : nullptr;
            if (!ff)
                return w;
            qint64 p = static_cast<const uchar *>(ff) - dane;
            qint64 q = p + 1;
            while (q < rozmiar && dane[q] == 0xFF)
                ++q;
            if (q >= rozmiar)
                return w;
            if (dane[q] == 0x00 || (dane[q] >= 0xD0 && dane[q] <= 0xD7)) {
                pos = q + 1;
                continue;
            }
            pos = p;
            break;
        }
    }
}
