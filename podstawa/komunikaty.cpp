/*
 * Shows errors in a modal box and ends the process without destructors or exit handlers.
 */
#include "podstawa/komunikaty.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

void PokazBlad(const QString &tekst)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zobrilo"), tekst, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("KomunikatBledu"));
    box.exec();
}

void ZakonczProgram(int kod)
{
    // _Exit need not flush stdio, so buffered output could be lost.
    std::fflush(nullptr);
    std::_Exit(kod);
}
