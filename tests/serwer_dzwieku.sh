# What pulse_server.sh and pipewire_server.sh do alike; sourced by both, with $pidplik set.

# Gives each process up to 5 s to end after it was asked to, then kills what is left.
czekaj_na_koniec() {
    for p in "$@"; do
        i=0
        while kill -0 "$p" 2>/dev/null && [ $i -lt 50 ]; do
            sleep 0.1
            i=$((i + 1))
        done
        kill -9 "$p" 2>/dev/null || true
    done
}

# czekaj_na_serwer TRIES COMMAND...: asks COMMAND every 0.1 s, at most TRIES times, while the
# server in $pidplik lives; true once COMMAND is.
czekaj_na_serwer() {
    proby=$1
    shift
    i=0
    while [ $i -lt "$proby" ]; do
        if "$@"; then
            return 0
        fi
        if ! kill -0 "$(cat "$pidplik")" 2>/dev/null; then
            return 1
        fi
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}
