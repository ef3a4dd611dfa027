#pragma once

// What the child lock of the viewer's and of the game's window share: which events a locked
// window lets through, its guard against being destroyed or iconified from outside, and its
// refusal to close. The hold of Escape, its ring and the notice are in tprzytrzymanie.h.

#include <QAbstractNativeEventFilter>

#include <functional>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;
class TPowtorzenia;
class TPrzytrzymanie;

// A window destroyed from outside (`xdotool windowclose`, a window manager's or another client's
// XDestroyWindow) is gone without a close request the lock could refuse; Qt does not notice it,
// and the program would run on with no window. It ends as after the last window's close: the
// event loop returns, so that the child's log is closed with its last line.
class TStrazOkna : public QAbstractNativeEventFilter
{
public:
    explicit TStrazOkna(QWidget *okno);
    bool nativeEventFilter(const QByteArray &typ, void *wiadomosc, qintptr *) override;

private:
    QWidget *m_okno;
};

// The lock's table for an event meant for a widget of the locked window `okno` (`odbiorca`,
// as an application-wide event filter sees it); true when the lock uses it up:
//   a shortcut       taken as the widget's own, so no shortcut of the window or the system's
//                    menu bar fires (its key press comes next);
//   Escape           the hold (TPrzytrzymanie), never the window's own Escape;
//   F11              nothing: the window stays in full screen;
//   any other key    `klawiszDziecka`, with whether TPowtorzenia found it a repeat: the child's
//                    keys do what they always do, a key with Alt, Ctrl or the logo key nothing;
//   a context menu   nothing;
//   the window left  the hold ends (a key's release would not come here).
// Events for other windows, and the mouse, go on as ever.
bool ZdarzenieWBlokadzie(QWidget *okno, QObject *odbiorca, QEvent *zdarzenie, TPrzytrzymanie *przytrzymanie,
                         TPowtorzenia &powtorzenia, const std::function<void(QKeyEvent *, bool)> &klawiszDziecka);

// The window manager's iconify (its menu, a key of its own, a request from outside) would leave
// the locked window out of sight for good: it comes back, in full screen, once the state's
// change has been handled, if `zablokowane` still says so.
void PrzywrocZMinimalizacji(QWidget *okno, const std::function<bool()> &zablokowane);

// Alt+F4, the window manager's close button or request: locked, the window stays. Only the end
// of the session (log-out, shut-down) may close it.
bool ZamkniecieOdmowione(bool blokada);
