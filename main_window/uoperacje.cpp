#include "main_window/uoperacje.h"

#include <algorithm>
#include <utility>

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "about/uoprogramie.h"
#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "main_window/ocena_prob.h"
#include "main_window/tobrazek.h"
#include "main_window/tpanelnazwy.h"
#include "main_window/tukladskalowany.h"
#include "podstawa/aplikacja.h"
#include "podstawa/granica.h"
#include "podstawa/tzegar.h"
#include "settings/uparametry.h"
#include "sound/u_pudlo.h"
#include "ui_uoperacje.h"

namespace {

// The size of the client area as designed; full screen grows it as a whole.
constexpr int SzerokoscProjektu = 836;
constexpr int WysokoscProjektu = 658;
// The lock of the buttons after a presentation with sound.
constexpr int CzasBlokadyMs = 1500;

} // namespace

TFOperacje::TFOperacje(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::TFOperacje)
{
    ui->setupUi(this);
    BDalej = ui->BDalej;
    BGrajAgain = ui->BGrajAgain;
    BWstecz = ui->BWstecz;
    FileListBox1 = ui->FileListBox1;
    Image1 = ui->Image1;
    Label5 = ui->Label5;
    LLiczba = ui->LLiczba;
    MainMenu1 = ui->MainMenu1;
    Parametry = ui->Parametry;
    MenuItem6 = ui->MenuItem6;
    OProgramie = ui->OProgramie;
    PNazwa = ui->PNazwa;

    // The gap between the two real menu items is a blank item; a .ui form drops a text that is
    // only blanks, so it is written here.
    MenuItem6->setText(QString(23, QLatin1Char(' ')));

    // The window is a fixed board: every control sits at its own pixel position.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A .ui font has only point sizes; these are given in pixels. They are set here rather than
    // in a style sheet, which would override any font the full screen gives them.
    QFont przyciski(QStringLiteral("MS Sans Serif"));
    przyciski.setPixelSize(21);
    przyciski.setBold(true);
    BDalej->setFont(przyciski);
    BWstecz->setFont(przyciski);
    QFont liczba(QStringLiteral("MS Sans Serif"));
    liczba.setPixelSize(11);
    liczba.setBold(true);
    LLiczba->setFont(liczba);
    m_uklad = new TUkladSkalowany(centralWidget(), {PNazwa});
    // Grown with the board alone, the "+" stays a small target in full screen, where a child
    // may press it: there it fills the gap between the arrows, as tall as they are.
    m_uklad->UstawWiekszeGranice(BGrajAgain, PlusWPelnymEkranie());
    centralWidget()->installEventFilter(this);
    installEventFilter(this);

    NazwijDlaCzytnika();
    Label5->setBuddy(LLiczba);
    // The gap is no command: it takes no focus and offers nothing to press.
    MenuItem6->setEnabled(false);

    // A window manager that does not answer a request at all is given a second.
    m_zegarOczekiwania.setSingleShot(true);
    m_zegarOczekiwania.setInterval(1000);
    m_kursor = new TUkrytyKursor(this, [this] { return PelnyEkran(); });
    // The keys of the window work whatever has the focus in it, so they are seen before any
    // control takes them.
    qApp->installEventFilter(this);
    PilnujZniszczeniaOkna();

    Timer1 = new TZegar(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(CzasBlokadyMs);
    TimerOpozniacz = new TZegar(this);
    TimerOpozniacz->setObjectName(QStringLiteral("TimerOpozniacz"));
    TimerOpozniacz->setInterval(750);
    // A presentation is a lock of whole milliseconds; the default coarse timers may drift by 5%.
    Timer1->setTimerType(Qt::PreciseTimer);
    TimerOpozniacz->setTimerType(Qt::PreciseTimer);

    connect(BDalej, &QPushButton::clicked, this, Chroniony([this] { BDalejClick(BDalej); }));
    connect(BWstecz, &QPushButton::clicked, this, Chroniony([this] { BWsteczClick(BWstecz); }));
    connect(BGrajAgain, &QPushButton::clicked, this, Chroniony([this] { BGrajAgainClick(BGrajAgain); }));
    connect(FileListBox1, &TFileListBox::OnClick, this, Chroniony([this] { FileListBox1Click(FileListBox1); }));
    connect(Parametry, &QAction::triggered, this, Chroniony([this] { ParametryClick(Parametry); }));
    connect(OProgramie, &QAction::triggered, this, Chroniony([this] { OProgramieClick(OProgramie); }));
    connect(Timer1, &QTimer::timeout, this, Chroniony([this] { Timer1Timer(Timer1); }));
    connect(TimerOpozniacz, &QTimer::timeout, this, Chroniony([this] { TimerOpozniaczTimer(TimerOpozniacz); }));
    connect(&m_zegarOczekiwania, &QTimer::timeout, this, [this] { StanPotwierdzony(); });
    PolaczOpcje();

    FormCreate(this);
}

TFOperacje::~TFOperacje()
{
    // The lock ends with its window: a report shown later has its Cancel again.
    if (m_blokadaDziecka)
        TAplikacja::UstawBlokadeDziecka(false);
    delete m_uklad;
    delete Pudlo;
    Pudlo = nullptr;
    delete Lista;
    Lista = nullptr;
    KatalogNawigacji = nullptr;
    delete ui;
}

void TFOperacje::FormCreate(QObject *)
{
    Randomize();
    KatalogNawigacji = FileListBox1;
    Lista = new TLista;
    Pudlo = new TOdtwarzacz(TimerOpozniacz);
}

void TFOperacje::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window manager's restore from the task bar is spontaneous and presents nothing; every
    // show by the program itself runs FormShow, as the first one does.
    if (!event->spontaneous())
        WGranicy([this] { FormShow(this); });
}

void TFOperacje::FormShow(QObject *Sender)
{
    // A window shown in full screen (the child lock) is the window manager's to place.
    QScreen *ekran = PelnyEkran() ? nullptr : screen();
    if (ekran) {
        const QRect obszar = ekran->geometry();
        const int x = obszar.x() + (obszar.width() - frameGeometry().width()) / 2;
        move(x, obszar.y() + 15);
        // The frame is not known before the window manager has framed the window, so this put
        // the client area at 15 px; the frame's top goes there once it is known.
        m_ramkaDoPoprawy = true;
        PoprawRamke();
    }
    LLiczba->setText(QString::number(FileListBox1->Count()));
    // Armed with the lock, so that a first picture that fails to load or to present cannot keep
    // the buttons locked for good; the presentation's own arming does not restart it.
    Timer1->setEnabled(true);
    BlokujKlawisze();
    BDalejClick(Sender);
    const QIcon ikona(OknoOProgramie()->Logo());
    setWindowIcon(ikona);
    OknoOProgramie()->setWindowIcon(ikona);
    Ustawienia()->setWindowIcon(ikona);
    m_tytulZLiczba = false;
    setWindowTitle(m_imieDziecka.isEmpty() ? QStringLiteral("Zobrilo") : QStringLiteral("Zobrilo - ") + m_imieDziecka);
}

TFParametry *TFOperacje::Ustawienia()
{
    return FParametry;
}

TFOprogramie *TFOperacje::OknoOProgramie()
{
    return FOprogramie;
}

void TFOperacje::ParametryClick(QObject *)
{
    Ustawienia()->exec();
    // The order, the directory or the options may have changed: what is next is asked afresh.
    OdrzucLosowanieZgory();
    PrzewidzNastepne();
}

void TFOperacje::OProgramieClick(QObject *)
{
    OknoOProgramie()->exec();
}

void TFOperacje::BlokujKlawisze()
{
    // A disabled button with the focus would hand it on to the next control, which a screen
    // reader then announces on every picture; the window itself holds it while the lock lasts.
    if (!m_zablokowane) {
        QWidget *fokus = focusWidget();
        const bool przycisk = fokus == BDalej || fokus == BWstecz || fokus == BGrajAgain;
        m_fokusPrzedBlokada = przycisk ? fokus : nullptr;
        if (przycisk || !fokus)
            setFocus(Qt::OtherFocusReason);
        m_zablokowane = true;
    }
    BDalej->setEnabled(false);
    BWstecz->setEnabled(false);
    BGrajAgain->setEnabled(false);
}

void TFOperacje::OdBlokujKlawisze()
{
    BDalej->setEnabled(true);
    BWstecz->setEnabled(WsteczDozwolone);
    BGrajAgain->setEnabled(true);
    if (m_zablokowane) {
        m_zablokowane = false;
        // Focus the user gave elsewhere during the lock stays there.
        QWidget *fokus = focusWidget();
        if (!fokus || fokus == this) {
            QWidget *cel = m_fokusPrzedBlokada;
            if (!cel || !cel->isEnabled() || cel->isHidden())
                cel = BDalej;
            cel->setFocus(Qt::OtherFocusReason);
        }
        m_fokusPrzedBlokada = nullptr;
    }
}

int TFOperacje::DoKoncaBlokady() const
{
    // On time, the word starts 750 ms before the unlock.
    constexpr int SlowoPrzedOdblokowaniem = 750;
    if (TimerOpozniacz->isEnabled())
        return std::max(0, TimerOpozniacz->remainingTime()) + SlowoPrzedOdblokowaniem;
    if (!m_slowoOd.isValid())
        return 0;
    // A word that started on time, give or take the timers' own jitter, leaves the lock its own
    // 1500 ms.
    constexpr int Drgania = 50;
    const qint64 minelo = m_slowoOd.elapsed();
    return minelo < SlowoPrzedOdblokowaniem - Drgania ? int(SlowoPrzedOdblokowaniem - minelo) : 0;
}

void TFOperacje::Timer1Timer(QObject *)
{
    // A machine busy with other work runs the timers late, and the delayed word may not have
    // started yet when the lock's time is up (its timer was armed late), or may have started
    // only just now, in the same pass of the event loop. Unlocked then, a click that waited in
    // the queue would show the next picture under the word, or let the pending word start at
    // once over the next picture. So the lock lasts until the word has had its time.
    if (const int reszta = DoKoncaBlokady(); reszta > 0) {
        Timer1->start(reszta);
        return;
    }
    OdBlokujKlawisze();
    Timer1->setEnabled(false);
    // The period the lock is armed with next time, should a late word have stretched this one.
    Timer1->setInterval(CzasBlokadyMs);
    m_slowoOd.invalidate();
}

QString TFOperacje::RdzenNazwy() const
{
    const int indeks = FileListBox1->ItemIndex();
    if (indeks < 0)
        return QString();
    return SlowoObrazka(FileListBox1->Items(indeks));
}

QString TFOperacje::NagranieWybranego() const
{
    const int indeks = FileListBox1->ItemIndex();
    return NagranieObrazka(indeks < 0 ? QString() : FileListBox1->Items(indeks));
}

void TFOperacje::OglosObrazek(const QString &Stem)
{
    // Qt tells of the name at every setting, also of the same word twice in a row: a new
    // picture is said again.
    Image1->setAccessibleName(Stem);
}

bool TFOperacje::PelnyEkran() const
{
    return windowState() & Qt::WindowFullScreen;
}

void TFOperacje::PrzelaczPelnyEkran()
{
    if (!m_oczekuje)
        m_chcianyPelny = PelnyEkran();
    m_chcianyPelny = !m_chcianyPelny;
    if (!m_oczekuje)
        WyslijStan();
}

void TFOperacje::WyslijStan()
{
    if (PelnyEkran() == m_chcianyPelny)
        return;
    // The fixed size goes before the request: a window manager does not grow a window whose
    // size hints say it cannot.
    if (m_chcianyPelny)
        UstawPelnyEkran(true);
    m_oczekuje = isVisible();
    if (m_oczekuje)
        m_zegarOczekiwania.start();
    m_wysylam = true;
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    m_wysylam = false;
}

void TFOperacje::StanPotwierdzony()
{
    if (!m_oczekuje)
        return;
    m_oczekuje = false;
    m_zegarOczekiwania.stop();
    // Presses that came while the request was on its way: the last one counts.
    WyslijStan();
}

void TFOperacje::NazwijDlaCzytnika()
{
    BDalej->setAccessibleName(tr("Następny obrazek"));
    BWstecz->setAccessibleName(tr("Poprzedni obrazek"));
    BGrajAgain->setAccessibleName(tr("Powtórz słowo"));
    FileListBox1->setAccessibleName(tr("Lista obrazków"));
}

void TFOperacje::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The caption is the binding's (the folder's count, said again in the new language) or
        // the show's (the program's or the child's name, said in no language), not the form's.
        const QString tytul = windowTitle();
        ui->retranslateUi(this);
        if (m_tytulZLiczba)
            UstawTytul();
        else
            setWindowTitle(tytul);
        NazwijDlaCzytnika();
    }
    // The window manager's own full-screen request comes this way as well as ours; while one of
    // ours is unanswered, what comes is its answers to older ones.
    if (event->type() == QEvent::WindowStateChange) {
        if (!m_wysylam && !m_oczekuje)
            m_chcianyPelny = PelnyEkran();
        PilnujWidocznosci();
        // Locked, the window goes back to full screen at once, its layout kept meanwhile: a fixed
        // size would tell the window manager that it cannot grow.
        if (m_blokadaDziecka && !PelnyEkran())
            PilnujPelnegoEkranu();
        else
            UstawPelnyEkran(PelnyEkran());
    }
}

void TFOperacje::UstawPelnyEkran(bool pelny)
{
    if (pelny == m_pelny)
        return;
    m_pelny = pelny;
    Q_EMIT ZmienionoPelnyEkran(pelny);
    QWidget *plansza = centralWidget();
    if (windowHandle() && isVisible()) {
        if (pelny && windowHandle()->frameMargins().top() > 0)
            m_miejscePrzedPelnym = windowHandle()->framePosition();
        m_miejsceDoPrzywrocenia = !pelny && !m_miejscePrzedPelnym.isNull();
    }
    if (pelny) {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        plansza->setMinimumSize(0, 0);
        plansza->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_kursor->ZmianaPelnegoEkranu(true);
    } else {
        m_kursor->ZmianaPelnegoEkranu(false);
        plansza->setFixedSize(SzerokoscProjektu, WysokoscProjektu);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    UlozKontrolki();
}

QRect TFOperacje::Plansza() const
{
    const QSize projekt(SzerokoscProjektu, WysokoscProjektu);
    if (!m_pelny)
        return QRect(QPoint(0, 0), projekt);
    const QSize obszar = centralWidget()->size();
    const QRect r = TUkladSkalowany::Skaluj(QRect(QPoint(0, 0), projekt), m_skala);
    return r.translated((obszar.width() - r.width()) / 2, (obszar.height() - r.height()) / 2);
}

void TFOperacje::UlozKontrolki()
{
    const QSize obszar = centralWidget()->size();
    if (m_pelny && !obszar.isEmpty())
        m_skala = qMin(qreal(obszar.width()) / SzerokoscProjektu, qreal(obszar.height()) / WysokoscProjektu);
    else
        m_skala = 1;
    const QRect plansza = Plansza();
    m_uklad->Zastosuj(m_skala, plansza.topLeft());
    PNazwa->UstawSkale(m_skala);
}

QPoint TFOperacje::MiejsceOkna(const QWidget *okno) const
{
    if (!PelnyEkran())
        return pos() + QPoint(10, 10);
    const QRect tu = frameGeometry();
    const QSize tam = okno->frameGeometry().size();
    return tu.topLeft() + QPoint((tu.width() - tam.width()) / 2, (tu.height() - tam.height()) / 2);
}

void TFOperacje::RuchMyszy()
{
    if (m_pelny)
        m_kursor->Ruch();
}

bool TFOperacje::event(QEvent *event)
{
    const bool wynik = QMainWindow::event(event);
    // The window manager frames the window after it was placed, and Qt learns of the frame by
    // the time the window is moved, activated or first painted.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::Paint:
        PoprawRamke();
        PrzywrocMiejsce();
        break;
    default:
        break;
    }
    return wynik;
}

void TFOperacje::PrzywrocMiejsce()
{
    if (!m_miejsceDoPrzywrocenia || m_pelny || PelnyEkran() || !windowHandle() || !screen())
        return;
    // Once the window has its own size back and its frame, which full screen has not.
    const QMargins ramka = windowHandle()->frameMargins();
    if (ramka.top() <= 0 || size() == screen()->geometry().size())
        return;
    m_miejsceDoPrzywrocenia = false;
    const QRect obszar = screen()->availableGeometry();
    QPoint miejsce = m_miejscePrzedPelnym;
    miejsce.setX(qBound(obszar.left(), miejsce.x(), qMax(obszar.left(), obszar.right() + 1 - width() - ramka.left() - ramka.right())));
    miejsce.setY(qBound(obszar.top(), miejsce.y(), qMax(obszar.top(), obszar.bottom() + 1 - height() - ramka.top() - ramka.bottom())));
    // Always sent: Qt may already believe the window is there.
    windowHandle()->setFramePosition(miejsce);
}

void TFOperacje::PoprawRamke()
{
    if (!m_ramkaDoPoprawy || m_pelny || !windowHandle())
        return;
    // Asked of the window itself: the widget keeps the frame it saw before there was one.
    const QMargins ramka = windowHandle()->frameMargins();
    // No frame (yet): the client area stays where it was put.
    if (ramka.top() <= 0)
        return;
    m_ramkaDoPoprawy = false;
    if (QScreen *ekran = screen()) {
        const int gora = ekran->geometry().y() + 15 + ramka.top();
        if (windowHandle()->y() != gora)
            windowHandle()->setPosition(windowHandle()->x(), gora);
    }
}

bool TFOperacje::eventFilter(QObject *watched, QEvent *event)
{
    if (m_blokadaDziecka && ZdarzenieWBlokadzieDziecka(watched, event))
        return true;
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == centralWidget() && m_pelny)
            UlozKontrolki();
        if (watched == this && m_oczekuje) {
            // The answer is in once the window has the size it asked for.
            const bool naEkran = screen() && size() == screen()->geometry().size();
            if (naEkran == (PelnyEkran() && m_chcianyPelny) && PelnyEkran() == m_pelny)
                StanPotwierdzony();
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (Klawisz(watched, static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::MouseMove:
        if (watched == windowHandle())
            RuchMyszy();
        break;
    case QEvent::MouseButtonPress:
        if (watched == Image1)
            m_obrazekWcisniety = m_dotknieciePowtarza && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease:
        if (watched == Image1 && std::exchange(m_obrazekWcisniety, false)) {
            const auto *mysz = static_cast<QMouseEvent *>(event);
            // As "+": nothing while the word's lock holds it disabled.
            if (mysz->button() == Qt::LeftButton && Image1->rect().contains(mysz->position().toPoint())
                && BGrajAgain->isEnabled())
                WGranicy([this] { BGrajAgainClick(BGrajAgain); });
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFOperacje::WlaczOceneProb()
{
    if (m_ocenaProb)
        return;
    m_ocenaProb = new TOcenaProb(this);
    connect(m_ocenaProb, &TOcenaProb::Wybrano, this, &TFOperacje::OcenionoProbe);
    m_ocenaProb->show();
}

void TFOperacje::PotwierdzOcene(const QString &ocena)
{
    if (m_ocenaProb)
        m_ocenaProb->Potwierdz(ocena);
}

bool TFOperacje::Klawisz(QObject *odbiorca, QKeyEvent *zdarzenie)
{
    auto *w = qobject_cast<QWidget *>(odbiorca);
    // Only keys meant for this window: a modal window open over it keeps its own.
    if (!w || w->window() != this)
        return false;
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != this)
        return false;
    // The menu bar walked with the keyboard takes its own arrows and Return.
    if (qobject_cast<QMenuBar *>(w))
        return false;
    // Before anything may refuse it: a release must be seen for the press of its repeat to be known.
    const bool powtorzenie = m_powtorzenia.Powtorzenie(zdarzenie);
    if (zdarzenie->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool nowyNacisk = zdarzenie->type() == QEvent::KeyPress && !powtorzenie;

    const int klawisz = zdarzenie->key();
    QPushButton *przycisk = nullptr;
    switch (klawisz) {
    case Qt::Key_Right:
    case Qt::Key_Space:
        przycisk = BDalej;
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        // The picture list pages with them while it has the focus.
        if (w == FileListBox1 || w->parentWidget() == FileListBox1)
            return false;
        przycisk = klawisz == Qt::Key_PageDown ? BDalej : BWstecz;
        break;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
        przycisk = BWstecz;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Plus:
        przycisk = BGrajAgain;
        break;
    case Qt::Key_0:
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
        if (!m_ocenaProb)
            return false;
        // The adult's score: it steps nothing, and a held digit scores once.
        if (nowyNacisk)
            Q_EMIT OcenionoProbe(TOcenaProb::OcenaKlawisza(klawisz));
        return true;
    case Qt::Key_F11:
        if (nowyNacisk)
            PrzelaczPelnyEkran();
        return true;
    case Qt::Key_Escape:
        if (!PelnyEkran())
            return false;
        if (nowyNacisk)
            PrzelaczPelnyEkran();
        return true;
    default:
        return false;
    }
    // A held key steps once; a locked or hidden button does nothing, as it does for a click.
    if (nowyNacisk && przycisk->isEnabled() && !przycisk->isHidden())
        przycisk->click();
    return true;
}
