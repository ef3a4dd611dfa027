/*
 * Builds a row of score buttons over the bottom right corner of its parent window, and a label
 * that briefly confirms a score. One static table ties key, score, caption and name together, and
 * the lookups, the buttons and their tooltips all read it. A click only emits the score; the label
 * appears when Potwierdz is called. The parent's resizes, seen through an event filter, put both
 * back in their corner.
 */
#include "main_window/ocena_prob.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include "podstawa/granica.h"
#include "profil/dziennik.h"

namespace {

struct TPrzyciskOceny
{
    int klawisz;
    const char *ocena;
    const char *napis;
    // Untranslated source text, looked up at each use so that it follows a change of language.
    const char *nazwa;
};

// In the order of the keys on the keyboard's top row, the score "brak" last as its key is.
const TPrzyciskOceny PrzyciskiOcen[] = {
    {Qt::Key_1, OcenaProby::Prawidlowo, "1 ✓", QT_TRANSLATE_NOOP("TOcenaProb", "prawidłowo")},
    {Qt::Key_2, OcenaProby::Deformacja, "2", QT_TRANSLATE_NOOP("TOcenaProb", "deformacja")},
    {Qt::Key_3, OcenaProby::Substytucja, "3", QT_TRANSLATE_NOOP("TOcenaProb", "substytucja")},
    {Qt::Key_4, OcenaProby::Elizja, "4", QT_TRANSLATE_NOOP("TOcenaProb", "elizja")},
    {Qt::Key_0, OcenaProby::Brak, "0", QT_TRANSLATE_NOOP("TOcenaProb", "brak próby")},
};

} // namespace

// The mark is a child of the window, not of the row, so it can be drawn above the row's own
// bounds.
TOcenaProb::TOcenaProb(QWidget *okno)
    : QWidget(okno)
    , m_znak(new QLabel(okno))
{
    setObjectName(QStringLiteral("OcenaProb"));
    auto *uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    for (const TPrzyciskOceny &p : PrzyciskiOcen) {
        auto *przycisk = new QPushButton(QString::fromUtf8(p.napis), this);
        przycisk->setObjectName(QLatin1String("Ocena-") + QLatin1String(p.ocena));
        przycisk->setFlat(true);
        przycisk->setFocusPolicy(Qt::NoFocus);
        przycisk->setAutoDefault(false);
        przycisk->setFixedSize(34, 22);
        const QString ocena = QLatin1String(p.ocena);
        connect(przycisk, &QPushButton::clicked, this, Chroniony([this, ocena] { Q_EMIT Wybrano(ocena); }));
        uklad->addWidget(przycisk);
        m_przyciski << przycisk;
    }
    // Uloz reads the row's size, so it is fixed first: five buttons of 34 and four gaps of 2 give
    // 178 by 22.
    adjustSize();

    m_znak->setObjectName(QStringLiteral("ZnakOceny"));
    m_znak->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_znak->setFocusPolicy(Qt::NoFocus);
    m_znak->setStyleSheet(QStringLiteral("color: gray;"));
    m_znak->hide();
    m_zegarZnaku.setSingleShot(true);
    m_zegarZnaku.setInterval(CzasZnaku);
    connect(&m_zegarZnaku, &QTimer::timeout, m_znak, &QWidget::hide);

    Nazwij();
    okno->installEventFilter(this);
    Uloz();
}

QString TOcenaProb::OcenaKlawisza(int klawisz)
{
    for (const TPrzyciskOceny &p : PrzyciskiOcen)
        if (p.klawisz == klawisz)
            return QLatin1String(p.ocena);
    return {};
}

QString TOcenaProb::NazwaOceny(const QString &ocena)
{
    for (const TPrzyciskOceny &p : PrzyciskiOcen)
        if (ocena == QLatin1String(p.ocena))
            return QCoreApplication::translate("TOcenaProb", p.nazwa);
    return {};
}

QPushButton *TOcenaProb::Przycisk(const QString &ocena) const
{
    // Buttons were appended in table order, so one index serves both lists; a change to either
    // must keep them in step.
    for (qsizetype i = 0; i < m_przyciski.size(); ++i)
        if (ocena == QLatin1String(PrzyciskiOcen[i].ocena))
            return m_przyciski.at(i);
    return nullptr;
}

void TOcenaProb::Nazwij()
{
    setAccessibleName(tr("Ocena próby"));
    for (qsizetype i = 0; i < m_przyciski.size(); ++i) {
        const QString nazwa = QCoreApplication::translate("TOcenaProb", PrzyciskiOcen[i].nazwa);
        m_przyciski.at(i)->setToolTip(nazwa);
        m_przyciski.at(i)->setAccessibleName(tr("Ocena próby: %1").arg(nazwa));
    }
}

void TOcenaProb::Potwierdz(const QString &ocena)
{
    m_znak->setText(tr("✓ %1").arg(NazwaOceny(ocena)));
    m_znak->adjustSize();
    // The new text changes the label's width, and its right edge stays at the margin only if it is
    // placed again.
    Uloz();
    m_znak->raise();
    m_znak->show();
    // A second score restarts the mark's time: it is the newest that shows.
    m_zegarZnaku.start();
}

bool TOcenaProb::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == parentWidget() && zdarzenie->type() == QEvent::Resize)
        Uloz();
    // The event is passed on, so the window still handles its own resize.
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TOcenaProb::changeEvent(QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::LanguageChange)
        Nazwij();
    QWidget::changeEvent(zdarzenie);
}

void TOcenaProb::Uloz()
{
    // The corner is free of the child's controls at every size of the window.
    constexpr int Margines = 6;
    const QWidget *okno = parentWidget();
    // In a window of 800 by 600 the 178 by 22 row goes to x 616, y 572; a mark 16 high then goes
    // to y 554.
    move(okno->width() - width() - Margines, okno->height() - height() - Margines);
    m_znak->move(okno->width() - m_znak->width() - Margines, y() - m_znak->height() - 2);
    raise();
}
