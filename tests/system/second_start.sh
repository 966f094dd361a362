#!/usr/bin/env bash
# A second start while the program runs (a child double-clicks the icon again,
# often several times) brings the running program's windows to the front and
# ends: one main menu, the minimised windows back, and the end button then
# ends the program itself.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"

start_program
board_id="$(visible "$board")"
xdotool windowminimize --sync "$menu_id"
xdotool windowminimize --sync "$board_id"
wait_for "both start windows minimised" 10 alive hidden "$menu"

# Three starts at once, as a child's double clicks come; each ends by itself.
later=()
for _ in 1 2 3; do
    (cd "$repo/media" && exec "$zemiko") >>"$output" 2>&1 &
    later+=($!)
done
for start in "${later[@]}"; do
    ended_start() { ! kill -0 "$start" 2>/dev/null; }
    wait_for "a second start ending" 10 alive ended_start
    wait "$start" || fail "a second start ended with status $?"
done
wait_for "the main menu back" 10 alive shown "$menu"
wait_for "the board back" 10 alive shown "$board"
sleep 1
[ "$(count "$menu")" -eq 1 ] || fail "$(count "$menu") main menus shown"
active="$(xdotool getactivewindow 2>/dev/null)"
[ "$active" = "$menu_id" ] || [ "$active" = "$board_id" ] ||
    fail "the active window ($active) is not the program's"

press_end() { xdotool mousemove --window "$menu_id" 602 62 click 1; }
press_end
wait_for "program end" 10 ended
wait_for "no main menu left" 5 hidden "$menu"
echo "PASS"
