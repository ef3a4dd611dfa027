#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

#include "sound/nagrywanie.h"

// Writing the workshop's files into the picture folder. A file is written beside its final
// name and renamed into place only once all of it is on disk, so that a full disk or a crash
// leaves the folder as it was; a file that it replaces goes to the desktop's trash, never
// deleted, and can be put back.

// What a write replaced, for "Cofnij".
struct TCofniecie
{
    QString plik;              // the file that was written
    QString poprzedniWKoszu;   // where the file it replaced now lies in the trash; empty: none
    bool Mozliwe() const { return !plik.isEmpty(); }
};

// Writes `dane` as `cel`. An existing `cel` is refused unless `zastap`, and then goes to the
// trash. On failure nothing has changed in the folder and *blad says why.
bool ZapiszPlik(const QString &cel, const QByteArray &dane, bool zastap, TCofniecie *cofniecie, QString *blad);

// Puts the replaced file back (the written one goes to the trash), or, when nothing was
// replaced, moves the written file to the trash.
bool Cofnij(const TCofniecie &cofniecie, QString *blad);

// Saves a cleaned take as STEM.wav in `katalog`, replacing (trashing) the previous recording.
bool ZapiszNagranie(const QString &katalog, const QString &rdzen, const std::vector<float> &probki, int probkowanie,
                    TCofniecie *cofniecie, QString *blad);

// A take's saving for TNagrywanie::Start: STEM.wav in `katalog` by ZapiszNagranie; what it
// replaced goes to *cofniecie once it is saved (unchanged when the take is not saved).
TNagrywanie::TZapis ZapisSlowa(const QString &katalog, const QString &rdzen, TCofniecie *cofniecie);
