#pragma once

#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

#include "podstawa/gloski.h"
#include "workshop/raport.h"

namespace Ui {
class TFPracownia;
}
class TFDzieci;
class TModelSlow;
class TPanelNagran;
struct TPoprawka;

// The workshop's window: the words of a picture folder in a table, the pairing report above it
// with its fixes, and what can be done to one word. The folder is watched, so that what
// changes outside shows within a moment.
// Methods in upracownia.cpp; the recording bar in panel_nagran.cpp, the table in tmodelslow.cpp.
class TFPracownia : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFPracownia(QWidget *rodzic = nullptr);
    ~TFPracownia() override;

    void OtworzKatalog(const QString &katalog);
    QString Katalog() const;
    TModelSlow *Model() const { return m_model; }

    // The findings as the report shows them now.
    const QList<TUwaga> &Uwagi() const { return m_uwagi; }

    // The selected word: its row, -1 for none, and its key (KluczSlowa: "kot", "Zwierzęta/kot").
    int BiezacyWiersz() const;
    QString BiezaceSlowo() const;
    void WybierzWiersz(int wiersz);
    // Which words the table shows by their sounds (the combo boxes above it); a row that does
    // not match is hidden, not removed, so that the rows keep the model's numbers.
    void UstawFiltrGlosek(const TFiltrGlosek &filtr);
    TFiltrGlosek FiltrGlosek() const { return m_filtrGlosek; }
    // Which category's words the table shows (with its sub-categories'); empty: every word.
    void UstawFiltrKategorii(const QString &kategoria);
    QString FiltrKategorii() const { return m_filtrKategorii; }
    bool WierszWidoczny(int wiersz) const;

    // Opens the files of a word again, after they were changed from here.
    void OdswiezSlowo(const QString &slowo);

    // Where the new word of "Zmień słowo…" comes from; a test puts its answer here. Returns
    // false when the user gives up.
    std::function<bool(const QString &stare, QString *nowe)> PytanieOSlowo;
    // Where "Otwórz katalog…" takes a folder from; empty when the user gives up.
    std::function<QString(const QString &biezacy)> WyborKatalogu;

    // The children's profiles and logs (menu "Dzieci"), made at the first opening.
    void PokazDzieci();
    TFDzieci *Dzieci() const { return m_dzieci; }
    // The table's columns "Stan" and "Sesje trafione" for this child (empty: hidden).
    void PokazStanyDziecka(const QString &nazwa);

    // The handlers, public so that the part that adds recording can reach them.
    void BOtworzKatalogClick();
    void BPoprawClick();
    void BPoprawWszystkieClick();
    void BZmienSlowoClick();
    void BUsunClick();
    void BOdtworzClick();

Q_SIGNALS:
    // The report above the table has been drawn anew.
    void RaportPokazany();
    // Another word (or none) is selected in the table.
    void WybranoSlowo();

protected:
    void changeEvent(QEvent *event) override;

private:
    void PokazRaport();
    // The combo boxes' items, in the language of the moment, the filter kept.
    void WypelnijFiltrGlosek();
    // The category box's items: "wszystkie" and the folder's categories, the one chosen kept.
    void WypelnijFiltrKategorii();
    // Watches the folder and its categories.
    void Obserwuj();
    // Hides the rows from `od` to `do_` (both in) that the filter does not match, shows the others.
    void ZastosujFiltrGlosek(int od, int do_);
    // When the selected word is hidden by the filter (or none is selected), the first shown.
    void WybierzWidoczny();
    void Zmiany();
    void Odtworz(int wiersz);
    void Blad(const QString &tekst);
    // Shows the steps and asks; true after OK.
    bool Potwierdz(const QString &naglowek, const QStringList &kroki);
    // The folder a finding's files are in.
    QString FolderUwagi(const TUwaga &uwaga) const;
    // The row of the word a finding is about: the one that holds its first file; -1 when gone.
    int WierszUwagi(const TUwaga &uwaga) const;
    // A finding that a take or a photo mends: its word selected, and the take or the photos
    // begun. False for the others.
    bool PoprawNagraniemLubZdjeciem(const TUwaga &uwaga);

    std::unique_ptr<Ui::TFPracownia> ui;
    TModelSlow *m_model;
    TPanelNagran *m_panel = nullptr;
    QFileSystemWatcher m_straznik;
    QTimer m_zegarZmian;
    QList<TUwaga> m_uwagi;
    TFDzieci *m_dzieci = nullptr;
    TFiltrGlosek m_filtrGlosek;
    QString m_filtrKategorii;
};
