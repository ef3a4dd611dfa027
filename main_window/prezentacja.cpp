#include <QCheckBox>
#include <QDir>
#include <QLabel>

#include <stdexcept>

#include "app/okna.h"
#include "platform/pliki.h"
#include "catalogue/tfilelistbox.h"
#include "main_window/tobrazek.h"
#include "main_window/tzegar.h"
#include "main_window/uoperacje.h"
#include "settings/uparametry.h"
#include "sound/u_pudlo.h"

void TFOperacje::WyswietlajObrazek(const QString &FileName)
{
    // The separator is appended even when the directory already ends in one: paths are joined,
    // never normalised.
    KatalogObrazkow = FileListBox1->Directory() + QDir::separator();
    // A picture that cannot be shown is skipped without a word, whatever the reason.
    try {
        if (!Image1->Wczytaj(KatalogObrazkow + FileName))
            return;
    } catch (const std::exception &) {
        return;
    }

    const QString Stem = RdzenNazwy();
    PokazNazwe(Stem);

    const QString nagranie = KatalogObrazkow + Stem + QStringLiteral(".wav");
    JestDzwiek = JestPlikiem(nagranie);
    if (JestDzwiek) {
        QString blad;
        if (!KopiujPlik(nagranie, KatalogObrazkow + QStringLiteral("kopia_ansii.wav"), &blad))
            throw std::runtime_error(blad.toStdString());
    }

    if (Ustawienia()->CBGlos->isChecked()) {
        Timer1->setEnabled(true);
        BlokujKlawisze();
        if (JestDzwiek) {
            Pudlo->NazwaPliku = nagranie;
            Pudlo->Opoznienie = true;
            Pudlo->Graj();
        }
    }
}

void TFOperacje::PokazNazwe(const QString &Name)
{
    if (!Ustawienia()->CBNazwy->isChecked())
        return;
    PNazwa->setText(Name);
    PNazwa->setVisible(true);
}

void TFOperacje::BGrajAgainClick(QObject *)
{
    BlokujKlawisze();
    Timer1->setEnabled(true);
    const QString sciezka = KatalogObrazkow + RdzenNazwy() + QStringLiteral(".wav");
    if (JestPlikiem(sciezka)) {
        Pudlo->NazwaPliku = sciezka;
        Pudlo->Opoznienie = false;
        Pudlo->Graj();
    }
}

void TFOperacje::TimerOpozniaczTimer(QObject *)
{
    Pudlo->GrajTeraz();
}
