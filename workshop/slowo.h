#pragma once

#include <QString>

// The word of a picture is its file name less ".jpg" (and of its recording less ".wav"), so
// every word that the workshop writes must make a good file name on every system a base may
// travel to (a stick carried to a Windows machine, a Mac), and must not be the program's own
// "kopia_ansii". Names are stored in composed Unicode (NFC): a word typed on a Mac arrives
// decomposed and would not pair byte for byte with a recording named elsewhere.

// The word as it will be stored (NFC). Empty *blad when it may be used; otherwise the reason,
// in a sentence that can be shown as it is. The rules are SlowoDozwolone's (workshop/nazwy.h),
// and at most NajdluzszeSlowo characters.
QString SprawdzSlowo(const QString &slowo, QString *blad);

// The word offered for a file: its name without the last extension, in NFC, blanks trimmed.
QString SlowoZPliku(const QString &sciezka);

// Longest word, in UTF-16 code units of its NFC form.
constexpr int NajdluzszeSlowo = 100;
