#!/bin/sh
# The base generator when things go wrong: a missing package is named, a run that fails half
# way leaves the good base as it was, and a base holding files of someone else, in its folder or
# in a category, is not replaced.
# One small run that succeeds shows that the pictures come out as the committed ones.
#
#   generator_bazy.sh SOURCE_DIR        (exit 77: the generator's packages are not here)
set -u
source=$1
script=$source/tools/make_base.py
python=$(python3 -c "import sys; print(sys.executable)" 2>/dev/null) && [ -x "$python" ] || exit 77
for tool in espeak-ng sox convert identify rsvg-convert; do command -v $tool >/dev/null || exit 77; done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
checks=0
check() { # description, command...
    what=$1
    shift
    checks=$((checks + 1))
    "$@" || { failures=$((failures + 1)); printf 'FAIL: %s\n' "$what"; }
}
# The names and contents of the whole tree, categories included.
fingerprint() { (cd "$1" && find . | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 cat) | md5sum; }
no_leftovers() { [ -z "$(find "$tmp" -maxdepth 1 -name '.Zasoby-nowe-*')" ]; }

# A good base to protect: the committed one.
cp -R "$source/Zasoby" "$tmp/Zasoby"
rm -f "$tmp/Zasoby/kopia_ansii.wav"
good=$(fingerprint "$tmp/Zasoby")

# Only some of the tools on PATH.
mkdir "$tmp/bin"
for tool in espeak-ng convert identify rsvg-convert; do ln -s "$(command -v $tool)" "$tmp/bin/$tool"; done
PATH=$tmp/bin "$python" "$script" --out "$tmp/Zasoby" 2>"$tmp/err"
check "stops without sox" test $? -eq 1
check "names the missing package" grep -q 'apt-get install sox$' "$tmp/err"
check "the base is kept without sox" test "$(fingerprint "$tmp/Zasoby")" = "$good"

ln -s "$(command -v sox)" "$tmp/bin/sox"
rm "$tmp/bin/rsvg-convert"
PATH=$tmp/bin "$python" "$script" --out "$tmp/Zasoby" 2>"$tmp/err"
check "stops without the SVG renderer" test $? -eq 1
check "names the renderer's package" grep -q 'apt-get install librsvg2-bin$' "$tmp/err"
ln -s "$(command -v rsvg-convert)" "$tmp/bin/rsvg-convert"

# The drawings are kept in the repository; one missing stops the run before anything is made.
cp -R "$source/tools/base-sources" "$tmp/sources"
rm "$tmp/sources/emoji_u1f415.svg"
"$python" "$script" --out "$tmp/Zasoby" --sources "$tmp/sources" 2>"$tmp/err"
check "stops without a drawing" test $? -eq 1
check "names the missing drawing" grep -q 'emoji_u1f415.svg (pies)' "$tmp/err"
check "the base is kept without a drawing" test "$(fingerprint "$tmp/Zasoby")" = "$good"
check "no half-made base is left" no_leftovers

# espeak-ng that fails on its third word: two pairs are made, then the run breaks off.
rm "$tmp/bin/espeak-ng"
cat >"$tmp/bin/espeak-ng" <<FAKE
#!/bin/sh
case "\$1" in --voices*) exec $(command -v espeak-ng) "\$@" ;; esac
n=\$(cat "$tmp/calls" 2>/dev/null || echo 0)
echo \$((n + 1)) >"$tmp/calls"
[ \$n -lt 2 ] || { echo "no voice today" >&2; exit 1; }
exec $(command -v espeak-ng) "\$@"
FAKE
chmod 755 "$tmp/bin/espeak-ng"
PATH=$tmp/bin:$PATH "$python" "$script" --out "$tmp/Zasoby" >/dev/null 2>"$tmp/err"
check "stops when a recording fails" test $? -eq 1
check "says what failed" grep -q 'no voice today' "$tmp/err"
check "the synthesiser was reached three times" test "$(cat "$tmp/calls")" -eq 3
check "the base is kept after a broken run" test "$(fingerprint "$tmp/Zasoby")" = "$good"
check "no half-made base is left" no_leftovers

# A small base replaced by a new one; files of someone else block the replacement.
mkdir "$tmp/small"
cp "$source/Zasoby/kot.jpg" "$source/Zasoby/kot.wav" "$tmp/small/"
printf 'own' >"$tmp/small/mama.jpg"
"$python" "$script" --out "$tmp/small" --first 2 >/dev/null 2>"$tmp/err"
check "refuses a base holding other files" test $? -eq 1
check "names them" grep -q 'mama.jpg' "$tmp/err"
check "the user's file is kept" test "$(cat "$tmp/small/mama.jpg")" = own
check "the old pair is kept" cmp -s "$tmp/small/kot.jpg" "$source/Zasoby/kot.jpg"
check "no half-made base is left" no_leftovers

rm "$tmp/small/mama.jpg"
printf 'copy' >"$tmp/small/kopia_ansii.wav"
"$python" "$script" --out "$tmp/small" --first 2 >/dev/null 2>"$tmp/err"
check "makes a small base" test $? -eq 0
check "two pairs and the licence" test "$(ls "$tmp/small" | tr '\n' ' ')" = "LICENSE kot.jpg kot.wav pies.jpg pies.wav "
check "the pictures are as committed" cmp -s "$tmp/small/pies.jpg" "$source/Zasoby/pies.jpg"
check "no half-made base is left" no_leftovers

# The categories: the first two words of the first one (Zwierzęta) after the folder's own 30. They
# go into its sub-folder, as committed, and the folder's own recordings stay as they were, since
# their level is set by the folder's own words alone.
mkdir "$tmp/categories"
"$python" "$script" --out "$tmp/categories" --first 32 >/dev/null 2>"$tmp/err"
check "makes a base with a category" test $? -eq 0
check "the folder's own pairs and the category" \
    test "$(ls "$tmp/categories" | grep -c '\.jpg$') $(LC_ALL=C ls "$tmp/categories/Zwierzęta" | tr '\n' ' ')" = \
    "30 wiewiórka.jpg wiewiórka.wav zebra.jpg zebra.wav "
check "the category's pictures are as committed" cmp -s "$tmp/categories/Zwierzęta/zebra.jpg" "$source/Zasoby/Zwierzęta/zebra.jpg"
check "the category's recordings are as committed" cmp -s "$tmp/categories/Zwierzęta/wiewiórka.wav" "$source/Zasoby/Zwierzęta/wiewiórka.wav"
check "the folder's own recordings are as committed" cmp -s "$tmp/categories/żaba.wav" "$source/Zasoby/żaba.wav"
check "the category can be read by everyone" test "$(stat -c %a "$tmp/categories/Zwierzęta")" = 755
check "no half-made base is left" no_leftovers

# A file of someone in a category, or a folder that is no category, blocks the replacement
# before anything is made.
printf 'own' >"$tmp/categories/Zwierzęta/mama.jpg"
mkdir "$tmp/categories/Moje"
printf 'own' >"$tmp/categories/Moje/tata.wav"
made=$(fingerprint "$tmp/categories")
"$python" "$script" --out "$tmp/categories" --first 32 >"$tmp/out" 2>"$tmp/err"
check "refuses a category holding other files" test $? -eq 1
check "names the file in the category" grep -q 'Zwierzęta/mama.jpg' "$tmp/err"
check "names the folder that is no category" grep -q 'Moje' "$tmp/err"
check "nothing was made before refusing" test ! -s "$tmp/out"
check "the base with the user's files is kept" test "$(fingerprint "$tmp/categories")" = "$made"
check "no half-made base is left" no_leftovers

echo "$((checks - failures)) passed, $failures failed"
[ $failures -eq 0 ]
