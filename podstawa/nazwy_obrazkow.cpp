#include "podstawa/nazwy_obrazkow.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

bool BezWagi(QChar c)
{
    // Hyphens and apostrophes weigh almost nothing in the order users know from their file
    // manager: "co-op" sorts beside "coop", not before every other "co…".
    return c == QLatin1Char('-') || c == QLatin1Char('\'') || c == QChar(0x2019);
}

QString BezZnakowBezWagi(const QString &s)
{
    if (std::none_of(s.cbegin(), s.cend(), BezWagi))
        return s;
    QString wynik = s;
    wynik.removeIf(BezWagi);
    return wynik;
}

} // namespace

void SortujNazwy(QStringList &nazwy)
{
    QCollator kolator{QLocale()};
    kolator.setCaseSensitivity(Qt::CaseInsensitive);

    struct Wpis
    {
        QString nazwa;
        QCollatorSortKey klucz;
    };
    std::vector<Wpis> wpisy;
    wpisy.reserve(nazwy.size());
    for (const QString &n : std::as_const(nazwy))
        wpisy.push_back({n, kolator.sortKey(BezZnakowBezWagi(n))});

    // Positions are sorted rather than the entries, which are costly to move.
    std::vector<int> kolejnosc(wpisy.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::sort(kolejnosc.begin(), kolejnosc.end(), [&](int ia, int ib) {
        const Wpis &a = wpisy[ia];
        const Wpis &b = wpisy[ib];
        if (const int r = a.klucz.compare(b.klucz))
            return r < 0;
        // Ties keep one fixed order, so the same directory always lists the same way.
        if (const int r = kolator.compare(a.nazwa, b.nazwa))
            return r < 0;
        return a.nazwa < b.nazwa;
    });
    for (size_t i = 0; i < kolejnosc.size(); ++i)
        nazwy[int(i)] = wpisy[kolejnosc[i]].nazwa;
}

QString RdzenNazwy(const QString &nazwa)
{
    // Only the ASCII letters j, p and g are compared without case; positions stay those of the
    // name itself, so no case folding that changes lengths may be used here.
    auto jest = [](QChar c, char mala) { return c == QLatin1Char(mala) || c == QLatin1Char(char(mala - 32)); };
    for (int p = 0; p + 4 <= nazwa.size(); ++p) {
        if (nazwa[p] == QLatin1Char('.') && jest(nazwa[p + 1], 'j') && jest(nazwa[p + 2], 'p')
            && jest(nazwa[p + 3], 'g')) {
            QString wynik = nazwa;
            wynik.remove(p, 4);
            return wynik;
        }
    }
    return nazwa;
}

QString KategoriaObrazka(const QString &wzgledna)
{
    const qsizetype ukosnik = wzgledna.lastIndexOf(QLatin1Char('/'));
    return ukosnik < 0 ? QString() : wzgledna.left(ukosnik);
}

QString SlowoObrazka(const QString &wzgledna)
{
    // The category's own name may hold ".jpg" too: only the file's name gives the word.
    return RdzenNazwy(wzgledna.mid(wzgledna.lastIndexOf(QLatin1Char('/')) + 1));
}

QString NagranieObrazka(const QString &wzgledna)
{
    const QString kategoria = KategoriaObrazka(wzgledna);
    const QString slowo = SlowoObrazka(wzgledna) + QStringLiteral(".wav");
    return kategoria.isEmpty() ? slowo : kategoria + QLatin1Char('/') + slowo;
}
