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
// photos ("Dodaj zdjęcia…", or files dropped on the window), each asked for its word.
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
    // Brings in the given photos, asking for each one's word.
    void DodajZdjecia(const QStringList &pliki);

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

    TFPracownia *m_okno;
    TNagrywanie *m_nagrywanie;
    QPushButton *m_bNagraj;
    QProgressBar *m_poziom;
    QPushButton *m_bOdsluchaj;
    QPushButton *m_bCofnij;
    QPushButton *m_bDodaj;
    QLabel *m_stan;
    QShortcut *m_spacja;
    QString m_slowo;          // the word being recorded
    TCofniecie m_cofniecie;   // what the last take replaced
};
