#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

#include "platform/probki_dzwieku.h"

// The game's praise: the program's own sound (resources/pochwala.wav, made by
// tools/make_pochwala.sh), played from the program's resources, so that no file of the
// picture folder stands in for it.
class TPochwala : public TZrodloDzwieku
{
public:
    // Null when the bytes are no 16-bit PCM WAV.
    static std::unique_ptr<TPochwala> ZWav(const QByteArray &wav);
    // The one in the resources.
    static std::unique_ptr<TPochwala> Wczytaj();

    int Kanaly() const override { return m_kanaly; }
    int Probkowanie() const override { return m_probkowanie; }
    qint64 Czytaj(float *cel, qint64 ramki) override;
    qint64 Ramki() const { return qint64(m_probki.size()) / m_kanaly; }

private:
    TPochwala() = default;
    std::vector<float> m_probki;
    int m_kanaly = 1;
    int m_probkowanie = 48000;
    size_t m_pozycja = 0;
};
