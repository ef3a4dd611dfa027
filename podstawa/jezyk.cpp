#include "podstawa/jezyk.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QTranslator>

namespace {

Q_LOGGING_CATEGORY(lcJezyk, "zobrilo.jezyk", QtWarningMsg)

// The translators in use, owned by the application: they go with it, and a new choice of
// language takes them out first.
QPointer<QTranslator> t_nasz;
QPointer<QTranslator> t_qt;
// The language of our translation in use, empty for none: read by the report's worker threads
// (the lengths they write), so kept apart from the translator objects, under a lock.
QBasicMutex zamekJezyka;
QString jezykTlumaczenia;

// Loads a file into a new translator owned by the application; nullptr when it is missing or
// cannot be read.
QTranslator *Wczytaj(const QString &nazwa, const QString &katalog)
{
    auto *tlumacz = new QTranslator(QCoreApplication::instance());
    if (tlumacz->load(nazwa, katalog))
        return tlumacz;
    delete tlumacz;
    return nullptr;
}

void Zastap(QPointer<QTranslator> &obecny, QTranslator *nowy)
{
    if (obecny) {
        QCoreApplication::removeTranslator(obecny);
        delete obecny;
    }
    obecny = nowy;
    if (nowy)
        QCoreApplication::installTranslator(nowy);
}

} // namespace

QStringList JezykiProgramu()
{
    return {QStringLiteral("pl"), QStringLiteral("en")};
}

QString WybierzJezyk(const QStringList &jezykiUzytkownika)
{
    const QStringList nasze = JezykiProgramu();
    for (const QString &jezyk : jezykiUzytkownika) {
        // "C" and "POSIX" are no language: the program stays as it has always been.
        const QString kod = jezyk.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (kod == QLatin1String("c") || kod == QLatin1String("posix"))
            break;
        if (nasze.contains(kod))
            return kod;
    }
    return nasze.first();
}

QLocale LokalJezyka()
{
    QString jezyk;
    {
        const QMutexLocker zamek(&zamekJezyka);
        jezyk = jezykTlumaczenia;
    }
    return QLocale(jezyk.isEmpty() ? JezykiProgramu().first() : jezyk);
}

QString KatalogNaszychTlumaczen()
{
    return QStringLiteral(":/i18n");
}

QStringList KatalogiTlumaczenQt()
{
    QStringList katalogi{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    const QString obok = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (!QCoreApplication::applicationDirPath().isEmpty() && !katalogi.contains(obok))
        katalogi << obok;
    return katalogi;
}

bool ZainstalujTlumaczenia(const QString &jezyk, const QString &katalogNaszych, const QStringList &katalogiQt)
{
    // Qt translates through the application object only; without one there is nothing to install into.
    if (!QCoreApplication::instance())
        return false;
    const QString nasz = QStringLiteral("zobrilo_") + jezyk;
    const QString qt = QStringLiteral("qtbase_") + jezyk;
    QTranslator *tlumaczNasz = Wczytaj(nasz, katalogNaszych);
    QTranslator *tlumaczQt = nullptr;
    for (const QString &katalog : katalogiQt)
        if ((tlumaczQt = Wczytaj(qt, katalog)))
            break;
    Zastap(t_nasz, tlumaczNasz);
    Zastap(t_qt, tlumaczQt);
    {
        // Numbers follow the texts: Polish ones when ours did not load.
        const QMutexLocker zamek(&zamekJezyka);
        jezykTlumaczenia = tlumaczNasz ? jezyk : QString();
    }
    QStringList brak;
    if (!tlumaczNasz)
        brak << katalogNaszych + QLatin1Char('/') + nasz + QStringLiteral(".qm");
    if (!tlumaczQt)
        for (const QString &katalog : katalogiQt)
            brak << katalog + QLatin1Char('/') + qt + QStringLiteral(".qm");
    if (!brak.isEmpty())
        qCWarning(lcJezyk).noquote() << "translation not loaded, texts stay untranslated:" << brak.join(QLatin1String(", "));
    return brak.isEmpty();
}
