#include "about/przegladarka.h"

#include <QDebug>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

const QString ZnacznikAdresu = QStringLiteral("%s");

// QProcess reports a failed start only as text ("execv: Permission denied"); the number of the
// error, which the message carries, is found again by the system's own text for it.
int NumerBledu(const QString &opis)
{
    for (int numer = 1; numer < 256; ++numer) {
        const QString tekst = QString::fromLocal8Bit(std::strerror(numer));
        if (!tekst.isEmpty() && opis.endsWith(QStringLiteral(": ") + tekst))
            return numer;
    }
    return 0;
}

} // namespace

TPrzegladarka ZnajdzPrzegladarke()
{
    TPrzegladarka przegladarka;
#if defined(Q_OS_WIN)
    przegladarka.Sciezka = QStandardPaths::findExecutable(QStringLiteral("rundll32.exe"));
    przegladarka.Parametry = QStringLiteral("url.dll,FileProtocolHandler %s");
#elif defined(Q_OS_MACOS)
    przegladarka.Sciezka = QStandardPaths::findExecutable(QStringLiteral("open"));
    przegladarka.Parametry = QStringLiteral("%s");
#else
    przegladarka.Sciezka = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    przegladarka.Parametry = QStringLiteral("%s");
#endif
    return przegladarka;
}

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
    QProcess proces;
    proces.setProgram(przegladarka.Sciezka);
    proces.setArguments(ArgumentySzablonu(przegladarka.Parametry, adres));
    if (!proces.startDetached())
        throw blad(NumerBledu(proces.errorString()));
}
