#!/bin/sh
# Refreshes the translations (translations/zobrilo_*.ts) from the sources: a new text comes in
# unfinished, a text that left the code leaves the file. Then translate the unfinished ones
# (Qt Linguist, or by hand) and mark them finished.
#   tools/tlumaczenia.sh [FOLDER]   the .ts files of FOLDER instead (the test refreshes a copy)
# LUPDATE names Qt 6's lupdate when it is not at its Debian place or on PATH.
set -eu
zrodla=$(cd "$(dirname "$0")/.." && pwd)
cel=$(cd "${1:-$zrodla/translations}" && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=lupdate
cd "$zrodla"
for ts in "$cel"/zobrilo_*.ts; do
    # No line numbers: they would change with every edit and make merges of the files hard.
    "$lupdate" -silent -no-obsolete -locations none -source-language pl -I "$zrodla" \
        app about catalogue main_window obrazy opcje platform podstawa profil resources settings sound workshop \
        -ts "$ts"
done
