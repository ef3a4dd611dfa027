/*
 * Carries a child's word set between computers as one archive, and reads such an archive back into
 * a picture folder. The export walks the profile's pictures, collects them with their recordings
 * and sounds, and describes them in a tab-separated manifest that also holds the profile's
 * options. The import parses that manifest first and lets it decide which entries are taken; files
 * already in the folder win over those of the archive. New files and sound lines go through one
 * TZapisWKatalogu, confirmed once at the end, and only then is a profile written. Both directions
 * record what they did or passed over in a TRaportWymiany.
 */
#include "workshop/zestaw_plik.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <functional>

#include "platform/pliki.h"
#include "podstawa/gloski.h"
#include "podstawa/nazwy_obrazkow.h"
#include "profil/nazwa_profilu.h"
#include "workshop/archiwum.h"
#include "workshop/teksty.h"

namespace {

// The options a profile made from the file gets, written with the profile file's own keys and
// values (profil/tprofil.h): not the picture folder, which is the one imported into, nor the
// set, which is the words imported.
bool OpcjaZestawu(const TWartoscProfilu &w)
{
    return w.klucz != QLatin1String("katalog") && w.sekcja != QLatin1String("zestaw");
}

// The part before the last slash: "a/b/kot.jpg" gives "a/b", and "kot.jpg" gives an empty
// category, which stands for the folder itself.
QString KategoriaZestawu(const QString &wzgledna)
{
    const qsizetype ukosnik = wzgledna.lastIndexOf(QLatin1Char('/'));
    return ukosnik < 0 ? QString() : wzgledna.left(ukosnik);
}

QString NazwaPlikuZestawu(const QString &wzgledna)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole name.
    return wzgledna.mid(wzgledna.lastIndexOf(QLatin1Char('/')) + 1);
}

// Joins what the two functions above split. An empty category adds no slash, since "/kot.jpg"
// would match no entry named "kot.jpg".
QString SciezkaZestawu(const QString &kategoria, const QString &nazwa)
{
    return kategoria.isEmpty() ? nazwa : kategoria + QLatin1Char('/') + nazwa;
}

bool JestJpgZestawu(const QString &nazwa)
{
    // The length test refuses a string that is nothing but the extension.
    return nazwa.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) && nazwa.size() > 4;
}

// The manifest is a few lines a word; anything far larger is no manifest.
constexpr qint64 NajwiekszyOpis = 8 * 1024 * 1024;

struct TSlowoZestawu
{
    QString obrazek; // relative to the folder
    QVector<TGloskaSlowa> gloski;
};

// The manifest as read, in its own order. The options are still plain key and value texts here;
// their values are judged only when ImportujZestaw sets them in a profile.
struct TOpisZestawu
{
    QList<TSlowoZestawu> slowa;
    QList<QPair<QString, QString>> opcje;
};

// Reads the manifest's lines; refuses another kind of file and a newer version.
bool CzytajOpis(const QByteArray &dane, TOpisZestawu *opis, QString *blad)
{
    // Stateless makes a sequence cut off at the end of the data an error as well, instead of being
    // held back for a next call that never comes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8(dane);
    if (utf8.hasError())
        return BladWymiany(blad, Pracownia::tr("opis zestawu nie jest tekstem UTF-8"));
    const QStringList wiersze = tekst.split(QLatin1Char('\n'));
    bool naglowek = false;
    QSet<QString> obrazki;
    for (QString wiersz : wiersze) {
        // Line ends of CR LF are accepted too; a CR left in place would become part of the last
        // field.
        if (wiersz.endsWith(QLatin1Char('\r')))
            wiersz.chop(1);
        if (wiersz.isEmpty() || wiersz.startsWith(QLatin1Char('#')))
            continue;
        const QStringList pola = wiersz.split(QLatin1Char('\t'));
        if (!naglowek) {
            // The first line that is neither blank nor a remark must be the header, a name and a
            // version with one tab between. Nothing is taken from the file before it has passed.
            if (pola.size() != 2 || pola.at(0) != QLatin1String("zobrilo-zestaw"))
                return BladWymiany(blad, Pracownia::tr("to nie jest plik zestawu Zobrilo"));
            bool liczba = false;
            const int wersja = pola.at(1).toInt(&liczba);
            // toInt gives 0 for text that is no number, and the flag tells that apart; zero and
            // negative versions are refused as well.
            if (!liczba || wersja < 1)
                return BladWymiany(blad, Pracownia::tr("nieznana wersja pliku zestawu: %1").arg(pola.at(1)));
            if (wersja > WersjaZestawu)
                return BladWymiany(blad, Pracownia::tr("plik zestawu ma wersję %1, nowszą niż ta, którą zna ten program (%2); "
                                                         "potrzebna jest nowsza Pracownia Zobrilo")
                                               .arg(wersja)
                                               .arg(WersjaZestawu));
            naglowek = true;
            continue;
        }
        // Lines of an unknown kind fall through both branches without an error. A word line may
        // have more fields than are read here, while an option line must have exactly three.
        if (pola.at(0) == QLatin1String("slowo") && pola.size() >= 2) {
            TSlowoZestawu slowo;
            slowo.obrazek = pola.at(1);
            // The first line of a picture holds and a repeated one is dropped, so no word enters
            // the set twice. Names without the .jpg ending are dropped here without a message; if
            // the archive has such a file, the import later lists it as not belonging to the set.
            if (!JestJpgZestawu(slowo.obrazek) || obrazki.contains(slowo.obrazek))
                continue;
            // A missing or unreadable sounds field does not cost the word: its sounds are worked
            // out from the file name, without the category, so "zwierzeta/kot.jpg" is treated as
            // "kot".
            if (pola.size() < 3 || !CzytajGloski(pola.at(2), &slowo.gloski))
                slowo.gloski = GloskiSlowa(RdzenNazwy(NazwaPlikuZestawu(slowo.obrazek)));
            obrazki.insert(slowo.obrazek);
            opis->slowa << slowo;
        } else if (pola.at(0) == QLatin1String("opcja") && pola.size() == 3) {
            opis->opcje << qMakePair(pola.at(1), pola.at(2));
        }
    }
    // Reached without a header when the data is empty or holds only blank lines and remarks.
    if (!naglowek)
        return BladWymiany(blad, Pracownia::tr("to nie jest plik zestawu Zobrilo"));
    return true;
}

// Whether the category's gloski.txt has a line for the picture, whether or not the picture is there.
bool MaWierszGlosek(const QString &katalog, const QString &kategoria, const QString &nazwa)
{
    QFile plik;
    const QString folder = kategoria.isEmpty() ? katalog : katalog + QLatin1Char('/') + kategoria;
    if (!OtworzZwyklyDoOdczytu(plik, folder + QLatin1Char('/') + QLatin1String(PlikPoprawekGlosek)))
        return false;
    // The tab belongs to the search, so that only a whole name matches: "kot.jpg" followed by
    // anything else is another picture's line. The comparison is made on UTF-8 bytes, the form in
    // which the import writes these lines.
    const QByteArray poczatek = nazwa.toUtf8() + '\t';
    while (!plik.atEnd())
        if (plik.readLine(1024 * 1024).startsWith(poczatek))
            return true;
    return false;
}

} // namespace

// Builds one line of text for each list that has something in it, and one sentence when none has,
// so the result is never empty.
QString TRaportWymiany::Opis(bool krotko) const
{
    QStringList wiersze;
    // The short form hides only the names of files added or found identical. Names left out, or
    // stored under another name, are written in full in both forms, because the adult may need to
    // act on them.
    const auto lista = [krotko](const QStringList &nazwy) { return krotko ? QStringLiteral("…") : nazwy.join(QStringLiteral(", ")); };
    if (!dodane.isEmpty())
        wiersze << Pracownia::tr("Dodane (%1): %2").arg(dodane.size()).arg(lista(dodane));
    if (!takieSame.isEmpty())
        wiersze << Pracownia::tr("Już były, takie same (%1): %2").arg(takieSame.size()).arg(lista(takieSame));
    if (!zostawione.isEmpty())
        wiersze << Pracownia::tr("Pominięte, bo w katalogu jest inny plik o tej nazwie, który zostaje (%1): %2")
                       .arg(zostawione.size())
                       .arg(zostawione.join(QStringLiteral(", ")));
    if (!obok.isEmpty()) {
        QStringList pary;
        for (const auto &p : obok)
            pary << Pracownia::tr("%1 jako %2").arg(p.first, p.second);
        wiersze << Pracownia::tr("Inny plik o tej nazwie już był; dodane obok pod inną nazwą (%1): %2")
                       .arg(obok.size())
                       .arg(pary.join(QStringLiteral(", ")));
    }
    if (!pominiete.isEmpty())
        wiersze << Pracownia::tr("Pominięte (%1): %2").arg(pominiete.size()).arg(pominiete.join(QStringLiteral("; ")));
    if (!profil.isEmpty())
        wiersze << Pracownia::tr("Utworzono profil „%1”.").arg(profil);
    if (wiersze.isEmpty())
        wiersze << Pracownia::tr("Nic nie trzeba było dodać.");
    return wiersze.join(QLatin1Char('\n'));
}

bool EksportujZestaw(const QString &nazwaProfilu, const QString &plik, TRaportWymiany *raport, QString *blad)
{
    TRaportWymiany pusty;
    // The caller may pass no report; the code below then fills a local one and needs no null
    // checks. Clearing it first keeps the entries of an earlier run out.
    TRaportWymiany &r = raport ? *raport : pusty;
    r = TRaportWymiany();
    if (const QString zla = BladNazwyProfilu(nazwaProfilu); !zla.isEmpty())
        return BladWymiany(blad, zla);
    // Checked ahead of CzytajProfil, because nothing after that call looks at whether the read
    // went well, and the defaults it starts from would otherwise be exported as the child's.
    if (!QFileInfo(PlikProfilu(nazwaProfilu)).isFile())
        return BladWymiany(blad, Pracownia::tr("nie ma profilu %1 (%2)").arg(nazwaProfilu, QDir::toNativeSeparators(PlikProfilu(nazwaProfilu))));
    TProfil profil = TProfil::Domyslny();
    CzytajProfil(nazwaProfilu, profil);
    const QString katalog = QDir::fromNativeSeparators(profil.opcje.katalog);
    if (!QFileInfo(katalog).isDir())
        return BladWymiany(blad, Pracownia::tr("katalog obrazków dziecka „%1” nie istnieje").arg(QDir::toNativeSeparators(katalog)));

    const QStringList obrazki = ObrazkiZestawu(katalog, profil.zestaw);
    QList<TWpisDoArchiwum> wpisy;
    QByteArray opis = "zobrilo-zestaw\t" + QByteArray::number(WersjaZestawu) + "\n";
    opis += "# " + Pracownia::tr("Zestaw słów Zobrilo dziecka %1").arg(nazwaProfilu).toUtf8() + "\n";
    QHash<QString, QHash<QString, QVector<TGloskaSlowa>>> poprawki; // by category
    QHash<QString, QByteArray> wierszeGlosek;                      // gloski.txt lines by category
    for (const QString &obrazek : obrazki) {
        // The manifest and the sound lines are written as UTF-8, which cannot carry a name holding
        // undecoded bytes. Such a picture is reported and the rest of the set still goes out.
        const bool utf8 = std::none_of(obrazek.cbegin(), obrazek.cend(), [](QChar c) { return BajtNiedekodowany(c.unicode()); });
        if (!utf8) {
            r.pominiete << Pracownia::tr("%1: nazwa nie jest zapisana w UTF-8").arg(NazwaDoPokazania(obrazek));
            continue;
        }
        // A tab or a line break would break the manifest's line, and no import takes the name.
        if (std::any_of(obrazek.cbegin(), obrazek.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; })) {
            r.pominiete << Pracownia::tr("%1: znak sterujący w nazwie").arg(NazwaDoPokazania(obrazek));
            continue;
        }
        const QString kategoria = KategoriaZestawu(obrazek);
        const QString nazwa = NazwaPlikuZestawu(obrazek);
        const QString folder = kategoria.isEmpty() ? katalog : katalog + QLatin1Char('/') + kategoria;
        // Each category's corrections are read once, at its first picture, and kept for the later
        // ones. The reference taken below is used only within this turn of the loop, since a later
        // insert may move the table's contents.
        if (!poprawki.contains(kategoria))
            poprawki.insert(kategoria, CzytajPoprawkiGlosek(folder));
        const QHash<QString, QVector<TGloskaSlowa>> &kat = poprawki[kategoria];
        const QVector<TGloskaSlowa> gloski = GloskiObrazka(kat, nazwa);
        // Only a picture with a correction of its own gets a line in the archive's gloski.txt,
        // while its manifest line carries the sounds in any case. The import reads the manifest's
        // sounds and passes these gloski.txt files over.
        if (kat.contains(nazwa))
            wierszeGlosek[kategoria] += (nazwa + QLatin1Char('\t') + ZapiszGloski(gloski)).toUtf8() + '\n';
        wpisy << TWpisDoArchiwum{obrazek, folder + QLatin1Char('/') + nazwa, {}, false, false};
        const QString nagranie = RdzenNazwy(nazwa) + QStringLiteral(".wav");
        if (JestPlikiem(folder + QLatin1Char('/') + nagranie))
            wpisy << TWpisDoArchiwum{SciezkaZestawu(kategoria, nagranie), folder + QLatin1Char('/') + nagranie, {}, false, false};
        opis += ("slowo\t" + obrazek + QLatin1Char('\t') + ZapiszGloski(gloski)).toUtf8() + '\n';
    }
    // This must come before the sound files and the manifest are added, as the list would then no
    // longer be empty. When each picture was skipped, the report still holds the reasons.
    if (wpisy.isEmpty())
        return BladWymiany(blad, Pracownia::tr("zestaw dziecka %1 nie ma żadnego słowa").arg(nazwaProfilu));
    for (auto k = wierszeGlosek.cbegin(); k != wierszeGlosek.cend(); ++k)
        wpisy << TWpisDoArchiwum{SciezkaZestawu(k.key(), QString::fromLatin1(PlikPoprawekGlosek)), {}, k.value(), true, false};
    for (const TWartoscProfilu &w : WartosciProfilu(profil))
        if (OpcjaZestawu(w))
            opis += ("opcja\t" + w.klucz + QLatin1Char('\t') + w.wartosc).toUtf8() + '\n';
    // The manifest is complete only now, after the words and the options, yet it is put at the
    // head of the list.
    wpisy.prepend(TWpisDoArchiwum{QString::fromLatin1(PlikOpisuZestawu), {}, opis, true, false});
    return ZapiszArchiwum(plik, wpisy, blad);
}

bool ImportujZestaw(const QString &plik, const QString &katalog, const QString &nazwaProfilu, TRaportWymiany *raport,
                    QString *blad)
{
    TRaportWymiany pusty;
    TRaportWymiany &r = raport ? *raport : pusty;
    r = TRaportWymiany();
    const QString imie = NazwaProfiluNfc(nazwaProfilu);
    // The name first: a refused name must not leave the words imported without the profile asked for.
    if (!imie.isEmpty()) {
        if (const QString zla = BladNazwyProfilu(imie); !zla.isEmpty())
            return BladWymiany(blad, zla);
        // The comparison is left to TeSameImiona instead of plain equality, so a name may be
        // refused though it is not written identically; the message shows the existing profile's
        // spelling.
        const QStringList nazwy = NazwyProfili();
        for (const QString &n : nazwy)
            if (TeSameImiona(n, imie))
                return BladWymiany(blad, Pracownia::tr("Profil „%1” już jest.").arg(n));
    }
    TArchiwum archiwum;
    if (!archiwum.Otworz(plik, blad))
        return false;
    const auto odmowa = [&](const QString &powod) {
        return BladWymiany(blad, Pracownia::tr("Nie można przyjąć „%1”: %2").arg(QDir::toNativeSeparators(plik), powod));
    };
    const TWpisArchiwum *wpisOpisu = archiwum.Wpis(QString::fromLatin1(PlikOpisuZestawu));
    if (!wpisOpisu)
        return odmowa(Pracownia::tr("brak opisu zestawu %1").arg(QLatin1String(PlikOpisuZestawu)));
    QByteArray daneOpisu;
    QString powod;
    // The size limit keeps a huge entry under the manifest's name from being loaded into memory.
    if (!archiwum.Czytaj(*wpisOpisu, &daneOpisu, NajwiekszyOpis, &powod))
        return odmowa(powod);
    TOpisZestawu opis;
    // The whole manifest is parsed before TZapisWKatalogu is created, so a file of the wrong kind
    // or of a newer version is refused before the target folder is touched.
    if (!CzytajOpis(daneOpisu, &opis, &powod))
        return odmowa(powod);

    const QString cel = QDir::cleanPath(QDir(katalog).absolutePath());
    TZapisWKatalogu zapis(cel, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!zapis.Katalog(&powod))
        return BladWymiany(blad, powod);

    // Names of archive entries already accounted for. Whatever is not in here at the end is
    // reported as foreign to the set, so each entry handled below must be added.
    QSet<QString> uzyte{QString::fromLatin1(PlikOpisuZestawu)};
    QHash<QString, QByteArray> noweGloski; // lines to add, by category
    TZestaw zestaw;
    zestaw.rodzaj = TRodzajZestawu::Slowa;
    // One file of the archive into the folder: written, there already, or another one kept.
    enum class TWynik { Dodany, TakiSam, Zostawiony };
    // Returns false only when reading or writing fails, with the cause in the shared powod; a name
    // already taken is a normal outcome told through *wynik. The report's lists are filled before
    // Zatwierdz is called, so an entry in them does not by itself prove that the file is in place.
    const auto przenies = [&](const TWpisArchiwum &wpis, TWynik *wynik) {
        if (zapis.Wolne(wpis.nazwa)) {
            if (!zapis.Dodaj(wpis.nazwa, [&](QIODevice &d, QString *b) { return archiwum.Rozpakuj(wpis, d, b); }, &powod))
                return false;
            r.dodane << wpis.nazwa;
            *wynik = TWynik::Dodany;
            return true;
        }
        QByteArray hasz;
        if (!archiwum.Hasz(wpis, &hasz, &powod))
            return false;
        // The contents are compared by hash, and the folder's own file stays in both cases; the
        // result decides only how it is reported.
        if (hasz == zapis.HaszPliku(wpis.nazwa)) {
            r.takieSame << wpis.nazwa;
            *wynik = TWynik::TakiSam;
        } else {
            r.zostawione << wpis.nazwa;
            *wynik = TWynik::Zostawiony;
        }
        return true;
    };
    for (const TSlowoZestawu &slowo : std::as_const(opis.slowa)) {
        const TWpisArchiwum *obrazek = archiwum.Wpis(slowo.obrazek);
        // The recording of such a word is not looked up, so if the archive has one it ends among
        // the entries that do not belong to the set.
        if (!obrazek) {
            r.pominiete << Pracownia::tr("%1: brak pliku w archiwum").arg(slowo.obrazek);
            continue;
        }
        const QString kategoria = KategoriaZestawu(slowo.obrazek);
        const QString nazwaNagrania = SciezkaZestawu(kategoria, RdzenNazwy(NazwaPlikuZestawu(slowo.obrazek)) + QStringLiteral(".wav"));
        const TWpisArchiwum *nagranie = archiwum.Wpis(nazwaNagrania);
        // Both names are marked before their contents are examined. A picture or recording refused
        // below is then reported once, with its real reason, and not again as foreign.
        uzyte << obrazek->nazwa;
        if (nagranie)
            uzyte << nagranie->nazwa;
        QByteArray poczatek;
        if (!archiwum.Poczatek(*obrazek, 16, &poczatek, &powod))
            return BladWymiany(blad, powod);
        // The first bytes decide, not the name, and they are checked before anything of the entry
        // is handed to the folder. Wrong content costs only this word, whereas a failure to read
        // the archive ends the whole import.
        if (!WygladaNaJpeg(poczatek)) {
            r.pominiete << Pracownia::tr("%1: to nie jest obrazek JPEG").arg(obrazek->nazwa);
            if (nagranie)
                r.pominiete << Pracownia::tr("%1: jego obrazek jest pominięty").arg(nagranie->nazwa);
            continue;
        }
        TWynik wynik;
        if (!przenies(*obrazek, &wynik))
            return BladWymiany(blad, powod);
        // The word joins the set even when the folder kept its own picture, since there is a file
        // of that name to show in each case. Sounds are written only for a picture added now, and
        // only if they differ from those worked out from its name or an older line has to be
        // overruled.
        zestaw.slowa << slowo.obrazek;
        // A line the folder kept for an earlier picture of this name would hold for the new one.
        if (wynik == TWynik::Dodany
            && (slowo.gloski != GloskiSlowa(RdzenNazwy(NazwaPlikuZestawu(slowo.obrazek)))
                || MaWierszGlosek(cel, kategoria, NazwaPlikuZestawu(slowo.obrazek))))
            noweGloski[kategoria] += (NazwaPlikuZestawu(slowo.obrazek) + QLatin1Char('\t') + ZapiszGloski(slowo.gloski)).toUtf8() + '\n';
        if (!nagranie)
            continue;
        if (!archiwum.Poczatek(*nagranie, 16, &poczatek, &powod))
            return BladWymiany(blad, powod);
        // A bad recording is left out alone; its picture and word have already been taken.
        if (!WygladaNaWav(poczatek)) {
            r.pominiete << Pracownia::tr("%1: to nie jest nagranie WAV").arg(nagranie->nazwa);
            continue;
        }
        TWynik wynikNagrania;
        if (!przenies(*nagranie, &wynikNagrania))
            return BladWymiany(blad, powod);
    }
    for (const TWpisArchiwum &w : archiwum.Wpisy()) {
        // Folder entries and the gloski.txt of any category are passed over silently: the latter
        // is expected in an exported set, but its content comes from the manifest.
        if (w.katalog || uzyte.contains(w.nazwa) || NazwaPlikuZestawu(w.nazwa) == QLatin1String(PlikPoprawekGlosek))
            continue;
        r.pominiete << Pracownia::tr("%1: nie należy do zestawu").arg(w.nazwa);
    }
    // The corrections go after the adult's own lines: a later line of a picture holds.
    for (auto k = noweGloski.cbegin(); k != noweGloski.cend(); ++k) {
        const QString gloski = SciezkaZestawu(k.key(), QString::fromLatin1(PlikPoprawekGlosek));
        QByteArray dane;
        // An existing file is read whole and written again with the new lines behind its own. If
        // its last line lacks a line break one is added, or the first new line would be glued to
        // it and lost.
        if (!zapis.Wolne(gloski)) {
            QFile stary;
            if (!OtworzZwyklyDoOdczytu(stary, cel + QLatin1Char('/') + gloski, &powod))
                return BladWymiany(blad, powod);
            dane = stary.readAll();
            if (!dane.isEmpty() && !dane.endsWith('\n'))
                dane += '\n';
        }
        dane += k.value();
        // Unlike the call for pictures and recordings, this one may meet a name that already
        // exists, and it alone passes the last argument as true.
        if (!zapis.Dodaj(gloski, [&](QIODevice &d, QString *) { return d.write(dane) == dane.size(); }, &powod, true))
            return BladWymiany(blad, powod);
    }
    // The files are confirmed before the profile is written, so that no profile refers to words
    // whose import failed.
    if (!zapis.Zatwierdz(&powod))
        return BladWymiany(blad, powod);

    if (imie.isEmpty())
        return true;
    TProfil profil = TProfil::Domyslny();
    QStringList zleOpcje;
    for (const auto &o : std::as_const(opis.opcje)) {
        // The folder and the set are this import's own; a key of a later version is passed over.
        if (!OpcjaZestawu({QString(), o.first, QString()}))
            continue;
        // Only a bad value is noted for the report. Other outcomes pass without a message, so an
        // unknown key does not stop the import.
        if (UstawWartoscProfilu(profil, o.first, o.second) == TUstawienieProfilu::ZlaWartosc)
            zleOpcje << o.first;
    }
    // Set after the loop, so that no option from the file can replace the folder or the set of
    // this import.
    profil.opcje.katalog = QDir::toNativeSeparators(cel);
    profil.zestaw = zestaw;
    // A failure here does not take the words back. Another try with the same name finds the
    // unchanged files in the folder and counts them as identical.
    if (!ZapiszProfil(imie, profil, &powod))
        return BladWymiany(blad, Pracownia::tr("Słowa są w katalogu, ale profilu „%1” nie zapisano: %2").arg(imie, powod));
    r.profil = imie;
    if (!zleOpcje.isEmpty())
        r.pominiete << Pracownia::tr("opcje z nieznaną wartością, wzięte domyślne: %1").arg(zleOpcje.join(QStringLiteral(", ")));
    return true;
}
