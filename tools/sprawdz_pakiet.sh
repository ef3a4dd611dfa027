#!/bin/sh
# Builds the Debian package (tools/package.sh) and tries it the way a parent would: installs it
# with apt, checks the installed base with the installed workshop, starts the menu entry's
# command once for a new user (a home of its own, offscreen) until the first picture is shown
# from the base copied into that home (the profile "Dziecko" made for it), then purges the package and checks that nothing of it is
# left. The machine is left as it was found: packages that the install brought in are purged
# again, and a zobrilo that was installed before is installed again (from the new build).
#
# ZOBRILO_PAKIET=0 leaves the whole check out.
set -u
if [ "${ZOBRILO_PAKIET:-1}" = 0 ]; then
    echo "sprawdz_pakiet: left out (ZOBRILO_PAKIET=0)"
    exit 0
fi
here=$(cd "$(dirname "$0")/.." && pwd)
start=$(date +%s)

say() { printf 'sprawdz_pakiet: %s\n' "$*" >&2; }
if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
apt() {
    DEBIAN_FRONTEND=noninteractive $as_root apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"
}
installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' | awk '$1 ~ /^.i/ { print $2 }' | sort
}

deb=$("$here/tools/package.sh" | tail -n 1)
case "$deb" in
    /*.deb) [ -f "$deb" ] || deb= ;;
    *) deb= ;;
esac
[ -n "$deb" ] || { say "FAIL: the package was not built"; exit 1; }
build_end=$(date +%s)

work=$(mktemp -d)
chmod 755 "$work"
prog_pid=
was_installed=no
dpkg-query -W -f='${db:Status-Abbrev}' zobrilo 2>/dev/null | grep -q '^.i' && was_installed=yes
installed_packages >"$work/before"

failures=0
checks=0
ok() { checks=$((checks + 1)); }
fail() { checks=$((checks + 1)); failures=$((failures + 1)); printf 'FAIL: %s\n' "$*"; }
check() { # description, command...
    what=$1
    shift
    if "$@"; then ok; else fail "$what"; fi
}

restore() {
    [ -z "$prog_pid" ] || kill "$prog_pid" 2>/dev/null
    if dpkg-query -W -f='${db:Status-Abbrev}' zobrilo 2>/dev/null | grep -q '^.[^n]'; then
        apt purge zobrilo >/dev/null
    fi
    # What the install brought in goes again; nothing that was here before is touched.
    installed_packages >"$work/after"
    extra=$(comm -13 "$work/before" "$work/after" | tr '\n' ' ')
    if [ -n "$extra" ]; then
        say "purging what the install brought in: $extra"
        # shellcheck disable=SC2086
        apt purge $extra >/dev/null
    fi
    if [ $was_installed = yes ]; then
        say "zobrilo was installed before: installing it again, from this build"
        apt install --no-install-recommends "$deb" >/dev/null
    fi
    rm -rf "$work"
}
trap restore EXIT
trap 'exit 1' INT TERM

# Recommends are left out here: the sound server and the sound theme are on a test machine
# already, and Qt's translations are not needed for what is tried.
if ! apt install --no-install-recommends "$deb" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    say "FAIL: apt could not install $deb"
    exit 1
fi
dpkg -L zobrilo | sort >"$work/files"

base=/usr/share/zobrilo/Zasoby
desktop=/usr/share/applications/pl.zobrilo.Zobrilo.desktop
check "the installed base equals the source's" diff -r -x kopia_ansii.wav "$here/Zasoby" "$base"
check "the installed workshop finds the installed base in order" \
    env -u DISPLAY -u WAYLAND_DISPLAY zobrilo-pracownia --check "$base"
check "the installed base has its categories" test "$(find "$base" -mindepth 1 -type d | wc -l)" -ge 8
check_categories() { # each category checked as a folder of its own: nothing to report
    find "$base" -mindepth 1 -type d >"$work/categories" && [ -s "$work/categories" ] || return 1
    while IFS= read -r category; do
        env -u DISPLAY -u WAYLAND_DISPLAY zobrilo-pracownia --check "$category" || return 1
    done <"$work/categories"
}
check "the installed workshop finds every category in order" check_categories
check "zobrilo-pracownia --version" test "$(zobrilo-pracownia --version)" = \
    "zobrilo-pracownia $(dpkg-query -W -f='${Version}' zobrilo)"
for page in zobrilo zobrilo-pracownia zobrilo-start; do
    check "manual page $page" test -f "/usr/share/man/man1/$page.1.gz"
done
check "the menu entry runs the launcher by its full path" grep -qx 'Exec=/usr/bin/zobrilo-start' "$desktop"
if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate" desktop-file-validate "$desktop"
fi
pokazmi=/usr/share/applications/pl.zobrilo.PokazMi.desktop
check "the game's menu entry runs the launcher with --pokaz-mi" grep -qx 'Exec=/usr/bin/zobrilo-start --pokaz-mi' "$pokazmi"
if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate, game" desktop-file-validate "$pokazmi"
fi

# A new user: the menu entry's command, with a home and XDG folders that are new.
home=$work/home
mkdir -p "$home" "$work/temp" "$work/runtime"
chmod 700 "$work/runtime"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home/dane" XDG_CONFIG_HOME="$home/konfiguracja" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$work/runtime" TEMP="$work/temp" TMPDIR="$work/temp" \
    QT_QPA_PLATFORM=offscreen $exec_line >"$work/program.log" 2>&1 &
prog_pid=$!
# The first picture is presented as the window is shown, and the presentation leaves its
# recording's copy in the picture folder: that file is the sign the program got that far.
copy=$home/dane/zobrilo/Zasoby/kopia_ansii.wav
tries=0
while [ ! -s "$copy" ] && [ $tries -lt 300 ] && kill -0 "$prog_pid" 2>/dev/null; do
    sleep 0.1
    tries=$((tries + 1))
done
if [ -s "$copy" ]; then
    ok
    check "the viewer is still running on its first picture" kill -0 "$prog_pid"
    check "the user's folder holds the installed base" diff -r -x kopia_ansii.wav "$base" "$home/dane/zobrilo/Zasoby"
    # The menu's start is the child's profile "Dziecko", on the user's own Zasoby, remembered.
    check "the menu's start made the profile Dziecko on the user's Zasoby" \
        grep -qxF "katalog = $(cd "$home/dane/zobrilo" && pwd -P)/Zasoby" "$home/konfiguracja/zobrilo/profile/Dziecko.ini"
    check "the launcher remembers the profile" test "$(cat "$home/dane/zobrilo/profil-z-menu" 2>/dev/null)" = Dziecko
else
    fail "the installed viewer presented no picture from a new user's copy of the base"
    cat "$work/program.log"
fi
kill "$prog_pid" 2>/dev/null
wait "$prog_pid" 2>/dev/null
prog_pid=

if apt purge zobrilo >"$work/purge.log" 2>&1; then
    ok
    left=
    while IFS= read -r f; do
        if [ -L "$f" ] || { [ -e "$f" ] && [ ! -d "$f" ]; }; then left="$left $f"; fi
    done <"$work/files"
    check "no file of the package is left after the purge:$left" test -z "$left"
    check "no /usr/share/zobrilo after the purge" test ! -e /usr/share/zobrilo
    check "dpkg has forgotten the package" sh -c '! dpkg-query -W zobrilo >/dev/null 2>&1'
else
    cat "$work/purge.log"
    fail "apt purge zobrilo"
fi

echo "sprawdz_pakiet: $checks checks, $failures failures"
echo "sprawdz_pakiet: package built in $((build_end - start)) s, tried in $(($(date +%s) - build_end)) s"
[ "$failures" -eq 0 ]
