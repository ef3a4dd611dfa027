#include "app/okna.h"

#include <QPushButton>

#include "about/uoprogramie.h"
#include "app/dostepnosc.h"
#include "app/stan_programu.h"
#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "main_window/uoperacje.h"
#include "opcje/topcje.h"
#include "podstawa/granica.h"
#include "settings/uparametry.h"

namespace {

// The other windows open at the main window's corner and report to it; none of them knows it.
QPoint MiejsceObokGlownego(const QWidget *okno)
{
    return FOperacje->MiejsceOkna(okno);
}

// Joined as it is made: its creation binds the folder, which the main window must hear of.
void PolaczUstawienia(TFParametry *ustawienia)
{
    ustawienia->MiejsceOkna = MiejsceObokGlownego;
    QObject::connect(ustawienia, &TFParametry::Zwiazano, FOperacje, &TFOperacje::KatalogZwiazany);
    QObject::connect(ustawienia, &TFParametry::KatalogPrzyjety, FOperacje,
                     Chroniony([ustawienia] { FOperacje->BDalejClick(ustawienia->BOK); }));
}

} // namespace

void UtworzOkna(const TWartosciOpcji *poczatkowe, const TZrodloNazw &zrodloNazw)
{
    // The folder the settings window's creation binds is listed and sorted on the second core
    // while the windows are made: with thousands of pictures that is most of the start's wait.
    TFileListBox::ListujZgory(poczatkowe ? poczatkowe->katalog : TFParametry::KatalogZasobow(), zrodloNazw);
    ZainstalujDostepnosc();
    Opcje = new TOpcje;
    if (poczatkowe)
        Opcje->UstawKatalog(poczatkowe->katalog);
    FOperacje = new TFOperacje;
    if (zrodloNazw)
        KatalogNawigacji->UstawZrodloNazw(zrodloNazw);
    OznaczPrzerweWMenu(FOperacje->MenuItem6);
    FOprogramie = new TFOprogramie;
    FOprogramie->MiejsceOkna = MiejsceObokGlownego;
    FParametry = new TFParametry(nullptr, PolaczUstawienia);
    // The settings' creation sets its defaults; the profile's own values follow, before anything
    // is shown.
    if (poczatkowe)
        Opcje->UstawWartosci(*poczatkowe);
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
    delete Opcje;
    Opcje = nullptr;
    PrzywrocStanProgramu();
}
