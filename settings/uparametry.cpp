#include "settings/uparametry.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include <deque>

#include "catalogue/tfilelistbox.h"
#include "opcje/topcje.h"
#include "podstawa/granica.h"
#include "podstawa/komunikaty.h"
#include "settings/tdirectoryedit.h"
#include "ui_uparametry.h"

namespace {

// The window has no Cancel: only OK and the title bar close it. QDialog would take Escape as a
// Cancel and close it behind the user's back.
class TBezEscape : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(zdarzenie)->matches(QKeySequence::Cancel))
            return true;
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

} // namespace

TFParametry::TFParametry(QWidget *parent, const std::function<void(TFParametry *)> &polacz)
    : QDialog(parent)
    , ui(new Ui::TFParametry)
{
    ui->setupUi(this);
    BOK = ui->BOK;
    BDomyslne = ui->BDomyslne;
    CBNazwy = ui->CBNazwy;
    CBGlos = ui->CBGlos;
    DEKatalog = ui->DEKatalog;
    GBKolejnosc = ui->GBKolejnosc;
    RBAlph = ui->RBAlph;
    RBRandom = ui->RBRandom;
    CBWielokrot = ui->CBWielokrot;
    CBLista = ui->CBLista;
    LKatalog = ui->LKatalog;
    GBKolor = ui->GBKolor;
    RBBlack = ui->RBBlack;
    RBMaroon = ui->RBMaroon;
    RBGreen = ui->RBGreen;
    RBRed = ui->RBRed;
    GBSize = ui->GBSize;
    RBSmall = ui->RBSmall;
    RBMedium = ui->RBMedium;
    RBBig = ui->RBBig;
    GBFonts = ui->GBFonts;
    RBTimesNewRoman = ui->RBTimesNewRoman;
    RBArial = ui->RBArial;
    RBArialBlack = ui->RBArialBlack;

    // Options set before this window was made are shown, still without any handler.
    PokazOpcje();
    GBKolor->setEnabled(CBNazwy->isChecked());
    GBSize->setEnabled(CBNazwy->isChecked());
    GBFonts->setEnabled(CBNazwy->isChecked());

    // Connected only now that the layout is built: nothing notifies while the form is made.
    // Check boxes notify through toggled: once per change of state, whoever changed it, and
    // never for the state they already have.
    connect(CBNazwy, &QCheckBox::toggled, this, Chroniony([this] { CBNazwyChange(CBNazwy); }));
    connect(CBLista, &QCheckBox::toggled, this, Chroniony([this] { CBListaChange(CBLista); }));
    connect(CBWielokrot, &QCheckBox::toggled, this, Chroniony([this] { CBWielokrotChange(CBWielokrot); }));
    // In a group of auto-exclusive radio buttons, Qt unchecks the old button (and emits its
    // toggled) before the new one emits, so each handler, acting on its sender alone, applies
    // the old value first and the picked value last.
    for (QRadioButton *rb : {RBBlack, RBMaroon, RBGreen, RBRed})
        connect(rb, &QRadioButton::toggled, this, Chroniony([this, rb] { RBMaroonChange(rb); }));
    for (QRadioButton *rb : {RBSmall, RBMedium, RBBig})
        connect(rb, &QRadioButton::toggled, this, Chroniony([this, rb] { RBSmallChange(rb); }));
    for (QRadioButton *rb : {RBTimesNewRoman, RBArial, RBArialBlack})
        connect(rb, &QRadioButton::toggled, this, Chroniony([this, rb] { RBTimesNewRomanChange(rb); }));
    connect(DEKatalog, &TDirectoryEdit::Change, this, Chroniony([this] { DEKatalogChange(DEKatalog); }));
    // The order and the sound have no handler: their controls only edit the options.
    connect(CBGlos, &QCheckBox::toggled, this, Chroniony([this] { ZapiszOpcje([this] { Opcje->UstawGlos(CBGlos->isChecked()); }); }));
    connect(RBRandom, &QRadioButton::toggled, this, Chroniony([this] {
                if (RBRandom->isChecked())
                    ZapiszOpcje([&] { Opcje->UstawKolejnosc(TWartosciOpcji::Losowo); });
            }));
    connect(RBAlph, &QRadioButton::toggled, this, Chroniony([this] {
                if (RBAlph->isChecked())
                    ZapiszOpcje([&] { Opcje->UstawKolejnosc(TWartosciOpcji::Alfabetycznie); });
            }));
    // Options changed elsewhere (the binding of another window, a whole set at once) show here.
    for (auto sygnal : {&TOpcje::ZmienionoGlos, &TOpcje::ZmienionoNazwy, &TOpcje::ZmienionoWielokrotnie,
                        &TOpcje::ZmienionoListe, &TOpcje::ZmienionoKolejnosc, &TOpcje::ZmienionoKolorSlowa,
                        &TOpcje::ZmienionoWielkoscSlowa, &TOpcje::ZmienionoKrojSlowa})
        connect(Opcje, sygnal, this, [this] {
            if (m_zapisuje == 0)
                PokazOpcje();
        });
    connect(Opcje, &TOpcje::ZmienionoKatalog, this, [this] { DEKatalog->setText(Opcje->Katalog()); });
    connect(BDomyslne, &QPushButton::clicked, this, Chroniony([this] { BDomyslneClick(BDomyslne); }));
    connect(BOK, &QPushButton::clicked, this, Chroniony([this] { BOKClick(BOK); }));
    installEventFilter(new TBezEscape(this));

    // The label names the field for a screen reader; the field itself sits inside the composite.
    LKatalog->setBuddy(DEKatalog);
    DEKatalog->Pole()->setAccessibleName(LKatalog->text());

    if (polacz)
        polacz(this);
    FormCreate(this);
}

TFParametry::~TFParametry()
{
    delete ui;
}

QString TFParametry::KatalogZasobow()
{
    // The process's current directory, not the program's: the base is looked for where the
    // program was started.
    return QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator() + QStringLiteral("Zasoby");
}

void TFParametry::FormCreate(QObject *)
{
    // A child's profile has put its folder in the options before the window was made.
    DEKatalog->setText(Opcje->Katalog().isEmpty() ? KatalogZasobow() : Opcje->Katalog());
    RBMaroonChange(RBMaroon);
    RBSmallChange(RBMedium);
    RBTimesNewRomanChange(RBArial);
}

void TFParametry::DopasujDoTekstow()
{
    // Texts size their controls, as they did where this layout was drawn: its widths are what
    // the Windows dialog font needed, and a wider face would cut the texts short. A control only
    // grows, rightwards; its place stays. The size and font groups lay out their own buttons.
    // Done at the first show: measuring the texts loads their fonts, which the start does not need.
    if (m_dopasowany)
        return;
    m_dopasowany = true;
    const QList<QWidget *> kontrolki = findChildren<QWidget *>();
    for (QWidget *w : kontrolki) {
        if (!qobject_cast<QCheckBox *>(w) && !qobject_cast<QRadioButton *>(w) && !qobject_cast<QLabel *>(w))
            continue;
        if (w->parentWidget()->layout())
            continue;
        w->ensurePolished();
        const int potrzeba = w->sizeHint().width();
        if (potrzeba > w->width())
            w->resize(potrzeba, w->height());
    }
}

void TFParametry::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        DEKatalog->Pole()->setAccessibleName(LKatalog->text());
    }
}

void TFParametry::showEvent(QShowEvent *event)
{
    DopasujDoTekstow();
    QDialog::showEvent(event);
    if (!event->spontaneous())
        WGranicy([this] { FormShow(this); });
}

void TFParametry::FormShow(QObject *)
{
    KatalogZmieniony = false;
    // Placed here rather than left to the dialog: QDialog picks its own place just before this
    // handler runs, and the settings must open at the main window's corner.
    if (MiejsceOkna)
        move(MiejsceOkna(this));
}

void TFParametry::BDomyslneClick(QObject *)
{
    CBGlos->setChecked(true);
    CBWielokrot->setChecked(true);
    CBNazwy->setChecked(false);
    CBLista->setChecked(false);
    DEKatalog->setText(QStringLiteral("Zasoby"));
}

void TFParametry::CBNazwyChange(QObject *)
{
    ZapiszOpcje([&] { Opcje->UstawNazwy(CBNazwy->isChecked()); });
    // The word's appearance means nothing while no word is shown.
    GBKolor->setEnabled(CBNazwy->isChecked());
    GBSize->setEnabled(CBNazwy->isChecked());
    GBFonts->setEnabled(CBNazwy->isChecked());
}

void TFParametry::CBListaChange(QObject *)
{
    ZapiszOpcje([&] { Opcje->UstawListe(CBLista->isChecked()); });
}

void TFParametry::CBWielokrotChange(QObject *)
{
    ZapiszOpcje([&] { Opcje->UstawWielokrotnie(CBWielokrot->isChecked()); });
}

void TFParametry::RBMaroonChange(QObject *Sender)
{
    if (Sender == RBBlack)
        ZapiszOpcje([&] { Opcje->UstawKolorSlowa(QColor(0, 0, 0)); });
    // The word is pure red, brighter than the darker red of the button itself.
    if (Sender == RBRed)
        ZapiszOpcje([&] { Opcje->UstawKolorSlowa(QColor(255, 0, 0)); });
    if (Sender == RBGreen)
        ZapiszOpcje([&] { Opcje->UstawKolorSlowa(QColor(0, 128, 0)); });
    if (Sender == RBMaroon)
        ZapiszOpcje([&] { Opcje->UstawKolorSlowa(QColor(128, 0, 0)); });
}

void TFParametry::RBSmallChange(QObject *Sender)
{
    if (Sender == RBSmall)
        ZapiszOpcje([&] { Opcje->UstawWielkoscSlowa(22); });
    if (Sender == RBMedium)
        ZapiszOpcje([&] { Opcje->UstawWielkoscSlowa(32); });
    if (Sender == RBBig)
        ZapiszOpcje([&] { Opcje->UstawWielkoscSlowa(38); });
}

void TFParametry::RBTimesNewRomanChange(QObject *Sender)
{
    if (Sender == RBTimesNewRoman)
        ZapiszOpcje([&] { Opcje->UstawKrojSlowa(QStringLiteral("Times New Roman")); });
    if (Sender == RBArial)
        ZapiszOpcje([&] { Opcje->UstawKrojSlowa(QStringLiteral("Arial")); });
    if (Sender == RBArialBlack)
        ZapiszOpcje([&] { Opcje->UstawKrojSlowa(QStringLiteral("Arial Black")); });
}

namespace {

// Checks the button of a group that stands for `wartosc`, without its change handler: the
// option already holds that value, and the handler of the button unchecked would set the old one.
template <typename T>
void ZaznaczWGrupie(std::initializer_list<std::pair<QRadioButton *, T>> przyciski, const T &wartosc)
{
    for (const auto &[przycisk, jego] : przyciski) {
        if (jego == wartosc && !przycisk->isChecked()) {
            std::deque<QSignalBlocker> blokady;
            for (const auto &para : przyciski)
                blokady.emplace_back(para.first);
            przycisk->setChecked(true);
        }
    }
}

} // namespace

void TFParametry::PokazOpcje()
{
    // Check boxes run their handlers, as when the user clicks them; a box already showing the
    // option notifies nothing.
    CBGlos->setChecked(Opcje->Glos());
    CBNazwy->setChecked(Opcje->Nazwy());
    CBWielokrot->setChecked(Opcje->Wielokrotnie());
    CBLista->setChecked(Opcje->Lista());
    ZaznaczWGrupie<TWartosciOpcji::TKolejnosc>({{RBRandom, TWartosciOpcji::Losowo},
                                                {RBAlph, TWartosciOpcji::Alfabetycznie}},
                                               Opcje->Kolejnosc());
    ZaznaczWGrupie<QColor>({{RBBlack, QColor(0, 0, 0)},
                            {RBRed, QColor(255, 0, 0)},
                            {RBGreen, QColor(0, 128, 0)},
                            {RBMaroon, QColor(128, 0, 0)}},
                           Opcje->KolorSlowa());
    ZaznaczWGrupie<int>({{RBSmall, 22}, {RBMedium, 32}, {RBBig, 38}}, Opcje->WielkoscSlowa());
    ZaznaczWGrupie<QString>({{RBTimesNewRoman, QStringLiteral("Times New Roman")},
                             {RBArial, QStringLiteral("Arial")},
                             {RBArialBlack, QStringLiteral("Arial Black")}},
                            Opcje->KrojSlowa());
}

void TFParametry::BOKClick(QObject *)
{
    if (!KatalogZmieniony) {
        accept();
        return;
    }
    if (LiczbaObrazkow > 0) {
        Q_EMIT KatalogPrzyjety();
        accept();
        return;
    }
    PokazBlad(TekstBrakuObrazkow());
}
