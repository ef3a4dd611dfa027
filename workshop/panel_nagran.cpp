/*
 * Runs the making of a word from the toolbar: a take of the selected word, its saving and undoing,
 * and the import of photos. Buttons, shortcuts and files dropped on the window end in Nagraj or
 * DodajZdjecia. A take goes from Nagraj through the recorder, whose end signal comes back to
 * Koniec; m_slowo and m_zastepuje describe it meanwhile. The undo record is kept twice, so that a
 * running take fills its own copy and the button uses the other. The questions to the user are
 * replaceable functions, set at the end of the constructor, and both takes and imports finish with
 * Zakonczone.
 */
#include "workshop/panel_nagran.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

#include <cmath>

#include "podstawa/granica.h"
#include "sound/nagrywanie.h"
#include "workshop/slowo.h"
#include "workshop/tmodelslow.h"
#include "workshop/upracownia.h"
#include "workshop/zdjecie.h"

namespace {

// Read when shown: the translations are installed after this file's statics are made.
QString Tytul()
{
    // The context is written out because a free function has no tr() of its own.
    return QCoreApplication::translate("TFPracownia", "Zobrilo - pracownia");
}

} // namespace

// The window must already answer BiezaceSlowo() and Katalog() here, since PokazSlowo() runs before
// the constructor ends. The recorder is a child of the bar and is destroyed with it.
TPanelNagran::TPanelNagran(TFPracownia *okno)
    : QToolBar(tr("Nagrania i zdjęcia"), okno)
    , m_okno(okno)
    , m_nagrywanie(new TNagrywanie(this))
{
    setObjectName(QStringLiteral("PanelNagran"));
    setMovable(false);
    m_bNagraj = new QPushButton(tr("Nagraj"), this);
    m_bNagraj->setObjectName(QStringLiteral("BNagraj"));
    // The same button stops; its name for a screen reader stays the one it is known by.
    m_bNagraj->setAccessibleName(tr("Nagraj"));
    m_bNagraj->setToolTip(tr("Nagraj słowo zaznaczonego obrazka (R); R albo spacja zatrzymuje"));
    addWidget(m_bNagraj);
    m_slowoNagrania = new QLabel(this);
    m_slowoNagrania->setObjectName(QStringLiteral("LSlowoNagrania"));
    m_slowoNagrania->setContentsMargins(6, 0, 6, 0);
    QFont wyrazny = m_slowoNagrania->font();
    wyrazny.setBold(true);
    wyrazny.setPointSizeF(wyrazny.pointSizeF() * 1.2);
    m_slowoNagrania->setFont(wyrazny);
    addWidget(m_slowoNagrania);
    m_poziom = new QProgressBar(this);
    m_poziom->setObjectName(QStringLiteral("PoziomNagrania"));
    m_poziom->setAccessibleName(tr("Poziom nagrania"));
    m_poziom->setRange(0, 60); // dB above −60 dBFS
    m_poziom->setValue(0);
    m_poziom->setTextVisible(false);
    m_poziom->setMaximumWidth(160);
    // An empty sunken box beside "Nagraj" looks like a field to type the word into: the level
    // is there only while it moves.
    m_akcjaPoziomu = addWidget(m_poziom);
    // The action is hidden and not the progress bar: in a QToolBar the visibility of an added
    // widget is governed by the action that addWidget returned.
    m_akcjaPoziomu->setVisible(false);
    m_bOdsluchaj = new QPushButton(tr("Odsłuchaj"), this);
    m_bOdsluchaj->setObjectName(QStringLiteral("BOdsluchaj"));
    addWidget(m_bOdsluchaj);
    m_bCofnij = new QPushButton(tr("Cofnij"), this);
    m_bCofnij->setObjectName(QStringLiteral("BCofnij"));
    // Nothing can be taken back until Koniec has reported a saved take.
    m_bCofnij->setEnabled(false);
    addWidget(m_bCofnij);
    addSeparator();
    m_bDodaj = new QPushButton(tr("Dodaj zdjęcia…"), this);
    m_bDodaj->setObjectName(QStringLiteral("BDodajZdjecia"));
    addWidget(m_bDodaj);
    m_stan = new QLabel(this);
    m_stan->setObjectName(QStringLiteral("LStanNagrania"));
    m_stan->setContentsMargins(8, 0, 0, 0);
    addWidget(m_stan);
    okno->addToolBar(Qt::TopToolBarArea, this);

    // The shortcut belongs to the window, so R works wherever the focus is in it, not only in the
    // bar.
    auto *r = new QShortcut(QKeySequence(Qt::Key_R), okno);
    connect(r, &QShortcut::activated, this, Chroniony([this] { BNagrajClick(); }));
    // Space stops a take, and only then: otherwise it belongs to the focused button.
    m_spacja = new QShortcut(QKeySequence(Qt::Key_Space), okno);
    m_spacja->setEnabled(false);
    connect(m_spacja, &QShortcut::activated, m_nagrywanie, Chroniony([this] { m_nagrywanie->Zatrzymaj(); }));

    connect(m_bNagraj, &QPushButton::clicked, this, Chroniony([this] { BNagrajClick(); }));
    // Playing is left to the window; the bar keeps no sound of its own.
    connect(m_bOdsluchaj, &QPushButton::clicked, okno, Chroniony([okno] { okno->BOdtworzClick(); }));
    connect(m_bCofnij, &QPushButton::clicked, this, Chroniony([this] { BCofnijClick(); }));
    connect(m_bDodaj, &QPushButton::clicked, this, Chroniony([this] { BDodajZdjeciaClick(); }));
    // Moves the level onto the bar's 0 to 60 scale: −20 dB shows as 40, −75 dB as 0, +3 dB as 60.
    // Clamping comes before the rounding to int, so even minus infinity for pure silence becomes a
    // plain 0.
    connect(m_nagrywanie, &TNagrywanie::Poziom, this, Chroniony([this](double db) {
                m_poziom->setValue(int(std::lround(std::clamp(db + 60.0, 0.0, 60.0))));
            }));
    connect(m_nagrywanie, &TNagrywanie::Zakonczone, this,
            Chroniony([this](bool zapisano, const QString &komunikat) { Koniec(zapisano, komunikat); }));

    // The word of the next take follows the table's selection and the folder's files.
    connect(okno, &TFPracownia::WybranoSlowo, this, Chroniony([this] { PokazSlowo(); }));
    // A newly shown report can mean that files came or went, so whether the word has a recording
    // is looked up again.
    connect(okno, &TFPracownia::RaportPokazany, this, Chroniony([this] { PokazSlowo(); }));
    PokazSlowo();

    okno->setAcceptDrops(true);
    // Drops land on the window and not on the bar, so the bar watches the window's events; see
    // FiltrujUpuszczenie.
    okno->installEventFilter(this);

    // Asks until the word passes SprawdzSlowo or the user cancels. The refused text stays in the
    // field, so it is corrected and not typed anew. After false, *slowo may hold the outcome of a
    // refused attempt and must not be used.
    PytanieOSlowo = [this](const QString &zdjecie, const QString &proponowane, QString *slowo) {
        QString tekst = proponowane;
        for (;;) {
            bool ok = false;
            tekst = QInputDialog::getText(m_okno, Tytul(), tr("Słowo dla „%1”:").arg(QFileInfo(zdjecie).fileName()),
                                          QLineEdit::Normal, tekst, &ok);
            if (!ok)
                return false;
            // Declared inside the loop, so a refusal from the previous round cannot make a good
            // word fail.
            QString blad;
            *slowo = SprawdzSlowo(tekst, &blad);
            if (blad.isEmpty())
                return true;
            QMessageBox::warning(m_okno, Tytul(), blad);
        }
    };
    PytanieOIstniejace = [this](const QString &nazwa) {
        QMessageBox pytanie(QMessageBox::Question, Tytul(), tr("Plik „%1” już istnieje.").arg(nazwa),
                            QMessageBox::NoButton, m_okno);
        QPushButton *zastap = pytanie.addButton(tr("Zastąp"), QMessageBox::AcceptRole);
        QPushButton *inne = pytanie.addButton(tr("Inne słowo"), QMessageBox::ActionRole);
        pytanie.addButton(tr("Pomiń"), QMessageBox::RejectRole);
        pytanie.exec();
        // Closing the box without choosing counts as Pomin, so a file is replaced only after an
        // explicit "Zastąp".
        return pytanie.clickedButton() == zastap ? Zastap : pytanie.clickedButton() == inne ? InneSlowo : Pomin;
    };
    PytanieONagranie = [this](const QString &slowo) {
        QMessageBox pytanie(QMessageBox::Question, Tytul(), tr("Dodano „%1”.").arg(slowo), QMessageBox::NoButton,
                            m_okno);
        QPushButton *teraz = pytanie.addButton(tr("Nagraj teraz"), QMessageBox::AcceptRole);
        pytanie.addButton(tr("Później"), QMessageBox::RejectRole);
        pytanie.exec();
        return pytanie.clickedButton() == teraz;
    };
    WyborZdjec = [this] {
        QStringList wzorce;
        // Builds the filter from what this Qt installation can read: with "jpg" and "png" it
        // becomes "Zdjęcia (*.jpg *.png)".
        for (const QByteArray &f : QImageReader::supportedImageFormats())
            wzorce << QStringLiteral("*.") + QString::fromLatin1(f);
        // Cancelling gives an empty list, which DodajZdjecia accepts.
        return QFileDialog::getOpenFileNames(m_okno, tr("Dodaj zdjęcia"), QDir::homePath(),
                                             tr("Zdjęcia (%1)").arg(wzorce.join(QLatin1Char(' '))));
    };
}

TPanelNagran::~TPanelNagran() = default;

QString TPanelNagran::Stan() const
{
    return m_stan->text();
}

bool TPanelNagran::Nagrywa() const
{
    return m_nagrywanie->Nagrywa();
}

void TPanelNagran::Pokaz(const QString &tekst)
{
    m_stan->setText(tekst);
}

QString TPanelNagran::SlowoDoNagrania() const
{
    return m_slowoNagrania->text();
}

bool TPanelNagran::MaNagranie(const QString &slowo) const
{
    // The very file a take writes: a recording of a near name is not replaced by it.
    return !m_okno->Katalog().isEmpty() && QFileInfo::exists(QDir(m_okno->Katalog()).filePath(slowo + QStringLiteral(".wav")));
}

void TPanelNagran::PokazSlowo()
{
    // During a take the line is made from m_slowo and not from the selection, which the user may
    // move while recording.
    if (m_nagrywanie->Nagrywa()) {
        m_slowoNagrania->setText(m_zastepuje ? tr("Nagrywam „%1” – zastąpi dotychczasowe nagranie").arg(m_slowo)
                                             : tr("Nagrywam „%1”").arg(m_slowo));
        return;
    }
    const QString slowo = m_okno->BiezaceSlowo();
    if (slowo.isEmpty())
        m_slowoNagrania->setText(tr("Zaznacz słowo w tabeli"));
    else if (MaNagranie(slowo))
        m_slowoNagrania->setText(tr("Słowo „%1” – ma nagranie, nowe je zastąpi").arg(slowo));
    else
        m_slowoNagrania->setText(tr("Słowo „%1” – bez nagrania").arg(slowo));
}

void TPanelNagran::NagrajSlowo(const QString &slowo)
{
    // Unlike BNagrajClick, a call during a take does not stop it: the request names a word of its
    // own, so it is refused with the word being recorded.
    if (m_nagrywanie->Nagrywa()) {
        Pokaz(tr("Najpierw zatrzymaj nagrywanie „%1”.").arg(m_slowo));
        return;
    }
    Nagraj(slowo);
}

void TPanelNagran::DodajZdjecieSlowa(const QString &slowo)
{
    // The word may be a key with a category in front, which DodajZdjecia splits.
    DodajZdjecia(WyborZdjec(), slowo);
}

void TPanelNagran::BNagrajClick()
{
    // The button and the R key both come here, so a second press ends the take instead of starting
    // another.
    if (m_nagrywanie->Nagrywa()) {
        m_nagrywanie->Zatrzymaj();
        return;
    }
    const QString slowo = m_okno->BiezaceSlowo();
    if (slowo.isEmpty()) {
        Pokaz(tr("Zaznacz słowo do nagrania."));
        return;
    }
    Nagraj(slowo);
}

void TPanelNagran::Nagraj(const QString &slowo)
{
    QString blad;
    // Looked up before the take starts, so the answer concerns the earlier recording and not the
    // file that this take writes.
    const bool zastepuje = MaNagranie(slowo);
    // The stem as the folder has it, so that the recording pairs with its picture byte for byte.
    m_okno->Model()->UstawWynikNagrania(slowo, QString());
    // The saving step is handed over at the start together with the address of m_cofniecieUjecia,
    // which must therefore outlive the take; being a member, it does.
    if (!m_nagrywanie->Start(ZapisSlowa(m_okno->Katalog(), slowo, &m_cofniecieUjecia), &blad)) {
        Pokaz(blad);
        m_okno->Model()->UstawWynikNagrania(slowo, blad);
        // A take that could not start is announced as ended too, so a listener waiting for the
        // result is not left waiting.
        Q_EMIT Zakonczone();
        return;
    }
    // Set only after a successful start: m_slowo is also the word that "Cofnij" names and
    // refreshes, so a failed start must leave the previous one in place.
    m_slowo = slowo;
    m_zastepuje = zastepuje;
    m_akcjaPoziomu->setVisible(true);
    // Has to follow Start() and both assignments above, since it reads the recorder's state,
    // m_slowo and m_zastepuje.
    PokazSlowo();
    m_bNagraj->setText(tr("Zatrzymaj"));
    // Whatever had the keyboard, Space now stops the take.
    m_bNagraj->setFocus();
    m_spacja->setEnabled(true);
    // Off for the length of the take. Koniec turns it on again only if the take is saved, so a
    // failed one leaves nothing to undo, not even the take before it.
    m_bCofnij->setEnabled(false);
    Pokaz(tr("Nagrywanie „%1”…").arg(slowo));
}

// Reached through the recorder's signal, whether the user stopped the take or it ended by itself.
// The controls are put back first, for both outcomes.
void TPanelNagran::Koniec(bool zapisano, const QString &komunikat)
{
    m_bNagraj->setText(tr("Nagraj"));
    m_spacja->setEnabled(false);
    m_poziom->setValue(0);
    m_akcjaPoziomu->setVisible(false);
    if (zapisano) {
        // Only a saved take passes its undo record on to the button.
        m_cofniecie = m_cofniecieUjecia;
        m_bCofnij->setEnabled(true);
        Pokaz(tr("Nagrano „%1”.").arg(m_slowo));
        m_okno->OdswiezSlowo(m_slowo);
    } else {
        Pokaz(komunikat);
        // The row says it too: the take is gone, and its word is still without a new recording.
        m_okno->Model()->UstawWynikNagrania(m_slowo, komunikat);
    }
    // The selection may have moved during the take, and a word without a recording may have one
    // now.
    PokazSlowo();
    // Comes last, so a listener that reads Stan() gets the final text.
    Q_EMIT Zakonczone();
}

void TPanelNagran::BCofnijClick()
{
    QString blad;
    const bool udane = Cofnij(m_cofniecie, &blad);
    // One step and one attempt: the record is dropped and the button switched off even when the
    // undo failed.
    m_cofniecie = TCofniecie();
    m_bCofnij->setEnabled(false);
    Pokaz(udane ? tr("Cofnięto nagranie „%1”.").arg(m_slowo) : blad);
    // Refreshed after a failure as well, so the row is brought up to date with whatever the folder
    // holds.
    m_okno->OdswiezSlowo(m_slowo);
}

void TPanelNagran::BDodajZdjeciaClick()
{
    DodajZdjecia(WyborZdjec());
}

// Takes the photos one at a time, and a refusal or a skip of one does not stop the rest. Names and
// errors are gathered and shown together at the end. An empty list asks nothing, clears the status
// and still emits Zakonczone.
void TPanelNagran::DodajZdjecia(const QStringList &pliki, const QString &slowoPierwszego)
{
    QStringList dodane, bledy;
    for (qsizetype i = 0; i < pliki.size(); ++i) {
        const QString &plik = pliki.at(i);
        QString slowo;
        // The given word suits only the first photo; for the others the proposal comes from the
        // file's own name.
        QString proponowane = i == 0 && !slowoPierwszego.isEmpty() ? slowoPierwszego : SlowoZPliku(plik);
        // A category's word (its key "Zwierzęta/kot") gets its photo in the category's folder;
        // the adult is asked for the word alone.
        QString kategoria;
        if (i == 0 && slowoPierwszego.contains(QLatin1Char('/'))) {
            // Cuts at the last slash: "Zwierzęta/kot" gives the category "Zwierzęta" (9
            // characters) and, from position 10, the word "kot". With deeper nesting everything
            // before the last slash is the category.
            kategoria = slowoPierwszego.left(slowoPierwszego.lastIndexOf(QLatin1Char('/')));
            proponowane = slowoPierwszego.mid(kategoria.size() + 1);
        }
        const QString folder = FolderKategorii(m_okno->Katalog(), kategoria);
        // Reset for each photo, so leave to replace one file does not carry over to the next.
        bool zastap = false;
        bool gotowe = false;
        while (!gotowe) {
            if (!PytanieOSlowo(plik, proponowane, &slowo))
                break;
            QString blad;
            // Checked again although the usual dialog has done so, because PytanieOSlowo can be
            // replaced by a function that does not check. From here on the returned form is used,
            // not the typed one.
            const QString nfc = SprawdzSlowo(slowo, &blad);
            if (!blad.isEmpty()) {
                bledy << blad;
                break;
            }
            // The target ends in .jpg whatever the source's extension, so an existing "kot.jpg"
            // brings up the question while a "kot.png" does not.
            const QString cel = QDir(folder).filePath(nfc + QStringLiteral(".jpg"));
            if (QFileInfo::exists(cel) && !zastap) {
                const Istniejace co = PytanieOIstniejace(QFileInfo(cel).fileName());
                if (co == Pomin)
                    break;
                if (co == InneSlowo) {
                    // Back to the word question with the taken word filled in, ready to be
                    // changed.
                    proponowane = nfc;
                    continue;
                }
                zastap = true;
            }
            if (Zdjecie::Importuj(plik, folder, nfc, zastap, &blad))
                dodane << SciezkaWzgledna(kategoria, nfc);
            else
                bledy << blad;
            // A failed import ends this photo's loop too; its error is kept and the next photo
            // follows.
            gotowe = true;
        }
    }
    QString tekst;
    // With two photos in and one refused, the text reads "Dodano: kot, pies." followed by the
    // error.
    if (!dodane.isEmpty())
        tekst = tr("Dodano: %1.").arg(dodane.join(QStringLiteral(", ")));
    if (!bledy.isEmpty())
        tekst += (tekst.isEmpty() ? QString() : QStringLiteral(" ")) + bledy.join(QLatin1Char(' '));
    Pokaz(tekst);
    if (!dodane.isEmpty())
        m_okno->OdswiezSlowo(dodane.last());
    // One photo: its word may be recorded at once.
    if (dodane.size() == 1 && bledy.isEmpty() && PytanieONagranie(dodane.first())) {
        // Leaves without the signal below: Nagraj or Koniec emits Zakonczone when this take fails
        // to start or ends, and emitting here as well would report the end too early.
        Nagraj(dodane.first());
        return;
    }
    Q_EMIT Zakonczone();
}

bool TPanelNagran::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // Stays false if the guarded call does not get as far as assigning it, and the event then goes
    // on to the window as usual.
    bool wynik = false;
    WGranicy([&] { wynik = FiltrujUpuszczenie(obiekt, zdarzenie); });
    return wynik;
}

bool TPanelNagran::FiltrujUpuszczenie(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == m_okno && zdarzenie->type() == QEvent::DragEnter) {
        auto *z = static_cast<QDragEnterEvent *>(zdarzenie);
        // Qt delivers a drop only after the drag was accepted on entering. Drags without URLs,
        // such as plain text, fall through to the base class.
        if (z->mimeData()->hasUrls()) {
            z->acceptProposedAction();
            return true;
        }
    } else if (obiekt == m_okno && zdarzenie->type() == QEvent::Drop) {
        auto *z = static_cast<QDropEvent *>(zdarzenie);
        QStringList pliki;
        // Web addresses are left out, since the import works on files of this computer. The list
        // is copied into the queued call because the event no longer exists when that runs.
        for (const QUrl &u : z->mimeData()->urls())
            if (u.isLocalFile())
                pliki << u.toLocalFile();
        z->acceptProposedAction();
        // After the drop has returned to the system that sent it: the questions are modal.
        QMetaObject::invokeMethod(this, Chroniony([this, pliki] { DodajZdjecia(pliki); }), Qt::QueuedConnection);
        return true;
    }
    return QToolBar::eventFilter(obiekt, zdarzenie);
}

// The workshop's meta-objects are compiled with its own code, so that the viewer, which
// links none of it, does not pull the workshop in with the rest of the library's moc output.
#include "moc_panel_nagran.cpp"
