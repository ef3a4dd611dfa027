/*
 * Fills the libpulse table on the first call; later calls reuse that result.
 */
#include "platform/biblioteka_pulse.h"

#include <QString>

#include "platform/biblioteka_linux.h"

const TBibliotekaPulse *BibliotekaPulse(QString *blad)
{
    static const TBiblioteka<TBibliotekaPulse> biblioteka("libpulse.so.0", [](TBibliotekaPulse &t, auto &&wez) {
#define ZOBRILO_WEZ(f) wez(t.f, #f) &&
        // The final true closes the last &&.
        return ZOBRILO_FUNKCJE_PULSE(ZOBRILO_WEZ) true;
#undef ZOBRILO_WEZ
    });
    return biblioteka.Tablica(blad);
}
