#include <QDir>

#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "opcje/topcje.h"
#include "podstawa/komunikaty.h"
#include "settings/tdirectoryedit.h"
#include "settings/uparametry.h"

void TFParametry::DEKatalogChange(QObject *)
{
    KatalogZmieniony = true;
    Opcje->UstawKatalog(DEKatalog->text());
    TFileListBox *katalog = KatalogNawigacji;
    katalog->setDirectory(DEKatalog->text());
    // Entries of the history name pictures of the old directory by position; kept, they would
    // show one picture with another's word and recording.
    Lista->Wyczysc();
    OstatniaNazwa.clear();

    LiczbaObrazkow = katalog->Count();
    Q_EMIT Zwiazano(katalog->Directory(), LiczbaObrazkow);

    if (LiczbaObrazkow < 1) {
        if (PierwszeWczytanie) {
            PokazBlad(tr("Problem z dostępem do katalogu Zasoby. Prawdopodobnie program nie "
                         "został prawidłowo rozpakowany. Rozpakuj program do osobnego "
                         "katalogu! Program kończy pracę."));
            // A start without pictures is a failed start, and whoever launched us must see that.
            ZakonczProgram(1);
        }
        PokazBlad(TekstBrakuObrazkow());
    }
    PierwszeWczytanie = false;
}
