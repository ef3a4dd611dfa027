#pragma once

#include "catalogue/tfilelistbox.h"

// Creates the options and the windows in the one order that works, and joins the windows: the
// settings window's creation binds the picture directory onto the main window's catalogue, and
// the main window's first show takes the about window's logo. May end the program when the
// default directory holds no picture. The windows themselves (FOperacje, FOprogramie,
// FParametry) are declared in their own headers; only this unit knows all three.
// With `poczatkowe` (a child's profile) the options start as given and the settings' creation
// binds their folder instead of the default one; with `zrodloNazw` (the child's word set) the
// catalogue lists through it, from the first binding on.
struct TWartosciOpcji;
void UtworzOkna(const TWartosciOpcji *poczatkowe = nullptr, const TZrodloNazw &zrodloNazw = {});

// For tests: destroys the windows and puts every program-wide variable back to its start value,
// so that the next UtworzOkna() starts like a fresh program.
void ZniszczOkna();
