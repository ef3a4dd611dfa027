#pragma once

// Tells Qt's accessibility layer what the program's own controls are: the picture area is an
// image, the about window's address a link that can be pressed. Safe to call more than once.
void ZainstalujDostepnosc();
