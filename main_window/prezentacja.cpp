#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "catalogue/tfilelistbox.h"
#include "main_window/tobrazek.h"
#include "main_window/uoperacje.h"
#include "opcje/topcje.h"
#include "platform/pliki.h"
#include "podstawa/aplikacja.h"
#include "podstawa/tzegar.h"
#include "sound/u_pudlo.h"

void TFOperacje::WyswietlajObrazek(const QString &FileName)
{
    // The separator is appended even when the directory already ends in one: paths are joined,
    // never normalised.
    KatalogObrazkow = FileListBox1->Directory() + QDir::separator();
    // A picture that cannot be shown is skipped without a word, whatever the reason.
    if (!Image1->Wczytaj(KatalogObrazkow + FileName))
        return;

    const QString Stem = RdzenNazwy();
    PokazNazwe(Stem);
    OglosObrazek(Stem);
    Q_EMIT PokazanoObrazek(FileName, m_jakPokazany);

    // The unlock timer is armed before anything that can fail, so that no failure below can
    // leave the buttons locked for good.
    const bool glos = Opcje->Glos();
    if (glos) {
        Timer1->setEnabled(true);
        BlokujKlawisze();
    }

    const QString nagranie = KatalogObrazkow + NagranieWybranego();
    JestDzwiek = JestPlikiem(nagranie);
    if (JestDzwiek)
        KopiujNagranieDoKatalogu(nagranie);

    if (glos && JestDzwiek) {
        Pudlo->NazwaPliku = nagranie;
        Pudlo->Opoznienie = true;
        Pudlo->Graj();
    }
}

bool TFOperacje::KatalogMaObrazekKopii() const
{
    static const QString obrazekKopii = QStringLiteral("kopia_ansii.jpg");
    for (int i = 0; i < FileListBox1->Count(); ++i)
        if (FileListBox1->Items(i).compare(obrazekKopii, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TFOperacje::KopiujNagranieDoKatalogu(const QString &nagranie)
{
    const QString kopia = KatalogObrazkow + QStringLiteral("kopia_ansii.wav");
    // There the copy's name is a listed picture's own recording: writing it would give that
    // picture another picture's word, and the user's file would be lost.
    if (KatalogMaObrazekKopii()) {
        qInfo("Zobrilo: no copy of \"%s\" in the picture directory: \"%s\" is a picture's own recording",
              qUtf8Printable(nagranie), qUtf8Printable(kopia));
        return;
    }
    QString blad;
    if (KopiujPlik(nagranie, kopia, &blad))
        return;
    // A folder that cannot be written (a CD, a shared folder) fails at every picture: the word
    // still plays from the player's own copy, and the report shows once for the folder.
    qWarning("Zobrilo: %s", qUtf8Printable(blad));
    if (BladKopiiZgloszony)
        return;
    BladKopiiZgloszony = true;
    // Shown from the event loop once the presentation has run to its end, so that its nested
    // loop never runs in the middle of one.
    QTimer::singleShot(0, this, [blad] { TAplikacja::PokazRaportBledu(blad); });
}

void TFOperacje::PokazNazwe(const QString &Name)
{
    if (!Opcje->Nazwy())
        return;
    PNazwa->setText(NazwaDoPokazania(Name));
    PNazwa->setVisible(true);
}

void TFOperacje::PolaczOpcje()
{
    // Every option that shows takes effect at once, whoever changed it; the order and the sound
    // are read at each step instead.
    connect(Opcje, &TOpcje::ZmienionoNazwy, this, [this] {
        PNazwa->setText(RdzenNazwy());
        PNazwa->setVisible(Opcje->Nazwy());
    });
    connect(Opcje, &TOpcje::ZmienionoListe, this, [this] { PokazListe(); });
    connect(Opcje, &TOpcje::ZmienionoWielokrotnie, this, [this] { BGrajAgain->setVisible(Opcje->Wielokrotnie()); });
    connect(Opcje, &TOpcje::ZmienionoKolorSlowa, this, [this] { PNazwa->UstawKolor(Opcje->KolorSlowa()); });
    connect(Opcje, &TOpcje::ZmienionoWielkoscSlowa, this, [this] { PNazwa->UstawWielkosc(Opcje->WielkoscSlowa()); });
    connect(Opcje, &TOpcje::ZmienionoKrojSlowa, this, [this] { PNazwa->UstawKroj(Opcje->KrojSlowa()); });

    // The options as they are now: the word's look, and what is shown at all.
    PNazwa->UstawKolor(Opcje->KolorSlowa());
    PNazwa->UstawWielkosc(Opcje->WielkoscSlowa());
    PNazwa->UstawKroj(Opcje->KrojSlowa());
    PNazwa->setVisible(Opcje->Nazwy());
    BGrajAgain->setVisible(Opcje->Wielokrotnie());
    PokazListe();
}

void TFOperacje::PokazListe()
{
    // The child lock keeps it hidden, whatever the options say.
    const bool widoczna = Opcje->Lista() && !m_blokadaDziecka;
    FileListBox1->setVisible(widoczna);
    Label5->setVisible(widoczna);
    LLiczba->setVisible(widoczna);
}

void TFOperacje::BGrajAgainClick(QObject *)
{
    BlokujKlawisze();
    Timer1->setEnabled(true);
    const QString sciezka = KatalogObrazkow + NagranieWybranego();
    const int p = FileListBox1->ItemIndex();
    if (p >= 0)
        Q_EMIT PowtorzonoSlowo(FileListBox1->Items(p));
    if (JestPlikiem(sciezka)) {
        Pudlo->NazwaPliku = sciezka;
        Pudlo->Opoznienie = false;
        Pudlo->Graj();
    }
}

void TFOperacje::TimerOpozniaczTimer(QObject *)
{
    // The unlock gives the word its time from here (Timer1Timer).
    m_slowoOd.start();
    Pudlo->GrajTeraz();
}
