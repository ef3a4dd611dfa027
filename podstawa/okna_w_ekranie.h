#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// Every window of the program within its screen's available area (the screen less the desktop's
// panels), icon and caption included. The window manager places a window and Qt sizes it as its
// layout asks, and neither looks at a 1024 × 768 screen: a window ran past the screen's bottom,
// one came back from full screen with its title bar above the screen, a short message's caption
// was cut. Installed on the application by TAplikacja, it looks at a window when it is shown and
// when it comes back from full screen or maximized, once its frame is known; a window the user
// moves afterwards is left where the user put it.
class TOknaWEkranie : public QObject
{
public:
    explicit TOknaWEkranie(QObject *rodzic);

    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

    // The top-left corner that puts `ramka` inside `obszar`, moved as little as possible; a frame
    // larger than the area keeps its top-left corner in the area's, so the title bar stays on it.
    static QPoint MiejsceWObszarze(const QRect &ramka, const QRect &obszar);
    // How wide a window must be for its caption to be read whole in the window manager's title
    // bar, beside its icon and buttons (which take about five heights of the bar).
    static int SzerokoscDlaTytulu(const QWidget *okno);
    // Shrinks the window to the area where `rozmiar` (never below its minimum size), widens it for
    // its caption, and moves it inside.
    static void Dopasuj(QWidget *okno, bool rozmiar);
};
