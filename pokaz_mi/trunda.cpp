/*
 * Draws the rounds and judges the picks. TLosowanie keeps a flag for each pair and a shuffled
 * queue: Podejrzyj() refills the queue when it is empty, Wez() takes its front, and Sklad() sets
 * other pairs beside the word. The resulting TSklad feeds a TRunda, which ignores picks until
 * SlowoPowiedziane() is called. One seeded generator drives the draws, so the same seed and calls
 * give the same rounds.
 */
#include "pokaz_mi/trunda.h"

#include <algorithm>

namespace {

template<typename T>
void Tasuj(QList<T> &lista, QRandomGenerator &los)
{
    for (qsizetype i = lista.size() - 1; i > 0; --i)
        std::swap(lista[i], lista[qsizetype(los.bounded(quint32(i + 1)))]);
}

} // namespace

TLosowanie::TLosowanie(int liczbaPar, quint32 ziarno)
    : m_wGrze(liczbaPar, true)
    , m_los(ziarno)
{
}

int TLosowanie::Zostalo() const
{
    return int(std::count(m_wGrze.cbegin(), m_wGrze.cend(), true));
}

int TLosowanie::Podejrzyj()
{
    if (Zostalo() < 2)
        return -1;
    if (m_kolejka.isEmpty()) {
        for (int i = 0; i < m_wGrze.size(); ++i)
            if (m_wGrze.at(i))
                m_kolejka.append(i);
        Tasuj(m_kolejka, m_los);
        // A fresh shuffle that starts with the word asked last swaps it with a later one: of 4
        // words, index 1 to 3. At least two words are queued here, so the bound is not 0.
        if (m_kolejka.first() == m_ostatnie)
            std::swap(m_kolejka.first(), m_kolejka[1 + qsizetype(m_los.bounded(quint32(m_kolejka.size() - 1)))]);
    }
    return m_kolejka.first();
}

int TLosowanie::Wez()
{
    const int pytane = Podejrzyj();
    if (pytane >= 0) {
        m_kolejka.removeFirst();
        m_ostatnie = pytane;
    }
    return pytane;
}

TSklad TLosowanie::Sklad(int pytane, int n)
{
    TSklad sklad;
    if (!WGrze(pytane) || Zostalo() < 2)
        return sklad;
    sklad.pytane = pytane;
    QList<int> reszta;
    for (int i = 0; i < m_wGrze.size(); ++i)
        if (m_wGrze.at(i) && i != pytane)
            reszta.append(i);
    Tasuj(reszta, m_los);
    sklad.obrazki = reszta.mid(0, std::max(0, n - 1));
    // The right picture goes where it has stood least often in rounds of this size, so that
    // over a sitting every place is right about equally often: a child who learns that "it is
    // mostly on the left" learns the place, not the word.
    const int miejsc = int(sklad.obrazki.size()) + 1;
    QList<int> &ile = m_miejsca[miejsc];
    ile.resize(miejsc, 0);
    // With counts 2, 1, 1 the minimum is 1, so places 1 and 2 tie and one of them is drawn.
    const int najmniej = *std::min_element(ile.cbegin(), ile.cend());
    QList<int> wolne;
    for (int i = 0; i < miejsc; ++i)
        if (ile.at(i) == najmniej)
            wolne.append(i);
    const int miejsce = wolne.at(qsizetype(m_los.bounded(quint32(wolne.size()))));
    ++ile[miejsce];
    sklad.obrazki.insert(miejsce, pytane);
    return sklad;
}

void TLosowanie::Zwroc(int para)
{
    if (WGrze(para) && !m_kolejka.contains(para))
        m_kolejka.prepend(para);
}

void TLosowanie::Usun(int para)
{
    if (!WGrze(para))
        return;
    m_wGrze[para] = false;
    // Podejrzyj() returns the front of the queue without checking m_wGrze, so the pair must go
    // from here too.
    m_kolejka.removeAll(para);
}

TRunda::TRunda(const TSklad &sklad, TChwilaPodpowiedzi chwila)
    : m_sklad(sklad)
    , m_wyszarzone(sklad.obrazki.size(), false)
    , m_chwila(chwila)
{
}

void TRunda::SlowoPowiedziane()
{
    m_slowoBylo = true;
    if (m_chwila == TChwilaPodpowiedzi::OdRazu)
        m_podpowiedz = true;
}

void TRunda::PokazPodpowiedz()
{
    if (m_chwila == TChwilaPodpowiedzi::PoChwili && m_slowoBylo)
        m_podpowiedz = true;
}

TRunda::TWybor TRunda::Wybierz(int pozycja)
{
    if (!m_slowoBylo || m_koniec || pozycja < 0 || pozycja >= Liczba() || m_wyszarzone.at(pozycja))
        return TWybor::Pominiety;
    // Wrong and right picks both count, so after the right pick Proby() is 1 only when it was the
    // first.
    ++m_proby;
    if (m_sklad.obrazki.at(pozycja) == m_sklad.pytane) {
        m_koniec = true;
        return TWybor::Dobrze;
    }
    m_wyszarzone[pozycja] = true;
    ++m_zle;
    // Awaited after a while, the hint comes at the first error instead: errorless still.
    if (m_chwila == TChwilaPodpowiedzi::PoChwili || (m_chwila == TChwilaPodpowiedzi::PoDwochBledach && m_zle >= 2))
        m_podpowiedz = true;
    if (m_ramka == pozycja)
        PrzesunRamke(1);
    return TWybor::Zle;
}

void TRunda::PrzesunRamke(int kierunek)
{
    const int n = Liczba();
    if (n == 0)
        return;
    // A frame not yet placed starts one step before its goal: with n = 3, +1 goes from 2 to 0 and
    // -1 from 0 to 2. Adding n below keeps the remainder from going negative.
    int r = m_ramka < 0 ? (kierunek > 0 ? n - 1 : 0) : m_ramka;
    for (int krok = 0; krok < n; ++krok) {
        r = (r + kierunek + n) % n;
        if (!m_wyszarzone.at(r)) {
            m_ramka = r;
            return;
        }
    }
}

TChwilaPodpowiedzi ChwilaPodpowiedzi(TPodpowiedzi tryb, const THarmonogram::TSlowo &slowo)
{
    if (tryb == TPodpowiedzi::Sprobuj)
        return TChwilaPodpowiedzi::PoDwochBledach;
    // Tested ahead of the number of sittings, so a known word gets no hint even with fewer than
    // two.
    if (slowo.stan == THarmonogram::TStan::Znane || slowo.stan == THarmonogram::TStan::Opanowane)
        return TChwilaPodpowiedzi::Nigdy;
    if (slowo.stan == THarmonogram::TStan::Nowe || slowo.sesje.size() < 2)
        return TChwilaPodpowiedzi::OdRazu;
    return TChwilaPodpowiedzi::PoChwili;
}
