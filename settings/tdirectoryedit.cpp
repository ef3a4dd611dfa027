#include "settings/tdirectoryedit.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <limits>

TDirectoryEdit::TDirectoryEdit(QWidget *parent)
    : QWidget(parent)
    , m_pole(new QLineEdit(this))
    , m_przycisk(new QToolButton(this))
{
    auto *uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(m_pole);
    uklad->addWidget(m_przycisk);
    // A path has no length limit of its own; QLineEdit would quietly cut it at 32767 characters.
    m_pole->setMaxLength(std::numeric_limits<int>::max());
    m_przycisk->setText(QStringLiteral("…"));
    m_przycisk->setFixedWidth(23);
    // The button is a stop of its own, right after the field, so the keyboard reaches it too.
    m_przycisk->setFocusPolicy(Qt::StrongFocus);
    NazwijPrzycisk();
    setFocusProxy(m_pole);
    // textChanged, not textEdited: the program's own settings of the path must bind too.
    connect(m_pole, &QLineEdit::textChanged, this, &TDirectoryEdit::Change);
    connect(m_przycisk, &QToolButton::clicked, this, &TDirectoryEdit::Przegladaj);
}

QString TDirectoryEdit::text() const
{
    return m_pole->text();
}

void TDirectoryEdit::setText(const QString &tekst)
{
    m_pole->setText(tekst);
}

void TDirectoryEdit::Przegladaj()
{
    const QFileInfo biezacy(text());
    const QString poczatek = !text().isEmpty() && biezacy.isDir() ? biezacy.absoluteFilePath() : QString();
    const QString wybrany = WyborKatalogu(this, poczatek);
    if (wybrany.isEmpty())
        return;
    setText(QDir::toNativeSeparators(wybrany));
}

QString TDirectoryEdit::WyborSystemowy(QWidget *rodzic, const QString &poczatek)
{
    // Hidden directories are left out: QFileDialog shows them only when asked to.
    return QFileDialog::getExistingDirectory(rodzic, tr("Wybierz katalog z obrazkami"), poczatek,
                                             QFileDialog::ShowDirsOnly);
}

void TDirectoryEdit::NazwijPrzycisk()
{
    m_przycisk->setAccessibleName(tr("Wybierz katalog"));
    m_przycisk->setToolTip(tr("Wybierz katalog"));
}

void TDirectoryEdit::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        NazwijPrzycisk();
}
