#include "settings/uparametry.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "app/okna.h"
#include "main_window/uoperacje.h"
#include "settings/tdirectoryedit.h"
#include "ui_uparametry.h"

TFParametry::TFParametry(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TFParametry)
{
    ui->setupUi(this);
    BOK = ui->BOK;
    BDomyslne = ui->BDomyslne;
    CBNazwy = ui->CBNazwy;
    CBGlos = ui->CBGlos;
    DEKatalog = ui->DEKatalog;
    GBKolejnosc = ui->GBKolejnosc;
    RBAlph = ui->RBAlph;
    RBRandom = ui->RBRandom;
    CBWielokrot = ui->CBWielokrot;
    CBLista = ui->CBLista;
    LKatalog = ui->LKatalog;
    GBKolor = ui->GBKolor;
    RBBlack = ui->RBBlack;
    RBMaroon = ui->RBMaroon;
    RBGreen = ui->RBGreen;
    RBRed = ui->RBRed;
    GBSize = ui->GBSize;
    RBSmall = ui->RBSmall;
    RBMedium = ui->RBMedium;
    RBBig = ui->RBBig;
    GBFonts = ui->GBFonts;
    RBTimesNewRoman = ui->RBTimesNewRoman;
    RBArial = ui->RBArial;
    RBArialBlack = ui->RBArialBlack;

    // Connected only now that the layout is built: nothing notifies while the form is made.
    connect(DEKatalog, &TDirectoryEdit::Change, this, [this] { DEKatalogChange(DEKatalog); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(BOK); });

    FormCreate(this);
}

TFParametry::~TFParametry()
{
    delete ui;
}

void TFParametry::FormCreate(QObject *)
{
    // The process's current directory, not the program's: the base is looked for where the
    // program was started.
    DEKatalog->setText(QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator() + QStringLiteral("Zasoby"));
    RBMaroonChange(RBMaroon);
    RBSmallChange(RBMedium);
    RBTimesNewRomanChange(RBArial);
}

void TFParametry::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow(this);
}

void TFParametry::FormShow(QObject *)
{
    KatalogZmieniony = false;
}

void TFParametry::BDomyslneClick(QObject *) {}
void TFParametry::CBNazwyChange(QObject *) {}
void TFParametry::CBListaChange(QObject *) {}
void TFParametry::CBWielokrotChange(QObject *) {}
void TFParametry::RBMaroonChange(QObject *) {}
void TFParametry::RBSmallChange(QObject *) {}
void TFParametry::RBTimesNewRomanChange(QObject *) {}

void TFParametry::BOKClick(QObject *)
{
    accept();
}
