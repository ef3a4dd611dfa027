#include "sound/dzwiek_systemowy.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QStandardPaths>

#include "platform/wyjscie_dzwieku.h"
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
    if (!m_wyjscie) {
        m_wyjscie = new TWyjscieDzwieku(QCoreApplication::instance());
        QObject::connect(m_wyjscie, &TWyjscieDzwieku::Odrzucony, m_wyjscie, [this] { Odrzucony(); });
    }
    return m_wyjscie;
}

// A recording that the output cannot play, for whatever reason, gives the beep like a damaged
// file; a beep that cannot be played is only logged.
void TDzwiekSystemowy::Odrzucony()
{
    if (!m_graDzwonek)
        Beep();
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
    m_graDzwonek = false;
    if (Wyjscie()->Graj(std::move(plik)) == TWyjscieDzwieku::TWynik::Odrzucony)
        Beep();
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
    TWyjscieDzwieku *wyjscie = Wyjscie();
    m_graDzwonek = true;
    wyjscie->Graj(std::move(zrodlo));
}
