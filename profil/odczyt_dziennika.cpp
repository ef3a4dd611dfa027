#include "profil/odczyt_dziennika.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>

#include "profil/dziennik.h"

namespace {

QString Slowo(const QString &obrazek)
{
    const int kropka = obrazek.lastIndexOf(QLatin1Char('.'));
    return kropka > 0 ? obrazek.left(kropka) : obrazek;
}

bool JestZdarzenie(const QString &zdarzenie, const char *nazwa)
{
    return zdarzenie == QLatin1String(nazwa);
}

// Walks the "show me" rounds of a sitting: a round begins with its question and ends with the
// right pick; one that another question or the sitting's end cuts short is no finished round.
template<typename Funkcja>
void ZakonczoneRundy(const TSesja &sesja, Funkcja naRunde)
{
    const TZdarzenieDziennika *pytanie = nullptr;
    int proby = 0;
    bool odRazu = false;
    for (const TZdarzenieDziennika &z : sesja.zdarzenia) {
        if (JestZdarzenie(z.zdarzenie, Zdarzenie::Pytanie)) {
            pytanie = &z;
            proby = 0;
        } else if (pytanie && JestZdarzenie(z.zdarzenie, Zdarzenie::Wybor)) {
            const bool dobrze = z.wartosc == QLatin1String("dobrze");
            if (proby++ == 0)
                odRazu = dobrze;
            if (dobrze) {
                naRunde(pytanie->obrazek, odRazu, proby);
                pytanie = nullptr;
            }
        }
    }
}

} // namespace

QDateTime TSesja::Poczatek() const
{
    return zdarzenia.isEmpty() ? QDateTime() : zdarzenia.first().czas;
}

QDateTime TSesja::Koniec() const
{
    return zdarzenia.isEmpty() ? QDateTime() : zdarzenia.last().czas;
}

bool CzytajSesje(const QString &plik, TSesja *sesja)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray tresc = f.readAll();
    const qsizetype koniecNaglowka = tresc.indexOf('\n');
    if (koniecNaglowka < 0 || tresc.left(koniecNaglowka) != NaglowekDziennika)
        return false;
    sesja->plik = plik;
    sesja->zdarzenia.clear();
    qsizetype poczatek = koniecNaglowka + 1;
    for (;;) {
        const qsizetype koniec = tresc.indexOf('\n', poczatek);
        if (koniec < 0)
            break; // nothing, or a line torn by a power cut
        const QByteArrayView wiersz = QByteArrayView(tresc).sliced(poczatek, koniec - poczatek);
        poczatek = koniec + 1;
        QByteArrayView pola[4];
        qsizetype od = 0;
        int n = 0;
        for (; n < 4; ++n) {
            const qsizetype tab = wiersz.indexOf('\t', od);
            pola[n] = wiersz.sliced(od, (tab < 0 ? wiersz.size() : tab) - od);
            if (tab < 0)
                break;
            od = tab + 1;
        }
        if (n != 3)
            continue;
        TZdarzenieDziennika z;
        z.czas = QDateTime::fromString(QString::fromLatin1(pola[0]), Qt::ISODateWithMs);
        if (!z.czas.isValid())
            continue;
        z.zdarzenie = QString::fromUtf8(pola[1]);
        z.obrazek = TekstPola(QString::fromUtf8(pola[2]));
        z.wartosc = TekstPola(QString::fromUtf8(pola[3]));
        sesja->zdarzenia.append(std::move(z));
    }
    return true;
}

QList<TSesja> CzytajSesje(const QString &katalog, const QDate &od, const QDate &do_)
{
    QList<TSesja> sesje;
    const QStringList pliki = QDir(katalog).entryList({QStringLiteral("*.tsv")}, QDir::Files);
    for (const QString &nazwa : pliki) {
        TSesja sesja;
        if (!CzytajSesje(katalog + QLatin1Char('/') + nazwa, &sesja) || sesja.zdarzenia.isEmpty())
            continue;
        const QDate dzien = sesja.Poczatek().date();
        if ((od.isValid() && dzien < od) || (do_.isValid() && dzien > do_))
            continue;
        sesje.append(std::move(sesja));
    }
    std::sort(sesje.begin(), sesje.end(), [](const TSesja &a, const TSesja &b) { return a.Poczatek() < b.Poczatek(); });
    return sesje;
}

TPodsumowanieSesji Podsumuj(const TSesja &sesja)
{
    TPodsumowanieSesji p;
    p.poczatek = sesja.Poczatek();
    p.sekundy = sesja.Poczatek().secsTo(sesja.Koniec());
    for (const TZdarzenieDziennika &z : sesja.zdarzenia) {
        if (JestZdarzenie(z.zdarzenie, Zdarzenie::Obrazek))
            ++p.obrazki;
        else if (JestZdarzenie(z.zdarzenie, Zdarzenie::Powtorz))
            ++p.powtorzenia;
    }
    ZakonczoneRundy(sesja, [&p](const QString &, bool odRazu, int) {
        ++p.rundy;
        p.rundyOdRazu += odRazu;
    });
    return p;
}

QList<TWierszSlowa> TabelaSlow(const QList<TSesja> &sesje)
{
    QHash<QString, TWierszSlowa> wiersze;
    auto wiersz = [&wiersze](const QString &obrazek) -> TWierszSlowa & {
        TWierszSlowa &w = wiersze[Slowo(obrazek)];
        w.slowo = Slowo(obrazek);
        return w;
    };
    for (const TSesja &sesja : sesje) {
        // A picture is on screen from its event to the next picture, question or the sitting's end.
        const TZdarzenieDziennika *naEkranie = nullptr;
        auto zejdz = [&](const QDateTime &kiedy) {
            if (naEkranie)
                wiersz(naEkranie->obrazek).sekundy += naEkranie->czas.msecsTo(kiedy) / 1000.0;
            naEkranie = nullptr;
        };
        for (const TZdarzenieDziennika &z : sesja.zdarzenia) {
            if (JestZdarzenie(z.zdarzenie, Zdarzenie::Obrazek)) {
                zejdz(z.czas);
                naEkranie = &z;
                ++wiersz(z.obrazek).pokazania;
            } else if (JestZdarzenie(z.zdarzenie, Zdarzenie::Powtorz) && !z.obrazek.isEmpty()) {
                ++wiersz(z.obrazek).powtorzenia;
            } else if (JestZdarzenie(z.zdarzenie, Zdarzenie::Pytanie) || JestZdarzenie(z.zdarzenie, Zdarzenie::Koniec)) {
                zejdz(z.czas);
            }
        }
        zejdz(sesja.Koniec());
        ZakonczoneRundy(sesja, [&](const QString &obrazek, bool odRazu, int proby) {
            TWierszSlowa &w = wiersz(obrazek);
            ++w.pytania;
            w.odRazu += odRazu;
            w.proby += proby;
        });
    }
    QList<TWierszSlowa> tabela = wiersze.values();
    QCollator porzadek;
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(tabela.begin(), tabela.end(),
              [&porzadek](const TWierszSlowa &a, const TWierszSlowa &b) { return porzadek.compare(a.slowo, b.slowo) < 0; });
    return tabela;
}

QByteArray TabelaSlowTsv(const QList<TWierszSlowa> &tabela)
{
    QByteArray tsv = "slowo\tpokazania\tpowtorzenia\tsekundy\tpokaz-mi-pytania\tpokaz-mi-od-razu\tpokaz-mi-proby\n";
    for (const TWierszSlowa &w : tabela) {
        tsv += PoleDziennika(w.slowo).toUtf8() + '\t' + QByteArray::number(w.pokazania) + '\t'
            + QByteArray::number(w.powtorzenia) + '\t' + QByteArray::number(w.sekundy, 'f', 1) + '\t'
            + QByteArray::number(w.pytania) + '\t' + QByteArray::number(w.odRazu) + '\t'
            + QByteArray::number(w.proby) + '\n';
    }
    return tsv;
}

QList<TRundaGry> RundyGry(const TSesja &sesja)
{
    QList<TRundaGry> rundy;
    ZakonczoneRundy(sesja, [&](const QString &obrazek, bool odRazu, int proby) {
        rundy.append({obrazek, odRazu, proby});
    });
    return rundy;
}
