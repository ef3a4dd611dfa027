// The child lock of the main window: what it hides, which events it lets through, and the way
// out for an adult.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include "catalogue/tfilelistbox.h"
#include "main_window/uoperacje.h"
#include "podstawa/aplikacja.h"
#include "podstawa/blokada.h"
#include "podstawa/granica.h"
#include "podstawa/tprzytrzymanie.h"

void TFOperacje::PilnujZniszczeniaOkna()
{
    // Removed from the application by its own deletion, with the window.
    m_strazOkna = std::make_unique<TStrazOkna>(this);
    qApp->installNativeEventFilter(m_strazOkna.get());
}

void TFOperacje::WlaczBlokadeDziecka()
{
    if (m_blokadaDziecka)
        return;
    // Made by the first lock only: a program started without it runs exactly as it always did.
    if (!m_przytrzymanie) {
        m_przytrzymanie = new TPrzytrzymanie(this);
        m_komunikatBlokady = new TKomunikatBlokady(this);
        connect(m_przytrzymanie, &TPrzytrzymanie::Przytrzymane, this, Chroniony([this] { WylaczBlokadeDziecka(); }));
    }
    m_blokadaDziecka = true;
    TAplikacja::UstawBlokadeDziecka(true);
    // The menu opens the settings, whose folder a child could change, and the about window, whose
    // link starts a browser; the list would let a child wander off the pictures' order.
    MainMenu1->hide();
    Parametry->setEnabled(false);
    OProgramie->setEnabled(false);
    PokazListe();
    if (!m_oczekuje)
        m_chcianyPelny = PelnyEkran();
    if (!m_chcianyPelny)
        PrzelaczPelnyEkran();
    m_komunikatBlokady->Pokaz(TKomunikatBlokady::Wlaczona());
}

void TFOperacje::WylaczBlokadeDziecka()
{
    if (!m_blokadaDziecka)
        return;
    m_blokadaDziecka = false;
    TAplikacja::UstawBlokadeDziecka(false);
    m_przytrzymanie->Przerwij();
    Parametry->setEnabled(true);
    OProgramie->setEnabled(true);
    MainMenu1->show();
    PokazListe();
    if (!m_oczekuje)
        m_chcianyPelny = PelnyEkran();
    if (m_chcianyPelny)
        PrzelaczPelnyEkran();
    // The adult who held Escape hears that it worked, as the lock's start was heard.
    m_komunikatBlokady->Pokaz(TKomunikatBlokady::Wylaczona());
}

bool TFOperacje::ZdarzenieWBlokadzieDziecka(QObject *odbiorca, QEvent *zdarzenie)
{
    // The child's keys do what they always do (Klawisz judges the repeat again, with the same answer).
    return ZdarzenieWBlokadzie(this, odbiorca, zdarzenie, m_przytrzymanie, m_powtorzenia,
                               [this, odbiorca](QKeyEvent *klawisz, bool) { Klawisz(odbiorca, klawisz); });
}

void TFOperacje::PilnujPelnegoEkranu()
{
    // The window manager's own request (a key or a menu of its own) may take the window out of
    // full screen; locked, it goes back. Answers to the program's own requests are left alone.
    if (!m_blokadaDziecka || PelnyEkran() || m_oczekuje || m_wysylam || !isVisible())
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_blokadaDziecka && !PelnyEkran() && !m_oczekuje)
            PrzelaczPelnyEkran();
    });
}

void TFOperacje::PilnujWidocznosci()
{
    PrzywrocZMinimalizacji(this, [this] { return m_blokadaDziecka; });
}

void TFOperacje::closeEvent(QCloseEvent *event)
{
    if (ZamkniecieOdmowione(m_blokadaDziecka)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
