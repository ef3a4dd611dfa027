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
# Every folder of program code, a new one too: all but tests, benchmarks, fuzzers, builds and
# the folders that hold no code of the programs.
foldery=$(for d in */; do
    d=${d%/}
    case $d in bench | build* | debian | docs | fuzz | tests | tools | translations | Zasoby) continue ;; esac
    [ -n "$(find "$d" -maxdepth 1 \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) -print -quit)" ] && echo "$d"
done)
[ -n "$foldery" ] || { echo "tlumaczenia.sh: no folders of code in $zrodla" >&2; exit 1; }
for ts in "$cel"/zobrilo_*.ts; do
    # No line numbers: they would change with every edit and make merges of the files hard.
    "$lupdate" -silent -no-obsolete -locations none -source-language pl -I "$zrodla" \
        $foldery -ts "$ts"
done
