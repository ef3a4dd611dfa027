#include "app/okna.h"
#include "main_window/uoperacje.h"
#include "podstawa/aplikacja.h"

int main(int argc, char *argv[])
{
    TAplikacja aplikacja(argc, argv);
    UtworzOkna();
    FOperacje->show();
    return aplikacja.exec();
}
