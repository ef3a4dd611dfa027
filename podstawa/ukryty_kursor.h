#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

// The pointer over a window in full screen, the viewer's and the game's alike: hidden after 3 s
// without a move, so that it stands over no picture, back at the first move, and shown whenever
// the window leaves full screen.
class TUkrytyKursor : public QObject
{
    Q_OBJECT

public:
    static constexpr int CzasSpoczynku = 3000;

    // `pelnyEkran` says whether the window is in full screen now, as the window itself counts it.
    TUkrytyKursor(QWidget *okno, std::function<bool()> pelnyEkran);

    // The window went into full screen, or out of it.
    void ZmianaPelnegoEkranu(bool pelny);
    // The pointer moved over the window.
    void Ruch();
    bool Ukryty() const { return m_ukryty; }
    // Its timeout hides the pointer.
    QTimer *Zegar() { return &m_zegar; }

private:
    void Ukryj();
    void Pokaz();

    QWidget *m_okno;
    std::function<bool()> m_pelnyEkran;
    QTimer m_zegar;
    bool m_ukryty = false;
};
