#pragma once

#include <QByteArray>
#include <QString>

// The rules for the names of a picture folder that the workshop checks and repairs.

// Whether a text may be a word of the base, that is the stem of a picture and its recording.
// False with the reason, in Polish for the user, in *powod: empty; a character that a file name
// cannot hold on some system (/ \ : * ? " < > |) or a control character; a blank or a dot at
// either end; the name of the viewer's own copy, "kopia_ansii", in any letter case.
bool SlowoDozwolone(const QString &slowo, QString *powod = nullptr);

// The extension after the last dot, lower-cased; empty when there is none.
QString Rozszerzenie(const QString &nazwa);

// Picture formats that the viewer does not list; sound formats other than WAV, with whether
// libsndfile decodes them here.
bool InnyFormatObrazka(const QString &nazwa);
bool InnyFormatNagrania(const QString &nazwa);
bool NagranieDoPrzeksztalcenia(const QString &nazwa);

// The name less a file extension that has slipped into it at its end, as in "kot.jpg" of
// "kot.jpg.jpg" or "kot.wav" of "kot.wav.wav" (repeated ones too).
QString BezDodatkowychRozszerzen(const QString &rdzen);

// Blanks removed from both ends only.
QString BezSkrajnychSpacji(const QString &s);

// What two stems share when they differ only in letter case, Unicode normalisation, blanks at
// the ends or an extension too many: equal keys mean a near miss.
QString KluczDopasowania(const QString &rdzen);

// The stem of a recording's file name: the name less its last four characters (".wav").
QString RdzenNagrania(const QString &nazwa);

// A name that is not valid UTF-8 read in the code pages a Polish Windows or DOS wrote names in:
// CP1250, else ISO-8859-2, else CP852, the first that gives only letters, digits, blanks and
// punctuation. Empty when none does.
QString NazwaZKodowania(const QByteArray &bajty);
