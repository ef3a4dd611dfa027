#include "app/argumenty.h"
#include "app/start.h"
#include "podstawa/aplikacja.h"
#include "podstawa/jezyk.h"
#include "pokaz_mi/upokazmi.h"

int main(int argc, char *argv[])
{
    // Help, the version and a wrong option are answered before the window system is reached.
    if (const TArgumenty wstepne = CzytajArgumenty(ArgumentyProgramu(argc, argv), true); wstepne.Zakoncz) {
        // Still no window system, but the texts in the user's language.
        const QStringList argumenty = ArgumentyProgramu(argc, argv);
        QCoreApplication konsola(argc, argv);
        ZainstalujTlumaczenia(WybierzJezyk());
        return ZakonczPoArgumentach(CzytajArgumenty(argumenty, true));
    }
    TAplikacja aplikacja(argc, argv);
    const TArgumenty argumenty = CzytajArgumenty(aplikacja.arguments());
    if (argumenty.Zakoncz)
        return ZakonczPoArgumentach(argumenty);
    // The game has a window of its own; none of the viewer's is made.
    if (argumenty.PokazMi)
        return UruchomPokazMi(argumenty.Profil, argumenty.ObrazkiPokazMi);
    return Przegladaj(argumenty);
}
