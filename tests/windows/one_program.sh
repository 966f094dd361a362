#!/usr/bin/env bash
# One program on Windows, as its users expect: one task-bar entry, the main
# menu's, with every module window owned by it (Wine tells the window manager
# so: owned windows are transient for their owner and kept off the task bar);
# and a second start, several at once, brings the running program's windows
# to the front and ends.
# Arguments: the Windows build folder, the repository root.
set -uo pipefail
build="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/wine.bash"

unpack_portable
start_windows_program /d "$(winepath -w "$folder")" "$(winepath -w "$folder/zemiko.exe")"
board_id="$(visible "$board")"

# The foreground window as Windows has it: Wine does not always get the
# window manager to restack the display's windows to match.
foreground() { wine "$build/foreground.exe" 2>/dev/null | tr -d '\r'; }
notepad_in_front() { [[ "$(foreground)" == *Notepad* ]]; }
program_in_front() { [[ "$(foreground)" =~ $menu|$board ]]; }
on_task_bar() { ! xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
owned_by_menu() { xprop -id "$1" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$menu_id")\$"; }
on_task_bar "$menu_id" || fail "the main menu has no task-bar entry"
for module in board handwriting numbers calendar info; do
    caption="${!module}"
    [ "$module" = board ] || id="$(open_module "$module" "$caption")"
    [ "$module" = board ] && id="$board_id"
    ! on_task_bar "$id" || fail "the $module window has a task-bar entry of its own"
    owned_by_menu "$id" || fail "the $module window is not owned by the main menu"
done
# The info window, maximised, lies over the main menu (as an owned window it
# stays above its owner): Esc closes it.
xdotool key --clearmodifiers Escape
wait_for "the info window closed" 10 alive hidden "$info"
open_module board "$board" >/dev/null

# Another program in front: Notepad, Wine's own.
wine notepad >/dev/null 2>&1 &
scratch_notepad=$!
wait_for "Notepad in front" 20 alive notepad_in_front
later=()
for _ in 1 2 3; do
    wine start /wait /d "$(winepath -w "$folder")" "$(winepath -w "$folder/zemiko.exe")" \
        >>"$output" 2>&1 &
    later+=($!)
done
for start in "${later[@]}"; do
    ended_start() { ! kill -0 "$start" 2>/dev/null; }
    wait_for "a second start ending" 30 alive ended_start
    wait "$start" || fail "a second start ended with status $?"
done
wait_for "the program's windows in front" 10 alive program_in_front
sleep 1
[ "$(count "$menu")" -eq 1 ] || fail "$(count "$menu") main menus shown"
shown "$board" || fail "the board is not shown"
kill "$scratch_notepad" 2>/dev/null

# Closed by its title bar, the main menu ends the one program.
wmctrl -i -c "$menu_id"
wait_for "program end" 15 ended
how_it_ended
[ "$ending" = "with exit status 0" ] || fail "the program ended $ending"
pid=""
hidden "$menu" || fail "a main menu is left after the program ended"
echo "PASS"
