#include "app/aplikacja.h"
#include "app/okna.h"
#include "main_window/uoperacje.h"

int main(int argc, char *argv[])
{
    TAplikacja aplikacja(argc, argv);
    UtworzOkna();
    FOperacje->show();
    return aplikacja.exec();
}
