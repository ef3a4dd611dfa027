/*
 * Holds a window in place under a lock: takes its keys and context menus, restores it when
 * minimised and refuses its closing. ZdarzenieWBlokadzie does not ask whether the lock holds; that
 * is left to its caller. Apart from these, a native event filter ends the program when the X11
 * window is destroyed from outside.
 */
#include "podstawa/blokada.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "podstawa/tprzytrzymanie.h"

// Only the event's layout is used: nothing of the library is called.
#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define ZOBRILO_ZDARZENIA_XCB 1
#endif

TStrazOkna::TStrazOkna(QWidget *okno)
    : m_okno(okno)
{
}

bool TStrazOkna::nativeEventFilter(const QByteArray &typ, void *wiadomosc, qintptr *)
{
#ifdef ZOBRILO_ZDARZENIA_XCB
    if (typ != "xcb_generic_event_t")
        return false;
    const auto *zdarzenie = static_cast<const xcb_generic_event_t *>(wiadomosc);
    // The top bit marks an event sent by another client, so 0x91 matches as 0x11.
    if ((zdarzenie->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto *zniszczenie = static_cast<const xcb_destroy_notify_event_t *>(wiadomosc);
    // The window Qt has now: one that Qt destroyed itself is no longer its id.
    const WId okno = m_okno->internalWinId();
    if (okno != 0 && zniszczenie->window == okno) {
        qWarning("Zobrilo: the window was destroyed from outside; the program ends");
        // Not quit(), which asks the windows first, and the locked one refuses.
        QCoreApplication::exit(0);
    }
#else
    Q_UNUSED(typ)
    Q_UNUSED(wiadomosc)
#endif
    return false;
}

bool ZdarzenieWBlokadzie(QWidget *okno, QObject *odbiorca, QEvent *zdarzenie, TPrzytrzymanie *przytrzymanie,
                         TPowtorzenia &powtorzenia, const std::function<void(QKeyEvent *, bool)> &klawiszDziecka)
{
    auto *w = qobject_cast<QWidget *>(odbiorca);
    if (!w || w->window() != okno)
        return false;
    switch (zdarzenie->type()) {
    case QEvent::ShortcutOverride:
        // An accepted override makes Qt deliver the key as a plain KeyPress instead of firing a
        // shortcut.
        zdarzenie->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
        const bool powtorzenie = powtorzenia.Powtorzenie(klawisz);
        if (przytrzymanie->Klawisz(klawisz, powtorzenie))
            return true;
        // F11 is swallowed without reaching the child's handler.
        if (klawisz->key() != Qt::Key_F11)
            klawiszDziecka(klawisz, powtorzenie);
        return true;
    }
    case QEvent::ContextMenu:
        return true;
    case QEvent::WindowDeactivate:
        // Child widgets get this event too; only the window's own interrupts the hold.
        if (w == okno)
            przytrzymanie->Przerwij();
        return false;
    default:
        return false;
    }
}

void PrzywrocZMinimalizacji(QWidget *okno, const std::function<bool()> &zablokowane)
{
    if (!zablokowane() || !(okno->windowState() & Qt::WindowMinimized))
        return;
    // Runs from the event loop, once the current state change has been handled, so both conditions
    // are asked again. With okno as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, okno, [okno, zablokowane] {
        if (!zablokowane() || !(okno->windowState() & Qt::WindowMinimized))
            return;
        okno->setWindowState((okno->windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
        okno->raise();
        okno->activateWindow();
    });
}

bool ZamkniecieOdmowione(bool blokada)
{
    // While the session is being saved the close goes through even when locked, as a refusal could
    // hold up the log-out.
    return blokada && !qApp->isSavingSession();
}
