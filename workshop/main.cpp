#include <QCoreApplication>
#include <QTextStream>

#include "workshop/polecenia.h"

int main(int argc, char *argv[])
{
    QCoreApplication aplikacja(argc, argv);
    QStringList argumenty = QCoreApplication::arguments();
    argumenty.removeFirst();
    if (JestPolecenieZapisu(argumenty))
        return WykonajPolecenieZapisu(argumenty);
    QTextStream(stderr) << "Użycie: zobrilo-pracownia --add ZDJĘCIE --word SŁOWO KATALOG\n"
                           "       zobrilo-pracownia --record --word SŁOWO KATALOG\n";
    return 2;
}
