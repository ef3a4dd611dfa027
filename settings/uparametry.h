#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDirectoryEdit;

namespace Ui {
class TFParametry;
}

class TFParametry;
// The settings window, made last of the three.
extern TFParametry *FParametry;

// True until the end of the first binding of the picture directory, the one made at start-up.
extern bool PierwszeWczytanie;
// Whether the directory text changed since the settings window was last shown.
extern bool KatalogZmieniony;
// The picture count of the last binding.
extern qint32 LiczbaObrazkow;

// The message for a picture directory without pictures, shown by the binding and by OK.
inline QString TekstBrakuObrazkow()
{
    return QCoreApplication::translate("TFParametry", "Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !");
}

// The settings window. Its controls show and edit the program's options (opcje/topcje.h), which
// the other windows read and follow.
// Methods live in uparametry.cpp (creation, the options, OK) and wiazanie.cpp (the binding of
// the picture directory, DEKatalogChange).
class TFParametry : public QDialog
{
    Q_OBJECT

public:
    // `polacz` joins the new window to the others before its creation binds the folder, so that
    // they hear of that first binding too.
    explicit TFParametry(QWidget *parent = nullptr, const std::function<void(TFParametry *)> &polacz = {});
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

    // Where the window opens, asked at every showing; given by whoever joins the windows.
    std::function<QPoint(const QWidget *okno)> MiejsceOkna;

    // The picture folder the start binds: "Zasoby" under the process's current directory, as
    // the directory field writes it.
    static QString KatalogZasobow();

Q_SIGNALS:
    // A binding has run: the folder's text as bound and its picture count.
    void Zwiazano(const QString &katalog, qint32 liczba);
    // OK closes the window on a new folder with pictures: its first picture is to be shown.
    void KatalogPrzyjety();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Sets the controls to the options: check boxes through their handlers, radio buttons without.
    void PokazOpcje();
    // A change of the options made by this window's own controls, which already show it.
    template <typename F>
    void ZapiszOpcje(F zmiana)
    {
        struct TLicznik
        {
            int &n;
            explicit TLicznik(int &licznik) : n(++licznik) {}
            ~TLicznik() { --n; }
        } licznik(m_zapisuje);
        zmiana();
    }
    // Widens the controls whose texts need it, once, at the first show.
    void DopasujDoTekstow();

    Ui::TFParametry *ui;
    bool m_dopasowany = false;
    int m_zapisuje = 0;
};
