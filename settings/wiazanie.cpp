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
    TFileListBox *katalog = FOperacje->FileListBox1;
    katalog->setDirectory(DEKatalog->text());
    // Entries of the history name pictures of the old directory by position; kept, they would
    // show one picture with another's word and recording.
    Lista->Wyczysc();
    OstatniaNazwa.clear();

    LiczbaObrazkow = katalog->Count();
    FOperacje->LLiczba->setText(QString::number(LiczbaObrazkow));
    FOperacje->setWindowTitle(QStringLiteral("Zobrilo - liczba obrazków w katalogu  ")
                              + OstatniCzlonSciezki(katalog->Directory()) + QStringLiteral(" : ")
                              + QString::number(LiczbaObrazkow));
    FOperacje->BDalej->setEnabled(LiczbaObrazkow > 0);
    FOperacje->BWstecz->setEnabled(FOperacje->BDalej->isEnabled());
    FOperacje->BGrajAgain->setEnabled(FOperacje->BDalej->isEnabled());
    katalog->setEnabled(FOperacje->BDalej->isEnabled());

    if (LiczbaObrazkow < 1) {
        if (PierwszeWczytanie) {
            PokazBlad(QStringLiteral("Problem z dostępem do katalogu Zasoby. Prawdopodobnie program nie "
                                     "został prawidłowo rozpakowany. Rozpakuj program do osobnego "
                                     "katalogu! Program kończy pracę."));
            // A start without pictures is a failed start, and whoever launched us must see that.
            ZakonczProgram(1);
        }
        PokazBlad(QStringLiteral("Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !"));
    }
    PierwszeWczytanie = false;
}
