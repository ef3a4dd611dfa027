#include "platform/pliki.h"

#include <QFile>
#include <QFileInfo>

// Qt has no public rename that replaces an existing file, so the destination's name is freed
// first. Between the two steps the name is missing for a moment, and should the rename then
// fail the old file is gone; the POSIX version has neither weakness and is used where it can be.
bool ZamienNazwe(const QString &z, const QString &na, QString *blad)
{
    const QFileInfo cel(na);
    // A link is removed itself, never the file it leads to; a directory is left for the rename
    // to refuse.
    if ((cel.exists() || cel.isSymLink()) && !cel.isDir()) {
        QFile stary(na);
        if (!stary.remove()) {
            if (blad)
                *blad = stary.errorString();
            return false;
        }
    }
    QFile nowy(z);
    if (nowy.rename(na))
        return true;
    if (blad)
        *blad = nowy.errorString();
    return false;
}
