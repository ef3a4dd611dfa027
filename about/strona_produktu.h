#pragma once

#include <QString>

// Zobrilo has no web site: its product page is an HTML file that ships with the program.
//
// An installed program finds it in the data directory beside its own bin directory
// (share/zobrilo/index.html under the same prefix), wherever that prefix was moved to. A program
// started from the build tree, which has no installed copy, opens the page of the sources it
// was built from, so that an edit of docs/index.html shows at once. The page is never looked
// for anywhere else: a missing page opens as the browser's own "file not found", which says
// plainly what is wrong.
//
// The path of the page for a program whose executable lives in katalogProgramu.
QString StronaProduktu(const QString &katalogProgramu);

// The page of this program as a local file URL, percent-encoded, ready for the browser.
QString AdresStronyProduktu();
