/*
 * Exports and imports a picture set or a child's journal from the command line. Each command
 * checks its arguments, resolves the profile where one is required, calls the matching exchange
 * function and prints what that put in its report. A wrong call or a missing profile gives code 2,
 * a failed exchange 1 and success 0. Errors go to stderr and results to stdout, so a script can
 * separate them.
 */
#include "workshop/polecenia_wymiany.h"

#include <QFileInfo>

#include <cstdio>

#include "profil/nazwa_profilu.h"
#include "workshop/dziennik_plik.h"
#include "workshop/teksty.h"
#include "workshop/zestaw_plik.h"

namespace {

// Writes UTF-8 bytes directly, so Polish letters do not depend on the locale, and flushes at once
// so that the line is out even if the next step takes long.
void WypiszWymiany(FILE *strumien, const QString &tekst)
{
    const QByteArray wiersz = tekst.toUtf8() + '\n';
    std::fwrite(wiersz.constData(), 1, size_t(wiersz.size()), strumien);
    std::fflush(strumien);
}

// Hands the code back, so that callers can report and return in one expression.
int BladWywolania(const QString &tekst, int kod)
{
    WypiszWymiany(stderr, QStringLiteral("zobrilo-pracownia: ") + tekst);
    return kod;
}

// The child as the viewer opens it ("ania" is "Ania"); a name without a profile is code 2.
bool ProfilWywolania(const QString &podany, QString *nazwa)
{
    *nazwa = ImieProfilu(podany);
    // The name is checked before a file path is made from it.
    if (const QString zla = BladNazwyProfilu(*nazwa); !zla.isEmpty()) {
        BladWywolania(zla, 2);
        return false;
    }
    // Without this test a misspelt name would go on to the exchange as if the child existed.
    if (!QFileInfo(PlikProfilu(*nazwa)).isFile()) {
        BladWywolania(Pracownia::tr("nie ma profilu %1 (%2)").arg(*nazwa, PlikProfilu(*nazwa)), 2);
        return false;
    }
    return true;
}

} // namespace

int PolecenieEksportujZestaw(const QStringList &argumenty)
{
    if (argumenty.size() != 2)
        return BladWywolania(Pracownia::tr("--eksportuj-zestaw wymaga dwóch argumentów: PROFIL PLIK"), 2);
    QString nazwa;
    if (!ProfilWywolania(argumenty.at(0), &nazwa))
        return 2;
    TRaportWymiany raport;
    QString blad;
    if (!EksportujZestaw(nazwa, argumenty.at(1), &raport, &blad))
        return BladWywolania(blad, 1);
    // What was left out is told before the closing line, and the export still counts as
    // successful.
    if (!raport.pominiete.isEmpty())
        WypiszWymiany(stdout, raport.Opis());
    WypiszWymiany(stdout, Pracownia::tr("Zapisano zestaw: %1").arg(argumenty.at(1)));
    return 0;
}

int PolecenieImportujZestaw(const QStringList &argumenty)
{
    QStringList pozycyjne;
    QString profil;
    for (int i = 0; i < argumenty.size(); ++i) {
        // A "--profil" at the very end has no value, fails this condition and is refused below as
        // an unknown option with code 2.
        if (argumenty.at(i) == QLatin1String("--profil") && i + 1 < argumenty.size())
            profil = argumenty.at(++i);
        else if (argumenty.at(i).startsWith(QLatin1String("--")))
            return BladWywolania(Pracownia::tr("nieznane wywołanie --importuj-zestaw: %1").arg(argumenty.at(i)), 2);
        else
            pozycyjne << argumenty.at(i);
    }
    if (pozycyjne.size() != 2)
        return BladWywolania(Pracownia::tr("--importuj-zestaw wymaga dwóch argumentów: PLIK KATALOG [--profil NAZWA]"), 2);
    TRaportWymiany raport;
    QString blad;
    // Without "--profil" the profile is passed as an empty string, and it is not looked up here as
    // in the other commands.
    if (!ImportujZestaw(pozycyjne.at(0), pozycyjne.at(1), profil, &raport, &blad))
        return BladWywolania(blad, 1);
    WypiszWymiany(stdout, raport.Opis());
    return 0;
}

int PolecenieEksportujDziennik(const QStringList &argumenty)
{
    QStringList pozycyjne;
    bool zNagraniami = false;
    // The option may stand anywhere; what remains must be exactly the profile and the file, in
    // that order.
    for (const QString &a : argumenty) {
        if (a == QLatin1String("--z-nagraniami"))
            zNagraniami = true;
        else if (a.startsWith(QLatin1String("--")))
            return BladWywolania(Pracownia::tr("nieznane wywołanie --eksportuj-dziennik: %1").arg(a), 2);
        else
            pozycyjne << a;
    }
    if (pozycyjne.size() != 2)
        return BladWywolania(Pracownia::tr("--eksportuj-dziennik wymaga dwóch argumentów: PROFIL PLIK [--z-nagraniami]"), 2);
    QString nazwa;
    if (!ProfilWywolania(pozycyjne.at(0), &nazwa))
        return 2;
    TRaportWymiany raport;
    QString blad;
    if (!EksportujDziennik(nazwa, pozycyjne.at(1), zNagraniami, &raport, &blad))
        return BladWywolania(blad, 1);
    // Two entries left out print as "Pominięte (2): a; b".
    if (!raport.pominiete.isEmpty())
        WypiszWymiany(stdout, Pracownia::tr("Pominięte (%1): %2").arg(raport.pominiete.size()).arg(raport.pominiete.join(QStringLiteral("; "))));
    WypiszWymiany(stdout, Pracownia::tr("Zapisano dziennik (%1 plików): %2").arg(raport.dodane.size()).arg(pozycyjne.at(1)));
    return 0;
}

int PolecenieImportujDziennik(const QStringList &argumenty)
{
    if (argumenty.size() != 2)
        return BladWywolania(Pracownia::tr("--importuj-dziennik wymaga dwóch argumentów: PLIK PROFIL"), 2);
    QString nazwa;
    // The profile comes second here, after the file, the reverse of the export. It must already
    // exist, since an import does not create a child.
    if (!ProfilWywolania(argumenty.at(1), &nazwa))
        return 2;
    TRaportWymiany raport;
    QString blad;
    if (!ImportujDziennik(argumenty.at(0), nazwa, &raport, &blad))
        return BladWywolania(blad, 1);
    WypiszWymiany(stdout, raport.Opis());
    return 0;
}
