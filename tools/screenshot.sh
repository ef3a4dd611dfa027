#!/bin/sh
# Takes docs/screenshot.png: the real program's main window with a picture of the bundled base
# and its word under it, on a virtual display. Names are switched on the way a user does it,
# through the settings window, and the picture is shown again with Next.
#
#   tools/screenshot.sh [PROGRAM [WORD]]
#
# PROGRAM is the built zobrilo (default: build/zobrilo), WORD the pair to show (default: żaba,
# a word with a Polish letter). Needs the Debian packages xvfb, xauth, xdotool and imagemagick.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/zobrilo}
word=${2:-żaba}
out=$here/docs/screenshot.png

say() { printf 'screenshot: %s\n' "$*" >&2; }

if [ "${ZOBRILO_SCREENSHOT_DISPLAY:-}" = "" ]; then
    missing=
    for tool in xvfb-run:xvfb Xvfb:xvfb xauth:xauth xdotool:xdotool import:imagemagick convert:imagemagick; do
        command -v "${tool%%:*}" >/dev/null || missing="$missing ${tool#*:}"
    done
    if [ -n "$missing" ]; then
        say "missing Debian package(s):$missing"
        exit 1
    fi
    [ -x "$program" ] || { say "no program at $program; build it or name it"; exit 1; }
    [ -f "$here/Zasoby/$word.jpg" ] && [ -f "$here/Zasoby/$word.wav" ] \
        || { say "no pair '$word' in Zasoby"; exit 1; }
    # The window of 836 x 677 pixels fits with room to spare; the depth gives true colours.
    ZOBRILO_SCREENSHOT_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$word"
fi

# From here on, inside the virtual display.
work=$(mktemp -d)
pid=
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# One pair only, so that the picture on screen is the one asked for whatever the order draws;
# a folder of its own keeps the program's copy of the recording out of the repository.
mkdir "$work/Zasoby"
cp "$here/Zasoby/$word.jpg" "$here/Zasoby/$word.wav" "$work/Zasoby/"
cd "$work"
TEMP=$work QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
pid=$!

find_window() { # a visible window whose title matches, within 30 s
    timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}
click() { # window x y
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

main=$(find_window '^Zobrilo')
[ -n "$main" ] || { say "the main window did not appear"; cat "$work/program.log" >&2; exit 1; }
# The buttons stay locked for 1.5 s after a presentation.
sleep 2

# The menu's first item, "Ustawienia", opens the settings window.
click "$main" 30 10
settings=$(find_window 'ustawienia programu')
[ -n "$settings" ] || { say "the settings window did not open"; exit 1; }
sleep 0.5
# "Pokazuj nazwy pod obrazkiem", then OK.
click "$settings" 35 60
sleep 0.3
click "$settings" 148 366
sleep 0.5

# Next, in the button row under the picture: the names show from the next presentation on.
geometry=$(xdotool getwindowgeometry --shell "$main")
height=$(printf '%s\n' "$geometry" | sed -n 's/^HEIGHT=//p')
click "$main" 452 $((height - 60))
sleep 1.5

mkdir -p "$(dirname "$out")"
import -window "$main" "$work/shot.png"
convert "$work/shot.png" -strip PNG24:"$out"
say "wrote $out"
