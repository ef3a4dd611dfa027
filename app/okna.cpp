#include "app/okna.h"

#include "about/uoprogramie.h"
#include "app/dostepnosc.h"
#include "app/stan_programu.h"
#include "catalogue/tfilelistbox.h"
#include "main_window/uoperacje.h"
#include "settings/uparametry.h"

void UtworzOkna()
{
    // The folder the settings window's creation binds is listed and sorted on the second core
    // while the windows are made: with thousands of pictures that is most of the start's wait.
    TFileListBox::ListujZgory(TFParametry::KatalogZasobow());
    ZainstalujDostepnosc();
    FOperacje = new TFOperacje;
    FOprogramie = new TFOprogramie;
    FParametry = new TFParametry;
}

void ZniszczOkna()
{
    // Each pointer is cleared as soon as its window is gone, before the next one goes.
    delete FParametry;
    FParametry = nullptr;
    delete FOprogramie;
    FOprogramie = nullptr;
    delete FOperacje;
    FOperacje = nullptr;
    PrzywrocStanProgramu();
}
