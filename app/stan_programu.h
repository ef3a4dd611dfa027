#pragma once

#include <QString>
#include <QtGlobal>

class TFOperacje;
class TFOprogramie;
class TFParametry;
class TFileListBox;
class TLista;
class TOdtwarzacz;
class TOpcje;

// Every program-wide variable of Zobrilo, with its start value; each is declared, with what it
// means, in the header of the unit that owns it. They are defined from this list and set back
// from it when the windows are destroyed (ZniszczOkna()), so that the next UtworzOkna() starts
// like a fresh program. A new program-wide variable goes into this list and nowhere else: one
// left out would leak from one test into the next without a sound.
//
//   X(type, name, start value)
#define ZOBRILO_STAN_PROGRAMU(X)                                                                   \
    /* main_window/uoperacje.h, about/uoprogramie.h, settings/uparametry.h: the three windows */                                                           \
    X(TFOperacje *, FOperacje, nullptr)                                                            \
    X(TFOprogramie *, FOprogramie, nullptr)                                                        \
    X(TFParametry *, FParametry, nullptr)                                                          \
    /* opcje/topcje.h: the options, made before the windows */                                    \
    X(TOpcje *, Opcje, nullptr)                                                                    \
    /* main_window/uoperacje.h: the lock and the presentation */                                  \
    X(bool, WsteczDozwolone, true)                                                                 \
    X(QString, KatalogObrazkow, QString())                                                         \
    X(bool, JestDzwiek, false)                                                                     \
    X(bool, BladKopiiZgloszony, false)                                                             \
    /* sound/u_pudlo.h: the player */                                                             \
    X(TOdtwarzacz *, Pudlo, nullptr)                                                               \
    /* catalogue/ulista.h: the history and navigation */                                          \
    X(TLista *, Lista, nullptr)                                                                    \
    X(TFileListBox *, KatalogNawigacji, nullptr)                                                   \
    X(QString, OstatniaNazwa, QString())                                                           \
    X(bool, KierunekNaprzod, false)                                                                \
    /* settings/uparametry.h: the binding of the picture directory */                             \
    X(bool, PierwszeWczytanie, true)                                                               \
    X(bool, KatalogZmieniony, false)                                                               \
    X(qint32, LiczbaObrazkow, 0)

// Sets every variable of the list back to its start value. The objects the pointers own must
// have been destroyed already.
void PrzywrocStanProgramu();
