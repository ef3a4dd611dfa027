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
};
