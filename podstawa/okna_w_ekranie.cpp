#include "podstawa/okna_w_ekranie.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

// The window waits to be looked at once its frame is known: 1 after its show, 2 after it came
// back from full screen or maximized, when its size is the window manager's to give back.
const char *const Oczekuje = "zobrilo_dopasuj";

bool OknoProgramu(const QObject *obiekt)
{
    const auto *w = qobject_cast<const QWidget *>(obiekt);
    if (!w || !w->isWindow())
        return false;
    const Qt::WindowType rodzaj = w->windowType();
    return rodzaj == Qt::Window || rodzaj == Qt::Dialog;
}

// Where windows get frames from a window manager, the frame comes after the show; elsewhere
// (offscreen, a test) there is none to wait for.
bool RamkaPrzyjdzie()
{
    const QString platforma = QGuiApplication::platformName();
    return platforma != QLatin1String("offscreen") && platforma != QLatin1String("minimal");
}

} // namespace

TOknaWEkranie::TOknaWEkranie(QObject *rodzic)
    : QObject(rodzic)
{
}

QPoint TOknaWEkranie::MiejsceWObszarze(const QRect &ramka, const QRect &obszar)
{
    const auto os = [](int poczatek, int dlugosc, int obszarPoczatek, int obszarDlugosc) {
        if (dlugosc >= obszarDlugosc)
            return obszarPoczatek;
        return qBound(obszarPoczatek, poczatek, obszarPoczatek + obszarDlugosc - dlugosc);
    };
    return {os(ramka.x(), ramka.width(), obszar.x(), obszar.width()),
            os(ramka.y(), ramka.height(), obszar.y(), obszar.height())};
}

int TOknaWEkranie::SzerokoscDlaTytulu(const QWidget *okno)
{
    QFont czcionka = QApplication::font();
    czcionka.setBold(true);
    const int pasek = qMax(okno->windowHandle() ? okno->windowHandle()->frameMargins().top() : 0,
                           QFontMetrics(czcionka).height() + 8);
    return QFontMetrics(czcionka).horizontalAdvance(okno->windowTitle()) + 5 * pasek;
}

void TOknaWEkranie::Dopasuj(QWidget *okno, bool rozmiar)
{
    QWindow *uchwyt = okno->windowHandle();
    QScreen *ekran = okno->screen();
    if (!uchwyt || !ekran || (okno->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized)))
        return;
    const QRect obszar = ekran->availableGeometry();
    const QMargins ramka = uchwyt->frameMargins();
    if (rozmiar) {
        QSize nowy = okno->size().boundedTo(obszar.size().shrunkBy(ramka));
        // A dialog's caption whole, where the area has room for it.
        if (qobject_cast<QDialog *>(okno))
            nowy.setWidth(qMax(nowy.width(), qMin(SzerokoscDlaTytulu(okno), obszar.width() - ramka.left() - ramka.right())));
        nowy = nowy.expandedTo(okno->minimumSize());
        if (okno->minimumWidth() == okno->maximumWidth() && nowy.width() != okno->width())
            okno->setFixedWidth(nowy.width()); // a message box fixes its size when it is shown
        if (nowy != okno->size())
            okno->resize(nowy.boundedTo(okno->maximumSize()));
    }
    const QRect ramkaOkna(uchwyt->framePosition(), okno->size().grownBy(ramka));
    const QPoint miejsce = MiejsceWObszarze(ramkaOkna, obszar);
    if (miejsce != ramkaOkna.topLeft())
        uchwyt->setFramePosition(miejsce);
}

bool TOknaWEkranie::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    switch (zdarzenie->type()) {
    case QEvent::Show:
        if (OknoProgramu(obiekt)) {
            auto *okno = static_cast<QWidget *>(obiekt);
            // Set on the window itself: one made after the application's icon was set would
            // otherwise have none for the window manager.
            if (!okno->testAttribute(Qt::WA_SetWindowIcon) && !QApplication::windowIcon().isNull())
                okno->setWindowIcon(QApplication::windowIcon());
            okno->setProperty(Oczekuje, 1);
        }
        break;
    case QEvent::WindowStateChange:
        if (OknoProgramu(obiekt)) {
            auto *okno = static_cast<QWidget *>(obiekt);
            const Qt::WindowStates duze = Qt::WindowFullScreen | Qt::WindowMaximized;
            if ((static_cast<QWindowStateChangeEvent *>(zdarzenie)->oldState() & duze) && !(okno->windowState() & duze))
                okno->setProperty(Oczekuje, 2);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        if (OknoProgramu(obiekt)) {
            auto *okno = static_cast<QWidget *>(obiekt);
            const int stan = okno->property(Oczekuje).toInt();
            if (stan == 0 || !okno->isVisible() || !okno->windowHandle() || !okno->screen())
                break;
            // Still full screen, or not yet given its own size back by the window manager.
            if ((okno->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized))
                || (stan == 2 && okno->size() == okno->screen()->geometry().size()))
                break;
            const bool ramka = okno->windowHandle()->frameMargins().top() > 0;
            if (ramka || !RamkaPrzyjdzie()) {
                // Back from full screen the size is the window's own: only its place is mended.
                Dopasuj(okno, stan == 1);
                okno->setProperty(Oczekuje, QVariant());
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}
