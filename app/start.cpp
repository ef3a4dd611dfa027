/*
 * Runs one viewing from the optional child's profile to the end of the event loop, returning 1
 * before any window is made if that profile cannot be opened.
 */
#include "app/start.h"

#include <QApplication>

#include <memory>

#include "app/argumenty.h"
#include "app/okna.h"
#include "app/sesja_dziecka.h"
#include "main_window/uoperacje.h"

int Przegladaj(const TArgumenty &argumenty, const std::function<void()> &poPokazaniu)
{
    std::unique_ptr<TSesjaDziecka> dziecko;
    if (!argumenty.Profil.isEmpty()) {
        dziecko = TSesjaDziecka::Otworz(argumenty.Profil);
        if (!dziecko)
            return 1;
    }
    UtworzOkna(dziecko ? &dziecko->Profil().opcje : nullptr, dziecko ? dziecko->ZrodloNazw() : TZrodloNazw());
    // Polacz connects to FOperacje and FParametry, so the windows must exist by now.
    if (dziecko)
        dziecko->Polacz();
    ZastosujArgumenty(argumenty);
    FOperacje->show();
    if (poPokazaniu)
        poPokazaniu();
    // The sitting ends with the loop, its log closed before the application object goes.
    return QApplication::exec();
}
