/*
 * Passes a caught error's UTF-8 message, or an empty text for null, to the error report.
 */
#include "podstawa/granica.h"

#include <QString>

#include "podstawa/aplikacja.h"

void ZglosBladObslugi(const char *komunikat)
{
    TAplikacja::PokazRaportBledu(komunikat ? QString::fromUtf8(komunikat) : QString());
}
