#include "about/uoprogramie.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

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
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
    FormCreate(this);
}

TFOprogramie::~TFOprogramie()
{
    delete ui;
}

QPixmap TFOprogramie::Logo() const
{
    return QPixmap(QStringLiteral(":/logo.png"));
}

void TFOprogramie::FormCreate(QObject *) {}

void TFOprogramie::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow(this);
}

void TFOprogramie::FormShow(QObject *) {}

void TFOprogramie::Button1Click(QObject *)
{
    reject();
}
