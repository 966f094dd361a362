#!/usr/bin/env bash
# The Windows Installer package under Wine, as a school's IT installs it on
# many machines, in a prefix of its own: `msiexec /i … /qn` installs per
# machine the same files as the installer and the zip; listed among the
# installed programs with the version record's values and the help link; the
# Start-menu folder and the desktop shortcut; the program started by its
# Start-menu shortcut and heard; `msiexec /x … /qn` leaves nothing of ours
# behind, in the file system or the registry.
# Arguments: the Windows build folder, the repository root.
set -uo pipefail
build="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/wine.bash"

version="$(setting CMAKE_PROJECT_VERSION)"
folder="$drive_c/Program Files/Zemiko"
found=("$build"/packages/zemiko-*-windows-x64.msi)
[ -f "${found[0]}" ] || fail "no MSI in $build/packages (cpack makes it)"
msi="$(winepath -w "${found[0]}")"

wine msiexec /i "$msi" /qn >/dev/null 2>&1 || fail "msiexec /i /qn failed"
wineserver -w
same_media "$folder"
# The very files of the portable zip (its one top folder stripped).
diff <(unzip -Z1 "$(portable_zip)" | grep -v '/$' | cut -d/ -f2- | sort) \
    <(cd "$folder" && find . -type f | cut -c3- | sort) >&2 ||
    fail "the MSI installs other files than the zip holds"

# Its uninstall entry, under the package's product code.
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$(wine reg query "$uninstall" 2>/dev/null | tr -d '\r' | grep -F '\Uninstall\{' |
    while read -r candidate; do
        [ "$(registry "$candidate" DisplayName)" = Zemiko ] && echo "$candidate"
    done)"
[ -n "$key" ] || fail "Zemiko is not among the installed programs"
for entry in "DisplayVersion=$version" "Publisher=$(setting ZEMIKO_MAKER)" \
    "HelpLink=$(setting ZEMIKO_HELP_URL)" "URLInfoAbout=$(setting ZEMIKO_WEB_ADDRESS)"; do
    value="$(registry "$key" "${entry%%=*}")"
    [ "$value" = "${entry#*=}" ] || fail "uninstall entry ${entry%%=*} is '$value', not '${entry#*=}'"
done

# Wine's Windows Installer puts the shortcuts of a per-machine package in the
# user's Start menu and desktop, where Windows takes the common ones.
start_menu_holds "Recording a voice" "Recording a voice, in Azerbaijani" Zemiko "Zemiko media check" \
    "Zemiko uninstall"
[ -n "$(find "$drive_c/users" -path '*/Desktop/Zemiko.lnk')" ] || fail "no desktop shortcut"

# From an unrelated folder: the shortcut itself must lead the program to its media.
cd /tmp
start_by_shortcut "$(winepath -w "$menu_folder/Zemiko.lnk")"
wait_for "board shown" 20 alive present "$board"
letter_heard "$(visible "$board")"
echo "A a at the null sink: peak $peak"
# Ended once the sound is over: ended while it plays, the program now and
# then stays behind its closed windows under Wine, which is not this test's.
sound_over() { ! pactl list short sink-inputs 2>/dev/null | grep -q .; }
wait_for "the end of A a's sound" 20 alive sound_over
press_end_button
# Its windows go at once; under load Wine may take a while more to end it.
wait_for "program end by the end button" 30 ended
pid=""

wine msiexec /x "$msi" /qn >/dev/null 2>&1 || fail "msiexec /x /qn failed"
wineserver -w
left="$(find "$drive_c" -iname '*zemiko*' 2>/dev/null)"
[ -z "$left" ] || fail "left behind after msiexec /x: $left"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is still listed"
wine reg query 'HKLM\Software\Zemiko' >/dev/null 2>&1 && fail "HKLM\Software\Zemiko is still there"
echo "PASS"
