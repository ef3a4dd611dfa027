#include "about/uoprogramie.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "about/strona_produktu.h"
#include "about/todnosnik.h"
#include "platform/przegladarka.h"
#include "podstawa/granica.h"
#include "podstawa/ikona_leniwa.h"
#include "ui_uoprogramie.h"

TFOprogramie::TFOprogramie(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TFOprogramie)
{
    ui->setupUi(this);
    Button1 = ui->Button1;
    Image1 = ui->Image1;
    LWebLink1 = ui->LWebLink1;
    Memo2 = ui->Memo2;
    Memo1 = ui->Memo1;

    // A .ui font has only point sizes; these two are given in pixels.
    QFont czcionka = Button1->font();
    czcionka.setPixelSize(16);
    Button1->setFont(czcionka);
    czcionka = LWebLink1->font();
    czcionka.setPixelSize(19);
    LWebLink1->setFont(czcionka);
    QPalette paleta = LWebLink1->palette();
    paleta.setColor(QPalette::WindowText, Qt::red);
    LWebLink1->setPalette(paleta);
    LWebLink1->setToolTip(StronaProduktu(QCoreApplication::applicationDirPath()));

    // The logo keeps its proportions and sits in the top-left corner; it is only ever made
    // smaller, never stretched.
    m_logo = WczytajLogo();
    QPixmap logo = m_logo;
    if (logo.width() > Image1->width() || logo.height() > Image1->height())
        logo = logo.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Image1->setPixmap(logo);

    NazwijDlaCzytnika();
    connect(ui->LWebLink1, &TOdnosnik::Aktywowany, this, Chroniony([this] { Image1Click(LWebLink1); }));

    Image1->installEventFilter(this);
    LWebLink1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, Chroniony([this] { Button1Click(Button1); }));
    FormCreate(this);
}

TFOprogramie::~TFOprogramie()
{
    delete ui;
}

QPixmap TFOprogramie::WczytajLogo()
{
    return QPixmap::fromImage(ObrazWFormacie(QStringLiteral(":/logo.png"), QByteArrayLiteral("png")));
}

void TFOprogramie::FormCreate(QObject *)
{
    QStringList linie = Memo1->toPlainText().split(QLatin1Char('\n'));
    linie[0] = tr("Zobrilo - wersja 1.1 - rozwijanie mowy biernej; nauka czytania.");
    linie.append(QString());
    Memo1->setPlainText(linie.join(QLatin1Char('\n')));
}

void TFOprogramie::DopasujOdnosnik()
{
    // The label takes the width of its caption, which a narrow design width would cut off with
    // a wide desktop font, and stays centred where it was laid out, under the logo. Done at the
    // first show: measuring the caption loads its font, which the start does not need.
    if (m_odnosnikDopasowany)
        return;
    m_odnosnikDopasowany = true;
    const int srodek = LWebLink1->geometry().center().x();
    LWebLink1->adjustSize();
    LWebLink1->move(srodek - LWebLink1->width() / 2, LWebLink1->y());
}

void TFOprogramie::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        NazwijDlaCzytnika();
        FormCreate(this);
    }
}

void TFOprogramie::NazwijDlaCzytnika()
{
    Image1->setAccessibleName(tr("Logo Zobrilo"));
    Memo1->setAccessibleName(tr("O programie"));
    Memo2->setAccessibleName(tr("Rozbudowa bazy obrazków"));
}

void TFOprogramie::showEvent(QShowEvent *event)
{
    DopasujOdnosnik();
    QDialog::showEvent(event);
    if (!event->spontaneous())
        WGranicy([this] { FormShow(this); });
}

void TFOprogramie::FormShow(QObject *)
{
    // The show event comes after QDialog has centred the window over its parent and before the
    // window is mapped, so this place is the one the window opens at.
    if (MiejsceOkna)
        move(MiejsceOkna(this));
}

void TFOprogramie::Button1Click(QObject *)
{
    reject();
}

void TFOprogramie::Image1Click(QObject *)
{
    OtworzWPrzegladarce(AdresStronyProduktu());
}

void TFOprogramie::Image1MouseEnter(QObject *)
{
    Image1->setCursor(Qt::PointingHandCursor);
}

void TFOprogramie::Image1MouseLeave(QObject *)
{
    Image1->unsetCursor();
}

void TFOprogramie::LWebLink1MouseEnter(QObject *)
{
    LWebLink1->setCursor(Qt::PointingHandCursor);
}

void TFOprogramie::LWebLink1MouseLeave(QObject *)
{
    LWebLink1->unsetCursor();
}

bool TFOprogramie::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Image1 && watched != LWebLink1)
        return QDialog::eventFilter(watched, event);
    const bool logo = watched == Image1;
    switch (event->type()) {
    case QEvent::Enter:
        logo ? Image1MouseEnter(watched) : LWebLink1MouseEnter(watched);
        break;
    case QEvent::Leave:
        logo ? Image1MouseLeave(watched) : LWebLink1MouseLeave(watched);
        break;
    case QEvent::MouseButtonPress:
        // The press belongs to the click; the window behind the control has no use for it.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            return true;
        break;
    case QEvent::MouseButtonRelease: {
        // A click is a left press and release over the same control, as with a button.
        auto *mysz = static_cast<QMouseEvent *>(event);
        auto *kontrolka = static_cast<QWidget *>(watched);
        if (mysz->button() == Qt::LeftButton
            && kontrolka->rect().contains(mysz->position().toPoint())) {
            WGranicy([this, watched] { Image1Click(watched); });
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
