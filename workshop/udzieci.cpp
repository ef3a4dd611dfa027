/*
 * Keeps a list of child profiles and, for the chosen one, an options form, a set of words and a
 * log of sittings. Choosing a child reads the profile into m_profil and m_zPliku, fills the
 * widgets from it and announces the child with WybranoDziecko. From then on a change in a widget
 * runs ZapiszZmiane, which writes the difference between those two copies, while m_wypelnianie
 * marks the times when the code itself is filling widgets and nothing may be saved. The log is
 * read when its tab is in front and held in m_sesje; PokazOkres cuts the chosen period out of it
 * and fills the tables, the plots and the lists that the exports write. Questions to the adult go
 * through callable members such as WyborPliku, whose empty or false answer means that the action
 * stops.
 */
#include "workshop/udzieci.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QCheckBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QSet>
#include <QStandardPaths>
#include <QToolButton>

#include <algorithm>

#include "podstawa/granica.h"
#include "podstawa/jezyk.h"
#include "podstawa/nazwy_obrazkow.h"
#include "profil/dziennik.h"
#include "profil/nazwa_profilu.h"
#include "sound/dzwiek_systemowy.h"
#include "profil/zestaw.h"
#include "ui_udzieci.h"
#include "workshop/dziennik_plik.h"
#include "workshop/eksport_dziennika.h"
#include "workshop/zestaw_plik.h"
#include "workshop/raport.h"

namespace {

// The colours a profile keeps (profil/tprofil.cpp writes them by these names).
const QColor Czarny(0, 0, 0), Czerwony(255, 0, 0), Zielony(0, 128, 0), Kasztanowy(128, 0, 0);

// The value goes in as a QVariant and not as text, so a column of numbers sorts by size: 9 comes
// before 10, where text would put "10" first. The caller gets a new item that no table owns yet;
// setItem hands it over.
QTableWidgetItem *Komorka(const QVariant &wartosc, Qt::Alignment wyrownanie = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *k = new QTableWidgetItem;
    k->setData(Qt::DisplayRole, wartosc);
    k->setTextAlignment(wyrownanie);
    return k;
}

// A word's state sorts by how far the word has come, not by its name's letters.
class TKomorkaStanu : public QTableWidgetItem
{
public:
    explicit TKomorkaStanu(THarmonogram::TStan stan)
    {
        setData(Qt::DisplayRole, StanPoLudzku(stan));
        // The state's number lies beside the shown text, and operator< compares these numbers. A
        // reordering of THarmonogram::TStan would therefore reorder the sorted column too.
        setData(Qt::UserRole, int(stan));
        setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // A cell with no number under Qt::UserRole counts as 0 here, so the column should hold cells
    // of this class throughout, as PokazOkres fills it.
    bool operator<(const QTableWidgetItem &inna) const override { return data(Qt::UserRole).toInt() < inna.data(Qt::UserRole).toInt(); }
};
// The picture folder of a profile as the files name it.
QString KatalogProfilu(const TProfil &profil)
{
    // The profile holds the folder with the system's separators (BDodajClick and
    // BWybierzKatalogClick convert it so); the folder functions used here get it with forward
    // slashes.
    return QDir::fromNativeSeparators(profil.opcje.katalog);
}

// A set's picture as the list of words shows it: its category before its stem.
QString NazwaNaLiscie(const QString &obrazek)
{
    // "Zwierzęta/kot.jpg" becomes "Zwierzęta/kot". With no dot the position is -1, and with a dot
    // as the first character it is 0; both leave the name whole, so that the result is not empty.
    const int kropka = int(obrazek.lastIndexOf(QLatin1Char('.')));
    return kropka > 0 ? obrazek.left(kropka) : obrazek;
}

// Hours appear from 3600 seconds on. 3725 gives 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60
// = 5, shown as "1:02:05"; 125 gives "2:05". The leading part is not padded, the later ones have
// two digits.
QString CzasTrwania(qint64 sekundy)
{
    if (sekundy >= 3600)
        return QStringLiteral("%1:%2:%3").arg(sekundy / 3600).arg(sekundy / 60 % 60, 2, 10, QLatin1Char('0')).arg(sekundy % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(sekundy / 60).arg(sekundy % 60, 2, 10, QLatin1Char('0'));
}

// A score as the adult chose it in the viewer.
QString OcenaPoLudzku(TOcena ocena)
{
    // There is no default branch, so a compiler that checks enum switches can point at a score
    // added later. Brak leaves the switch and takes the text after it.
    switch (ocena) {
    case TOcena::Prawidlowo:
        return TFDzieci::tr("prawidłowo");
    case TOcena::Deformacja:
        return TFDzieci::tr("deformacja");
    case TOcena::Substytucja:
        return TFDzieci::tr("substytucja");
    case TOcena::Elizja:
        return TFDzieci::tr("elizja");
    case TOcena::Brak:
        break;
    }
    return TFDzieci::tr("brak próby");
}

} // namespace

TFDzieci::TFDzieci(QWidget *rodzic)
    : QWidget(rodzic, Qt::Window)
    , ui(new Ui::TFDzieci)
{
    // The widgets exist from this call on; the settings and connections below reach into them
    // through ui.
    ui->setupUi(this);
    // The workshop's own window ends the program; this one closing leaves it open.
    setAttribute(Qt::WA_QuitOnClose, false);
    katalogProgramu = QCoreApplication::applicationDirPath();
    // The dialogs sit in members that can be assigned, so the methods below ask without knowing
    // how the answer is got. An empty path means that the adult cancelled.
    WyborKatalogu = [this](const QString &biezacy) {
        return QFileDialog::getExistingDirectory(this, tr("Katalog obrazków dziecka"), biezacy);
    };
    WyborPliku = [this](const QString &proponowany, const QString &filtr) {
        return QFileDialog::getSaveFileName(this, tr("Zapisz jako"), proponowany, filtr);
    };
    // BDodajClick asks for the folder when a profile is made, not when the window opens; an empty
    // answer leaves the folder that the default profile already has.
    KatalogNowego = [] { return TProfil::Domyslny().opcje.katalog; };
    // The starting folder is read from m_katalogEksportu at the time of the call, which is why
    // both imports call KatalogEksportu first to fill it.
    WyborPlikuDoOtwarcia = [this](const QString &filtr) {
        return QFileDialog::getOpenFileName(this, tr("Otwórz"), m_katalogEksportu, filtr);
    };
    // Two different answers: false means cancelled and ends the import, while true with an empty
    // name means that the set is to be imported without a profile.
    PytanieOImie = [this](QString *imie) {
        bool ok = false;
        *imie = QInputDialog::getText(this, tr("Importuj zestaw"),
                                      tr("Imię dziecka, dla którego utworzyć profil z tym zestawem (puste: bez profilu):"),
                                      QLineEdit::Normal, QString(), &ok);
        return ok;
    };
    // On Cancel the caller's variable is left untouched and false is returned; it is written after
    // OK alone.
    PytanieONagrania = [this](bool *zNagraniami) {
        QMessageBox pytanie(QMessageBox::Question, tr("Eksportuj dziennik"),
                            tr("Zapisać sesje dziecka „%1” w jednym pliku?").arg(Wybrany()), QMessageBox::Ok | QMessageBox::Cancel, this);
        // Recordings of a child's voice leave the computer only when the adult asks for them.
        auto *nagrania = new QCheckBox(tr("z nagraniami"));
        nagrania->setChecked(false);
        pytanie.setCheckBox(nagrania);
        if (pytanie.exec() != QMessageBox::Ok)
            return false;
        *zNagraniami = nagrania->isChecked();
        return true;
    };

    NaglowkiSlow();
    for (QTableWidget *t : {ui->TabelaSesji, ui->TabelaSlowDziennika, ui->TabelaGlosek}) {
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    }
    // QSplitter keeps a stretch factor in the size policy of the widget at that index. The widgets
    // now at 2 and 3 therefore keep their factors when the table of tries is inserted before them
    // below.
    ui->PodzialDziennika->setStretchFactor(0, 2);
    ui->PodzialDziennika->setStretchFactor(1, 2);
    ui->PodzialDziennika->setStretchFactor(2, 3);
    ui->PodzialDziennika->setStretchFactor(3, 3);
    // The table's nine columns want more of the width than the plot.
    ui->PodzialGlosek->setStretchFactor(0, 3);
    ui->PodzialGlosek->setStretchFactor(1, 2);
    // The starting sizes have the same 3 to 2 proportion as the stretch factors, so the first
    // layout and later resizing agree.
    ui->PodzialGlosek->setSizes({600, 400});
    ui->PanelGlosek->hide();
    // The chosen sitting's tries, below its row, with the child's recordings to play.
    m_tabelaProb = new QTableWidget(0, 3, this);
    m_tabelaProb->setObjectName(QStringLiteral("TabelaProb"));
    NaglowkiProb();
    m_tabelaProb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelaProb->verticalHeader()->setVisible(false);
    m_tabelaProb->horizontalHeader()->setStretchLastSection(true);
    m_tabelaProb->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The splitter becomes the table's parent here and places it third. It is hidden again right
    // after, until PokazProby has a sitting with tries to show.
    ui->PodzialDziennika->insertWidget(2, m_tabelaProb);
    m_tabelaProb->hide();
    connect(ui->TabelaSesji, &QTableWidget::itemSelectionChanged, this, Chroniony([this] { PokazProby(); }));
    // The export of sounds and its panel stay out of sight until PokazOkres finds m_saProby set.
    ui->BEksportGlosekCsv->hide();

    // OdswiezListe blocks this signal while it refills the list and calls ProfilWybrany itself, so
    // a refill is handled once and not once for each step of it.
    connect(ui->ListaProfili, &QListWidget::currentTextChanged, this, Chroniony([this] { ProfilWybrany(); }));
    // textEdited comes from typing and not from setText, so a name put in by ProfilWybrany is not
    // checked here. An emptied field clears the message.
    connect(ui->EImie, &QLineEdit::textEdited, this, Chroniony([this](const QString &imie) {
                // Said while the name is typed, before anything is made.
                const QString blad = imie.isEmpty() ? QString() : BladNazwyProfilu(imie);
                Komunikat(blad, !blad.isEmpty());
            }));
    connect(ui->EImie, &QLineEdit::returnPressed, this, Chroniony([this] { BDodajClick(); }));
    connect(ui->BDodaj, &QPushButton::clicked, this, Chroniony([this] { BDodajClick(); }));
    connect(ui->BZmienImie, &QPushButton::clicked, this, Chroniony([this] { BZmienImieClick(); }));
    connect(ui->BUsun, &QPushButton::clicked, this, Chroniony([this] { BUsunClick(); }));
    connect(ui->BUruchom, &QPushButton::clicked, this, Chroniony([this] { BUruchomClick(); }));
    connect(ui->BPokazMi, &QPushButton::clicked, this, Chroniony([this] { BPokazMiClick(); }));
    connect(ui->BEksportujZestaw, &QPushButton::clicked, this, Chroniony([this] { BEksportujZestawClick(); }));
    connect(ui->BImportujZestaw, &QPushButton::clicked, this, Chroniony([this] { BImportujZestawClick(); }));
    connect(ui->BEksportujDziennik, &QPushButton::clicked, this, Chroniony([this] { BEksportujDziennikClick(); }));
    connect(ui->BImportujDziennik, &QPushButton::clicked, this, Chroniony([this] { BImportujDziennikClick(); }));
    connect(ui->BWybierzKatalog, &QPushButton::clicked, this, Chroniony([this] { BWybierzKatalogClick(); }));
    connect(ui->BOtworzWPracowni, &QPushButton::clicked, this, Chroniony([this] { Q_EMIT OtworzKatalog(m_profil.opcje.katalog); }));

    // Every option is saved as it changes: what the form shows is what the child gets.
    for (QCheckBox *c : {ui->CBGlos, ui->CBNazwy, ui->CBWielokrotnie, ui->CBLista, ui->CBPelnyEkran, ui->CBBlokada, ui->CBSkanowanie,
                          ui->CBOcenaProb, ui->CBNagrywanieProb, ui->CBDotkniecie})
        connect(c, &QCheckBox::toggled, this, Chroniony([this] { ZapiszZmiane(); }));
    // Turning on one button turns off another in its group, and both send toggled. The button
    // turned on is the one that saves, by which time the group already has its new state.
    for (QRadioButton *r : {ui->RBLosowo, ui->RBAlfabetycznie, ui->RBCzarny, ui->RBCzerwony, ui->RBZielony, ui->RBKasztanowy,
                            ui->RBMale, ui->RBSrednie, ui->RBDuze, ui->RBTimesNewRoman, ui->RBArial, ui->RBArialBlack})
        connect(r, &QRadioButton::toggled, this, Chroniony([this](bool wlaczony) {
                    // The button turned off in the same group notifies too; one save is enough.
                    if (wlaczony)
                        ZapiszZmiane();
                }));
    // These also signal when PokazProfil sets their values; ZapiszZmiane then returns at once
    // because m_wypelnianie is set. The same holds for the boxes and lists connected below.
    for (QSpinBox *s : {ui->SBObrazki, ui->SBKrok})
        connect(s, &QSpinBox::valueChanged, this, Chroniony([this] { ZapiszZmiane(); }));
    // toggled comes when the state changes and not when the same state is set again, so
    // PokazProfil sets the enabled state itself as well.
    connect(ui->CBSkanowanie, &QCheckBox::toggled, ui->SBKrok, &QWidget::setEnabled);
    connect(ui->CBPodpowiedzi, &QComboBox::currentIndexChanged, this, Chroniony([this] { ZapiszZmiane(); }));
    // The index is at once the page of StronyZestawu and the number of a TRodzajZestawu. The three
    // orders must match, or the page shown and the kind saved would differ.
    connect(ui->CBRodzajZestawu, &QComboBox::currentIndexChanged, this, Chroniony([this](int i) {
                ui->StronyZestawu->setCurrentIndex(i);
                ZapiszZmiane();
            }));
    for (QListWidget *l : {ui->ListaKategoriiZestawu, ui->ListaSlowZestawu})
        connect(l, &QListWidget::itemChanged, this, Chroniony([this] { ZapiszZmiane(); }));
    for (QComboBox *c : {ui->CBFiltrKategorii, ui->CBFiltrGloski, ui->CBFiltrPozycji})
        connect(c, &QComboBox::currentIndexChanged, this, Chroniony([this] { ZapiszZmiane(); }));
    // textEdited again and not textChanged: PokazZestaw puts the saved filter in with setText,
    // which must not count as the adult's change.
    connect(ui->EFiltrNazwy, &QLineEdit::textEdited, this, Chroniony([this] { ZapiszZmiane(); }));
    // This box is a way of looking at the log and not an option of the profile, so it redraws the
    // period and saves nothing.
    connect(ui->CBTylkoZestaw, &QCheckBox::toggled, this, Chroniony([this] { PokazOkres(); }));

    // A child's log is not read while its tab is behind the others; coming to the tab is what
    // brings it in.
    connect(ui->Zakladki, &QTabWidget::currentChanged, this, Chroniony([this] { WczytajDziennikJesliTrzeba(); }));
    // The methods that set both dates raise m_wypelnianie first and draw once at the end. Without
    // it the first date set would draw a period with the second one still old.
    for (QDateEdit *d : {ui->DataOd, ui->DataDo})
        connect(d, &QDateEdit::dateChanged, this, Chroniony([this] {
                    if (!m_wypelnianie)
                        PokazOkres();
                }));
    // WczytajDziennik puts both dates back to the span of the log, which is what makes this the
    // whole period.
    connect(ui->BCalyOkres, &QPushButton::clicked, this, Chroniony([this] {
                m_dziennikDla.clear();
                WczytajDziennik();
            }));
    connect(ui->BOdswiez, &QPushButton::clicked, this, Chroniony([this] {
                // New sittings since: read again, the period kept.
                const QDate od = ui->DataOd->date(), do_ = ui->DataDo->date();
                // This call resets both dates, so they are copied before it and put back after it
                // under m_wypelnianie. PokazOkres then draws the kept period.
                WczytajDziennik();
                m_wypelnianie = true;
                ui->DataOd->setDate(od);
                ui->DataDo->setDate(do_);
                m_wypelnianie = false;
                PokazOkres();
                // Sent though the child is the same: the log has been read anew, and a listener
                // that shows something drawn from it can do the same.
                Q_EMIT WybranoDziecko(Wybrany());
            }));
    connect(ui->BEksportCsv, &QPushButton::clicked, this, Chroniony([this] { BEksportCsvClick(); }));
    connect(ui->BEksportPdf, &QPushButton::clicked, this, Chroniony([this] { BEksportPdfClick(); }));
    connect(ui->BEksportGlosekCsv, &QPushButton::clicked, this, Chroniony([this] { BEksportGlosekCsvClick(); }));
    connect(ui->WyborSesjiGlosek, &QComboBox::currentIndexChanged, this, Chroniony([this] { PokazGloski(); }));

    // Last, because it fills the form and so needs the callbacks, the headings and the table of
    // tries to be in place.
    OdswiezListe();
}

TFDzieci::~TFDzieci() = default;

// The event also comes when the window loses focus, hence the isActiveWindow test. Coming back is
// cheap when nothing has changed, because ProfilWybrany compares the file's time stamp before it
// reads.
void TFDzieci::changeEvent(QEvent *zdarzenie)
{
    // The viewer may have made a profile or saved its options meanwhile (its settings' OK): the
    // form shows the files as they are now before the adult changes anything.
    if (zdarzenie->type() == QEvent::ActivationChange && isActiveWindow())
        WGranicy([this] { OdswiezListe(); });
    if (zdarzenie->type() == QEvent::LanguageChange) {
        WGranicy([this] {
            // retranslateUi renews the texts that come from the form. Those set in code follow by
            // hand: both sets of headings, the "wszystkie" entries of the filters, and the log's
            // cells and summary when a log is held.
            ui->retranslateUi(this);
            NaglowkiSlow();
            NaglowkiProb();
            PokazZestaw();
            if (!m_dziennikDla.isEmpty())
                PokazOkres();
        });
    }
    QWidget::changeEvent(zdarzenie);
}

// PokazOkres writes the category into column 9, so NaglowkiTabeliSlow has to give exactly nine
// headings for columns 0 to 8. A heading added there needs the cells moved to match.
void TFDzieci::NaglowkiSlow()
{
    // The seconds follow the language shown, not the system.
    ui->TabelaSlowDziennika->setLocale(LokalJezyka());
    // The category always: a child's folder may have some even where this period's words have none.
    const QStringList naglowki = NaglowkiTabeliSlow() << tr("Kategoria");
    // The count comes before the labels, as QTableWidget ignores labels for columns it does not
    // have.
    ui->TabelaSlowDziennika->setColumnCount(int(naglowki.size()));
    ui->TabelaSlowDziennika->setHorizontalHeaderLabels(naglowki);
}

// Refills the list from the profiles on disk and keeps the child chosen by name, since the row may
// have moved. Safe to call again whenever profiles may have been added, renamed or removed.
void TFDzieci::OdswiezListe()
{
    const QString wybrany = Wybrany();
    const QStringList nazwy = NazwyProfili();
    {
        // clear() would otherwise report an empty choice, and ProfilWybrany would drop the child's
        // log and form before the same name was chosen again.
        const QSignalBlocker cisza(ui->ListaProfili);
        ui->ListaProfili->clear();
        ui->ListaProfili->addItems(nazwy);
        const qsizetype i = nazwy.indexOf(wybrany);
        // A name still listed keeps its place, wherever that now is. One that is gone gives -1 and
        // the choice falls to row 0; an empty list gets -1, no row at all.
        ui->ListaProfili->setCurrentRow(int(i >= 0 ? i : nazwy.isEmpty() ? -1 : 0));
    }
    // The hint fills an empty message line and does not push out a message already there.
    if (nazwy.isEmpty() && ui->LKomunikat->text().isEmpty())
        Komunikat(tr("Wpisz imię dziecka i kliknij „Dodaj”."));
    // Called directly because the signal was blocked above.
    ProfilWybrany();
}

// An empty string stands for no child chosen; the click handlers and ZapiszZmiane test for it
// before they touch a profile.
QString TFDzieci::Wybrany() const
{
    const QListWidgetItem *pozycja = ui->ListaProfili->currentItem();
    return pozycja ? pozycja->text() : QString();
}

// The name must already be in the list, so callers run OdswiezListe first; an unknown name leaves
// the choice as it was. Setting the item signals the change, and ProfilWybrany reads the profile
// before this returns.
void TFDzieci::Wybierz(const QString &nazwa)
{
    const QList<QListWidgetItem *> znalezione = ui->ListaProfili->findItems(nazwa, Qt::MatchExactly);
    if (!znalezione.isEmpty())
        ui->ListaProfili->setCurrentItem(znalezione.first());
}

void TFDzieci::Komunikat(const QString &tekst, bool blad)
{
    // A new message replaces the one about a failed save, so the flag goes with it. ZapiszZmiane
    // therefore sets the flag after its call to Komunikat and not before.
    m_bladZapisu = false;
    ui->LKomunikat->setStyleSheet(blad ? QStringLiteral("color: #b00000;") : QString());
    ui->LKomunikat->setText(tekst);
}

// What needs a chosen child is switched off without one. Adding a profile and importing a set are
// left out of this list on purpose of their handlers, which work with no child chosen.
void TFDzieci::Przyciski()
{
    const bool jest = !Wybrany().isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->BZmienImie, ui->BUsun, ui->BUruchom, ui->BPokazMi,
                                                       ui->BEksportujZestaw, ui->BEksportujDziennik, ui->BImportujDziennik,
                                                       ui->ZakladkaUstawien, ui->ZakladkaDziennika, ui->ZakladkaZestawu})
        w->setEnabled(jest);
}

// Brings the form, the log and the buttons in line with the chosen name. It runs on a new choice
// and on each OdswiezListe, so it must cope with the same child coming again, with the file
// changed or not.
void TFDzieci::ProfilWybrany()
{
    const QString nazwa = Wybrany();
    const QDateTime czasPliku = nazwa.isEmpty() ? QDateTime() : QFileInfo(PlikProfilu(nazwa)).lastModified();
    const bool tenSam = nazwa == m_pokazany;
    // The same child and the same file stamp: the form is already right, and reading again would
    // reset the lists under the adult's hands. ZapiszZmiane stores the stamp after its own save so
    // that this test still holds.
    if (tenSam && czasPliku == m_czasPliku) {
        Przyciski();
        return;
    }
    m_pokazany = nazwa;
    m_czasPliku = czasPliku;
    if (!tenSam) {
        // A name being typed stays while the same child is read again.
        const QSignalBlocker cisza(ui->EImie);
        ui->EImie->setText(nazwa);
    }
    // A warning about an unreadable file belongs to the reading before this one.
    ui->LStanProfilu->clear();
    if (nazwa.isEmpty()) {
        m_profil = TProfil::Domyslny();
    } else if (CzytajProfil(nazwa, m_profil) == TOdczytProfilu::CzesciowoZle) {
        // The file is left as it is until the adult changes something.
        ui->LStanProfilu->setText(tr("Części ustawień z pliku %1 nie dało się odczytać; pokazano w ich miejsce domyślne. "
                                     "Plik zostanie zapisany przy pierwszej zmianie.")
                                      .arg(QDir::toNativeSeparators(PlikProfilu(nazwa))));
    }
    // The state as read from the file, kept beside the one being edited. ZapiszZmianyProfilu gets
    // both, so that it can tell what the adult changed.
    m_zPliku = m_profil;
    PokazProfil();
    // Sent when the name has changed, after m_profil and the form already hold the new child.
    // Reading the same child's file again does not send it.
    if (!tenSam)
        Q_EMIT WybranoDziecko(nazwa);
    // The log held is another child's, or none has been read. It is dropped and the empty period
    // drawn at once, so that one child's sittings do not stand under another's name.
    if (nazwa != m_dziennikDla) {
        m_dziennikDla.clear();
        m_sesje.clear();
        m_podsumowania.clear();
        m_saProby = false;
        PokazOkres();
    }
    Przyciski();
    // With the log tab in front the new child's log is read now; otherwise it waits for the tab.
    WczytajDziennikJesliTrzeba();
}

void TFDzieci::PokazProfil()
{
    // Each setter below may signal a change and so call ZapiszZmiane, which would read the form
    // while half of it still shows the previous child.
    m_wypelnianie = true;
    const TWartosciOpcji &o = m_profil.opcje;
    ui->EKatalog->setText(o.katalog);
    (o.kolejnosc == TWartosciOpcji::Losowo ? ui->RBLosowo : ui->RBAlfabetycznie)->setChecked(true);
    ui->CBGlos->setChecked(o.glos);
    ui->CBNazwy->setChecked(o.nazwy);
    ui->CBWielokrotnie->setChecked(o.wielokrotnie);
    ui->CBLista->setChecked(o.lista);
    // The last choice in each chain takes whatever the others do not match: a fourth colour checks
    // Kasztanowy, a size of 30 checks the middle button, and an unlisted typeface checks Arial.
    const QColor k = o.kolorSlowa;
    (k == Czarny ? ui->RBCzarny : k == Czerwony ? ui->RBCzerwony : k == Zielony ? ui->RBZielony : ui->RBKasztanowy)->setChecked(true);
    (o.wielkoscSlowa == 22 ? ui->RBMale : o.wielkoscSlowa == 38 ? ui->RBDuze : ui->RBSrednie)->setChecked(true);
    (o.krojSlowa == QLatin1String("Times New Roman") ? ui->RBTimesNewRoman
     : o.krojSlowa == QLatin1String("Arial Black")   ? ui->RBArialBlack
                                                     : ui->RBArial)
        ->setChecked(true);
    ui->CBPelnyEkran->setChecked(m_profil.pelnyEkran);
    ui->CBBlokada->setChecked(m_profil.blokada);
    ui->CBDotkniecie->setChecked(m_profil.dotknieciePowtarza);
    ui->CBOcenaProb->setChecked(m_profil.ocenaProb);
    ui->CBNagrywanieProb->setChecked(m_profil.nagrywanieProb);
    ui->SBObrazki->setValue(m_profil.obrazkiPokazMi);
    ui->CBSkanowanie->setChecked(m_profil.skanowanie);
    ui->SBKrok->setValue(m_profil.krokSkanowaniaMs);
    // Set here as well as by the toggled connection, which stays silent when the box already had
    // this state.
    ui->SBKrok->setEnabled(m_profil.skanowanie);
    ui->CBPodpowiedzi->setCurrentIndex(m_profil.podpowiedzi == TPodpowiedzi::Sprobuj ? 1 : 0);
    m_wypelnianie = false;
    PokazZestaw();
}

// Fills the set's page from m_profil.zestaw and the picture folder as it is now. It runs after
// PokazProfil and again on a change of language, when the filters' first entries need their new
// words.
void TFDzieci::PokazZestaw()
{
    // The earlier value is put back at the end instead of false, so a caller that is itself
    // filling the form stays protected.
    const bool bylo = m_wypelnianie;
    m_wypelnianie = true;
    const TZestaw &z = m_profil.zestaw;
    const QString katalog = KatalogProfilu(m_profil);
    const QStringList kategorie = katalog.isEmpty() ? QStringList() : KategorieKatalogu(katalog);
    // Asked with a default set, and kept: PokazLiczbeSlow uses this list as the whole folder and
    // counts in it without going to the disk again.
    m_obrazkiKatalogu = katalog.isEmpty() ? QStringList() : ObrazkiZestawu(katalog, TZestaw());
    const QStringList &obrazki = m_obrazkiKatalogu;

    ui->CBRodzajZestawu->setCurrentIndex(int(z.rodzaj));
    // Set directly too, because currentIndexChanged does not come when the kind is the same as
    // before.
    ui->StronyZestawu->setCurrentIndex(int(z.rodzaj));

    // A set for quick lookups; the order of z.kategorie plays no part in the ticks.
    const QSet<QString> kategorieZestawu(z.kategorie.cbegin(), z.kategorie.cend());
    ui->ListaKategoriiZestawu->clear();
    for (const QString &k : kategorie) {
        auto *pozycja = new QListWidgetItem(k, ui->ListaKategoriiZestawu);
        // The key goes under Qt::UserRole, where ZestawZFormularza reads it back. For a word the
        // shown text lacks the extension, so the text alone could not name the picture.
        pozycja->setData(Qt::UserRole, k);
        // These flags leave out Qt::ItemIsSelectable: a row can be ticked but not selected, so
        // there is one kind of choice and not two.
        pozycja->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        pozycja->setCheckState(kategorieZestawu.contains(k) ? Qt::Checked : Qt::Unchecked);
    }

    // A thousand words in one list: filled with its updates held back.
    const QSet<QString> slowaZestawu(z.slowa.cbegin(), z.slowa.cend());
    ui->ListaSlowZestawu->setUpdatesEnabled(false);
    ui->ListaSlowZestawu->clear();
    for (const QString &o : obrazki) {
        auto *pozycja = new QListWidgetItem(NazwaNaLiscie(o));
        pozycja->setData(Qt::UserRole, o);
        pozycja->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        pozycja->setCheckState(slowaZestawu.contains(o) ? Qt::Checked : Qt::Unchecked);
        ui->ListaSlowZestawu->addItem(pozycja);
    }
    ui->ListaSlowZestawu->setUpdatesEnabled(true);

    ui->CBFiltrKategorii->clear();
    // The first entry carries an empty string, which is what the set stores for no filter on
    // category. The sounds' filter does the same.
    ui->CBFiltrKategorii->addItem(tr("wszystkie"), QString());
    for (const QString &k : kategorie)
        ui->CBFiltrKategorii->addItem(k, k);
    // A category gone from the folder stays the filter's until the adult chooses another.
    if (!z.filtrKategorii.isEmpty() && ui->CBFiltrKategorii->findData(z.filtrKategorii) < 0)
        ui->CBFiltrKategorii->addItem(z.filtrKategorii, z.filtrKategorii);
    // findData gives -1 for a value the box does not have, and qMax turns that into 0, the entry
    // "wszystkie".
    ui->CBFiltrKategorii->setCurrentIndex(qMax(0, ui->CBFiltrKategorii->findData(z.filtrKategorii)));
    // setText moves the cursor to the end even when the text is the same, which would disturb an
    // adult typing in the middle of it.
    if (ui->EFiltrNazwy->text() != z.filtrNazwy)
        ui->EFiltrNazwy->setText(z.filtrNazwy);
    ui->CBFiltrGloski->clear();
    ui->CBFiltrGloski->addItem(tr("wszystkie"), QString());
    for (const QString &g : GloskiCwiczone())
        ui->CBFiltrGloski->addItem(g, g);
    ui->CBFiltrGloski->setCurrentIndex(qMax(0, ui->CBFiltrGloski->findData(z.filtrGlosek.gloska)));
    ui->CBFiltrPozycji->clear();
    // Places are stored as the enum's numbers, so -1 can stand for no filter on place;
    // ZestawZFormularza takes a number from 0 up as a place.
    ui->CBFiltrPozycji->addItem(tr("wszystkie"), -1);
    for (TPozycja poz : {TPozycja::Naglos, TPozycja::Srodglos, TPozycja::Wyglos})
        ui->CBFiltrPozycji->addItem(OpisPozycji(poz), int(poz));
    ui->CBFiltrPozycji->setCurrentIndex(
        qMax(0, ui->CBFiltrPozycji->findData(z.filtrGlosek.pozycja ? int(*z.filtrGlosek.pozycja) : -1)));
    m_wypelnianie = bylo;
    // After the lists, because it counts in m_obrazkiKatalogu filled above.
    PokazLiczbeSlow();
}

// Starts from the saved set and overwrites what the form shows. PokazZestaw must have filled the
// widgets first, or their empty state would be read as the adult's choice.
TZestaw TFDzieci::ZestawZFormularza() const
{
    TZestaw z = m_profil.zestaw;
    // An empty box has index -1, which becomes 0; the upper bound keeps the number within the
    // kinds up to Filtr.
    z.rodzaj = TRodzajZestawu(qBound(0, ui->CBRodzajZestawu->currentIndex(), int(TRodzajZestawu::Filtr)));
    // What the lists show is replaced by their ticks; the rest of the saved list stays.
    const auto zaznaczone = [](const QListWidget *lista, const QStringList &dotad) {
        // The saved list is merged with the ticks. If "kot", "pies" and "dom" are saved, and the
        // list shows "kot" ticked and "pies" unticked but has no "dom", the result is "kot",
        // "dom".
        QStringList wynik;
        QSet<QString> naLiscie;
        for (int i = 0; i < lista->count(); ++i) {
            const QListWidgetItem *p = lista->item(i);
            const QString klucz = p->data(Qt::UserRole).toString();
            naLiscie.insert(klucz);
            if (p->checkState() == Qt::Checked)
                wynik << klucz;
        }
        // Names the folder does not show now come after the ticked ones, in their saved order. A
        // picture moved away for a time thus stays in the set.
        for (const QString &k : dotad)
            if (!naLiscie.contains(k))
                wynik << k;
        return wynik;
    };
    z.kategorie = zaznaczone(ui->ListaKategoriiZestawu, z.kategorie);
    z.slowa = zaznaczone(ui->ListaSlowZestawu, z.slowa);
    z.filtrKategorii = ui->CBFiltrKategorii->currentData().toString();
    z.filtrNazwy = ui->EFiltrNazwy->text();
    z.filtrGlosek.gloska = ui->CBFiltrGloski->currentData().toString();
    const int p = ui->CBFiltrPozycji->currentData().toInt();
    // Cleared first, because the copy of the saved set may hold a place and the entry "wszystkie"
    // sets none.
    z.filtrGlosek.pozycja.reset();
    if (p >= 0)
        z.filtrGlosek.pozycja = TPozycja(p);
    return z;
}

void TFDzieci::PokazLiczbeSlow()
{
    // The folder's pictures are listed once when the lists are filled: the kinds that choose by
    // name or category count from that list, as ObrazkiZestawu chooses; a filter by sound needs
    // the folders' corrections, so it asks ObrazkiZestawu itself.
    const TZestaw &z = m_profil.zestaw;
    const QString katalog = KatalogProfilu(m_profil);
    // With no folder there is nothing to list, and the count 0 is shown in red like any other
    // empty set.
    if (katalog.isEmpty()) {
        m_liczbaSlowZestawu = 0;
    } else if (z.rodzaj == TRodzajZestawu::CalyKatalog) {
        m_liczbaSlowZestawu = int(m_obrazkiKatalogu.size());
    } else if (z.rodzaj == TRodzajZestawu::Slowa) {
        const QSet<QString> slowa(z.slowa.cbegin(), z.slowa.cend());
        m_liczbaSlowZestawu = int(std::count_if(m_obrazkiKatalogu.cbegin(), m_obrazkiKatalogu.cend(),
                                                [&slowa](const QString &o) { return slowa.contains(o); }));
    } else if (z.rodzaj == TRodzajZestawu::Kategorie) {
        // any_of stops at the first matching category, so a picture counts once even if the list
        // names its category twice.
        m_liczbaSlowZestawu = int(std::count_if(m_obrazkiKatalogu.cbegin(), m_obrazkiKatalogu.cend(), [&z](const QString &o) {
            return std::any_of(z.kategorie.cbegin(), z.kategorie.cend(),
                               [&o](const QString &k) {
                                   // An empty category stands for pictures lying in the folder
                                   // itself, whose names have no slash. The slash added to the
                                   // others matters: "Zwierzęta/" matches "Zwierzęta/kot.jpg" but
                                   // not "Zwierzęta domowe/pies.jpg".
                                   return k.isEmpty() ? !o.contains(QLatin1Char('/')) : o.startsWith(k + QLatin1Char('/'));
                               });
        }));
    } else {
        m_liczbaSlowZestawu = int(ObrazkiZestawu(katalog, z).size());
    }
    ui->LLiczbaSlowZestawu->setText(tr("%n słów", nullptr, m_liczbaSlowZestawu));
    // A set with no word shows the child nothing: said where the adult looks.
    ui->LLiczbaSlowZestawu->setStyleSheet(m_liczbaSlowZestawu == 0 ? QStringLiteral("color: #b00000;") : QString());
}

// Copies the whole form into m_profil and writes the difference from m_zPliku to the file. On
// success the two copies become equal again; on failure m_profil goes back to m_zPliku. An option
// added to the form has to be added both here and in PokazProfil.
void TFDzieci::ZapiszZmiane()
{
    const QString nazwa = Wybrany();
    // Changes made by the filling code, or with no child chosen, have nothing to save.
    if (m_wypelnianie || nazwa.isEmpty())
        return;
    TWartosciOpcji &o = m_profil.opcje;
    o.kolejnosc = ui->RBAlfabetycznie->isChecked() ? TWartosciOpcji::Alfabetycznie : TWartosciOpcji::Losowo;
    o.glos = ui->CBGlos->isChecked();
    o.nazwy = ui->CBNazwy->isChecked();
    o.wielokrotnie = ui->CBWielokrotnie->isChecked();
    o.lista = ui->CBLista->isChecked();
    o.kolorSlowa = ui->RBCzarny->isChecked() ? Czarny : ui->RBCzerwony->isChecked() ? Czerwony : ui->RBZielony->isChecked() ? Zielony : Kasztanowy;
    // The sizes 22, 32 and 38 mirror the tests in PokazProfil; a number changed in one place must
    // change in the other, or the button checked would not be the one saved.
    o.wielkoscSlowa = ui->RBMale->isChecked() ? 22 : ui->RBDuze->isChecked() ? 38 : 32;
    o.krojSlowa = ui->RBTimesNewRoman->isChecked() ? QStringLiteral("Times New Roman")
                  : ui->RBArialBlack->isChecked()  ? QStringLiteral("Arial Black")
                                                   : QStringLiteral("Arial");
    m_profil.pelnyEkran = ui->CBPelnyEkran->isChecked();
    m_profil.blokada = ui->CBBlokada->isChecked();
    m_profil.dotknieciePowtarza = ui->CBDotkniecie->isChecked();
    m_profil.ocenaProb = ui->CBOcenaProb->isChecked();
    m_profil.nagrywanieProb = ui->CBNagrywanieProb->isChecked();
    m_profil.obrazkiPokazMi = ui->SBObrazki->value();
    m_profil.skanowanie = ui->CBSkanowanie->isChecked();
    m_profil.krokSkanowaniaMs = ui->SBKrok->value();
    m_profil.podpowiedzi = ui->CBPodpowiedzi->currentIndex() == 1 ? TPodpowiedzi::Sprobuj : TPodpowiedzi::BezBledow;
    // Passes over the whole set, including saved words that the lists do not show, so that saving
    // another option does not lose them.
    m_profil.zestaw = ZestawZFormularza();
    // Only what the adult changed goes into the file: the viewer may have saved its options
    // since the form was read.
    QString blad;
    TProfil zapisany;
    // m_zPliku is the state the form started from and m_profil the state wanted. What the file
    // holds afterwards comes back in zapisany and may contain values saved from elsewhere.
    if (!ZapiszZmianyProfilu(nazwa, m_zPliku, m_profil, &blad, &zapisany)) {
        // The form shows what the child gets: the file's values, with why the change is not in it.
        m_profil = m_zPliku;
        PokazProfil();
        Komunikat(blad, true);
        // After Komunikat, which clears this flag. The next successful save sees it and removes
        // the message.
        m_bladZapisu = true;
        return;
    }
    // Saved now: the failure said before is no longer true.
    if (m_bladZapisu)
        Komunikat({});
    // The window's own write changes the stamp. Without noting it, the next activation would take
    // the file for one changed elsewhere and read it again.
    m_czasPliku = QFileInfo(PlikProfilu(nazwa)).lastModified();
    m_zPliku = zapisany;
    // The file held something the form does not show, such as an option the viewer saved
    // meanwhile, so the form is filled again from what was written.
    if (zapisany != m_profil) {
        m_profil = zapisany;
        PokazProfil();
    } else {
        PokazLiczbeSlow();
    }
    ui->LStanProfilu->clear();
}

void TFDzieci::BDodajClick()
{
    // One Unicode form for the name before it is checked, compared and used for the file: "ó"
    // typed as one character and as "o" with a combining accent should not make two children.
    const QString nazwa = NazwaProfiluNfc(ui->EImie->text());
    if (const QString blad = BladNazwyProfilu(nazwa); !blad.isEmpty()) {
        Komunikat(blad, true);
        return;
    }
    // Names that differ only in letter case are one file on Windows, in Unicode form one on
    // macOS, and look the same everywhere: one child.
    const QStringList nazwy = NazwyProfili();
    for (const QString &n : nazwy) {
        if (TeSameImiona(n, nazwa)) {
            Komunikat(tr("Profil „%1” już jest.").arg(n), true);
            return;
        }
    }
    TProfil profil = TProfil::Domyslny();
    // The folder may come back empty; the profile then keeps its default one.
    if (const QString katalog = KatalogNowego(); !katalog.isEmpty())
        profil.opcje.katalog = QDir::toNativeSeparators(katalog);
    QString blad;
    if (!ZapiszProfil(nazwa, profil, &blad)) {
        Komunikat(blad, true);
        return;
    }
    // The list has to hold the new name before Wybierz can find it. The success message comes
    // last, when the form already shows the new child.
    OdswiezListe();
    Wybierz(nazwa);
    ui->Zakladki->setCurrentWidget(ui->ZakladkaUstawien);
    Komunikat(tr("Dodano profil „%1”.").arg(nazwa));
}

// The new name is taken from the same field as for adding, where ProfilWybrany put the current
// one. An untouched field therefore means that there is nothing to do.
void TFDzieci::BZmienImieClick()
{
    const QString stara = Wybrany();
    const QString nowa = NazwaProfiluNfc(ui->EImie->text());
    if (stara.isEmpty() || nowa == stara)
        return;
    QString blad;
    if (!ZmienNazweProfilu(stara, nowa, &blad)) {
        Komunikat(blad, true);
        return;
    }
    // The old name is gone, so the list first falls back to its first row, and that child is read
    // for a moment. Wybierz then moves on to the renamed one.
    OdswiezListe();
    Wybierz(nowa);
    Komunikat(tr("Profil „%1” nazywa się teraz „%2”.").arg(stara, nowa));
}

void TFDzieci::BUsunClick()
{
    const QString nazwa = Wybrany();
    if (nazwa.isEmpty())
        return;
    QMessageBox pytanie(QMessageBox::Question, windowTitle(),
                        tr("Przenieść profil „%1” razem z jego dziennikiem do kosza?\n\nMożna go stamtąd przywrócić.").arg(nazwa),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
    // Enter pressed by habit then leaves the profile where it is.
    pytanie.setDefaultButton(QMessageBox::Cancel);
    if (pytanie.exec() != QMessageBox::Ok)
        return;
    QString blad;
    if (!UsunProfil(nazwa, &blad)) {
        Komunikat(blad, true);
        return;
    }
    // The removed name is no longer found, so the first child left is chosen, or none when the
    // list is empty.
    OdswiezListe();
    Komunikat(tr("Profil „%1” jest w koszu.").arg(nazwa));
}

// Both ways of starting the viewer come here and differ in pokazMi alone, passed on to
// WywolanieZobrilo. A failed start shows the reason from blad in red.
void TFDzieci::UruchomZ(bool pokazMi)
{
    const QString nazwa = Wybrany();
    if (nazwa.isEmpty())
        return;
    QString blad;
    if (!Uruchamianie(WywolanieZobrilo(katalogProgramu, nazwa, pokazMi), &blad)) {
        Komunikat(blad, true);
        return;
    }
    Komunikat(pokazMi ? tr("Uruchomiono „Pokaż mi” dla: %1.").arg(nazwa) : tr("Uruchomiono Zobrilo dla: %1.").arg(nazwa));
}

void TFDzieci::BUruchomClick()
{
    UruchomZ(false);
}

void TFDzieci::BPokazMiClick()
{
    UruchomZ(true);
}

void TFDzieci::BWybierzKatalogClick()
{
    if (Wybrany().isEmpty())
        return;
    const QString katalog = WyborKatalogu(m_profil.opcje.katalog);
    if (katalog.isEmpty())
        return;
    // Written straight into m_profil, because ZapiszZmiane reads the other options from their
    // widgets but does not read the folder from EKatalog.
    m_profil.opcje.katalog = QDir::toNativeSeparators(katalog);
    ui->EKatalog->setText(m_profil.opcje.katalog);
    ZapiszZmiane();
}

void TFDzieci::WczytajDziennikJesliTrzeba()
{
    // Three conditions: the tab is in front, a child is chosen, and the log held is not already
    // this child's. Clearing m_dziennikDla is thus the way to force a new reading.
    if (ui->Zakladki->currentWidget() == ui->ZakladkaDziennika && !Wybrany().isEmpty() && m_dziennikDla != Wybrany())
        WczytajDziennik();
}

// Reads the chosen child's log without asking whether it is needed, sets the dates to its whole
// span and draws it. Callers who want to keep the period must save the dates first.
void TFDzieci::WczytajDziennik()
{
    // Read once per child (a year of sittings well within a second); the period and the
    // repaints work on what is held here.
    m_dziennikDla = Wybrany();
    m_sesje = m_dziennikDla.isEmpty() ? QList<TSesja>() : CzytajSesje(KatalogDziennika(m_dziennikDla));
    // One summary for each sitting, in the same order: PokazOkres pairs m_podsumowania with
    // m_sesje by index, so the two must change together.
    m_podsumowania.clear();
    m_podsumowania.reserve(m_sesje.size());
    for (const TSesja &s : std::as_const(m_sesje))
        m_podsumowania << Podsumuj(s);
    // The sounds' part only for a child whose tries the adult scores: to others it says nothing.
    m_saProby = std::any_of(m_sesje.cbegin(), m_sesje.cend(), [](const TSesja &s) {
        return std::any_of(s.zdarzenia.cbegin(), s.zdarzenia.cend(),
                           [](const TZdarzenieDziennika &z) { return z.zdarzenie == QLatin1String(Zdarzenie::Proba); });
    });
    const QDate dzis = QDate::currentDate();
    m_wypelnianie = true;
    // The sittings are taken as ordered by start, the oldest first. An empty log gives today for
    // both dates.
    ui->DataOd->setDate(m_sesje.isEmpty() ? dzis : m_sesje.first().Poczatek().date());
    // The period normally ends today. A last sitting dated tomorrow, written under a clock set
    // ahead, moves the end to tomorrow so that it is not hidden.
    ui->DataDo->setDate(m_sesje.isEmpty() ? dzis : qMax(dzis, m_sesje.last().Poczatek().date()));
    m_wypelnianie = false;
    PokazOkres();
}

// Works out all that depends on the period from the sittings in memory and fills the log tab with
// it. The lists stored here are also what the exports write, so a file matches the screen.
void TFDzieci::PokazOkres()
{
    const QDate od = ui->DataOd->date(), do_ = ui->DataDo->date();
    m_sesjeOkresu.clear();
    m_podsumowaniaOkresu.clear();
    for (qsizetype i = 0; i < m_sesje.size(); ++i) {
        const QDate dzien = m_sesje.at(i).Poczatek().date();
        // Both end days belong to the period. With the dates reversed no day passes, and the lists
        // stay empty.
        if (dzien >= od && dzien <= do_) {
            m_sesjeOkresu << m_sesje.at(i);
            m_podsumowaniaOkresu << m_podsumowania.at(i);
        }
    }
    // The states count the sittings before the period too: a word known before it is known in it.
    QList<TSesja> wczesniejsze;
    QList<TSesja> doKonca;
    for (const TSesja &s : std::as_const(m_sesje)) {
        const QDate dzien = s.Poczatek().date();
        // For sittings on days 1, 5 and 9 and a period of 4 to 8, the period has day 5,
        // wczesniejsze has day 1, and doKonca has 1 and 5.
        if (dzien < od)
            wczesniejsze << s;
        if (dzien <= do_)
            doKonca << s;
    }
    m_tabela = TabelaSlow(m_sesjeOkresu, wczesniejsze);
    // StanyPoSesjach gets the sittings from the very first up to the end, and the start day
    // separately. Reversed dates are not passed on and give an empty list.
    m_stany = od > do_ ? QList<TStanyPoSesji>() : StanyPoSesjach(doKonca, od);
    if (ui->CBTylkoZestaw->isChecked()) {
        // The set as its folder holds it now; the log names a picture by its name less ".jpg".
        const QString katalog = KatalogProfilu(m_profil);
        QSet<QString> zestaw;
        for (const QString &o : katalog.isEmpty() ? QStringList() : ObrazkiZestawu(katalog, m_profil.zestaw))
            zestaw.insert(NazwaNaLiscie(o));
        // The words' table alone is narrowed to the set. The totals, the sounds and the plots go
        // on covering the whole period.
        m_tabela.removeIf([&zestaw](const TWierszSlowa &w) { return !zestaw.contains(w.slowo); });
    }
    m_gloski = TabelaGlosek(m_sesjeOkresu);
    m_postepGlosek = GloskiWSesjach(m_sesjeOkresu);
    m_gloskiSesji.clear();
    for (const TSesja &s : std::as_const(m_sesjeOkresu)) {
        QList<TWierszGloski> wiersze = TabelaGlosek({s});
        // Sittings without rows of sounds are left out, so m_gloskiSesji can be shorter than
        // m_sesjeOkresu and its indexes are its own.
        if (!wiersze.isEmpty())
            m_gloskiSesji << TGloskiWSesji{s.Poczatek(), std::move(wiersze)};
    }

    QTableWidget *sesje = ui->TabelaSesji;
    // Going through 0 rows removes the old items, and with them the selection, before the new rows
    // are made.
    sesje->setRowCount(0);
    sesje->setRowCount(int(m_podsumowaniaOkresu.size()));
    int obrazki = 0, powtorzenia = 0, rundy = 0, odRazu = 0;
    for (int i = 0; i < m_podsumowaniaOkresu.size(); ++i) {
        const TPodsumowanieSesji &p = m_podsumowaniaOkresu.at(i);
        // Row i is sitting i of m_sesjeOkresu, and PokazProby relies on that to find the chosen
        // sitting. The rows must stay in this order.
        sesje->setItem(i, 0, Komorka(p.poczatek.toString(QStringLiteral("yyyy-MM-dd HH:mm")), Qt::AlignLeft | Qt::AlignVCenter));
        sesje->setItem(i, 1, Komorka(CzasTrwania(p.sekundy)));
        sesje->setItem(i, 2, Komorka(p.obrazki));
        sesje->setItem(i, 3, Komorka(p.powtorzenia));
        sesje->setItem(i, 4, Komorka(p.rundy));
        sesje->setItem(i, 5, Komorka(p.rundyOdRazu));
        obrazki += p.obrazki;
        powtorzenia += p.powtorzenia;
        rundy += p.rundy;
        odRazu += p.rundyOdRazu;
    }

    // The rows are new and none is selected, so this clears the tries of a sitting shown before.
    PokazProby();

    QTableWidget *slowa = ui->TabelaSlowDziennika;
    // With sorting on, setItem may move the row just as its sorting cell is set, and the remaining
    // cells would land in another word's row. It is turned on again after the last row.
    slowa->setSortingEnabled(false);
    slowa->setRowCount(0);
    slowa->setRowCount(int(m_tabela.size()));
    for (int i = 0; i < m_tabela.size(); ++i) {
        const TWierszSlowa &w = m_tabela.at(i);
        slowa->setItem(i, 0, Komorka(SlowoBezKategorii(w), Qt::AlignLeft | Qt::AlignVCenter));
        slowa->setItem(i, 1, Komorka(w.pokazania));
        slowa->setItem(i, 2, Komorka(w.powtorzenia));
        // A number, so that the column sorts by it; shown in the language's form (the table's locale).
        slowa->setItem(i, 3, Komorka(DziesiateSekund(w.sekundy) / 10.0));
        slowa->setItem(i, 4, Komorka(w.pytania));
        slowa->setItem(i, 5, Komorka(w.odRazu));
        slowa->setItem(i, 6, Komorka(w.proby));
        // Its own class of cell, so that a click on the heading orders the words by state and not
        // by the translated text.
        slowa->setItem(i, 7, new TKomorkaStanu(w.stan));
        slowa->setItem(i, 8, Komorka(w.sesjeTrafione));
        slowa->setItem(i, 9, Komorka(w.kategoria, Qt::AlignLeft | Qt::AlignVCenter));
    }
    slowa->setSortingEnabled(true);

    ui->Wykres->UstawSesje(m_podsumowaniaOkresu);
    ui->WykresStanow->UstawSesje(m_stany);

    // The sitting chosen for the sounds stays chosen while it is in the period.
    const QDateTime wybrana = ui->WyborSesjiGlosek->currentData().toDateTime();
    {
        // clear() and addItem change the current index, and the connected PokazGloski would run in
        // the middle of the refill.
        const QSignalBlocker cisza(ui->WyborSesjiGlosek);
        ui->WyborSesjiGlosek->clear();
        // The whole period is entry 0 and has no date attached. Sitting k of m_gloskiSesji is
        // therefore entry k + 1, the shift that PokazGloski undoes.
        ui->WyborSesjiGlosek->addItem(tr("całym okresie"));
        for (const TGloskiWSesji &s : std::as_const(m_gloskiSesji)) {
            ui->WyborSesjiGlosek->addItem(tr("sesji %1").arg(s.poczatek.toString(QStringLiteral("yyyy-MM-dd HH:mm"))), s.poczatek);
            // The start time identifies the sitting, because its position changes with the period.
            // If it is no longer listed, the box stays at the whole period.
            if (s.poczatek == wybrana)
                ui->WyborSesjiGlosek->setCurrentIndex(ui->WyborSesjiGlosek->count() - 1);
        }
    }
    PokazGloski();
    ui->WykresGlosek->UstawSesje(m_postepGlosek);
    ui->PanelGlosek->setVisible(m_saProby);
    ui->BEksportGlosekCsv->setVisible(m_saProby);

    const bool odwrocony = od > do_;
    // An empty log is told first, before reversed dates: changing a date would not help there.
    if (!m_dziennikDla.isEmpty() && m_sesje.isEmpty()) {
        ui->LPodsumowanie->setText(tr("Dziennik dziecka „%1” jest pusty. Sesje zapisują się, gdy dziecko ogląda obrazki "
                                      "uruchomione przyciskiem „Uruchom”.")
                                       .arg(m_dziennikDla));
    } else if (odwrocony) {
        // Not an empty period that reads as a child who did nothing.
        ui->LPodsumowanie->setText(tr("Początek okresu (%1) jest po jego końcu (%2): zmień jedną z dat.")
                                       .arg(od.toString(Qt::ISODate), do_.toString(Qt::ISODate)));
    } else {
        QString tekst = tr("Sesje: %1; obrazki pokazane: %2; powtórzenia: %3; rundy „Pokaż mi”: %4, od razu dobrze: %5.")
                            .arg(m_podsumowaniaOkresu.size())
                            .arg(obrazki)
                            .arg(powtorzenia)
                            .arg(rundy)
                            .arg(odRazu);
        // Said once, whichever sittings it concerns.
        const auto zadna = [this](bool TSesja::*cecha) {
            // none_of is true for an empty list, so a period without sittings adds neither of the
            // two sentences.
            return std::none_of(m_sesjeOkresu.cbegin(), m_sesjeOkresu.cend(), [cecha](const TSesja &s) { return s.*cecha; });
        };
        if (!zadna(&TSesja::zegarCofniety))
            tekst += QLatin1Char(' ') + tr("Zegar komputera cofnął się w czasie sesji; czas sprzed cofnięcia liczy się jako 0 s.");
        // The limit is held in bytes and told in MiB by whole division; a limit of 8388608, for
        // instance, would read 8.
        if (!zadna(&TSesja::przycieta))
            tekst += QLatin1Char(' ') + tr("Plik sesji dłuższy niż %1 MiB przeczytano tylko do tej granicy.").arg(NajwiekszaSesja / (1024 * 1024));
        ui->LPodsumowanie->setText(tekst);
    }
    // An empty period may still be exported, but not reversed dates or a log that was not read.
    // The export methods test the same two conditions again.
    const bool jest = !m_dziennikDla.isEmpty() && !odwrocony;
    ui->BEksportCsv->setEnabled(jest);
    ui->BEksportPdf->setEnabled(jest);
    ui->BEksportGlosekCsv->setEnabled(jest);
}

// Apart from the constructor because a change of language calls it too; m_tabelaProb is made in
// code, and retranslateUi does not know it.
void TFDzieci::NaglowkiProb()
{
    m_tabelaProb->setAccessibleName(tr("Próby wybranej sesji"));
    m_tabelaProb->setHorizontalHeaderLabels({tr("Obrazek"), tr("Ocena"), tr("Nagranie")});
}

void TFDzieci::PokazProby()
{
    const QList<QTableWidgetItem *> wybrane = ui->TabelaSesji->selectedItems();
    const int wiersz = wybrane.isEmpty() ? -1 : wybrane.first()->row();
    // No selection gives -1, and a row beyond the list is refused as well; in both cases the list
    // of tries is empty and the table hides.
    m_probySesji = wiersz >= 0 && wiersz < m_sesjeOkresu.size() ? ProbyINagraniaSesji(m_sesjeOkresu.at(wiersz))
                                                                : QList<TProbaINagranie>();
    // Dropping the rows also deletes their play buttons, which the table owns since setCellWidget.
    m_tabelaProb->setRowCount(0);
    m_tabelaProb->setRowCount(int(m_probySesji.size()));
    m_tabelaProb->setVisible(!m_probySesji.isEmpty());
    const QString katalog = KatalogDziennika(m_dziennikDla);
    for (int i = 0; i < m_probySesji.size(); ++i) {
        const TProbaINagranie &p = m_probySesji.at(i);
        m_tabelaProb->setItem(i, 0, Komorka(RdzenNazwy(p.obrazek), Qt::AlignLeft | Qt::AlignVCenter));
        // A try without a score leaves the cell blank, while one scored as TOcena::Brak says "brak
        // próby".
        m_tabelaProb->setItem(i, 1, Komorka(p.oceniona ? OcenaPoLudzku(p.ocena) : QString(), Qt::AlignLeft | Qt::AlignVCenter));
        if (p.nagranie.isEmpty())
            continue;
        auto *graj = new QToolButton;
        graj->setText(tr("▶ Odtwórz"));
        graj->setAccessibleName(tr("Odtwórz nagranie próby „%1”").arg(RdzenNazwy(p.obrazek)));
        const QString plik = QDir(katalog).filePath(p.nagranie);
        // The button keeps its own copy of the path, so it does not depend on m_probySesji, which
        // the next selection replaces.
        connect(graj, &QToolButton::clicked, this, Chroniony([plik] { TDzwiekSystemowy::Instancja().Graj(plik); }));
        m_tabelaProb->setCellWidget(i, 2, graj);
    }
}

void TFDzieci::PokazGloski()
{
    const int wybrana = ui->WyborSesjiGlosek->currentIndex();
    // Entry 0, no entry (-1) and an entry beyond the list all mean the whole period. Entry 1 is
    // m_gloskiSesji.at(0), and so on.
    const bool okres = wybrana <= 0 || wybrana > m_gloskiSesji.size();
    const QList<TWierszGloski> &tabela = okres ? m_gloski : m_gloskiSesji.at(wybrana - 1).wiersze;
    QTableWidget *t = ui->TabelaGlosek;
    const QStringList naglowki = NaglowkiTabeliGlosek();
    // The headings are asked for on each call, so after a change of language PokazOkres brings
    // them in the new one.
    t->setColumnCount(int(naglowki.size()));
    t->setHorizontalHeaderLabels(naglowki);
    // The therapist's order of the sounds and places; not sorted by a click.
    t->setRowCount(0);
    t->setRowCount(int(tabela.size()));
    const QLocale jezyk = LokalJezyka();
    for (int i = 0; i < tabela.size(); ++i) {
        const TWierszGloski &w = tabela.at(i);
        const TWynikProb &p = w.wynik;
        t->setItem(i, 0, Komorka(w.gloska, Qt::AlignLeft | Qt::AlignVCenter));
        t->setItem(i, 1, Komorka(PozycjaPoLudzku(w.pozycja), Qt::AlignLeft | Qt::AlignVCenter));
        t->setItem(i, 2, Komorka(p.proby));
        t->setItem(i, 3, Komorka(p.prawidlowo));
        t->setItem(i, 4, Komorka(ProcentPoLudzku(p, jezyk)));
        t->setItem(i, 5, Komorka(p.deformacja));
        t->setItem(i, 6, Komorka(p.substytucja));
        t->setItem(i, 7, Komorka(p.elizja));
        // Mastery is a matter of sittings: said for the period only.
        t->setItem(i, 8, Komorka(okres ? (w.opanowana ? tr("tak") : tr("nie")) : QString(), Qt::AlignLeft | Qt::AlignVCenter));
    }
}

// Offers a name built from the child, the two dates and an optional addition, and remembers the
// folder the adult settled on. An empty result means cancelled and leaves the remembered folder
// alone.
QString TFDzieci::WybierzPlikEksportu(const QString &rozszerzenie, const QString &filtr, const QString &dopisek)
{
    // The texts go in through one arg call, which replaces the markers together. With chained
    // calls a "%2" inside a child's name would be taken for a marker.
    const QString proponowany = QDir(KatalogEksportu())
                                    .filePath(QStringLiteral("%1 %2_%3%4.%5")
                                                  .arg(m_dziennikDla, ui->DataOd->date().toString(Qt::ISODate),
                                                       ui->DataDo->date().toString(Qt::ISODate), dopisek, rozszerzenie));
    const QString plik = WyborPliku(proponowany, filtr);
    if (!plik.isEmpty())
        m_katalogEksportu = QFileInfo(plik).absolutePath();
    return plik;
}

void TFDzieci::BEksportCsvClick()
{
    // Repeats the test that enables the button, so the method also holds when called some other
    // way.
    if (m_dziennikDla.isEmpty() || ui->DataOd->date() > ui->DataDo->date())
        return;
    const QString plik = WybierzPlikEksportu(QStringLiteral("csv"), tr("Tabela CSV (*.csv)"));
    if (plik.isEmpty())
        return;
    QString blad;
    // m_tabela is the table as last drawn, so the file has the same period and, with CBTylkoZestaw
    // checked, the same narrowing to the set.
    if (!ZapiszTabeleCsv(plik, m_tabela, &blad))
        Komunikat(blad, true);
    else
        Komunikat(tr("Zapisano tabelę: %1").arg(QDir::toNativeSeparators(plik)));
}

void TFDzieci::BEksportPdfClick()
{
    if (m_dziennikDla.isEmpty() || ui->DataOd->date() > ui->DataDo->date())
        return;
    const QString plik = WybierzPlikEksportu(QStringLiteral("pdf"), tr("Raport PDF (*.pdf)"));
    if (plik.isEmpty())
        return;
    // The report is put together from the lists PokazOkres left. Its words may be narrowed to the
    // set while its sittings and sounds cover the period in full.
    TRaportDziennika raport;
    raport.dziecko = m_dziennikDla;
    raport.od = ui->DataOd->date();
    raport.do_ = ui->DataDo->date();
    raport.sesje = m_podsumowaniaOkresu;
    raport.slowa = m_tabela;
    raport.gloski = m_gloski;
    raport.gloskiWSesjach = m_postepGlosek;
    raport.stany = m_stany;
    QString blad;
    if (!ZapiszRaportPdf(plik, raport, &blad))
        Komunikat(blad, true);
    else
        Komunikat(tr("Zapisano raport: %1").arg(QDir::toNativeSeparators(plik)));
}

void TFDzieci::BEksportGlosekCsvClick()
{
    if (m_dziennikDla.isEmpty() || ui->DataOd->date() > ui->DataDo->date())
        return;
    // The addition keeps the proposed name apart from that of the words' table, which has the same
    // child, dates and extension.
    const QString plik = WybierzPlikEksportu(QStringLiteral("csv"), tr("Tabela CSV (*.csv)"), QLatin1Char(' ') + tr("głoski"));
    if (plik.isEmpty())
        return;
    QString blad;
    // Takes the period's table and the separate sittings as well, whichever of them
    // WyborSesjiGlosek shows at the moment.
    if (!ZapiszTabeleGlosekCsv(plik, m_gloski, m_gloskiSesji, &blad))
        Komunikat(blad, true);
    else
        Komunikat(tr("Zapisano tabelę głosek: %1").arg(QDir::toNativeSeparators(plik)));
}

QString TFDzieci::KatalogEksportu()
{
    // The user's documents the first time (made when the desktop has none yet: Qt's dialog given
    // a folder that does not exist opens where any dialog was last, the child's picture folder),
    // then the folder of the last export.
    if (m_katalogEksportu.isEmpty() || !QFileInfo(m_katalogEksportu).isDir()) {
        const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // mkpath also succeeds when the folder is already there. The home folder is the fallback
        // when the system names no documents folder or it cannot be made.
        m_katalogEksportu = !dokumenty.isEmpty() && QDir().mkpath(dokumenty) ? dokumenty : QDir::homePath();
    }
    return m_katalogEksportu;
}

void TFDzieci::BEksportujZestawClick()
{
    const QString nazwa = Wybrany();
    if (nazwa.isEmpty())
        return;
    const QString plik = WyborPliku(QDir(KatalogEksportu()).filePath(nazwa + QStringLiteral(".zobrilo")), tr("Zestaw Zobrilo (*.zobrilo)"));
    if (plik.isEmpty())
        return;
    // Remembered before the export is tried, so that after a failure the next dialog opens where
    // the adult was.
    m_katalogEksportu = QFileInfo(plik).absolutePath();
    TRaportWymiany raport;
    QString blad;
    if (!EksportujZestaw(nazwa, plik, &raport, &blad)) {
        Komunikat(blad, true);
        return;
    }
    QString tekst = tr("Zapisano zestaw: %1").arg(QDir::toNativeSeparators(plik));
    // Skipped files do not make the export fail; the description is added when there are some.
    if (!raport.pominiete.isEmpty())
        tekst += QLatin1Char('\n') + raport.Opis(true);
    Komunikat(tekst);
}

// Asks in turn for the file, the folder for the pictures and the child's name; stopping at any of
// the three imports nothing.
void TFDzieci::BImportujZestawClick()
{
    // Called for its effect and not its result: it makes sure m_katalogEksportu names an existing
    // folder for the dialog to open in.
    KatalogEksportu();
    const QString plik = WyborPlikuDoOtwarcia(tr("Zestaw Zobrilo (*.zobrilo)"));
    if (plik.isEmpty())
        return;
    m_katalogEksportu = QFileInfo(plik).absolutePath();
    // The dialog starts in the chosen child's picture folder, or in the default profile's when no
    // child is chosen.
    const QString katalog = WyborKatalogu(Wybrany().isEmpty() ? TProfil::Domyslny().opcje.katalog : m_profil.opcje.katalog);
    if (katalog.isEmpty())
        return;
    QString imie;
    if (!PytanieOImie(&imie))
        return;
    // Trimmed first, so a name of spaces alone counts as empty and asks for no profile.
    imie = NazwaProfiluNfc(imie.trimmed());
    TRaportWymiany raport;
    QString blad;
    if (!ImportujZestaw(plik, katalog, imie, &raport, &blad)) {
        Komunikat(blad, true);
        return;
    }
    // The report names the profile when there is one. Without it the list and the chosen child
    // stay as they were.
    if (!raport.profil.isEmpty()) {
        OdswiezListe();
        Wybierz(raport.profil);
    }
    Komunikat(tr("Zaimportowano zestaw do %1.").arg(QDir::toNativeSeparators(katalog)) + QLatin1Char('\n') + raport.Opis(true));
}

void TFDzieci::BEksportujDziennikClick()
{
    const QString nazwa = Wybrany();
    if (nazwa.isEmpty())
        return;
    bool zNagraniami = false;
    // Asked before the file is chosen, and passed on as answered; the variable starts as false,
    // without recordings.
    if (!PytanieONagrania(&zNagraniami))
        return;
    const QString plik = WyborPliku(QDir(KatalogEksportu()).filePath(tr("%1 dziennik").arg(nazwa) + QStringLiteral(".zip")),
                                    tr("Dziennik Zobrilo (*.zip)"));
    if (plik.isEmpty())
        return;
    m_katalogEksportu = QFileInfo(plik).absolutePath();
    TRaportWymiany raport;
    QString blad;
    if (!EksportujDziennik(nazwa, plik, zNagraniami, &raport, &blad)) {
        Komunikat(blad, true);
        return;
    }
    Komunikat(tr("Zapisano dziennik (%1 plików): %2").arg(raport.dodane.size()).arg(QDir::toNativeSeparators(plik)));
}

void TFDzieci::BImportujDziennikClick()
{
    const QString nazwa = Wybrany();
    if (nazwa.isEmpty())
        return;
    KatalogEksportu();
    const QString plik = WyborPlikuDoOtwarcia(tr("Dziennik Zobrilo (*.zip)"));
    if (plik.isEmpty())
        return;
    m_katalogEksportu = QFileInfo(plik).absolutePath();
    TRaportWymiany raport;
    QString blad;
    if (!ImportujDziennik(plik, nazwa, &raport, &blad)) {
        Komunikat(blad, true);
        return;
    }
    // The sittings just added are shown at once.
    m_dziennikDla.clear();
    // With m_dziennikDla cleared this reads the log again if its tab is in front; otherwise the
    // next visit to the tab does. Either way the period goes back to the whole span.
    WczytajDziennikJesliTrzeba();
    Komunikat(tr("Dołączono dziennik z %1.").arg(QDir::toNativeSeparators(plik)) + QLatin1Char('\n') + raport.Opis(true));
}

#include "moc_udzieci.cpp"
