#!/bin/sh
# Draws the application icon: a framed picture (sky, sun, hill) with a speech bubble, the two
# halves of what the program does. Writes resources/zobrilo.ico with the 256, 128, 64, 48, 32
# and 16 pixel images at 32 bits, and the PNG sizes the desktop's icon theme takes.
set -eu
command -v convert >/dev/null || { echo "make_icon: ImageMagick (convert) is needed" >&2; exit 1; }
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/resources"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -size 256x256 xc:none \
    -fill '#2b6cb0' -draw 'roundrectangle 8,8 247,247 40,40' \
    -fill '#bee3f8' -draw 'roundrectangle 24,24 231,231 28,28' \
    -fill '#f6c90e' -draw 'circle 70,76 70,46' \
    -fill '#48bb78' -draw 'ellipse 128,231 103,90 180,360' \
    -fill white -stroke '#2b6cb0' -strokewidth 6 -draw 'roundrectangle 128,40 224,110 22,22' \
    -draw 'polygon 150,106 140,136 176,108' \
    -stroke none -fill '#2b6cb0' -draw 'circle 152,75 152,66' -draw 'circle 176,75 176,66' -draw 'circle 200,75 200,66' \
    PNG32:"$work/256.png"
for s in 128 64 48 32 16; do
    convert "$work/256.png" -resize ${s}x${s} PNG32:"$work/$s.png"
done
convert "$work/256.png" "$work/128.png" "$work/64.png" "$work/48.png" "$work/32.png" "$work/16.png" "$out/zobrilo.ico"
mkdir -p "$out/icons"
for s in 256 128 64 48 32 16; do cp "$work/$s.png" "$out/icons/zobrilo-$s.png"; done
echo "make_icon: wrote $out/zobrilo.ico"
