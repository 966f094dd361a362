#!/usr/bin/env bash
# The command line. Help, the version and a mistake are answered at once with
# their exit status, and no window comes up meanwhile; the version is answered
# without a display too. With Qt's own options the program starts: on the
# offscreen platform it stays up with no window on the display, and on the
# display its X11 options reach Qt (-name sets the windows' X11 instance name).
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, xprop.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"

errors="$(mktemp)"
spied="$(mktemp)"
scratch+=("$errors" "$spied")
spy_pid=""
trap 'finish; [ -n "$spy_pid" ] && kill "$spy_pid" 2>/dev/null' EXIT

# Records every change of the window manager's list of windows from now on;
# its first line is the list as it is.
spy_windows() {
    xprop -root -spy _NET_CLIENT_LIST >"$spied" 2>/dev/null &
    spy_pid=$!
    wait_for "the window list" 5 test -s "$spied"
}
no_window_came() {
    # A window mapped as the program ends still reaches the list.
    sleep 0.3
    kill "$spy_pid"
    spy_pid=""
    [ "$(wc -l <"$spied")" -eq 1 ] || fail "a window came up: $1"
}

# answers STATUS STREAM PATTERN ARGUMENTS...: the program, given the arguments,
# ends within a few seconds with the exit status and writes a line matching
# the pattern (grep -E) on the stream (out or err), the other stream empty.
answers() {
    local status="$1" stream="$2" pattern="$3"
    shift 3
    local what="zemiko $*"
    spy_windows
    (cd "$repo/media" && exec "$zemiko" "$@") >"$output" 2>"$errors" &
    pid=$!
    wait_for "the answer of $what" 3 ended
    wait "$pid"
    local got=$?
    pid=""
    no_window_came "$what"
    [ "$got" -eq "$status" ] || fail "$what: exit status $got, wanted $status"
    local printed="$output" other="$errors"
    [ "$stream" = err ] && printed="$errors" other="$output"
    grep -qE "$pattern" "$printed" || fail "$what: no '$pattern' on std$stream: $(cat "$printed")"
    [ ! -s "$other" ] || fail "$what: unexpected output: $(cat "$other")"
    echo "PASS: $what"
}

answers 0 out '^Usage: zemiko' --help
answers 0 out '^Usage: zemiko' -h
answers 0 out '^Zemiko 2\.2\.1$' --version
answers 0 out '^Zemiko 2\.2\.1$' -platform offscreen -v
answers 2 err "^zemiko: unknown option '--foo'$" --foo
answers 2 err "^Try 'zemiko --help'" letters.txt
answers 2 err "^zemiko: unexpected argument '--help'$" -- --help

# No display at all: the answer needs none.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zemiko" --version >"$output" 2>&1
status=$?
[ "$status" -eq 0 ] && grep -qx 'Zemiko 2\.2\.1' "$output" ||
    fail "--version without a display: exit status $status"
echo "PASS: --version without a display"

# No display to open: said plainly in both languages, exit status 1, where Qt
# aborts (134) advising to reinstall. A display number nothing serves:
free=90
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
# no_display WHAT REASON ENV...: the program started with the environment.
no_display() {
    local what="$1" reason="$2"
    shift 2
    (cd "$repo/media" && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$zemiko") \
        >"$output" 2>"$errors" &
    pid=$!
    wait_for "the answer $what" 5 ended
    wait "$pid"
    local got=$?
    pid=""
    [ "$got" -eq 1 ] || fail "$what: exit status $got, wanted 1: $(cat "$errors")"
    grep -qx "zemiko: Ekran açıla bilmədi: .*\\." "$errors" &&
        grep -qx "zemiko: No display could be opened: $reason\\." "$errors" ||
        fail "$what: not said plainly: $(cat "$errors")"
    ! grep -q "Reinstalling" "$errors" || fail "$what: Qt's advice came: $(cat "$errors")"
    [ ! -s "$output" ] || fail "$what: unexpected output: $(cat "$output")"
    echo "PASS: $what"
}
no_display "with DISPLAY at no display" "the display DISPLAY=:$free does not answer" DISPLAY=":$free"
no_display "with no DISPLAY nor WAYLAND_DISPLAY" \
    "none is named (neither DISPLAY nor WAYLAND_DISPLAY is set)" -u DISPLAY

# On the offscreen platform the program runs, with no window on the display,
# until it is ended.
spy_windows
(cd "$repo/media" && exec "$zemiko" -platform offscreen) >"$output" 2>&1 &
pid=$!
sleep 3
running || { how_it_ended && fail "ended on the offscreen platform, $ending"; }
no_window_came "-platform offscreen"
kill "$pid"
wait "$pid" 2>/dev/null
pid=""
echo "PASS: -platform offscreen runs"

# Qt's X11 options with their values: the start windows come, named as asked.
# "--" ends the options.
(cd "$repo/media" && exec "$zemiko" -display "$DISPLAY" -style fusion -name zemiko-named --) \
    >"$output" 2>&1 &
pid=$!
wait_for "main menu shown" 20 alive present "$menu"
wait_for "board shown" 20 alive present "$board"
menu_id="$(visible "$menu")"
class="$(xprop -id "$menu_id" WM_CLASS)"
[[ "$class" == *'"zemiko-named", "Zemiko"' ]] || fail "-name did not reach Qt: $class"
end_program
echo "PASS: Qt's X11 options"
