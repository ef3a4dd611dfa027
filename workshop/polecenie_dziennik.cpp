#include "workshop/polecenie_dziennik.h"

#include <QDate>
#include <QFileInfo>

#include <cstdio>

#include "profil/nazwa_profilu.h"
#include "profil/odczyt_dziennika.h"
#include "workshop/teksty.h"

namespace {

int Blad(const QString &tekst)
{
    const QByteArray wiersz = "zobrilo-pracownia: " + tekst.toUtf8() + '\n';
    std::fwrite(wiersz.constData(), 1, size_t(wiersz.size()), stderr);
    return 2;
}

} // namespace

int PolecenieDziennik(const QStringList &argumenty)
{
    if (argumenty.isEmpty())
        return Blad(Pracownia::tr("--dziennik wymaga imienia dziecka: --dziennik NAZWA [--od RRRR-MM-DD] [--do RRRR-MM-DD]"));
    // The child as the viewer opens it: "ania" is the profile "Ania".
    const QString nazwa = ImieProfilu(argumenty.first());
    QDate od, do_;
    for (int i = 1; i < argumenty.size(); i += 2) {
        const QString opcja = argumenty.at(i);
        if ((opcja != QLatin1String("--od") && opcja != QLatin1String("--do")) || i + 1 >= argumenty.size())
            return Blad(Pracownia::tr("nieznane wywołanie --dziennik: %1").arg(opcja));
        const QDate data = QDate::fromString(argumenty.at(i + 1), QStringLiteral("yyyy-MM-dd"));
        if (!data.isValid())
            return Blad(Pracownia::tr("%1 wymaga daty RRRR-MM-DD, a nie %2").arg(opcja, argumenty.at(i + 1)));
        (opcja == QLatin1String("--od") ? od : do_) = data;
    }
    const QString blad = BladNazwyProfilu(nazwa);
    if (!blad.isEmpty())
        return Blad(blad);
    if (!QFileInfo(PlikProfilu(nazwa)).isFile())
        return Blad(Pracownia::tr("nie ma profilu %1 (%2)").arg(nazwa, PlikProfilu(nazwa)));
    const QByteArray tsv = TabelaSlowTsv(TabelaSlow(CzytajSesje(KatalogDziennika(nazwa), od, do_)));
    std::fwrite(tsv.constData(), 1, size_t(tsv.size()), stdout);
    std::fflush(stdout);
    return 0;
}
