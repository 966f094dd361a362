#!/usr/bin/env bash
# The built program on a real display and window manager: the two start
# windows with their sizes and places, a module button, Esc in a module
# window, and the end by the main menu's title-bar close.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"

# Centred left edge as the program computes it: truncation toward zero.
centred() { echo $(((screen - $1) / 2)); }

# Checks client size, top, and that the left edge is centred for the outer width.
placed() {
    local id="$1" want_w="$2" want_h="$3" want_top="$4" w h left top outer
    read -r w h left top outer < <(geometry "$id")
    [ "$w" -eq "$want_w" ] && [ "$h" -eq "$want_h" ] && [ "$top" -eq "$want_top" ] &&
        [ "$left" -eq "$(centred "$outer")" ]
}

screen="$(xwininfo -root | awk '/ Width:/ {print $NF}')"
if [ ! -d "$repo/media" ]; then
    fail "no media folder at $repo/media"
fi
start_program
# An error report would carry the main menu's caption, the program's title.
sleep 0.5
shown "$menu" || fail "more than one window with the main menu's caption (an error report?)"
shown "$board" || fail "more than one board window"
menu_id="$(visible "$menu")"
board_id="$(visible "$board")"
# Exactly the two start windows, the main menu mapped first.
[ "$(xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null | wc -l)" -eq 2 ] ||
    fail "not exactly two windows at start"
clients="$(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g')"
position() {
    local i=0 c
    for c in $clients; do
        [ $((c)) -eq "$1" ] && echo "$i" && return
        i=$((i + 1))
    done
    echo -1
}
[ "$(position "$menu_id")" -ge 0 ] && [ "$(position "$menu_id")" -lt "$(position "$board_id")" ] ||
    fail "main menu not mapped before the board: $clients"

wait_for "main menu 664x122 at top 40, centred" 5 placed "$menu_id" 664 122 40
wait_for "board 900x741 at top 194, centred" 5 placed "$board_id" 900 741 194
echo "main menu: $(geometry "$menu_id"); board: $(geometry "$board_id") (w h left top outer)"

# One task-bar entry, the main menu's.
xprop -id "$board_id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the board has a task-bar entry: $(xprop -id "$board_id" _NET_WM_STATE)"
xprop -id "$menu_id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR &&
    fail "the main menu has no task-bar entry"
# A window of fixed size offers no maximise (openbox still offers minimise).
xprop -id "$menu_id" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE &&
    fail "the main menu can be maximised: $(xprop -id "$menu_id" _NET_WM_ALLOWED_ACTIONS)"

# A minimised module window comes back, in front, by its button.
iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
normal() { xprop -id "$1" WM_STATE | grep -q 'window state: Normal'; }
xdotool windowminimize "$board_id"
wait_for "board minimised" 10 alive iconic "$board_id"
xdotool mousemove --window "$menu_id" $((menu_button[board] + 50)) 62 click 1
wait_for "minimised board back by its button" 10 alive normal "$board_id"
wait_for "board shown again" 10 alive shown "$board"

# The handwriting button, second from the left: panel at 4,4, button at 116,8, 100x100.
xdotool mousemove --window "$menu_id" 170 62 click 1
wait_for "handwriting window shown" 10 alive shown "$handwriting"
wait_for "board hidden" 10 alive hidden "$board"
shown "$menu" || fail "main menu gone after a module button"

hand_id="$(visible "$handwriting")"
xprop -id "$hand_id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the handwriting window has a task-bar entry: $(xprop -id "$hand_id" _NET_WM_STATE)"
xdotool windowactivate --sync "$hand_id"
xdotool key --clearmodifiers Escape
wait_for "handwriting hidden by Esc" 10 alive hidden "$handwriting"
running || fail "the program ended on Esc in a module window"
shown "$menu" || fail "main menu gone after Esc in a module window"

# Shown again, a window is still off the task bar.
xdotool mousemove --window "$menu_id" $((menu_button[handwriting] + 50)) 62 click 1
wait_for "handwriting window shown again" 10 alive shown "$handwriting"
xprop -id "$(visible "$handwriting")" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the handwriting window shown again has a task-bar entry"

# The title-bar close, as the window manager delivers it.
end_program
echo "PASS"
