#include "profil/nazwa_profilu.h"

#include <QCoreApplication>
#include <QDir>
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

QString BladNazwyProfilu(const QString &nazwa)
{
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
    // Windows keeps these names for devices, with any extension.
    static const QRegularExpression urzadzenie(QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\\..*)?$"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (urzadzenie.match(nazwa).hasMatch())
        return QCoreApplication::translate("Profil", "Tego imienia nie można użyć jako nazwy pliku w systemie Windows.");
    // Windows drops a trailing dot or blank from a name, so two profiles would share one file.
    if (nazwa.endsWith(QLatin1Char('.')) || nazwa.endsWith(QLatin1Char(' ')) || nazwa.startsWith(QLatin1Char(' ')))
        return QCoreApplication::translate("Profil", "Imię dziecka nie może zaczynać się ani kończyć odstępem ani kończyć kropką.");
    return {};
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
