#include "platform/przegladarka.h"

#include <QDir>
#include <QStandardPaths>

#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <iterator>

TPrzegladarka ZnajdzPrzegladarke()
{
    // The program the system opens web addresses with; the shell's URL handler where none is
    // registered, which asks the user.
    TPrzegladarka przegladarka;
    przegladarka.Parametry = QStringLiteral("%s");
    wchar_t sciezka[MAX_PATH * 4] = {};
    DWORD dlugosc = DWORD(std::size(sciezka));
    if (AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE, L"http", L"open", sciezka, &dlugosc) == S_OK
        && sciezka[0] != 0) {
        przegladarka.Sciezka = QDir::fromNativeSeparators(QString::fromWCharArray(sciezka));
        return przegladarka;
    }
    przegladarka.Sciezka = QStandardPaths::findExecutable(QStringLiteral("rundll32"));
    if (!przegladarka.Sciezka.isEmpty())
        przegladarka.Parametry = QStringLiteral("url.dll,FileProtocolHandler %s");
    return przegladarka;
}

namespace {

// One argument as the C runtime's parser (CommandLineToArgvW) reads it back whole: quoted when
// it holds a blank, a tab or a quote; backslashes doubled where a quote follows them.
QString Zacytuj(const QString &argument)
{
    if (!argument.isEmpty() && !argument.contains(QLatin1Char(' ')) && !argument.contains(QLatin1Char('\t'))
        && !argument.contains(QLatin1Char('"')))
        return argument;
    QString wynik = QStringLiteral("\"");
    int ukosniki = 0;
    for (QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++ukosniki;
            continue;
        }
        if (c == QLatin1Char('"')) {
            wynik += QString(ukosniki * 2 + 1, QLatin1Char('\\'));
        } else {
            wynik += QString(ukosniki, QLatin1Char('\\'));
        }
        ukosniki = 0;
        wynik += c;
    }
    wynik += QString(ukosniki * 2, QLatin1Char('\\'));
    wynik += QLatin1Char('"');
    return wynik;
}

} // namespace

int UruchomOdlaczony(const QString &program, const QStringList &argumenty)
{
    QStringList zacytowane;
    for (const QString &a : argumenty)
        zacytowane.append(Zacytuj(a));
    const std::wstring plik = QDir::toNativeSeparators(program).toStdWString();
    const std::wstring parametry = zacytowane.join(QLatin1Char(' ')).toStdWString();
    // Through the shell, as a program started from Explorer is: it lives on after this process
    // ends and is not waited for. No dialog of the shell's own: the caller reports a failure.
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = plik.c_str();
    info.lpParameters = parametry.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&info))
        return 0;
    const DWORD numer = GetLastError();
    return numer ? int(numer) : int(ERROR_FILE_NOT_FOUND);
}
