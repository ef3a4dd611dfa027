#pragma once

#include <QString>
#include <QStringList>

// The rules for the names of a picture folder that the viewer and the workshop share.

// The word of a picture name: the name less its first ".jpg" in any letter case of j, p and g.
QString RdzenNazwy(const QString &nazwa);

// A picture named relative to the folder, with its category where it has one ("Zwierzęta/kot.jpg";
// a file's own name never holds '/'): the category ("Zwierzęta"; empty for the folder's own
// pictures), the word ("kot"), and its recording relative to the folder ("Zwierzęta/kot.wav").
QString KategoriaObrazka(const QString &wzgledna);
QString SlowoObrazka(const QString &wzgledna);
QString NagranieObrazka(const QString &wzgledna);

// The order of the catalogue: the locale's, without regard to case, hyphens and apostrophes
// weighing nothing; ties in one fixed order.
void SortujNazwy(QStringList &nazwy);
