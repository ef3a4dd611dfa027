#include "sound/u_pudlo.h"

#include <QDir>

#include "app/okna.h"
#include "platform/pliki.h"
#include "main_window/tzegar.h"
#include "main_window/uoperacje.h"
#include "sound/dzwiek_systemowy.h"

namespace {

// The delay timer is the main window's: the player arms and disarms it, the window's tick
// starts the word.
TZegar *Opozniacz()
{
    return FOperacje->TimerOpozniacz;
}

} // namespace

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
        Opozniacz()->setEnabled(true);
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
    Opozniacz()->setEnabled(false);
}
