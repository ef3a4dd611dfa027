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

// The adult's way out of the child lock: Escape held down for 3 s. The hold runs from the first
// press that is no repeat to its release. The system's repeats of a held key neither start nor
// restart it, and any other key cancels it, so keys pressed at random add up to nothing.
class TPrzytrzymanie : public QObject
{
    Q_OBJECT

public:
    static constexpr int CzasTrzymania = 3000;
    // A short press shows nothing: the ring appears once the hold is clearly meant.
    static constexpr int PoczatekPierscienia = 500;

    explicit TPrzytrzymanie(QWidget *okno);

    // Takes a key meant for the locked window. True when it was Escape, which is used up here.
    bool Klawisz(const QKeyEvent *zdarzenie);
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

    QTimer m_zegar;
    QTimer m_zegarPierscienia;
    QTimer m_klatki;
    QElapsedTimer m_od;
    TPierscien *m_pierscien;
};
