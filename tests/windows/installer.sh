#!/usr/bin/env bash
# The Windows installer under Wine, in a prefix of its own: its licence pages;
# a silent install, listed among the installed programs with its size and help
# link; the version record of the installer and of each executable; the
# Start-menu folder and the desktop shortcut; the same version run again
# offering a repair, in English and in Azerbaijani, and a silent repair; the
# program started by its Start-menu shortcut, both start windows with their
# captions and client sizes, a board letter heard at the null sink, every
# main-menu button and Esc, the end button, and a silent uninstall that leaves
# nothing of ours behind, in the file system or the registry.
# Arguments: the Windows build folder, the repository root.
set -uo pipefail
build="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/wine.bash"

maker="$(setting ZEMIKO_MAKER)"
version="$(setting CMAKE_PROJECT_VERSION)"
folder="$drive_c/Program Files/Zemiko"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zemiko'

# The licence pages: the terms in plain words, with Windows line endings.
for language in az en; do
    page="$build/packaging/licence-$language.txt"
    [ -f "$page" ] || fail "no licence page $page"
    ! grep -q $'[^\r]$' "$page" || fail "$page has lines without a Windows line ending"
    ! grep -q LicenseRef "$page" || fail "$page shows the licence's id, not its terms"
done
grep -q "Anyone may use Zemiko" "$build/packaging/licence-en.txt" || fail "the English page lacks the terms"
grep -q "Hər kəs Zemiko-dan" "$build/packaging/licence-az.txt" || fail "the Azerbaijani page lacks the terms"

wine "$(installer)" /S >/dev/null 2>&1 || fail "the silent install failed"
wineserver -w
[ -f "$folder/zemiko.exe" ] || fail "no zemiko.exe in $folder: $(ls "$drive_c/Program Files")"
same_media "$folder"
# Only the zip keeps its own recordings beside the program; the installed one
# reads %ProgramData%\Zemiko, which a folder OWN would hide.
[ ! -e "$folder/OWN" ] || fail "the installed program has a folder OWN beside it"

# Listed among the installed programs with the version record's values, the
# help and web links and the size the folder takes (in KiB).
for entry in "DisplayName=Zemiko" "DisplayVersion=$version" "Publisher=$maker" \
    "HelpLink=$(setting ZEMIKO_HELP_URL)" "URLInfoAbout=$(setting ZEMIKO_WEB_ADDRESS)"; do
    value="$(registry "$uninstall_key" "${entry%%=*}")"
    [ "$value" = "${entry#*=}" ] || fail "uninstall entry ${entry%%=*} is '$value', not '${entry#*=}'"
done
size="$(registry "$uninstall_key" EstimatedSize)"
kib="$(du -sk "$folder" | cut -f1)"
[ -n "$size" ] && ((size > kib * 9 / 10 && size < kib * 11 / 10)) ||
    fail "the uninstall entry's size is '$size', the folder takes $kib KiB"

# The version record, as Windows reads it, of the installer and of what it installs.
file_version() {
    wine cscript //nologo "$(winepath -w "$repo/tests/windows/lib/file-version.js")" \
        "$(winepath -w "$1")" 2>/dev/null | tr -d '\r'
}
for file in "$(installer)" "$folder/zemiko.exe" "$folder/zemiko-check.exe" "$folder/Uninstall.exe"; do
    [ "$(file_version "$file")" = "$version.0" ] ||
        fail "$(basename "$file") has version '$(file_version "$file")', not $version.0"
done

# The Start-menu folder as Windows sorts it: the guides to recording a voice,
# then the program, its media check and its removal last.
start_menu_holds "Recording a voice" "Səs yazmaq" Zemiko "Zemiko media yoxlaması" "Zemiko-nu sil"
shortcut="$menu_folder/Zemiko.lnk"
[ -f "$drive_c/users/Public/Desktop/Zemiko.lnk" ] || fail "no desktop shortcut"

# The same version again offers a repair, not a removal: after the language
# choice, where the display language has picked English (Wine's here), a
# question whose Yes leads into the installer's pages with the installation
# untouched; and the question in Azerbaijani once that language was chosen,
# whose No ends the installer. (Wine's message boxes do not copy their text.)
wizard_started() {
    wine "$(installer)" >/dev/null 2>&1 &
    setup=$!
}
setup_ended() { ! kill -0 "$setup" 2>/dev/null; }
# A box of the given caption; not the installer's pages, where they are up.
question_in_front() {
    local caption="$1" pages="${2:-none}"
    question() { box="$(visible "^$caption\$" | grep -vx "$pages" | head -n 1)"; [ -n "$box" ]; }
    wait_for "the installer's question" 30 question
    in_front() { xdotool windowactivate "$box" 2>/dev/null; [ "$(xdotool getactivewindow)" = "$box" ]; }
    wait_for "the installer's question in front" 10 in_front
}
wizard_started
wait_for "the language choice" 30 present "^Zemiko $version\$"
xdotool windowactivate --sync "$(visible "^Zemiko $version\$")" 2>/dev/null
xdotool key Return
question_in_front "Zemiko $version Setup"
xdotool key y
pages_shown() { local id; id="$(visible "^Zemiko $version Setup\$")"; [ -n "$id" ] && [ "$id" != "$box" ]; }
wait_for "the installer's pages after Yes" 30 pages_shown
[ -f "$folder/zemiko.exe" ] && [ -n "$(registry "$uninstall_key" DisplayName)" ] ||
    fail "the installer run again removed the installation"
# Its pages closed with Esc, and the question whether to quit with Yes.
pages="$(visible "^Zemiko $version Setup\$")"
xdotool windowactivate --sync "$pages" 2>/dev/null
xdotool key Escape
question_in_front "Zemiko $version Setup" "$pages"
xdotool key y
wait_for "the installer ended" 20 setup_ended

wine reg add 'HKLM\Software\Zemiko' /v Language /d 1068 /f >/dev/null 2>&1
wizard_started
question_in_front "Zemiko $version quraşdırılması"
xdotool key n
wait_for "the installer ended after No" 20 setup_ended
wine "$(installer)" /S >/dev/null 2>&1 || fail "the silent repair failed"
wineserver -w
same_media "$folder"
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

letter_heard "$board_id"
echo "A a at the null sink: peak $peak"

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
# Its windows go at once; under load Wine may take a while more to end it.
wait_for "program end by the end button" 30 ended
pid=""

wine "C:\\Program Files\\Zemiko\\Uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstall failed"
wineserver -w
# The uninstaller finishes from a copy of itself: wait for the folder to go.
gone() { [ ! -e "$folder" ]; }
wait_for "the install folder removed" 20 gone
left="$(find "$drive_c" -iname '*zemiko*' 2>/dev/null)"
[ -z "$left" ] || fail "left behind after uninstall: $left"
[ -z "$(registry "$uninstall_key" DisplayName)" ] || fail "the uninstall entry is still listed"
wine reg query 'HKLM\Software\Zemiko' >/dev/null 2>&1 && fail "HKLM\Software\Zemiko is still there"
echo "PASS"
