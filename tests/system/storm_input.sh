#!/usr/bin/env bash
# The storm's input driver holds back what the program would not get: a press
# over the desktop or a window's frame, where the window manager opens its
# menus and then takes the next click, a press over a window other than the
# one aimed at, such as the main menu's end button lying over a maximised
# module window, and a key while the main menu has the focus, where Esc ends
# the program. What is for the program goes through.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"

start_program
coproc driver { python3 "$(dirname "$0")/../tools/storm_input.py" "$pid" "$menu_id"; }
# Sends the lines and waits for the display; expects this many held back so far.
held_back=0
drive() {
    local expected="$1"
    shift
    printf '%s\n' "$@" sync >&"${driver[1]}"
    read -r -t 10 _ held_back drop_downs <&"${driver[0]}" || fail "the input driver did not answer"
    [ "$held_back" = "$expected" ] || fail "$held_back held back after '$*', not $expected"
}

xdotool windowactivate --sync "$menu_id"
read -r mx my < <(client_origin "$menu_id")
# Right clicks on the desktop below the board and on the main menu's title bar.
drive 1 "move 5 1015" "click 3"
drive 3 "move $((mx + 200)) $((my - 8))" "click 3" "down 1" "move $((mx + 250)) $((my + 40))" "up 1"
drive 4 "key Escape"
alive true
# A click on the numbers button reaches the main menu, no window manager's menu
# in between; in the numbers window, which has the focus then, Esc hides it.
drive 4 "move $((mx + menu_button[numbers] + 50)) $((my + 62))" "click 1"
wait_for "numbers window shown" 10 alive shown "$numbers"
numbers_active() { [ "$(xdotool getactivewindow)" = "$(visible "$numbers")" ]; }
wait_for "numbers window active" 10 alive numbers_active
# Aimed at the numbers window, a click on the main menu's end button is held back.
drive 5 "aim $(visible "$numbers")" "move $((mx + 600)) $((my + 62))" "click 1"
alive true
drive 5 "key Escape"
wait_for "numbers window hidden by Esc" 10 alive hidden "$numbers"

# The driver counts the program's open drop-down lists, which take the next
# click anywhere to close themselves; a hint is not one.
hint_shown() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q TOOLTIP && return
    done
    return 1
}
xdotool mousemove $((mx + menu_button[board] + 50)) $((my + 62))
wait_for "a hint over the board button" 10 alive hint_shown
drive 5
[ "$drop_downs" = 0 ] || fail "$drop_downs drop-down lists counted with a hint shown"
open_module calendar "$calendar" >/dev/null
read -r cx cy < <(client_origin "$(visible "$calendar")")
# The calendar's month button opens its list of months.
xdotool mousemove $((cx + 628)) $((cy + 424)) click 1
month_list_counted() { drive 5 && [ "$drop_downs" = 1 ]; }
wait_for "the open month list counted as a drop-down list" 10 alive month_list_counted
xdotool click 1
end_program
echo "PASS"
