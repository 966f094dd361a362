#!/usr/bin/env bash
# The Windows installer under Wine, in a prefix of its own: a silent install,
# the program started by its Start-menu shortcut, both start windows with their
# captions and client sizes, a board letter heard at the null sink, every
# main-menu button and Esc, the end button, and a silent uninstall that leaves
# nothing of ours behind.
# Arguments: the Windows build folder, the repository root.
set -uo pipefail
build="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/wine.bash"

maker="$(sed -n 's/^ZEMIKO_MAKER:STRING=//p' "$build/CMakeCache.txt")"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
folder="$drive_c/Program Files/Zemiko"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zemiko'

wine "$(installer)" /S >/dev/null 2>&1 || fail "the silent install failed"
wineserver -w
[ -f "$folder/zemiko.exe" ] || fail "no zemiko.exe in $folder: $(ls "$drive_c/Program Files")"
same_media "$folder"

# Listed among the installed programs with the version record's values.
for entry in "DisplayName=Zemiko" "DisplayVersion=$version" "Publisher=$maker"; do
    value="$(registry "$uninstall_key" "${entry%%=*}")"
    [ "$value" = "${entry#*=}" ] || fail "uninstall entry ${entry%%=*} is '$value', not '${entry#*=}'"
done

shortcut="$(find "$drive_c" -name Zemiko.lnk -path '*Start Menu*' | head -n 1)"
[ -n "$shortcut" ] || fail "no Start-menu shortcut"
# From an unrelated folder: the shortcut itself must lead the program to its media.
cd /tmp
start_by_shortcut "$(winepath -w "$shortcut")"
sleep 1
no_error_report "at start" 2

# Client sizes as the designs give them.
size() { geometry "$1" | cut -d' ' -f1-2; }
wait_for "main menu's client 664 x 122" 10 alive test "$(size "$menu_id")" = "664 122"
board_id="$(visible "$board")"
wait_for "board's client 900 x 741" 10 alive test "$(size "$board_id")" = "900 741"

# "A a", the board's first cell (111 x 156 at 2,2): a click on its letter,
# and its sound at the null sink (Wine opens the sound device on the first
# sound, which in a new prefix takes a moment). In 5 of 22 runs here Wine 8
# lost that first sound of a new prefix, although it had opened the device:
# a second click, with a recorder of its own, must then be heard.
recording="$(mktemp)"
scratch+=("$recording")
recorder=""
# Left running, the recorder would hold the test's output open.
trap '[ -n "$recorder" ] && kill "$recorder" 2>/dev/null; finish; wine_done' EXIT
peak() { sox -t raw -e signed -b 16 -r 44100 -c 1 "$recording" -n stat 2>&1 | awk '/Maximum amplitude/ {print $NF}'; }
heard() { awk -v p="$(peak)" 'BEGIN { exit !(p > 0.05) }'; }
click_and_listen() {
    # A short latency, or the recorder holds back what it heard for a second or more.
    parec -d null.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=10 \
        >"$recording" &
    recorder=$!
    sleep 0.5
    xdotool windowactivate --sync "$board_id" 2>/dev/null
    xdotool mousemove --window "$board_id" 57 30
    sleep 0.3
    xdotool click 1
    local tries=100
    until alive heard || ((--tries == 0)); do sleep 0.1; done
    kill "$recorder"
    wait "$recorder" 2>/dev/null
    recorder=""
    heard
}
if ! click_and_listen; then
    echo "A a not heard within 10 s of the first click; clicking once more"
    click_and_listen || fail "A a not heard at the null sink after a second click either"
fi
echo "A a at the null sink: peak $(peak)"

# Each main-menu button shows its window; Esc hides it again.
for which in board handwriting numbers calendar info; do
    caption="${!which}"
    id="$(open_module "$which" "$caption")"
    xdotool windowactivate --sync "$id" 2>/dev/null
    xdotool key --clearmodifiers Escape
    wait_for "$which window hidden by Esc" 10 alive hidden "$caption"
done

# Its exit status is not this script's to see (the portable test checks it).
press_end_button
wait_for "program end by the end button" 10 ended
pid=""

wine "C:\\Program Files\\Zemiko\\Uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstall failed"
wineserver -w
# The uninstaller finishes from a copy of itself: wait for the folder to go.
gone() { [ ! -e "$folder" ]; }
wait_for "the install folder removed" 20 gone
left="$(find "$drive_c" -iname '*zemiko*' 2>/dev/null)"
[ -z "$left" ] || fail "left behind after uninstall: $left"
[ -z "$(registry "$uninstall_key" DisplayName)" ] || fail "the uninstall entry is still listed"
wine reg query "HKLM\\Software\\$maker\\Zemiko" >/dev/null 2>&1 &&
    fail "the install folder's registry key is still there"
echo "PASS"
