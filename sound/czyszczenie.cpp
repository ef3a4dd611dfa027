#include "sound/czyszczenie.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QCoreApplication>

namespace Czyszczenie {

double Rms(const float *p, size_t n)
{
    if (n == 0)
        return 0;
    double suma = 0;
    for (size_t i = 0; i < n; ++i)
        suma += double(p[i]) * p[i];
    return std::sqrt(suma / double(n));
}

double Db(double amplituda)
{
    return amplituda > 0 ? 20.0 * std::log10(amplituda) : -200.0;
}

namespace {

double ZDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

double Szczyt(const std::vector<float> &p)
{
    double s = 0;
    for (float x : p)
        s = std::max(s, double(std::fabs(x)));
    return s;
}

// Brings peaks above `granica` down without touching the rest: the gain that each peak needs
// reaches it over a few ms before the peak and lets go over tens of ms after it, so that the
// limiting is not heard as distortion.
void Ogranicz(std::vector<float> &p, double granica, int probkowanie)
{
    const size_t n = p.size();
    const size_t narastanie = size_t(std::max(1, probkowanie * 3 / 1000));
    const double zwolnienie = 1.0 - std::exp(-1.0 / (0.050 * probkowanie));
    std::vector<float> wzmocnienie(n, 1.0f);
    for (size_t i = 0; i < n; ++i) {
        const double a = std::fabs(p[i]);
        if (a > granica)
            wzmocnienie[i] = float(granica / a);
    }
    // The gain needed within the next few ms (a running minimum looking ahead), then a smooth
    // return towards 1.
    std::vector<float> przed(n);
    for (size_t i = n; i-- > 0;) {
        float m = wzmocnienie[i];
        if (i + 1 < n)
            m = std::min(m, przed[i + 1] + float(1.0 / double(narastanie)));
        przed[i] = std::min(m, 1.0f);
    }
    double g = 1.0;
    for (size_t i = 0; i < n; ++i) {
        g = std::min(double(przed[i]), g + (1.0 - g) * zwolnienie);
        p[i] = float(p[i] * g);
    }
}

} // namespace

namespace {

// A microphone with a DC offset would make the whole take sound "loud" and the fades click.
void UsunSkladowaStala(std::vector<float> &p)
{
    const double srednia = std::accumulate(p.begin(), p.end(), 0.0) / double(p.size());
    for (float &x : p)
        x = float(x - srednia);
}

// Where the word lies, by 10 ms windows: the level that counts as the word, and its first and
// last window above it. Not found when the take holds no word.
struct TSlowoWOknach
{
    bool znalezione = false;
    double prog = 0;
    qint64 pierwsze = -1;
    qint64 ostatnie = -1;
};

TSlowoWOknach ZnajdzSlowo(const std::vector<float> &p, size_t okno)
{
    TSlowoWOknach s;
    const size_t okna = p.size() / okno;
    std::vector<double> rms(okna);
    for (size_t i = 0; i < okna; ++i)
        rms[i] = Rms(&p[i * okno], okno);
    std::vector<double> posortowane = rms;
    std::sort(posortowane.begin(), posortowane.end());
    // The noise floor: the quiet end of the take (the tenth percentile, so that a few dropped
    // samples do not set it at zero).
    const double podloga = posortowane[posortowane.size() / 10];
    const double najglosniej = posortowane.back();
    // Where the word begins and ends: above the noise, and within 40 dB of its loudest part, so
    // that a soft "s" at its start counts as the word and the breath after it does not. The
    // absolute level decides only whether there is a word at all: a quiet speaker's soft
    // consonants lie below it.
    const double prog = std::max(podloga * ZDb(OdstepOdSzumuDb), najglosniej * ZDb(-40.0));
    if (najglosniej < podloga * ZDb(OdstepOdSzumuDb) || najglosniej < ZDb(CiszaBezwzglednaDb))
        return s;
    qint64 pierwsze = -1, ostatnie = -1, glosnych = 0;
    for (size_t i = 0; i < okna; ++i) {
        if (rms[i] >= prog) {
            if (pierwsze < 0)
                pierwsze = qint64(i);
            ostatnie = qint64(i);
            ++glosnych;
        }
    }
    // A click or a knock is not a word.
    if (glosnych * 10 < 40)
        return s;
    s.znalezione = true;
    s.prog = prog;
    s.pierwsze = pierwsze;
    s.ostatnie = ostatnie;
    return s;
}

// The word's ends to the sample: within its first and last loud window, where the signal
// first (last) rises above the threshold.
void KonceSlowa(const std::vector<float> &p, size_t okno, const TSlowoWOknach &s, qint64 *poczatekSlowa,
                qint64 *koniecSlowa)
{
    const double prog = s.prog;
    qint64 poczatek = s.pierwsze * qint64(okno);
    {
        const qint64 od = std::max<qint64>(0, poczatek - qint64(okno));
        for (qint64 i = od; i < poczatek + qint64(okno); ++i)
            if (std::fabs(p[size_t(i)]) >= prog) {
                poczatek = i;
                break;
            }
    }
    qint64 koniec = (s.ostatnie + 1) * qint64(okno);
    {
        const qint64 do_ = std::min<qint64>(qint64(p.size()), koniec + qint64(okno));
        for (qint64 i = do_ - 1; i >= koniec - qint64(okno); --i)
            if (std::fabs(p[size_t(i)]) >= prog) {
                koniec = i + 1;
                break;
            }
    }
    *poczatekSlowa = poczatek;
    *koniecSlowa = koniec;
}

// The word with its margins of silence, faded in and out.
std::vector<float> WytnijZWygaszeniem(const std::vector<float> &p, qint64 poczatek, qint64 koniec, int probkowanie)
{
    const qint64 margines = qint64(std::llround(MarginesMs * probkowanie / 1000.0));
    const qint64 od = std::max<qint64>(0, poczatek - margines);
    const qint64 do_ = std::min<qint64>(qint64(p.size()), koniec + margines);
    std::vector<float> wynik(p.begin() + od, p.begin() + do_);

    const size_t wygaszanie = std::min(wynik.size() / 2, size_t(std::llround(WygaszanieMs * probkowanie / 1000.0)));
    for (size_t i = 0; i < wygaszanie; ++i) {
        const float g = float(i) / float(wygaszanie);
        wynik[i] *= g;
        wynik[wynik.size() - 1 - i] *= g;
    }
    return wynik;
}

// Loudness: the gain that gives the target RMS, peaks held under the ceiling. Limiting lowers
// the RMS a little, so the two are repeated until the RMS stays put.
void WyrownajGlosnosc(std::vector<float> &wynik, int probkowanie)
{
    const double granica = ZDb(SzczytDb) * 0.999;
    for (int proba = 0; proba < 6; ++proba) {
        const double r = Rms(wynik.data(), wynik.size());
        if (r <= 0)
            break;
        const double g = ZDb(CelRmsDb) / r;
        if (std::fabs(Db(g)) < 0.02 && Szczyt(wynik) <= granica)
            break;
        for (float &x : wynik)
            x = float(x * g);
        if (Szczyt(wynik) > granica)
            Ogranicz(wynik, granica, probkowanie);
    }
    // Whatever the loops left: nothing may pass the ceiling.
    for (float &x : wynik)
        x = float(std::clamp(double(x), -granica, granica));
}

} // namespace

Wynik Oczysc(const std::vector<float> &wejscie, int probkowanie)
{
    Wynik w;
    const size_t okno = size_t(std::max(1, probkowanie / 100)); // 10 ms
    if (probkowanie <= 0 || wejscie.size() < okno * 3) {
        w.blad = QCoreApplication::translate("Pracownia", "Nic nie nagrano");
        return w;
    }
    std::vector<float> p = wejscie;
    UsunSkladowaStala(p);
    const TSlowoWOknach slowo = ZnajdzSlowo(p, okno);
    if (!slowo.znalezione) {
        w.blad = QCoreApplication::translate("Pracownia", "Nic nie nagrano");
        return w;
    }
    KonceSlowa(p, okno, slowo, &w.poczatekSlowa, &w.koniecSlowa);
    std::vector<float> wynik = WytnijZWygaszeniem(p, w.poczatekSlowa, w.koniecSlowa, probkowanie);
    WyrownajGlosnosc(wynik, probkowanie);
    w.probki = std::move(wynik);
    return w;
}

} // namespace Czyszczenie
