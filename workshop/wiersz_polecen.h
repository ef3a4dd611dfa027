#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The command line of zobrilo-pracownia. Without an option it opens the window on a folder;
// with one of the options below it does that one thing without a window and exits.
//
// A new command is one more entry in Polecenia() (wiersz_polecen.cpp): its option, a line of
// help and a function that takes the arguments after the option and returns the exit code.
struct TPolecenie
{
    QString opcja;   // "--check"
    QString skladnia; // "--check KATALOG", for the help text
    QString opis;
    int (*wykonaj)(const QStringList &argumenty);
};

const QList<TPolecenie> &Polecenia();

// The folder the window opens without an argument: Zasoby under the current directory when
// there is one, else the per-user base that the launcher fills.
QString DomyslnyKatalog();

// `--check KATALOG`: one finding a line, CATEGORY<TAB>file[<TAB>file], names as stored; exit
// 0 without findings, 1 with findings, 2 when the folder cannot be read.
int PolecenieSprawdz(const QStringList &argumenty);

// The whole program: a command, or the window.
int UruchomPracownie(int argc, char **argv);
