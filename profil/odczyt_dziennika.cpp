#include "profil/odczyt_dziennika.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

#include "platform/pliki.h"
#include "profil/dziennik.h"

namespace {

Q_LOGGING_CATEGORY(lcOdczytDziennika, "zobrilo.dziennik", QtWarningMsg)

// The events this version writes. A later version's own (or a line mangled by hand) is passed
// over, said once per line: what it means cannot be guessed, and the rest of the sitting holds.
bool ZnaneZdarzenie(QByteArrayView zdarzenie)
{
    for (const char *z : {Zdarzenie::Poczatek, Zdarzenie::Obrazek, Zdarzenie::Slowo, Zdarzenie::SlowoPrzerwane, Zdarzenie::Powtorz,
                          Zdarzenie::PelnyEkran, Zdarzenie::Koniec, Zdarzenie::Pytanie, Zdarzenie::Wybor, Zdarzenie::Proba,
                          Zdarzenie::Nagranie})
        if (zdarzenie == z)
            return true;
    return false;
}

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
    QFile f;
    if (!OtworzZwyklyDoOdczytu(f, plik))
        return false;
    qint64 przeczytane = 0;
    bool przycieta = false;
    // The next whole line without its '\n'; false at the end, at the limit, or for a line torn
    // by a power cut. A line over NajdluzszyWiersz is read past and given as empty: no log line.
    const auto nastepny = [&](QByteArray *wiersz) {
        if (przeczytane >= NajwiekszaSesja) {
            przycieta = !f.atEnd();
            return false;
        }
        *wiersz = f.readLine(NajdluzszyWiersz);
        przeczytane += wiersz->size();
        if (wiersz->endsWith('\n')) {
            wiersz->chop(1);
            return true;
        }
        if (wiersz->isEmpty() || f.atEnd())
            return false;
        // Too long: its rest up to the next line is passed over, counted against the limit.
        while (przeczytane < NajwiekszaSesja) {
            const QByteArray reszta = f.readLine(NajdluzszyWiersz);
            przeczytane += reszta.size();
            if (reszta.isEmpty() || reszta.endsWith('\n'))
                break;
        }
        wiersz->clear();
        return true;
    };
    QByteArray wiersz;
    if (!nastepny(&wiersz))
        return false;
    // A later version may add columns after ours: its lines are read by their first four, and
    // what it added is passed over.
    const bool dalszeKolumny = wiersz.startsWith(QByteArray(NaglowekDziennika) + '\t');
    if (wiersz != NaglowekDziennika && !dalszeKolumny)
        return false;
    sesja->plik = plik;
    sesja->zdarzenia.clear();
    sesja->zegarCofniety = false;
    const QString nazwaPliku = QFileInfo(plik).fileName();
    int numer = 1;
    const auto pominiety = [&](const QString &powod) {
        qCWarning(lcOdczytDziennika).noquote() << QStringLiteral("%1:%2: %3 - wiersz pominięty").arg(nazwaPliku).arg(numer).arg(powod);
    };
    while (nastepny(&wiersz)) {
        ++numer;
        QByteArrayView pola[4];
        qsizetype od = 0;
        int n = 0;
        for (; n < 4; ++n) {
            const qsizetype tab = wiersz.indexOf('\t', od);
            pola[n] = QByteArrayView(wiersz).sliced(od, (tab < 0 ? wiersz.size() : tab) - od);
            if (tab < 0)
                break;
            od = tab + 1;
        }
        if (n != 3 && !(n == 4 && dalszeKolumny)) {
            pominiety(QStringLiteral("nie cztery kolumny"));
            continue;
        }
        TZdarzenieDziennika z;
        z.czas = QDateTime::fromString(QString::fromLatin1(pola[0]), Qt::ISODateWithMs);
        if (!z.czas.isValid()) {
            pominiety(QStringLiteral("bez czasu"));
            continue;
        }
        if (!ZnaneZdarzenie(pola[1])) {
            pominiety(QStringLiteral("nieznane zdarzenie ") + QString::fromUtf8(pola[1].first(qMin<qsizetype>(pola[1].size(), 40))));
            continue;
        }
        z.zdarzenie = QString::fromUtf8(pola[1]);
        z.obrazek = TekstPola(QString::fromUtf8(pola[2]));
        z.wartosc = TekstPola(QString::fromUtf8(pola[3]));
        if (!sesja->zdarzenia.isEmpty() && z.czas < sesja->zdarzenia.last().czas)
            sesja->zegarCofniety = true;
        sesja->zdarzenia.append(std::move(z));
    }
    sesja->przycieta = przycieta;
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
    p.zegarCofniety = sesja.zegarCofniety;
    qint64 ms = 0;
    for (qsizetype i = 1; i < sesja.zdarzenia.size(); ++i)
        ms += qMax<qint64>(0, sesja.zdarzenia.at(i - 1).czas.msecsTo(sesja.zdarzenia.at(i).czas));
    p.sekundy = ms / 1000;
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

QList<TWierszSlowa> TabelaSlow(const QList<TSesja> &sesje, const QList<TSesja> &wczesniejsze)
{
    QHash<QString, TWierszSlowa> wiersze;
    auto wiersz = [&wiersze](const QString &obrazek) -> TWierszSlowa & {
        TWierszSlowa &w = wiersze[Slowo(obrazek)];
        w.slowo = Slowo(obrazek);
        // The viewer names a category's picture with its category before it; a file's own name
        // holds no '/'.
        w.kategoria = obrazek.left(qMax(0, int(obrazek.lastIndexOf(QLatin1Char('/')))));
        return w;
    };
    for (const TSesja &sesja : sesje) {
        // A picture is on screen from its event to the next picture, question or the sitting's
        // end: the time between the events meanwhile, each gap that a clock set back makes
        // negative counting as nothing.
        const TZdarzenieDziennika *naEkranie = nullptr;
        const TZdarzenieDziennika *poprzednie = nullptr;
        for (const TZdarzenieDziennika &z : sesja.zdarzenia) {
            if (naEkranie && poprzednie)
                wiersz(naEkranie->obrazek).sekundy += qMax<qint64>(0, poprzednie->czas.msecsTo(z.czas)) / 1000.0;
            poprzednie = &z;
            if (JestZdarzenie(z.zdarzenie, Zdarzenie::Obrazek)) {
                naEkranie = &z;
                ++wiersz(z.obrazek).pokazania;
            } else if (JestZdarzenie(z.zdarzenie, Zdarzenie::Powtorz) && !z.obrazek.isEmpty()) {
                ++wiersz(z.obrazek).powtorzenia;
            } else if (JestZdarzenie(z.zdarzenie, Zdarzenie::Pytanie) || JestZdarzenie(z.zdarzenie, Zdarzenie::Koniec)) {
                naEkranie = nullptr;
            }
        }
        // Found in the sitting: every round that asked it right at once, as the schedule counts.
        QHash<QString, bool> znalezione;
        ZakonczoneRundy(sesja, [&](const QString &obrazek, bool odRazu, int proby) {
            TWierszSlowa &w = wiersz(obrazek);
            ++w.pytania;
            w.odRazu += odRazu;
            w.proby += proby;
            znalezione[w.slowo] = znalezione.value(w.slowo, true) && odRazu;
        });
        for (auto z = znalezione.cbegin(); z != znalezione.cend(); ++z)
            wiersze[z.key()].sesjeTrafione += z.value();
    }
    const QHash<QString, THarmonogram::TSlowo> stany = StanySlow(wczesniejsze + sesje);
    for (auto w = wiersze.begin(); w != wiersze.end(); ++w)
        w->stan = stany.value(w.key()).stan;
    QList<TWierszSlowa> tabela = wiersze.values();
    QCollator porzadek;
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(tabela.begin(), tabela.end(),
              [&porzadek](const TWierszSlowa &a, const TWierszSlowa &b) { return porzadek.compare(a.slowo, b.slowo) < 0; });
    return tabela;
}

QByteArray TabelaSlowTsv(const QList<TWierszSlowa> &tabela)
{
    // New columns go at the end: scripts read the columns by their place.
    QByteArray tsv = "slowo\tpokazania\tpowtorzenia\tsekundy\tpokaz-mi-pytania\tpokaz-mi-od-razu\tpokaz-mi-proby"
                     "\tstan\tsesje-trafione\n";
    for (const TWierszSlowa &w : tabela) {
        tsv += PoleDziennika(w.slowo).toUtf8() + '\t' + QByteArray::number(w.pokazania) + '\t'
            + QByteArray::number(w.powtorzenia) + '\t' + SekundyZKropka(w.sekundy) + '\t'
            + QByteArray::number(w.pytania) + '\t' + QByteArray::number(w.odRazu) + '\t'
            + QByteArray::number(w.proby) + '\t' + THarmonogram::NazwaStanu(w.stan).toLatin1() + '\t'
            + QByteArray::number(w.sesjeTrafione) + '\n';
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

qint64 DziesiateSekund(double sekundy)
{
    const qint64 ms = std::llround(sekundy * 1000);
    return ms < 0 ? -((-ms + 50) / 100) : (ms + 50) / 100;
}

QByteArray SekundyZKropka(double sekundy)
{
    const qint64 dziesiate = DziesiateSekund(sekundy);
    return (dziesiate < 0 ? "-" : "") + QByteArray::number(qAbs(dziesiate) / 10) + '.' + QByteArray::number(qAbs(dziesiate) % 10);
}
