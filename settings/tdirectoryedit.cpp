#include "settings/tdirectoryedit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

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
    m_przycisk->setText(QStringLiteral("…"));
    m_przycisk->setFixedWidth(23);
    setFocusProxy(m_pole);
    connect(m_pole, &QLineEdit::textChanged, this, &TDirectoryEdit::Change);
}

QString TDirectoryEdit::text() const
{
    return m_pole->text();
}

void TDirectoryEdit::setText(const QString &tekst)
{
    m_pole->setText(tekst);
}
