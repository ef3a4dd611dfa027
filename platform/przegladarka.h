#pragma once

#include <QString>
#include <QStringList>

// The user's default web browser, as the about window's link needs it: a program and the
// parameters that hand it one address.
struct TPrzegladarka
{
    // Full path of the program; empty when none was found.
    QString Sciezka;
    // The parameters; the first "%s" in them marks where the address goes.
    QString Parametry;
};

// Finds the default browser. On Linux and the other free desktops that is xdg-open along PATH,
// which hands the address on to whatever browser the user's desktop has as its default; on
// Windows it is the program registered for web addresses (else rundll32 with the shell's URL
// handler), started through the shell; on macOS it is open.
// One implementation per system: przegladarka_posix.cpp, przegladarka_windows.cpp,
// przegladarka_qt.cpp.
TPrzegladarka ZnajdzPrzegladarke();

// Starts the program with the arguments, without a shell and without waiting for it; it lives on
// after this process ends. Returns 0, or the system's error number of the failed start.
// One implementation per system, beside ZnajdzPrzegladarke().
int UruchomOdlaczony(const QString &program, const QStringList &argumenty);

// The template with its first "%s" replaced by the address. A template without "%s" gets the
// address in front of it, with nothing between them.
QString WypelnijSzablon(const QString &szablon, const QString &adres);

// The same filling, done on the template's words, so that the browser gets the address as one
// argument whatever blanks, quotes or shell characters it holds. Joined with blanks, the words
// give WypelnijSzablon() for a template whose words are separated by single blanks.
QStringList ArgumentySzablonu(const QString &szablon, const QString &adres);

// Opens the address in the default browser: the lookup, the log line "Path=... Params=...",
// then the browser started on its own, without a shell and without waiting for it. When there
// is no browser or it cannot be started, throws std::runtime_error with the message
// "Failed to execute <command line> : <system error number>".
void OtworzWPrzegladarce(const QString &adres);
