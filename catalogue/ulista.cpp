#include "catalogue/ulista.h"

#include <QElapsedTimer>

#include <random>

#include "catalogue/tfilelistbox.h"

namespace {

std::mt19937 &Generator()
{
    static std::mt19937 generator;
    return generator;
}

// A draw made before its click, with all that it was drawn from.
struct TLosowanieZgory
{
    bool Jest = false;
    std::mt19937 Przed; // the generator as the draw found it
    std::mt19937 Po;    // and as it left it
    QString Unikana;
    QStringList Nazwy;
    int Pozycja = -1;
    QString Nazwa;
};

TLosowanieZgory &Zgory()
{
    static TLosowanieZgory zgory;
    return zgory;
}

} // namespace

void Randomize()
{
    QElapsedTimer zegar;
    zegar.start();
    RandSeed(quint32(zegar.msecsSinceReference()));
}

void RandSeed(quint32 ziarno)
{
    Generator().seed(ziarno);
}

int Random(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

QString PrzytnijNazwe(const QString &nazwa)
{
    const QByteArray bajty = nazwa.toUtf8();
    if (bajty.size() <= 255)
        return nazwa;
    int dlugosc = 255;
    // Back off to the first byte of the character that would be cut in half.
    while (dlugosc > 0 && (uchar(bajty[dlugosc]) & 0xC0) == 0x80)
        --dlugosc;
    return QString::fromUtf8(bajty.constData(), dlugosc);
}

int KolejnyIndeks()
{
    TFileListBox *katalog = KatalogNawigacji;
    const int i = katalog->ItemIndex();
    const int n = katalog->Count();
    int wynik;
    if (KierunekNaprzod)
        wynik = i < n - 1 ? i + 1 : 0;
    else
        wynik = i > 0 ? i - 1 : n - 1;
    OstatniaNazwa = katalog->Items(wynik);
    return wynik;
}

int LosujPozycje(int n, const std::function<QString(int)> &nazwa, const QString &unikana,
                 QString *wylosowana)
{
    for (int proby = 1;; ++proby) {
        const int p = Random(n);
        QString c = nazwa(p);
        bool bierz = n == 1 || c != unikana;
        // Rarely reached: with any other name at hand, 64 misses in a row are all but impossible.
        // Only when every name agrees with the avoided one can no draw ever differ.
        if (!bierz && proby % 64 == 0) {
            bierz = true;
            for (int i = 0; i < n && bierz; ++i)
                bierz = nazwa(i) == unikana;
        }
        if (bierz) {
            *wylosowana = std::move(c);
            return p;
        }
    }
}

int LosowyIndeks()
{
    TFileListBox *katalog = KatalogNawigacji;
    TLosowanieZgory &zgory = Zgory();
    if (zgory.Jest && zgory.Unikana == OstatniaNazwa && zgory.Nazwy == katalog->Nazwy() && zgory.Przed == Generator()) {
        zgory.Jest = false;
        Generator() = zgory.Po;
        OstatniaNazwa = zgory.Nazwa;
        return zgory.Pozycja;
    }
    zgory.Jest = false;
    // Compared cut as a node keeps them: a drawn name is recorded in that form.
    const auto nazwa = [katalog](int i) { return PrzytnijNazwe(katalog->Items(i)); };
    QString c;
    const int p = LosujPozycje(katalog->Count(), nazwa, OstatniaNazwa, &c);
    OstatniaNazwa = c;
    return p;
}

QString LosujZgory()
{
    TFileListBox *katalog = KatalogNawigacji;
    TLosowanieZgory &zgory = Zgory();
    if (zgory.Jest && zgory.Unikana == OstatniaNazwa && zgory.Nazwy == katalog->Nazwy() && zgory.Przed == Generator())
        return zgory.Nazwa;
    zgory.Jest = false;
    if (katalog->Count() == 0)
        return QString();
    // The same draw as LosowyIndeks; the generator is then put back as it was and moves on only
    // when a click takes this draw.
    const std::mt19937 przed = Generator();
    const auto nazwa = [katalog](int i) { return PrzytnijNazwe(katalog->Items(i)); };
    QString c;
    const int p = LosujPozycje(katalog->Count(), nazwa, OstatniaNazwa, &c);
    zgory.Po = Generator();
    Generator() = przed;
    zgory.Przed = przed;
    zgory.Unikana = OstatniaNazwa;
    zgory.Nazwy = katalog->Nazwy();
    zgory.Pozycja = p;
    zgory.Nazwa = c;
    zgory.Jest = true;
    return c;
}

void OdrzucLosowanieZgory()
{
    Zgory() = TLosowanieZgory();
}

TLista::~TLista()
{
    Wyczysc();
}

void TLista::Wyczysc()
{
    TWezel *w = Pierwszy;
    while (w) {
        TWezel *nastepny = w->Nastepny;
        delete w;
        w = nastepny;
    }
    Pierwszy = Biezacy = Ostatni = nullptr;
}

void TLista::LosujBiezacy()
{
    TFileListBox *katalog = KatalogNawigacji;
    katalog->setItemIndex(LosowyIndeks());
    const int q = katalog->ItemIndex();
    Biezacy->Nazwa = PrzytnijNazwe(katalog->Items(q));
    Biezacy->Indeks = q;
}

QString TLista::IdzNaprzod()
{
    if (!Biezacy) {
        Pierwszy = Biezacy = Ostatni = new TWezel;
        LosujBiezacy();
    } else if (Biezacy->Nastepny) {
        Biezacy = Biezacy->Nastepny;
        KatalogNawigacji->setItemIndex(Biezacy->Indeks);
    } else {
        TWezel *nowy = new TWezel;
        nowy->Poprzedni = Biezacy;
        Biezacy->Nastepny = nowy;
        Biezacy = nowy;
        LosujBiezacy();
        Ostatni = nowy;
    }
    return Biezacy->Nazwa;
}

QString TLista::IdzWstecz()
{
    if (!Biezacy) {
        Pierwszy = Biezacy = Ostatni = new TWezel;
        LosujBiezacy();
    } else if (Biezacy->Poprzedni) {
        Biezacy = Biezacy->Poprzedni;
        KatalogNawigacji->setItemIndex(Biezacy->Indeks);
    } else {
        TWezel *nowy = new TWezel;
        nowy->Nastepny = Biezacy;
        Biezacy->Poprzedni = nowy;
        Biezacy = nowy;
        Pierwszy = nowy;
        LosujBiezacy();
    }
    return Biezacy->Nazwa;
}

void TLista::DopiszNaKoncu(int indeks, const QString &nazwa)
{
    TWezel *nowy = new TWezel;
    nowy->Poprzedni = Ostatni;
    nowy->Indeks = indeks;
    nowy->Nazwa = PrzytnijNazwe(nazwa);
    if (Ostatni)
        Ostatni->Nastepny = nowy;
    else
        Pierwszy = nowy;
    Ostatni = nowy;
    Biezacy = nowy;
}
