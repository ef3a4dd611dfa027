#include "profil/zestaw.h"

#include <QSet>

#include "platform/wpisy_katalogu.h"
#include "platform/wyliczanie.h"
#include "podstawa/nazwy_obrazkow.h"

namespace {

// Deep trees made by mistake (a link to a parent folder) must not walk forever.
constexpr int NajglebszaKategoria = 32;

void ZbierzKategorie(const QString &katalog, const QString &wzgledna, int glebokosc, QStringList &kategorie)
{
    if (glebokosc >= NajglebszaKategoria)
        return;
    QList<TWpisKatalogu> wpisy;
    QString blad;
    if (!WpisyKatalogu(katalog, &wpisy, &blad))
        return;
    QStringList podkatalogi;
    for (const TWpisKatalogu &wpis : wpisy)
        if (wpis.rodzaj == TWpisKatalogu::Katalog && !wpis.ukryty && wpis.bajty.front() != '.')
            podkatalogi << wpis.nazwa;
    SortujNazwy(podkatalogi);
    for (const QString &nazwa : podkatalogi) {
        const QString sciezka = wzgledna.isEmpty() ? nazwa : wzgledna + '/' + nazwa;
        kategorie << sciezka;
        ZbierzKategorie(katalog + '/' + nazwa, sciezka, glebokosc + 1, kategorie);
    }
}

bool WKategorii(const QString &kategoriaObrazka, const QString &kategoria)
{
    return kategoriaObrazka == kategoria || kategoriaObrazka.startsWith(kategoria + '/');
}

} // namespace

QStringList ObrazkiZestawu(const QString &katalog, const TZestaw &zestaw)
{
    QStringList kategorie{QString()};
    ZbierzKategorie(katalog, QString(), 0, kategorie);

    const QSet<QString> wybrane(zestaw.slowa.cbegin(), zestaw.slowa.cend());
    QStringList obrazki;
    for (const QString &kategoria : kategorie) {
        switch (zestaw.rodzaj) {
        case TRodzajZestawu::Kategorie: {
            bool jest = false;
            for (const QString &k : zestaw.kategorie)
                jest = jest || WKategorii(kategoria, k);
            if (!jest)
                continue;
            break;
        }
        case TRodzajZestawu::Filtr:
            if (!zestaw.filtrKategorii.isEmpty() && !WKategorii(kategoria, zestaw.filtrKategorii))
                continue;
            break;
        default:
            break;
        }
        const QString folder = kategoria.isEmpty() ? katalog : katalog + '/' + kategoria;
        QStringList nazwy = PlikiJpg(folder);
        SortujNazwy(nazwy);
        const QHash<QString, QVector<TGloskaSlowa>> poprawki =
            zestaw.rodzaj == TRodzajZestawu::Filtr && !zestaw.filtrGlosek.Wszystkie()
                ? CzytajPoprawkiGlosek(folder) : QHash<QString, QVector<TGloskaSlowa>>();
        for (const QString &nazwa : nazwy) {
            const QString wzgledna = kategoria.isEmpty() ? nazwa : kategoria + '/' + nazwa;
            if (zestaw.rodzaj == TRodzajZestawu::Slowa && !wybrane.contains(wzgledna))
                continue;
            if (zestaw.rodzaj == TRodzajZestawu::Filtr) {
                if (!zestaw.filtrNazwy.isEmpty() && !RdzenNazwy(nazwa).contains(zestaw.filtrNazwy, Qt::CaseInsensitive))
                    continue;
                if (!zestaw.filtrGlosek.Wszystkie() && !zestaw.filtrGlosek.Pasuje(GloskiObrazka(poprawki, nazwa)))
                    continue;
            }
            obrazki << wzgledna;
        }
    }
    return obrazki;
}
