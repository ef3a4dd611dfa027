/*
 * Hides the window's pointer when a single-shot countdown runs out in full screen. Entering full
 * screen or moving the pointer there restarts the countdown; leaving stops it and brings the
 * pointer back.
 */
#include "podstawa/ukryty_kursor.h"

#include <QWidget>

#include "podstawa/granica.h"

TUkrytyKursor::TUkrytyKursor(QWidget *okno, std::function<bool()> pelnyEkran)
    : QObject(okno)
    , m_okno(okno)
    , m_pelnyEkran(std::move(pelnyEkran))
{
    m_zegar.setSingleShot(true);
    m_zegar.setInterval(CzasSpoczynku);
    connect(&m_zegar, &QTimer::timeout, this, Chroniony([this] { Ukryj(); }));
}

void TUkrytyKursor::ZmianaPelnegoEkranu(bool pelny)
{
    if (pelny) {
        m_zegar.start();
    } else {
        m_zegar.stop();
        Pokaz();
    }
}

void TUkrytyKursor::Ruch()
{
    Pokaz();
    if (m_pelnyEkran())
        m_zegar.start();
}

void TUkrytyKursor::Ukryj()
{
    // A timeout already queued when the window left full screen.
    if (!m_pelnyEkran())
        return;
    m_ukryty = true;
    m_okno->setCursor(Qt::BlankCursor);
}

void TUkrytyKursor::Pokaz()
{
    // Ruch() comes here on each move, so the cursor is touched only after Ukryj() has blanked it.
    if (!m_ukryty)
        return;
    m_ukryty = false;
    m_okno->unsetCursor();
}
