#include "platform/przegladarka.h"

#include <QDebug>
#include <QProcess>

#include <cerrno>
#include <stdexcept>

namespace {

const QString ZnacznikAdresu = QStringLiteral("%s");

} // namespace

QString WypelnijSzablon(const QString &szablon, const QString &adres)
{
    QString wynik = szablon;
    const int miejsce = wynik.indexOf(ZnacznikAdresu);
    if (miejsce < 0)
        return adres + wynik;
    return wynik.replace(miejsce, ZnacznikAdresu.size(), adres);
}

QStringList ArgumentySzablonu(const QString &szablon, const QString &adres)
{
    QStringList slowa = QProcess::splitCommand(szablon);
    // Words keep their order, so the first word that holds "%s" holds the template's first one.
    for (QString &slowo : slowa) {
        if (slowo.contains(ZnacznikAdresu)) {
            slowo = WypelnijSzablon(slowo, adres);
            return slowa;
        }
    }
    if (slowa.isEmpty())
        return {adres};
    slowa.first().prepend(adres);
    return slowa;
}

void OtworzWPrzegladarce(const QString &adres)
{
    const TPrzegladarka przegladarka = ZnajdzPrzegladarke();
    qInfo().noquote() << QStringLiteral("Path=") + przegladarka.Sciezka
                             + QStringLiteral(" Params=") + przegladarka.Parametry;

    // The command line as the user would read it; it is only ever shown, never run.
    const QString polecenie =
        przegladarka.Sciezka + QLatin1Char(' ') + WypelnijSzablon(przegladarka.Parametry, adres);
    auto blad = [&polecenie](int numer) {
        // One pass over both, so that a "%1" inside the address stays as it is.
        return std::runtime_error(QStringLiteral("Failed to execute %1 : %2")
                                      .arg(polecenie, QString::number(numer))
                                      .toStdString());
    };

    if (przegladarka.Sciezka.isEmpty())
        throw blad(ENOENT);

    // Started with its arguments as a list and without a shell, so that nothing in the
    // address can turn into a command; the browser lives on after the program ends.
    if (const int numer = UruchomOdlaczony(przegladarka.Sciezka, ArgumentySzablonu(przegladarka.Parametry, adres)))
        throw blad(numer);
}
