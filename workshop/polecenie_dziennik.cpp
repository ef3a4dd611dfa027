/*
 * Reads a profile name, an optional period and a choice of table from the arguments, loads that
 * profile's sittings and writes one TSV table to stdout. The checks run from the arguments to the
 * name to the profile's file, and the first that fails ends the call with 2 before a sitting is
 * read. Errors and notes go to stderr through Uwaga, so stdout carries nothing but the table and
 * can be piped.
 */
#include "workshop/polecenie_dziennik.h"

#include <QDate>
#include <QFileInfo>

#include <cstdio>

#include "profil/nazwa_profilu.h"
#include "profil/odczyt_dziennika.h"
#include "profil/postep_glosek.h"
#include "workshop/teksty.h"

namespace {

void Uwaga(const QString &tekst)
{
    const QByteArray wiersz = "zobrilo-pracownia: " + tekst.toUtf8() + '\n';
    std::fwrite(wiersz.constData(), 1, size_t(wiersz.size()), stderr);
}

int Blad(const QString &tekst)
{
    Uwaga(tekst);
    return 2;
}

} // namespace

int PolecenieDziennik(const QStringList &argumenty)
{
    if (argumenty.isEmpty())
        return Blad(Pracownia::tr("--dziennik wymaga imienia dziecka: --dziennik NAZWA [--od RRRR-MM-DD] [--do RRRR-MM-DD] [--gloski]"));
    // The child as the viewer opens it: "ania" is the profile "Ania".
    const QString nazwa = ImieProfilu(argumenty.first());
    // A date left invalid means that end of the period is open.
    QDate od, do_;
    bool gloski = false;
    for (int i = 1; i < argumenty.size(); ++i) {
        const QString opcja = argumenty.at(i);
        if (opcja == QLatin1String("--gloski")) {
            gloski = true;
            continue;
        }
        // The test for a following value is part of the same condition, so "--od" as the last
        // argument is refused here and at(++i) below stays within the list.
        if ((opcja != QLatin1String("--od") && opcja != QLatin1String("--do")) || i + 1 >= argumenty.size())
            return Blad(Pracownia::tr("nieznane wywołanie --dziennik: %1").arg(opcja));
        const QString wartosc = argumenty.at(++i);
        const QDate data = QDate::fromString(wartosc, QStringLiteral("yyyy-MM-dd"));
        // A day that does not exist, such as 30 February, also comes out of fromString invalid.
        if (!data.isValid())
            return Blad(Pracownia::tr("%1 wymaga daty RRRR-MM-DD, a nie %2").arg(opcja, wartosc));
        (opcja == QLatin1String("--od") ? od : do_) = data;
    }
    // A period that ends before it begins holds no sitting: an empty table would read as a child
    // who did nothing.
    if (od.isValid() && do_.isValid() && od > do_)
        return Blad(Pracownia::tr("--od %1 jest po --do %2").arg(od.toString(Qt::ISODate), do_.toString(Qt::ISODate)));
    const QString blad = BladNazwyProfilu(nazwa);
    if (!blad.isEmpty())
        return Blad(blad);
    if (!QFileInfo(PlikProfilu(nazwa)).isFile())
        return Blad(Pracownia::tr("nie ma profilu %1 (%2)").arg(nazwa, PlikProfilu(nazwa)));
    // The words' states come from every sitting up to the period's end: a word known before the
    // period is known in it.
    QList<TSesja> sesje = CzytajSesje(KatalogDziennika(nazwa), {}, do_);
    QList<TSesja> wczesniejsze;
    // Takes from the front and stops at the first sitting on or after `od`, so it relies on the
    // oldest coming first. With `od` on the 10th, sittings of the 8th, 9th and 10th leave two in
    // wczesniejsze and one in sesje.
    while (od.isValid() && !sesje.isEmpty() && sesje.first().Poczatek().date() < od)
        wczesniejsze.append(sesje.takeFirst());
    for (const TSesja &s : sesje) {
        // Only the sittings left in the period are looked at, and the first hit ends the loop.
        if (s.zegarCofniety) {
            Uwaga(Pracownia::tr("uwaga: zegar komputera cofnął się w czasie sesji %1; czas przed cofnięciem liczy się jako 0 s")
                      .arg(QFileInfo(s.plik).fileName()));
            break;
        }
    }
    for (const TSesja &s : sesje) {
        if (s.przycieta) {
            Uwaga(Pracownia::tr("uwaga: plik %1 jest dłuższy niż %2 MiB; przeczytano jego początek")
                      .arg(QFileInfo(s.plik).fileName())
                      .arg(NajwiekszaSesja / (1024 * 1024)));
            break;
        }
    }
    // The earlier sittings go to the word table alone; the sound table counts the period's own
    // tries.
    const QByteArray tsv = gloski ? TabelaGlosekTsv(TabelaGlosek(sesje)) : TabelaSlowTsv(TabelaSlow(sesje, wczesniejsze));
    std::fwrite(tsv.constData(), 1, size_t(tsv.size()), stdout);
    std::fflush(stdout);
    return 0;
}
