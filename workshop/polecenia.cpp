/*
 * Adds a photo or records a word without opening a window. Both public functions put their option
 * back in front of the arguments and share one routine, which parses everything, checks the call
 * and the folder, and only then imports or records. Recording is asynchronous, so a local event
 * loop runs until the recorder signals its end. Messages go to stderr and the outcome is the exit
 * code.
 */
#include "workshop/polecenia.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

#include "sound/nagrywanie.h"
#include "workshop/zapis.h"
#include "workshop/slowo.h"
#include "workshop/teksty.h"
#include "workshop/zdjecie.h"

namespace {

void Napisz(const QString &tekst)
{
    QTextStream bledy(stderr);
    bledy << tekst << Qt::endl;
}

// Returns the code as well, so a parsing error can be reported and returned in one statement.
int Uzycie(const QString &powod)
{
    Napisz(powod);
    Napisz(Pracownia::tr("Użycie: zobrilo-pracownia --add ZDJĘCIE --word SŁOWO KATALOG\n"
                          "       zobrilo-pracownia --record --word SŁOWO KATALOG"));
    return 2;
}

} // namespace

namespace {

int WykonajPolecenieZapisu(const QStringList &argumenty)
{
    QString zdjecie, slowo, katalog;
    bool dodaj = false, nagraj = false, maSlowo = false;
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString &a = argumenty.at(i);
        // The next argument is taken as the value whatever it looks like, so a word may begin with
        // dashes; ++i keeps it from being read again as an option.
        if (a == QLatin1String("--add") || a == QLatin1String("--word")) {
            if (i + 1 >= argumenty.size())
                return Uzycie(Pracownia::tr("Po %1 brak wartości.").arg(a));
            if (a == QLatin1String("--add")) {
                dodaj = true;
                zdjecie = argumenty.at(++i);
            } else {
                maSlowo = true;
                slowo = argumenty.at(++i);
            }
        } else if (a == QLatin1String("--record")) {
            // A second folder is refused here too, as an unknown argument.
            nagraj = true;
        } else if (a.startsWith(QLatin1String("--")) || !katalog.isEmpty()) {
            return Uzycie(Pracownia::tr("Nieznany argument: %1").arg(a));
        } else {
            katalog = a;
        }
    }
    // Equal flags mean both options or neither; exactly one has to be given.
    if (dodaj == nagraj)
        return Uzycie(Pracownia::tr("Podaj --add albo --record."));
    if (!maSlowo)
        return Uzycie(Pracownia::tr("Brak --word."));
    if (katalog.isEmpty())
        return Uzycie(Pracownia::tr("Brak katalogu."));
    if (!QFileInfo(katalog).isDir()) {
        Napisz(Pracownia::tr("Nie ma katalogu „%1”.").arg(katalog));
        return 2;
    }

    QString blad;
    if (dodaj) {
        QString plik;
        // The false means that replacing an existing picture is not permitted: nobody is there to
        // be asked.
        if (!Zdjecie::Importuj(zdjecie, katalog, slowo, false, &blad, &plik)) {
            Napisz(blad);
            return 1;
        }
        return 0;
    }

    const QString rdzen = SprawdzSlowo(slowo, &blad);
    if (!blad.isEmpty()) {
        Napisz(blad);
        return 1;
    }
    TNagrywanie nagrywanie;
    QEventLoop petla;
    bool zapisano = false;
    QString komunikat;
    QObject::connect(&nagrywanie, &TNagrywanie::Zakonczone, &petla, [&](bool z, const QString &k) {
        zapisano = z;
        komunikat = k;
        petla.quit();
    });
    // No undo record is requested, because nothing could use it once the command has ended.
    if (!nagrywanie.Start(ZapisSlowa(katalog, rdzen, nullptr), &blad)) {
        Napisz(blad);
        return 1;
    }
    Napisz(Pracownia::tr("Nagrywanie „%1”… (koniec po 1,5 s ciszy albo po 10 s)").arg(rdzen));
    // Waits here while the recorder works; the handler above stores the result before it ends the
    // loop.
    petla.exec();
    if (!zapisano) {
        Napisz(komunikat);
        return 1;
    }
    return 0;
}

} // namespace

int PolecenieDodaj(const QStringList &argumenty)
{
    // For "kot.jpg --word kot Folder" the routine sees "--add kot.jpg --word kot Folder", as if
    // typed in full.
    return WykonajPolecenieZapisu(QStringList{QStringLiteral("--add")} + argumenty);
}

int PolecenieNagraj(const QStringList &argumenty)
{
    return WykonajPolecenieZapisu(QStringList{QStringLiteral("--record")} + argumenty);
}
