#!/usr/bin/env bash
# Windows' own scaling under Wine: on a 1920 x 1080 desktop, at 120 and 144
# dots per inch (LogPixels; 125 % and 150 %), the portable program's two start
# windows lie wholly within the desktop's work area, drawn larger than at 100 %.
# Arguments: the Windows build folder, the repository root.
set -uo pipefail
build="$(realpath "$1")"
repo="$2"
# A desktop of its own, of the size the laptops have.
source "$repo/scripts/services.sh"
unset DISPLAY
display_size=1920x1080 start_display || exit 1
source "$(dirname "$0")/lib/wine.bash"
trap 'finish; wine_done; stop_services' EXIT

unpack_portable

wider_than() {
    local w
    read -r w _ < <(geometry "$1")
    ((w > $2))
}

for dpi in 120 144; do
    for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
        wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
            fail "LogPixels $dpi could not be set under $key"
    done
    wineserver -w
    start_windows_program /d "$(winepath -w "$folder")" "$(winepath -w "$folder/zemiko.exe")"
    board_id="$(visible "$board")"
    for window in "$menu_id" "$board_id"; do
        wait_for "LogPixels $dpi: window $window framed" 20 alive framed "$window"
    done
    # Scaled by Windows' setting, then fitted: wider than at 100 %.
    wait_for "LogPixels $dpi: main menu drawn larger than 664" 10 alive wider_than "$menu_id" 664
    wait_for "LogPixels $dpi: main menu within the work area" 10 alive in_work_area "$menu_id"
    wait_for "LogPixels $dpi: board within the work area" 10 alive in_work_area "$board_id"
    echo "PASS: LogPixels $dpi: main menu $(geometry "$menu_id"), board $(geometry "$board_id")" \
        "(w h left top outer) within the work area"
    [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/wine-$dpi.png"
    wmctrl -i -c "$menu_id"
    wait_for "LogPixels $dpi: program end" 20 ended
    pid=""
    wineserver -w
done
