/*
 * Adds keyboard activation and a focus frame to a plain QLabel; mouse clicks emit nothing here.
 */
#include "about/todnosnik.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

TOdnosnik::TOdnosnik(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TOdnosnik::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key repeats its press: only the first one activates, while the repeats are still
        // accepted and go no further.
        if (!event->isAutoRepeat())
            Q_EMIT Aktywowany();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void TOdnosnik::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter malarz(this);
    QStyleOptionFocusRect opcje;
    opcje.initFrom(this);
    opcje.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opcje, &malarz, this);
}
