#include "podstawa/gloski.h"

#include <QHash>

namespace {

// A sound of the word as the reading below makes it: a trained sound's own name, or any other
// token ("p", "w", "x" for ch and h, "V" for a vowel). Only voicing matters for the others.
using Dzwieki = QVector<QString>;

const QString Samogloska = QStringLiteral("V");

bool JestSamogloska(QChar c)
{
    static const QString samogloski = QStringLiteral("aąeęioóuy");
    return samogloski.contains(c);
}

// The voiced obstruents and their voiceless partners. w and rz-ż are voiced but do not voice
// what stands before them ("swój", "kwiat", "trzy"): JestPrzezroczysta below.
const QHash<QString, QString> &Ubezdzwiecznienie()
{
    static const QHash<QString, QString> pary = {
        {"b", "p"},   {"d", "t"},   {"g", "k"},   {"w", "f"},   {"z", "s"},  {"ź", "ś"},
        {"ż", "sz"},  {"rz", "sz"}, {"dz", "c"},  {"dź", "ć"},  {"dż", "cz"},
    };
    return pary;
}

const QHash<QString, QString> &Udzwiecznienie()
{
    static const QHash<QString, QString> pary = [] {
        QHash<QString, QString> odwrotne;
        const QHash<QString, QString> &u = Ubezdzwiecznienie();
        for (auto it = u.cbegin(); it != u.cend(); ++it)
            if (it.key() != QLatin1String("rz"))
                odwrotne.insert(it.value(), it.key());
        return odwrotne;
    }();
    return pary;
}

bool JestDzwieczna(const QString &d) { return Ubezdzwiecznienie().contains(d); }
bool JestBezdzwieczna(const QString &d)
{
    return Udzwiecznienie().contains(d) || d == QLatin1String("x");
}
bool JestWlasciwaObstruenta(const QString &d) { return JestDzwieczna(d) || JestBezdzwieczna(d); }
// w and the ż written rz follow what stands before them instead of leading it.
bool JestPrzezroczysta(const QString &d) { return d == QLatin1String("w") || d == QLatin1String("rz"); }

// Where rz or dz are two sounds, not one: rz said r+z at a morpheme's seam ("marznąć"), dz said
// d+z after the prefixes od-, pod-, nad- ("odzwyczaić"). Kept short on purpose: the adult
// corrects the rare word the list misses. Each entry is the start of the letters where the
// pair stands, and the position of the pair in it.
struct Wyjatek {
    const char *poczatek; // UTF-8
    int pozycja;
};
const Wyjatek Wyjatki[] = {
    {"marzn", 2},    {"marzł", 2},    {"zamarza", 4},  {"odmarza", 4},   {"tarzan", 2},
    {"odzwycza", 1}, {"odzysk", 1},   {"odzyska", 1},  {"odznak", 1},    {"odzywa", 1},
    {"nadzwycza", 2}, {"podziem", 2}, {"nadziem", 2},  {"podzielni", 2}, {"podzesp", 2},
};

bool Rozdzielone(const QString &slowo, int i)
{
    static const QVector<QPair<QString, int>> wyjatki = [] {
        QVector<QPair<QString, int>> w;
        for (const Wyjatek &wyjatek : Wyjatki)
            w.append({QString::fromUtf8(wyjatek.poczatek), wyjatek.pozycja});
        return w;
    }();
    for (const auto &[poczatek, pozycja] : wyjatki) {
        // The exception holds where the pair stands at its place in a matching run of letters,
        // wherever that run begins ("zamarznąć" has "marzn" inside).
        const int start = i - pozycja;
        if (start >= 0 && QStringView(slowo).mid(start).startsWith(poczatek))
            return true;
    }
    return false;
}

// The letters of one lower-case word as sounds, before any assimilation.
Dzwieki Przeczytaj(const QString &slowo)
{
    Dzwieki wynik;
    const int n = slowo.size();
    auto litera = [&](int i) { return i < n ? slowo.at(i) : QChar(); };
    // After s, z, c, dz and n, an i makes the soft sound and, before a vowel, is no vowel of
    // its own: "siano" is ś-a-n-o, "siwy" is ś-i-w-y.
    auto miekkie = [&](int i_po, const QString &miekki) {
        wynik.append(miekki);
        return JestSamogloska(litera(i_po + 1)) ? i_po + 1 : i_po;
    };
    int i = 0;
    while (i < n) {
        const QChar c = slowo.at(i);
        const QChar nast = litera(i + 1);
        if (c == 'd' && nast == 'z' && !Rozdzielone(slowo, i)) {
            if (litera(i + 2) == 'i') {
                i = miekkie(i + 2, QStringLiteral("dź"));
                continue;
            }
            wynik.append(QStringLiteral("dz"));
            i += 2;
        } else if (c == 'd' && (nast == QChar(0x017A) || nast == QChar(0x017C))) { // dź, dż
            wynik.append(nast == QChar(0x017A) ? QStringLiteral("dź") : QStringLiteral("dż"));
            i += 2;
        } else if ((c == 's' || c == 'c') && nast == 'z') {
            wynik.append(c == 's' ? QStringLiteral("sz") : QStringLiteral("cz"));
            i += 2;
        } else if (c == 'r' && nast == 'z' && !Rozdzielone(slowo, i)) {
            wynik.append(QStringLiteral("rz"));
            i += 2;
        } else if (c == 'c' && nast == 'h') {
            wynik.append(QStringLiteral("x"));
            i += 2;
        } else if ((c == 's' || c == 'z' || c == 'c' || c == 'n') && nast == 'i') {
            static const QHash<QChar, QString> miekkie_ = {
                {'s', "ś"}, {'z', "ź"}, {'c', "ć"}, {'n', "ń"}};
            i = miekkie(i + 1, miekkie_.value(c));
        } else if (JestSamogloska(c)) {
            wynik.append(Samogloska);
            ++i;
        } else {
            switch (c.unicode()) {
            case 'h': wynik.append(QStringLiteral("x")); break;
            case 'v': wynik.append(QStringLiteral("w")); break;
            case 'q': wynik.append(QStringLiteral("k")); break;
            case 'x':
                wynik.append(QStringLiteral("k"));
                wynik.append(QStringLiteral("s"));
                break;
            default: wynik.append(QString(c)); break;
            }
            ++i;
        }
    }
    return wynik;
}

QString Bezdzwieczna(const QString &d) { return Ubezdzwiecznienie().value(d, d); }
QString Dzwieczna(const QString &d) { return Udzwiecznienie().value(d, d); }

// The word as said: voiced sounds voiceless at the word's end and before a voiceless sound,
// voiceless ones voiced before a voiced sound other than w and rz, and w and rz voiceless after
// a voiceless sound ("trzy", "krzesło", "kwiat").
void Upodobnij(Dzwieki &d)
{
    for (int i = d.size() - 1; i >= 0 && JestWlasciwaObstruenta(d[i]); --i)
        d[i] = Bezdzwieczna(d[i]);
    for (int i = d.size() - 2; i >= 0; --i) {
        if (!JestWlasciwaObstruenta(d[i]) || !JestWlasciwaObstruenta(d[i + 1]))
            continue;
        if (JestBezdzwieczna(d[i + 1]))
            d[i] = Bezdzwieczna(d[i]);
        else if (!JestPrzezroczysta(d[i + 1]))
            d[i] = Dzwieczna(d[i]);
    }
    for (int i = 1; i < d.size(); ++i)
        if (JestPrzezroczysta(d[i]) && JestBezdzwieczna(d[i - 1]))
            d[i] = Bezdzwieczna(d[i]);
    // What is left of rz is the sound ż.
    for (QString &s : d)
        if (s == QLatin1String("rz"))
            s = QStringLiteral("ż");
}

void DodajGloskiWyrazu(const QString &slowo, QVector<TGloskaSlowa> &wynik)
{
    Dzwieki d = Przeczytaj(slowo);
    Upodobnij(d);
    const QStringList &cwiczone = GloskiCwiczone();
    for (int i = 0; i < d.size(); ++i) {
        if (!cwiczone.contains(d[i]))
            continue;
        const TPozycja pozycja = i == 0               ? TPozycja::Naglos
                                 : i == d.size() - 1 ? TPozycja::Wyglos
                                                      : TPozycja::Srodglos;
        const TGloskaSlowa g{d[i], pozycja};
        if (!wynik.contains(g))
            wynik.append(g);
    }
}

} // namespace

const QStringList &GloskiCwiczone()
{
    static const QStringList gloski = {
        "s", "z", "c", "dz", "sz", "ż", "cz", "dż", "ś", "ź", "ć", "dź", "r", "l", "k", "g"};
    return gloski;
}

QString NazwaPozycji(TPozycja pozycja)
{
    switch (pozycja) {
    case TPozycja::Naglos: return QStringLiteral("naglos");
    case TPozycja::Srodglos: return QStringLiteral("srodglos");
    case TPozycja::Wyglos: return QStringLiteral("wyglos");
    }
    return {};
}

bool PozycjaZNazwy(const QString &nazwa, TPozycja *pozycja)
{
    for (TPozycja p : {TPozycja::Naglos, TPozycja::Srodglos, TPozycja::Wyglos})
        if (nazwa == NazwaPozycji(p)) {
            *pozycja = p;
            return true;
        }
    return false;
}

QVector<TGloskaSlowa> GloskiSlowa(const QString &rdzen)
{
    QVector<TGloskaSlowa> wynik;
    const QString male = rdzen.toLower();
    QString slowo;
    for (const QChar c : male) {
        if (c.isLetter()) {
            slowo.append(c);
        } else if (!slowo.isEmpty()) {
            DodajGloskiWyrazu(slowo, wynik);
            slowo.clear();
        }
    }
    if (!slowo.isEmpty())
        DodajGloskiWyrazu(slowo, wynik);
    return wynik;
}

QString ZapiszGloski(const QVector<TGloskaSlowa> &gloski)
{
    QStringList czesci;
    for (const TGloskaSlowa &g : gloski)
        czesci.append(g.gloska + QLatin1Char('-') + NazwaPozycji(g.pozycja));
    return czesci.join(QLatin1Char(' '));
}

bool CzytajGloski(const QString &tekst, QVector<TGloskaSlowa> *gloski, QString *zly)
{
    QVector<TGloskaSlowa> wynik;
    const QStringList czesci = tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &czesc : czesci) {
        const int kreska = czesc.indexOf(QLatin1Char('-'));
        TPozycja pozycja;
        if (kreska <= 0 || !GloskiCwiczone().contains(czesc.left(kreska))
            || !PozycjaZNazwy(czesc.mid(kreska + 1), &pozycja)) {
            if (zly)
                *zly = czesc;
            return false;
        }
        const TGloskaSlowa g{czesc.left(kreska), pozycja};
        if (!wynik.contains(g))
            wynik.append(g);
    }
    *gloski = wynik;
    return true;
}
