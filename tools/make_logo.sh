#!/bin/sh
# Draws the maker's logo shown in the about window, which also becomes every window's icon:
# a "Z" on a yellow disc in an orange ring, with two sound waves beside it (a word that is seen
# and heard). Writes resources/logo.png, 150 x 150, as an 8-bit palette PNG whose entry 0 is the
# fully transparent colour, so that anything that reads the first entry as the background gets
# the corners right. The file is committed; run this only to change the logo.
set -eu
command -v convert >/dev/null || { echo "make_logo: ImageMagick (convert) is needed" >&2; exit 1; }
command -v identify >/dev/null || { echo "make_logo: ImageMagick (identify) is needed" >&2; exit 1; }
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/resources/logo.png"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A ring sector as one filled polygon with round caps. ImageMagick 6 closes and fills open
# stroked paths, so the waves are drawn as areas rather than as thick lines.
# Arguments: centre x, centre y, inner radius, outer radius, half of the angle in degrees.
fala() {
    awk -v cx="$1" -v cy="$2" -v ri="$3" -v ro="$4" -v a="$5" 'BEGIN {
        pi = atan2(0, -1); n = 32; s = "polygon"
        for (i = 0; i <= n; i++) { t = (-a + 2 * a * i / n) * pi / 180; s = s sprintf(" %.2f,%.2f", cx + ro * cos(t), cy + ro * sin(t)) }
        for (i = n; i >= 0; i--) { t = (-a + 2 * a * i / n) * pi / 180; s = s sprintf(" %.2f,%.2f", cx + ri * cos(t), cy + ri * sin(t)) }
        rm = (ri + ro) / 2; w = (ro - ri) / 2
        for (k = -1; k <= 1; k += 2) {
            t = k * a * pi / 180; x = cx + rm * cos(t); y = cy + rm * sin(t)
            s = s sprintf(" circle %.2f,%.2f %.2f,%.2f", x, y, x + w, y)
        }
        print s
    }'
}

convert -size 150x150 xc:none \
    -fill '#e8590c' -draw 'circle 75,75 75,3' \
    -fill '#ffd43b' -draw 'circle 75,75 75,13' \
    -fill '#1971c2' -draw "$(fala 86 75 13 19 50)" -draw "$(fala 86 75 25 31 50)" \
    -fill '#c2410c' -font Liberation-Sans-Bold -pointsize 88 -gravity center -annotate -17+3 'Z' \
    PNG32:"$work/rgba.png"

# PNG8 keeps one fully transparent colour and puts it first in the palette. No date, time or
# background chunks, so that the same script always gives the same bytes.
convert "$work/rgba.png" -strip -define png:exclude-chunks=date,time,bKGD PNG8:"$work/logo.png"

typ=$(identify -format '%[png:IHDR.color-type-orig] %[png:IHDR.bit-depth-orig] %wx%h' "$work/logo.png")
if [ "$typ" != "3 8 150x150" ]; then
    echo "make_logo: expected an 8-bit palette image of 150x150, got: $typ" >&2
    exit 1
fi
# The transparency chunk's first byte is the alpha of palette entry 0.
if ! od -A n -t x1 -v "$work/logo.png" | tr -d ' \n' | grep -q '74524e53..'; then
    echo "make_logo: the palette has no transparent colour" >&2
    exit 1
fi
alfa0=$(od -A n -t x1 -v "$work/logo.png" | tr -d ' \n' | sed 's/.*74524e53\(..\).*/\1/')
if [ "$alfa0" != "00" ]; then
    echo "make_logo: palette entry 0 is not fully transparent (alpha 0x$alfa0)" >&2
    exit 1
fi
cp "$work/logo.png" "$out"
echo "make_logo: wrote $out"
