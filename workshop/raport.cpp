/*
 * Pairs the pictures and recordings of a folder into words by their names, notes what is wrong
 * with the names, then opens the files to find the damaged and the silent ones. BadajNazwy sorts
 * one listing into groups and runs the pairing passes over them, from the exact name to looser
 * matches; the passes share one vector of recordings, where `uzyte` marks what is already taken,
 * so their order decides which word gets a recording. BadajDrzewo repeats this for the subfolders
 * and stamps each word with its category. SprawdzKatalog examines the contents on a thread pool
 * and lets Raport join both kinds of finding.
 */
#include "workshop/raport.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QThreadPool>


#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "obrazy/tdekoderobrazow.h"
#include "platform/biblioteka_sndfile.h"
#include "platform/watek.h"
#include "platform/wpisy_katalogu.h"
#include "platform/wyliczanie.h"
#include "podstawa/jezyk.h"
#include "podstawa/nazwy_obrazkow.h"
#include "profil/odczyt_dziennika.h"
#include "sound/zrodlo_dzwieku.h"
#include "workshop/nazwy.h"
#include "workshop/teksty.h"

namespace {

// RozdzielReszte leaves this name out of the recordings. The comparison is letter for letter, so
// the same name ending in ".WAV" counts as an ordinary recording.
const QString KopiaPrzegladarki = QStringLiteral("kopia_ansii.wav");

struct TNagranieWolne
{
    TPlikFolderu plik;
    QString rdzen;
    // Empty until the constructor of TParowanie fills it from rdzen.
    QString klucz;
    bool wav = false;
    // False for a ".wav" name that is no plain file; it still pairs by name, and BadajNagranie
    // then reports it without opening it.
    bool zwykly = true;
    bool uzyte = false;
};

TPlikFolderu Plik(const TWpisKatalogu &w)
{
    return TPlikFolderu{w.nazwa, w.bajty, w.utf8};
}

// Which of the near misses two stems that share their key are.
TRodzajUwagi RodzajBliskiego(const QString &a, const QString &b)
{
    // Two stems may differ in several ways at once, and the first test that fits names the
    // finding: "kot.jpg" beside "kot " is a double extension, not a stray blank.
    if (BezDodatkowychRozszerzen(a) != a || BezDodatkowychRozszerzen(b) != b)
        return TRodzajUwagi::PodwojneRozszerzenie;
    if (BezSkrajnychSpacji(a) != a || BezSkrajnychSpacji(b) != b)
        return TRodzajUwagi::Spacje;
    // For example "ó" stored as one character in one name and as "o" with a combining accent in
    // the other.
    if (a != b && a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C))
        return TRodzajUwagi::Unicode;
    // Also ".WAV" beside a stem that matches: the extension's letter case.
    return TRodzajUwagi::WielkoscLiter;
}

// The stem of a name kept as bytes: less ".jpg" or ".wav" in any letter case.
QByteArray SurowyRdzen(const QByteArray &bajty)
{
    // A bare ".jpg" of 4 bytes comes back whole, since nothing would be left of it. DodajNieUtf8
    // takes an unchanged result to mean that the name has neither extension.
    if (bajty.size() > 4) {
        const QByteArray koniec = bajty.right(4).toLower();
        if (koniec == ".jpg" || koniec == ".wav")
            return bajty.left(bajty.size() - 4);
    }
    return bajty;
}

bool ToJpg(const QByteArray &bajty)
{
    return bajty.size() > 4 && bajty.right(4).toLower() == ".jpg";
}

QString Sekundy(qint64 ms)
{
    // DziesiateSekund counts in tenths, hence the division by 10 before one decimal is printed in
    // the number format of LokalJezyka.
    return LokalJezyka().toString(DziesiateSekund(double(ms) / 1000.0) / 10.0, 'f', 1) + QStringLiteral(" s");
}

} // namespace

// These tags do not go through tr, unlike the texts of the two functions below, so they stay the
// same whatever the language. The switch has no default label, which lets a compiler warn when a
// new kind is missing; the empty string at the end is for a value outside the enumeration.
QString Znacznik(TRodzajUwagi rodzaj)
{
    switch (rodzaj) {
    case TRodzajUwagi::BrakNagrania: return QStringLiteral("brak-nagrania");
    case TRodzajUwagi::BrakObrazka: return QStringLiteral("brak-obrazka");
    case TRodzajUwagi::WielkoscLiter: return QStringLiteral("wielkosc-liter");
    case TRodzajUwagi::Unicode: return QStringLiteral("unicode");
    case TRodzajUwagi::Spacje: return QStringLiteral("spacje");
    case TRodzajUwagi::PodwojneRozszerzenie: return QStringLiteral("podwojne-rozszerzenie");
    case TRodzajUwagi::InnyFormatObrazka: return QStringLiteral("inny-format-obrazka");
    case TRodzajUwagi::InnyFormatNagrania: return QStringLiteral("inny-format-nagrania");
    case TRodzajUwagi::UszkodzonyObrazek: return QStringLiteral("uszkodzony-obrazek");
    case TRodzajUwagi::UszkodzoneNagranie: return QStringLiteral("uszkodzone-nagranie");
    case TRodzajUwagi::CicheNagranie: return QStringLiteral("ciche-nagranie");
    case TRodzajUwagi::NazwaNieUtf8: return QStringLiteral("nazwa-nie-utf8");
    }
    return QString();
}

// A whole sentence for the user. A new kind of finding needs a line here, in Znacznik and in
// NazwaUwagi.
QString OpisUwagi(TRodzajUwagi rodzaj)
{
    switch (rodzaj) {
    case TRodzajUwagi::BrakNagrania: return Pracownia::tr("Obrazek bez nagrania: pokaże się bez dźwięku.");
    case TRodzajUwagi::BrakObrazka: return Pracownia::tr("Nagranie bez obrazka: przeglądarka go nie użyje.");
    case TRodzajUwagi::WielkoscLiter: return Pracownia::tr("Nazwy różnią się tylko wielkością liter.");
    case TRodzajUwagi::Unicode: return Pracownia::tr("Nazwy różnią się tylko zapisem polskich liter (Unicode NFC/NFD).");
    case TRodzajUwagi::Spacje: return Pracownia::tr("Nazwy różnią się tylko odstępami na końcach.");
    case TRodzajUwagi::PodwojneRozszerzenie: return Pracownia::tr("Podwójne rozszerzenie w nazwie.");
    case TRodzajUwagi::InnyFormatObrazka: return Pracownia::tr("Obrazek w formacie, którego przeglądarka nie pokaże.");
    case TRodzajUwagi::InnyFormatNagrania: return Pracownia::tr("Nagranie w formacie innym niż WAV.");
    case TRodzajUwagi::UszkodzonyObrazek: return Pracownia::tr("Obrazka nie da się odczytać jako JPEG.");
    case TRodzajUwagi::UszkodzoneNagranie: return Pracownia::tr("Nagrania nie da się odtworzyć.");
    case TRodzajUwagi::CicheNagranie: return Pracownia::tr("Nagranie jest ciche albo puste.");
    case TRodzajUwagi::NazwaNieUtf8: return Pracownia::tr("Nazwa zapisana w starym kodowaniu (nie UTF-8).");
    }
    return QString();
}

// A short phrase without a capital or a full stop, for places where the sentence of OpisUwagi
// would be too long.
QString NazwaUwagi(TRodzajUwagi rodzaj)
{
    switch (rodzaj) {
    case TRodzajUwagi::BrakNagrania: return Pracownia::tr("bez nagrania");
    case TRodzajUwagi::BrakObrazka: return Pracownia::tr("bez obrazka");
    case TRodzajUwagi::WielkoscLiter: return Pracownia::tr("wielkość liter w nazwach");
    case TRodzajUwagi::Unicode: return Pracownia::tr("zapis polskich liter w nazwach");
    case TRodzajUwagi::Spacje: return Pracownia::tr("odstęp na końcu nazwy");
    case TRodzajUwagi::PodwojneRozszerzenie: return Pracownia::tr("podwójne rozszerzenie");
    case TRodzajUwagi::InnyFormatObrazka: return Pracownia::tr("obrazek nie w JPEG");
    case TRodzajUwagi::InnyFormatNagrania: return Pracownia::tr("nagranie nie w WAV");
    case TRodzajUwagi::UszkodzonyObrazek: return Pracownia::tr("uszkodzony obrazek");
    case TRodzajUwagi::UszkodzoneNagranie: return Pracownia::tr("uszkodzone nagranie");
    case TRodzajUwagi::CicheNagranie: return Pracownia::tr("ciche nagranie");
    case TRodzajUwagi::NazwaNieUtf8: return Pracownia::tr("nazwa w starym kodowaniu");
    }
    return QString();
}

namespace {

// The pictures exactly as the viewer's catalogue lists them, in its order; a name that is not
// valid UTF-8 is reported as such and nothing else, whatever the catalogue makes of it.
QStringList ObrazkiKatalogu(const QString &katalog, const QList<TWpisKatalogu> &wpisy)
{
    QSet<QString> nazwyUtf8;
    for (const TWpisKatalogu &w : std::as_const(wpisy))
        if (w.utf8)
            nazwyUtf8.insert(w.nazwa);
    QStringList obrazki = PlikiJpg(katalog);
    // A name that PlikiJpg gives but this listing does not hold is dropped too, so the pictures
    // and the rest of the folder are judged from the same entries.
    obrazki.removeIf([&](const QString &n) { return !nazwyUtf8.contains(n); });
    SortujNazwy(obrazki);
    return obrazki;
}

// What the folder holds beside the catalogue's pictures: recordings of any format, pictures of
// other formats, and the files whose names are no UTF-8, by their stem's bytes.
struct TReszta
{
    std::vector<TNagranieWolne> nagrania;
    QList<TPlikFolderu> inneObrazki;
    // The map keeps the stems in byte order, so these words come out in the same order at each
    // run.
    std::map<QByteArray, QList<TPlikFolderu>> nieUtf8;
};

TReszta RozdzielReszte(const QList<TWpisKatalogu> &wpisy, const QSet<QString> &wKatalogu)
{
    TReszta r;
    std::vector<TNagranieWolne> &nagrania = r.nagrania;
    QList<TPlikFolderu> &inneObrazki = r.inneObrazki;
    std::map<QByteArray, QList<TPlikFolderu>> &nieUtf8 = r.nieUtf8;
    for (const TWpisKatalogu &w : std::as_const(wpisy)) {
        if (w.ukryty || w.rodzaj == TWpisKatalogu::Katalog || w.rodzaj == TWpisKatalogu::Niedostepny)
            continue;
        // Grouping by the bytes of the stem puts a picture and a recording of the same badly
        // encoded name under one key. What is not a plain file is dropped, and no such name goes
        // on to the tests of text below.
        if (!w.utf8) {
            if (w.rodzaj == TWpisKatalogu::Plik)
                nieUtf8[SurowyRdzen(w.bajty)].append(Plik(w));
            continue;
        }
        // The catalogue's pictures get their words in ParujDokladnie; letting them through would
        // count them twice.
        if (wKatalogu.contains(w.nazwa))
            continue;
        const bool plik = w.rodzaj == TWpisKatalogu::Plik;
        // A ".wav" name is taken even when it is no plain file, so that the word is reported with
        // a bad recording rather than with none. The other formats below must be plain files. The
        // length test keeps out a bare ".wav", which has no stem.
        if (w.nazwa.size() > 4 && w.nazwa.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
            if (w.nazwa == KopiaPrzegladarki)
                continue;
            TNagranieWolne n;
            n.plik = Plik(w);
            n.rdzen = RdzenNagrania(w.nazwa);
            n.wav = true;
            n.zwykly = plik;
            nagrania.push_back(n);
        } else if (plik && InnyFormatObrazka(w.nazwa)) {
            inneObrazki.append(Plik(w));
        } else if (plik && InnyFormatNagrania(w.nazwa)) {
            // `wav` stays false, which sends this recording to the index of other formats,
            // searched only after the WAVs.
            TNagranieWolne n;
            n.plik = Plik(w);
            n.rdzen = w.nazwa.left(w.nazwa.lastIndexOf(QLatin1Char('.')));
            nagrania.push_back(n);
        }
    }
    // A fixed order of the files that are not pictures, so that the same folder always pairs
    // the same way whatever order the file system lists it in.
    std::sort(nagrania.begin(), nagrania.end(),
              [](const TNagranieWolne &a, const TNagranieWolne &b) { return a.plik.bajty < b.plik.bajty; });
    std::sort(inneObrazki.begin(), inneObrazki.end(),
              [](const TPlikFolderu &a, const TPlikFolderu &b) { return a.bajty < b.bajty; });
    return r;
}

// The recordings waiting for a word: found by their exact name, or by the key of a near name
// (WAV apart from other formats), each given to one word at most.
class TParowanie
{
public:
    // Keeps a reference to the vector and indexes its elements by position. The vector must
    // therefore be sorted beforehand, outlive this object and neither grow nor change order
    // afterwards.
    explicit TParowanie(std::vector<TNagranieWolne> &nagrania)
        : m_nagrania(nagrania)
    {
        for (int i = 0; i < int(nagrania.size()); ++i) {
            TNagranieWolne &n = nagrania[size_t(i)];
            n.klucz = KluczDopasowania(n.rdzen);
            if (n.wav) {
                m_wavPoNazwie.insert(n.plik.nazwa, i);
                m_wavPoKluczu[n.klucz].append(i);
            } else {
                m_innePoKluczu[n.klucz].append(i);
            }
        }
    }

    // Compares the whole name with its letter case, so "kot.WAV" is not found as "kot.wav" and is
    // left for the search by key. Gives -1 when there is no such name.
    int WavPoNazwie(const QString &nazwa) const { return m_wavPoNazwie.value(nazwa, -1); }
    int WolnyWav(const QString &klucz) const { return Wolne(m_wavPoKluczu, klucz); }
    int WolnyInny(const QString &klucz) const { return Wolne(m_innePoKluczu, klucz); }
    const TNagranieWolne &Nagranie(int i) const { return m_nagrania[size_t(i)]; }

    // Takes an index that one of the lookups gave; it is not checked, so the caller must have
    // ruled out -1.
    void Przypisz(TSlowo &s, int i)
    {
        TNagranieWolne &n = m_nagrania[size_t(i)];
        n.uzyte = true;
        s.nagranie = n.plik;
        s.nagranieWav = n.wav;
        s.nagranieZwykle = n.zwykly;
    }

private:
    // The lists were filled in the order of the vector, so the first unused one is the lowest by
    // bytes: of "KOT.wav" and "Kot.wav" under one key, "KOT.wav" goes first.
    int Wolne(const QHash<QString, QList<int>> &indeks, const QString &klucz) const
    {
        for (int i : indeks.value(klucz))
            if (!m_nagrania[size_t(i)].uzyte)
                return i;
        return -1;
    }

    std::vector<TNagranieWolne> &m_nagrania;
    QHash<QString, int> m_wavPoNazwie;
    QHash<QString, QList<int>> m_wavPoKluczu, m_innePoKluczu;
};

// A word for every picture of the catalogue, with the recording of its exact name. Exact pairs
// come first, so that a near miss never takes a recording that pairs as it is.
QList<TSlowo> ParujDokladnie(const QStringList &obrazki, TParowanie &parowanie)
{
    QList<TSlowo> slowa;
    for (const QString &o : std::as_const(obrazki)) {
        TSlowo s;
        s.slowo = RdzenNazwy(o);
        // Turning the name back into bytes gives the bytes on disk, because ObrazkiKatalogu let
        // only valid UTF-8 names through.
        s.obrazek = TPlikFolderu{o, o.toUtf8(), true};
        s.obrazekWKatalogu = true;
        const int i = parowanie.WavPoNazwie(s.slowo + QStringLiteral(".wav"));
        if (i >= 0) {
            parowanie.Przypisz(s, i);
            // A pair can match exactly and still be misnamed: "kot.jpg.jpg" has the stem
            // "kot.jpg", which finds "kot.jpg.wav". Both files go into one finding so that one fix
            // renames both.
            if (BezDodatkowychRozszerzen(s.slowo) != s.slowo)
                s.uwagi.append({TRodzajUwagi::PodwojneRozszerzenie, {s.obrazek, s.nagranie}});
        }
        slowa.append(s);
    }
    return slowa;
}

// A picture still alone takes a WAV of a near name.
void ParujBliskie(QList<TSlowo> &slowa, TParowanie &parowanie)
{
    for (TSlowo &s : slowa) {
        if (!s.nagranie.Pusty())
            continue;
        const int i = parowanie.WolnyWav(KluczDopasowania(s.slowo));
        if (i < 0)
            continue;
        parowanie.Przypisz(s, i);
        // For "kot.jpg" and "kot.WAV" the stems are equal, none of the earlier tests in
        // RodzajBliskiego applies, and the finding is WielkoscLiter. The picture comes first in
        // the list, an order that PlanujPoprawke relies on.
        s.uwagi.append({RodzajBliskiego(s.slowo, parowanie.Nagranie(i).rdzen), {s.obrazek, s.nagranie}});
    }
}

// Then a recording of another format; else the picture's own finding.
void ParujInneFormaty(QList<TSlowo> &slowa, TParowanie &parowanie)
{
    for (TSlowo &s : slowa) {
        if (!s.nagranie.Pusty())
            continue;
        const int i = parowanie.WolnyInny(KluczDopasowania(s.slowo));
        // One finding a word is given here: the format of the recording first, then the double
        // extension, and a missing recording only when the picture's own name is in order.
        if (i >= 0) {
            parowanie.Przypisz(s, i);
            s.uwagi.append({TRodzajUwagi::InnyFormatNagrania, {s.obrazek, s.nagranie}});
        } else if (BezDodatkowychRozszerzen(s.slowo) != s.slowo) {
            s.uwagi.append({TRodzajUwagi::PodwojneRozszerzenie, {s.obrazek}});
        } else {
            s.uwagi.append({TRodzajUwagi::BrakNagrania, {s.obrazek}});
        }
    }
}

// A word for every picture the viewer will not show, with a WAV of a near name if one is left.
void DodajInneObrazki(QList<TSlowo> &slowa, const QList<TPlikFolderu> &inneObrazki, TParowanie &parowanie)
{
    for (const TPlikFolderu &o : std::as_const(inneObrazki)) {
        TSlowo s;
        s.slowo = o.nazwa.left(o.nazwa.lastIndexOf(QLatin1Char('.')));
        s.obrazek = o;
        // Only WAVs are searched; a recording of another format with the same name stays free and
        // becomes a word of its own in DodajWolneNagrania.
        const int i = parowanie.WolnyWav(KluczDopasowania(s.slowo));
        if (i >= 0) {
            parowanie.Przypisz(s, i);
            // The finding stays one of format even when the two names merely resemble each other;
            // the fix planned for it gives the recording the picture's stem as well.
            s.uwagi.append({TRodzajUwagi::InnyFormatObrazka, {s.obrazek, s.nagranie}});
        } else {
            s.uwagi.append({TRodzajUwagi::InnyFormatObrazka, {s.obrazek}});
        }
        slowa.append(s);
    }
}

// A word for every recording no picture took.
void DodajWolneNagrania(QList<TSlowo> &slowa, const std::vector<TNagranieWolne> &nagrania, TParowanie &parowanie)
{
    // `nagrania` is the vector that `parowanie` refers to, so the marks set by the earlier passes
    // are seen here.
    for (size_t i = 0; i < nagrania.size(); ++i) {
        if (nagrania[i].uzyte)
            continue;
        TSlowo s;
        s.slowo = nagrania[i].rdzen;
        parowanie.Przypisz(s, int(i));
        // The later tests replace the plain "no picture": another format wins over a double
        // extension, because that recording has to be converted anyway and gets a new name then.
        TRodzajUwagi rodzaj = TRodzajUwagi::BrakObrazka;
        if (!s.nagranieWav)
            rodzaj = TRodzajUwagi::InnyFormatNagrania;
        else if (BezDodatkowychRozszerzen(s.slowo) != s.slowo)
            rodzaj = TRodzajUwagi::PodwojneRozszerzenie;
        s.uwagi.append({rodzaj, {s.nagranie}});
        slowa.append(s);
    }
}

// A word for every stem whose name is no UTF-8, its picture and recording paired by bytes.
void DodajNieUtf8(QList<TSlowo> &slowa, const std::map<QByteArray, QList<TPlikFolderu>> &nieUtf8)
{
    for (const auto &[rdzen, pliki] : nieUtf8) {
        TSlowo s;
        // Bytes that are no UTF-8 become replacement characters, so this text serves for display
        // and order. The files themselves are still reached through `bajty`.
        s.slowo = QString::fromUtf8(rdzen);
        QList<TPlikFolderu> reszta;
        for (const TPlikFolderu &p : pliki) {
            if (s.obrazek.Pusty() && ToJpg(p.bajty))
                s.obrazek = p;
            else if (s.nagranie.Pusty() && SurowyRdzen(p.bajty) != p.bajty)
                s.nagranie = p;
            else
                reszta.append(p);
        }
        // Picture and recording go together: one finding, one fix for both.
        TUwaga para{TRodzajUwagi::NazwaNieUtf8, {}};
        if (!s.obrazek.Pusty())
            para.pliki.append(s.obrazek);
        if (!s.nagranie.Pusty())
            para.pliki.append(s.nagranie);
        // Stays empty when no name of the group ends in ".jpg" or ".wav".
        if (!para.pliki.isEmpty())
            s.uwagi.append(para);
        // Files that found no place in the pair are reported one by one, still under this word, so
        // none of the group is lost.
        for (const TPlikFolderu &p : std::as_const(reszta))
            s.uwagi.append({TRodzajUwagi::NazwaNieUtf8, {p}});
        slowa.append(s);
    }
}

// Every word takes the place in the catalogue order that its picture has or would have.
QList<TSlowo> WKolejnosciKatalogu(const QList<TSlowo> &slowa)
{
    // The name each word is sorted by. A word without a catalogue picture borrows "stem.jpg", so a
    // lone recording "kot" stands where "kot.jpg" would.
    QStringList klucze;
    klucze.reserve(slowa.size());
    for (const TSlowo &s : std::as_const(slowa))
        klucze.append(s.obrazekWKatalogu ? s.obrazek.nazwa : s.slowo + QStringLiteral(".jpg"));
    // SortujNazwy orders names, not words, so a sorted copy is turned into a table of positions
    // and the words are then ordered by looking their names up in it.
    QStringList porzadek = klucze;
    SortujNazwy(porzadek);
    QHash<QString, int> pozycja;
    for (int i = 0; i < porzadek.size(); ++i)
        pozycja.insert(porzadek.at(i), i);
    std::vector<int> indeksy(size_t(slowa.size()));
    for (int i = 0; i < slowa.size(); ++i)
        indeksy[size_t(i)] = i;
    // Two words can have the same key, for instance "kot.jpeg" and a free "kot.ogg" both give
    // "kot.jpg". They then share one position, and the stable sort keeps them in the order the
    // passes added them.
    std::stable_sort(indeksy.begin(), indeksy.end(),
                     [&](int a, int b) { return pozycja.value(klucze.at(a)) < pozycja.value(klucze.at(b)); });
    QList<TSlowo> wynik;
    wynik.reserve(slowa.size());
    for (int i : indeksy)
        wynik.append(slowa.at(i));
    return wynik;
}

} // namespace

// Judges one folder without its subfolders. An unreadable folder comes back with the reason in
// `blad` and no words.
TBadanie BadajNazwy(const QString &katalog)
{
    TBadanie wynik;
    wynik.katalog = katalog;
    QList<TWpisKatalogu> wpisy;
    if (!WpisyKatalogu(katalog, &wpisy, &wynik.blad))
        return wynik;
    wynik.czytelny = true;

    const QStringList obrazki = ObrazkiKatalogu(katalog, wpisy);
    TReszta reszta = RozdzielReszte(wpisy, QSet<QString>(obrazki.cbegin(), obrazki.cend()));
    TParowanie parowanie(reszta.nagrania);
    // The order of these calls is the rule of precedence. With "Kot.jpg", "kot.jpg" and "kot.wav",
    // the exact pass gives the recording to "kot.jpg"; a near pass run first could hand it to
    // "Kot.jpg".
    QList<TSlowo> slowa = ParujDokladnie(obrazki, parowanie);
    ParujBliskie(slowa, parowanie);
    ParujInneFormaty(slowa, parowanie);
    DodajInneObrazki(slowa, reszta.inneObrazki, parowanie);
    // Must follow each pass that gives recordings to pictures, since it makes a word of whatever
    // is still free.
    DodajWolneNagrania(slowa, reszta.nagrania, parowanie);
    DodajNieUtf8(slowa, reszta.nieUtf8);
    wynik.slowa = WKolejnosciKatalogu(slowa);
    return wynik;
}

QString KluczSlowa(const TSlowo &slowo)
{
    // The category keeps apart words of the same name in different folders: "las/kot" and
    // "dom/kot" are two keys, and a word of the top folder is just "kot".
    return slowo.kategoria.isEmpty() ? slowo.slowo : slowo.kategoria + QLatin1Char('/') + slowo.slowo;
}

QString SciezkaWzgledna(const QString &kategoria, const QString &nazwa)
{
    // An empty category is the top folder and must add no slash: "/kot.jpg" would be an absolute
    // path, which QDir::filePath returns as it is, outside the folder.
    return kategoria.isEmpty() ? nazwa : kategoria + QLatin1Char('/') + nazwa;
}

QString FolderKategorii(const QString &katalog, const QString &kategoria)
{
    return kategoria.isEmpty() ? katalog : katalog + QLatin1Char('/') + kategoria;
}

namespace {

// A link to a parent folder must not make the walk endless.
constexpr int NajglebszaKategoria = 32;

// Walks depth first and adds a folder before its own subfolders, so a parent always precedes its
// children in the list.
void ZbierzKategorie(const QString &katalog, const QString &wzgledna, int glebokosc, QStringList &kategorie)
{
    // The top folder is depth 0, so the deepest path listed has 32 parts; the call for that folder
    // itself returns at once.
    if (glebokosc >= NajglebszaKategoria)
        return;
    QList<TWpisKatalogu> wpisy;
    QString blad;
    // A subfolder that cannot be read ends this branch only. Its own path is already in the list,
    // added by the caller.
    if (!WpisyKatalogu(katalog, &wpisy, &blad))
        return;
    QStringList podkatalogi;
    for (const TWpisKatalogu &wpis : wpisy)
        if (wpis.rodzaj == TWpisKatalogu::Katalog && !wpis.ukryty && !wpis.bajty.startsWith('.'))
            podkatalogi << wpis.nazwa;
    SortujNazwy(podkatalogi);
    for (const QString &nazwa : std::as_const(podkatalogi)) {
        const QString sciezka = SciezkaWzgledna(wzgledna, nazwa);
        kategorie << sciezka;
        ZbierzKategorie(katalog + QLatin1Char('/') + nazwa, sciezka, glebokosc + 1, kategorie);
    }
}

} // namespace

QStringList KategorieKatalogu(const QString &katalog)
{
    QStringList kategorie;
    ZbierzKategorie(katalog, QString(), 0, kategorie);
    return kategorie;
}

TBadanie BadajDrzewo(const QString &katalog)
{
    // The top folder alone decides `czytelny` and `blad`; a subfolder that cannot be read just
    // adds no words.
    TBadanie wynik = BadajNazwy(katalog);
    if (!wynik.czytelny)
        return wynik;
    for (const QString &kategoria : KategorieKatalogu(katalog)) {
        TBadanie czesc = BadajNazwy(FolderKategorii(katalog, kategoria));
        for (TSlowo &s : czesc.slowa) {
            s.kategoria = kategoria;
            // A finding carries its own category, so that its files can be located without the
            // word it came from.
            for (TUwaga &u : s.uwagi)
                u.kategoria = kategoria;
            wynik.slowa << std::move(s);
        }
    }
    return wynik;
}

TStanObrazka BadajObrazek(const QString &sciezka, QSize miniatura, bool wKatalogu)
{
    TStanObrazka stan;
    // A pipe or a device in a picture's place would block the reader for ever.
    if (!QFileInfo(sciezka).isFile()) {
        stan.stan = TStanObrazka::Uszkodzony;
        stan.opis = Pracownia::tr("to nie jest zwykły plik");
        return stan;
    }
    // A catalogue picture must pass the viewer's decoder. Another format is never called good: its
    // state is InnyFormat below, whether or not a thumbnail comes out.
    if (wKatalogu) {
        // The viewer's own decoding: what shows here is what the child will see.
        if (TDekoderObrazow::Dekoduj(sciezka, miniatura, 1.0, &stan.miniatura, &stan.rozmiar)) {
            stan.stan = TStanObrazka::Dobry;
            stan.opis = QStringLiteral("%1 × %2").arg(stan.rozmiar.width()).arg(stan.rozmiar.height());
            return stan;
        }
        // The format is told from the contents, not from the name, so a PNG renamed to ".jpg" is
        // reported as PNG. A file that is recognised as JPEG but failed to decode counts as
        // damaged.
        const QByteArray format = QImageReader::imageFormat(sciezka);
        if (!format.isEmpty() && format != "jpeg") {
            stan.stan = TStanObrazka::NieJpeg;
            stan.opis = Pracownia::tr("to %1, nie JPEG").arg(QString::fromLatin1(format.toUpper()));
        } else {
            stan.stan = TStanObrazka::Uszkodzony;
            stan.opis = Pracownia::tr("uszkodzony");
        }
        return stan;
    }
    stan.stan = TStanObrazka::InnyFormat;
    QImageReader czytnik(sciezka);
    czytnik.setAutoTransform(true);
    const QSize surowy = czytnik.size();
    const QString format = Rozszerzenie(sciezka).toUpper();
    // The size is known before the pixels are decoded, so a picture that would need more than the
    // limit at 4 bytes a pixel is never loaded. The product is taken in 64 bits: 50000 × 50000 × 4
    // is 10,000,000,000, too much for an int.
    if (surowy.isValid() && qint64(surowy.width()) * surowy.height() * 4 <= TDekoderObrazow::LimitPamieci) {
        QSize cel = surowy.scaled(miniatura, Qt::KeepAspectRatio);
        // The bit is set in each transformation with a quarter turn. The reader scales before it
        // turns, so the box must be fitted to the turned shape: a raw 4000 × 3000 for a 160 × 120
        // box becomes 3000 × 4000, then 90 × 120, and is asked for as 120 × 90. Fitted unturned it
        // would end up 120 × 160, too tall.
        if (czytnik.transformation() & QImageIOHandler::TransformationRotate90)
            cel = surowy.transposed().scaled(miniatura, Qt::KeepAspectRatio).transposed();
        // A very thin picture can round down to nothing: 4000 × 10 in a width of 160 gives a
        // height of 0, raised here to 1.
        czytnik.setScaledSize(cel.expandedTo(QSize(1, 1)));
        stan.miniatura = czytnik.read();
    }
    stan.opis = stan.miniatura.isNull() ? Pracownia::tr("%1 – nie da się odczytać").arg(format)
                                        : Pracownia::tr("%1 – przeglądarka go nie pokaże").arg(format);
    return stan;
}

TStanNagrania BadajNagranie(const QString &sciezka, bool wav, bool zwykly)
{
    TStanNagrania stan;
    // Tested before anything is opened, because opening a pipe could wait for ever.
    if (!zwykly || !QFileInfo(sciezka).isFile()) {
        stan.stan = TStanNagrania::Uszkodzone;
        stan.opis = Pracownia::tr("to nie jest zwykły plik");
        return stan;
    }
    const QString format = Rozszerzenie(sciezka).toUpper();
    SF_INFO info{};
    // The same loaded library the viewer's player reads through; none loaded, nothing is read.
    const TBibliotekaSndfile *biblioteka = BibliotekaSndfile();
    // Null both when the library is not loaded and when it cannot open the file. From here on each
    // way out must close a handle that is not null.
    SNDFILE *sf = biblioteka ? OtworzSndfile(*biblioteka, sciezka, SFM_READ, &info) : nullptr;
    // The length comes from the header: 66150 frames at 44100 a second make 1500 ms. The test of
    // samplerate guards the division.
    if (sf && info.samplerate > 0 && info.frames > 0)
        stan.milisekundy = qint64(info.frames) * 1000 / info.samplerate;
    if (!wav) {
        if (sf)
            biblioteka->sf_close(sf);
        // The name must be of a format that can be converted and the file must really have opened;
        // a file that merely carries a convertible extension counts as unreadable.
        if (NagranieDoPrzeksztalcenia(sciezka) && sf) {
            stan.stan = TStanNagrania::InnyFormat;
            stan.opis = Pracownia::tr("%1, %2 – do przekształcenia na WAV").arg(format, Sekundy(qMax<qint64>(0, stan.milisekundy)));
        } else {
            stan.stan = TStanNagrania::NieDoOdczytania;
            stan.opis = Pracownia::tr("%1 – tego formatu nie da się tu odczytać; przekształć go innym programem na WAV").arg(format);
        }
        return stan;
    }
    QString blad;
    // The viewer's player decides what plays.
    if (!sf || !TPlikDzwiekowy::Otworz(sciezka, &blad)) {
        // libsndfile may have opened a file that the player refuses, so the handle can still be
        // open. When libsndfile itself failed, the player was not asked, and the description
        // carries no reason.
        if (sf)
            biblioteka->sf_close(sf);
        stan.stan = TStanNagrania::Uszkodzone;
        stan.opis = Pracownia::tr("uszkodzone") + (blad.isEmpty() ? QString() : QStringLiteral(": ") + blad);
        return stan;
    }
    // Only the first SekundySzczytu seconds are searched for the peak, which bounds the work on a
    // long recording; a sound that comes later does not count.
    const sf_count_t doPrzejrzenia = sf_count_t(info.samplerate) * SekundySzczytu;
    // Room for 4096 frames of all channels. sf_readf_float counts frames, not samples, so for
    // stereo a full block is 8192 values and the loop below runs to n * channels.
    std::vector<float> blok(size_t(4096) * size_t(info.channels));
    float szczyt = 0;
    for (sf_count_t przejrzane = 0; przejrzane < doPrzejrzenia;) {
        const sf_count_t n = biblioteka->sf_readf_float(sf, blok.data(), std::min<sf_count_t>(4096, doPrzejrzenia - przejrzane));
        // A file shorter than the span, or one that breaks off, is judged by the peak found so
        // far.
        if (n <= 0)
            break;
        for (sf_count_t i = 0; i < n * info.channels; ++i)
            szczyt = std::max(szczyt, std::abs(blok[size_t(i)]));
        przejrzane += n;
    }
    biblioteka->sf_close(sf);
    // Decibels relative to a full scale of 1.0: a peak of 0.1 gives -20. The logarithm of 0 is not
    // finite, so complete silence gets a fixed low value.
    const double db = szczyt > 0 ? 20.0 * std::log10(double(szczyt)) : -1000.0;
    if (db < ProgCiszyDb) {
        stan.stan = TStanNagrania::Ciche;
        stan.opis = Pracownia::tr("%1, ciche").arg(Sekundy(stan.milisekundy));
    } else {
        stan.stan = TStanNagrania::Dobre;
        stan.opis = Sekundy(stan.milisekundy);
    }
    return stan;
}

// Adds what the contents showed to the findings about the names. The results must belong to this
// same word.
QList<TUwaga> Raport(const TSlowo &slowo, const TStanObrazka &obrazek, const TStanNagrania &nagranie)
{
    QList<TUwaga> uwagi = slowo.uwagi;
    // Limited to catalogue pictures: one of another format already has its finding from the
    // pairing. A file that is no JPEG is reported under the same kind as a damaged one.
    if (slowo.obrazekWKatalogu && (obrazek.stan == TStanObrazka::Uszkodzony || obrazek.stan == TStanObrazka::NieJpeg))
        uwagi.append({TRodzajUwagi::UszkodzonyObrazek, {slowo.obrazek}});
    if (slowo.nagranieWav && nagranie.stan == TStanNagrania::Uszkodzone)
        uwagi.append({TRodzajUwagi::UszkodzoneNagranie, {slowo.nagranie}});
    if (slowo.nagranieWav && nagranie.stan == TStanNagrania::Ciche)
        uwagi.append({TRodzajUwagi::CicheNagranie, {slowo.nagranie}});
    // The findings just appended have no category yet; those from the pairing get the same value
    // again.
    for (TUwaga &u : uwagi)
        u.kategoria = slowo.kategoria;
    return uwagi;
}

TWynikSprawdzenia SprawdzKatalog(const QString &katalog)
{
    TWynikSprawdzenia wynik;
    const TBadanie badanie = BadajDrzewo(katalog);
    wynik.czytelny = badanie.czytelny;
    wynik.blad = badanie.blad;
    if (!badanie.czytelny)
        return wynik;
    const QDir dir(katalog);
    const int n = badanie.slowa.size();
    // One slot a word, made before the first task starts. Each task writes only to its own index
    // and the vectors are not resized, so no lock is needed.
    std::vector<TStanObrazka> obrazki(static_cast<size_t>(n));
    std::vector<TStanNagrania> nagrania(static_cast<size_t>(n));
    QThreadPool pula;
    for (int i = 0; i < n; ++i) {
        const TSlowo &s = badanie.slowa.at(i);
        // A name that is no UTF-8 cannot be opened through a QString path, so its contents are not
        // examined; the slot keeps its initial state.
        if (!s.obrazek.Pusty() && s.obrazek.utf8) {
            // The index and the path are copied into the task, since both change or end with this
            // turn of the loop. The rest is held by reference, which is valid only because the
            // function waits for the pool before it returns.
            pula.start([&, i, sciezka = dir.filePath(SciezkaWzgledna(s.kategoria, s.obrazek.nazwa))] {
                NazwijWatek("zobrilo-raport");
                obrazki[size_t(i)] = BadajObrazek(sciezka, RozmiarMiniatury(), badanie.slowa.at(i).obrazekWKatalogu);
                // The report needs only the verdict.
                obrazki[size_t(i)].miniatura = QImage();
            });
        }
        // Recordings of other formats are not opened: Raport looks at the state of WAVs only.
        if (!s.nagranie.Pusty() && s.nagranie.utf8 && s.nagranieWav) {
            pula.start([&, i, sciezka = dir.filePath(SciezkaWzgledna(s.kategoria, s.nagranie.nazwa))] {
                NazwijWatek("zobrilo-raport");
                const TSlowo &t = badanie.slowa.at(i);
                nagrania[size_t(i)] = BadajNagranie(sciezka, t.nagranieWav, t.nagranieZwykle);
            });
        }
    }
    // The slots may be read only after this; the pool's tasks finish in no fixed order.
    pula.waitForDone();
    // Collected in the order of the words, so the same folder gives the same report however the
    // threads ran.
    for (int i = 0; i < n; ++i)
        wynik.uwagi += Raport(badanie.slowa.at(i), obrazki[size_t(i)], nagrania[size_t(i)]);
    return wynik;
}
