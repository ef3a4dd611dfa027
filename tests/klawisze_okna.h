#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>

#include "main_window/uoperacje.h"

// Keys and clicks on the main window as the tests of its keys see them.

// Where the window system delivers a key: to whatever has the focus, else to the main window.
inline QWidget *Fokus()
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : FOperacje;
}

// One press or release, marked as the system's auto-repeat or not.
inline void WyslijKlawisz(QEvent::Type typ, int klawisz, bool powtorzony)
{
    QKeyEvent zdarzenie(typ, klawisz, Qt::NoModifier, QString(), powtorzony);
    QApplication::sendEvent(Fokus(), &zdarzenie);
}

// Counts the clicks of Next, Back and "+" from its making; Co() says which came, e.g. "dalej:1".
struct TLicznikKlikniec
{
    QSignalSpy dalej{FOperacje->BDalej, &QPushButton::clicked};
    QSignalSpy wstecz{FOperacje->BWstecz, &QPushButton::clicked};
    QSignalSpy powtorz{FOperacje->BGrajAgain, &QPushButton::clicked};
    QString Co() const
    {
        QStringList s;
        if (dalej.count())
            s << QStringLiteral("dalej:%1").arg(dalej.count());
        if (wstecz.count())
            s << QStringLiteral("wstecz:%1").arg(wstecz.count());
        if (powtorz.count())
            s << QStringLiteral("powtorz:%1").arg(powtorz.count());
        return s.join(QLatin1Char(' '));
    }
};
