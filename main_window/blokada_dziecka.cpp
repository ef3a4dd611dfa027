// The child lock of the main window: what it hides, which events it lets through, and the way
// out for an adult.
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include "catalogue/tfilelistbox.h"
#include "main_window/tprzytrzymanie.h"
#include "main_window/uoperacje.h"
#include "podstawa/aplikacja.h"
#include "podstawa/granica.h"

// Only the event's layout is used: nothing of the library is called.
#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define ZOBRILO_ZDARZENIA_XCB 1
#endif

namespace {

// A window destroyed from outside (`xdotool windowclose`, a window manager's or another client's
// XDestroyWindow) is gone without a close request the lock could refuse; Qt does not notice it,
// and the program would run on with no window. It ends as after the last window's close: the
// event loop returns, so that the child's log is closed with its last line.
class TStrazOkna : public QAbstractNativeEventFilter
{
public:
    explicit TStrazOkna(QWidget *okno)
        : m_okno(okno)
    {
    }

    bool nativeEventFilter(const QByteArray &typ, void *wiadomosc, qintptr *) override
    {
#ifdef ZOBRILO_ZDARZENIA_XCB
        if (typ != "xcb_generic_event_t")
            return false;
        const auto *zdarzenie = static_cast<const xcb_generic_event_t *>(wiadomosc);
        if ((zdarzenie->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto *zniszczenie = static_cast<const xcb_destroy_notify_event_t *>(wiadomosc);
        // The window Qt has now: one that Qt destroyed itself is no longer its id.
        const WId okno = m_okno->internalWinId();
        if (okno != 0 && zniszczenie->window == okno) {
            qWarning("Zobrilo: the main window was destroyed from outside; the program ends");
            // Not quit(), which asks the windows first, and the locked one refuses.
            QCoreApplication::exit(0);
        }
#else
        Q_UNUSED(typ)
        Q_UNUSED(wiadomosc)
#endif
        return false;
    }

private:
    QWidget *m_okno;
};

const char TekstWlaczona[] = QT_TRANSLATE_NOOP("TFOperacje", "Blokada włączona");
const char TekstWylaczona[] = QT_TRANSLATE_NOOP("TFOperacje", "Blokada wyłączona");

} // namespace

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
    m_komunikatBlokady->Pokaz(tr(TekstWlaczona));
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
    m_komunikatBlokady->Pokaz(tr(TekstWylaczona));
}

bool TFOperacje::ZdarzenieWBlokadzieDziecka(QObject *odbiorca, QEvent *zdarzenie)
{
    auto *w = qobject_cast<QWidget *>(odbiorca);
    if (!w || w->window() != this)
        return false;
    switch (zdarzenie->type()) {
    case QEvent::ShortcutOverride:
        // Taken as the widget's own, no shortcut of the window or the system's menu bar fires;
        // the press itself comes next and is judged below.
        zdarzenie->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
        if (m_przytrzymanie->Klawisz(klawisz, m_powtorzenia.Powtorzenie(klawisz)))
            return true;
        // The child's keys do what they always do; F11, Tab, Alt and every other key do nothing.
        if (klawisz->key() != Qt::Key_F11)
            Klawisz(odbiorca, klawisz);
        return true;
    }
    case QEvent::ContextMenu:
        return true;
    case QEvent::WindowDeactivate:
        // The release of a key held while the window lost the keyboard never comes here.
        if (w == this)
            m_przytrzymanie->Przerwij();
        return false;
    default:
        return false;
    }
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
    // The window manager's iconify (its menu, a key of its own, a request from outside) would
    // leave the locked window out of sight for good: it comes back at once, in full screen.
    if (!m_blokadaDziecka || !(windowState() & Qt::WindowMinimized))
        return;
    QTimer::singleShot(0, this, [this] {
        if (!m_blokadaDziecka || !(windowState() & Qt::WindowMinimized))
            return;
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
        raise();
        activateWindow();
    });
}

void TFOperacje::closeEvent(QCloseEvent *event)
{
    // Alt+F4, the window manager's close button or request: locked, the program stays. Only the
    // end of the session (log-out, shut-down) may end it.
    if (m_blokadaDziecka && !qApp->isSavingSession()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
