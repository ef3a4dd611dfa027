#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "main_window/tobrazek.h"
#include "main_window/uoperacje.h"
#include "opcje/topcje.h"
#include "platform/sciezka.h"

void TFOperacje::KatalogZwiazany(const QString &katalog, qint32 liczba)
{
    // A new folder may fail the copy for a reason of its own, which the user should hear of.
    BladKopiiZgloszony = false;
    LLiczba->setText(QString::number(liczba));
    m_katalogTytulu = katalog;
    m_liczbaTytulu = liczba;
    m_tytulZLiczba = true;
    UstawTytul();
    BDalej->setEnabled(liczba > 0);
    BWstecz->setEnabled(BDalej->isEnabled());
    BGrajAgain->setEnabled(BDalej->isEnabled());
    FileListBox1->setEnabled(BDalej->isEnabled());
}

void TFOperacje::UstawTytul()
{
    setWindowTitle(tr("Zobrilo - liczba obrazków w katalogu  ") + OstatniCzlonSciezki(m_katalogTytulu)
                   + QStringLiteral(" : ") + QString::number(m_liczbaTytulu));
}

void TFOperacje::BDalejClick(QObject *Sender)
{
    if (FileListBox1->Count() == 0)
        return;
    PNazwa->hide();
    // The first show and a newly accepted folder step from elsewhere: their picture is a start.
    m_jakPokazany = Sender == BDalej ? QStringLiteral("dalej") : QStringLiteral("start");
    WsteczDozwolone = true;
    if (Opcje->Losowo()) {
        WyswietlajObrazek(Lista->IdzNaprzod());
    }
    if (Opcje->Alfabetycznie()) {
        KierunekNaprzod = true;
        FileListBox1->setItemIndex(KolejnyIndeks());
        WyswietlajObrazek(FileListBox1->Items(FileListBox1->ItemIndex()));
    }
    PrzewidzNastepne();
}

void TFOperacje::BWsteczClick(QObject *)
{
    if (FileListBox1->Count() == 0)
        return;
    PNazwa->hide();
    m_jakPokazany = QStringLiteral("wstecz");
    if (Opcje->Losowo()) {
        WyswietlajObrazek(Lista->IdzWstecz());
        WsteczDozwolone = false;
    }
    if (Opcje->Alfabetycznie()) {
        KierunekNaprzod = false;
        FileListBox1->setItemIndex(KolejnyIndeks());
        WyswietlajObrazek(FileListBox1->Items(FileListBox1->ItemIndex()));
        WsteczDozwolone = true;
    }
    PrzewidzNastepne();
}

void TFOperacje::FileListBox1Click(QObject *)
{
    const int p = FileListBox1->ItemIndex();
    if (p < 0)
        return;
    PNazwa->hide();
    m_jakPokazany = QStringLiteral("lista");
    const QString s = FileListBox1->Items(p);
    Lista->DopiszNaKoncu(p, s);
    OdrzucLosowanieZgory();
    WyswietlajObrazek(s);
    PrzewidzNastepne();
}

void TFOperacje::PrzewidzNastepne()
{
    if (!Image1->DekodowanieZgory())
        return;
    const int n = FileListBox1->Count();
    if (n == 0) {
        Image1->Przewiduj({});
        return;
    }
    // What Next and Back would pass to the presentation, in either order, without moving anything.
    const int i = FileListBox1->ItemIndex();
    const QString alfNaprzod = FileListBox1->Items(i < n - 1 ? i + 1 : 0);
    const QString alfWstecz = FileListBox1->Items(i > 0 ? i - 1 : n - 1);
    const TWezel *biezacy = Lista->Biezacy;
    const QString losowany = LosujZgory();
    const QString losNaprzod = biezacy && biezacy->Nastepny ? biezacy->Nastepny->Nazwa : losowany;
    const QString losWstecz = biezacy && biezacy->Poprzedni ? biezacy->Poprzedni->Nazwa : losowany;

    // The order now chosen first; the other's in case the order is changed.
    const QStringList nazwy = Opcje->Alfabetycznie()
                                  ? QStringList{alfNaprzod, alfWstecz, losNaprzod, losWstecz, losowany}
                                  : QStringList{losNaprzod, losWstecz, losowany, alfNaprzod, alfWstecz};
    // Joined as the presentation joins them, so that the click asks for the very same path.
    const QString katalog = FileListBox1->Directory() + QDir::separator();
    QStringList sciezki;
    for (const QString &nazwa : nazwy) {
        const QString sciezka = katalog + nazwa;
        if (!sciezki.contains(sciezka))
            sciezki << sciezka;
    }
    Image1->Przewiduj(sciezki);
}
