#pragma once

#include <QString>

// A child's profile is named as a person writes it ("Ania", "Staś"); the name is also the name of
// its file and of its log folder, on Linux and on Windows alike.

// Why the name cannot be a profile's name, as a sentence for the adult; empty when it can. The
// rules are those of the name's NFC form (NazwaProfiluNfc).
QString BladNazwyProfilu(const QString &nazwa);

// The name in Unicode's composed form (NFC): "Staś" typed with a combining accent and with the
// letter "ś" is one name, one file. Names are taken in this form wherever a person gives one.
QString NazwaProfiluNfc(const QString &nazwa);

// Whether two names are one child's: equal but for letter case and Unicode form. Windows and macOS
// keep such names as one file, so one child they are everywhere.
bool TeSameImiona(const QString &a, const QString &b);

// The name of the stored profile that `nazwa` means: the profile equal to it but for letter case
// and Unicode form, written as it is stored ("ania" opens "Ania"); without one, the name in NFC,
// for a new profile.
QString ImieProfilu(const QString &nazwa);

// Where the profiles are: $XDG_CONFIG_HOME/zobrilo/profile (~/.config when unset or relative).
QString KatalogProfili();
// The profile's file: KatalogProfili()/NAZWA.ini.
QString PlikProfilu(const QString &nazwa);
// The folder of the profile's sittings: $XDG_DATA_HOME/zobrilo/dziennik/NAZWA (~/.local/share).
QString KatalogDziennika(const QString &nazwa);
