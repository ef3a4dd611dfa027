#include <QLabel>
#include <QRadioButton>

#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "main_window/uoperacje.h"
#include "settings/uparametry.h"

void TFOperacje::BDalejClick(QObject *)
{
    if (FileListBox1->Count() == 0)
        return;
    PNazwa->hide();
    WsteczDozwolone = true;
    if (Ustawienia()->RBRandom->isChecked()) {
        Lista->IdzNaprzod();
        Lista->PokazBiezacy();
    }
    if (Ustawienia()->RBAlph->isChecked()) {
        KierunekNaprzod = true;
        FileListBox1->setItemIndex(KolejnyIndeks());
        WyswietlajObrazek(FileListBox1->Items(FileListBox1->ItemIndex()));
    }
}

void TFOperacje::BWsteczClick(QObject *)
{
    if (FileListBox1->Count() == 0)
        return;
    PNazwa->hide();
    if (Ustawienia()->RBRandom->isChecked()) {
        Lista->IdzWstecz();
        Lista->PokazBiezacy();
        WsteczDozwolone = false;
    }
    if (Ustawienia()->RBAlph->isChecked()) {
        KierunekNaprzod = false;
        FileListBox1->setItemIndex(KolejnyIndeks());
        WyswietlajObrazek(FileListBox1->Items(FileListBox1->ItemIndex()));
        WsteczDozwolone = true;
    }
}

void TFOperacje::FileListBox1Click(QObject *)
{
    const int p = FileListBox1->ItemIndex();
    if (p < 0)
        return;
    PNazwa->hide();
    const QString s = FileListBox1->Items(p);
    Lista->DopiszNaKoncu(p, s);
    WyswietlajObrazek(s);
}
