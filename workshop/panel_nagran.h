#pragma once

#include <QPointer>
#include <QStringList>
#include <QToolBar>

#include <functional>

#include "workshop/zapis.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QShortcut;
class TFPracownia;
class TNagrywanie;

// The workshop's bar for making a word: record the selected word ("Nagraj", the R key; R or
// Space stops), watch its level, hear it ("Odsłuchaj"), take it back ("Cofnij"), and bring in
// photos ("Dodaj zdjęcia…", or files dropped on the window), each asked for its word. Beside
// "Nagraj" the bar always names, in bold, the word a take is for and whether it replaces a
// recording; the level shows only during a take, so that no empty box there passes for a field.
class TPanelNagran : public QToolBar
{
    Q_OBJECT

public:
    explicit TPanelNagran(TFPracownia *okno);
    ~TPanelNagran() override;

    // What the bar says about the last take or import ("Nic nie nagrano", "Nie znaleziono
    // mikrofonu.", …).
    QString Stan() const;
    bool Nagrywa() const;

    void BNagrajClick();
    void BCofnijClick();
    void BDodajZdjeciaClick();
    // Brings in the given photos, asking for each one's word; `slowo`, when given, is the word
    // proposed for the first of them.
    void DodajZdjecia(const QStringList &pliki, const QString &slowo = QString());
    // A fix of the report: a take of this word (whatever the table has selected), or photos for
    // it. A take already running is not stopped for another word.
    void NagrajSlowo(const QString &slowo);
    void DodajZdjecieSlowa(const QString &slowo);
    // What the bar says beside "Nagraj": the word of the next (or running) take.
    QString SlowoDoNagrania() const;

    // Where the answers come from; a test puts its own here.
    // The word for a photo, prefilled; false when the user skips the photo.
    std::function<bool(const QString &zdjecie, const QString &proponowane, QString *slowo)> PytanieOSlowo;
    enum Istniejace { Zastap, InneSlowo, Pomin };
    std::function<Istniejace(const QString &nazwa)> PytanieOIstniejace;
    // After a photo came in: whether to record its word now ("Nagraj teraz").
    std::function<bool(const QString &slowo)> PytanieONagranie;
    std::function<QStringList()> WyborZdjec;

Q_SIGNALS:
    // A take or an import has ended; Stan() says how.
    void Zakonczone();

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    // Photos dropped on the window are taken in, after the drop has returned.
    bool FiltrujUpuszczenie(QObject *obiekt, QEvent *zdarzenie);
    void Koniec(bool zapisano, const QString &komunikat);
    void Pokaz(const QString &tekst);
    void Nagraj(const QString &slowo);
    // The bold line beside "Nagraj", after a change of the selection, the folder or a take.
    void PokazSlowo();
    bool MaNagranie(const QString &slowo) const;

    TFPracownia *m_okno;
    TNagrywanie *m_nagrywanie;
    QPushButton *m_bNagraj;
    QLabel *m_slowoNagrania;
    QProgressBar *m_poziom;
    QAction *m_akcjaPoziomu = nullptr;
    QPushButton *m_bOdsluchaj;
    QPushButton *m_bCofnij;
    QPushButton *m_bDodaj;
    QLabel *m_stan;
    QShortcut *m_spacja;
    QString m_slowo;          // the word being recorded
    bool m_zastepuje = false; // the take being made replaces a recording
    TCofniecie m_cofniecie;   // what the last take replaced
    TCofniecie m_cofniecieUjecia; // set by the running take's saving once it is saved
};
