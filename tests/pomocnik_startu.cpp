// Starts the program exactly as main() does, in the current directory, and answers every message
// box it shows: prints the box's title and text and how many other windows were visible at
// that moment, then presses OK, or Cancel with --cancel. With --throw an error escapes an event
// handler once the main window is up; with --quit the program ends once the main window is up.
// Every other argument is the viewer's own (--profil NAZWA, --blokada).
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

#include "app/argumenty.h"
#include "app/start.h"
#include "main_window/uoperacje.h"
#include "podstawa/aplikacja.h"

int main(int argc, char *argv[])
{
    TAplikacja aplikacja(argc, argv);
    const QStringList argumenty = aplikacja.arguments();
    const auto przycisk = argumenty.contains(QStringLiteral("--cancel")) ? QMessageBox::Cancel : QMessageBox::Ok;

    QTimer odpowiadacz;
    odpowiadacz.setInterval(10);
    QObject::connect(&odpowiadacz, &QTimer::timeout, [przycisk] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        int inne = 0;
        const auto okna = QApplication::topLevelWidgets();
        for (const QWidget *w : okna)
            inne += w != box && w->isVisible();
        std::printf("BOX %s\nTEXT %s\nOTHER WINDOWS %d\n", qUtf8Printable(box->windowTitle()),
                    qUtf8Printable(box->text()), inne);
        std::fflush(stdout);
        if (QAbstractButton *b = box->button(przycisk))
            b->click();
    });
    odpowiadacz.start();

    QStringList programu = argumenty;
    for (const char *nasz : {"--cancel", "--throw", "--quit"})
        programu.removeAll(QLatin1String(nasz));
    const TArgumenty przegladarki = CzytajArgumenty(programu);
    if (przegladarki.Zakoncz)
        return ZakonczPoArgumentach(przegladarki);
    const int kod = Przegladaj(przegladarki, [&] {
        std::printf("SHOWN\n");
        std::fflush(stdout);
        if (argumenty.contains(QStringLiteral("--throw")))
            QTimer::singleShot(0, FOperacje, [] { throw std::runtime_error("Nie da się"); });
        if (argumenty.contains(QStringLiteral("--quit")))
            QTimer::singleShot(0, &aplikacja, &QCoreApplication::quit);
    });
    std::printf("LOOP ENDED\n");
    return kod;
}
