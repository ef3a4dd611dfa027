#include "app/aplikacja.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <exception>

#include "app/komunikaty.h"

TAplikacja::TAplikacja(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The title that captions the error report is the executable's own name; Qt derives
    // applicationName() from it already, so nothing is set here on purpose.
    setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    // Wayland compositors find the icon through the installed desktop entry.
    setDesktopFileName(QStringLiteral("pl.zobrilo.Zobrilo"));
}

bool TAplikacja::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        PokazRaportBledu(QString::fromUtf8(e.what()));
    } catch (...) {
        PokazRaportBledu(QString());
    }
    return false;
}

QString TAplikacja::TekstRaportu(const QString &komunikat)
{
    QString tekst = komunikat;
    if (!tekst.isEmpty() && !tekst.endsWith(QLatin1Char('.')))
        tekst += QLatin1Char('.');
    tekst += QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                            "Press Cancel to kill the program.");
    return tekst;
}

void TAplikacja::PokazRaportBledu(const QString &komunikat)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    TekstRaportu(komunikat), QMessageBox::Ok | QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("RaportBledu"));
    box.setDefaultButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Cancel)
        ZakonczProgram(1);
}
