/*
 * Chooses between two page paths fixed at build time by where the executable's directory lies, and
 * makes a local file URL of the result; whether the page exists is not checked.
 */
#include "about/strona_produktu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "sciezki_strony.h"

namespace {

bool LezyW(const QString &katalog, const QString &korzen)
{
    // Compared as the file system sees them, so that a link on the way does not matter.
    const QString k = QFileInfo(katalog).canonicalFilePath();
    const QString r = QFileInfo(korzen).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, and two empty results would
    // compare equal.
    if (k.isEmpty() || r.isEmpty())
        return false;
    // The slash keeps /a/build2 from counting as inside /a/build.
    return k == r || k.startsWith(r + QLatin1Char('/'));
}

} // namespace

QString StronaProduktu(const QString &katalogProgramu)
{
    if (LezyW(katalogProgramu, QString::fromUtf8(ZOBRILO_KATALOG_BUDOWY)))
        return QString::fromUtf8(ZOBRILO_STRONA_W_ZRODLACH);
    return QDir::cleanPath(katalogProgramu + QLatin1Char('/')
                           + QString::fromUtf8(ZOBRILO_STRONA_OD_PROGRAMU));
}

QString AdresStronyProduktu()
{
    return QUrl::fromLocalFile(StronaProduktu(QCoreApplication::applicationDirPath()))
        .toString(QUrl::FullyEncoded);
}
