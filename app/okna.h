#pragma once

class TFOperacje;
class TFOprogramie;
class TFParametry;

// The three windows, created once and reachable from every unit, as the windows reach into
// one another by design (the settings change the main window's controls directly).
extern TFOperacje *FOperacje;
extern TFOprogramie *FOprogramie;
extern TFParametry *FParametry;

// Creates the windows in the one order that works: the settings window's creation binds the
// picture directory onto the main window's controls, and the main window's first show takes
// the about window's logo. May end the program when the default directory holds no picture.
void UtworzOkna();

// For tests: destroys the windows and puts every program-wide variable back to its start value,
// so that the next UtworzOkna() starts like a fresh program.
void ZniszczOkna();
