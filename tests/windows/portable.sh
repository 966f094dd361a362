#!/usr/bin/env bash
# The portable zip under Wine: unpacked into a folder whose name has spaces
# and Azerbaijani letters, it holds every library its program and plugins
# load, and it runs from there as a double click starts it. With one picture
# taken out of its IMAGE folder, the standard report names that picture's path.
# Its own recordings and pictures lie in its folder OWN, and only there.
# Arguments: the Windows build folder, the repository root.
set -uo pipefail
build="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/wine.bash"
need x86_64-w64-mingw32-objdump

unpacked="$(mktemp -d)/Uşaq proqramları"
scratch+=("$(dirname "$unpacked")")
mkdir -p "$unpacked"
unzip -q "$(portable_zip)" -d "$unpacked" || fail "the zip does not unpack"
top=("$unpacked"/*)
[ ${#top[@]} -eq 1 ] && [ -f "${top[0]}/zemiko.exe" ] ||
    fail "the zip holds more than one folder with zemiko.exe: $(ls "$unpacked")"
folder="${top[0]}"

# Every library a program or plugin of the zip imports is in the zip or is
# one of Windows' own (Wine's system folder has them all; API sets, named
# api-ms-win-*, are contracts the loader resolves, not files).
system32="$drive_c/windows/system32"
while IFS= read -r binary; do
    while IFS= read -r library; do
        [[ "${library,,}" == api-ms-win-* ]] && continue
        [ -n "$(find "$folder" -maxdepth 1 -iname "$library")" ] && continue
        [ -n "$(find "$system32" -maxdepth 1 -iname "$library")" ] && continue
        fail "${binary#"$folder"/} needs $library, which is neither in the zip nor in Windows"
    done < <(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$folder" -iname '*.exe' -o -iname '*.dll')

# The zip keeps its own recordings beside the program, in OWN, as the Linux
# portable folder does: the check, typed in another folder, names OWN as the
# only own folder and reads a recording put there (silence, an error it
# names), never one in %ProgramData%\Zemiko, the installed program's.
[ -d "$folder/OWN/IMAGE" ] && [ -d "$folder/OWN/WAVE" ] ||
    fail "the zip holds no folder OWN with IMAGE and WAVE: $(ls "$folder")"
mkdir -p "$drive_c/ProgramData/Zemiko/WAVE"
sox -n -r 44100 -b 16 -c 1 "$folder/OWN/WAVE/13.wav" trim 0 1
sox -n -r 44100 -b 16 -c 1 "$drive_c/ProgramData/Zemiko/WAVE/14.wav" trim 0 1
report="$(cd "$drive_c" && wine "$(winepath -w "$folder/zemiko-check.exe")" </dev/null 2>/dev/null | tr -d '\r')"
echo "$report" | sed -n '1,/shipped/p'
own="$(winepath -w "$folder/OWN")"
for line in "  $own  (öz qovluq / own folder)" "ERROR: $own\\WAVE\\13.wav (in place of built-in sound 13)"; do
    [[ "$report" == *"$line"* ]] || fail "the check does not print \"$line\""
done
[[ "$report" != *ProgramData* ]] || fail "the portable check reads %ProgramData%\\Zemiko"
rm "$folder/OWN/WAVE/13.wav"

rm "$folder/IMAGE/NAR.JPG"
start_windows_program /d "$(winepath -w "$folder")" "$(winepath -w "$folder/zemiko.exe")"
board_id="$(visible "$board")"
# "M m" (row 3, column 3), then "N n", whose picture is missing; cells are
# 111 x 156 from 2,2, 112 apart across and 157 down.
xdotool mousemove --window "$board_id" $((2 + 112 * 2 + 50)) $((2 + 157 * 2 + 20))
sleep 0.5
xdotool mousemove --window "$board_id" $((2 + 112 * 3 + 50)) $((2 + 157 * 2 + 20))
two_with_menu_caption() { [ "$(count "$menu")" -eq 2 ]; }
wait_for "error report shown" 20 alive two_with_menu_caption
sleep 0.5
text="$(report_text)"
echo "report: $text"
expected="$(winepath -w "$folder/IMAGE")\\NAR.JPG"
[[ "$text" == *"$expected"* ]] || fail "the report does not name $expected"
xdotool key --clearmodifiers Return
wait_for "error report closed" 10 alive shown "$menu"

wmctrl -i -c "$menu_id"
wait_for "program end" 10 ended
how_it_ended
[ "$ending" = "with exit status 0" ] || fail "the program ended $ending"
pid=""
echo "PASS"
