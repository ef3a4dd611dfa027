#include "profil/harmonogram.h"

#include <algorithm>

#include "profil/odczyt_dziennika.h"

namespace {

// Runs past this grow no further: the interval would outgrow any child's use of the program.
constexpr int NajdluzszaSeria = 20;

THarmonogram::TStan StanZSerii(int seria)
{
    if (seria >= 5)
        return THarmonogram::TStan::Opanowane;
    if (seria >= 3)
        return THarmonogram::TStan::Znane;
    return THarmonogram::TStan::WNauce;
}

} // namespace

THarmonogram::THarmonogram(const QStringList &slowa, quint32 ziarno, int noweNaRaz)
    : m_noweNaRaz(noweNaRaz), m_los(ziarno)
{
    for (const QString &s : slowa)
        if (!m_slowa.contains(s)) {
            m_kolejnosc.append(s);
            m_slowa.insert(s, {});
        }
}

QString THarmonogram::NazwaStanu(TStan stan)
{
    switch (stan) {
    case TStan::Nowe: return QStringLiteral("nowe");
    case TStan::WNauce: return QStringLiteral("w-nauce");
    case TStan::Znane: return QStringLiteral("znane");
    case TStan::Opanowane: return QStringLiteral("opanowane");
    }
    return {};
}

void THarmonogram::Wczytaj(const QList<TSesja> &sesje)
{
    for (const TSesja &sesja : sesje) {
        const QList<TRundaGry> rundy = RundyGry(sesja);
        if (rundy.isEmpty())
            continue;
        ++m_sesje;
        // A word asked several times in the sitting is found only if every round was right at
        // once: a miss and a later find in the same sitting is the in-sitting return working,
        // not the word known.
        QHash<QString, bool> znalezione;
        QStringList kolejnosc;
        for (const TRundaGry &r : rundy) {
            if (!m_slowa.contains(r.obrazek))
                continue;
            if (!znalezione.contains(r.obrazek))
                kolejnosc.append(r.obrazek);
            znalezione[r.obrazek] = znalezione.value(r.obrazek, true) && r.odRazu;
        }
        for (const QString &obrazek : std::as_const(kolejnosc))
            Zaktualizuj(obrazek, m_sesje, znalezione.value(obrazek));
    }
    m_zaplanowane = false;
}

void THarmonogram::Zaktualizuj(const QString &obrazek, int sesja, bool znalezione)
{
    TSlowo &s = m_slowa[obrazek];
    s.sesje.append(sesja);
    if (znalezione) {
        s.seria = std::min(s.seria + 1, NajdluzszaSeria);
        ++s.sesjeTrafione;
        s.termin = sesja + (1 << (s.seria - 1));
    } else {
        s.seria = 0;
        s.termin = sesja + 1;
    }
    s.stan = StanZSerii(s.seria);
}

void THarmonogram::Zaplanuj()
{
    m_zaplanowane = true;
    m_kolejka = Plan();
}

QStringList THarmonogram::Plan()
{
    QStringList kolejka;
    const int nastepna = m_sesje + 1;
    QStringList dawne;
    QStringList nowe;
    for (const QString &obrazek : std::as_const(m_kolejnosc)) {
        if (m_usuniete.contains(obrazek))
            continue;
        if (m_slowa.value(obrazek).stan == TStan::Nowe) {
            if (nowe.size() < m_noweNaRaz)
                nowe.append(obrazek);
        } else {
            dawne.append(obrazek);
        }
    }
    // Words due at the same sitting come in a shuffled order, so that no sitting begins with
    // the set's first word every time; then the longest overdue first.
    std::shuffle(dawne.begin(), dawne.end(), m_los);
    std::stable_sort(dawne.begin(), dawne.end(), [this](const QString &a, const QString &b) {
        return m_slowa.value(a).termin < m_slowa.value(b).termin;
    });
    QStringList wczesniej;
    for (const QString &obrazek : std::as_const(dawne))
        (m_slowa.value(obrazek).termin <= nastepna ? kolejka : wczesniej).append(obrazek);
    kolejka.append(nowe);
    for (const QString &obrazek : std::as_const(wczesniej)) {
        if (kolejka.size() >= minimum)
            break;
        kolejka.append(obrazek);
    }
    return kolejka;
}

QString THarmonogram::Nastepne()
{
    if (!m_zaplanowane)
        Zaplanuj();
    if (m_kolejka.isEmpty()) {
        m_kolejka = m_zadane;
        std::shuffle(m_kolejka.begin(), m_kolejka.end(), m_los);
        // The child found every word of the pass the last time it came: new words join, a few
        // at a time, so that a new child's first sitting does not stay on its first two words.
        if (std::all_of(m_zadane.cbegin(), m_zadane.cend(), [this](const QString &z) { return m_trafione.contains(z); }))
            m_kolejka = NoweDoSesji() + m_kolejka;
    }
    // Every word planned has left the sitting: the plan is made again without them.
    if (m_kolejka.isEmpty())
        m_kolejka = Plan();
    if (m_kolejka.isEmpty())
        return {};
    if (m_kolejka.first() == m_ostatnie && m_kolejka.size() > 1)
        m_kolejka.swapItemsAt(0, 1);
    m_ostatnie = m_kolejka.takeFirst();
    if (!m_zadane.contains(m_ostatnie))
        m_zadane.append(m_ostatnie);
    return m_ostatnie;
}

QStringList THarmonogram::NoweDoSesji() const
{
    QStringList nowe;
    for (const QString &obrazek : m_kolejnosc) {
        if (nowe.size() >= m_noweNaRaz)
            break;
        if (m_slowa.value(obrazek).stan == TStan::Nowe && !m_zadane.contains(obrazek) && !m_usuniete.contains(obrazek))
            nowe.append(obrazek);
    }
    return nowe;
}

void THarmonogram::Wynik(const QString &obrazek, bool odRazu)
{
    if (odRazu)
        m_trafione.insert(obrazek);
    else
        m_trafione.remove(obrazek);
    if (odRazu || m_usuniete.contains(obrazek) || !m_slowa.contains(obrazek))
        return;
    m_kolejka.removeAll(obrazek);
    // Too few words left in the queue to put the missed one a few rounds back: the words asked
    // already come round again in between.
    const qsizetype miejsce = std::max(powrotPo - 1, 0);
    if (m_kolejka.size() < miejsce) {
        QStringList dolozone;
        for (const QString &z : std::as_const(m_zadane))
            if (z != obrazek && !m_kolejka.contains(z))
                dolozone.append(z);
        std::shuffle(dolozone.begin(), dolozone.end(), m_los);
        m_kolejka.append(dolozone);
    }
    m_kolejka.insert(std::min(miejsce, m_kolejka.size()), obrazek);
}

void THarmonogram::Usun(const QString &obrazek)
{
    if (!m_usuniete.contains(obrazek))
        m_usuniete.append(obrazek);
    m_kolejka.removeAll(obrazek);
    m_zadane.removeAll(obrazek);
    m_trafione.remove(obrazek);
    if (!m_zaplanowane)
        return;
    // A sitting left with one word would ask it round after round while the set has others: the
    // plan made again without the words gone brings the next one in.
    QStringList w = m_zadane;
    for (const QString &o : std::as_const(m_kolejka))
        if (!w.contains(o))
            w.append(o);
    if (w.size() >= 2)
        return;
    for (const QString &o : Plan()) {
        if (w.size() >= 2)
            break;
        if (!w.contains(o)) {
            w.append(o);
            m_kolejka.append(o);
        }
    }
}

namespace {

QString RdzenObrazka(const QString &obrazek)
{
    const int kropka = obrazek.lastIndexOf(QLatin1Char('.'));
    return kropka > 0 ? obrazek.left(kropka) : obrazek;
}

// Every picture the game asked in a finished round, in the order first asked.
QStringList ZadaneWGrze(const QList<TSesja> &sesje)
{
    QStringList slowa;
    QSet<QString> byly;
    for (const TSesja &sesja : sesje)
        for (const TRundaGry &r : RundyGry(sesja))
            if (!byly.contains(r.obrazek)) {
                byly.insert(r.obrazek);
                slowa.append(r.obrazek);
            }
    return slowa;
}

int LiczStan(THarmonogram::TStan stan, THarmonogram::TStan jaki)
{
    return stan == jaki ? 1 : 0;
}

} // namespace

QHash<QString, THarmonogram::TSlowo> StanySlow(const QList<TSesja> &sesje)
{
    const QStringList slowa = ZadaneWGrze(sesje);
    THarmonogram h(slowa, 1);
    h.Wczytaj(sesje);
    QHash<QString, THarmonogram::TSlowo> stany;
    for (const QString &obrazek : slowa) {
        const THarmonogram::TSlowo s = h.Slowo(obrazek);
        const QString rdzen = RdzenObrazka(obrazek);
        const auto jest = stany.constFind(rdzen);
        if (jest == stany.cend() || int(s.stan) > int(jest->stan)
            || (s.stan == jest->stan && s.sesjeTrafione > jest->sesjeTrafione))
            stany.insert(rdzen, s);
    }
    return stany;
}

QList<TStanyPoSesji> StanyPoSesjach(const QList<TSesja> &sesje, const QDate &od)
{
    const QStringList slowa = ZadaneWGrze(sesje);
    THarmonogram h(slowa, 1);
    QList<TStanyPoSesji> wynik;
    int znane = 0, opanowane = 0;
    for (const TSesja &sesja : sesje) {
        const QList<TRundaGry> rundy = RundyGry(sesja);
        if (rundy.isEmpty())
            continue;
        // Only the words of this sitting can change their state: the counts follow them alone,
        // so a year of sittings costs no pass over every word after each.
        QSet<QString> wSesji;
        for (const TRundaGry &r : rundy)
            wSesji.insert(r.obrazek);
        for (const QString &o : std::as_const(wSesji)) {
            const THarmonogram::TStan stan = h.Slowo(o).stan;
            znane -= LiczStan(stan, THarmonogram::TStan::Znane);
            opanowane -= LiczStan(stan, THarmonogram::TStan::Opanowane);
        }
        h.Wczytaj({sesja});
        for (const QString &o : std::as_const(wSesji)) {
            const THarmonogram::TStan stan = h.Slowo(o).stan;
            znane += LiczStan(stan, THarmonogram::TStan::Znane);
            opanowane += LiczStan(stan, THarmonogram::TStan::Opanowane);
        }
        if (od.isValid() && sesja.Poczatek().date() < od)
            continue;
        wynik.append({sesja.Poczatek(), znane, opanowane});
    }
    return wynik;
}
