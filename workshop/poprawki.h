#pragma once

#include <QList>
#include <QString>

#include "workshop/raport.h"

// The fixes of the pairing report. A fix is planned first, so that the user sees every step
// before anything happens; then it is done step by step. A fix never overwrites a file: when a
// name it needs is taken, it is refused and says so. A file that a conversion replaces goes to
// the desktop's trash. A step that fails undoes the steps before it, so the folder is left as it
// was.

struct TKrokPoprawki
{
    enum Rodzaj { ZmianaNazwy, KonwersjaObrazka, KonwersjaNagrania };
    Rodzaj rodzaj = ZmianaNazwy;
    TPlikFolderu z; // the file as it is
    QString na;     // its new name, or the name of the converted file
    QString Opis() const;
};

struct TPoprawka
{
    QList<TKrokPoprawki> kroki;
    // Why nothing is offered, or why the fix cannot be done now; empty when it can.
    QString odmowa;
    bool Mozliwa() const { return odmowa.isEmpty() && !kroki.isEmpty(); }
};

TPoprawka PlanujPoprawke(const QString &katalog, const TUwaga &uwaga);

// Does the steps in their order (the plan puts a conversion last); the correction of a moved
// picture's sounds follows it (podstawa/gloski.h). False with the reason when
// one fails; what was done before it is undone.
bool WykonajPoprawke(const QString &katalog, const TPoprawka &poprawka, QString *blad);

// Converts a picture to an upright JPEG of quality 90, or a recording that libsndfile decodes to
// 16-bit PCM WAV, into a new file `cel` in the same directory: written beside under a hidden
// name, then given its name, which must be free. The source is left as it is.
bool PrzeksztalcObrazek(const QString &katalog, const QString &zrodlo, const QString &cel, QString *blad);
bool PrzeksztalcNagranie(const QString &katalog, const QString &zrodlo, const QString &cel, QString *blad);

// Gives a word a new name: its picture and its recording together, keeping their extensions.
// The new word is checked with SlowoDozwolone; the new names must be free. If the second rename
// fails, the first is undone.
bool ZmienSlowo(const QString &katalog, const TSlowo &slowo, const QString &nowe, QString *blad);

// Moves a word's picture and recording to the desktop's trash, and the adult's correction of its
// sounds out of the folder's list (podstawa/gloski.h).
bool UsunSlowo(const QString &katalog, const TSlowo &slowo, QString *blad);
