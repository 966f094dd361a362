#!/bin/sh
# decoded-picture.sh PICTURE OUTPUT
# Writes PICTURE's pixels as the program shows them: a 16-byte header
# "<width> <height> opaque|alpha", padded with spaces and ended by a newline,
# then 32-bit pixels, blue, green, red, alpha in each (Qt's RGB32 for an
# opaque picture, ARGB32 premultiplied otherwise, on a little-endian machine).
set -eu
picture="$1"
output="$2"
set -- $(identify -format '%w %h %[opaque]\n' "$picture" | head -n 1)
width="$1"
height="$2"
case "$3" in
True | true) kind=opaque ;;
*) kind=alpha ;;
esac
{
    printf '%-15s\n' "$width $height $kind"
    if [ "$kind" = opaque ]; then
        convert "$picture[0]" -alpha off -alpha opaque -depth 8 BGRA:-
    else
        # Premultiplied with the rounding Qt's own conversion gives.
        convert "$picture[0]" -alpha on -channel RGB -fx 'floor(u*u.a*255+0.5)/255' +channel \
            -depth 8 BGRA:-
    fi
} >"$output.part"
mv "$output.part" "$output"
