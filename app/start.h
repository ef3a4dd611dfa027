#pragma once

#include <functional>

struct TArgumenty;

// The viewer's start once the application object exists and the arguments are read: the child's
// profile when one is named, the windows, the arguments applied, the main window shown, then the
// event loop. `poPokazaniu` runs once the main window has been shown (the tests' hook). Returns
// the program's exit code.
int Przegladaj(const TArgumenty &argumenty, const std::function<void()> &poPokazaniu = {});
