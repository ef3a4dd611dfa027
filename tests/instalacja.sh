#!/bin/sh
# Installs the build into a temporary prefix and checks the tree a desktop relies on, then runs
# the installed launcher for the cases a user's home can be in.
#
# The launcher's cases run with a stand-in in place of the installed program (it notes the
# folder it was started in and its arguments): the real program would open its window and wait
# for a child to click. The launcher's one question to the viewer, whether a name is a profile's
# name, still goes to the real viewer. The real program is run as well, from the launcher on a
# fresh home, until it has presented its first picture, and is then stopped; then once more, on
# the folder its profile was given meanwhile.
#
#   instalacja.sh BUILD_DIR SOURCE_DIR
set -u

build=$1
source=$2
tmp=$(mktemp -d)
prog_pid=
cleanup() {
    [ -z "$prog_pid" ] || kill "$prog_pid" 2>/dev/null
    chmod -R u+w "$tmp" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
chmod 755 "$tmp"

failures=0
checks=0
ok() { checks=$((checks + 1)); }
fail() { checks=$((checks + 1)); failures=$((failures + 1)); printf 'FAIL: %s\n' "$*"; }
quiet() { # runs a command, showing its output only when it fails
    said=$("$@" 2>&1) || { printf '%s\n' "$said"; return 1; }
}
check() { # description, command...
    what=$1
    shift
    if "$@"; then ok; else fail "$what"; fi
}

prefix=$tmp/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

# --- the tree --------------------------------------------------------------------------------
bin=$prefix/bin
share=$prefix/share
base=$share/zobrilo/Zasoby

check "bin/zobrilo is an executable program" test -x "$bin/zobrilo"
check "bin/zobrilo is an ELF file" sh -c 'head -c 4 "$1" | grep -q ELF' - "$bin/zobrilo"
check "bin/zobrilo-start is executable" test -x "$bin/zobrilo-start"
check "the launcher is a valid sh script" sh -n "$bin/zobrilo-start"

count() { find "$1" -maxdepth 1 -type f -name "$2" | wc -l; }
check "30 pictures in the base" test "$(count "$base" '*.jpg')" -eq 30
check "30 recordings in the base" test "$(count "$base" '*.wav')" -eq 30
check "the base's licence" test -s "$base/LICENSE"
check "no copy of a recording in the base" test ! -e "$base/kopia_ansii.wav"
check "the installed base equals the source's" diff -r -x kopia_ansii.wav "$source/Zasoby" "$base"
# The categories: sub-folders of pairs, each readable by every user.
categories=$(find "$base" -mindepth 1 -type d | wc -l)
check "at least 8 categories in the base" test "$categories" -ge 8
check "at least 90 pictures in the categories" test "$(find "$base" -mindepth 2 -type f -name '*.jpg' | wc -l)" -ge 90
check "every category can be read by every user" \
    test -z "$(find "$base" -mindepth 1 -type d ! -perm -0555)"

desktops=$(find "$share/applications" -name '*.desktop' 2>/dev/null)
check "three .desktop files: the viewer's, the workshop's and the game's" test "$(printf '%s\n' "$desktops" | grep -c .)" -eq 3
desktop=$share/applications/pl.zobrilo.Zobrilo.desktop
# By its full path: a bin folder that is not on PATH (~/.local/bin before the next login) is not
# searched by a desktop's launcher.
check "the menu entry runs the launcher by its full path" grep -qxF "Exec=$bin/zobrilo-start" "$desktop"
check "the menu entry names the program's window class" grep -qx 'StartupWMClass=zobrilo' "$desktop"
check "the menu entry names the icon" grep -qx 'Icon=zobrilo' "$desktop"
if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate" quiet desktop-file-validate "$desktop"
fi

# The workshop: its own program and menu entry, through the same launcher, with the same icon.
check "bin/zobrilo-pracownia is an executable program" test -x "$bin/zobrilo-pracownia"
pracownia=$share/applications/pl.zobrilo.Pracownia.desktop
check "the workshop's menu entry" test -s "$pracownia"
check "the workshop's menu entry is named" grep -qx 'Name=Zobrilo - pracownia' "$pracownia"
check "the workshop's menu entry runs the launcher by its full path" grep -qxF "Exec=$bin/zobrilo-start --pracownia" "$pracownia"
check "the workshop's menu entry names its window class" grep -qx 'StartupWMClass=zobrilo-pracownia' "$pracownia"
check "the workshop's menu entry names the icon" grep -qx 'Icon=zobrilo' "$pracownia"
if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate, workshop" quiet desktop-file-validate "$pracownia"
fi
# The "show me" game: the viewer with --pokaz-mi, through the same launcher.
pokazmi=$share/applications/pl.zobrilo.PokazMi.desktop
check "the game's menu entry" test -s "$pokazmi"
check "the game's menu entry is named" grep -qx 'Name=Zobrilo - pokaż mi' "$pokazmi"
check "the game's menu entry runs the launcher by its full path" grep -qxF "Exec=$bin/zobrilo-start --pokaz-mi" "$pokazmi"
check "the game's menu entry names its window class" grep -qx 'StartupWMClass=zobrilo' "$pokazmi"
if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate, game" quiet desktop-file-validate "$pokazmi"
fi
# The bundled base has nothing to report; the command needs no display.
check "the installed workshop finds the bundled base in order" \
    env -u DISPLAY -u WAYLAND_DISPLAY "$bin/zobrilo-pracownia" --check "$base"
check_categories() { # each category checked as a folder of its own: nothing to report
    find "$base" -mindepth 1 -type d >"$tmp/categories" && [ -s "$tmp/categories" ] || return 1
    while IFS= read -r category; do
        env -u DISPLAY -u WAYLAND_DISPLAY "$bin/zobrilo-pracownia" --check "$category" || return 1
    done <"$tmp/categories"
}
check "the installed workshop finds every category in order" check_categories

# A manual page for each command in bin/; the launcher's is a link to the viewer's.
for page in zobrilo zobrilo-pracownia zobrilo-start; do
    check "manual page $page.1" test -s "$share/man/man1/$page.1"
done
check "the launcher's manual page is the viewer's" grep -qx '.so man1/zobrilo.1' "$share/man/man1/zobrilo-start.1"

id=$(basename "$desktop" .desktop)
metainfo=$share/metainfo/$id.metainfo.xml
check "AppStream metainfo named after the menu entry" test -s "$metainfo"
check "the metainfo launches the menu entry" \
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
check "the metainfo's id" grep -q "<id>$id</id>" "$metainfo"
if command -v appstreamcli >/dev/null; then
    check "appstreamcli validate" quiet appstreamcli validate --no-net "$metainfo"
fi

png_size() { # width and height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for n in 256 128 64 48 32 16; do
    icon=$share/icons/hicolor/${n}x${n}/apps/zobrilo.png
    if [ -f "$icon" ]; then
        check "icon $n is ${n}x${n}" test "$(png_size "$icon")" = "${n}x${n}"
    else
        fail "no icon $icon"
    fi
done

# --- the real program, started by the launcher on a fresh home --------------------------------
home=$tmp/real
mkdir -p "$home" "$tmp/temp"
real_start() { # starts the real program through the launcher; waits for the copy $1
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" TEMP="$tmp/temp" TMPDIR="$tmp/temp" QT_QPA_PLATFORM=offscreen \
        "$bin/zobrilo-start" >"$tmp/real.log" 2>&1 &
    prog_pid=$!
    tries=0
    while [ ! -s "$1" ] && [ $tries -lt 600 ] && kill -0 "$prog_pid" 2>/dev/null; do
        sleep 0.1
        tries=$((tries + 1))
    done
}
real_stop() {
    kill "$prog_pid" 2>/dev/null
    wait "$prog_pid" 2>/dev/null
    prog_pid=
}
# The first picture is presented as the window is shown, and the presentation leaves its
# recording's copy in the picture folder: that file is the sign the program got that far.
user_real=$home/.local/share/zobrilo
copy=$user_real/Zasoby/kopia_ansii.wav
real_start "$copy"
if [ -s "$copy" ]; then
    ok
    check "the program is still running" kill -0 "$prog_pid"
    found=no
    # The menu starts the remembered child, whose words are the whole base, categories too.
    for f in $(find "$base" -name '*.wav'); do cmp -s "$f" "$copy" && found=yes; done
    check "the copy is one of the bundled recordings" test $found = yes
else
    fail "the real program presented no picture from the copied base"
    cat "$tmp/real.log"
fi
real_stop

# The menu's start is the child's profile "Dziecko", made at the first start with the user's own
# Zasoby for its pictures, and the menu remembers it.
ini=$home/.config/zobrilo/profile/Dziecko.ini
check "the first start from the menu makes the profile Dziecko" test -s "$ini"
check "... whose pictures are the user's own Zasoby" \
    grep -qxF "katalog = $(cd "$user_real" && pwd -P)/Zasoby" "$ini"
check "... whose sitting is in its log" test -n "$(ls -A "$user_real/dziennik/Dziecko" 2>/dev/null)"
check "the launcher remembers it" test "$(cat "$user_real/profil-z-menu" 2>/dev/null)" = Dziecko
# A folder chosen for the child (the settings' OK writes this line of the profile) is the one the
# next start from the menu shows.
own=$tmp/own
mkdir -p "$own"
cp "$base/kot.jpg" "$base/kot.wav" "$own/"
sed -i "s|^katalog = .*|katalog = $own|" "$ini"
real_start "$own/kopia_ansii.wav"
check "the next start from the menu shows the profile's folder" cmp -s "$own/kopia_ansii.wav" "$base/kot.wav"
[ -s "$own/kopia_ansii.wav" ] || cat "$tmp/real.log"
real_stop

# --- the launcher's cases, with a stand-in program --------------------------------------------
out=$tmp/out
mkdir -p "$out"
chmod 777 "$out"
cp "$bin/zobrilo" "$tmp/zobrilo-real"
cat >"$bin/zobrilo" <<EOF
#!/bin/sh
# The launcher asks whether a name is a profile's name (--profil=NAME --version): the real
# viewer answers, by its own rules.
if [ \$# -eq 2 ] && [ "\$2" = --version ]; then
    exec "$tmp/zobrilo-real" "\$@"
fi
printf '%s\\n' "\$@" >"$out/args"
pwd -P >"$out/cwd"
EOF
chmod 755 "$bin/zobrilo"
cat >"$bin/zobrilo-pracownia" <<EOF
#!/bin/sh
pwd -P >"$out/cwd"
echo "\$#" >"$out/pracownia"
EOF
chmod 755 "$bin/zobrilo-pracownia"

# Starts menu entry $2 as a desktop does, GLib reading its Exec line, with HOME=$1, and waits up
# to 10 s for the stand-in program to write its directory.
uruchom_przez_gio() {
    mkdir -p "$1"
    rm -f "$out/cwd"
    env -u XDG_DATA_HOME HOME="$1" gio launch "$2" >"$tmp/gio.log" 2>&1
    tries=0
    while [ ! -s "$out/cwd" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
}

# The menu entry as a desktop starts it: GLib reads the Exec line and runs what it names.
if command -v gio >/dev/null; then
    h=$tmp/h0
    uruchom_przez_gio "$h" "$desktop"
    check "the menu entry starts the program through GLib" \
        test "$(cat "$out/cwd" 2>/dev/null)" = "$(cd "$h/.local/share/zobrilo" 2>/dev/null && pwd -P)"

    # A prefix with a blank and a dollar sign: the Exec line quotes and escapes the path.
    odd="$tmp/pre fix\$x"
    if cmake --install "$build" --prefix "$odd" >"$tmp/install2.log" 2>&1; then
        entry="$odd/share/applications/$(basename "$desktop")"
        check "an odd prefix's Exec line is quoted" \
            grep -qxF "Exec=\"$tmp/pre fix\\\\\$x/bin/zobrilo-start\"" "$entry"
        if command -v desktop-file-validate >/dev/null; then
            check "desktop-file-validate, odd prefix" quiet desktop-file-validate "$entry"
        fi
        cp "$bin/zobrilo" "$odd/bin/zobrilo"
        uruchom_przez_gio "$tmp/h7" "$entry"
        check "an odd prefix's entry starts the program through GLib" test -s "$out/cwd"
    else
        cat "$tmp/install2.log"
        fail "cmake --install into a prefix with a blank"
    fi
else
    echo "SKIP: gio is not installed; the menu entry was not started"
fi

start() { # runs the launcher with the given environment; leaves its folder in $started
    rm -f "$out/cwd"
    env "$@" "$bin/zobrilo-start" >"$tmp/start.log" 2>&1
    rc=$?
    started=$(cat "$out/cwd" 2>/dev/null)
    [ $rc -eq 0 ] && [ -n "$started" ]
}
start_pracownia() { # the same, through the workshop's menu entry
    rm -f "$out/cwd"
    env "$@" "$bin/zobrilo-start" --pracownia >"$tmp/start.log" 2>&1
    rc=$?
    started=$(cat "$out/cwd" 2>/dev/null)
    [ $rc -eq 0 ] && [ -n "$started" ]
}
same_base() { # the folder holds exactly the bundled base
    diff -r "$base" "$1" >/dev/null
}

# First start: the bundled base is copied into the user's folder, which the program starts in.
h=$tmp/h1
mkdir -p "$h"
check "first start" start -u XDG_DATA_HOME HOME="$h"
user=$h/.local/share/zobrilo
check "first start runs in the user's folder" test "$started" = "$(cd "$user" && pwd -P)"
check "first start copies the whole base" same_base "$user/Zasoby"
check "the copy can be changed by its user" test -w "$user/Zasoby/kot.jpg"
check "... its categories too" test -w "$user/Zasoby/Zwierzęta" -a -w "$user/Zasoby/Zwierzęta/zebra.jpg"
check "no half-made copy is left" test -z "$(find "$user" -maxdepth 1 -name '.Zasoby.*')"

# The workshop's entry: the same folder, the workshop started in it without arguments, so that
# it opens Zasoby there.
rm -f "$out/pracownia"
check "the workshop through the launcher" start_pracownia -u XDG_DATA_HOME HOME="$h"
check "... runs the workshop" test "$(cat "$out/pracownia" 2>/dev/null)" = 0
check "... in the user's folder" test "$started" = "$(cd "$user" && pwd -P)"
rm -f "$out/pracownia"
h=$tmp/h1w
mkdir -p "$h"
check "the workshop first, on a fresh home" start_pracownia -u XDG_DATA_HOME HOME="$h"
check "... copies the whole base for it" same_base "$h/.local/share/zobrilo/Zasoby"
check "... and runs the workshop" test -s "$out/pracownia"
h=$tmp/h1

# The user changes the base: nothing is put back, nothing is overwritten.
rm "$user/Zasoby/kot.jpg" "$user/Zasoby/kot.wav"
printf 'own' >"$user/Zasoby/mama.jpg"
printf 'changed' >"$user/Zasoby/pies.wav"
check "second start" start -u XDG_DATA_HOME HOME="$h"
check "a removed picture stays removed" test ! -e "$user/Zasoby/kot.jpg"
check "a removed recording stays removed" test ! -e "$user/Zasoby/kot.wav"
check "the user's own picture is kept" test "$(cat "$user/Zasoby/mama.jpg")" = own
check "a changed recording is kept" test "$(cat "$user/Zasoby/pies.wav")" = changed

# An emptied Zasoby is the user's too: the program starts on it and says what it says.
h=$tmp/h2
mkdir -p "$h/.local/share/zobrilo/Zasoby"
check "start on an empty Zasoby" start -u XDG_DATA_HOME HOME="$h"
check "an empty Zasoby stays empty" test -z "$(ls -A "$h/.local/share/zobrilo/Zasoby")"
check "... and the program starts there" test "$started" = "$(cd "$h/.local/share/zobrilo" && pwd -P)"

# XDG_DATA_HOME is honoured when absolute and ignored when relative, as the XDG rules say.
h=$tmp/h3
mkdir -p "$h" "$tmp/xdg"
check "start with XDG_DATA_HOME" start HOME="$h" XDG_DATA_HOME="$tmp/xdg"
check "the base goes under XDG_DATA_HOME" same_base "$tmp/xdg/zobrilo/Zasoby"
check "nothing goes under HOME then" test ! -e "$h/.local"
check "start with a relative XDG_DATA_HOME" start HOME="$h" XDG_DATA_HOME=relative/path
check "a relative XDG_DATA_HOME falls back to HOME" same_base "$h/.local/share/zobrilo/Zasoby"

# Started through a link in another folder, as a user's own bin may hold it.
h=$tmp/h4
mkdir -p "$h/bin"
ln -s "$bin/zobrilo-start" "$h/bin/zobrilo-start"
rm -f "$out/cwd"
env -u XDG_DATA_HOME HOME="$h" "$h/bin/zobrilo-start" >/dev/null 2>&1
check "start through a link" same_base "$h/.local/share/zobrilo/Zasoby"

# Where no per-user folder can be made, the program starts on the bundled pictures.
h=$tmp/h5
mkdir -p "$h/.local"
printf 'x' >"$h/.local/share"
check "start when the folder cannot be made" start -u XDG_DATA_HOME HOME="$h"
check "... on the bundled pictures" test "$started" = "$(cd "$share/zobrilo" && pwd -P)"
check "... and says why" grep -q 'zobrilo-start:' "$tmp/start.log"
check "start with neither HOME nor XDG_DATA_HOME" start -u XDG_DATA_HOME -u HOME
check "... on the bundled pictures" test "$started" = "$(cd "$share/zobrilo" && pwd -P)"

# A read-only folder: only a user who is not root meets one, so as root the case runs as nobody.
h=$tmp/h6
mkdir -p "$h/.local/share/zobrilo/Zasoby"
printf 'own' >"$h/.local/share/zobrilo/Zasoby/mama.jpg"
mkdir -p "$h/.local/share/ro"
as_user=
if [ "$(id -u)" -eq 0 ]; then
    if command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
        as_user="setpriv --reuid=nobody --regid=$(id -g nobody) --clear-groups"
        chmod -R a+rX "$tmp"
    else
        as_user=skip
    fi
fi
if [ "$as_user" != skip ]; then
    chmod -R a-w "$h"
    rm -f "$out/cwd" "$out/args"
    $as_user env -u XDG_DATA_HOME HOME="$h" "$bin/zobrilo-start" >"$tmp/start.log" 2>&1
    check "start in a read-only folder" test "$(cat "$out/cwd" 2>/dev/null)" = "$(cd "$h/.local/share/zobrilo" && pwd -P)"
    check "a read-only folder is left as it is" test "$(ls -A "$h/.local/share/zobrilo/Zasoby")" = mama.jpg
    check "... the profile Dziecko all the same" grep -qx -- --profil=Dziecko "$out/args"
    # A read-only data folder without Zasoby: no copy can be made, the program still starts.
    rm -f "$out/cwd"
    $as_user env HOME="$h" XDG_DATA_HOME="$h/.local/share/ro" "$bin/zobrilo-start" >"$tmp/start.log" 2>&1
    check "start where nothing can be written" test -n "$(cat "$out/cwd" 2>/dev/null)"
    check "... and says why" grep -q 'zobrilo-start:' "$tmp/start.log"
    chmod -R u+w "$h"
else
    echo "SKIP: read-only folders: running as root without setpriv"
fi

# --- the profile the menu remembers -----------------------------------------------------------
menu() { # HOME, then the launcher's arguments: leaves what the program was given in $given
    menu_home=$1
    shift
    mkdir -p "$menu_home"
    rm -f "$out/cwd" "$out/args"
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$menu_home" "$bin/zobrilo-start" "$@" >"$tmp/start.log" 2>&1
    given=$(cat "$out/args" 2>/dev/null)
}
lines() { printf '%s\n' "$@"; }
h=$tmp/h8
remembered=$h/.local/share/zobrilo/profil-z-menu
menu "$h"
check "first start: the profile Dziecko" test "$given" = "$(lines --profil=Dziecko)"
check "... remembered" test "$(cat "$remembered")" = Dziecko
check "... nothing said" test ! -s "$tmp/start.log"
menu "$h" --profil=Ala
check "a profile named: given as it is" test "$given" = "$(lines --profil=Ala)"
check "... and remembered" test "$(cat "$remembered")" = Ala
menu "$h"
check "the next start: the remembered profile" test "$given" = "$(lines --profil=Ala)"
menu "$h" --profil Staś --blokada
check "--profil NAME: given as it is" test "$given" = "$(lines --profil Staś --blokada)"
check "... and remembered, UTF-8" test "$(cat "$remembered")" = Staś
menu "$h" --pokaz-mi
check "the game: the remembered profile" test "$given" = "$(lines --profil=Staś --pokaz-mi)"
menu "$h" --profil=../Ola
check "a name the viewer refuses goes on for it to say why" test "$given" = "$(lines --profil=../Ola)"
check "... and is not remembered" test "$(cat "$remembered")" = Staś
rm -f "$out/pracownia"
menu "$h" --pracownia
check "the workshop: no profile" test "$(cat "$out/pracownia" 2>/dev/null)" = 0
check "... the remembered one kept" test "$(cat "$remembered")" = Staś
printf 'Ala\r\n' >"$remembered"
menu "$h"
check "a line ended as Windows ends it" test "$given" = "$(lines --profil=Ala)"

# What profil-z-menu may hold that names no profile: the start goes on with Dziecko, says so in
# one line, and the file is mended.
for bad in empty blank two-lines slash dot-dot nul not-utf-8 format-char device long; do
    case $bad in
        empty) : >"$remembered" ;;
        blank) printf '   \n' >"$remembered" ;;
        two-lines) printf 'Ala\nOla\n' >"$remembered" ;;
        slash) printf '../Ala\n' >"$remembered" ;;
        dot-dot) printf '..\n' >"$remembered" ;;
        nul) printf 'Ala\000x\n' >"$remembered" ;;
        not-utf-8) printf 'Ala\377\n' >"$remembered" ;;
        format-char) printf 'Ala\342\200\256x\n' >"$remembered" ;;
        device) printf 'nul.txt\n' >"$remembered" ;;
        long) head -c 3000 /dev/zero | tr '\000' a >"$remembered" ;;
    esac
    menu "$h"
    check "profil-z-menu $bad: the profile Dziecko" test "$given" = "$(lines --profil=Dziecko)"
    check "... one line said" test "$(grep -c 'zobrilo-start: .*profil-z-menu' "$tmp/start.log")" -eq 1 \
        -a "$(wc -l <"$tmp/start.log")" -eq 1
    check "... and mended" test "$(cat "$remembered")" = Dziecko
done

# Where the launcher starts on the bundled pictures, no profile is made: its folder would be
# the bundled one.
menu "$tmp/h5"
check "on the bundled pictures: no profile" test "$given" = ""
check "... none remembered" test ! -e "$tmp/h5/.local/share/zobrilo/profil-z-menu"

echo "$((checks - failures)) passed, $failures failed"
[ $failures -eq 0 ]
