/*
 * Turns the logged events of each sitting into scored tries and counts them by trained sound and
 * place in the word. Events are walked in order, so a picture's latest showing decides which try a
 * score belongs to. A lookup function, which the caller may replace, then gives the sounds of each
 * word tried. The counts gather in TWynikProb, which feeds the table, its TSV form and the
 * per-sitting data. Sittings must come oldest first, because mastery is judged on the last tries
 * collected.
 */
#include "profil/postep_glosek.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <array>

#include "podstawa/nazwy_obrazkow.h"
#include "profil/dziennik.h"

namespace {

constexpr int LiczbaPozycji = 3;

// These numbers must match the order of `pozycje` in TabelaGlosek: one packs a place into a row
// index, the other unpacks it, and a mismatch would file counts under the wrong place.
int NumerPozycji(TPozycja pozycja)
{
    return pozycja == TPozycja::Naglos ? 0 : pozycja == TPozycja::Srodglos ? 1 : 2;
}

QString KatalogSesji(const TSesja &sesja)
{
    for (const TZdarzenieDziennika &z : sesja.zdarzenia)
        if (z.zdarzenie == QLatin1String(Zdarzenie::Poczatek))
            return z.wartosc;
    return {};
}

// Each picture's sounds looked up once per folder, whatever the lookup costs.
class TPamiecGlosek
{
public:
    // Keeps a reference to the function, not a copy, so `zrodlo` must outlive this object; in both
    // tables it is the caller's argument, which lasts for the whole call.
    explicit TPamiecGlosek(const TZrodloGlosek &zrodlo) : m_zrodlo(zrodlo) {}
    const QVector<TGloskaSlowa> &Gloski(const QString &katalog, const QString &obrazek)
    {
        const QPair<QString, QString> klucz(katalog, obrazek);
        auto it = m_znane.find(klucz);
        if (it == m_znane.end())
            it = m_znane.insert(klucz, m_zrodlo(katalog, obrazek));
        // The reference points into the hash, and a later insertion may move the entry: finish
        // with one picture's sounds before asking for another's.
        return *it;
    }

private:
    const TZrodloGlosek &m_zrodlo;
    QHash<QPair<QString, QString>, QVector<TGloskaSlowa>> m_znane;
};

} // namespace

bool OcenaZNazwy(const QString &nazwa, TOcena *ocena)
{
    static const std::pair<const char *, TOcena> oceny[] = {
        {OcenaProby::Prawidlowo, TOcena::Prawidlowo}, {OcenaProby::Deformacja, TOcena::Deformacja},
        {OcenaProby::Substytucja, TOcena::Substytucja}, {OcenaProby::Elizja, TOcena::Elizja},
        {OcenaProby::Brak, TOcena::Brak}};
    for (const auto &[tekst, o] : oceny) {
        if (nazwa == QLatin1String(tekst)) {
            *ocena = o;
            return true;
        }
    }
    return false;
}

QList<TProba> ProbySesji(const TSesja &sesja)
{
    QList<TProba> proby;
    // The picture's try of its current showing, as an index into `proby`; -1 once it is shown
    // again, until its first score.
    QHash<QString, qsizetype> biezaca;
    for (const TZdarzenieDziennika &z : sesja.zdarzenia) {
        if (z.zdarzenie == QLatin1String(Zdarzenie::Obrazek)) {
            // Ends the earlier showing's try but leaves it in `proby`. Shown, scored twice, shown
            // again and scored once gives two tries, the first holding its second score.
            biezaca.insert(z.obrazek, -1);
        } else if (z.zdarzenie == QLatin1String(Zdarzenie::Proba) && !z.obrazek.isEmpty()) {
            TOcena ocena;
            if (!OcenaZNazwy(z.wartosc, &ocena))
                continue;
            const qsizetype i = biezaca.value(z.obrazek, -1);
            if (i >= 0) {
                proby[i].ocena = ocena;
            } else {
                biezaca.insert(z.obrazek, proby.size());
                proby.append({z.obrazek, ocena});
            }
        }
    }
    return proby;
}

bool NazwaNagraniaProby(const QString &nazwa)
{
    const QString przedrostek = QLatin1String(KatalogNagranProb) + QLatin1Char('/');
    if (!nazwa.startsWith(przedrostek))
        return false;
    const QString plik = nazwa.mid(przedrostek.size());
    // The rest must be one plain name: a separator of either kind or a dot name could lead out of
    // the folder. The ending is case-sensitive, so "a.WAV" is refused.
    return !plik.isEmpty() && plik != QLatin1String(".") && plik != QLatin1String("..") && !plik.contains(QLatin1Char('/'))
           && !plik.contains(QLatin1Char('\\')) && plik.endsWith(QLatin1String(".wav"));
}

QList<TProbaINagranie> ProbyINagraniaSesji(const TSesja &sesja)
{
    QList<TProbaINagranie> proby;
    QHash<QString, qsizetype> biezaca; // as in ProbySesji
    // Finds the showing's entry or opens one, so a score and a recording meet there whichever
    // comes first. The next append may invalidate the reference, so it is not kept between events.
    auto proba = [&](const QString &obrazek) -> TProbaINagranie & {
        qsizetype i = biezaca.value(obrazek, -1);
        if (i < 0) {
            i = proby.size();
            biezaca.insert(obrazek, i);
            proby.append({obrazek, false, TOcena::Brak, {}});
        }
        return proby[i];
    };
    for (const TZdarzenieDziennika &z : sesja.zdarzenia) {
        if (z.zdarzenie == QLatin1String(Zdarzenie::Obrazek)) {
            biezaca.insert(z.obrazek, -1);
        } else if (z.zdarzenie == QLatin1String(Zdarzenie::Proba) && !z.obrazek.isEmpty()) {
            TOcena ocena;
            if (!OcenaZNazwy(z.wartosc, &ocena))
                continue;
            TProbaINagranie &p = proba(z.obrazek);
            p.oceniona = true;
            p.ocena = ocena;
        } else if (z.zdarzenie == QLatin1String(Zdarzenie::Nagranie) && !z.obrazek.isEmpty()
                   && NazwaNagraniaProby(z.wartosc)) {
            // A later recording of the same showing replaces the earlier name; a recording alone
            // leaves `oceniona` false.
            proba(z.obrazek).nagranie = z.wartosc;
        }
    }
    return proby;
}

void TWynikProb::Dodaj(TOcena ocena)
{
    switch (ocena) {
    // Returns before the total goes up, which keeps `proby` equal to the sum of the four counters.
    case TOcena::Brak: return;
    case TOcena::Prawidlowo: ++prawidlowo; break;
    case TOcena::Deformacja: ++deformacja; break;
    case TOcena::Substytucja: ++substytucja; break;
    case TOcena::Elizja: ++elizja; break;
    }
    ++proby;
}

int TWynikProb::ProcentWDziesiatych() const
{
    if (proby <= 0)
        return 0;
    // 1000 × right ÷ tries, half up: (2000 × right + tries) ÷ (2 × tries).
    return int((2000LL * prawidlowo + proby) / (2LL * proby));
}

QVector<TGloskaSlowa> GloskiObrazkaZDziennika(const QString &katalogSesji, const QString &wzgledny)
{
    // A picture in a category ("Zwierzęta/kot.jpg") has its corrections in its own folder, and
    // its word is its file's alone: the category's name has no sounds of the word.
    const QString kategoria = KategoriaObrazka(wzgledny);
    const QString obrazek = kategoria.isEmpty() ? wzgledny : wzgledny.mid(kategoria.size() + 1);
    // With no folder there are no corrections to look up; going on would search the current
    // directory, or one at the root for a picture in a category.
    if (katalogSesji.isEmpty())
        return GloskiSlowa(RdzenNazwy(obrazek));
    const QString katalog = kategoria.isEmpty() ? katalogSesji : katalogSesji + QLatin1Char('/') + kategoria;
    // A table asks for every picture of a folder in turn: the corrections are read once while
    // their file stays as it was, so that a bad line is told once, not once a picture.
    struct TPamiec
    {
        QString katalog;
        QDateTime zmieniony;
        qint64 rozmiar = -1;
        QHash<QString, QVector<TGloskaSlowa>> poprawki;
    };
    // Holds one folder's corrections at a time, separately for each thread, so no lock is needed.
    // Pictures alternating between two categories cause a fresh read at each switch.
    thread_local TPamiec pamiec;
    const QFileInfo plik(QDir(katalog).filePath(QString::fromLatin1(PlikPoprawekGlosek)));
    const QDateTime zmieniony = plik.exists() ? plik.lastModified() : QDateTime();
    // A missing file counts as a null time and size -1, so its appearing or vanishing also forces
    // a new read.
    const qint64 rozmiar = plik.exists() ? plik.size() : -1;
    if (pamiec.katalog != katalog || pamiec.zmieniony != zmieniony || pamiec.rozmiar != rozmiar)
        pamiec = {katalog, zmieniony, rozmiar, CzytajPoprawkiGlosek(katalog)};
    return GloskiObrazka(pamiec.poprawki, obrazek);
}

QList<TWierszGloski> TabelaGlosek(const QList<TSesja> &sesje, const TZrodloGlosek &zrodlo)
{
    const QStringList &cwiczone = GloskiCwiczone();
    // Rows lie flat, three to a sound: sound 4 at śródgłos is row 4 × 3 + 1 = 13, and 13 ÷ 3 and
    // 13 % 3 give 4 and 1 back below.
    const qsizetype ile = cwiczone.size() * LiczbaPozycji;
    QVector<TWierszGloski> wiersze(ile);
    // Per sound and place, each try in order: right or not, and the sitting it was made in.
    QVector<QVector<std::pair<bool, int>>> kolejne(ile);
    TPamiecGlosek pamiec(zrodlo);
    for (int s = 0; s < sesje.size(); ++s) {
        const TSesja &sesja = sesje.at(s);
        const QString katalog = KatalogSesji(sesja);
        for (const TProba &proba : ProbySesji(sesja)) {
            if (proba.ocena == TOcena::Brak)
                continue;
            for (const TGloskaSlowa &g : pamiec.Gloski(katalog, proba.obrazek)) {
                const qsizetype gloska = cwiczone.indexOf(g.gloska);
                if (gloska < 0)
                    continue;
                const qsizetype i = gloska * LiczbaPozycji + NumerPozycji(g.pozycja);
                wiersze[i].wynik.Dodaj(proba.ocena);
                kolejne[i].append({proba.ocena == TOcena::Prawidlowo, s});
            }
        }
    }
    static constexpr std::array<TPozycja, LiczbaPozycji> pozycje = {TPozycja::Naglos, TPozycja::Srodglos, TPozycja::Wyglos};
    QList<TWierszGloski> tabela;
    for (qsizetype i = 0; i < ile; ++i) {
        TWierszGloski &w = wiersze[i];
        if (w.wynik.proby == 0)
            continue;
        w.gloska = cwiczone.at(i / LiczbaPozycji);
        w.pozycja = pozycje[size_t(i % LiczbaPozycji)];
        const QVector<std::pair<bool, int>> &p = kolejne.at(i);
        if (p.size() >= OpanowanaProby) {
            int dobrze = 0;
            QVector<int> sesjeProb;
            for (qsizetype k = p.size() - OpanowanaProby; k < p.size(); ++k) {
                dobrze += p.at(k).first;
                if (!sesjeProb.contains(p.at(k).second))
                    sesjeProb.append(p.at(k).second);
            }
            // Multiplied out so that no division rounds: 16 right of 20 gives 1600 against 1600
            // and passes, 15 gives 1500 and fails. Twenty right tries from one sitting still fail.
            w.opanowana = dobrze * 100 >= OpanowanaProcent * OpanowanaProby && sesjeProb.size() >= OpanowanaSesje;
        }
        tabela.append(w);
    }
    return tabela;
}

QByteArray ProcentZKropka(int dziesiate)
{
    return QByteArray::number(dziesiate / 10) + '.' + QByteArray::number(dziesiate % 10);
}

QByteArray TabelaGlosekTsv(const QList<TWierszGloski> &tabela)
{
    // The values appended below must follow this order; an empty table gives the header alone.
    QByteArray tsv = "gloska\tpozycja\tproby\tprawidlowo\tdeformacja\tsubstytucja\telizja\tprocent\n";
    for (const TWierszGloski &w : tabela) {
        const TWynikProb &p = w.wynik;
        tsv += w.gloska.toUtf8() + '\t' + NazwaPozycji(w.pozycja).toUtf8() + '\t' + QByteArray::number(p.proby) + '\t'
            + QByteArray::number(p.prawidlowo) + '\t' + QByteArray::number(p.deformacja) + '\t'
            + QByteArray::number(p.substytucja) + '\t' + QByteArray::number(p.elizja) + '\t'
            + ProcentZKropka(p.ProcentWDziesiatych()) + '\n';
    }
    return tsv;
}

QList<TGloskiSesji> GloskiWSesjach(const QList<TSesja> &sesje, const TZrodloGlosek &zrodlo)
{
    const QStringList &cwiczone = GloskiCwiczone();
    TPamiecGlosek pamiec(zrodlo);
    QList<TGloskiSesji> wynik;
    for (const TSesja &sesja : sesje) {
        const QString katalog = KatalogSesji(sesja);
        TGloskiSesji g;
        g.poczatek = sesja.Poczatek();
        for (const TProba &proba : ProbySesji(sesja)) {
            if (proba.ocena == TOcena::Brak)
                continue;
            QVector<int> policzone; // the sounds of this word counted already, at another place
            for (const TGloskaSlowa &gloska : pamiec.Gloski(katalog, proba.obrazek)) {
                const int i = int(cwiczone.indexOf(gloska.gloska));
                if (i < 0 || policzone.contains(i))
                    continue;
                // A word with one sound at nagłos and wygłos adds one try here, but one to each of
                // two rows in TabelaGlosek, so the totals can differ.
                policzone.append(i);
                g.gloski[i].Dodaj(proba.ocena);
            }
        }
        // A sitting whose tries hold no trained sound is left out too, so positions in the result
        // need not match those in `sesje`.
        if (!g.gloski.isEmpty())
            wynik.append(std::move(g));
    }
    return wynik;
}
