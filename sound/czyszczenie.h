#pragma once

#include <QString>

#include <vector>

// Cleaning of a recorded word, before it is saved: the silence at both ends trimmed to a short
// margin, soft edges, and the loudness of the bundled base, so that every word of a base starts
// as soon as it is played and is heard as loud as the others. Works on mono float samples.
namespace Czyszczenie {

constexpr double MarginesMs = 50.0;   // silence kept before and after the word
constexpr double WygaszanieMs = 10.0; // fade in and out, so that the cut does not click
constexpr double CelRmsDb = -20.0;    // loudness of the whole file
constexpr double SzczytDb = -1.0;     // no sample above this

struct Wynik
{
    std::vector<float> probki; // empty when the take is refused
    QString blad;              // why it was refused
    // Where the word was found in the take, in samples (before the margins were added).
    qint64 poczatekSlowa = 0;
    qint64 koniecSlowa = 0;
    bool Dobry() const { return blad.isEmpty(); }
};

// The loudest 10 ms of the take must stand this far above its quietest for the take to hold a
// word: a take of room noise, hum or a constant tone has none.
constexpr double OdstepOdSzumuDb = 12.0;
// Below this every take is silence, whatever its floor (a digital zero has no floor to speak of).
constexpr double CiszaBezwzglednaDb = -60.0;

Wynik Oczysc(const std::vector<float> &probki, int probkowanie);

// Helpers shared with the recorder's own silence watch and with the tests.
double Rms(const float *p, size_t n);
double Db(double amplituda);

} // namespace Czyszczenie
