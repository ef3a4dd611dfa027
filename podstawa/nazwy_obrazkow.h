#pragma once

#include <QString>
#include <QStringList>

// The rules for the names of a picture folder that the viewer and the workshop share.

// The word of a picture name: the name less its first ".jpg" in any letter case of j, p and g.
QString RdzenNazwy(const QString &nazwa);

// The order of the catalogue: the locale's, without regard to case, hyphens and apostrophes
// weighing nothing; ties in one fixed order.
void SortujNazwy(QStringList &nazwy);
