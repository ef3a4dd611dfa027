#!/bin/sh
# Runs a test program on a real X server (Xvfb) under a real window manager (openbox), where
# windows get frames and full-screen requests go through the window manager.
#
#   z_menedzerem_okien.sh PROGRAM [ARGUMENTS...]
# The screen is 1920x1080, or the size ZOBRILO_XVFB_EKRAN gives (WIDTHxHEIGHT).
# Exits 77 (skipped) when Xvfb or openbox is not installed.
set -u
command -v Xvfb >/dev/null && command -v openbox >/dev/null || { echo "SKIP: needs Xvfb and openbox"; exit 77; }

tmp=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
    # Waited for, so that they have ended when the test has: osobno.sh counts what is left.
    # shellcheck disable=SC2086
    [ -z "$wm_pid$xvfb_pid" ] || wait $wm_pid $xvfb_pid 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 "${ZOBRILO_XVFB_EKRAN:-1920x1080}x24" -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
tries=0
while [ ! -s "$tmp/display" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=:$(cat "$tmp/display")
export DISPLAY

# openbox runs its startup command once it has started whole, its key bindings grabbed: owning
# the screen's selection comes earlier, and a key pressed in between (Alt+F4) goes by it.
HOME=$tmp openbox --sm-disable --startup "touch $tmp/gotowy" >"$tmp/openbox.log" 2>&1 &
wm_pid=$!
tries=0
while ! { [ -e "$tmp/gotowy" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; } && [ $tries -lt 200 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
[ -e "$tmp/gotowy" ] || { cat "$tmp/openbox.log"; echo "FAIL: openbox did not start"; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
