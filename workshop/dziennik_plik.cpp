/*
 * Moves a child's log between computers as one ZIP archive. Export gathers the session files, and
 * the recordings when asked, puts a short description in front and hands the list to
 * ZapiszArchiwum. Import opens such an archive, accepts it by the first line of that description,
 * then sorts the entries into sessions, recordings and the rest, and adds them to an existing
 * profile's log without replacing what is there. New files wait in a TZapisWKatalogu until the
 * final commit, so a failure on the way leaves the log as it was. Both directions fill the same
 * kind of report.
 */
#include "workshop/dziennik_plik.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

#include "platform/pliki.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "workshop/archiwum.h"
#include "workshop/teksty.h"

namespace {

// One character flagged by BajtNiedekodowany is enough to reject the name. Export then leaves out
// that file alone and reports it, since entry names in the archive must be UTF-8.
bool NazwaWUtf8(const QString &nazwa)
{
    return std::none_of(nazwa.cbegin(), nazwa.cend(), [](QChar c) { return BajtNiedekodowany(c.unicode()); });
}

// The n-th name of a file under the log's rule for a second sitting of one millisecond:
// "2026-12-17T15-20-01.123.tsv", "2026-12-17T15-20-01.123-2.tsv"...
QString NazwaNumer(const QString &nazwa, int numer)
{
    if (numer == 1)
        return nazwa;
    const qsizetype ukosnik = nazwa.lastIndexOf(QLatin1Char('/'));
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    // A dot counts as the start of an extension only after at least one character of the file name
    // itself. For "a.b/c" the dot lies before the slash and for "a/.wav" right after it, so the
    // number goes at the very end: "a.b/c-2", "a/.wav-2".
    const qsizetype koniec = kropka > ukosnik + 1 ? kropka : nazwa.size();
    return nazwa.left(koniec) + QLatin1Char('-') + QString::number(numer) + nazwa.mid(koniec);
}

// The plain name counts as number 1, so the last name tried ends in "-100".
constexpr int NajwiecejNumerow = 100;

} // namespace

bool EksportujDziennik(const QString &nazwaProfilu, const QString &plik, bool zNagraniami, TRaportWymiany *raport,
                       QString *blad)
{
    TRaportWymiany pusty;
    TRaportWymiany &r = raport ? *raport : pusty;
    // Cleared before the first check, so a refused call leaves no entries from an earlier one.
    r = TRaportWymiany();
    if (const QString zla = BladNazwyProfilu(nazwaProfilu); !zla.isEmpty())
        return BladWymiany(blad, zla);
    if (!QFileInfo(PlikProfilu(nazwaProfilu)).isFile())
        return BladWymiany(blad, Pracownia::tr("nie ma profilu %1 (%2)").arg(nazwaProfilu, QDir::toNativeSeparators(PlikProfilu(nazwaProfilu))));
    const QString katalog = KatalogDziennika(nazwaProfilu);
    QList<TWpisDoArchiwum> wpisy;
    // ImportujDziennik reads only the first line, which must stay two fields parted by a tab; the
    // profile's name below it is not used there.
    const QByteArray opis = "zobrilo-dziennik\t" + QByteArray::number(WersjaDziennika) + "\nimie\t" + nazwaProfilu.toUtf8() + "\n";
    wpisy << TWpisDoArchiwum{QString::fromLatin1(PlikOpisuZestawu), {}, opis, true, true};
    QStringList sesje = QDir(katalog).entryList({QStringLiteral("*.tsv")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString &s : std::as_const(sesje)) {
        if (!NazwaWUtf8(s)) {
            r.pominiete << Pracownia::tr("%1: nazwa nie jest zapisana w UTF-8").arg(NazwaDoPokazania(s));
            continue;
        }
        wpisy << TWpisDoArchiwum{s, katalog + QLatin1Char('/') + s, {}, true, true};
    }
    if (zNagraniami) {
        const QString nagrania = katalog + QLatin1Char('/') + QLatin1String(KatalogNagranDziennika);
        QDirIterator i(nagrania, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList pliki;
        while (i.hasNext())
            pliki << i.next();
        // QDirIterator promises no order; sorting gives the same log the same order of entries
        // each time.
        pliki.sort();
        for (const QString &p : std::as_const(pliki)) {
            // The path keeps the recordings folder in front, which is the prefix import uses to
            // recognise a recording.
            const QString wzgledna = QDir(katalog).relativeFilePath(p);
            if (!NazwaWUtf8(wzgledna)) {
                r.pominiete << Pracownia::tr("%1: nazwa nie jest zapisana w UTF-8").arg(NazwaDoPokazania(wzgledna));
                continue;
            }
            // Sound does not shrink much and packing it costs time.
            wpisy << TWpisDoArchiwum{wzgledna, p, {}, false, true};
        }
    }
    for (const TWpisDoArchiwum &w : std::as_const(wpisy))
        if (!w.plik.isEmpty())
            r.dodane << w.nazwa;
    return ZapiszArchiwum(plik, wpisy, blad);
}

bool ImportujDziennik(const QString &plik, const QString &nazwaProfilu, TRaportWymiany *raport, QString *blad)
{
    TRaportWymiany pusty;
    TRaportWymiany &r = raport ? *raport : pusty;
    r = TRaportWymiany();
    if (const QString zla = BladNazwyProfilu(nazwaProfilu); !zla.isEmpty())
        return BladWymiany(blad, zla);
    if (!QFileInfo(PlikProfilu(nazwaProfilu)).isFile())
        return BladWymiany(blad, Pracownia::tr("nie ma profilu %1 (%2)").arg(nazwaProfilu, QDir::toNativeSeparators(PlikProfilu(nazwaProfilu))));
    TArchiwum archiwum;
    if (!archiwum.Otworz(plik, blad))
        return false;
    const auto odmowa = [&](const QString &powod) {
        return BladWymiany(blad, Pracownia::tr("Nie można przyjąć „%1”: %2").arg(QDir::toNativeSeparators(plik), powod));
    };
    const TWpisArchiwum *wpisOpisu = archiwum.Wpis(QString::fromLatin1(PlikOpisuZestawu));
    if (!wpisOpisu)
        return odmowa(Pracownia::tr("brak opisu dziennika %1").arg(QLatin1String(PlikOpisuZestawu)));
    QByteArray opis;
    QString powod;
    if (!archiwum.Czytaj(*wpisOpisu, &opis, 64 * 1024, &powod))
        return odmowa(powod);
    {
        // Trimming also drops a '\r' before the line's end.
        const QList<QByteArray> pierwszy = opis.left(opis.indexOf('\n')).trimmed().split('\t');
        if (pierwszy.size() != 2 || pierwszy.at(0) != "zobrilo-dziennik")
            return odmowa(Pracownia::tr("to nie jest plik dziennika Zobrilo"));
        bool liczba = false;
        const int wersja = pierwszy.at(1).toInt(&liczba);
        if (!liczba || wersja < 1)
            return odmowa(Pracownia::tr("nieznana wersja pliku dziennika: %1").arg(QString::fromUtf8(pierwszy.at(1))));
        if (wersja > WersjaDziennika)
            return odmowa(Pracownia::tr("plik dziennika ma wersję %1, nowszą niż ta, którą zna ten program (%2); "
                                        "potrzebna jest nowsza Pracownia Zobrilo")
                              .arg(wersja)
                              .arg(WersjaDziennika));
    }

    const QFileDevice::Permissions wlasciciela = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Created only after the description is accepted, so a refused archive makes no folders. Each
    // early return below destroys this object uncommitted, which takes back the files written so
    // far.
    TZapisWKatalogu zapis(KatalogDziennika(nazwaProfilu), wlasciciela, wlasciciela | QFileDevice::ExeOwner);
    if (!zapis.Katalog(&powod))
        return BladWymiany(blad, powod);
    const QString naglowek = QString::fromLatin1(NaglowekDziennika);
    for (const TWpisArchiwum &w : archiwum.Wpisy()) {
        // The description is recognised by address, so Wpis() has to point into the same list that
        // Wpisy() returns.
        if (w.katalog || &w == wpisOpisu)
            continue;
        const bool sesja = !w.nazwa.contains(QLatin1Char('/')) && w.nazwa.endsWith(QLatin1String(".tsv"));
        const bool nagranie = w.nazwa.startsWith(QLatin1String(KatalogNagranDziennika) + QLatin1Char('/'))
                              && w.nazwa.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
        if (!sesja && !nagranie) {
            r.pominiete << Pracownia::tr("%1: to nie jest sesja ani nagranie dziennika").arg(w.nazwa);
            continue;
        }
        QByteArray poczatek;
        if (!archiwum.Poczatek(w, int(qstrlen(NaglowekDziennika)) + 2, &poczatek, &powod))
            return BladWymiany(blad, powod);
        // The header must be the whole first line: after it comes the end of the file, '\n' or
        // '\r'. The size is compared first because at() may not be called past the end.
        if (sesja && !(poczatek.startsWith(NaglowekDziennika)
                       && (poczatek.size() == naglowek.size() || poczatek.at(naglowek.size()) == '\n' || poczatek.at(naglowek.size()) == '\r'))) {
            r.pominiete << Pracownia::tr("%1: to nie jest plik sesji dziennika").arg(w.nazwa);
            continue;
        }
        if (nagranie && !WygladaNaWav(poczatek)) {
            r.pominiete << Pracownia::tr("%1: to nie jest nagranie WAV").arg(w.nazwa);
            continue;
        }
        QByteArray hasz;
        // Computed once before the loop, as it may be compared with several numbered files.
        if (!archiwum.Hasz(w, &hasz, &powod))
            return BladWymiany(blad, powod);
        bool zrobione = false;
        // Stops at the first name that is free or already holds the same data. If "x.tsv" differs
        // and "x-2.tsv" is equal, nothing is written; if "x-2.tsv" is free, the entry goes there
        // and is reported under `obok`. A name taken by something other than a plain file gives an
        // empty hash, which matches no entry, so the next number is tried.
        for (int numer = 1; numer <= NajwiecejNumerow && !zrobione; ++numer) {
            const QString nazwa = NazwaNumer(w.nazwa, numer);
            if (zapis.Wolne(nazwa)) {
                if (!zapis.Dodaj(nazwa, [&](QIODevice &d, QString *b) { return archiwum.Rozpakuj(w, d, b); }, &powod))
                    return BladWymiany(blad, powod);
                if (numer == 1)
                    r.dodane << nazwa;
                else
                    r.obok << qMakePair(w.nazwa, nazwa);
                zrobione = true;
            } else if (zapis.HaszPliku(nazwa) == hasz) {
                r.takieSame << w.nazwa;
                zrobione = true;
            }
        }
        if (!zrobione)
            r.pominiete << Pracownia::tr("%1: za wiele innych plików o tej nazwie").arg(w.nazwa);
    }
    // Until this succeeds nothing stands under its final name, so the report's lists of added
    // files hold only when the function returns true.
    if (!zapis.Zatwierdz(&powod))
        return BladWymiany(blad, powod);
    return true;
}
