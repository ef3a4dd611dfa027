#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

struct sf_private_tag;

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

// A sound file decoded with libsndfile as it plays, so that hours of recording never sit in
// memory. Opening reads the header and decodes the first block at once: a file that cannot be
// played is known before anything is handed to the output.
class TPlikDzwiekowy : public TZrodloDzwieku
{
public:
    // Null with the reason in *blad when the file cannot be played.
    static std::unique_ptr<TPlikDzwiekowy> Otworz(const QString &sciezka, QString *blad = nullptr);
    ~TPlikDzwiekowy() override;

    int Kanaly() const override { return m_kanaly; }
    int Probkowanie() const override { return m_probkowanie; }
    qint64 Czytaj(float *cel, qint64 ramki) override;

private:
    TPlikDzwiekowy() = default;

    sf_private_tag *m_plik = nullptr;
    int m_kanaly = 0;
    int m_probkowanie = 0;
    // The block decoded by Otworz(), handed out before the file is read on.
    std::vector<float> m_pierwszyBlok;
    qint64 m_wydanoZBloku = 0;
};

// The alert that stands in where the desktop has no bell sound: a short tone with soft edges,
// so that it does not click.
class TTon : public TZrodloDzwieku
{
public:
    explicit TTon(double czestotliwosc = 880.0, int milisekundy = 150, int probkowanie = 48000);

    int Kanaly() const override { return 1; }
    int Probkowanie() const override { return m_probkowanie; }
    qint64 Czytaj(float *cel, qint64 ramki) override;

private:
    double m_czestotliwosc;
    int m_probkowanie;
    qint64 m_ramki;
    qint64 m_pozycja = 0;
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
