#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language the programs speak. Polish is the language the texts are written in; English is
// the one translation we ship. Both programs choose once, before any window is made.

// The languages we ship, Polish first: the answer whenever nothing else fits.
QStringList JezykiProgramu();

// The first of the user's languages (as QLocale::uiLanguages() lists them: "en-GB", "pl_PL",
// "C") that we ship; Polish for any other and for the C/POSIX locale.
QString WybierzJezyk(const QStringList &jezykiUzytkownika = QLocale::system().uiLanguages());

// The locale of the language installed last (Polish when none is): numbers and durations on
// screen are written in it, "0,6 s" in Polish and "0.6 s" in English, whatever the system's
// locale says. Files read by programs (CSV, TSV) keep the dot and do not use it.
QLocale LokalJezyka();

// Where our own translations (zobrilo_XX.qm, built into the program) and Qt's translations of its
// own texts (qtbase_XX.qm) are looked for. Qt's: where Qt itself says (on Debian the system's
// Qt, /usr/share/qt6/translations), then the folder "translations" beside the executable, where
// the Windows zip and installer carry them: a Qt carried beside the program names a place
// relative to its own DLLs that is not that folder.
QString KatalogNaszychTlumaczen();
QStringList KatalogiTlumaczenQt();

// Installs, into the running application, our translation and Qt's for the language. A file
// that is missing or cannot be read leaves those texts untranslated and is named in one warning
// of the category "zobrilo.jezyk"; it never stops the program. Returns whether both were loaded.
// A second call replaces the translators of the first (Qt then sends LanguageChange). Without an
// application object it does nothing and returns false.
// Qt's file is taken from the first of `katalogiQt` that holds it.
bool ZainstalujTlumaczenia(const QString &jezyk, const QString &katalogNaszych = KatalogNaszychTlumaczen(),
                           const QStringList &katalogiQt = KatalogiTlumaczenQt());
