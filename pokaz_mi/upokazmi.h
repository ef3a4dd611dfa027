#pragma once

#include <QAbstractButton>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "podstawa/tprzytrzymanie.h"
#include "podstawa/ukryty_kursor.h"
#include "profil/harmonogram.h"
#include "pokaz_mi/trunda.h"
#include "profil/tprofil.h"

class QAbstractNativeEventFilter;
class QPushButton;
class TDekodowanie;
class TDziennik;

// One pair of the folder that the game can use: a picture that loads and a recording that plays.
struct TParaPokazMi
{
    QString obrazek;  // the picture's file name, as the log names it
    QString sciezka;  // the picture's path
    QString nagranie; // the recording's path
    QSize rozmiar;    // the picture's size as it stands, from its header
};

// What the game starts with: the folder, how many pictures a round, the child's profile (empty:
// none, nothing is logged, the words drawn without a schedule, the folder's own pictures), its
// word set, its scanning and its hints.
struct TUstawieniaPokazMi
{
    QString katalog;
    int obrazki = 3;
    QString profil;
    TZestaw zestaw; // with a profile: the words drawn, from the folder's tree
    bool skanowanie = false;
    int krokSkanowaniaMs = 1500;
    bool pelnyEkran = false; // the profile starts its child in full screen
    bool blokada = false;    // the child lock: the profile's, or asked for with --blokada
    TPodpowiedzi podpowiedzi = TPodpowiedzi::Sprobuj;
};

// The settings from the command line: the profile's (folder, pictures a round, scanning, the
// lock), else the viewer's default folder; `obrazki` > 0 is the number given with --obrazki,
// `blokada` the lock asked for with --blokada.
TUstawieniaPokazMi UstawieniaPokazMi(const QString &profil, int obrazki, bool blokada = false);

// The pairs of the folder the game can use, in the catalogue's order: the picture's header reads
// within the decoder's limits and its recording (NAME.wav beside it) opens.
QList<TParaPokazMi> ParyPokazMi(const QString &katalog);
// The same of the pictures named relative to the folder ("Zwierzęta/kot.jpg"), in their order;
// the log names each so.
QList<TParaPokazMi> ParyPokazMi(const QString &katalog, const QStringList &obrazki);
// The pairs a game with these settings draws from: the child's word set with a profile, else the
// folder's own pictures.
QList<TParaPokazMi> ParyPokazMi(const TUstawieniaPokazMi &ustawienia);

// A picture of the round: a button that paints its picture as large as it fits, with the
// frames of the game: the keys' and scanning's (steady, black and yellow), the right pick's
// (green, the picture a little larger) and the hint's (an orange glow that breathes, drawn under
// the keys' frame so both show). A greyed picture is disabled.
class TPrzyciskObrazka : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TPrzyciskObrazka(QWidget *rodzic = nullptr);
    // The frame's width for a button of this size, and the area its picture is drawn in.
    static int Grubosc(const QSize &rozmiar);
    static QSize Wnetrze(const QSize &rozmiar);

    void UstawObraz(const QImage &obraz);
    void UstawRamke(bool ramka);
    void UstawDobrze(bool dobrze);
    // The hint's glow at step `faza` of its breath (KrokiPulsu steps).
    void UstawPuls(bool puls, int faza);
    static constexpr int KrokiPulsu = 25;
    bool Ramka() const { return m_ramka; }
    bool Dobrze() const { return m_dobrze; }
    bool Puls() const { return m_puls; }

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    QImage m_obraz;
    QImage m_szary;
    QPixmap m_wPolu; // the picture at the size it was last painted, and its greyed state
    QSize m_rozmiarWPolu;
    bool m_szaryWPolu = false;
    bool m_ramka = false;
    bool m_dobrze = false;
    bool m_puls = false;
    int m_faza = 0;
};

// The "show me" game's window: the child hears a word and picks its picture among two to four.
class TFPokazMi : public QWidget
{
    Q_OBJECT

public:
    // Opens the log when there is a profile. `ziarno` seeds the draw (the tests give their own).
    TFPokazMi(const TUstawieniaPokazMi &ustawienia, const QList<TParaPokazMi> &pary, quint32 ziarno);
    ~TFPokazMi() override;

    // The message for a folder with fewer than two usable pairs, and for a child's word set so.
    static QString ZaMaloObrazkow();
    static QString ZaMaloObrazkowZestawu();

    // The controls, public for the tests.
    QList<TPrzyciskObrazka *> Obrazki() const { return m_przyciski; }
    QPushButton *Powtorz() const { return m_powtorz; }
    QTimer *ZegarSlowa() { return &m_zegarSlowa; }
    QTimer *ZegarRundy() { return &m_zegarRundy; }
    QTimer *ZegarSkanowania() { return &m_zegarSkanowania; }
    QTimer *ZegarKursora() { return m_kursor->Zegar(); }
    // The while before the hint of a word being learnt (errorless hints), and the hint's breath.
    QTimer *ZegarPodpowiedzi() { return &m_zegarPodpowiedzi; }
    QTimer *ZegarPulsu() { return &m_zegarPulsu; }
    // The schedule of the words asked: with a profile only.
    const THarmonogram *Harmonogram() const { return m_harmonogram.get(); }
    // Whether four pictures stand in two rows of two.
    bool Siatka() const;

    const TRunda &Runda() const { return m_runda; }
    const QList<TParaPokazMi> &Pary() const { return m_pary; }
    const TLosowanie &Losowanie() const { return m_los; }
    // Whether the round's pictures are on screen (false while the first ones are decoded).
    bool RundaPokazana() const { return m_rundaPokazana; }
    // Whether the word being played is the asked one (not the praise).
    bool GraSlowo() const { return m_graSlowo; }
    // The file of the sitting's log; empty without a profile.
    QString PlikDziennika() const;

    void PrzelaczPelnyEkran();

    // The child lock, as the viewer's: full screen, the window cannot be closed, minimised it
    // comes back, F11, Escape and the keys with Alt, Ctrl or the logo key do nothing, and only
    // the child's keys and clicks work. An adult holds Escape for 3 s: the game ends as when its
    // window is closed. Switched on before the window is shown, or while it is.
    void WlaczBlokadeDziecka();
    bool BlokadaDziecka() const { return m_blokadaDziecka; }
    // Made by the lock; none before.
    TPrzytrzymanie *Przytrzymanie() const { return m_przytrzymanie; }
    TKomunikatBlokady *KomunikatBlokady() const { return m_komunikatBlokady; }

    // Starts the next round as its timer does (the benchmark calls it).
    void NastepnaRunda();
    // Whether the next round's pictures have been decoded ahead.
    bool NastepnaGotowa() const;

Q_SIGNALS:
    // A new round's pictures are on screen.
    void RundaRozpoczeta();
    // The word has been said to its end and picks count.
    void SlowoPowiedziane();
    // The game ends with this exit code (too few pairs left).
    void Koniec(int kod);

protected:
    void showEvent(QShowEvent *zdarzenie) override;
    void resizeEvent(QResizeEvent *zdarzenie) override;
    void keyPressEvent(QKeyEvent *zdarzenie) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void changeEvent(QEvent *zdarzenie) override;
    void closeEvent(QCloseEvent *zdarzenie) override;

private:
    // The game's keys (picks, the frame, "+", full screen).
    void Klawisz(QKeyEvent *zdarzenie);
    void KoniecBlokady();
    void Wybierz(int pozycja);
    // The pair the next round asks: the schedule's word with a profile, else the draw's.
    int NastepnePytane();
    TChwilaPodpowiedzi Chwila(int pytane) const;
    bool Siatka(int n) const;
    void PowiedzSlowo();
    void SprawdzKoniecSlowa();
    void Zdekodowany(int para, const QImage &obraz, const QSize &obszar);
    // Draws the next round ahead and has its pictures decoded.
    void LosujNastepna();
    void PokazRundeGdyGotowa();
    void PokazRunde();
    // The pair leaves the game (one log line); the round it was in is drawn again.
    void UsunPare(int para, const QString &dlaczego);
    void Odswiez();
    void Uloz();
    void Skanuj();
    void Pulsuj();
    void RuchMyszy();
    // Where the round's picture i lies for the window's size.
    QRect Komorka(int i, int n) const;
    // The size the pictures are decoded at: that of a picture of the round as it is drawn.
    QSize ObszarDekodowania() const;
    // The window's size changed: the pictures are decoded again for it (shown scaled meanwhile).
    void NowyObszar();
    void Zapisz(const char *zdarzenie, const QString &obrazek = {}, const QString &wartosc = {});

    TUstawieniaPokazMi m_ust;
    QList<TParaPokazMi> m_pary;
    TLosowanie m_los;
    std::unique_ptr<THarmonogram> m_harmonogram;
    QHash<QString, int> m_indeksy; // pairs by their picture's name, for the schedule
    int m_odlozone = -1;           // a word of the schedule drawn but not played: asked next
    double m_proporcja = 4.0 / 3;  // the set's usual picture, width to height
    TRunda m_runda;
    TSklad m_nastepna;
    bool m_rundaPokazana = false;
    bool m_czekaNaRunde = true; // the next round is shown as soon as its pictures are decoded
    bool m_graSlowo = false;
    bool m_koniec = false;
    int m_faza = 0;
    QHash<int, QImage> m_obrazy; // decoded, by pair
    QSize m_obszarObrazow;
    TDekodowanie *m_dekodowanie = nullptr;
    std::unique_ptr<TDziennik> m_dziennik;
    QList<TPrzyciskObrazka *> m_przyciski;
    QPushButton *m_powtorz = nullptr;
    QTimer m_zegarSlowa;
    QTimer m_zegarRundy;
    QTimer m_zegarSkanowania;
    QTimer m_zegarKoncaSlowa;
    QTimer m_zegarPulsu;
    QTimer m_zegarPodpowiedzi;
    TUkrytyKursor *m_kursor = nullptr;
    bool m_blokadaDziecka = false;
    TPrzytrzymanie *m_przytrzymanie = nullptr;
    TKomunikatBlokady *m_komunikatBlokady = nullptr;
    TPowtorzenia m_powtorzenia;
    std::unique_ptr<QAbstractNativeEventFilter> m_strazOkna;
};

// `zobrilo --pokaz-mi`: opens the child's profile as the viewer does (OtworzProfilDziecka: the
// stored one the name means, else a new one, made before the folder is looked at), reads the
// settings, checks the folder, shows the window (locked when the profile or `blokada` says so)
// and runs the game; returns the exit code (1 with a message when the folder, or the child's
// word set, holds fewer than two pairs).
int UruchomPokazMi(const QString &profil, int obrazki, bool blokada = false);
