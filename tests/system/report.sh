#!/usr/bin/env bash
# An error report on a real display: with the picture of "N n" missing, moving
# from "M m" to "N n" brings up the report; after OK the preview is still up,
# since the pointer never left, and its picture area is empty: never the
# picture of "meşə" beside "nar". Moving on restores "N n".
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"

media_without NAR.JPG

start_program "$media"
board_id="$(visible "$board")"
read -r bx by < <(client_origin "$board_id")
# Cells are 111 x 156 from 2,2, 112 apart across and 157 down; the label is their top 59 pixels.
cell() { echo $((bx + 2 + 112 * ($2 - 1) + $3)) $((by + 2 + 157 * ($1 - 1) + $4)); }
# The preview, less a margin that its frame may take.
preview_area="427x293+$((bx + 12))+$((by + 12))"

xdotool mousemove $(cell 3 3 50 20) # "M m", row 3 column 3: its preview lies left
sleep 0.5
xdotool mousemove $(cell 3 3 52 22)
sleep 0.5
one_colour "$preview_area" && fail "no picture in the preview of M m"
xdotool mousemove $(cell 3 4 50 20) # "N n": its picture is missing
# Counted afresh at each try: the report comes up a moment after the move.
two_with_menu_caption() { [ "$(count "$menu")" -eq 2 ]; }
wait_for "error report shown" 10 alive two_with_menu_caption
sleep 0.3
xdotool key --clearmodifiers Return
wait_for "error report closed" 10 alive shown "$menu"
sleep 0.5
# Neither M's picture nor the cells under a preview that went away.
one_colour "$preview_area" || fail "the preview after the report is not empty"

# Moving on to "O o" (its preview on the right) leaves "N n" for real.
xdotool mousemove $(cell 3 5 50 20)
sleep 0.5
one_colour "$preview_area" && fail "the left preview stayed after leaving N n"
read -r r g b < <(pixel $(cell 3 4 3 3))
[ "$r $g $b" = "255 255 255" ] || fail "N n still highlighted after leaving it: $r $g $b"
end_program
echo "PASS"
