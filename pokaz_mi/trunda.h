#pragma once

#include <QHash>
#include <QList>
#include <QRandomGenerator>

#include "profil/harmonogram.h"
#include "profil/tprofil.h"

// The rules of the "show me" game, apart from any window: which word is asked, which pictures
// stand beside it, and what a pick means. A pair is named by its number in the folder's list of
// usable pairs.

// One round as drawn: the word asked and the pictures shown, by position.
struct TSklad
{
    int pytane = -1;
    QList<int> obrazki;
    bool Pusty() const { return pytane < 0; }
    bool operator==(const TSklad &inny) const { return pytane == inny.pytane && obrazki == inny.obrazki; }
};

// The draw of the words asked: each word of the game once, in a shuffled order, before any is
// asked again; the next shuffle does not begin with the word asked last, so no word is asked
// twice in a row. A pair that leaves the game is never drawn again.
class TLosowanie
{
public:
    TLosowanie(int liczbaPar, quint32 ziarno);

    // The word the next round asks, without taking it; -1 when fewer than two pairs are left.
    int Podejrzyj();
    // Takes the word Podejrzyj() names.
    int Wez();
    // The round for the word `pytane`: it and up to n-1 others drawn from the rest, the others
    // in shuffled positions and the word asked where it has stood least often in rounds of this
    // size (a tie drawn); empty when the word is out of the game or it would stand alone.
    TSklad Sklad(int pytane, int n);
    // Puts a word taken by Wez() back to be asked next (its round was not played).
    void Zwroc(int para);
    // The pair leaves the game for this sitting.
    void Usun(int para);
    bool WGrze(int para) const { return para >= 0 && para < m_wGrze.size() && m_wGrze.at(para); }
    int Zostalo() const;

private:
    QList<bool> m_wGrze;
    QList<int> m_kolejka; // the rest of the current shuffle, next first
    int m_ostatnie = -1;
    QHash<int, QList<int>> m_miejsca; // by the round's size: how often the word asked stood at each place
    QRandomGenerator m_los;
};

// When the round's hint comes: when the word has been said, a while after (unless a wrong pick
// comes first), after two wrong picks, or never.
enum class TChwilaPodpowiedzi { OdRazu, PoChwili, PoDwochBledach, Nigdy };

// One round being played.
class TRunda
{
public:
    enum class TWybor {
        Pominiety, // nothing happens: the word has not been said yet, the picture is greyed, or the round is over
        Zle,
        Dobrze
    };

    TRunda() = default;
    explicit TRunda(const TSklad &sklad, TChwilaPodpowiedzi chwila = TChwilaPodpowiedzi::PoDwochBledach);

    const TSklad &Sklad() const { return m_sklad; }
    int Liczba() const { return int(m_sklad.obrazki.size()); }
    int PozycjaPytanego() const { return int(m_sklad.obrazki.indexOf(m_sklad.pytane)); }

    // The word has been said to its end once: from now on picks count.
    void SlowoPowiedziane();
    bool SlowoBylo() const { return m_slowoBylo; }

    TWybor Wybierz(int pozycja);
    bool Wyszarzony(int pozycja) const { return m_wyszarzone.value(pozycja, false); }
    // The right picture is shown: as the round's moment of the hint says, until the right pick.
    bool Podpowiedz() const { return m_podpowiedz && !m_koniec; }
    TChwilaPodpowiedzi ChwilaPodpowiedzi() const { return m_chwila; }
    // The while of PoChwili has passed.
    void PokazPodpowiedz();
    bool Koniec() const { return m_koniec; }
    int Proby() const { return m_proby; }

    // The frame that keys and scanning move: a position, or -1 before it is first moved.
    int Ramka() const { return m_ramka; }
    // Moves it by one (-1 or +1) over the pictures that still take picks, round the end.
    void PrzesunRamke(int kierunek);

private:
    TSklad m_sklad;
    QList<bool> m_wyszarzone;
    bool m_slowoBylo = false;
    bool m_koniec = false;
    bool m_podpowiedz = false;
    TChwilaPodpowiedzi m_chwila = TChwilaPodpowiedzi::PoDwochBledach;
    int m_zle = 0;
    int m_proby = 0;
    int m_ramka = -1;
};

// When the hint comes in a round asking a word in this state (its state before the sitting),
// by the profile's way of hints. Errorless: at once while the word is new or has been asked in
// fewer than two sittings, after a while (PodpowiedzPoMs) while it is being learnt, never once it
// is known. Otherwise after two wrong picks.
TChwilaPodpowiedzi ChwilaPodpowiedzi(TPodpowiedzi tryb, const THarmonogram::TSlowo &slowo);
constexpr int PodpowiedzPoMs = 2000;
