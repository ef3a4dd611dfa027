#include "app/dostepnosc.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "about/todnosnik.h"

namespace {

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
    if (!obiekt || !obiekt->isWidgetType())
        return nullptr;
    if (klasa == QLatin1String("TObrazek"))
        return new QAccessibleWidget(static_cast<QWidget *>(obiekt), QAccessible::Graphic);
    if (klasa == QLatin1String("TOdnosnik"))
        return new TDostepnyOdnosnik(static_cast<TOdnosnik *>(obiekt));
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
