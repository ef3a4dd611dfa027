#include "sound/dzwiek_systemowy.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QStandardPaths>

#include "sound/wyjscie_dzwieku.h"
#include "sound/zrodlo_dzwieku.h"

Q_LOGGING_CATEGORY(lcDzwiek, "zobrilo.dzwiek", QtWarningMsg)

TDzwiekSystemowy &TDzwiekSystemowy::Instancja()
{
    static TDzwiekSystemowy dzwiek;
    return dzwiek;
}

TWyjscieDzwieku *TDzwiekSystemowy::Wyjscie()
{
    // Owned by the application, so that the audio sink goes before the application does.
    if (!m_wyjscie)
        m_wyjscie = new TWyjscieDzwieku(QCoreApplication::instance());
    return m_wyjscie;
}

void TDzwiekSystemowy::Graj(const QString &plikWav)
{
    QString blad;
    std::unique_ptr<TZrodloDzwieku> plik = TPlikDzwiekowy::Otworz(plikWav, &blad);
    if (!plik) {
        qCDebug(lcDzwiek) << "nie da się zagrać" << plikWav << ":" << blad;
        Beep();
        return;
    }
    Wyjscie()->Graj(std::move(plik));
}

void TDzwiekSystemowy::Beep()
{
    // Looked up at every beep: the theme may be installed while the program runs.
    const QString dzwonek =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("sounds/freedesktop/stereo/bell.oga"));
    std::unique_ptr<TZrodloDzwieku> zrodlo;
    if (!dzwonek.isEmpty())
        zrodlo = TPlikDzwiekowy::Otworz(dzwonek);
    if (!zrodlo)
        zrodlo = std::make_unique<TTon>();
    Wyjscie()->Graj(std::move(zrodlo));
}
