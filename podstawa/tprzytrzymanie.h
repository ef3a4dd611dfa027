#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QTimer>
#include <QWidget>

class QKeyEvent;

// The ring that fills while Escape is held: painted over the window, it takes no clicks.
class TPierscien : public QWidget
{
    Q_OBJECT

public:
    explicit TPierscien(QWidget *okno);
    // How much of the hold is done, 0 to 1.
    void UstawPostep(qreal postep);
    qreal Postep() const { return m_postep; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_postep = 0;
};

// A short notice over the window ("Blokada włączona"), gone after a few seconds. A screen reader
// is told of it as an alert when it appears.
class TKomunikatBlokady : public QLabel
{
    Q_OBJECT

public:
    static constexpr int CzasPokazu = 2500;
    explicit TKomunikatBlokady(QWidget *okno);
    // The notices of the lock's start and end, the same in every locked window.
    static QString Wlaczona();
    static QString Wylaczona();
    // Shown at once, or when the window is first shown.
    void Pokaz(const QString &tekst);
    QTimer *Zegar() { return &m_zegar; }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void Uloz();

    QTimer m_zegar;
    bool m_czeka = false;
};

// Tells the system's repeats of a held key from presses. Qt flags them only where it sees them:
// on X11 a held key comes as a release and a press of the same key at the same server time, every
// repeat interval (40 ms by default), and Qt flags the pair only when the press is already queued
// at the release; on a busy machine it often is not. A press that follows a release of the same
// key within the repeat interval, by the system's clock, is a repeat too. Only keys from the
// system's keyboard are judged so; events made inside the program (with no key code of the
// system's, whatever time they carry) are judged by their flag alone.
class TPowtorzenia
{
public:
    // X11's default, 25 repeats a second: a longer interval measured is not taken, as a child's
    // quick second press would then pass for a repeat.
    static constexpr int NajdluzszyOdstep = 40;

    // For a press: whether it is a repeat. A release is remembered and answered by its flag: that
    // it is no repeat is known only once no press follows it (see TPrzytrzymanie). The same event
    // seen again (by another filter, or as it goes up to the parent) gets the same answer.
    bool Powtorzenie(const QKeyEvent *zdarzenie);
    // Whether it came from the system's keyboard, with the system's time and key code.
    static bool ZKlawiatury(const QKeyEvent *zdarzenie);
    // The repeat interval as measured between the last repeats, at most NajdluzszyOdstep.
    int Odstep() const { return m_odstep; }

private:
    int m_klawiszPuszczony = 0;
    quint32 m_czasPuszczenia = 0;
    int m_klawiszPowtarzany = 0;
    quint32 m_czasPowtorzenia = 0;
    int m_odstep = NajdluzszyOdstep;
};

// The adult's way out of the child lock: Escape held down for 3 s. The hold runs from the first
// press that is no repeat to its release. The system's repeats of a held key neither start nor
// restart it, and any other key cancels it, so keys pressed at random add up to nothing. A release
// from the system's keyboard may be the first half of a repeat (TPowtorzenia): it ends the
// hold only when no press of Escape has followed it within CzasPuszczenia; a hold whose 3 s run
// out meanwhile leaves when that press comes.
class TPrzytrzymanie : public QObject
{
    Q_OBJECT

public:
    static constexpr int CzasTrzymania = 3000;
    // A short press shows nothing: the ring appears once the hold is clearly meant.
    static constexpr int PoczatekPierscienia = 500;
    // How long a release waits for the press of its repeat: that press is made with it, so this
    // is time for a busy machine to read it, many times the repeat interval.
    static constexpr int CzasPuszczenia = 150;

    explicit TPrzytrzymanie(QWidget *okno);

    // Takes a key meant for the locked window, and whether TPowtorzenia found it a repeat. True
    // when it was Escape, which is used up here.
    bool Klawisz(const QKeyEvent *zdarzenie, bool powtorzenie);
    // The hold ends without leaving: a key released unseen, the window left.
    void Przerwij();
    bool Trwa() const { return m_zegar.isActive(); }

    // Its timeout is the way out.
    QTimer *Zegar() { return &m_zegar; }
    TPierscien *Pierscien() const { return m_pierscien; }

Q_SIGNALS:
    void Przytrzymane();

private:
    void PokazPierscien();
    void Klatka();
    void Wyjdz();

    QTimer m_zegar;
    QTimer m_zegarPuszczenia;
    // The 3 s ran out while a release waited for its repeat's press.
    bool m_minelo = false;
    QTimer m_zegarPierscienia;
    QTimer m_klatki;
    QElapsedTimer m_od;
    TPierscien *m_pierscien;
};
