#include "main_window/uoperacje.h"

#include <QIcon>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>

#include "about/uoprogramie.h"
#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "catalogue/ulista.h"
#include "main_window/tobrazek.h"
#include "main_window/tzegar.h"
#include "settings/uparametry.h"
#include "sound/u_pudlo.h"
#include "ui_uoperacje.h"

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

    Timer1 = new TZegar(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    TimerOpozniacz = new TZegar(this);
    TimerOpozniacz->setObjectName(QStringLiteral("TimerOpozniacz"));
    TimerOpozniacz->setInterval(750);
    // A presentation is a lock of whole milliseconds; the default coarse timers may drift by 5%.
    Timer1->setTimerType(Qt::PreciseTimer);
    TimerOpozniacz->setTimerType(Qt::PreciseTimer);

    connect(BDalej, &QPushButton::clicked, this, [this] { BDalejClick(BDalej); });
    connect(BWstecz, &QPushButton::clicked, this, [this] { BWsteczClick(BWstecz); });
    connect(BGrajAgain, &QPushButton::clicked, this, [this] { BGrajAgainClick(BGrajAgain); });
    connect(FileListBox1, &TFileListBox::OnClick, this, [this] { FileListBox1Click(FileListBox1); });
    connect(Parametry, &QAction::triggered, this, [this] { ParametryClick(Parametry); });
    connect(OProgramie, &QAction::triggered, this, [this] { OProgramieClick(OProgramie); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    connect(TimerOpozniacz, &QTimer::timeout, this, [this] { TimerOpozniaczTimer(TimerOpozniacz); });

    FormCreate(this);
}

TFOperacje::~TFOperacje()
{
    delete Pudlo;
    Pudlo = nullptr;
    delete Lista;
    Lista = nullptr;
    delete ui;
}

void TFOperacje::FormCreate(QObject *)
{
    Randomize();
    Lista = new TLista;
    Pudlo = new TOdtwarzacz;
}

void TFOperacje::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window manager's restore from the task bar is spontaneous and presents nothing; every
    // show by the program itself runs FormShow, as the first one does.
    if (!event->spontaneous())
        FormShow(this);
}

void TFOperacje::FormShow(QObject *Sender)
{
    if (QScreen *ekran = screen()) {
        const QRect obszar = ekran->geometry();
        const int x = obszar.x() + (obszar.width() - frameGeometry().width()) / 2;
        move(x, obszar.y() + 15);
    }
    LLiczba->setText(QString::number(FileListBox1->Count()));
    BlokujKlawisze();
    BDalejClick(Sender);
    const QIcon ikona(OknoOProgramie()->Logo());
    setWindowIcon(ikona);
    OknoOProgramie()->setWindowIcon(ikona);
    Ustawienia()->setWindowIcon(ikona);
    setWindowTitle(QStringLiteral("Zobrilo"));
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
}

void TFOperacje::OProgramieClick(QObject *)
{
    OknoOProgramie()->exec();
}

void TFOperacje::BlokujKlawisze()
{
    BDalej->setEnabled(false);
    BWstecz->setEnabled(false);
    BGrajAgain->setEnabled(false);
}

void TFOperacje::OdBlokujKlawisze()
{
    BDalej->setEnabled(true);
    BWstecz->setEnabled(WsteczDozwolone);
    BGrajAgain->setEnabled(true);
}

void TFOperacje::Timer1Timer(QObject *)
{
    OdBlokujKlawisze();
    Timer1->setEnabled(false);
}

QString TFOperacje::RdzenNazwy() const
{
    const int indeks = FileListBox1->ItemIndex();
    if (indeks < 0)
        return QString();
    return ::RdzenNazwy(FileListBox1->Items(indeks));
}
