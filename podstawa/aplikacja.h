#pragma once

#include <QApplication>

// The application object. Besides the toolkit's start-up it carries the program's icon and the
// error report: an error that escapes an event handler ends up in notify() and is shown there.
class TAplikacja : public QApplication
{
public:
    TAplikacja(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The report's text for an error message, exactly as the report box shows it.
    static QString TekstRaportu(const QString &komunikat);

    // Shows the modal report; returns when the user chose OK. Cancel ends the program at once.
    static void PokazRaportBledu(const QString &komunikat);

    // While the child lock holds, the report's Cancel is out of a key's reach: it takes no focus,
    // no key or mnemonic presses it, and Escape or the window manager's close pick OK, as Return
    // does. Its text and buttons are as ever; only a click picks Cancel.
    static void UstawBlokadeDziecka(bool blokada);
    static bool BlokadaDziecka();
};
