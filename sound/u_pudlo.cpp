#include "sound/u_pudlo.h"

#include <QDir>

#include "platform/pliki.h"
#include "podstawa/tzegar.h"
#include "sound/dzwiek_systemowy.h"

TOdtwarzacz::TOdtwarzacz(TZegar *opoznienie)
    : m_opoznienie(opoznienie)
{
}

QString TOdtwarzacz::KatalogTymczasowy()
{
    // TEMP is the Windows name; on other systems it is normally unset and the system's own
    // temporary directory (TMPDIR, else /tmp) is the one that is sure to exist.
    const QString temp = qEnvironmentVariable("TEMP");
    return temp.isEmpty() ? QDir::toNativeSeparators(QDir::tempPath()) : temp;
}

void TOdtwarzacz::Graj()
{
    if (Opoznienie) {
        // An armed timer is not restarted: the word keeps its 750 ms from the first request.
        m_opoznienie->setEnabled(true);
        return;
    }
    GrajTeraz();
}

void TOdtwarzacz::GrajTeraz()
{
    KopiaTymczasowa = KatalogTymczasowy() + QDir::separator() + QStringLiteral("kopia_ansii.wav");
    if (KopiujPlik(NazwaPliku, KopiaTymczasowa))
        TDzwiekSystemowy::Instancja().Graj(KopiaTymczasowa);
    else
        TDzwiekSystemowy::Instancja().Beep();
    m_opoznienie->setEnabled(false);
}
