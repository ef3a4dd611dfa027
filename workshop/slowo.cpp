#include "workshop/slowo.h"

#include <QFileInfo>

namespace {

// Characters that Windows refuses in a file name, and the directory separators.
const QString g_zakazane = QStringLiteral("/\\:*?\"<>|");

} // namespace

QString SprawdzSlowo(const QString &slowo, QString *blad)
{
    const QString nfc = slowo.normalized(QString::NormalizationForm_C);
    QString powod;
    if (nfc.isEmpty()) {
        powod = QStringLiteral("Słowo nie może być puste.");
    } else if (nfc.size() > NajdluzszeSlowo) {
        powod = QStringLiteral("Słowo może mieć najwyżej %1 znaków.").arg(NajdluzszeSlowo);
    } else if (nfc.front().isSpace() || nfc.back().isSpace()) {
        powod = QStringLiteral("Słowo nie może zaczynać się ani kończyć odstępem.");
    } else if (nfc.front() == QLatin1Char('.') || nfc.back() == QLatin1Char('.')) {
        // A leading dot hides the file on Unix; Windows drops a trailing one.
        powod = QStringLiteral("Słowo nie może zaczynać się ani kończyć kropką.");
    } else if (nfc.compare(QLatin1String("kopia_ansii"), Qt::CaseInsensitive) == 0) {
        powod = QStringLiteral("„kopia_ansii” to nazwa zajęta przez program.");
    } else {
        for (const QChar z : nfc) {
            if (g_zakazane.contains(z)) {
                powod = QStringLiteral("Słowo nie może zawierać znaku „%1”.").arg(z);
                break;
            }
            if (z.category() == QChar::Other_Control || z.unicode() == 0x2028 || z.unicode() == 0x2029) {
                powod = QStringLiteral("Słowo nie może zawierać znaków sterujących.");
                break;
            }
        }
    }
    if (blad)
        *blad = powod;
    return powod.isEmpty() ? nfc : QString();
}

QString SlowoZPliku(const QString &sciezka)
{
    return QFileInfo(sciezka).completeBaseName().normalized(QString::NormalizationForm_C).trimmed();
}
