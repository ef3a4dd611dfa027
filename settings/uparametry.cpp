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

#include "app/granica.h"
#include "app/komunikaty.h"
#include "app/okna.h"
#include "catalogue/tfilelistbox.h"
#include "main_window/uoperacje.h"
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

TFParametry::TFParametry(QWidget *parent)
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
    connect(BDomyslne, &QPushButton::clicked, this, Chroniony([this] { BDomyslneClick(BDomyslne); }));
    connect(BOK, &QPushButton::clicked, this, Chroniony([this] { BOKClick(BOK); }));
    installEventFilter(new TBezEscape(this));

    // The label names the field for a screen reader; the field itself sits inside the composite.
    LKatalog->setBuddy(DEKatalog);
    DEKatalog->Pole()->setAccessibleName(LKatalog->text());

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
    DEKatalog->setText(KatalogZasobow());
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
    move(OknoGlowne()->MiejsceOkna(this));
}

TFOperacje *TFParametry::OknoGlowne()
{
    return FOperacje;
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
    OknoGlowne()->PNazwa->setText(OknoGlowne()->RdzenNazwy());
    OknoGlowne()->PNazwa->setVisible(CBNazwy->isChecked());
    // The word's appearance means nothing while no word is shown.
    GBKolor->setEnabled(CBNazwy->isChecked());
    GBSize->setEnabled(CBNazwy->isChecked());
    GBFonts->setEnabled(CBNazwy->isChecked());
}

void TFParametry::CBListaChange(QObject *)
{
    OknoGlowne()->FileListBox1->setVisible(CBLista->isChecked());
    OknoGlowne()->Label5->setVisible(CBLista->isChecked());
    OknoGlowne()->LLiczba->setVisible(CBLista->isChecked());
}

void TFParametry::CBWielokrotChange(QObject *)
{
    OknoGlowne()->BGrajAgain->setVisible(CBWielokrot->isChecked());
}

namespace {

void UstawKolorSlowa(const QColor &kolor)
{
    QLabel *panel = TFParametry::OknoGlowne()->PNazwa;
    QPalette paleta = panel->palette();
    // All colour groups: the word keeps its colour while the main window is inactive.
    paleta.setColor(QPalette::WindowText, kolor);
    panel->setPalette(paleta);
}

void UstawWielkoscSlowa(int punkty)
{
    QLabel *panel = TFParametry::OknoGlowne()->PNazwa;
    QFont czcionka = panel->font();
    czcionka.setPointSize(punkty);
    panel->setFont(czcionka);
}

// The three faces are Windows faces. Where one is missing, the list behind it names free faces
// of the same kind and the style hint lets the system pick one of that kind, so the word still
// looks as chosen: Times a serif, Arial a plain sans, Arial Black a sans heavier than Arial.
// The panel's own name of the face stays the chosen one. On Debian the stand-ins come from
// fonts-liberation2 (Times, Arial) and fonts-roboto-unhinted (Roboto Black for Arial Black:
// the free metric clones have no black weight, and a bold would look just like Arial).
void UstawKrojSlowa(const QStringList &kroje, QFont::StyleHint rodzaj, QFont::Weight grubosc)
{
    QLabel *panel = TFParametry::OknoGlowne()->PNazwa;
    QFont czcionka = panel->font();
    czcionka.setFamilies(kroje);
    czcionka.setStyleHint(rodzaj);
    czcionka.setWeight(grubosc);
    panel->setFont(czcionka);
}

} // namespace

void TFParametry::RBMaroonChange(QObject *Sender)
{
    if (Sender == RBBlack)
        UstawKolorSlowa(QColor(0, 0, 0));
    // The word is pure red, brighter than the darker red of the button itself.
    if (Sender == RBRed)
        UstawKolorSlowa(QColor(255, 0, 0));
    if (Sender == RBGreen)
        UstawKolorSlowa(QColor(0, 128, 0));
    if (Sender == RBMaroon)
        UstawKolorSlowa(QColor(128, 0, 0));
}

void TFParametry::RBSmallChange(QObject *Sender)
{
    if (Sender == RBSmall)
        UstawWielkoscSlowa(22);
    if (Sender == RBMedium)
        UstawWielkoscSlowa(32);
    if (Sender == RBBig)
        UstawWielkoscSlowa(38);
}

void TFParametry::RBTimesNewRomanChange(QObject *Sender)
{
    // The panel is bold by its layout; Arial Black is heavier than any bold, and asking for the
    // heaviest weight picks a black face where Arial Black itself is missing.
    if (Sender == RBTimesNewRoman)
        UstawKrojSlowa({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                        QStringLiteral("Tinos"), QStringLiteral("DejaVu Serif")},
                       QFont::Serif, QFont::Bold);
    if (Sender == RBArial)
        UstawKrojSlowa({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                        QStringLiteral("DejaVu Sans")},
                       QFont::SansSerif, QFont::Bold);
    if (Sender == RBArialBlack)
        UstawKrojSlowa({QStringLiteral("Arial Black"), QStringLiteral("Roboto"), QStringLiteral("Lato"),
                        QStringLiteral("DejaVu Sans")},
                       QFont::SansSerif, QFont::Black);
}

void TFParametry::BOKClick(QObject *)
{
    if (!KatalogZmieniony) {
        accept();
        return;
    }
    if (LiczbaObrazkow > 0) {
        OknoGlowne()->BDalejClick(BOK);
        accept();
        return;
    }
    PokazBlad(TekstBrakuObrazkow());
}
