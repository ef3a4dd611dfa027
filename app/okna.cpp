#include "app/okna.h"

#include "about/uoprogramie.h"
#include "app/dostepnosc.h"
#include "main_window/uoperacje.h"
#include "settings/uparametry.h"

TFOperacje *FOperacje = nullptr;
TFOprogramie *FOprogramie = nullptr;
TFParametry *FParametry = nullptr;

void UtworzOkna()
{
    ZainstalujDostepnosc();
    FOperacje = new TFOperacje;
    FOprogramie = new TFOprogramie;
    FParametry = new TFParametry;
}

void ZniszczOkna()
{
    delete FParametry;
    FParametry = nullptr;
    delete FOprogramie;
    FOprogramie = nullptr;
    delete FOperacje;
    FOperacje = nullptr;
    TFOperacje::PrzywrocStanPoczatkowy();
    TFParametry::PrzywrocStanPoczatkowy();
}
