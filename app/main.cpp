#include "app/argumenty.h"
#include "app/start.h"
#include "podstawa/aplikacja.h"
#include "podstawa/jezyk.h"
#include "pokaz_mi/upokazmi.h"

#include <vector>

int main(int argc, char *argv[])
{
    // Help, the version and a wrong option are answered before the window system is reached.
    const QStringList wszystkie = ArgumentyProgramu(argc, argv);
    QList<int> dlaQt;
    const TArgumenty argumenty = CzytajArgumenty(wszystkie, true, &dlaQt);
    if (argumenty.Zakoncz) {
        // Still no window system, but the texts in the user's language.
        QCoreApplication konsola(argc, argv);
        ZainstalujTlumaczenia(WybierzJezyk());
        return ZakonczPoArgumentach(CzytajArgumenty(wszystkie, true));
    }
    // Qt is given only what is not ours: a child's name never reaches it as one of its options.
    std::vector<char *> argvQt{argv[0]};
    for (const int i : qAsConst(dlaQt))
        argvQt.push_back(argv[i]);
    int argcQt = int(argvQt.size());
    argvQt.push_back(nullptr);
    TAplikacja aplikacja(argcQt, argvQt.data());
    if (const TArgumenty reszta = CzytajArgumenty(aplikacja.arguments()); reszta.Zakoncz)
        return ZakonczPoArgumentach(reszta);
    // The game has a window of its own; none of the viewer's is made.
    if (argumenty.PokazMi)
        return UruchomPokazMi(argumenty.Profil, argumenty.ObrazkiPokazMi, argumenty.BlokadaDziecka);
    return Przegladaj(argumenty);
}
