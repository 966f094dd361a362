#!/usr/bin/env bash
# The media check as a parent starts it, from its Start-menu entry after a
# silent install: in a console of its own, the report of the installed media
# as the console shows it (its letters right, no terminal sequence printed as
# text), and the console kept until a key is pressed.
# Arguments: the Windows build folder, the repository root.
set -uo pipefail
build="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/wine.bash"
need strings

wine "$(installer)" /S >/dev/null 2>&1 || fail "the silent install failed"
wineserver -w
folder="$drive_c/Program Files/Zemiko"
# The Start-menu entry a parent finds it by, starting it in the install folder.
shortcut="$(find "$drive_c" -name 'Zemiko media yoxlaması.lnk' -path '*Start Menu*' | head -n 1)"
[ -n "$shortcut" ] || fail "no Start-menu entry for the media check"
strings -e l "$shortcut" | grep -qi 'zemiko-check\.exe' ||
    fail "the media check's Start-menu entry does not start zemiko-check.exe"
prompt="Press a key to close."
# As the entry starts it: by its full path, in the install folder.
screen="$(cd "$folder" &&
    wine "$build/console_screen.exe" "$prompt" "$(winepath -w "$folder/zemiko-check.exe")" 2>/dev/null |
    tr -d '\r')"
echo "$screen"
# The installed media are the ones checked.
for line in "Zemiko media yoxlaması" "C:\\Program Files\\Zemiko  (proqramla gələn / shipped)" \
    "ABC lövhə" "Qaydasındadır." "Nəticə: 0 xəta, " "Bağlamaq üçün bir düymə basın. / $prompt"; do
    [[ "$screen" == *"$line"* ]] || fail "the console does not show \"$line\""
done
for garbled in "Ä" "Ã" "[K" $'\e' "Yoxlanılır / Checking"; do
    [[ "$screen" != *"$garbled"* ]] || fail "the console shows \"$garbled\""
done
[ "$(tail -n 1 <<<"$screen")" = "exit 0" ] || fail "after a key the check did not end with 0"
echo "PASS"
