#include "workshop/udzieci.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QStandardPaths>

#include "podstawa/granica.h"
#include "profil/nazwa_profilu.h"
#include "ui_udzieci.h"
#include "workshop/eksport_dziennika.h"

namespace {

// The colours a profile keeps (profil/tprofil.cpp writes them by these names).
const QColor Czarny(0, 0, 0), Czerwony(255, 0, 0), Zielony(0, 128, 0), Kasztanowy(128, 0, 0);

QTableWidgetItem *Komorka(const QVariant &wartosc, Qt::Alignment wyrownanie = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *k = new QTableWidgetItem;
    k->setData(Qt::DisplayRole, wartosc);
    k->setTextAlignment(wyrownanie);
    return k;
}

QString CzasTrwania(qint64 sekundy)
{
    if (sekundy >= 3600)
        return QStringLiteral("%1:%2:%3").arg(sekundy / 3600).arg(sekundy / 60 % 60, 2, 10, QLatin1Char('0')).arg(sekundy % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(sekundy / 60).arg(sekundy % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TFDzieci::TFDzieci(QWidget *rodzic)
    : QWidget(rodzic, Qt::Window)
    , ui(new Ui::TFDzieci)
{
    ui->setupUi(this);
    // The workshop's own window ends the program; this one closing leaves it open.
    setAttribute(Qt::WA_QuitOnClose, false);
    katalogProgramu = QCoreApplication::applicationDirPath();
    WyborKatalogu = [this](const QString &biezacy) {
        return QFileDialog::getExistingDirectory(this, tr("Katalog obrazków dziecka"), biezacy);
    };
    WyborPliku = [this](const QString &proponowany, const QString &filtr) {
        return QFileDialog::getSaveFileName(this, tr("Zapisz jako"), proponowany, filtr);
    };
    KatalogNowego = [] { return TProfil::Domyslny().opcje.katalog; };

    NaglowkiSlow();
    for (QTableWidget *t : {ui->TabelaSesji, ui->TabelaSlowDziennika}) {
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    }
    ui->PodzialDziennika->setStretchFactor(0, 2);
    ui->PodzialDziennika->setStretchFactor(1, 2);
    ui->PodzialDziennika->setStretchFactor(2, 3);

    connect(ui->ListaProfili, &QListWidget::currentTextChanged, this, Chroniony([this] { ProfilWybrany(); }));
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
    connect(ui->BWybierzKatalog, &QPushButton::clicked, this, Chroniony([this] { BWybierzKatalogClick(); }));
    connect(ui->BOtworzWPracowni, &QPushButton::clicked, this, Chroniony([this] { Q_EMIT OtworzKatalog(m_profil.opcje.katalog); }));

    // Every option is saved as it changes: what the form shows is what the child gets.
    for (QCheckBox *c : {ui->CBGlos, ui->CBNazwy, ui->CBWielokrotnie, ui->CBLista, ui->CBPelnyEkran, ui->CBBlokada, ui->CBSkanowanie})
        connect(c, &QCheckBox::toggled, this, Chroniony([this] { ZapiszZmiane(); }));
    for (QRadioButton *r : {ui->RBLosowo, ui->RBAlfabetycznie, ui->RBCzarny, ui->RBCzerwony, ui->RBZielony, ui->RBKasztanowy,
                            ui->RBMale, ui->RBSrednie, ui->RBDuze, ui->RBTimesNewRoman, ui->RBArial, ui->RBArialBlack})
        connect(r, &QRadioButton::toggled, this, Chroniony([this](bool wlaczony) {
                    // The button turned off in the same group notifies too; one save is enough.
                    if (wlaczony)
                        ZapiszZmiane();
                }));
    for (QSpinBox *s : {ui->SBObrazki, ui->SBKrok})
        connect(s, &QSpinBox::valueChanged, this, Chroniony([this] { ZapiszZmiane(); }));
    connect(ui->CBSkanowanie, &QCheckBox::toggled, ui->SBKrok, &QWidget::setEnabled);
    connect(ui->CBPodpowiedzi, &QComboBox::currentIndexChanged, this, Chroniony([this] { ZapiszZmiane(); }));

    connect(ui->Zakladki, &QTabWidget::currentChanged, this, Chroniony([this] { WczytajDziennikJesliTrzeba(); }));
    for (QDateEdit *d : {ui->DataOd, ui->DataDo})
        connect(d, &QDateEdit::dateChanged, this, Chroniony([this] {
                    if (!m_wypelnianie)
                        PokazOkres();
                }));
    connect(ui->BCalyOkres, &QPushButton::clicked, this, Chroniony([this] {
                m_dziennikDla.clear();
                WczytajDziennik();
            }));
    connect(ui->BOdswiez, &QPushButton::clicked, this, Chroniony([this] {
                // New sittings since: read again, the period kept.
                const QDate od = ui->DataOd->date(), do_ = ui->DataDo->date();
                WczytajDziennik();
                m_wypelnianie = true;
                ui->DataOd->setDate(od);
                ui->DataDo->setDate(do_);
                m_wypelnianie = false;
                PokazOkres();
            }));
    connect(ui->BEksportCsv, &QPushButton::clicked, this, Chroniony([this] { BEksportCsvClick(); }));
    connect(ui->BEksportPdf, &QPushButton::clicked, this, Chroniony([this] { BEksportPdfClick(); }));

    OdswiezListe();
}

TFDzieci::~TFDzieci() = default;

void TFDzieci::changeEvent(QEvent *zdarzenie)
{
    // The viewer may have made a profile or saved its options meanwhile (its settings' OK): the
    // form shows the files as they are now before the adult changes anything.
    if (zdarzenie->type() == QEvent::ActivationChange && isActiveWindow())
        WGranicy([this] { OdswiezListe(); });
    if (zdarzenie->type() == QEvent::LanguageChange) {
        WGranicy([this] {
            ui->retranslateUi(this);
            NaglowkiSlow();
            if (!m_dziennikDla.isEmpty())
                PokazOkres();
        });
    }
    QWidget::changeEvent(zdarzenie);
}

void TFDzieci::NaglowkiSlow()
{
    const QStringList naglowki = NaglowkiTabeliSlow();
    ui->TabelaSlowDziennika->setColumnCount(int(naglowki.size()));
    ui->TabelaSlowDziennika->setHorizontalHeaderLabels(naglowki);
}

void TFDzieci::OdswiezListe()
{
    const QString wybrany = Wybrany();
    const QStringList nazwy = NazwyProfili();
    {
        const QSignalBlocker cisza(ui->ListaProfili);
        ui->ListaProfili->clear();
        ui->ListaProfili->addItems(nazwy);
        const qsizetype i = nazwy.indexOf(wybrany);
        ui->ListaProfili->setCurrentRow(int(i >= 0 ? i : nazwy.isEmpty() ? -1 : 0));
    }
    if (nazwy.isEmpty() && ui->LKomunikat->text().isEmpty())
        Komunikat(tr("Wpisz imię dziecka i kliknij „Dodaj”."));
    ProfilWybrany();
}

QString TFDzieci::Wybrany() const
{
    const QListWidgetItem *pozycja = ui->ListaProfili->currentItem();
    return pozycja ? pozycja->text() : QString();
}

void TFDzieci::Wybierz(const QString &nazwa)
{
    const QList<QListWidgetItem *> znalezione = ui->ListaProfili->findItems(nazwa, Qt::MatchExactly);
    if (!znalezione.isEmpty())
        ui->ListaProfili->setCurrentItem(znalezione.first());
}

void TFDzieci::Komunikat(const QString &tekst, bool blad)
{
    ui->LKomunikat->setStyleSheet(blad ? QStringLiteral("color: #b00000;") : QString());
    ui->LKomunikat->setText(tekst);
}

void TFDzieci::Przyciski()
{
    const bool jest = !Wybrany().isEmpty();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->BZmienImie, ui->BUsun, ui->BUruchom, ui->BPokazMi,
                                                       ui->ZakladkaUstawien, ui->ZakladkaDziennika})
        w->setEnabled(jest);
}

void TFDzieci::ProfilWybrany()
{
    const QString nazwa = Wybrany();
    const QDateTime czasPliku = nazwa.isEmpty() ? QDateTime() : QFileInfo(PlikProfilu(nazwa)).lastModified();
    const bool tenSam = nazwa == m_pokazany;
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
    ui->LStanProfilu->clear();
    if (nazwa.isEmpty()) {
        m_profil = TProfil::Domyslny();
    } else if (CzytajProfil(nazwa, m_profil) == TOdczytProfilu::CzesciowoZle) {
        // The file is left as it is until the adult changes something.
        ui->LStanProfilu->setText(tr("Części ustawień z pliku %1 nie dało się odczytać; pokazano w ich miejsce domyślne. "
                                     "Plik zostanie zapisany przy pierwszej zmianie.")
                                      .arg(QDir::toNativeSeparators(PlikProfilu(nazwa))));
    }
    PokazProfil();
    if (nazwa != m_dziennikDla) {
        m_dziennikDla.clear();
        m_sesje.clear();
        m_podsumowania.clear();
        PokazOkres();
    }
    Przyciski();
    WczytajDziennikJesliTrzeba();
}

void TFDzieci::PokazProfil()
{
    m_wypelnianie = true;
    const TWartosciOpcji &o = m_profil.opcje;
    ui->EKatalog->setText(o.katalog);
    (o.kolejnosc == TWartosciOpcji::Losowo ? ui->RBLosowo : ui->RBAlfabetycznie)->setChecked(true);
    ui->CBGlos->setChecked(o.glos);
    ui->CBNazwy->setChecked(o.nazwy);
    ui->CBWielokrotnie->setChecked(o.wielokrotnie);
    ui->CBLista->setChecked(o.lista);
    const QColor k = o.kolorSlowa;
    (k == Czarny ? ui->RBCzarny : k == Czerwony ? ui->RBCzerwony : k == Zielony ? ui->RBZielony : ui->RBKasztanowy)->setChecked(true);
    (o.wielkoscSlowa == 22 ? ui->RBMale : o.wielkoscSlowa == 38 ? ui->RBDuze : ui->RBSrednie)->setChecked(true);
    (o.krojSlowa == QLatin1String("Times New Roman") ? ui->RBTimesNewRoman
     : o.krojSlowa == QLatin1String("Arial Black")   ? ui->RBArialBlack
                                                     : ui->RBArial)
        ->setChecked(true);
    ui->CBPelnyEkran->setChecked(m_profil.pelnyEkran);
    ui->CBBlokada->setChecked(m_profil.blokada);
    ui->SBObrazki->setValue(m_profil.obrazkiPokazMi);
    ui->CBSkanowanie->setChecked(m_profil.skanowanie);
    ui->SBKrok->setValue(m_profil.krokSkanowaniaMs);
    ui->SBKrok->setEnabled(m_profil.skanowanie);
    ui->CBPodpowiedzi->setCurrentIndex(m_profil.podpowiedzi == TPodpowiedzi::Sprobuj ? 1 : 0);
    m_wypelnianie = false;
}

void TFDzieci::ZapiszZmiane()
{
    const QString nazwa = Wybrany();
    if (m_wypelnianie || nazwa.isEmpty())
        return;
    TWartosciOpcji &o = m_profil.opcje;
    o.kolejnosc = ui->RBAlfabetycznie->isChecked() ? TWartosciOpcji::Alfabetycznie : TWartosciOpcji::Losowo;
    o.glos = ui->CBGlos->isChecked();
    o.nazwy = ui->CBNazwy->isChecked();
    o.wielokrotnie = ui->CBWielokrotnie->isChecked();
    o.lista = ui->CBLista->isChecked();
    o.kolorSlowa = ui->RBCzarny->isChecked() ? Czarny : ui->RBCzerwony->isChecked() ? Czerwony : ui->RBZielony->isChecked() ? Zielony : Kasztanowy;
    o.wielkoscSlowa = ui->RBMale->isChecked() ? 22 : ui->RBDuze->isChecked() ? 38 : 32;
    o.krojSlowa = ui->RBTimesNewRoman->isChecked() ? QStringLiteral("Times New Roman")
                  : ui->RBArialBlack->isChecked()  ? QStringLiteral("Arial Black")
                                                   : QStringLiteral("Arial");
    m_profil.pelnyEkran = ui->CBPelnyEkran->isChecked();
    m_profil.blokada = ui->CBBlokada->isChecked();
    m_profil.obrazkiPokazMi = ui->SBObrazki->value();
    m_profil.skanowanie = ui->CBSkanowanie->isChecked();
    m_profil.krokSkanowaniaMs = ui->SBKrok->value();
    m_profil.podpowiedzi = ui->CBPodpowiedzi->currentIndex() == 1 ? TPodpowiedzi::Sprobuj : TPodpowiedzi::BezBledow;
    QString blad;
    if (!ZapiszProfil(nazwa, m_profil, &blad)) {
        Komunikat(blad, true);
        return;
    }
    m_czasPliku = QFileInfo(PlikProfilu(nazwa)).lastModified();
    ui->LStanProfilu->clear();
}

void TFDzieci::BDodajClick()
{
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
    if (const QString katalog = KatalogNowego(); !katalog.isEmpty())
        profil.opcje.katalog = QDir::toNativeSeparators(katalog);
    QString blad;
    if (!ZapiszProfil(nazwa, profil, &blad)) {
        Komunikat(blad, true);
        return;
    }
    OdswiezListe();
    Wybierz(nazwa);
    ui->Zakladki->setCurrentWidget(ui->ZakladkaUstawien);
    Komunikat(tr("Dodano profil „%1”.").arg(nazwa));
}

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
    pytanie.setDefaultButton(QMessageBox::Cancel);
    if (pytanie.exec() != QMessageBox::Ok)
        return;
    QString blad;
    if (!UsunProfil(nazwa, &blad)) {
        Komunikat(blad, true);
        return;
    }
    OdswiezListe();
    Komunikat(tr("Profil „%1” jest w koszu.").arg(nazwa));
}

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
    m_profil.opcje.katalog = QDir::toNativeSeparators(katalog);
    ui->EKatalog->setText(m_profil.opcje.katalog);
    ZapiszZmiane();
}

void TFDzieci::WczytajDziennikJesliTrzeba()
{
    if (ui->Zakladki->currentWidget() == ui->ZakladkaDziennika && !Wybrany().isEmpty() && m_dziennikDla != Wybrany())
        WczytajDziennik();
}

void TFDzieci::WczytajDziennik()
{
    // Read once per child (a year of sittings well within a second); the period and the
    // repaints work on what is held here.
    m_dziennikDla = Wybrany();
    m_sesje = m_dziennikDla.isEmpty() ? QList<TSesja>() : CzytajSesje(KatalogDziennika(m_dziennikDla));
    m_podsumowania.clear();
    m_podsumowania.reserve(m_sesje.size());
    for (const TSesja &s : std::as_const(m_sesje))
        m_podsumowania << Podsumuj(s);
    const QDate dzis = QDate::currentDate();
    m_wypelnianie = true;
    ui->DataOd->setDate(m_sesje.isEmpty() ? dzis : m_sesje.first().Poczatek().date());
    ui->DataDo->setDate(m_sesje.isEmpty() ? dzis : qMax(dzis, m_sesje.last().Poczatek().date()));
    m_wypelnianie = false;
    PokazOkres();
}

void TFDzieci::PokazOkres()
{
    const QDate od = ui->DataOd->date(), do_ = ui->DataDo->date();
    m_sesjeOkresu.clear();
    m_podsumowaniaOkresu.clear();
    for (qsizetype i = 0; i < m_sesje.size(); ++i) {
        const QDate dzien = m_sesje.at(i).Poczatek().date();
        if (dzien >= od && dzien <= do_) {
            m_sesjeOkresu << m_sesje.at(i);
            m_podsumowaniaOkresu << m_podsumowania.at(i);
        }
    }
    m_tabela = TabelaSlow(m_sesjeOkresu);

    QTableWidget *sesje = ui->TabelaSesji;
    sesje->setRowCount(0);
    sesje->setRowCount(int(m_podsumowaniaOkresu.size()));
    int obrazki = 0, powtorzenia = 0, rundy = 0, odRazu = 0;
    for (int i = 0; i < m_podsumowaniaOkresu.size(); ++i) {
        const TPodsumowanieSesji &p = m_podsumowaniaOkresu.at(i);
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

    QTableWidget *slowa = ui->TabelaSlowDziennika;
    slowa->setSortingEnabled(false);
    slowa->setRowCount(0);
    slowa->setRowCount(int(m_tabela.size()));
    for (int i = 0; i < m_tabela.size(); ++i) {
        const TWierszSlowa &w = m_tabela.at(i);
        slowa->setItem(i, 0, Komorka(w.slowo, Qt::AlignLeft | Qt::AlignVCenter));
        slowa->setItem(i, 1, Komorka(w.pokazania));
        slowa->setItem(i, 2, Komorka(w.powtorzenia));
        slowa->setItem(i, 3, Komorka(qRound(w.sekundy * 10) / 10.0));
        slowa->setItem(i, 4, Komorka(w.pytania));
        slowa->setItem(i, 5, Komorka(w.odRazu));
        slowa->setItem(i, 6, Komorka(w.proby));
    }
    slowa->setSortingEnabled(true);

    ui->Wykres->UstawSesje(m_podsumowaniaOkresu);
    if (!m_dziennikDla.isEmpty() && m_sesje.isEmpty())
        ui->LPodsumowanie->setText(tr("Dziennik dziecka „%1” jest pusty. Sesje zapisują się, gdy dziecko ogląda obrazki "
                                      "uruchomione przyciskiem „Uruchom”.")
                                       .arg(m_dziennikDla));
    else
        ui->LPodsumowanie->setText(tr("Sesje: %1; obrazki pokazane: %2; powtórzenia: %3; rundy „Pokaż mi”: %4, od razu dobrze: %5.")
                                       .arg(m_podsumowaniaOkresu.size())
                                       .arg(obrazki)
                                       .arg(powtorzenia)
                                       .arg(rundy)
                                       .arg(odRazu));
    const bool jest = !m_dziennikDla.isEmpty();
    ui->BEksportCsv->setEnabled(jest);
    ui->BEksportPdf->setEnabled(jest);
}

void TFDzieci::BEksportCsvClick()
{
    if (m_dziennikDla.isEmpty())
        return;
    const QString proponowany = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                    .filePath(QStringLiteral("%1 %2_%3.csv")
                                                  .arg(m_dziennikDla, ui->DataOd->date().toString(Qt::ISODate),
                                                       ui->DataDo->date().toString(Qt::ISODate)));
    const QString plik = WyborPliku(proponowany, tr("Tabela CSV (*.csv)"));
    if (plik.isEmpty())
        return;
    QString blad;
    if (!ZapiszTabeleCsv(plik, m_tabela, &blad))
        Komunikat(blad, true);
    else
        Komunikat(tr("Zapisano tabelę: %1").arg(QDir::toNativeSeparators(plik)));
}

void TFDzieci::BEksportPdfClick()
{
    if (m_dziennikDla.isEmpty())
        return;
    const QString proponowany = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                    .filePath(QStringLiteral("%1 %2_%3.pdf")
                                                  .arg(m_dziennikDla, ui->DataOd->date().toString(Qt::ISODate),
                                                       ui->DataDo->date().toString(Qt::ISODate)));
    const QString plik = WyborPliku(proponowany, tr("Raport PDF (*.pdf)"));
    if (plik.isEmpty())
        return;
    TRaportDziennika raport;
    raport.dziecko = m_dziennikDla;
    raport.od = ui->DataOd->date();
    raport.do_ = ui->DataDo->date();
    raport.sesje = m_podsumowaniaOkresu;
    raport.slowa = m_tabela;
    QString blad;
    if (!ZapiszRaportPdf(plik, raport, &blad))
        Komunikat(blad, true);
    else
        Komunikat(tr("Zapisano raport: %1").arg(QDir::toNativeSeparators(plik)));
}

#include "moc_udzieci.cpp"
