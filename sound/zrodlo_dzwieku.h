#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

#include "platform/probki_dzwieku.h"

struct sf_private_tag;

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
