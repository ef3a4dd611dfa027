#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

// What the sound output takes, declared here so that the output depends on nothing above it:
// the sound files and tones of sound/ are sources of this kind.

// Where the samples of one sound come from: interleaved float frames at the source's own rate.
class TZrodloDzwieku
{
public:
    virtual ~TZrodloDzwieku() = default;

    virtual int Kanaly() const = 0;
    virtual int Probkowanie() const = 0;
    // Reads up to `ramki` frames into `cel` (Kanaly() floats per frame); 0 at the end.
    virtual qint64 Czytaj(float *cel, qint64 ramki) = 0;
};

// The samples an output takes: interleaved frames of one sample type.
struct TFormatDzwieku
{
    enum TRodzaj { UInt8, Int16, Int32, Float };

    int probkowanie = 48000;
    int kanaly = 2;
    TRodzaj rodzaj = Float;

    int BajtyNaProbke() const { return rodzaj == UInt8 ? 1 : rodzaj == Int16 ? 2 : 4; }
    int BajtyNaRamke() const { return BajtyNaProbke() * kanaly; }
    qint64 BajtyNa(qint64 mikrosekundy) const { return mikrosekundy * probkowanie / 1000000 * BajtyNaRamke(); }
};

// Turns a source into the bytes of the format that the output device takes: sample rate by
// linear interpolation, channels by copying or averaging, then the device's sample type.
class TKonwersja
{
public:
    TKonwersja(std::unique_ptr<TZrodloDzwieku> zrodlo, const TFormatDzwieku &format);

    const TFormatDzwieku &Format() const { return m_format; }
    // Fills up to `bajty` bytes (whole frames); returns how many, 0 once the source has ended.
    qint64 Czytaj(char *cel, qint64 bajty);
    bool Koniec() const { return m_koniec; }

private:
    bool Doczytaj();
    void Zapisz(const float *ramka, char *cel) const;

    std::unique_ptr<TZrodloDzwieku> m_zrodlo;
    TFormatDzwieku m_format;
    int m_kanalyWe;
    double m_krok;              // source frames per output frame
    double m_pozycja = 0;       // position of the next output frame, counted from m_bufor's start
    std::vector<float> m_bufor; // source frames not yet passed
    bool m_zrodloSkonczone = false;
    bool m_koniec = false;
};
