# Shared by the Wine tests: a fresh Wine prefix for each test, on the display
# and sound server the test script started (Wine plays through PulseAudio).
# Sourced after setting `build` (the Windows build folder) and `repo`; brings
# the waits, window finders and checks of the Linux system tests along.

source "$repo/tests/system/lib/session.bash"
source "$repo/tests/system/lib/installed.bash"
need wine wineserver winepath xdotool xclip pactl parec sox unzip

# One prefix per test, gone when it ends; no dialog offers to fetch Mono or
# Gecko, and shortcuts stay Wine's own, not copied into the home folder's menus.
export WINEPREFIX
WINEPREFIX="$(mktemp -d /tmp/zemiko-wine.XXXXXX)"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
recorder=""
wine_done() {
    # Left running, the recorder would hold the test's output open.
    [ -n "$recorder" ] && kill "$recorder" 2>/dev/null
    wineserver -k 2>/dev/null
    rm -rf "$WINEPREFIX"
}
trap 'finish; wine_done' EXIT
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix in $WINEPREFIX"
wineserver -w
# Wine links the user's Desktop, Documents and the like to the home folder:
# folders of the prefix's own instead, so that no test writes outside it.
for link in "$WINEPREFIX/drive_c/users/$(whoami)"/*; do
    [ -L "$link" ] && rm "$link" && mkdir "$link"
done
# A program that crashes writes its stack to its output, which a failing test
# shows, in place of Wine's crash dialog.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1

drive_c="$WINEPREFIX/drive_c"
# A build setting, from the Windows build folder's cache.
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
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

# Sets `folder` to the portable program unpacked into a scratch folder.
unpack_portable() {
    local unpacked
    unpacked="$(mktemp -d)"
    scratch+=("$unpacked")
    unzip -q "$(portable_zip)" -d "$unpacked" || fail "the zip does not unpack"
    folder="$(dirname "$(find "$unpacked" -name zemiko.exe | head -n 1)")"
}

# Sets `menu_folder` to the program's Start-menu folder; it must hold the
# given entries, in the order Windows sorts them.
start_menu_holds() {
    menu_folder="$(find "$drive_c" -type d -name Zemiko -path '*Start Menu*' | head -n 1)"
    [ -n "$menu_folder" ] || fail "no Start-menu folder"
    local entries
    entries="$(cd "$menu_folder" && ls | sed 's/\.lnk$//' | LC_ALL=C sort)"
    [ "$entries" = "$(printf '%s\n' "$@")" ] || fail "the Start-menu folder holds: $entries"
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

# The zemiko.exe process of this test's Wine prefix; not `start`, whose
# command line names zemiko.exe too.
program_process() {
    local candidate
    for candidate in $(pgrep -x 'zemiko\.exe'); do
        # A process gone meanwhile is no candidate, and no message either.
        if { tr '\0' '\n' <"/proc/$candidate/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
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
# xclip stays behind to serve the emptied clipboard until Wine takes it: not
# on the caller's output, which would then never end.
report_text() {
    printf '' | xclip -selection clipboard >/dev/null
    xdotool key --clearmodifiers ctrl+c
    sleep 0.5
    xclip -o -selection clipboard 2>/dev/null | tr -d '\r'
}

# The main menu's end button, right of the five module buttons.
# With the main menu in front first: Wine passes a first click on a window
# behind another only to bring it to the front.
press_end_button() {
    menu_in_front() { xdotool windowactivate "$menu_id" 2>/dev/null; [ "$(xdotool getactivewindow)" = "$menu_id" ]; }
    wait_for "the main menu in front" 10 alive menu_in_front
    xdotool mousemove --window "$menu_id" 602 62 click 1
}

# "A a", the board's first cell (111 x 156 at 2,2), clicked and heard at the
# null sink. Each step waits for what the next one needs, however slowly a new
# prefix starts, so nothing rests on a guessed pause: the recorder has
# delivered samples before the click (one still connecting hears nothing of a
# short sound), and the board shows the pointer over the cell before the
# click (a move Wine has not passed on yet leaves the click elsewhere). Wine
# opens the sound device on the program's first sound, which in a new prefix
# takes a while; if nothing is heard, the failure says whether the program's
# sound reached the sound server at all. Sets `peak`.
letter_heard() {
    local board_id="$1" recording ox oy before stream="" tries=200
    recording="$(mktemp)"
    scratch+=("$recording")
    # A short latency, or the recorder holds back what it heard for a second or more.
    parec -d null.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=10 \
        >"$recording" &
    recorder=$!
    recording_started() { [ -s "$recording" ]; }
    wait_for "the recorder's first samples from the null sink" 20 recording_started

    xdotool windowactivate --sync "$board_id" 2>/dev/null
    read -r ox oy < <(client_origin "$board_id")
    cell() { import -window root -crop "111x156+$((ox + 2))+$((oy + 2))" -depth 8 rgb:- 2>/dev/null | md5sum; }
    before="$(cell)"
    # Two points in turn, so that every try is a move.
    local x=56
    pointed_at() {
        x=$((113 - x))
        xdotool mousemove --window "$board_id" "$x" 30
        sleep 0.1
        [ "$(cell)" != "$before" ]
    }
    wait_for "the board showing the pointer over A a" 20 alive pointed_at
    xdotool click 1

    peak_now() { sox -t raw -e signed -b 16 -r 44100 -c 1 "$recording" -n stat 2>&1 | awk '/Maximum amplitude/ {print $NF}'; }
    heard() { peak="$(peak_now)" && awk -v p="$peak" 'BEGIN { exit !(p > 0.05) }'; }
    until alive heard; do
        pactl list short sink-inputs 2>/dev/null | grep -q . && stream=yes
        if ((--tries == 0)); then
            [ -n "$stream" ] && fail "A a not heard within 20 s of the click, though the program's sound stream reached the sound server"
            fail "A a not heard within 20 s of the click: no sound stream of the program reached the sound server"
        fi
        sleep 0.1
    done
    kill "$recorder"
    wait "$recorder" 2>/dev/null
    recorder=""
}
