/*
 * Times a held Escape, draws its progress and shows short notices over a window. A key event is
 * first judged by TPowtorzenia, and that answer goes with the event into TPrzytrzymanie::Klawisz,
 * which starts, keeps or ends the hold. Single-shot timers drive the rest: one delays the ring,
 * one bounds the hold, one lets a release wait for its repeat's press, while a repeating timer
 * redraws the ring. Every end of a hold goes through Przerwij, which resets them all; only Wyjdz
 * then emits Przytrzymane.
 */
#include "podstawa/tprzytrzymanie.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// Only marked for translation here; tr() looks it up when the ring is shown, so it follows the
// language then in use.
const char OpisPierscienia[] = QT_TRANSLATE_NOOP("TPrzytrzymanie", "Trzymaj Escape, aby wyjść z blokady");

} // namespace

TPierscien::TPierscien(QWidget *okno)
    : QWidget(okno)
{
    setObjectName(QStringLiteral("Pierscien"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Wyjście z blokady"));
    // A child not hidden explicitly would appear together with its window.
    hide();
}

void TPierscien::UstawPostep(qreal postep)
{
    // Elapsed time can pass the full hold while a release is waiting; the ring then simply stays
    // full.
    m_postep = qBound(qreal(0), postep, qreal(1));
    update();
}

void TPierscien::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal grubosc = width() / 9.0;
    // Inset by a whole pen width, as half the stroke falls outside the path: at 90 px wide the pen
    // is 10 and the ring's outer edge lies 5 px inside the disc.
    const QRectF kolo = QRectF(rect()).adjusted(grubosc, grubosc, -grubosc, -grubosc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawEllipse(QRectF(rect()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), grubosc, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(kolo);
    // Clockwise from twelve o'clock, as a clock's hand runs.
    p.setPen(QPen(QColor(255, 170, 0), grubosc, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree and negative runs clockwise: half done gives a span of
    // -2880.
    p.drawArc(kolo, 90 * 16, -int(m_postep * 360 * 16));
}

TKomunikatBlokady::TKomunikatBlokady(QWidget *okno)
    : QLabel(okno)
{
    setObjectName(QStringLiteral("KomunikatBlokady"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 170); color: white; border-radius: 8px; padding: 8px 16px;"));
    m_zegar.setSingleShot(true);
    m_zegar.setInterval(CzasPokazu);
    connect(&m_zegar, &QTimer::timeout, this, &QWidget::hide);
    okno->installEventFilter(this);
    hide();
}

QString TKomunikatBlokady::Wlaczona()
{
    return tr("Blokada włączona");
}

QString TKomunikatBlokady::Wylaczona()
{
    return tr("Blokada wyłączona");
}

void TKomunikatBlokady::Pokaz(const QString &tekst)
{
    // Hidden first, so that a screen reader hears the new text as a new alert.
    hide();
    setText(tekst);
    setAccessibleName(tekst);
    // In a window not yet visible the text stays in the label, and eventFilter calls Pokaz again
    // after the window's Show.
    m_czeka = !parentWidget()->isVisible();
    if (m_czeka)
        return;
    Uloz();
    raise();
    show();
    m_zegar.start();
}

bool TKomunikatBlokady::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == parentWidget()) {
        if (zdarzenie->type() == QEvent::Resize && isVisible())
            Uloz();
        else if (zdarzenie->type() == QEvent::Show && m_czeka)
            QTimer::singleShot(0, this, [this] {
                // Checked again because Pokaz may have run between the Show event and this queued
                // call.
                if (m_czeka)
                    Pokaz(text());
            });
    }
    return QLabel::eventFilter(obiekt, zdarzenie);
}

void TKomunikatBlokady::Uloz()
{
    QWidget *okno = parentWidget();
    QFont f = font();
    // The font comes before adjustSize, which measures with it. A window 1080 high gets 36 px
    // text, placed 90 px from the top.
    f.setPixelSize(qMax(16, okno->height() / 30));
    setFont(f);
    adjustSize();
    move((okno->width() - width()) / 2, okno->height() / 12);
}

TPrzytrzymanie::TPrzytrzymanie(QWidget *okno)
    : QObject(okno)
    , m_pierscien(new TPierscien(okno))
{
    m_zegar.setSingleShot(true);
    m_zegar.setInterval(CzasTrzymania);
    m_zegar.setTimerType(Qt::PreciseTimer);
    m_zegarPierscienia.setSingleShot(true);
    m_zegarPierscienia.setInterval(PoczatekPierscienia);
    m_klatki.setInterval(30);
    m_zegarPuszczenia.setSingleShot(true);
    m_zegarPuszczenia.setInterval(CzasPuszczenia);
    connect(&m_zegar, &QTimer::timeout, this, [this] {
        // With a release pending it is not known whether the key is still down, so the decision is
        // left to the next press or to the end of the wait.
        if (m_zegarPuszczenia.isActive())
            m_minelo = true;
        else
            Wyjdz();
    });
    connect(&m_zegarPuszczenia, &QTimer::timeout, this, [this] { Przerwij(); });
    connect(&m_zegarPierscienia, &QTimer::timeout, this, [this] { PokazPierscien(); });
    connect(&m_klatki, &QTimer::timeout, this, [this] { Klatka(); });
}

bool TPrzytrzymanie::Klawisz(const QKeyEvent *zdarzenie, bool powtorzenie)
{
    const bool wcisniety = zdarzenie->type() == QEvent::KeyPress;
    if (zdarzenie->key() != Qt::Key_Escape) {
        // Releases and repeats of other keys leave the hold alone, so a key already down when
        // Escape was pressed does not cancel it.
        if (wcisniety && !powtorzenie)
            Przerwij();
        return false;
    }
    if (wcisniety && powtorzenie) {
        // The release before it was half of the repeat: the key is still down.
        if (m_zegarPuszczenia.isActive()) {
            m_zegarPuszczenia.stop();
            if (m_minelo)
                Wyjdz();
        }
        return true;
    }
    if (powtorzenie)
        return true;
    if (wcisniety) {
        // A second press with no release between: the release was lost, so the hold starts anew.
        Przerwij();
        m_od.start();
        m_zegar.start();
        m_zegarPierscienia.start();
    } else if (TPowtorzenia::ZKlawiatury(zdarzenie) && (m_zegar.isActive() || m_zegarPuszczenia.isActive())) {
        // The hold's timer keeps running during the wait. Released at 2950 ms, the hold passes
        // 3000 with m_minelo set; a repeat's press before 3100 leaves the lock, otherwise Przerwij
        // drops the hold.
        m_zegarPuszczenia.start();
    } else {
        Przerwij();
    }
    return true;
}

void TPrzytrzymanie::Wyjdz()
{
    // Reset before the signal, so its receivers find no hold in progress.
    Przerwij();
    Q_EMIT Przytrzymane();
}

void TPrzytrzymanie::Przerwij()
{
    m_zegar.stop();
    m_zegarPuszczenia.stop();
    m_minelo = false;
    m_zegarPierscienia.stop();
    m_klatki.stop();
    if (m_pierscien->isVisible()) {
        m_pierscien->hide();
        m_pierscien->setAccessibleDescription(QString());
    }
    m_pierscien->UstawPostep(0);
}

void TPrzytrzymanie::PokazPierscien()
{
    QWidget *okno = m_pierscien->parentWidget();
    // A quarter of the shorter side: 270 px in a 1920 × 1080 window.
    const int bok = qMax(48, qMin(okno->width(), okno->height()) / 4);
    m_pierscien->setGeometry((okno->width() - bok) / 2, (okno->height() - bok) / 2, bok, bok);
    m_pierscien->setAccessibleDescription(tr(OpisPierscienia));
    // Sets the progress before the ring is shown, so it first appears about a sixth full (500 of
    // 3000 ms), not empty.
    Klatka();
    m_pierscien->raise();
    m_pierscien->show();
    m_klatki.start();
}

void TPrzytrzymanie::Klatka()
{
    m_pierscien->UstawPostep(qreal(m_od.elapsed()) / CzasTrzymania);
}

bool TPowtorzenia::ZKlawiatury(const QKeyEvent *zdarzenie)
{
    return zdarzenie->timestamp() != 0 && zdarzenie->nativeScanCode() != 0;
}

bool TPowtorzenia::Powtorzenie(const QKeyEvent *zdarzenie)
{
    // The system's clock is 32 bits of milliseconds on X11, and wraps; 0 stands for no time.
    const quint32 czas = ZKlawiatury(zdarzenie) ? quint32(zdarzenie->timestamp()) : 0;
    const int klawisz = zdarzenie->key();
    if (zdarzenie->type() != QEvent::KeyPress) {
        if (czas != 0) {
            m_klawiszPuszczony = klawisz;
            m_czasPuszczenia = czas;
        }
        return zdarzenie->isAutoRepeat();
    }
    // Unsigned subtraction stays right across the clock's wrap: a release at 4294967290 and a
    // press at 10 are 16 ms apart, hence a repeat.
    const bool powtorzenie = zdarzenie->isAutoRepeat()
        || (czas != 0 && m_czasPuszczenia != 0 && klawisz == m_klawiszPuszczony
            && czas - m_czasPuszczenia <= quint32(m_odstep));
    // A repeat known by its flag alone has no time to measure with.
    if (!powtorzenie || czas == 0)
        return powtorzenie;
    // Measured between two repeats of the same key; the first one comes after the longer delay.
    if (klawisz == m_klawiszPowtarzany && m_czasPowtorzenia != 0 && czas != m_czasPowtorzenia) {
        // Repeats at 1000 and 1033 set the interval to 33. A long gap since an earlier hold of the
        // same key fails the upper bound below.
        const quint32 odstep = czas - m_czasPowtorzenia;
        // A pair's two halves are made together, a millisecond apart at most: an interval below
        // 10 ms (X11 allows 4) is not needed to tell them, and a late-read repeat would look like one.
        if (odstep >= 10 && odstep < quint32(NajdluzszyOdstep))
            m_odstep = int(odstep);
    }
    m_klawiszPowtarzany = klawisz;
    m_czasPowtorzenia = czas;
    return true;
}
