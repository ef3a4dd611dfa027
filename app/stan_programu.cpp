#include "app/stan_programu.h"

#include "about/uoprogramie.h"
#include "catalogue/ulista.h"
#include "main_window/uoperacje.h"
#include "opcje/topcje.h"
#include "settings/uparametry.h"
#include "sound/u_pudlo.h"

#define ZOBRILO_DEFINIUJ(typ, nazwa, start) typ nazwa = start;
ZOBRILO_STAN_PROGRAMU(ZOBRILO_DEFINIUJ)
#undef ZOBRILO_DEFINIUJ

void PrzywrocStanProgramu()
{
#define ZOBRILO_PRZYWROC(typ, nazwa, start) nazwa = start;
    ZOBRILO_STAN_PROGRAMU(ZOBRILO_PRZYWROC)
#undef ZOBRILO_PRZYWROC
    // A random draw made ahead belongs to the generator and the names of the program that made it.
    OdrzucLosowanieZgory();
}
