/*
 * Passes an error text to the application's report; null becomes an empty message.
 */
#include "app/granica.h"

#include <QString>

#include "app/aplikacja.h"

void ZglosBladObslugi(const char *komunikat)
{
    TAplikacja::PokazRaportBledu(komunikat ? QString::fromUtf8(komunikat) : QString());
}
