#pragma once

#include <QString>

// A child's profile is named as a person writes it ("Ania", "Staś"); the name is also the name of
// its file and of its log folder, on Linux and on Windows alike.

// Why the name cannot be a profile's name, as a sentence for the adult; empty when it can.
QString BladNazwyProfilu(const QString &nazwa);

// Where the profiles are: $XDG_CONFIG_HOME/zobrilo/profile (~/.config when unset or relative).
QString KatalogProfili();
// The profile's file: KatalogProfili()/NAZWA.ini.
QString PlikProfilu(const QString &nazwa);
// The folder of the profile's sittings: $XDG_DATA_HOME/zobrilo/dziennik/NAZWA (~/.local/share).
QString KatalogDziennika(const QString &nazwa);
