#pragma once

#include <QString>
#include <QStringList>

#include "podstawa/gloski.h"

// A child's word set: which pictures of the picture folder's tree the viewer started with a
// profile and the game use. Categories are the folder's sub-folders at any depth, written
// relative to it with '/' between levels ("Zwierzęta/Domowe"); a category holds its
// sub-categories' words too. A picture is named relative to the folder ("Zwierzęta/kot.jpg";
// the folder's own pictures have no category: "kot.jpg"). Two pictures of one stem in two
// categories are two words.
enum class TRodzajZestawu {
    CalyKatalog, // the folder's pictures with every category's (a profile that names no set)
    Kategorie,   // the pictures of the chosen categories
    Slowa,       // the chosen pictures
    Filtr        // the pictures that pass every part of the filter given
};

struct TZestaw
{
    TRodzajZestawu rodzaj = TRodzajZestawu::CalyKatalog;
    QStringList kategorie;   // Kategorie
    QStringList slowa;       // Slowa
    QString filtrKategorii;  // Filtr: a category with its sub-categories; empty: any
    QString filtrNazwy;      // Filtr: a part of the word, letter case aside; empty: any
    TFiltrGlosek filtrGlosek; // Filtr: a trained sound and its place; Wszystkie(): any

    bool operator==(const TZestaw &inny) const
    {
        return rodzaj == inny.rodzaj && kategorie == inny.kategorie && slowa == inny.slowa
            && filtrKategorii == inny.filtrKategorii && filtrNazwy == inny.filtrNazwy
            && filtrGlosek == inny.filtrGlosek;
    }
    bool operator!=(const TZestaw &inny) const { return !(*this == inny); }
};

// The set's pictures in `katalog`'s tree, relative to it, ordered by category then name (the
// folder's own pictures first, each folder before its sub-folders), folders and names in the
// catalogue order. A picture's recording is the same stem's .wav in the same folder; a picture
// without one is still listed, as the plain viewer lists it. Hidden entries are left out; a name
// that is no UTF-8 is kept as its bytes (platform/pliki.h). A link back to a folder above (a
// loop) is not followed; a link to a folder elsewhere is a category of its own. The walk ends at
// a depth no base comes near, and a tree of more folders than any base (the root of a disk) has
// its own pictures alone, with a warning of `zobrilo.zestaw`.
QStringList ObrazkiZestawu(const QString &katalog, const TZestaw &zestaw);

// The set in a few words, as a child's log names it: "caly", "kategorie:Zwierzęta,Dom",
// "slowa:12" (how many words were chosen), "filtr:kategoria=Zwierzęta,nazwa=ko,gloska=sz,pozycja=naglos"
// (the parts given).
QString OpisZestawu(const TZestaw &zestaw);
