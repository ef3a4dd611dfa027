#pragma once

class QString;

// A modal error box with a single OK button, the form of every message the user must act on.
void PokazBlad(const QString &tekst);

// Ends the process at once with the given code. The windows are program-wide and never torn down
// one by one, so nothing is left that an orderly shutdown would have to save.
[[noreturn]] void ZakonczProgram(int kod);
