#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDirectoryEdit;
class TFOperacje;

namespace Ui {
class TFParametry;
}

// True until the end of the first binding of the picture directory, the one made at start-up.
extern bool PierwszeWczytanie;
// Whether the directory text changed since the settings window was last shown.
extern bool KatalogZmieniony;
// The picture count of the last binding.
extern qint32 LiczbaObrazkow;

// The message for a picture directory without pictures, shown by the binding and by OK.
inline QString TekstBrakuObrazkow()
{
    return QStringLiteral("Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !");
}

// The settings window. Its controls are the settings: other windows read them when they need
// an option, and its handlers change the main window's controls directly.
// Methods live in uparametry.cpp (creation, the options, OK) and wiazanie.cpp (the binding of
// the picture directory, DEKatalogChange).
class TFParametry : public QDialog
{
    Q_OBJECT

public:
    explicit TFParametry(QWidget *parent = nullptr);
    ~TFParametry() override;

    QPushButton *BOK = nullptr;
    QPushButton *BDomyslne = nullptr;
    QCheckBox *CBNazwy = nullptr;
    QCheckBox *CBGlos = nullptr;
    TDirectoryEdit *DEKatalog = nullptr;
    QGroupBox *GBKolejnosc = nullptr;
    QRadioButton *RBAlph = nullptr;
    QRadioButton *RBRandom = nullptr;
    QCheckBox *CBWielokrot = nullptr;
    QCheckBox *CBLista = nullptr;
    QLabel *LKatalog = nullptr;
    QGroupBox *GBKolor = nullptr;
    QRadioButton *RBBlack = nullptr;
    QRadioButton *RBMaroon = nullptr;
    QRadioButton *RBGreen = nullptr;
    QRadioButton *RBRed = nullptr;
    QGroupBox *GBSize = nullptr;
    QRadioButton *RBSmall = nullptr;
    QRadioButton *RBMedium = nullptr;
    QRadioButton *RBBig = nullptr;
    QGroupBox *GBFonts = nullptr;
    QRadioButton *RBTimesNewRoman = nullptr;
    QRadioButton *RBArial = nullptr;
    QRadioButton *RBArialBlack = nullptr;

    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void BDomyslneClick(QObject *Sender);
    void CBNazwyChange(QObject *Sender);
    void CBListaChange(QObject *Sender);
    void CBWielokrotChange(QObject *Sender);
    void RBMaroonChange(QObject *Sender);
    void RBSmallChange(QObject *Sender);
    void RBTimesNewRomanChange(QObject *Sender);

    // The binding of the directory field's text to the catalogue and the main window.
    void DEKatalogChange(QObject *Sender);
    void BOKClick(QObject *Sender);

    // The main window, whose controls the settings change directly; every reach into it from
    // this unit goes through here.
    static TFOperacje *OknoGlowne();

    // The picture folder the start binds: "Zasoby" under the process's current directory, as
    // the directory field writes it.
    static QString KatalogZasobow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Widens the controls whose texts need it, once, at the first show.
    void DopasujDoTekstow();

    Ui::TFParametry *ui;
    bool m_dopasowany = false;
};
