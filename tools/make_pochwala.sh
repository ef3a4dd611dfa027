#!/bin/sh
# Makes the "show me" game's praise: three rising notes of a major chord (C6, E6, G6), soft at
# their edges so that they do not click, and a last one held a little. Made here with SoX from
# nothing but its own tone generator, so the sound is the project's own (debian/copyright).
# Usage: tools/make_pochwala.sh [OUT.wav]   (default resources/pochwala.wav)
set -eu
out=${1:-$(dirname "$0")/../resources/pochwala.wav}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
nuta() { # name, frequency, seconds
    sox -n -r 48000 -c 1 -b 16 "$tmp/$1.wav" synth "$3" sine "$2" sine "$(awk "BEGIN { print $2 * 2 }")" \
        remix 1,2 vol 0.5 fade q 0.01 "$3" 0.06
}
nuta a 1046.5 0.13
nuta b 1318.5 0.13
nuta c 1568.0 0.30
sox "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav" -r 48000 -c 1 -b 16 "$out" norm -6
