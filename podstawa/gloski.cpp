#include "podstawa/gloski.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>

#include "platform/pliki.h"
#include "podstawa/nazwy_obrazkow.h"

Q_LOGGING_CATEGORY(lcGloski, "zobrilo.gloski", QtWarningMsg)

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

QString OpisPozycji(TPozycja pozycja)
{
    switch (pozycja) {
    case TPozycja::Naglos: return QCoreApplication::translate("Gloski", "nagłos");
    case TPozycja::Srodglos: return QCoreApplication::translate("Gloski", "śródgłos");
    case TPozycja::Wyglos: return QCoreApplication::translate("Gloski", "wygłos");
    }
    return {};
}

QString OpisGlosek(const QVector<TGloskaSlowa> &gloski)
{
    QStringList czesci;
    for (const TGloskaSlowa &g : gloski)
        czesci << QCoreApplication::translate("Gloski", "%1 – %2", "a sound – its place in the word")
                      .arg(g.gloska, OpisPozycji(g.pozycja));
    return czesci.join(QStringLiteral(", "));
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

bool TFiltrGlosek::Pasuje(const QVector<TGloskaSlowa> &gloski) const
{
    if (Wszystkie())
        return true;
    for (const TGloskaSlowa &g : gloski)
        if ((gloska.isEmpty() || g.gloska == gloska) && (!pozycja || g.pozycja == *pozycja))
            return true;
    return false;
}

namespace {

// Larger is no file a person wrote by hand: it is not read, so that a stray big file cannot
// hold the workshop up.
constexpr qint64 NajwiekszyPlikPoprawek = 4 * 1024 * 1024;

QString TekstGlosek(const char *tekst)
{
    return QCoreApplication::translate("Gloski", tekst);
}

bool BladGlosek(QString *blad, const QString &tekst)
{
    if (blad)
        *blad = tekst;
    return false;
}

// A line of the file as the reading sees it.
struct TWierszPoprawki {
    enum Rodzaj { Pusty, BezTabulatora, Dane }; // Pusty: blank or a comment
    Rodzaj rodzaj = Pusty;
    QString nazwa;
    QString gloski;
};

TWierszPoprawki RozbierzWiersz(QString wiersz, bool pierwszy)
{
    TWierszPoprawki w;
    // A file saved by a Windows editor may begin with a byte-order mark and end lines in CR.
    if (pierwszy && wiersz.startsWith(QChar(0xFEFF)))
        wiersz.remove(0, 1);
    if (wiersz.endsWith(QLatin1Char('\r')))
        wiersz.chop(1);
    const QString bez = wiersz.trimmed();
    if (bez.isEmpty() || bez.startsWith(QLatin1Char('#')))
        return w;
    const qsizetype tab = wiersz.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        w.rodzaj = TWierszPoprawki::BezTabulatora;
        return w;
    }
    w.rodzaj = TWierszPoprawki::Dane;
    w.nazwa = wiersz.left(tab);
    w.gloski = wiersz.mid(tab + 1).simplified();
    return w;
}

bool NazwaDoPliku(const QString &nazwa)
{
    return !nazwa.isEmpty() && !nazwa.contains(QLatin1Char('\t')) && !nazwa.contains(QLatin1Char('\n'))
           && !nazwa.contains(QLatin1Char('\r')) && !nazwa.contains(QLatin1Char('/'))
           && !nazwa.trimmed().startsWith(QLatin1Char('#')) && !nazwa.startsWith(QChar(0xFEFF));
}

// The file's lines as they stand; false (with the reason) when it is there but cannot be read.
bool WierszePliku(const QString &sciezka, QStringList *wiersze, bool *istnieje, QString *blad)
{
    wiersze->clear();
    const QFileInfo info(sciezka);
    *istnieje = info.exists() || info.isSymLink();
    if (!*istnieje)
        return true;
    if (!info.isFile())
        return BladGlosek(blad,
                          TekstGlosek(QT_TRANSLATE_NOOP("Gloski", "„%1” nie jest zwykłym plikiem."))
                              .arg(info.fileName()));
    if (info.size() > NajwiekszyPlikPoprawek)
        return BladGlosek(blad,
                          TekstGlosek(QT_TRANSLATE_NOOP("Gloski", "Plik „%1” jest za duży."))
                              .arg(info.fileName()));
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return BladGlosek(blad,
                          TekstGlosek(QT_TRANSLATE_NOOP("Gloski", "Nie można odczytać „%1”: %2"))
                              .arg(info.fileName(), plik.errorString()));
    const QString tekst = QString::fromUtf8(plik.readAll());
    if (!tekst.isEmpty()) {
        *wiersze = tekst.split(QLatin1Char('\n'));
        // The newline that ends the last line makes no line of its own.
        if (wiersze->last().isEmpty())
            wiersze->removeLast();
    }
    return true;
}

// The file with the lines of some pictures replaced: `nowe` maps a name to the line that takes
// the place of its first line (its other lines go), or to none (nullopt) to take its lines out;
// a line for a name the file does not hold is added at the end. Every other line is kept byte
// for byte.
bool ZmienWierszePoprawek(const QString &katalog, const QHash<QString, std::optional<QString>> &nowe, QString *blad)
{
    const QString sciezka = QDir(katalog).filePath(QString::fromLatin1(PlikPoprawekGlosek));
    QStringList stare;
    bool istnieje = false;
    if (!WierszePliku(sciezka, &stare, &istnieje, blad))
        return false;
    QStringList wynik;
    QSet<QString> postawione;
    for (int i = 0; i < stare.size(); ++i) {
        const TWierszPoprawki w = RozbierzWiersz(stare.at(i), i == 0);
        const auto it = w.rodzaj == TWierszPoprawki::Dane ? nowe.constFind(w.nazwa) : nowe.constEnd();
        if (it == nowe.constEnd()) {
            wynik << stare.at(i);
        } else if (it->has_value() && !postawione.contains(w.nazwa)) {
            wynik << **it;
            postawione.insert(w.nazwa);
        }
    }
    for (auto it = nowe.cbegin(); it != nowe.cend(); ++it)
        if (it->has_value() && !postawione.contains(it.key()))
            wynik << **it;
    if (wynik == stare)
        return true;
    if (!istnieje && wynik.isEmpty())
        return true;

    QByteArray dane;
    for (const QString &w : std::as_const(wynik))
        dane += w.toUtf8() + '\n';
    QString powod;
    if (!ZapiszSprawdzajac(sciezka, dane, &powod))
        return BladGlosek(blad, TekstGlosek(QT_TRANSLATE_NOOP("Gloski", "Nie można zapisać „%1”: %2"))
                                    .arg(QString::fromLatin1(PlikPoprawekGlosek), powod));
    return true;
}

QString WierszPoprawki(const QString &nazwa, const QString &gloski)
{
    return nazwa + QLatin1Char('\t') + gloski;
}

} // namespace

QHash<QString, QVector<TGloskaSlowa>> CzytajPoprawkiGlosek(const QString &katalog)
{
    QHash<QString, QVector<TGloskaSlowa>> poprawki;
    const QDir dir(katalog);
    const QString nazwaPliku = QString::fromLatin1(PlikPoprawekGlosek);
    QStringList wiersze;
    bool istnieje = false;
    QString blad;
    if (!WierszePliku(dir.filePath(nazwaPliku), &wiersze, &istnieje, &blad)) {
        qCWarning(lcGloski).noquote() << dir.filePath(nazwaPliku) << "pominięty:" << blad;
        return poprawki;
    }
    for (int i = 0; i < wiersze.size(); ++i) {
        const TWierszPoprawki w = RozbierzWiersz(wiersze.at(i), i == 0);
        if (w.rodzaj == TWierszPoprawki::Pusty)
            continue;
        const QString miejsce = nazwaPliku + QLatin1Char(':') + QString::number(i + 1) + QLatin1Char(':');
        if (w.rodzaj == TWierszPoprawki::BezTabulatora) {
            qCWarning(lcGloski).noquote() << miejsce << "bez tabulatora między nazwą a głoskami, wiersz pominięty";
            continue;
        }
        QVector<TGloskaSlowa> gloski;
        QString zly;
        if (!CzytajGloski(w.gloski, &gloski, &zly)) {
            qCWarning(lcGloski).noquote() << miejsce << "nieznana głoska lub miejsce" << zly << "- wiersz pominięty";
            continue;
        }
        if (!NazwaDoPliku(w.nazwa) || !dir.exists(w.nazwa)) {
            qCWarning(lcGloski).noquote() << miejsce << "nie ma pliku" << w.nazwa << "- wiersz pominięty";
            continue;
        }
        poprawki.insert(w.nazwa, gloski);
    }
    return poprawki;
}

QVector<TGloskaSlowa> GloskiObrazka(const QHash<QString, QVector<TGloskaSlowa>> &poprawki, const QString &nazwaObrazka)
{
    const auto it = poprawki.constFind(nazwaObrazka);
    return it != poprawki.constEnd() ? *it : GloskiSlowa(RdzenNazwy(nazwaObrazka));
}

bool UstawPoprawkeGlosek(const QString &katalog, const QString &nazwaObrazka, const QVector<TGloskaSlowa> &gloski,
                         QString *blad)
{
    if (!NazwaDoPliku(nazwaObrazka))
        return BladGlosek(blad,
                          TekstGlosek(QT_TRANSLATE_NOOP("Gloski", "Głosek obrazka „%1” nie da się zapisać: zmień najpierw jego nazwę."))
                              .arg(nazwaObrazka));
    QHash<QString, std::optional<QString>> nowe;
    if (gloski == GloskiSlowa(RdzenNazwy(nazwaObrazka)))
        nowe.insert(nazwaObrazka, std::nullopt);
    else
        nowe.insert(nazwaObrazka, WierszPoprawki(nazwaObrazka, ZapiszGloski(gloski)));
    return ZmienWierszePoprawek(katalog, nowe, blad);
}

bool PrzeniesPoprawkiGlosek(const QString &katalog, const QHash<QString, QString> &nazwy, QString *blad)
{
    QStringList wiersze;
    bool istnieje = false;
    if (!WierszePliku(QDir(katalog).filePath(QString::fromLatin1(PlikPoprawekGlosek)), &wiersze, &istnieje, blad))
        return false;
    if (!istnieje)
        return true;
    // The sounds each old name has now: its last line, as it was written.
    QHash<QString, QString> obecne;
    for (int i = 0; i < wiersze.size(); ++i) {
        const TWierszPoprawki w = RozbierzWiersz(wiersze.at(i), i == 0);
        if (w.rodzaj == TWierszPoprawki::Dane && nazwy.contains(w.nazwa))
            obecne.insert(w.nazwa, w.gloski);
    }
    // A moved correction takes the place of its old line, so that the file reads as it did.
    QHash<QString, std::optional<QString>> nowe;
    for (auto it = nazwy.cbegin(); it != nazwy.cend(); ++it) {
        if (!obecne.contains(it.key()))
            continue;
        if (!it.value().isEmpty() && !NazwaDoPliku(it.value()))
            return BladGlosek(blad,
                              TekstGlosek(QT_TRANSLATE_NOOP("Gloski", "Głosek obrazka „%1” nie da się zapisać: zmień najpierw jego nazwę."))
                                  .arg(it.value()));
        if (it.value().isEmpty())
            nowe.insert(it.key(), std::nullopt);
        else
            nowe.insert(it.key(), WierszPoprawki(it.value(), obecne.value(it.key())));
    }
    // A new name's own old lines go: the word that comes takes no correction it did not have.
    for (auto it = nazwy.cbegin(); it != nazwy.cend(); ++it)
        if (!it.value().isEmpty() && !nowe.contains(it.value()))
            nowe.insert(it.value(), std::nullopt);
    return ZmienWierszePoprawek(katalog, nowe, blad);
}
