#include "workshop/uruchomienie.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

TWywolanie WywolanieZobrilo(const QString &katalogProgramu, const QString &profil, bool pokazMi)
{
    TWywolanie w;
    w.katalog = katalogProgramu;
    // Only that folder is searched, never PATH: another "zobrilo" there is not ours. The search
    // adds the system's own ending of a program's name.
    w.program = QStandardPaths::findExecutable(QStringLiteral("zobrilo"), {katalogProgramu});
    if (pokazMi)
        w.argumenty << QStringLiteral("--pokaz-mi");
    // One argument with its value: a name that looks like an option ("-reverse") is still the
    // name, whatever reads the command line.
    w.argumenty << QStringLiteral("--profil=") + profil;
    return w;
}

bool Uruchom(const TWywolanie &wywolanie, QString *blad)
{
    if (wywolanie.program.isEmpty()) {
        if (blad)
            *blad = QCoreApplication::translate("TFDzieci", "Nie znaleziono programu zobrilo obok pracowni (%1).")
                        .arg(QDir::toNativeSeparators(wywolanie.katalog));
        return false;
    }
    QProcess proces;
    proces.setProgram(wywolanie.program);
    proces.setArguments(wywolanie.argumenty);
    if (!proces.startDetached()) {
        if (blad)
            *blad = QCoreApplication::translate("TFDzieci", "Nie udało się uruchomić %1: %2")
                        .arg(QDir::toNativeSeparators(wywolanie.program), proces.errorString());
        return false;
    }
    return true;
}
