#!/bin/sh
# Starts or stops the private PulseAudio server that the sound tests play through: a null sink as
# the only and default output, its monitor for the tests to record, a runtime directory of its
# own and a socket at a known path, so that nothing of the machine's own sound set-up is used.
#
#   pulse_server.sh start|stop DIR SOCKET [bez-urzadzen]
#
# With "bez-urzadzen" the server has no sink and no source at all: a machine without sound
# hardware, for the tests of a missing microphone.
#
# Works as root (CI runs as root): the server runs in the foreground of a background process
# (--daemonize=no), which pulseaudio allows for root with a warning.
set -u

akcja=${1:?start or stop}
katalog=${2:?directory for the server}
gniazdo=${3:?socket path}
pidplik="$katalog/pid"
. "$(dirname "$0")/serwer_dzwieku.sh"

zatrzymaj() {
    if [ -f "$pidplik" ]; then
        pid=$(cat "$pidplik")
        if kill "$pid" 2>/dev/null; then
            czekaj_na_koniec "$pid"
        fi
        rm -f "$pidplik"
    fi
    rm -f "$gniazdo"
}

case "$akcja" in
start)
    command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed" >&2; exit 1; }
    # A server left by an interrupted run would hold the socket.
    zatrzymaj
    mkdir -p "$katalog/runtime" "$katalog/home" "$katalog/state" "$(dirname "$gniazdo")"
    chmod 700 "$katalog/runtime"
    # norewinds: a sink that rewinds to start a new stream sooner rewrites what its monitor has
    # already recorded, and the recording would lose the first tens of ms of each sound.
    cat >"$katalog/default.pa" <<PA
load-module module-null-sink sink_name=zobrilo_test norewinds=1 rate=48000 channels=2 sink_properties=device.description=Zobrilo-test
set-default-sink zobrilo_test
load-module module-native-protocol-unix auth-anonymous=1 socket=$gniazdo
PA
    if [ "${4:-}" = bez-urzadzen ]; then
        printf 'load-module module-native-protocol-unix auth-anonymous=1 socket=%s\n' "$gniazdo" >"$katalog/default.pa"
    fi
    printf 'autospawn = no\n' >"$katalog/client.conf"
    export HOME="$katalog/home" XDG_RUNTIME_DIR="$katalog/runtime" PULSE_RUNTIME_PATH="$katalog/runtime/pulse" \
        PULSE_STATE_PATH="$katalog/state" XDG_CONFIG_HOME="$katalog/home/.config"
    unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
    nohup pulseaudio -n --file="$katalog/default.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit \
        --use-pid-file=no --system=false --log-target=file:"$katalog/pulseaudio.log" \
        </dev/null >/dev/null 2>&1 &
    echo $! >"$pidplik"
    odpowiada() {
        PULSE_SERVER="unix:$gniazdo" PULSE_CLIENTCONFIG="$katalog/client.conf" pactl info >/dev/null 2>&1
    }
    if czekaj_na_serwer 100 odpowiada; then
        echo "pulseaudio running at unix:$gniazdo"
        exit 0
    fi
    echo "pulseaudio did not start; its log:" >&2
    cat "$katalog/pulseaudio.log" >&2 2>/dev/null
    zatrzymaj
    exit 1
    ;;
stop)
    zatrzymaj
    echo "pulseaudio stopped"
    ;;
*)
    echo "usage: $0 start|stop DIR SOCKET" >&2
    exit 2
    ;;
esac
