#!/usr/bin/env bash
# Hiding keeps a module window's place, size and maximised state: each of the
# five is moved, maximised, hidden (by Esc, its title-bar close or another
# module's button), shown again by its button and restored, and must come back
# to where it was moved, at its size.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"

maximised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
not_maximised() { ! maximised "$1"; }
not() { ! "$@"; }
# Client width and height, frame left and top.
place() { geometry "$1" | cut -d' ' -f1-4; }
placed_at() { [ "$(place "$1")" = "$2" ]; }

# Hides a shown module window one of three ways.
hide_by() {
    local how="$1" id="$2"
    case "$how" in
    esc)
        xdotool windowactivate --sync "$id"
        xdotool key --clearmodifiers Escape
        ;;
    close) wmctrl -i -c "$id" ;;
    other)
        # The main menu closes every other module window as it opens one.
        local other=board
        [ "$current" = board ] && other=handwriting
        # The maximised window covers the menu until the menu is brought up.
        xdotool windowactivate --sync "$menu_id" 2>/dev/null
        xdotool mousemove --window "$menu_id" $((menu_button[$other] + 50)) 62 click 1
        ;;
    esac
}

start_program
check_window() {
    current="$1"
    local caption="$2" how="$3" id id2 centred before
    id="$(open_module "$current" "$caption")" || exit 1
    # The info window maximises itself whenever it becomes active.
    if maximised "$id"; then
        wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz
        wait_for "$current restored before the test" 5 alive not_maximised "$id"
    fi
    # Moved by the user, away from where it was centred (and clear of the main menu).
    centred="$(place "$id")"
    wmctrl -i -r "$id" -e 0,10,250,-1,-1
    wait_for "$current moved" 5 alive not placed_at "$id" "$centred"
    before="$(place "$id")"
    wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
    wait_for "$current maximised" 5 alive maximised "$id"

    hide_by "$how" "$id"
    wait_for "$current hidden ($how)" 10 alive hidden "$caption"
    id2="$(open_module "$current" "$caption")" || exit 1
    wait_for "$current maximised after hiding ($how)" 5 alive maximised "$id2"
    [ "$id2" = "$id" ] || echo "note: $current is a new X window after hiding ($id, then $id2)"

    wmctrl -i -r "$id2" -b remove,maximized_vert,maximized_horz
    wait_for "$current restored" 5 alive not_maximised "$id2"
    sleep 0.3
    placed_at "$id2" "$before" ||
        fail "$current hidden by $how, shown and restored: $(place "$id2"), not $before (w h left top)"
    echo "$current ($how): restored to $before"
}

check_window board "$board" esc
check_window handwriting "$handwriting" close
check_window numbers "$numbers" esc
check_window calendar "$calendar" other
check_window info "$info" close

end_program
echo "PASS"
