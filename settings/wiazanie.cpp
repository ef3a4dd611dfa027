#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "app/komunikaty.h"
#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "main_window/uoperacje.h"
#include "platform/sciezka.h"
#include "settings/tdirectoryedit.h"
#include "settings/uparametry.h"

void TFParametry::DEKatalogChange(QObject *)
{
    KatalogZmieniony = true;
    TFileListBox *katalog = OknoGlowne()->FileListBox1;
    katalog->setDirectory(DEKatalog->text());
    // Entries of the history name pictures of the old directory by position; kept, they would
    // show one picture with another's word and recording.
    Lista->Wyczysc();
    OstatniaNazwa.clear();
    // A new folder may fail the copy for a reason of its own, which the user should hear of.
    BladKopiiZgloszony = false;

    LiczbaObrazkow = katalog->Count();
    OknoGlowne()->LLiczba->setText(QString::number(LiczbaObrazkow));
    OknoGlowne()->setWindowTitle(QStringLiteral("Zobrilo - liczba obrazków w katalogu  ")
                              + OstatniCzlonSciezki(katalog->Directory()) + QStringLiteral(" : ")
                              + QString::number(LiczbaObrazkow));
    OknoGlowne()->BDalej->setEnabled(LiczbaObrazkow > 0);
    OknoGlowne()->BWstecz->setEnabled(OknoGlowne()->BDalej->isEnabled());
    OknoGlowne()->BGrajAgain->setEnabled(OknoGlowne()->BDalej->isEnabled());
    katalog->setEnabled(OknoGlowne()->BDalej->isEnabled());

    if (LiczbaObrazkow < 1) {
        if (PierwszeWczytanie) {
            PokazBlad(QStringLiteral("Problem z dostępem do katalogu Zasoby. Prawdopodobnie program nie "
                                     "został prawidłowo rozpakowany. Rozpakuj program do osobnego "
                                     "katalogu! Program kończy pracę."));
            // A start without pictures is a failed start, and whoever launched us must see that.
            ZakonczProgram(1);
        }
        PokazBlad(TekstBrakuObrazkow());
    }
    PierwszeWczytanie = false;
}
