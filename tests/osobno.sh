#!/bin/sh
# Runs one test in surroundings of its own, so that ctest can run tests side by side: a
# temporary folder (TMPDIR, TEMP, TMP) and a runtime directory (XDG_RUNTIME_DIR) that no other
# test sees, and, when ZOBRILO_SERWER names one (pulse or pipewire), a sound server of its own
# with a null sink as its default output, found through PULSE_SERVER and PULSE_CLIENTCONFIG.
# Everything is stopped and removed however the test ends.
#
#   osobno.sh PROGRAM [ARGUMENTS...]
set -u
tu=$(cd "$(dirname "$0")" && pwd)

tmp=$(mktemp -d)
serwer_katalog=
skrypt=
test_pid=
sprzataj() {
    [ -z "$test_pid" ] || kill "$test_pid" 2>/dev/null
    [ -z "$skrypt" ] || sh "$skrypt" stop "$serwer_katalog" "$serwer_katalog/socket" >/dev/null 2>&1
    [ -z "$serwer_katalog" ] || rm -rf "$serwer_katalog"
    rm -rf "$tmp"
}
trap sprzataj EXIT
trap 'exit 143' HUP INT TERM

mkdir -p "$tmp/tmp" "$tmp/runtime"
# The temporary folder is to a test what /tmp is: tests that drop root's rights for a case (to
# nobody) still reach and write it.
chmod 711 "$tmp"
chmod 1777 "$tmp/tmp"
chmod 700 "$tmp/runtime"
export TMPDIR="$tmp/tmp" TEMP="$tmp/tmp" TMP="$tmp/tmp" XDG_RUNTIME_DIR="$tmp/runtime"

case "${ZOBRILO_SERWER:-}" in
'') ;;
pulse) skrypt="$tu/pulse_server.sh" ;;
pipewire) skrypt="$tu/pipewire_server.sh" ;;
*) echo "osobno.sh: unknown ZOBRILO_SERWER=$ZOBRILO_SERWER" >&2; exit 2 ;;
esac
if [ -n "$skrypt" ]; then
    # A unix socket path may not exceed 107 bytes; mktemp's folder in the default TMPDIR keeps
    # it short, and a long TMPDIR of the caller's gets a folder in /tmp instead.
    serwer_katalog="$tmp/s"
    if [ ${#serwer_katalog} -gt 60 ]; then
        serwer_katalog=$(mktemp -d /tmp/zobrilo-s.XXXXXX)
    fi
    if ! sh "$skrypt" start "$serwer_katalog" "$serwer_katalog/socket"; then
        echo "osobno.sh: the $ZOBRILO_SERWER server did not start" >&2
        exit 1
    fi
    export PULSE_SERVER="unix:$serwer_katalog/socket" PULSE_CLIENTCONFIG="$serwer_katalog/client.conf"
fi
unset ZOBRILO_SERWER

# In the background, so that a signal to this script reaches the trap at once and the test is
# ended with it.
"$@" &
test_pid=$!
wait "$test_pid"
kod=$?
test_pid=

# Whatever the test started must end with it: a process left behind (a load generator, a
# helper) would go on taking the machine from the tests and builds that follow. The server is
# stopped first, as it too was started here.
[ -z "$skrypt" ] || sh "$skrypt" stop "$serwer_katalog" "$serwer_katalog/socket" >/dev/null 2>&1
skrypt=
# A process told to end in the test's own clean-up may still be on its way out: it is given
# twenty more looks, a tenth of a second apart. One that has ended and waits only for its
# parent to collect it (a zombie) takes nothing from the machine and is not counted.
pozostale_procesy() {
    # Unset here, so that the processes doing the search are not among those found.
    unset TMPDIR TEMP TMP
    for e in /proc/[0-9]*/environ; do
        tr '\0' '\n' 2>/dev/null <"$e" | grep -qxF "TMPDIR=$tmp/tmp" || continue
        pid=${e#/proc/}
        pid=${pid%/environ}
        # The state follows the name in parentheses, which may hold blanks.
        stan=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1)
        [ -n "$stan" ] && [ "$stan" != Z ] && echo "$pid"
    done
}
proby=0
pozostale=$(pozostale_procesy)
while [ -n "$pozostale" ] && [ $proby -lt 20 ]; do
    sleep 0.1
    proby=$((proby + 1))
    pozostale=$(pozostale_procesy)
done
if [ -n "$pozostale" ]; then
    for pid in $pozostale; do
        echo "osobno.sh: the test left process $pid running: $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline")" >&2
    done
    # shellcheck disable=SC2086
    kill -KILL $pozostale 2>/dev/null
    [ "$kod" -ne 0 ] || kod=1
fi
exit "$kod"
