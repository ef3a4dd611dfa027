#!/bin/sh
# Writes the seed corpus of the fuzz targets (fuzz/korpus/) and the regression inputs that once
# froze or fooled the program (fuzz/regresje/): tiny pictures in each coding ImageMagick writes,
# and tiny recordings in each encoding sox writes. The output is committed; run this again only
# to change the seeds. Needs imagemagick, sox and python3 (tools/setup.sh installs them).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
k="$here/fuzz/korpus"
r="$here/fuzz/regresje"
rm -rf "$k" "$r"
mkdir -p "$k/obrazek" "$k/nagranie" "$r/obrazek" "$r/nagranie"

# Pictures: 16x12 with a gradient, so that there are coefficients to code.
src=$(mktemp -d)
trap 'rm -rf "$src"' EXIT
convert -size 16x12 gradient:red-blue "$src/z.png"
convert "$src/z.png" -quality 80 "$k/obrazek/baseline.jpg"
convert "$src/z.png" -quality 80 -interlace JPEG "$k/obrazek/progresywny.jpg"
convert "$src/z.png" -quality 80 -sampling-factor 1x1 -interlace JPEG "$k/obrazek/progresywny_1x1.jpg"
convert "$src/z.png" -quality 80 -colorspace CMYK "$k/obrazek/cmyk.jpg"
convert "$src/z.png" -quality 80 -colorspace Gray "$k/obrazek/szary.jpg"
convert "$src/z.png" -quality 80 -orient RightTop "$k/obrazek/obrocony.jpg"

# Recordings: 30 ms at 8 kHz in each encoding libsndfile reads from a WAV.
syn="synth 0.03 sine 440"
sox -n -r 8000 -c 1 -b 16 -e signed "$k/nagranie/pcm16.wav" $syn
sox -n -r 8000 -c 2 -b 8 -e unsigned "$k/nagranie/pcm8_stereo.wav" $syn
sox -n -r 8000 -c 1 -b 24 -e signed "$k/nagranie/pcm24.wav" $syn
sox -n -r 8000 -c 1 -b 32 -e float "$k/nagranie/float.wav" $syn
sox -n -r 8000 -c 1 -e u-law "$k/nagranie/ulaw.wav" $syn
sox -n -r 8000 -c 1 -e a-law "$k/nagranie/alaw.wav" $syn
sox -n -r 8000 -c 1 -e ima-adpcm "$k/nagranie/ima_adpcm.wav" $syn
sox -n -r 8000 -c 1 -e ms-adpcm "$k/nagranie/ms_adpcm.wav" $syn
sox -n -r 8000 -c 1 -e gsm-full-rate "$k/nagranie/gsm.wav" $syn
sox -n -r 8000 -c 6 -b 16 -e signed "$k/nagranie/szesc_kanalow.wav" synth 0.01 sine 440

# Regressions: a progressive picture whose header claims 32000 x 32000 (gigabytes for the
# decoder), the same cut between its scans, a baseline picture cut in its data; a recording cut
# in its data, and one whose data chunk claims 4 GB.
python3 - "$k" "$r" <<'PY'
import sys
k, r = sys.argv[1], sys.argv[2]
def frame(d):
    pos = 2
    while d[pos] == 0xFF:
        m = d[pos + 1]
        if 0xC0 <= m <= 0xCF and m not in (0xC4, 0xC8, 0xCC):
            return pos
        pos += 2 + (d[pos + 2] << 8 | d[pos + 3])
    raise SystemExit("no frame header")
p = bytearray(open(k + "/obrazek/progresywny_1x1.jpg", "rb").read())
f = frame(p)
p[f + 5:f + 9] = bytes([0x7D, 0x00, 0x7D, 0x00])
open(r + "/obrazek/olbrzym_progresywny.jpg", "wb").write(p)
q = open(k + "/obrazek/progresywny.jpg", "rb").read()
second = q.find(b"\xFF\xDA", q.find(b"\xFF\xDA") + 2)
open(r + "/obrazek/progresywny_uciety_miedzy_skanami.jpg", "wb").write(q[:second])
b = open(k + "/obrazek/baseline.jpg", "rb").read()
open(r + "/obrazek/baseline_uciety.jpg", "wb").write(b[:len(b) * 3 // 4])
w = open(k + "/nagranie/pcm16.wav", "rb").read()
open(r + "/nagranie/uciety.wav", "wb").write(w[:len(w) // 2])
d = w.find(b"data")
open(r + "/nagranie/dane_4gb.wav", "wb").write(w[:d + 4] + b"\xF0\xFF\xFF\xFF" + w[d + 8:])
PY
ls -l "$k"/* "$r"/* | awk '{s += $5} END {print "seeds and regressions:", s, "bytes"}'
