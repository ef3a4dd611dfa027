#pragma once

#include <QString>

// The last part of a path as typed: what follows its last separator, '/' or '\' on every system,
// and on systems with drive letters also a drive's colon ("C:Zasoby" names "Zasoby").
QString OstatniCzlonSciezki(const QString &sciezka);
