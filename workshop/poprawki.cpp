#include "workshop/poprawki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryFile>


#include <memory>
#include <vector>

#include "platform/biblioteka_sndfile.h"
#include "platform/pliki.h"
#include "platform/wpisy_katalogu.h"
#include "podstawa/gloski.h"
#include "podstawa/nazwy_obrazkow.h"
#include "workshop/nazwy.h"
#include "workshop/teksty.h"

namespace {

// Hidden, so that neither the viewer nor the report takes a half-written file for a picture.
const QString WzorTymczasowego = QStringLiteral(".zobrilo-XXXXXX.");

bool Nie(QString *blad, const QString &tekst)
{
    if (blad)
        *blad = tekst;
    return false;
}

bool Zajeta(const QString &katalog, const QString &nazwa, const TPlikFolderu &wlasny)
{
    const QDir dir(katalog);
    const QFileInfo cel(dir.filePath(nazwa));
    if (!cel.exists() && !cel.isSymLink())
        return false;
    // Where letter case does not count, "KOT.wav" is the very file that "kot.wav" would name.
    if (wlasny.utf8) {
        const QFileInfo sam(dir.filePath(wlasny.nazwa));
        if (sam.exists() && sam.canonicalFilePath() == cel.canonicalFilePath()
            && nazwa.compare(wlasny.nazwa, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QString Przed(const QString &nazwa)
{
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    return kropka < 0 ? nazwa : nazwa.left(kropka);
}

QString Po(const QString &nazwa)
{
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    return kropka < 0 ? QString() : nazwa.mid(kropka);
}

// Gives the finished temporary file its name, which must be free.
bool NadajNazwe(const QString &katalog, std::unique_ptr<QTemporaryFile> plik, const QString &cel, QString *blad)
{
    const QString sciezka = ZwolnijTymczasowy(std::move(plik));
    QString powod;
    if (!ZmienNazweWpisu(katalog, QFileInfo(sciezka).fileName().toUtf8(), cel.toUtf8(), &powod)) {
        QFile::remove(sciezka);
        return Nie(blad, Pracownia::tr("Nie udało się zapisać „%1”: %2").arg(cel, powod));
    }
    return true;
}

bool Wykonaj(const QString &katalog, const TKrokPoprawki &krok, QString *blad)
{
    const QDir dir(katalog);
    QString powod;
    switch (krok.rodzaj) {
    case TKrokPoprawki::ZmianaNazwy:
        if (!ZmienNazweWpisu(katalog, krok.z.bajty, krok.na.toUtf8(), &powod))
            return Nie(blad, Pracownia::tr("Nie udało się zmienić nazwy „%1” na „%2”: %3").arg(krok.z.nazwa, krok.na, powod));
        return true;
    case TKrokPoprawki::KonwersjaObrazka:
    case TKrokPoprawki::KonwersjaNagrania: {
        const bool obrazek = krok.rodzaj == TKrokPoprawki::KonwersjaObrazka;
        if (!(obrazek ? PrzeksztalcObrazek(katalog, krok.z.nazwa, krok.na, blad)
                      : PrzeksztalcNagranie(katalog, krok.z.nazwa, krok.na, blad)))
            return false;
        if (!QFile::moveToTrash(dir.filePath(krok.z.nazwa))) {
            // The original stays where it was; the new file is ours and goes.
            QFile::remove(dir.filePath(krok.na));
            return Nie(blad, Pracownia::tr("Nie udało się przenieść „%1” do kosza; nic nie zmieniono.").arg(krok.z.nazwa));
        }
        return true;
    }
    }
    return false;
}

} // namespace

QString TKrokPoprawki::Opis() const
{
    switch (rodzaj) {
    case ZmianaNazwy:
        return Pracownia::tr("zmiana nazwy: „%1” → „%2”").arg(z.nazwa, na);
    case KonwersjaObrazka:
        return Pracownia::tr("przekształcenie obrazka „%1” w JPEG „%2” (oryginał do kosza)").arg(z.nazwa, na);
    case KonwersjaNagrania:
        return Pracownia::tr("przekształcenie nagrania „%1” w WAV „%2” (oryginał do kosza)").arg(z.nazwa, na);
    }
    return QString();
}

namespace {

// The word a near pair settles on: the picture's (the word the child sees, its letter case
// kept), less what never belongs in a word: blanks at the ends, an extension slipped into it,
// letters in their decomposed Unicode form. Only a file whose stem differs from it moves, so a
// well-named file never follows a misnamed one.
QString RdzenDocelowy(const QString &rdzen)
{
    QString s = rdzen;
    for (QString poprzedni; poprzedni != s;) {
        poprzedni = s;
        s = BezDodatkowychRozszerzen(BezSkrajnychSpacji(s));
    }
    return s.normalized(QString::NormalizationForm_C);
}

// The stem of a picture of the finding: less ".jpg" as the viewer takes it off, else less the
// extension of another format.
QString RdzenObrazka(const TPlikFolderu &o)
{
    return o.nazwa.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ? RdzenNazwy(o.nazwa) : Przed(o.nazwa);
}

QString RdzenPliku(const TPlikFolderu &f, bool obrazek)
{
    if (obrazek)
        return RdzenObrazka(f);
    return f.nazwa.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) ? RdzenNagrania(f.nazwa) : Przed(f.nazwa);
}

// The renames and conversions that mend a finding, or in p.odmowa the reason none can.
void ZaplanujKroki(const QString &katalog, const TUwaga &uwaga, TPoprawka &p)
{
    const QList<TPlikFolderu> &pliki = uwaga.pliki;
    auto zmien = [&p](const TPlikFolderu &z, const QString &na) {
        if (z.nazwa != na || !z.utf8)
            p.kroki.append({TKrokPoprawki::ZmianaNazwy, z, na});
    };
    // A finding of two files names the picture first; one of one file names either.
    const bool para = pliki.size() == 2;
    auto jestObrazkiem = [&](const TPlikFolderu &f) {
        return para ? &f == &pliki.at(0)
                    : !f.nazwa.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) && !InnyFormatNagrania(f.nazwa);
    };
    // The picture moves only when its own stem is what is wrong; the recording always takes
    // the picture's stem, which the picture keeps or gets.
    auto docelowy = [&](QString *rdzen) {
        *rdzen = RdzenDocelowy(RdzenPliku(pliki.at(0), jestObrazkiem(pliki.at(0))));
        // " .jpg" has no word left in it, and ".jpg" would be a hidden file.
        if (rdzen->isEmpty()) {
            p.odmowa = Pracownia::tr("W nazwie „%1” nie ma słowa: zmień ją ręcznie.").arg(pliki.at(0).nazwa);
            return false;
        }
        return true;
    };
    // The picture's new name, its extension kept (".jpeg" becomes the ".jpg" the viewer lists).
    auto obrazekNa = [&](const TPlikFolderu &o, const QString &rdzen) {
        if (Rozszerzenie(o.nazwa) == QLatin1String("jpeg"))
            zmien(o, rdzen + QStringLiteral(".jpg"));
        else if (RdzenObrazka(o) != rdzen)
            zmien(o, rdzen + Po(o.nazwa));
    };
    QString rdzen;
    switch (uwaga.rodzaj) {
    case TRodzajUwagi::WielkoscLiter:
    case TRodzajUwagi::Unicode:
    case TRodzajUwagi::Spacje:
    case TRodzajUwagi::PodwojneRozszerzenie:
        if (!docelowy(&rdzen))
            return;
        for (const TPlikFolderu &f : pliki) {
            if (jestObrazkiem(f))
                obrazekNa(f, rdzen);
            else
                zmien(f, rdzen + QStringLiteral(".wav"));
        }
        break;
    case TRodzajUwagi::InnyFormatObrazka: {
        const TPlikFolderu &o = pliki.at(0);
        if (!docelowy(&rdzen))
            return;
        if (para)
            zmien(pliki.at(1), rdzen + QStringLiteral(".wav"));
        if (Rozszerzenie(o.nazwa) == QLatin1String("jpeg")) {
            zmien(o, rdzen + QStringLiteral(".jpg"));
        } else if (!QImageReader(QDir(katalog).filePath(o.nazwa)).canRead()) {
            // HEIC has no reader here; a damaged file none at all.
            p.odmowa = Pracownia::tr("Obrazka „%1” nie da się tu odczytać. Zapisz go jako JPEG innym programem "
                                      "(dla HEIC: heif-convert).").arg(o.nazwa);
            return;
        } else {
            p.kroki.append({TKrokPoprawki::KonwersjaObrazka, o, rdzen + QStringLiteral(".jpg")});
        }
        break;
    }
    case TRodzajUwagi::InnyFormatNagrania: {
        const TPlikFolderu &n = pliki.last();
        if (!NagranieDoPrzeksztalcenia(n.nazwa)) {
            p.odmowa = Pracownia::tr("Nagrania w formacie %1 nie da się tu odczytać. Przekształć „%2” na WAV innym "
                                      "programem (np. Audacity) albo nagraj słowo ponownie.")
                           .arg(Rozszerzenie(n.nazwa).toUpper(), n.nazwa);
            return;
        }
        if (!docelowy(&rdzen))
            return;
        if (para)
            obrazekNa(pliki.at(0), rdzen);
        p.kroki.append({TKrokPoprawki::KonwersjaNagrania, n, rdzen + QStringLiteral(".wav")});
        break;
    }
    case TRodzajUwagi::NazwaNieUtf8:
        for (const TPlikFolderu &f : pliki) {
            const QString nazwa = NazwaZKodowania(f.bajty);
            if (nazwa.isEmpty()) {
                p.odmowa = Pracownia::tr("Nazwy „%1” nie da się odczytać w kodowaniu CP1250, ISO-8859-2 ani CP852; "
                                          "zmień ją ręcznie.").arg(f.nazwa);
                return;
            }
            zmien(f, nazwa);
        }
        break;
    case TRodzajUwagi::BrakNagrania:
        p.odmowa = Pracownia::tr("Brakuje nagrania „%1.wav”: nagraj je.").arg(RdzenNazwy(pliki.at(0).nazwa));
        return;
    case TRodzajUwagi::BrakObrazka:
        p.odmowa = Pracownia::tr("Brakuje obrazka „%1.jpg”: dodaj zdjęcie.").arg(RdzenNagrania(pliki.at(0).nazwa));
        return;
    case TRodzajUwagi::UszkodzonyObrazek:
        p.odmowa = Pracownia::tr("Obrazka „%1” nie da się naprawić: zastąp go innym zdjęciem.").arg(pliki.at(0).nazwa);
        return;
    case TRodzajUwagi::UszkodzoneNagranie:
    case TRodzajUwagi::CicheNagranie:
        p.odmowa = Pracownia::tr("Nagranie „%1” trzeba nagrać ponownie.").arg(pliki.at(0).nazwa);
        return;
    }
}

// Renames first, a conversion last: only renames can be undone exactly.
void UporzadkujKroki(TPoprawka &p)
{
    std::stable_sort(p.kroki.begin(), p.kroki.end(), [](const TKrokPoprawki &a, const TKrokPoprawki &b) {
        return a.rodzaj == TKrokPoprawki::ZmianaNazwy && b.rodzaj != TKrokPoprawki::ZmianaNazwy;
    });
}

// No step may take a name another file holds: the whole fix is refused before anything is done.
void OdmowGdyNazwaZajeta(const QString &katalog, TPoprawka &p)
{
    for (const TKrokPoprawki &k : std::as_const(p.kroki)) {
        if (Zajeta(katalog, k.na, k.z)) {
            p.odmowa = Pracownia::tr("Nie poprawiono: plik „%1” już istnieje, więc „%2” nie może dostać tej nazwy.")
                           .arg(k.na, k.z.nazwa);
            return;
        }
    }
}

} // namespace

TPoprawka PlanujPoprawke(const QString &katalog, const TUwaga &uwaga)
{
    TPoprawka p;
    // A finding with no files (its files gone meanwhile, or a listing that cannot see them) has
    // nothing to plan with.
    if (uwaga.pliki.isEmpty()) {
        p.odmowa = Pracownia::tr("Nie ma tu nic do poprawienia.");
        return p;
    }
    ZaplanujKroki(katalog, uwaga, p);
    if (!p.odmowa.isEmpty())
        return p;
    UporzadkujKroki(p);
    OdmowGdyNazwaZajeta(katalog, p);
    if (p.odmowa.isEmpty() && p.kroki.isEmpty())
        p.odmowa = Pracownia::tr("Nie ma tu nic do poprawienia.");
    return p;
}

bool WykonajPoprawke(const QString &katalog, const TPoprawka &poprawka, QString *blad)
{
    if (!poprawka.Mozliwa())
        return Nie(blad, poprawka.odmowa);
    QList<TKrokPoprawki> zrobione;
    for (const TKrokPoprawki &krok : poprawka.kroki) {
        // The folder may have changed since the plan was shown.
        if (Zajeta(katalog, krok.na, krok.z)) {
            QString b = Pracownia::tr("Nie poprawiono: plik „%1” już istnieje, więc „%2” nie może dostać tej nazwy.")
                            .arg(krok.na, krok.z.nazwa);
            for (auto it = zrobione.crbegin(); it != zrobione.crend(); ++it)
                ZmienNazweWpisu(katalog, it->na.toUtf8(), it->z.bajty, nullptr);
            return Nie(blad, b);
        }
        if (!Wykonaj(katalog, krok, blad)) {
            for (auto it = zrobione.crbegin(); it != zrobione.crend(); ++it) {
                if (it->rodzaj == TKrokPoprawki::ZmianaNazwy)
                    ZmienNazweWpisu(katalog, it->na.toUtf8(), it->z.bajty, nullptr);
            }
            return false;
        }
        zrobione.append(krok);
    }
    // The adult's correction of a word's sounds goes where its picture goes; when it cannot, the
    // renames go back, so that no correction is left behind on a name no file has.
    QHash<QString, QString> przeniesione;
    for (const TKrokPoprawki &krok : poprawka.kroki)
        if (krok.z.utf8)
            przeniesione.insert(krok.z.nazwa, krok.na);
    if (!PrzeniesPoprawkiGlosek(katalog, przeniesione, blad)) {
        for (auto it = zrobione.crbegin(); it != zrobione.crend(); ++it)
            if (it->rodzaj == TKrokPoprawki::ZmianaNazwy)
                ZmienNazweWpisu(katalog, it->na.toUtf8(), it->z.bajty, nullptr);
        return false;
    }
    return true;
}

bool PrzeksztalcObrazek(const QString &katalog, const QString &zrodlo, const QString &cel, QString *blad)
{
    const QDir dir(katalog);
    if (!QFileInfo(dir.filePath(zrodlo)).isFile())
        return Nie(blad, Pracownia::tr("„%1” nie jest zwykłym plikiem.").arg(zrodlo));
    QImageReader czytnik(dir.filePath(zrodlo));
    // A phone's photo stands as it was taken; the viewer turns it as well, but a JPEG made
    // upright needs no one to.
    czytnik.setAutoTransform(true);
    QImage obraz = czytnik.read();
    if (obraz.isNull())
        return Nie(blad, Pracownia::tr("Nie da się odczytać obrazka „%1”: %2").arg(zrodlo, czytnik.errorString()));
    if (obraz.hasAlphaChannel()) {
        // JPEG has no transparency: what was see-through becomes white, not black.
        QImage tlo(obraz.size(), QImage::Format_RGB32);
        tlo.fill(Qt::white);
        QPainter malarz(&tlo);
        malarz.drawImage(0, 0, obraz);
        malarz.end();
        obraz = std::move(tlo);
    }
    auto plik = std::make_unique<QTemporaryFile>(dir.filePath(WzorTymczasowego + QStringLiteral("jpg")));
    if (!plik->open())
        return Nie(blad, Pracownia::tr("Nie da się zapisać w katalogu: %1").arg(plik->errorString()));
    QImageWriter pisarz(plik.get(), "jpeg");
    pisarz.setQuality(90);
    if (!pisarz.write(obraz) || !plik->flush())
        return Nie(blad, Pracownia::tr("Nie udało się zapisać „%1”: %2").arg(cel, pisarz.errorString()));
    return NadajNazwe(katalog, std::move(plik), cel, blad);
}

bool PrzeksztalcNagranie(const QString &katalog, const QString &zrodlo, const QString &cel, QString *blad)
{
    const QDir dir(katalog);
    if (!QFileInfo(dir.filePath(zrodlo)).isFile())
        return Nie(blad, Pracownia::tr("„%1” nie jest zwykłym plikiem.").arg(zrodlo));
    QString bladBiblioteki;
    const TBibliotekaSndfile *sf = BibliotekaSndfile(&bladBiblioteki);
    if (!sf)
        return Nie(blad, Pracownia::tr("Nie da się odczytać nagrania „%1”: %2").arg(zrodlo, bladBiblioteki));
    SF_INFO we{};
    SNDFILE *wejscie = OtworzSndfile(*sf, dir.filePath(zrodlo), SFM_READ, &we);
    if (!wejscie)
        return Nie(blad, Pracownia::tr("Nie da się odczytać nagrania „%1”: %2").arg(zrodlo, QString::fromLocal8Bit(sf->sf_strerror(nullptr))));
    auto plik = std::make_unique<QTemporaryFile>(dir.filePath(WzorTymczasowego + QStringLiteral("wav")));
    if (!plik->open()) {
        sf->sf_close(wejscie);
        return Nie(blad, Pracownia::tr("Nie da się zapisać w katalogu: %1").arg(plik->errorString()));
    }
    SF_INFO wy{};
    wy.samplerate = we.samplerate;
    wy.channels = we.channels;
    wy.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *wyjscie = sf->sf_open_fd(plik->handle(), SFM_WRITE, &wy, SF_FALSE);
    if (!wyjscie) {
        sf->sf_close(wejscie);
        return Nie(blad, Pracownia::tr("Nie da się zapisać „%1”: %2").arg(cel, QString::fromLocal8Bit(sf->sf_strerror(nullptr))));
    }
    sf->sf_command(wyjscie, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    std::vector<float> blok(size_t(4096) * size_t(we.channels));
    bool dobrze = true;
    sf_count_t razem = 0;
    for (;;) {
        const sf_count_t n = sf->sf_readf_float(wejscie, blok.data(), 4096);
        if (n <= 0)
            break;
        if (sf->sf_writef_float(wyjscie, blok.data(), n) != n) {
            dobrze = false;
            break;
        }
        razem += n;
    }
    const QString bladZapisu = QString::fromLocal8Bit(sf->sf_strerror(wyjscie));
    const bool zamkniety = sf->sf_close(wyjscie) == 0;
    sf->sf_close(wejscie);
    if (!dobrze || !zamkniety || razem == 0)
        return Nie(blad, Pracownia::tr("Nie udało się przekształcić „%1”: %2")
                             .arg(zrodlo, razem == 0 && dobrze ? Pracownia::tr("brak próbek") : bladZapisu));
    return NadajNazwe(katalog, std::move(plik), cel, blad);
}

bool ZmienSlowo(const QString &katalog, const TSlowo &slowo, const QString &nowe, QString *blad)
{
    QString powod;
    if (!SlowoDozwolone(nowe, &powod))
        return Nie(blad, powod);
    if ((!slowo.obrazek.Pusty() && !slowo.obrazek.utf8) || (!slowo.nagranie.Pusty() && !slowo.nagranie.utf8))
        return Nie(blad, Pracownia::tr("Najpierw popraw nazwę zapisaną w starym kodowaniu."));
    TPoprawka p;
    for (const TPlikFolderu *f : {&slowo.obrazek, &slowo.nagranie}) {
        if (!f->Pusty())
            p.kroki.append({TKrokPoprawki::ZmianaNazwy, *f, nowe + Po(f->nazwa)});
    }
    if (p.kroki.isEmpty())
        return Nie(blad, Pracownia::tr("To słowo nie ma plików."));
    for (const TKrokPoprawki &k : std::as_const(p.kroki)) {
        if (k.na == k.z.nazwa)
            return Nie(blad, Pracownia::tr("To słowo już tak się nazywa."));
        if (Zajeta(katalog, k.na, k.z))
            return Nie(blad, Pracownia::tr("Plik „%1” już istnieje, więc „%2” nie może dostać tej nazwy.").arg(k.na, k.z.nazwa));
    }
    return WykonajPoprawke(katalog, p, blad);
}

bool UsunSlowo(const QString &katalog, const TSlowo &slowo, QString *blad)
{
    const QDir dir(katalog);
    QStringList nieUdane;
    bool obrazekUsuniety = false;
    for (const TPlikFolderu *f : {&slowo.obrazek, &slowo.nagranie}) {
        if (f->Pusty())
            continue;
        if (!f->utf8 || !QFile::moveToTrash(dir.filePath(f->nazwa)))
            nieUdane << f->nazwa;
        else if (f == &slowo.obrazek)
            obrazekUsuniety = true;
    }
    // The correction of the word's sounds leaves with its picture.
    QString bladGlosek;
    const bool glosek = !obrazekUsuniety || PrzeniesPoprawkiGlosek(katalog, {{slowo.obrazek.nazwa, QString()}}, &bladGlosek);
    if (!nieUdane.isEmpty())
        return Nie(blad, Pracownia::tr("Nie udało się przenieść do kosza: %1").arg(nieUdane.join(QStringLiteral(", "))));
    if (!glosek)
        return Nie(blad, bladGlosek);
    return true;
}
