#include "app/dostepnosc.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include "about/todnosnik.h"

namespace {

// Set on an action that is only a gap between the items of a menu bar.
constexpr char WlasnoscPrzerwy[] = "zobriloPrzerwaWMenu";

// Qt describes every item of a menu bar as something to press, a blank gap too. This one is
// an item without a name that is never enabled and offers no action at all, so a screen reader
// passes over it; it still answers with its place on the bar.
class TDostepnaPrzerwa : public QAccessibleObject
{
public:
    TDostepnaPrzerwa(QAction *akcja, QMenuBar *pasek)
        : QAccessibleObject(akcja)
        , m_pasek(pasek)
    {
    }

    QWindow *window() const override
    {
        QAccessibleInterface *p = parent();
        return p ? p->window() : nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        return m_pasek ? QAccessible::queryAccessibleInterface(m_pasek.data()) : nullptr;
    }

    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text) const override { return QString(); }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.disabled = true;
        const auto *akcja = static_cast<const QAction *>(object());
        if (!m_pasek || !m_pasek->isVisible() || !akcja->isVisible())
            s.invisible = true;
        return s;
    }

    QRect rect() const override
    {
        if (!m_pasek || !m_pasek->isVisible())
            return QRect();
        const QRect r = m_pasek->actionGeometry(static_cast<QAction *>(object()));
        return QRect(m_pasek->mapToGlobal(r.topLeft()), r.size());
    }

private:
    QPointer<QMenuBar> m_pasek;
};

QMenuBar *PasekPrzerwy(QObject *obiekt)
{
    auto *akcja = qobject_cast<QAction *>(obiekt);
    if (!akcja || !akcja->property(WlasnoscPrzerwy).toBool())
        return nullptr;
    const auto wlasciciele = akcja->associatedObjects();
    for (QObject *o : wlasciciele)
        if (auto *pasek = qobject_cast<QMenuBar *>(o))
            return pasek;
    return nullptr;
}

class TDostepnyOdnosnik : public QAccessibleWidget
{
public:
    explicit TDostepnyOdnosnik(TOdnosnik *odnosnik)
        : QAccessibleWidget(odnosnik, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // A link is called by its caption unless it was given a name of its own.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &akcja) override
    {
        if (akcja == pressAction() && widget()->isEnabled())
            Q_EMIT static_cast<TOdnosnik *>(widget())->Aktywowany();
        else
            QAccessibleWidget::doAction(akcja);
    }
};

QAccessibleInterface *Fabryka(const QString &klasa, QObject *obiekt)
{
    if (klasa == QLatin1String("QAction")) {
        if (QMenuBar *pasek = PasekPrzerwy(obiekt))
            return new TDostepnaPrzerwa(static_cast<QAction *>(obiekt), pasek);
        return nullptr;
    }
    if (!obiekt || !obiekt->isWidgetType())
        return nullptr;
    if (klasa == QLatin1String("TObrazek"))
        return new QAccessibleWidget(static_cast<QWidget *>(obiekt), QAccessible::Graphic);
    if (klasa == QLatin1String("TOdnosnik"))
        return new TDostepnyOdnosnik(static_cast<TOdnosnik *>(obiekt));
    // The lock's notice is an alert, which a screen reader says when it appears; the ring that
    // fills while Escape is held shows progress.
    if (klasa == QLatin1String("TKomunikatBlokady"))
        return new QAccessibleWidget(static_cast<QWidget *>(obiekt), QAccessible::AlertMessage);
    if (klasa == QLatin1String("TPierscien"))
        return new QAccessibleWidget(static_cast<QWidget *>(obiekt), QAccessible::ProgressBar);
    return nullptr;
}

} // namespace

void ZainstalujDostepnosc()
{
    static bool zainstalowana = false;
    if (zainstalowana)
        return;
    zainstalowana = true;
    QAccessible::installFactory(Fabryka);
}

void OznaczPrzerweWMenu(QAction *akcja)
{
    akcja->setProperty(WlasnoscPrzerwy, true);
}
