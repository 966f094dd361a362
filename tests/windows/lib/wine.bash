# Shared by the Wine tests: a fresh Wine prefix for each test, on the display
# and sound server the test script started (Wine plays through PulseAudio).
# Sourced after setting `build` (the Windows build folder) and `repo`; brings
# the waits, window finders and checks of the Linux system tests along.

source "$repo/tests/system/lib/session.bash"
source "$repo/tests/system/lib/installed.bash"
need wine wineserver winepath xdotool xclip pactl parec sox unzip

# One prefix per test, gone when it ends; no dialog offers to fetch Mono or Gecko.
export WINEPREFIX
WINEPREFIX="$(mktemp -d /tmp/zemiko-wine.XXXXXX)"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine_done() {
    wineserver -k 2>/dev/null
    rm -rf "$WINEPREFIX"
}
trap 'finish; wine_done' EXIT
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix in $WINEPREFIX"
wineserver -w

drive_c="$WINEPREFIX/drive_c"
installer() {
    local found=("$build"/packages/zemiko-*-windows-x64.exe)
    [ -f "${found[0]}" ] || fail "no installer in $build/packages (cpack makes it)"
    echo "${found[0]}"
}
portable_zip() {
    local found=("$build"/packages/zemiko-*-windows-x64.zip)
    [ -f "${found[0]}" ] || fail "no portable zip in $build/packages (cpack makes it)"
    echo "${found[0]}"
}

# A registry value as `reg query` prints it ("" when there is none).
registry() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

# Starts a Windows program through Wine's `start /wait`, as a double click
# does; the test's pid is that of `start`, which ends with the program and
# with its exit status.
start_windows_program() {
    ready_to_start
    wine start /wait "$@" >"$output" 2>&1 &
    pid=$!
    wait_for_start_windows
}

# Starts the program by a shortcut, as the Start menu does. `start` returns
# at once then, so the test's pid is that of the program's own process.
start_by_shortcut() {
    ready_to_start
    wine start "$1" >"$output" 2>&1 || fail "start could not open $1"
    wait_for "the program's process" 30 program_process
    wait_for_start_windows
}

# The zemiko.exe process of this test's Wine prefix.
program_process() {
    local candidate
    for candidate in $(pgrep -f 'zemiko\.exe'); do
        if tr '\0' '\n' <"/proc/$candidate/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
            pid=$candidate
            return 0
        fi
    done
    return 1
}

# A display to start on, and the pointer out of the way of the start windows' hints.
ready_to_start() {
    xdpyinfo >/dev/null 2>&1 || fail "no X display (DISPLAY='${DISPLAY:-}')"
    xdotool mousemove 0 0
}

wait_for_start_windows() {
    wait_for "main menu shown" 60 alive present "$menu"
    wait_for "board shown" 20 alive present "$board"
    menu_id="$(visible "$menu")"
}

# The text of the report box in front: Windows copies a message box's text
# with Ctrl+C, and Wine hands the clipboard to X.
report_text() {
    printf '' | xclip -selection clipboard
    xdotool key --clearmodifiers ctrl+c
    sleep 0.5
    xclip -o -selection clipboard 2>/dev/null | tr -d '\r'
}

# The main menu's end button, right of the five module buttons.
press_end_button() {
    xdotool mousemove --window "$menu_id" 602 62 click 1
}
