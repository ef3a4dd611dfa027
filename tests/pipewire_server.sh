#!/bin/sh
# Starts or stops a private PipeWire set-up for the sound tests, as Debian's desktop runs it:
# pipewire, pipewire-pulse (the PulseAudio protocol that the program speaks) and wireplumber
# (which links streams to the default sink), with a null sink as the only output. Everything
# lives in a runtime directory of its own and its own D-Bus session, so that runs in parallel
# and the machine's own sound set-up never meet.
#
#   pipewire_server.sh start|stop DIR SOCKET
#
# The same interface as pulse_server.sh, so a test can run against either. Works as root without
# a desktop session: dbus-run-session gives wireplumber the bus it asks for.
set -u

akcja=${1:?start or stop}
katalog=${2:?directory for the server}
gniazdo=${3:?socket path}
pidplik="$katalog/pid"
. "$(dirname "$0")/serwer_dzwieku.sh"

zatrzymaj() {
    if [ -f "$pidplik" ]; then
        # The three servers first; dbus-run-session then ends with its child and takes its bus
        # daemon along (killed itself, it would leave the daemon behind).
        for p in $(cat "$katalog"/pid.* 2>/dev/null); do
            kill "$p" 2>/dev/null || true
        done
        czekaj_na_koniec $(cat "$katalog"/pid.* 2>/dev/null) $(cat "$pidplik")
        rm -f "$pidplik" "$katalog"/pid.*
    fi
    rm -f "$gniazdo"
}

case "$akcja" in
start)
    for program in pipewire pipewire-pulse wireplumber dbus-run-session pactl; do
        command -v $program >/dev/null || { echo "$program is not installed" >&2; exit 1; }
    done
    zatrzymaj
    mkdir -p "$katalog/runtime" "$katalog/home" "$katalog/state" "$(dirname "$gniazdo")" \
        "$katalog/config/pipewire/pipewire.conf.d" "$katalog/config/pipewire/pipewire-pulse.conf.d" \
        "$katalog/config/wireplumber/main.lua.d" "$katalog/config/wireplumber/bluetooth.lua.d"
    chmod 700 "$katalog/runtime"
    # The monitor ports are what the tests record; a null sink has none unless asked. The graph
    # runs no faster than a desktop's default period (1024 frames): the listeners ask for 10 ms,
    # and a period that short drops out on a machine busy with other work.
    cat >"$katalog/config/pipewire/pipewire.conf.d/zobrilo.conf" <<PW
context.properties = {
    default.clock.min-quantum = 1024
}
context.objects = [
    { factory = adapter
        args = {
            factory.name     = support.null-audio-sink
            node.name        = "zobrilo_test"
            node.description = "Zobrilo-test"
            media.class      = Audio/Sink
            audio.position   = [ FL FR ]
            audio.rate       = 48000
            object.linger    = true
            monitor.channel-volumes = true
            adapter.auto-port-config = { mode = dsp monitor = true position = preserve }
        }
    }
]
PW
    cat >"$katalog/config/pipewire/pipewire-pulse.conf.d/zobrilo.conf" <<PW
pulse.properties = {
    server.address = [ "unix:$gniazdo" ]
}
PW
    # wireplumber looks for the machine's sound cards, cameras and Bluetooth devices at its start:
    # on a desktop it would open the real cards beside the user's own server, and with several
    # servers starting side by side each scan is work that delays the others.
    cat >"$katalog/config/wireplumber/main.lua.d/51-zobrilo.lua" <<LUA
alsa_monitor.enabled = false
v4l2_monitor.enabled = false
libcamera_monitor.enabled = false
LUA
    printf 'bluez_monitor.enabled = false\n' >"$katalog/config/wireplumber/bluetooth.lua.d/51-zobrilo.lua"
    printf 'autospawn = no\n' >"$katalog/client.conf"
    cat >"$katalog/servers.sh" <<SH
pipewire >"$katalog/pipewire.log" 2>&1 &
echo \$! >"$katalog/pid.pipewire"
i=0
while [ ! -S "$katalog/runtime/pipewire-0" ] && [ \$i -lt 100 ]; do sleep 0.05; i=\$((i + 1)); done
pipewire-pulse >"$katalog/pipewire-pulse.log" 2>&1 &
echo \$! >"$katalog/pid.pipewire-pulse"
wireplumber >"$katalog/wireplumber.log" 2>&1 &
echo \$! >"$katalog/pid.wireplumber"
wait
SH
    export HOME="$katalog/home" XDG_RUNTIME_DIR="$katalog/runtime" XDG_CONFIG_HOME="$katalog/config" \
        XDG_STATE_HOME="$katalog/state" PIPEWIRE_RUNTIME_DIR="$katalog/runtime" \
        PULSE_RUNTIME_PATH="$katalog/runtime/pulse"
    unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS PIPEWIRE_REMOTE
    nohup dbus-run-session -- sh "$katalog/servers.sh" </dev/null >"$katalog/dbus.log" 2>&1 &
    echo $! >"$pidplik"
    # Up when the pulse protocol answers and wireplumber has made the null sink the default...
    gotowy() {
        PULSE_SERVER="unix:$gniazdo" PULSE_CLIENTCONFIG="$katalog/client.conf" pactl info 2>/dev/null \
            | grep -q '^Default Sink: zobrilo_test$'
    }
    # ...and a stream has been played through to its end: made a node, linked to the sink by
    # wireplumber's policy, the sink run and drained. A test's first word otherwise pays for what
    # is still starting, and pays the more the busier the machine is with other servers' starts.
    gra() {
        head -c 9600 /dev/zero | PULSE_SERVER="unix:$gniazdo" PULSE_CLIENTCONFIG="$katalog/client.conf" \
            timeout 10 pacat --raw --format=s16le --rate=48000 --channels=1 >/dev/null 2>&1
    }
    if czekaj_na_serwer 150 gotowy && czekaj_na_serwer 3 gra; then
        echo "pipewire running at unix:$gniazdo"
        exit 0
    fi
    echo "pipewire did not start; its logs:" >&2
    tail -n 20 "$katalog"/*.log >&2 2>/dev/null
    zatrzymaj
    exit 1
    ;;
stop)
    zatrzymaj
    echo "pipewire stopped"
    ;;
*)
    echo "usage: $0 start|stop DIR SOCKET" >&2
    exit 2
    ;;
esac
