#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

#include "main_window/tpanelnazwy.h"
#include "podstawa/tprzytrzymanie.h"
#include "podstawa/ukryty_kursor.h"

class QAbstractNativeEventFilter;
class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class TFileListBox;
class TUkladSkalowany;
class TFOprogramie;
class TFParametry;
class TObrazek;
class TOcenaProb;
class TOdtwarzacz;
class TZegar;

class TFOperacje;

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
// Whether a failed copy into the picture directory has been reported since the directory was
// bound: the report shows once per binding, not at every picture.
extern bool BladKopiiZgloszony;

// The main window, made first of the three.
extern TFOperacje *FOperacje;

// The main window ("operations"): the picture, its word, Next, Back, "+" and the picture list.
// Methods live in uoperacje.cpp (creation, start-up, lock and focus, menu, full screen, keys),
// prezentacja.cpp (presentation of one picture, the copy into its folder, replay, the delayed
// word), nawigacja.cpp (Next, Back, the list's pick, the wishes for decoding ahead) and
// blokada_dziecka.cpp (the child lock).
class TFOperacje : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFOperacje(QWidget *parent = nullptr);
    ~TFOperacje() override;

    // The window's controls are public for the tests and the binding of the picture folder.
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
    TPanelNazwy *PNazwa = nullptr;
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
    // Names the shown picture for a screen reader, also when names are off, and tells it.
    void OglosObrazek(const QString &Stem);
    void BGrajAgainClick(QObject *Sender);
    void TimerOpozniaczTimer(QObject *Sender);

    // The picture folder just bound by the settings: its count, the caption and the buttons.
    void KatalogZwiazany(const QString &katalog, qint32 liczba);

    // Navigation.
    void BDalejClick(QObject *Sender);
    void BWsteczClick(QObject *Sender);
    void FileListBox1Click(QObject *Sender);
    // Tells the picture area which pictures the next step can show, so that it decodes them ahead.
    void PrzewidzNastepne();

    // The word of the catalogue's selected picture, shown under it (its category left out), and
    // its recording relative to the folder (in the picture's own category).
    QString RdzenNazwy() const;
    QString NagranieWybranego() const;

    // Full screen: F11 and the window manager's own request both toggle it; the content grows
    // uniformly by Skala() and sits centred, and Escape leaves it.
    void PrzelaczPelnyEkran();
    bool PelnyEkran() const;
    // The factor every control's bounds and fonts are multiplied by: 1 at normal size.
    qreal Skala() const { return m_skala; }
    // Where the scaled design board lies in the client area (the client area itself at normal size).
    QRect Plansza() const;
    // The "+" in full screen, in the design's pixels: the gap between the arrows, as tall as they.
    static QRect PlusWPelnymEkranie() { return QRect(309, 576, 41, 41); }
    // Where a window opened from this one is placed: beside its corner, or centred over it in
    // full screen.
    QPoint MiejsceOkna(const QWidget *okno) const;
    // The timer that hides the mouse pointer in full screen when the mouse rests.
    QTimer *ZegarKursora() { return m_kursor->Zegar(); }

    // The child lock (blokada_dziecka.cpp): full screen without the menu bar and the picture list,
    // where only Next, Back, "+" and their keys work and the window cannot be closed. An adult
    // leaves it by holding Escape for 3 s; the window is then as before, not full screen.
    void WlaczBlokadeDziecka();
    void WylaczBlokadeDziecka();
    bool BlokadaDziecka() const { return m_blokadaDziecka; }
    // Made by the first lock; none before.
    TPrzytrzymanie *Przytrzymanie() const { return m_przytrzymanie; }
    // A tap (click) on the picture says its word again, exactly as "+" does and only when "+"
    // would (not during the word's lock), whether "+" is shown or not. Off unless a child's
    // profile switches it on.
    void UstawDotknieciePowtarza(bool wlaczone) { m_dotknieciePowtarza = wlaczone; }
    bool DotknieciePowtarza() const { return m_dotknieciePowtarza; }
    TKomunikatBlokady *KomunikatBlokady() const { return m_komunikatBlokady; }

    // The adult's scoring of the child's tries: the row of score buttons shown, and the keys
    // 0-4 taken (also in the child lock, where they step nothing). Off, those keys are not the
    // window's. Each key or click asks OcenionoProbe; whoever writes the score confirms it with
    // PotwierdzOcene, so that a score refused shows no mark.
    void WlaczOceneProb();
    TOcenaProb *OcenaProb() const { return m_ocenaProb; }
    void PotwierdzOcene(const QString &ocena);

    // The child's name in the caption ("Zobrilo - Ania"); empty: the plain caption.
    void UstawImieDziecka(const QString &imie) { m_imieDziecka = imie; }

Q_SIGNALS:
    // A picture is on screen, by its file name; `jak` says what brought it: "start" (the first
    // picture of a folder), "dalej", "wstecz" or "lista".
    void PokazanoObrazek(const QString &nazwa, const QString &jak);
    // "+" said the word of `nazwa` again.
    void PowtorzonoSlowo(const QString &nazwa);
    void ZmienionoPelnyEkran(bool pelny);
    // The adult scored the try of the picture on screen, as the log writes the score
    // (profil/dziennik.h, OcenaProby).
    void OcenionoProbe(const QString &ocena);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // What a screen reader says of the controls whose captions are arrows and a sign, in the
    // language of the moment.
    void NazwijDlaCzytnika();
    // The caption: the folder and its count, in the language of the moment.
    void UstawTytul();
    // The folder and count that the caption names, kept for a change of language, and whether
    // the caption names them still (the show puts the program's or the child's name there).
    QString m_katalogTytulu;
    qint32 m_liczbaTytulu = 0;
    bool m_tytulZLiczba = false;
    // The other windows, as this one reaches them.
    static TFParametry *Ustawienia();
    static TFOprogramie *OknoOProgramie();
    // Follows the options (opcje/topcje.h) from now on, and shows them as they are.
    void PolaczOpcje();
    // The picture list and its count, shown as the options say.
    void PokazListe();
    bool Klawisz(QObject *odbiorca, QKeyEvent *zdarzenie);
    bool ZdarzenieWBlokadzieDziecka(QObject *odbiorca, QEvent *zdarzenie);
    void PilnujPelnegoEkranu();
    void PilnujWidocznosci();
    void PilnujZniszczeniaOkna();
    void UstawPelnyEkran(bool pelny);
    void WyslijStan();
    void StanPotwierdzony();
    void UlozKontrolki();
    void RuchMyszy();
    void PoprawRamke();
    void PrzywrocMiejsce();
    // The copy of the picture's recording in the picture directory; a failure is logged and
    // reported, never an end to the presentation.
    void KopiujNagranieDoKatalogu(const QString &nagranie);
    // Whether the catalogue lists a picture whose recording is the copy's own name.
    bool KatalogMaObrazekKopii() const;

    Ui::TFOperacje *ui;
    TUkladSkalowany *m_uklad = nullptr;
    qreal m_skala = 1;
    bool m_pelny = false;
    // Full screen as the user last asked for it, and whether a request to the window system is
    // still unanswered: a window manager answers each request in its own time, and its answers
    // to older requests must not undo a newer one.
    bool m_chcianyPelny = false;
    bool m_oczekuje = false;
    bool m_wysylam = false;
    QTimer m_zegarOczekiwania;
    // The lock, as the focus sees it: which button had the focus when the lock began.
    bool m_zablokowane = false;
    // When the delayed word last started; invalid once the lock it belongs to has ended.
    QElapsedTimer m_slowoOd;
    int DoKoncaBlokady() const;
    QPointer<QWidget> m_fokusPrzedBlokada;
    TUkrytyKursor *m_kursor = nullptr;
    // Set by the first show until the window's frame is known and put 15 px from the top.
    bool m_ramkaDoPoprawy = false;
    // Where the frame was before full screen, and whether the window is still to be put back
    // there: the fixed size set on the way back goes to the X server with the full screen's
    // corner, and the window came back with its title bar above the screen.
    QPoint m_miejscePrzedPelnym;
    bool m_miejsceDoPrzywrocenia = false;
    // The child lock; the picture list stays hidden while it holds (PokazListe).
    bool m_blokadaDziecka = false;
    bool m_dotknieciePowtarza = false;
    // The left button went down on the picture: its release there is a tap.
    bool m_obrazekWcisniety = false;
    TPrzytrzymanie *m_przytrzymanie = nullptr;
    TKomunikatBlokady *m_komunikatBlokady = nullptr;
    // The system's repeats of a held key, which step nothing, locked or not.
    TPowtorzenia m_powtorzenia;
    // Ends the program when the window is destroyed from outside (blokada_dziecka.cpp).
    std::unique_ptr<QAbstractNativeEventFilter> m_strazOkna;
    QString m_imieDziecka;
    // Made by WlaczOceneProb; none while scoring is off.
    TOcenaProb *m_ocenaProb = nullptr;
    // What brought the picture now being presented (PokazanoObrazek).
    QString m_jakPokazany;
};
