#include "profil/zestaw.h"

#include <QLoggingCategory>
#include <QSet>

#include "platform/pliki.h"
#include "platform/wpisy_katalogu.h"
#include "podstawa/nazwy_obrazkow.h"

namespace {
Q_LOGGING_CATEGORY(lcZestaw, "zobrilo.zestaw", QtWarningMsg)

// A tree made by mistake is not walked to its end: the walk stops this deep, and a tree of more
// folders than this, far beyond any picture base, is no base at all (the root of a disk, a home
// folder chosen by a slip): its categories are left out, as they would be of the plain viewer.
constexpr int NajglebszaKategoria = 32;
constexpr int NajwiecejKategorii = 2000;

struct TKategoriaDrzewa
{
    QString kategoria; // relative to the folder; empty for the folder itself
    QStringList obrazki; // the file names, in the catalogue order
};

bool KonczySieNaJpg(const QByteArray &nazwa)
{
    // No character outside ASCII lower-cases to '.', 'j', 'p' or 'g', so the bytes decide.
    if (nazwa.size() < 4)
        return false;
    const char *k = nazwa.constData() + nazwa.size() - 4;
    return k[0] == '.' && (k[1] | 0x20) == 'j' && (k[2] | 0x20) == 'p' && (k[3] | 0x20) == 'g';
}

class TDrzewoKategorii
{
public:
    explicit TDrzewoKategorii(const QString &katalog)
    {
        const QByteArray korzen = TozsamoscKatalogu(katalog);
        m_wyzej.insert(korzen);
        Przejdz(katalog, QString(), 0);
    }
    QList<TKategoriaDrzewa> kategorie; // each folder before its sub-folders, in the catalogue order
    bool zaDuze = false;               // more folders than NajwiecejKategorii: walked no further

private:
    void Przejdz(const QString &sciezka, const QString &kategoria, int glebokosc)
    {
        QList<TWpisKatalogu> wpisy;
        if (!WpisyKatalogu(sciezka, &wpisy, nullptr))
            return;
        TKategoriaDrzewa tu{kategoria, {}};
        QStringList podkatalogi;
        for (const TWpisKatalogu &wpis : std::as_const(wpisy)) {
            // A dot name is how Unix hides an entry, whatever the system says of it.
            if (wpis.ukryty || wpis.bajty.startsWith('.'))
                continue;
            if (wpis.rodzaj == TWpisKatalogu::Plik && KonczySieNaJpg(wpis.bajty))
                tu.obrazki << NazwaZBajtow(wpis.bajty);
            else if (wpis.rodzaj == TWpisKatalogu::Katalog)
                podkatalogi << NazwaZBajtow(wpis.bajty);
        }
        SortujNazwy(tu.obrazki);
        kategorie << tu;
        if (glebokosc >= NajglebszaKategoria)
            return;
        SortujNazwy(podkatalogi);
        for (const QString &nazwa : std::as_const(podkatalogi)) {
            if (zaDuze || ++m_katalogow > NajwiecejKategorii) {
                zaDuze = true;
                return;
            }
            const QString podkatalog = sciezka + QLatin1Char('/') + nazwa;
            // A link back to a folder above, or to itself, would walk round without end. A link
            // elsewhere in the tree is a category of its own, as the adult made it.
            const QByteArray tozsamosc = TozsamoscKatalogu(podkatalog);
            if (tozsamosc.isEmpty() || m_wyzej.contains(tozsamosc))
                continue;
            m_wyzej.insert(tozsamosc);
            Przejdz(podkatalog, kategoria.isEmpty() ? nazwa : kategoria + QLatin1Char('/') + nazwa, glebokosc + 1);
            m_wyzej.remove(tozsamosc);
        }
    }

    QSet<QByteArray> m_wyzej; // the folders from the root down to the one being walked
    int m_katalogow = 0;
};

bool WKategorii(const QString &kategoriaObrazka, const QString &kategoria)
{
    return kategoriaObrazka == kategoria || kategoriaObrazka.startsWith(kategoria + QLatin1Char('/'));
}

bool KategoriaWZestawie(const QString &kategoria, const TZestaw &zestaw)
{
    switch (zestaw.rodzaj) {
    case TRodzajZestawu::Kategorie:
        for (const QString &k : zestaw.kategorie)
            if (WKategorii(kategoria, k))
                return true;
        return false;
    case TRodzajZestawu::Filtr:
        return zestaw.filtrKategorii.isEmpty() || WKategorii(kategoria, zestaw.filtrKategorii);
    default:
        return true;
    }
}

} // namespace

QStringList ObrazkiZestawu(const QString &katalog, const TZestaw &zestaw)
{
    TDrzewoKategorii drzewo(katalog);
    if (drzewo.zaDuze) {
        qCWarning(lcZestaw, "Zobrilo: more than %d folders under \"%s\": no picture base, its categories left out",
                  NajwiecejKategorii, qUtf8Printable(NazwaDoPokazania(katalog)));
        drzewo.kategorie.resize(1);
    }
    const QSet<QString> wybrane(zestaw.slowa.cbegin(), zestaw.slowa.cend());
    const bool filtrGlosek = zestaw.rodzaj == TRodzajZestawu::Filtr && !zestaw.filtrGlosek.Wszystkie();
    const bool filtrNazwy = zestaw.rodzaj == TRodzajZestawu::Filtr && !zestaw.filtrNazwy.isEmpty();
    QStringList obrazki;
    for (const TKategoriaDrzewa &k : drzewo.kategorie) {
        if (!KategoriaWZestawie(k.kategoria, zestaw))
            continue;
        const QString folder = k.kategoria.isEmpty() ? katalog : katalog + QLatin1Char('/') + k.kategoria;
        const QHash<QString, QVector<TGloskaSlowa>> poprawki =
            filtrGlosek ? CzytajPoprawkiGlosek(folder) : QHash<QString, QVector<TGloskaSlowa>>();
        for (const QString &nazwa : k.obrazki) {
            const QString wzgledna = k.kategoria.isEmpty() ? nazwa : k.kategoria + QLatin1Char('/') + nazwa;
            if (zestaw.rodzaj == TRodzajZestawu::Slowa && !wybrane.contains(wzgledna))
                continue;
            if (filtrNazwy && !RdzenNazwy(nazwa).contains(zestaw.filtrNazwy, Qt::CaseInsensitive))
                continue;
            if (filtrGlosek && !zestaw.filtrGlosek.Pasuje(GloskiObrazka(poprawki, nazwa)))
                continue;
            obrazki << wzgledna;
        }
    }
    return obrazki;
}

QString OpisZestawu(const TZestaw &zestaw)
{
    switch (zestaw.rodzaj) {
    case TRodzajZestawu::CalyKatalog:
        break;
    case TRodzajZestawu::Kategorie:
        return QStringLiteral("kategorie:") + zestaw.kategorie.join(QLatin1Char(','));
    case TRodzajZestawu::Slowa:
        return QStringLiteral("slowa:") + QString::number(zestaw.slowa.size());
    case TRodzajZestawu::Filtr: {
        QStringList czesci;
        if (!zestaw.filtrKategorii.isEmpty())
            czesci << QStringLiteral("kategoria=") + zestaw.filtrKategorii;
        if (!zestaw.filtrNazwy.isEmpty())
            czesci << QStringLiteral("nazwa=") + zestaw.filtrNazwy;
        if (!zestaw.filtrGlosek.gloska.isEmpty())
            czesci << QStringLiteral("gloska=") + zestaw.filtrGlosek.gloska;
        if (zestaw.filtrGlosek.pozycja)
            czesci << QStringLiteral("pozycja=") + NazwaPozycji(*zestaw.filtrGlosek.pozycja);
        return QStringLiteral("filtr:") + czesci.join(QLatin1Char(','));
    }
    }
    return QStringLiteral("caly");
}
