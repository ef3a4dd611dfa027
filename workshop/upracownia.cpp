/*
 * Runs the workshop's main window over one picture folder: the words stand in a table fed by
 * TModelSlow, and the findings about their files stand in a list with fixes. Opening a folder
 * reads it into the model, refills the category box, hides the rows the filters reject, watches
 * the folder and selects a word. Later changes on disk reach Zmiany through a timer that goes the
 * same way but looks for the selected word by its key. The button handlers ask first where files
 * would be changed, then act and have the model read the folder again, and the model's signals
 * redraw the report and the filtering. Row numbers are the model's own throughout, since filtered
 * rows are merely hidden.
 */
#include "workshop/upracownia.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>

#include "podstawa/granica.h"
#include "profil/nazwa_profilu.h"
#include "profil/odczyt_dziennika.h"
#include "sound/dzwiek_systemowy.h"
#include "ui_upracownia.h"
#include "workshop/panel_nagran.h"
#include "workshop/poprawki.h"
#include "workshop/tmodelslow.h"
#include "workshop/udzieci.h"

namespace {

// Read when shown: the translations are installed after this file's statics are made.
QString Tytul()
{
    // A free function has no tr() of its own, so the context is named by hand; it must stay
    // "TFPracownia" for the translation to be found under the window's texts.
    return QCoreApplication::translate("TFPracownia", "Zobrilo - pracownia");
}

// Quoted, so that a name with a blank at its end shows where it ends.
QString Pliki(const TUwaga &u)
{
    // A finding may concern several files, and they are joined with " + ": a picture kot.png and a
    // recording kot.wav show as „kot.png” + „kot.wav”.
    QStringList nazwy;
    for (const TPlikFolderu &p : u.pliki)
        nazwy << TFPracownia::tr("„%1”").arg(SciezkaWzgledna(u.kategoria, p.nazwa));
    return nazwy.join(QStringLiteral(" + "));
}

} // namespace

// The order matters in places: the model is set on the table before anything asks for the table's
// selection model, and the signals are connected before a folder is opened, so that the first
// reading already reaches the report and the filter.
TFPracownia::TFPracownia(QWidget *rodzic)
    : QMainWindow(rodzic)
    , ui(new Ui::TFPracownia)
    , m_model(new TModelSlow(this))
{
    ui->setupUi(this);
    setWindowTitle(Tytul());
    ui->TabelaSlow->setModel(m_model);
    // Rows have one fixed height taken from the thumbnail plus 6 pixels, so the table does not
    // have to measure the contents of the rows.
    ui->TabelaSlow->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->TabelaSlow->verticalHeader()->setDefaultSectionSize(RozmiarMiniatury().height() + 6);
    ui->TabelaSlow->verticalHeader()->hide();
    ui->TabelaSlow->horizontalHeader()->setSectionResizeMode(TModelSlow::KMiniatura, QHeaderView::Fixed);
    ui->TabelaSlow->setColumnWidth(TModelSlow::KMiniatura, RozmiarMiniatury().width() + 8);
    ui->TabelaSlow->setColumnWidth(TModelSlow::KSlowo, 160);
    ui->TabelaSlow->setColumnWidth(TModelSlow::KKategoria, 140);
    ui->TabelaSlow->setColumnWidth(TModelSlow::KGloski, 200);
    // Only the column "Głoski" can be edited (the model's flags); a double click or F2 opens it.
    ui->TabelaSlow->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    ui->TabelaSlow->setColumnWidth(TModelSlow::KObrazek, 220);
    ui->TabelaSlow->setColumnWidth(TModelSlow::KNagranie, 220);
    ui->TabelaSlow->setColumnWidth(TModelSlow::KOdtworz, 40);
    ui->TabelaSlow->horizontalHeader()->setStretchLastSection(true);
    // The words' states belong to a child: shown once one is chosen in the children's window.
    ui->TabelaSlow->setColumnHidden(TModelSlow::KStan, true);
    ui->TabelaSlow->setColumnHidden(TModelSlow::KSesjeTrafione, true);
    ui->TabelaSlow->setIconSize(RozmiarMiniatury());

    // After Cancel the dialog returns an empty text, which still lands in *nowe; callers must go
    // by the returned bool, not by the text.
    PytanieOSlowo = [this](const QString &stare, QString *nowe) {
        bool ok = false;
        *nowe = QInputDialog::getText(this, Tytul(), tr("Nowe słowo:"), QLineEdit::Normal, stare, &ok);
        return ok;
    };
    // The dialog gives an empty string when it is cancelled, which BOtworzKatalogClick takes as
    // "leave the open folder alone".
    WyborKatalogu = [this](const QString &biezacy) {
        return QFileDialog::getExistingDirectory(this, tr("Katalog obrazków"), biezacy);
    };

    // Every handler runs inside the boundary, as the viewer's do.
    connect(ui->BOtworzKatalog, &QPushButton::clicked, this, Chroniony([this] { BOtworzKatalogClick(); }));
    connect(ui->BPopraw, &QPushButton::clicked, this, Chroniony([this] { BPoprawClick(); }));
    connect(ui->BPoprawWszystkie, &QPushButton::clicked, this, Chroniony([this] { BPoprawWszystkieClick(); }));
    connect(ui->BZmienSlowo, &QPushButton::clicked, this, Chroniony([this] { BZmienSlowoClick(); }));
    connect(ui->BUsun, &QPushButton::clicked, this, Chroniony([this] { BUsunClick(); }));
    connect(ui->BOdtworz, &QPushButton::clicked, this, Chroniony([this] { BOdtworzClick(); }));
    // The play column works as a button in each row: a click there plays that row, while clicks in
    // other columns do no more than select.
    connect(ui->TabelaSlow, &QTableView::clicked, this, Chroniony([this](const QModelIndex &indeks) {
                if (indeks.column() == TModelSlow::KOdtworz)
                    Odtworz(indeks.row());
            }));
    connect(m_model, &TModelSlow::RaportZmieniony, this, Chroniony([this] { PokazRaport(); }));
    // Told after the editor has closed: a message box inside the editor's commit would have it
    // commit again when the box takes the focus.
    connect(m_model, &TModelSlow::GloskiOdrzucone, this, Chroniony([this](const QString &powod) { Blad(powod); }),
            Qt::QueuedConnection);
    // A reset shows every row again; the filter hides what it does not match anew.
    connect(m_model, &QAbstractItemModel::modelReset, this,
            Chroniony([this] { ZastosujFiltrGlosek(0, m_model->rowCount() - 1); }));
    // The signal carries a rectangle of cells. The filter depends on the sounds, so it runs again
    // only when the column KGloski lies between the first and last changed columns, and just for
    // the changed rows; a new thumbnail alone costs nothing here.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            Chroniony([this](const QModelIndex &od, const QModelIndex &do_) {
                if (od.column() <= TModelSlow::KGloski && do_.column() >= TModelSlow::KGloski)
                    ZastosujFiltrGlosek(od.row(), do_.row());
            }));
    WypelnijFiltrGlosek();
    auto filtrZeWskazan = [this] {
        TFiltrGlosek f;
        f.gloska = ui->CBGloska->currentData().toString();
        const int p = ui->CBPozycja->currentData().toInt();
        // The item "wszystkie" carries -1, which is no TPozycja; the position is then left unset,
        // and an unset position means any.
        if (p >= 0)
            f.pozycja = TPozycja(p);
        UstawFiltrGlosek(f);
    };
    // The signal is activated, which a user's choice sends and setCurrentIndex does not. That is
    // why the refilling done inside UstawFiltrGlosek does not call this handler again.
    connect(ui->CBGloska, qOverload<int>(&QComboBox::activated), this, Chroniony(filtrZeWskazan));
    connect(ui->CBPozycja, qOverload<int>(&QComboBox::activated), this, Chroniony(filtrZeWskazan));
    WypelnijFiltrKategorii();
    connect(ui->CBKategoria, qOverload<int>(&QComboBox::activated), this,
            Chroniony([this] { UstawFiltrKategorii(ui->CBKategoria->currentData().toString()); }));
    // The selection model is the one setModel made above; setting another model on the table would
    // replace it and leave this connection on the old one.
    connect(ui->TabelaSlow->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            Chroniony([this] { Q_EMIT WybranoSlowo(); }));

    // Changes come in bursts (a copy of many files, a rename in two steps): one reading after
    // the burst, well within the second a user waits.
    m_zegarZmian.setSingleShot(true);
    m_zegarZmian.setInterval(200);
    // Each change starts the timer again from zero, so Zmiany runs 200 ms after the last one:
    // changes at 0, 150 and 300 ms give a single reading at 500 ms.
    connect(&m_straznik, &QFileSystemWatcher::directoryChanged, &m_zegarZmian, qOverload<>(&QTimer::start));
    connect(&m_zegarZmian, &QTimer::timeout, this, Chroniony([this] { Zmiany(); }));

    // Recording the words and bringing in photos.
    m_panel = new TPanelNagran(this);

    // The therapist's way from the pictures to the children who see them.
    QAction *dzieci = menuBar()->addMenu(tr("&Dzieci"))->addAction(tr("&Profile i dzienniki…"));
    dzieci->setObjectName(QStringLiteral("AProfileDzieci"));
    connect(dzieci, &QAction::triggered, this, Chroniony([this] { PokazDzieci(); }));
}

// Also used after a language change, so the choice is restored from m_filtrGlosek and not from the
// boxes, which are emptied first.
void TFPracownia::WypelnijFiltrGlosek()
{
    const QSignalBlocker g(ui->CBGloska), p(ui->CBPozycja);
    ui->CBGloska->clear();
    ui->CBGloska->addItem(tr("wszystkie"), QString());
    for (const QString &gloska : GloskiCwiczone())
        ui->CBGloska->addItem(gloska, gloska);
    ui->CBPozycja->clear();
    ui->CBPozycja->addItem(tr("wszystkie"), -1);
    for (TPozycja poz : {TPozycja::Naglos, TPozycja::Srodglos, TPozycja::Wyglos})
        ui->CBPozycja->addItem(OpisPozycji(poz), int(poz));
    // findData gives -1 for a sound not in the list; qMax turns that into row 0, "wszystkie".
    ui->CBGloska->setCurrentIndex(qMax(0, ui->CBGloska->findData(m_filtrGlosek.gloska)));
    // An unset position is looked up as -1, the data of "wszystkie", so both boxes fall back to
    // their first item in the same way.
    ui->CBPozycja->setCurrentIndex(qMax(0, ui->CBPozycja->findData(m_filtrGlosek.pozycja ? int(*m_filtrGlosek.pozycja) : -1)));
}

// Takes the categories from the model, so it has to follow a reading of the folder. It may clear
// m_filtrKategorii; after a reading, callers therefore run ZastosujFiltrGlosek next, or rows
// hidden for the lost category would stay hidden.
void TFPracownia::WypelnijFiltrKategorii()
{
    const QSignalBlocker k(ui->CBKategoria);
    ui->CBKategoria->clear();
    ui->CBKategoria->addItem(tr("wszystkie"), QString());
    for (const QString &kategoria : m_model->Kategorie())
        ui->CBKategoria->addItem(kategoria, kategoria);
    // A category gone from the folder shows every word again, as the box says.
    const int i = ui->CBKategoria->findData(m_filtrKategorii);
    if (i < 0)
        m_filtrKategorii.clear();
    ui->CBKategoria->setCurrentIndex(qMax(0, i));
    // In a folder without categories the box would offer nothing but "wszystkie", so the box and
    // its label are hidden together.
    ui->LFiltrKategorii->setVisible(!m_model->Kategorie().isEmpty());
    ui->CBKategoria->setVisible(!m_model->Kategorie().isEmpty());
}

// The category is stored before the box is refilled, because the refill checks it against the
// folder: an unknown one becomes "every word" before the rows are filtered by it.
void TFPracownia::UstawFiltrKategorii(const QString &kategoria)
{
    m_filtrKategorii = kategoria;
    WypelnijFiltrKategorii();
    ZastosujFiltrGlosek(0, m_model->rowCount() - 1);
    WybierzWidoczny();
}

// Follows the same order as the category filter: check the value, show it in the boxes, hide the
// rows, then move the selection off a hidden word.
void TFPracownia::UstawFiltrGlosek(const TFiltrGlosek &filtr)
{
    m_filtrGlosek = filtr;
    // A sound that is not one of ours lets every sound through, as the combo box shows it.
    if (!GloskiCwiczone().contains(m_filtrGlosek.gloska))
        m_filtrGlosek.gloska.clear();
    WypelnijFiltrGlosek();
    ZastosujFiltrGlosek(0, m_model->rowCount() - 1);
    WybierzWidoczny();
}

void TFPracownia::WybierzWidoczny()
{
    // What "Zmień słowo…" and "Usuń" act on is a word the adult can see.
    if (WierszWidoczny(BiezacyWiersz()))
        return;
    // With rows 0 and 1 hidden and row 2 shown, the loop stops at 2. When the filter hides every
    // row it runs to rowCount, and -1 clears the selection, so the actions on the selected word
    // find none.
    int wiersz = 0;
    while (wiersz < m_model->rowCount() && !WierszWidoczny(wiersz))
        ++wiersz;
    WybierzWiersz(wiersz < m_model->rowCount() ? wiersz : -1);
}

bool TFPracownia::WierszWidoczny(int wiersz) const
{
    // The range is checked first because BiezacyWiersz gives -1 for no selection; that counts as
    // not visible and makes WybierzWidoczny look for a word.
    return wiersz >= 0 && wiersz < m_model->rowCount() && !ui->TabelaSlow->isRowHidden(wiersz);
}

// A row is shown when both filters accept it. Callers pass rowCount() - 1 as the end, which is -1
// for an empty table, and the loop then does not run.
void TFPracownia::ZastosujFiltrGlosek(int od, int do_)
{
    for (int i = qMax(0, od); i <= do_ && i < m_model->rowCount(); ++i) {
        // The slash in the prefix test keeps to whole folder names: the filter "Las" takes "Las"
        // and "Las/Ptaki" but not "Lasy".
        const QString &kategoria = m_model->Slowo(i).kategoria;
        const bool wKategorii = m_filtrKategorii.isEmpty() || kategoria == m_filtrKategorii
                                || kategoria.startsWith(m_filtrKategorii + QLatin1Char('/'));
        ui->TabelaSlow->setRowHidden(i, !wKategorii || !m_filtrGlosek.Pasuje(m_model->Gloski(i)));
    }
}

void TFPracownia::PokazStanyDziecka(const QString &nazwa)
{
    // The child's whole log, read when the child is chosen: the states are the game's own, up to now.
    m_model->UstawDziecko(nazwa, nazwa.isEmpty() ? QHash<QString, THarmonogram::TSlowo>()
                                                 : StanySlow(CzytajSesje(KatalogDziennika(nazwa))));
    // The two columns appear and vanish together; the constructor hides them until a child's name
    // arrives here.
    for (const int k : {int(TModelSlow::KStan), int(TModelSlow::KSesjeTrafione)})
        ui->TabelaSlow->setColumnHidden(k, nazwa.isEmpty());
}

// The children's window is made once and kept, with this window as its parent, which deletes it.
// Its list is read again at each opening, as the profiles may have changed meanwhile.
void TFPracownia::PokazDzieci()
{
    if (!m_dzieci) {
        m_dzieci = new TFDzieci(this);
        // A new child begins with the folder open here, the one the adult has just prepared.
        m_dzieci->KatalogNowego = [this] { return Katalog().isEmpty() ? TProfil::Domyslny().opcje.katalog : Katalog(); };
        connect(m_dzieci, &TFDzieci::OtworzKatalog, this, Chroniony([this](const QString &katalog) {
                    OtworzKatalog(katalog);
                    raise();
                    activateWindow();
                }));
        connect(m_dzieci, &TFDzieci::WybranoDziecko, this, Chroniony([this](const QString &nazwa) { PokazStanyDziecka(nazwa); }));
        // A child chosen while the window was being made was announced before the connection above
        // existed, so the first state is fetched by hand.
        PokazStanyDziecka(m_dzieci->Wybrany());
    }
    m_dzieci->OdswiezListe();
    m_dzieci->show();
    m_dzieci->raise();
    m_dzieci->activateWindow();
}

// Defined here and not in the header because the unique_ptr needs the complete Ui::TFPracownia to
// delete it, and the header only declares that class.
TFPracownia::~TFPracownia() = default;

// The items of the combo boxes are added in code, so retranslateUi does not reach them; they are
// filled again with the filters kept. The title is set after it for the same reason.
void TFPracownia::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(Tytul());
        WypelnijFiltrGlosek();
        WypelnijFiltrKategorii();
    }
}

void TFPracownia::OtworzKatalog(const QString &katalog)
{
    // The old folders are let go before the new one is read, so their later changes no longer
    // start the timer. The check for an empty list spares Qt's warning about removing nothing.
    if (!m_straznik.directories().isEmpty())
        m_straznik.removePaths(m_straznik.directories());
    ui->LKatalog->setText(katalog);
    m_model->Wczytaj(katalog);
    WypelnijFiltrKategorii();
    // Needed even if the reading resets the model and so filters the rows already: that would
    // happen before WypelnijFiltrKategorii could drop a category the new folder lacks.
    ZastosujFiltrGlosek(0, m_model->rowCount() - 1);
    Obserwuj();
    // Row 0 is only a first guess; WybierzWidoczny moves the selection on when the filter hides
    // that row.
    if (m_model->rowCount() > 0)
        WybierzWiersz(0);
    WybierzWidoczny();
}

// The watcher does not look into subfolders, so each category's folder is added beside the main
// one. A path that is not a folder is left out.
void TFPracownia::Obserwuj()
{
    QStringList foldery;
    if (QFileInfo(Katalog()).isDir())
        foldery << Katalog();
    for (const QString &kategoria : m_model->Kategorie())
        foldery << FolderKategorii(Katalog(), kategoria);
    const QStringList obserwowane = m_straznik.directories();
    // Qt drops a watched folder once it is deleted and leaves out one it could not add, so the
    // lists then differ and everything is watched anew. When they are equal, nothing is touched.
    if (obserwowane == foldery)
        return;
    if (!obserwowane.isEmpty())
        m_straznik.removePaths(obserwowane);
    if (!foldery.isEmpty())
        m_straznik.addPaths(foldery);
}

QString TFPracownia::Katalog() const
{
    return m_model->Katalog();
}

// The selected word is remembered by its key because rows shift: when a file for a new word
// appears, the word in row 4 may now be in row 5.
void TFPracownia::Zmiany()
{
    const QString slowo = BiezaceSlowo();
    m_model->Odswiez();
    WypelnijFiltrKategorii();
    ZastosujFiltrGlosek(0, m_model->rowCount() - 1);
    // A folder removed and made again is a new one to the watcher; a new category is watched too.
    Obserwuj();
    const int wiersz = m_model->WierszSlowa(slowo);
    // When the word is gone, qMin gives 0 if there are rows and -1 for an empty table, which
    // clears the selection.
    WybierzWiersz(wiersz >= 0 ? wiersz : qMin(0, m_model->rowCount() - 1));
    WybierzWidoczny();
}

int TFPracownia::BiezacyWiersz() const
{
    // An empty list of rows becomes -1, the value that WybierzWiersz, WierszWidoczny and Odtworz
    // all take as "no word".
    const QModelIndexList wybrane = ui->TabelaSlow->selectionModel()->selectedRows();
    return wybrane.isEmpty() ? -1 : wybrane.first().row();
}

QString TFPracownia::BiezaceSlowo() const
{
    const int wiersz = BiezacyWiersz();
    return wiersz < 0 ? QString() : KluczSlowa(m_model->Slowo(wiersz));
}

// A row out of range is a request to clear the selection, not an error; callers rely on it when a
// search gives -1 or the table has become empty.
void TFPracownia::WybierzWiersz(int wiersz)
{
    if (wiersz < 0 || wiersz >= m_model->rowCount()) {
        ui->TabelaSlow->clearSelection();
        return;
    }
    ui->TabelaSlow->selectRow(wiersz);
}

// The folder is read first and the row looked up afterwards, since the reading may move the word.
// If the word is no longer there, the selection is left as the reading made it.
void TFPracownia::OdswiezSlowo(const QString &slowo)
{
    m_model->Odswiez();
    const int wiersz = m_model->WierszSlowa(slowo);
    if (wiersz >= 0) {
        m_model->OdswiezWiersz(wiersz);
        WybierzWiersz(wiersz);
    }
}

// m_uwagi and the list are replaced together: each item keeps its index into m_uwagi, and
// BPoprawClick uses that index to find the finding. Changing one without the other would mend the
// wrong finding.
void TFPracownia::PokazRaport()
{
    const TBadanie &b = m_model->Badanie();
    m_uwagi = m_model->Raport();
    // Read before clear(), which loses the current row. It is put back by number, so after a fix
    // the selection rests on whatever finding now has that place.
    const int wybrana = ui->ListaUwag->currentRow();
    ui->ListaUwag->clear();
    QString tekst;
    if (!b.czytelny) {
        tekst = tr("Nie da się odczytać katalogu: %1").arg(b.blad);
    } else if (m_uwagi.isEmpty()) {
        // No findings yet is not the same as all in order: until the model says it is ready, the
        // text tells that the files are still being checked.
        tekst = m_model->Gotowe() ? tr("Wszystko w porządku: %n słów, każde z obrazkiem i nagraniem.", nullptr, int(b.slowa.size()))
                                  : tr("%n słów. Sprawdzanie plików…", nullptr, int(b.slowa.size()));
    } else {
        // One translated text can take a single %n, so the words and the findings are counted in
        // two texts of their own, each with its plural form, and then joined.
        tekst = tr("%1, %2.").arg(tr("%n słów", nullptr, int(b.slowa.size())), tr("%n uwag", nullptr, int(m_uwagi.size())));
        if (!m_model->Gotowe())
            tekst += tr(" Sprawdzanie plików…");
    }
    ui->LRaport->setText(tekst);
    for (int i = 0; i < m_uwagi.size(); ++i) {
        const TUwaga &u = m_uwagi.at(i);
        // The files, then what is wrong with them in a sentence: a tab would show as nothing
        // here and run the two together.
        auto *pozycja = new QListWidgetItem(tr("%1 – %2", "the files of a finding – its sentence").arg(Pliki(u), OpisUwagi(u.rodzaj)),
                                            ui->ListaUwag);
        pozycja->setData(Qt::UserRole, i);
    }
    if (wybrana >= 0 && wybrana < ui->ListaUwag->count())
        ui->ListaUwag->setCurrentRow(wybrana);
    // The buttons depend only on there being findings, not on whether these can be mended; a
    // refusal is told after the click.
    ui->BPopraw->setEnabled(!m_uwagi.isEmpty());
    ui->BPoprawWszystkie->setEnabled(!m_uwagi.isEmpty());
    Q_EMIT RaportPokazany();
}

void TFPracownia::Blad(const QString &tekst)
{
    QMessageBox::warning(this, Tytul(), tekst);
}

// Keeps the question readable however long the plan is: for 20 steps it shows 15 and a line for
// the other 5, and the whole list goes into the box's details. Cancel is the default, so a stray
// Enter changes nothing.
bool TFPracownia::Potwierdz(const QString &naglowek, const QStringList &kroki)
{
    constexpr int Widocznych = 15;
    QStringList linie;
    for (int i = 0; i < kroki.size() && i < Widocznych; ++i)
        linie << QStringLiteral("• ") + kroki.at(i);
    if (kroki.size() > Widocznych)
        linie << tr("… i jeszcze %n", nullptr, int(kroki.size() - Widocznych));
    QMessageBox box(QMessageBox::Question, Tytul(), naglowek + QStringLiteral("\n\n") + linie.join(QLatin1Char('\n')),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("PodgladPoprawek"));
    if (kroki.size() > Widocznych)
        box.setDetailedText(kroki.join(QLatin1Char('\n')));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void TFPracownia::BOtworzKatalogClick()
{
    const QString katalog = WyborKatalogu(Katalog());
    if (!katalog.isEmpty())
        OtworzKatalog(katalog);
}

void TFPracownia::BPoprawClick()
{
    const QListWidgetItem *pozycja = ui->ListaUwag->currentItem();
    if (!pozycja) {
        Blad(tr("Wybierz uwagę z raportu."));
        return;
    }
    // A copy, because reading the folder again redraws the report and replaces m_uwagi while this
    // finding is still needed.
    const TUwaga uwaga = m_uwagi.value(pozycja->data(Qt::UserRole).toInt());
    if (PoprawNagraniemLubZdjeciem(uwaga))
        return;
    const TPoprawka plan = PlanujPoprawke(FolderUwagi(uwaga), uwaga);
    if (!plan.Mozliwa()) {
        Blad(plan.odmowa);
        return;
    }
    QStringList kroki;
    for (const TKrokPoprawki &k : plan.kroki)
        kroki << k.Opis();
    if (!Potwierdz(tr("Poprawka zrobi to:"), kroki))
        return;
    QString blad;
    const bool udana = WykonajPoprawke(FolderUwagi(uwaga), plan, &blad);
    // Read again whether or not the fix worked, and before the error is shown, so that the table
    // behind the message shows the files as they are now.
    m_model->Odswiez();
    if (!udana)
        Blad(blad);
}

QString TFPracownia::FolderUwagi(const TUwaga &uwaga) const
{
    return FolderKategorii(Katalog(), uwaga.kategoria);
}

// The file is compared by the bytes of its name together with the category, since two categories
// can hold files of the same name. Either the picture or the recording may match, as a finding can
// be about just one of them.
int TFPracownia::WierszUwagi(const TUwaga &uwaga) const
{
    if (uwaga.pliki.isEmpty())
        return -1;
    const QByteArray &plik = uwaga.pliki.first().bajty;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        const TSlowo &s = m_model->Slowo(i);
        if (s.kategoria == uwaga.kategoria && (s.obrazek.bajty == plik || s.nagranie.bajty == plik))
            return i;
    }
    return -1;
}

// True means the finding has been dealt with here, even when that was only the message that its
// word is gone; BPoprawClick then makes no plan. False sends it on to PlanujPoprawke.
bool TFPracownia::PoprawNagraniemLubZdjeciem(const TUwaga &uwaga)
{
    const bool nagranie = uwaga.rodzaj == TRodzajUwagi::BrakNagrania || uwaga.rodzaj == TRodzajUwagi::UszkodzoneNagranie
                          || uwaga.rodzaj == TRodzajUwagi::CicheNagranie;
    const bool zdjecie = uwaga.rodzaj == TRodzajUwagi::BrakObrazka || uwaga.rodzaj == TRodzajUwagi::UszkodzonyObrazek;
    if (!nagranie && !zdjecie)
        return false;
    const int wiersz = WierszUwagi(uwaga);
    if (wiersz < 0) {
        Blad(tr("Tego słowa już nie ma w katalogu."));
        return true;
    }
    // The word in the table is the one the bar names and the take is for: the finding's, not
    // whichever row was selected before.
    WybierzWiersz(wiersz);
    ui->TabelaSlow->scrollTo(m_model->index(wiersz, 0));
    const QString slowo = KluczSlowa(m_model->Slowo(wiersz));
    if (nagranie)
        m_panel->NagrajSlowo(slowo);
    else
        m_panel->DodajZdjecieSlowa(slowo);
    return true;
}

void TFPracownia::BPoprawWszystkieClick()
{
    // plany and foldery run in step: entry i of one belongs to entry i of the other. Both are
    // filled after the refused plans are skipped, so three findings with the second refused give
    // two entries in each.
    QList<TPoprawka> plany;
    QStringList foldery;
    QStringList kroki;
    for (const TUwaga &u : std::as_const(m_uwagi)) {
        const TPoprawka plan = PlanujPoprawke(FolderUwagi(u), u);
        if (!plan.Mozliwa())
            continue;
        plany.append(plan);
        foldery.append(FolderUwagi(u));
        for (const TKrokPoprawki &k : plan.kroki)
            kroki << k.Opis();
    }
    if (plany.isEmpty()) {
        Blad(tr("Żadnej z uwag nie da się poprawić samoczynnie."));
        return;
    }
    if (!Potwierdz(tr("Poprawki zrobią to:"), kroki))
        return;
    // One failed fix does not stop the rest; the errors are gathered and shown in one message
    // after the folder has been read again.
    QStringList bledy;
    for (qsizetype i = 0; i < plany.size(); ++i) {
        QString blad;
        if (!WykonajPoprawke(foldery.at(i), plany.at(i), &blad))
            bledy << blad;
    }
    m_model->Odswiez();
    if (!bledy.isEmpty())
        Blad(bledy.join(QLatin1Char('\n')));
}

void TFPracownia::BZmienSlowoClick()
{
    const int wiersz = BiezacyWiersz();
    if (wiersz < 0)
        return;
    // A copy, not a reference: the category is still needed after Odswiez has read the words anew.
    const TSlowo slowo = m_model->Slowo(wiersz);
    QString nowe;
    if (!PytanieOSlowo(slowo.slowo, &nowe))
        return;
    QString blad;
    if (!ZmienSlowo(m_model->FolderWiersza(wiersz), slowo, nowe, &blad)) {
        Blad(blad);
        return;
    }
    m_model->Odswiez();
    // The new name may sort elsewhere, so the word is looked for by its new key: "kot" in
    // "Zwierzęta" renamed to "pies" is sought as "Zwierzęta/pies".
    WybierzWiersz(m_model->WierszSlowa(SciezkaWzgledna(slowo.kategoria, nowe)));
}

void TFPracownia::BUsunClick()
{
    const int wiersz = BiezacyWiersz();
    if (wiersz < 0)
        return;
    const TSlowo slowo = m_model->Slowo(wiersz);
    QStringList pliki;
    // A word may lack its picture or its recording, so only the files it has are named in the
    // question.
    for (const TPlikFolderu *f : {&slowo.obrazek, &slowo.nagranie})
        if (!f->Pusty())
            pliki << tr("„%1”").arg(f->nazwa);
    if (QMessageBox::question(this, Tytul(),
                              tr("Przenieść słowo „%1” do kosza (%2)?").arg(slowo.slowo, pliki.join(QStringLiteral(", "))),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    QString blad;
    const bool udane = UsunSlowo(m_model->FolderWiersza(wiersz), slowo, &blad);
    m_model->Odswiez();
    // The word after the removed one moves into its row and is selected. Removing row 4 of 5
    // leaves rows 0 to 3, so qMin picks 3; removing the only word gives -1 and clears the
    // selection.
    WybierzWiersz(qMin(wiersz, m_model->rowCount() - 1));
    if (!udane)
        Blad(blad);
}

void TFPracownia::BOdtworzClick()
{
    Odtworz(BiezacyWiersz());
}

// Serves both the button and the play column. The button passes -1 when nothing is selected, which
// ends here without a message.
void TFPracownia::Odtworz(int wiersz)
{
    if (wiersz < 0 || wiersz >= m_model->rowCount())
        return;
    const TSlowo &s = m_model->Slowo(wiersz);
    // The path below is built from the name as text, so a recording whose name is not marked utf8
    // is not played, nor is a missing one or one without the nagranieWav mark.
    if (s.nagranie.Pusty() || !s.nagranieWav || !s.nagranie.utf8)
        return;
    // The viewer's own player: what plays here is what the child will hear, and a recording it
    // cannot play gives its beep.
    TDzwiekSystemowy::Instancja().Graj(QDir(m_model->FolderWiersza(wiersz)).filePath(s.nagranie.nazwa));
}

// The workshop's meta-objects are compiled with its own code, so that the viewer, which
// links none of it, does not pull the workshop in with the rest of the library's moc output.
#include "moc_upracownia.cpp"
