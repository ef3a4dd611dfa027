#include "app/argumenty.h"
#include "app/start.h"
#include "podstawa/aplikacja.h"

int main(int argc, char *argv[])
{
    // Help, the version and a wrong option are answered before the window system is reached.
    if (const TArgumenty wstepne = CzytajArgumenty(ArgumentyProgramu(argc, argv), true); wstepne.Zakoncz)
        return ZakonczPoArgumentach(wstepne);
    TAplikacja aplikacja(argc, argv);
    const TArgumenty argumenty = CzytajArgumenty(aplikacja.arguments());
    if (argumenty.Zakoncz)
        return ZakonczPoArgumentach(argumenty);
    return Przegladaj(argumenty);
}
