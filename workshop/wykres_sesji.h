#pragma once

#include <QList>
#include <QWidget>

#include "profil/odczyt_dziennika.h"

class QPainter;

// The sittings over time, drawn by us (a chart library would be one more package on Linux and
// in the Windows toolkit for one picture): a bar per sitting for the pictures shown, on the left
// scale, and a line for the share of "show me" rounds right at the first pick, on the right
// scale (0–100 %), through the sittings that had rounds. Sittings stand at their time, so a gap
// of days shows as a gap.
void RysujWykres(QPainter &p, const QRectF &obszar, const QList<TPodsumowanieSesji> &sesje);

// The plot on screen. It draws what it was given and reads nothing itself, so a repaint costs
// no file.
class TWykresSesji : public QWidget
{
    Q_OBJECT

public:
    explicit TWykresSesji(QWidget *rodzic = nullptr);

    void UstawSesje(const QList<TPodsumowanieSesji> &sesje);
    const QList<TPodsumowanieSesji> &Sesje() const { return m_sesje; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;

private:
    QList<TPodsumowanieSesji> m_sesje;
};
