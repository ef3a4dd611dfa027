#pragma once

#include <QDateTime>
#include <QList>
#include <QWidget>

class QTableWidget;

#include <functional>
#include <memory>

#include "profil/odczyt_dziennika.h"
#include "profil/postep_glosek.h"
#include "profil/tprofil.h"
#include "workshop/eksport_dziennika.h"
#include "workshop/uruchomienie.h"

namespace Ui {
class TFDzieci;
}

// The adult's hub for the children: the list of profiles (add, rename, remove to the trash), the
// chosen child's picture folder and options, saved as soon as they change, the start of the
// viewer or the game for that child, and the child's log: the sittings, the per-word table and
// the plot of a chosen period, with their CSV and PDF; where the adult scored the child's tries,
// how far each sound has come in the period or in one of its sittings, with its plot and CSV.
// The child's word set (the whole folder, chosen categories, chosen words ticked in a list, or a
// filter) is chosen here too, saved with the options; the log can show that set's words only.
// A window of its own beside the workshop's, opened from its menu "Dzieci".
class TFDzieci : public QWidget
{
    Q_OBJECT

public:
    explicit TFDzieci(QWidget *rodzic = nullptr);
    ~TFDzieci() override;

    // Reads the list of profiles again, keeping the chosen one when it is still there.
    void OdswiezListe();
    // The chosen child; empty for none.
    QString Wybrany() const;
    void Wybierz(const QString &nazwa);
    // The options as the form shows them now.
    TProfil Profil() const { return m_profil; }
    // The sittings and the per-word table of the period shown.
    const QList<TSesja> &SesjeOkresu() const { return m_sesjeOkresu; }
    const QList<TWierszSlowa> &Tabela() const { return m_tabela; }
    // The known and mastered words after each sitting of the game in the period, as plotted.
    const QList<TStanyPoSesji> &StanyOkresu() const { return m_stany; }
    // How many pictures the child's set has in its folder now, as the form says it.
    int LiczbaSlowZestawu() const { return m_liczbaSlowZestawu; }
    // The per-sound table of the period (of the scored tries), each sitting's, and the plot's points.
    const QList<TWierszGloski> &TabelaGlosekOkresu() const { return m_gloski; }
    const QList<TGloskiWSesji> &GloskiSesji() const { return m_gloskiSesji; }
    // The tries of the sitting chosen in the table of sittings, each with its recording's play
    // button where the child's voice was recorded.
    QTableWidget *TabelaProb() const { return m_tabelaProb; }
    const QList<TProbaINagranie> &ProbySesji() const { return m_probySesji; }

    // The handlers, public for the tests' sake like the workshop's.
    void BDodajClick();
    void BZmienImieClick();
    void BUsunClick();
    void BUruchomClick();
    void BPokazMiClick();
    void BWybierzKatalogClick();
    void BEksportCsvClick();
    void BEksportPdfClick();
    void BEksportGlosekCsvClick();
    void BEksportujZestawClick();
    void BImportujZestawClick();
    void BEksportujDziennikClick();
    void BImportujDziennikClick();

    // Seams a test replaces: the folder the viewer is looked for in (the workshop's own), the
    // start itself, the folder for a child, the file an export goes to (empty: given up), the
    // folder a new child begins with.
    QString katalogProgramu;
    std::function<bool(const TWywolanie &, QString *blad)> Uruchamianie = Uruchom;
    std::function<QString(const QString &biezacy)> WyborKatalogu;
    std::function<QString(const QString &proponowany, const QString &filtr)> WyborPliku;
    std::function<QString()> KatalogNowego;
    // The file an import reads (empty: given up), the name of the profile an imported set makes
    // (false: given up; an empty name makes none), whether a log's export takes the recordings
    // (false: given up).
    std::function<QString(const QString &filtr)> WyborPlikuDoOtwarcia;
    std::function<bool(QString *imie)> PytanieOImie;
    std::function<bool(bool *zNagraniami)> PytanieONagrania;

Q_SIGNALS:
    // "Otwórz w pracowni": the workshop opens the child's picture folder.
    void OtworzKatalog(const QString &katalog);
    // Another child was chosen (empty: none), or "Odśwież" asked for the log anew: the workshop's
    // table shows that child's words' states.
    void WybranoDziecko(const QString &nazwa);

protected:
    void changeEvent(QEvent *zdarzenie) override;

private:
    void ProfilWybrany();
    void PokazProfil();
    // The set's part of the form: its lists read from the child's folder, then m_profil.zestaw shown.
    void PokazZestaw();
    // The set as the form gives it; what the lists no longer hold (a category or word gone from
    // the folder) is kept as the profile had it.
    TZestaw ZestawZFormularza() const;
    void PokazLiczbeSlow();
    void ZapiszZmiane();
    void Komunikat(const QString &tekst, bool blad = false);
    void WczytajDziennikJesliTrzeba();
    void WczytajDziennik();
    void PokazOkres();
    void PokazGloski();
    void PokazProby();
    void NaglowkiProb();
    void NaglowkiSlow();
    void Przyciski();
    void UruchomZ(bool pokazMi);
    QString KatalogEksportu();
    QString WybierzPlikEksportu(const QString &rozszerzenie, const QString &filtr, const QString &dopisek = {});

    std::unique_ptr<Ui::TFDzieci> ui;
    TProfil m_profil;
    TProfil m_zPliku;                 // the profile as its file held it when read or last saved
    QString m_pokazany;               // the child the form shows
    QDateTime m_czasPliku;            // its file's time when read or saved
    bool m_wypelnianie = false;       // the form is being set from the file: nothing is saved
    bool m_bladZapisu = false;        // the message line says a change was not saved
    QString m_dziennikDla;            // whose log is read into m_sesje
    QList<TSesja> m_sesje;            // all the chosen child's sittings, oldest first
    QList<TPodsumowanieSesji> m_podsumowania; // one per sitting of m_sesje
    QList<TSesja> m_sesjeOkresu;
    QList<TPodsumowanieSesji> m_podsumowaniaOkresu;
    QList<TWierszSlowa> m_tabela;
    QList<TStanyPoSesji> m_stany;     // the learned words after each sitting of the game in the period
    bool m_saProby = false;           // the child's log holds scored tries: the sounds' part is shown
    QList<TWierszGloski> m_gloski;    // the period's per-sound table
    QList<TGloskiWSesji> m_gloskiSesji; // each sitting of the period with tries, its own table
    QList<TGloskiSesji> m_postepGlosek; // the plot's: per sound and sitting
    QTableWidget *m_tabelaProb = nullptr;
    QList<TProbaINagranie> m_probySesji;
    QString m_katalogEksportu;        // where the last export went; empty: the user's documents
    int m_liczbaSlowZestawu = 0;
    QStringList m_obrazkiKatalogu;    // the child's folder's pictures as the set's lists were filled
};
