/*
 * Holds the options in one value, m_w, and announces changes with one signal per option. Each
 * setter passes its field and signal to one of two helpers: Ustaw stops at a value already held,
 * UstawIZastosuj stores and emits regardless. UstawWartosci goes through the same setters, one
 * option after another.
 */
#include "opcje/topcje.h"

bool TWartosciOpcji::operator==(const TWartosciOpcji &inne) const
{
    // A field added to the struct must be compared here too, or values differing only in it count
    // as equal.
    return kolejnosc == inne.kolejnosc && glos == inne.glos && nazwy == inne.nazwy
           && wielokrotnie == inne.wielokrotnie && lista == inne.lista && kolorSlowa == inne.kolorSlowa
           && wielkoscSlowa == inne.wielkoscSlowa && krojSlowa == inne.krojSlowa && katalog == inne.katalog;
}

TOpcje::TOpcje(QObject *parent)
    : QObject(parent)
{
}

namespace {

template <typename T, typename S>
void Ustaw(T &pole, const T &wartosc, TOpcje *opcje, S sygnal)
{
    // With glos true, UstawGlos(true) ends here, while UstawGlos(false) stores and emits.
    if (pole == wartosc)
        return;
    // Stored before the signal, so a directly connected slot reads the new value.
    pole = wartosc;
    Q_EMIT(opcje->*sygnal)();
}

// The word's look is put on the panel at every setting, also of the value it holds: the
// settings' colour, size and face buttons each apply their own value when they notify, the one
// unchecked too, over whatever the panel showed.
template <typename T, typename S>
void UstawIZastosuj(T &pole, const T &wartosc, TOpcje *opcje, S sygnal)
{
    pole = wartosc;
    Q_EMIT(opcje->*sygnal)();
}

} // namespace

void TOpcje::UstawKolejnosc(TWartosciOpcji::TKolejnosc k)
{
    Ustaw(m_w.kolejnosc, k, this, &TOpcje::ZmienionoKolejnosc);
}

void TOpcje::UstawGlos(bool b)
{
    Ustaw(m_w.glos, b, this, &TOpcje::ZmienionoGlos);
}

void TOpcje::UstawNazwy(bool b)
{
    Ustaw(m_w.nazwy, b, this, &TOpcje::ZmienionoNazwy);
}

void TOpcje::UstawWielokrotnie(bool b)
{
    Ustaw(m_w.wielokrotnie, b, this, &TOpcje::ZmienionoWielokrotnie);
}

void TOpcje::UstawListe(bool b)
{
    Ustaw(m_w.lista, b, this, &TOpcje::ZmienionoListe);
}

void TOpcje::UstawKolorSlowa(const QColor &kolor)
{
    UstawIZastosuj(m_w.kolorSlowa, kolor, this, &TOpcje::ZmienionoKolorSlowa);
}

void TOpcje::UstawWielkoscSlowa(int punkty)
{
    UstawIZastosuj(m_w.wielkoscSlowa, punkty, this, &TOpcje::ZmienionoWielkoscSlowa);
}

void TOpcje::UstawKrojSlowa(const QString &kroj)
{
    UstawIZastosuj(m_w.krojSlowa, kroj, this, &TOpcje::ZmienionoKrojSlowa);
}

void TOpcje::UstawKatalog(const QString &katalog)
{
    Ustaw(m_w.katalog, katalog, this, &TOpcje::ZmienionoKatalog);
}

void TOpcje::UstawWartosci(const TWartosciOpcji &w)
{
    // A slot run directly by an early signal still sees the later options' old values: at
    // ZmienionoGlos, nazwy is not yet set.
    UstawKolejnosc(w.kolejnosc);
    UstawGlos(w.glos);
    UstawNazwy(w.nazwy);
    UstawWielokrotnie(w.wielokrotnie);
    UstawListe(w.lista);
    UstawKolorSlowa(w.kolorSlowa);
    UstawWielkoscSlowa(w.wielkoscSlowa);
    UstawKrojSlowa(w.krojSlowa);
    UstawKatalog(w.katalog);
}
