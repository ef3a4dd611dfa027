#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class TFileListBox;
class TFOprogramie;
class TFParametry;
class TLista;
class TObrazek;
class TOdtwarzacz;
class TZegar;

namespace Ui {
class TFOperacje;
}

// Whether the unlock gives Back its enabled state again; navigation writes it, only the unlock
// reads it.
extern bool WsteczDozwolone;
// The picture directory with a separator appended, as of the last presentation; the replay
// button builds its path from it.
extern QString KatalogObrazkow;
// Whether the picture of the last presentation that loaded has a recording.
extern bool JestDzwiek;

extern TLista *Lista;
extern TOdtwarzacz *Pudlo;

// The main window ("operations"): the picture, its word, Next, Back, "+" and the picture list.
// Methods live in uoperacje.cpp (creation, start-up, lock, menu), prezentacja.cpp (presentation
// of one picture, replay, the delayed word) and nawigacja.cpp (Next, Back, the list's pick).
class TFOperacje : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFOperacje(QWidget *parent = nullptr);
    ~TFOperacje() override;

    // The window's controls are public: the settings window works on them directly.
    QPushButton *BDalej = nullptr;
    QPushButton *BGrajAgain = nullptr;
    QPushButton *BWstecz = nullptr;
    TFileListBox *FileListBox1 = nullptr;
    TObrazek *Image1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *LLiczba = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QAction *Parametry = nullptr;
    QAction *MenuItem6 = nullptr;
    QAction *OProgramie = nullptr;
    QLabel *PNazwa = nullptr;
    TZegar *Timer1 = nullptr;
    TZegar *TimerOpozniacz = nullptr;

    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void ParametryClick(QObject *Sender);
    void OProgramieClick(QObject *Sender);
    void BlokujKlawisze();
    void OdBlokujKlawisze();
    void Timer1Timer(QObject *Sender);

    // Presentation of one picture.
    void WyswietlajObrazek(const QString &FileName);
    void PokazNazwe(const QString &Name);
    void BGrajAgainClick(QObject *Sender);
    void TimerOpozniaczTimer(QObject *Sender);

    // Navigation.
    void BDalejClick(QObject *Sender);
    void BWsteczClick(QObject *Sender);
    void FileListBox1Click(QObject *Sender);

    // The stem of the catalogue's selected picture: the word under it and its recording's name.
    QString RdzenNazwy() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The other windows, as this one reaches them: the options are read from the settings
    // window's controls at the moment they are needed.
    static TFParametry *Ustawienia();
    static TFOprogramie *OknoOProgramie();

    Ui::TFOperacje *ui;
};
