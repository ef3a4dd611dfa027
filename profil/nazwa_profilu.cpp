#include "profil/nazwa_profilu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The XDG rules ignore a relative path, as the launcher does.
QString KatalogXdg(const char *zmienna, const char *domyslny)
{
    QString katalog = qEnvironmentVariable(zmienna);
    if (!QDir::isAbsolutePath(katalog))
        katalog = QDir::homePath() + QLatin1Char('/') + QLatin1String(domyslny);
    return katalog;
}

} // namespace

QString BladNazwyProfilu(const QString &podana)
{
    const QString nazwa = NazwaProfiluNfc(podana);
    if (nazwa.trimmed().isEmpty())
        return QCoreApplication::translate("Profil", "Imię dziecka nie może być puste.");
    if (nazwa.size() > 40)
        return QCoreApplication::translate("Profil", "Imię dziecka może mieć najwyżej 40 znaków.");
    if (nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        return QCoreApplication::translate("Profil", "Imię dziecka nie może być kropką ani dwiema kropkami.");
    for (const QChar c : nazwa) {
        // What Windows forbids in a name as well as Linux's slash, so that a profile moves between them.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c))
            return QCoreApplication::translate("Profil", "Imię dziecka nie może zawierać znaków / \\ : * ? \" < > | ani znaków sterujących.");
    }
    // Characters that show nothing, or break the line, or change the direction of what follows
    // (U+202E): two names that look alike would be two children, and a name could hide another.
    // A lone surrogate is no character at all and has no place in a file's name.
    for (qsizetype i = 0; i < nazwa.size(); ++i) {
        char32_t c = nazwa.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < nazwa.size() && nazwa.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), nazwa.at(++i).unicode());
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return QCoreApplication::translate("Profil", "Imię dziecka nie może zawierać niewidocznych znaków sterujących, formatujących ani końca wiersza.");
        default:
            break;
        }
    }
    // A file whose name begins with a dot is hidden: the list would not show the child.
    if (nazwa.startsWith(QLatin1Char('.')))
        return QCoreApplication::translate("Profil", "Imię dziecka nie może zaczynać się kropką.");
    // Windows keeps these names for devices, with any extension, the digits 1 to 3 also written
    // as superscripts, and blanks before the extension dropped.
    static const QRegularExpression urzadzenie(
        QStringLiteral("^(con|prn|aux|nul|conin\\$|conout\\$|com[0-9\u00b9\u00b2\u00b3]|lpt[0-9\u00b9\u00b2\u00b3]) *(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    if (urzadzenie.match(nazwa).hasMatch())
        return QCoreApplication::translate("Profil", "Tego imienia nie można użyć jako nazwy pliku w systemie Windows.");
    // Windows drops a trailing dot or blank from a name, so two profiles would share one file.
    if (nazwa.endsWith(QLatin1Char('.')) || nazwa.endsWith(QLatin1Char(' ')) || nazwa.startsWith(QLatin1Char(' ')))
        return QCoreApplication::translate("Profil", "Imię dziecka nie może zaczynać się ani kończyć odstępem ani kończyć kropką.");
    return {};
}

QString NazwaProfiluNfc(const QString &nazwa)
{
    return nazwa.normalized(QString::NormalizationForm_C);
}

bool TeSameImiona(const QString &a, const QString &b)
{
    // Folding may leave a decomposed sequence behind: compared composed again.
    const auto klucz = [](const QString &n) { return NazwaProfiluNfc(NazwaProfiluNfc(n).toCaseFolded()); };
    return a == b || klucz(a) == klucz(b);
}

QString ImieProfilu(const QString &nazwa)
{
    const QString nfc = NazwaProfiluNfc(nazwa);
    if (!BladNazwyProfilu(nfc).isEmpty() || QFileInfo(PlikProfilu(nfc)).isFile())
        return nfc;
    const QStringList pliki = QDir(KatalogProfili()).entryList({QStringLiteral("*.ini")}, QDir::Files);
    for (const QString &plik : pliki) {
        const QString zapisana = plik.chopped(4);
        if (TeSameImiona(zapisana, nfc) && BladNazwyProfilu(zapisana).isEmpty())
            return zapisana;
    }
    return nfc;
}

QString KatalogProfili()
{
    return KatalogXdg("XDG_CONFIG_HOME", ".config") + QStringLiteral("/zobrilo/profile");
}

QString PlikProfilu(const QString &nazwa)
{
    return KatalogProfili() + QLatin1Char('/') + nazwa + QStringLiteral(".ini");
}

QString KatalogDziennika(const QString &nazwa)
{
    return KatalogXdg("XDG_DATA_HOME", ".local/share") + QStringLiteral("/zobrilo/dziennik/") + nazwa;
}
