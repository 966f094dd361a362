#!/usr/bin/env bash
# A seeded storm of random input over every window of the running program:
# pointer moves, clicks, double, right and middle clicks, drags with a button
# held, keys (Esc and Alt+F4 among them) in module windows, switches by the
# main menu's buttons, and maximise/restore; never on the main menu's end
# button, and keys never reach the main menu, where Esc ends the program.
# Presses land only on the window a batch aims at and keys only in the
# program's module windows (see storm_input.py). Every few seconds a hidden
# window's menu button must bring it up within 5 s. Any sanitizer report,
# early end, error report or silence is a finding; the exit must be clean.
# Prints the events sent, the resident memory and the presses and keys held
# back (the driver tells why each) over time.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl,
# and plays sound through the display's sound server if there is one.
# STORM_EVENTS (default 400) and STORM_SEED (default 1) choose the storm.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
events="${STORM_EVENTS:-400}"
seed="${STORM_SEED:-1}"
source "$(dirname "$0")/../system/lib/session.bash"

# The info window's web link must not start a browser: the program opens
# addresses through xdg-open, which here does nothing.
stub="$(mktemp -d)"
printf '#!/bin/sh\nexit 0\n' >"$stub/xdg-open"
chmod +x "$stub/xdg-open"
export PATH="$stub:$PATH"
trap 'finish; rm -rf "$stub"' EXIT

# The end button spans 552 to 652 of the main menu's client area; pointer
# events on the main menu stay left of this.
menu_safe_width=540
modules=(board handwriting numbers calendar info)
declare -A caption=([board]="$board" [handwriting]="$handwriting" [numbers]="$numbers"
    [calendar]="$calendar" [info]="$info")
keys=(Escape alt+F4 Tab shift+Tab space Return Left Right Up Down a z 1 F1 ctrl+a BackSpace)

# The storm waits for the program and the window manager some thousand times
# an hour; checked ten times a second, those waits were a third of its time.
checks_per_second=50

sent=0
# Draws from the seeded sequence into r. Never in a subshell: bash seeds
# those afresh, which would make the storm unrepeatable.
roll() { r=$(((RANDOM * 32768 + RANDOM) % $1)); }

# The managed windows, "id caption" a line, read once per batch and matched
# in the shell: a program per caption would cost more than the batch it serves.
# Captions match by their start, so a window that writes more after it counts.
listed=()
list_windows() {
    mapfile -t listed < <(wmctrl -l | sed -E 's/^(0x[0-9a-f]+) +-?[0-9]+ +[^ ]+ /\1 /')
}
listed_ids() {
    local line
    for line in "${listed[@]}"; do
        [[ "${line#* }" =~ ${1%\$} ]] && echo "${line%% *}"
    done
}

# The shown module window: "name id", or nothing. Any window besides the
# main menu is one, even if its caption is not (yet) the one we know.
shown_module() {
    local m id line
    for m in "${modules[@]}"; do
        id="$(listed_ids "${caption[$m]}")"
        [ -n "$id" ] && echo "$m ${id%%$'\n'*}" && return
    done
    for line in "${listed[@]}"; do
        [[ "${line#* }" =~ ${menu%\$} ]] || { echo "module ${line%% *}" && return; }
    done
}

is_maximised() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q MAXIMIZED; }
not_maximised() { ! is_maximised "$1"; }
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
maximised_or_gone() { is_maximised "$1" || gone "$1"; }

resident() { awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null; }

check_findings() {
    grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: ' "$output" &&
        fail "sanitizer finding after $sent events (seed $seed)"
    running || { how_it_ended && fail "the program ended after $sent events (seed $seed), $ending"; }
    # A report box carries the program's title, the main menu's caption.
    list_windows
    [ "$(listed_ids "$menu" | wc -l)" -le 1 ] || fail "an error report came up after $sent events (seed $seed)"
}

# A hidden module window's menu button brings it up within 5 s.
check_answers() {
    local m target id
    # A maximised module window may cover the main menu: bring the menu to the
    # front first, as a user does through the task bar.
    menu_to_front
    roll ${#modules[@]}
    m="${modules[r]}"
    [ -n "$(listed_ids "${caption[$m]}")" ] && m="${modules[(r + 1) % ${#modules[@]}]}"
    switch_to "$m" $((menu_button[$m] + 50)) 62
}

# Shows module window m by a click on the main menu at x y of its client area;
# it must come within 5 s. A drop-down list left open (the calendar's month
# list) takes the next click to close itself, as menus do on every desktop,
# and a user clicks once more: so does the storm.
switch_to() {
    local m="$1" x="$2" y="$3"
    sync_input
    if ((drop_downs)); then
        click_menu_button "$x" "$y"
        settle no_drop_down
    fi
    click_menu_button "$x" "$y"
    wait_for "$m window shown by its menu button after $sent events (seed $seed)" 5 \
        alive present "${caption[$m]%\$}"
}
no_drop_down() {
    sync_input
    ((drop_downs == 0))
}

# The main menu above every module window, as a user brings it through the
# task bar; a maximised window would otherwise take the click meant for it.
menu_to_front() { wait_for "the main menu in front" 5 alive menu_in_front; }

# A module window asked for by a click a moment ago may still be on its way,
# and takes the front when it comes, as it should: until the main menu holds
# the front, it is asked for again.
menu_in_front() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$menu_id" ] && return
    xdotool windowactivate "$menu_id" 2>/dev/null
    xdotool windowraise "$menu_id" 2>/dev/null
    return 1
}

# Clicks a point of the main menu's client area once the main menu is under
# it: the program may still be working through earlier input, and a window
# that input asks for (the maximised info window) can come in front of the
# main menu after it was brought forward.
click_menu_button() {
    local ox oy before tries=10
    read -r ox oy < <(client_origin "$menu_id")
    send move $((ox + $1)) $((oy + $2))
    while :; do
        menu_to_front
        before=$held_back
        send aim "$menu_id"
        send click 1
        sync_input
        [ "$held_back" = "$before" ] && return
        ((--tries)) || fail "the main menu stayed covered after $sent events (seed $seed)"
    done
}

# A point inside the target's client area, on the screen, into x and y.
point() {
    roll "$w"
    x=$((ox + r))
    roll "$h"
    y=$((oy + r))
}

# Waits up to 5 s for a check to pass, without failing when it does not.
settle() {
    local tries=$((5 * checks_per_second))
    until "$@" || ((--tries == 0)); do sleep "$((1000 / checks_per_second))e-3"; done
}

# Maximises a module window, moves and clicks over it, and restores it: left
# maximised, it would lie over the main menu, whose buttons the checks need.
maximised() {
    local id="$1" i
    wmctrl -i -r "$id" -b add,maximized_vert,maximized_horz
    # Input still on its way may hide the window first: then there is nothing to do.
    # These are the window manager's steps, not the program's: a loaded machine
    # once kept openbox past the program's 5 s.
    wait_for "the window maximised" 15 alive maximised_or_gone "$id"
    gone "$id" && return
    for ((i = 0; i < 5; i++)); do
        roll 1200
        x=$((40 + r))
        # Below the main menu, should the window not cover it after all.
        roll 700
        send move "$x" $((200 + r)) && send click 1
    done
    sync_input
    wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz
    wait_for "the window restored" 15 alive not_maximised "$id"
}

held_back=0
sync_input() {
    send sync
    read -r -t 30 _ held_back drop_downs <&"${driver[0]}" || fail "the input driver did not answer"
}

# Sends one line to the input driver.
send() { echo "$*" >&"${driver[1]}"; }

# One batch of events against one window, ended by a sync with the display; a
# batch ends early with anything that moves the focus or the window.
storm_batch() {
    local target id ox oy w h x y x2 y2 n kind key m
    read -r target id < <(shown_module)
    roll 4
    if [ -z "${target:-}" ] || [ "$r" -eq 0 ]; then
        target=menu id="$menu_id"
    fi
    read -r ox oy w h < <(xwininfo -id "$id" 2>/dev/null | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} / Width:/ {w=$NF} / Height:/ {h=$NF} END {print x, y, w, h}')
    # The window went between the listing and now: the next batch picks another.
    [ "${w:-0}" -gt 0 ] && [ "${h:-0}" -gt 0 ] || return 0
    [ "$target" = menu ] && w=$((w < menu_safe_width ? w : menu_safe_width))
    [ "$target" != menu ] && xdotool windowactivate --sync "$id" 2>/dev/null
    # Presses land on this window only: the main menu can lie over a maximised
    # module window, and its end button would take a click meant for that window.
    send aim "$id"
    for ((n = 0; n < 40 && sent < events; n++)); do
        point
        roll 100
        kind=$r
        sent=$((sent + 1))
        if ((kind < 35)); then
            send move "$x" "$y"
        elif ((kind < 55)); then
            send move "$x" "$y" && send click 1
        elif ((kind < 62)); then
            send move "$x" "$y" && send click 1 2
        elif ((kind < 66)); then
            send move "$x" "$y" && send click 3
        elif ((kind < 70)); then
            send move "$x" "$y" && send click 2
        elif ((kind < 78)); then
            x2=$x y2=$y
            point
            send move "$x2" "$y2" && send down 1
            send move $(((x + x2) / 2)) $(((y + y2) / 2)) && send move "$x" "$y" && send up 1
        elif ((kind < 90)) && [ "$target" != menu ]; then
            roll ${#keys[@]}
            key="${keys[r]}"
            send key "$key"
            if [ "$key" = Escape ] || [ "$key" = alt+F4 ]; then
                # Until the window is gone the next keys could reach the main menu.
                sync_input
                settle gone "$id"
                break
            fi
        elif ((kind < 93)) && [ "$target" != menu ]; then
            maximised "$id"
            break
        else
            roll ${#modules[@]}
            m="${modules[r]}"
            roll 90
            x=$((menu_button[$m] + 5 + r))
            roll 90
            # Until the program has switched, the window listing would be old.
            switch_to "$m" "$x" $((17 + r))
            break
        fi
    done
    sync_input
}

RANDOM="$seed"
start_program
coproc driver { python3 "$(dirname "$0")/../tools/storm_input.py" "$pid" "$menu_id"; }
started=$SECONDS
checked=$SECONDS
echo "storm: seed $seed, $events events"
echo "seconds events resident_kB held_back"
echo "0 0 $(resident) 0"
while ((sent < events)); do
    storm_batch
    check_findings
    if ((SECONDS - checked >= 5)); then
        check_answers
        check_findings
        checked=$SECONDS
        echo "$((SECONDS - started)) $sent $(resident) $held_back"
    fi
done
check_answers
echo "$((SECONDS - started)) $sent $(resident) $held_back"
end_program
grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$output" &&
    fail "sanitizer finding at the end (seed $seed)"
echo "PASS: $sent events, seed $seed, no finding ($held_back presses and keys held back)"
