#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The viewer's command line. Without arguments nothing is read and the program starts as always.
//
// An option is one entry in OpcjePrzegladarki() (argumenty.cpp): its name, a line of help and
// what it sets in TArgumenty. Qt's own options (-platform, -style ...) are given with one dash,
// as Qt documents them: they are Qt's until the application object has taken them.
struct TArgumenty
{
    // Starts in the child lock: full screen without the menu, left only by holding Escape.
    bool BlokadaDziecka = false;
    // The child's profile the viewer starts for; empty: no profile, nothing read or written.
    QString Profil;
    // Opens the "show me" game instead of the viewer.
    bool PokazMi = false;
    // The game's pictures a round as given with --obrazki; 0: the profile's, else 2.
    int ObrazkiPokazMi = 0;

    // Set when the program ends at once, before any window: with this code, after writing
    // `wyjscie` to stdout and `bledy` to stderr (--help, --version, a wrong option).
    bool Zakoncz = false;
    int KodWyjscia = 0;
    QByteArray Wyjscie;
    QByteArray Bledy;
};

struct TOpcjaPrzegladarki
{
    QString nazwa;   // "--blokada"
    QString wartosc; // what follows it, as help names it ("NAZWA"); empty: the option takes none
    QString opis;
    // Sets what the option means; returns why the value cannot be taken, empty when it can.
    QString (*ustaw)(TArgumenty &argumenty, const QString &wartosc);
};

const QList<TOpcjaPrzegladarki> &OpcjePrzegladarki();

// Reads the arguments (the program's name first, as QCoreApplication::arguments() gives them).
// Before the application object exists (`przedQt`), arguments with a single dash and plain words
// are left for Qt, so that help, the version and a wrong "--" option are answered without a
// display; their places in `argumenty` go to `dlaQt`. Our options are taken with their values
// there, before Qt sees them: the application object is given the program's name and `dlaQt`
// only, so that a child named "-reverse" stays a child's name and is never one of Qt's options.
// Afterwards (on what Qt did not take) anything left is an error (exit code 2).
TArgumenty CzytajArgumenty(const QStringList &argumenty, bool przedQt = false, QList<int> *dlaQt = nullptr);

// The arguments as main() received them.
QStringList ArgumentyProgramu(int argc, char **argv);

// Writes what the reading left to say and gives its exit code.
int ZakonczPoArgumentach(const TArgumenty &argumenty);

// Applies the arguments to the windows made by UtworzOkna(), before the main window is shown.
void ZastosujArgumenty(const TArgumenty &argumenty);
