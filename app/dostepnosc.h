#pragma once

class QAction;

// Tells Qt's accessibility layer what the program's own controls are: the picture area is an
// image, the about window's address a link that can be pressed, the child lock's notice an alert. Safe to call more than once.
void ZainstalujDostepnosc();

// Makes a blank item of a menu bar a plain gap for a screen reader: no name, no focus and nothing
// to press, while it keeps its place and width on the bar.
void OznaczPrzerweWMenu(QAction *akcja);
