#!/usr/bin/env bash
# The Debian package: built with cpack, checked by lintian and the desktop and
# AppStream validators, unpacked into a scratch root whose path has spaces, and
# started through its installed `zemiko` command (found on PATH, as the desktop
# entry starts it) from an unrelated folder, where it must find its pictures.
# Started there without the command, the program and the media check find them
# from their own place; with the media moved away the program must not find
# them: that shows the check can fail.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl,
# dpkg-deb, lintian, desktop-file-validate, appstreamcli.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"
source "$(dirname "$0")/lib/installed.bash"
need cpack dpkg-deb lintian desktop-file-validate appstreamcli

build="$(build_folder "$zemiko")"
scratch="$(mktemp -d /tmp/zemiko-package.XXXXXX)"
cleanup() {
    finish
    rm -rf "$scratch"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out") >"$scratch/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$scratch/cpack.log")"
deb="$(ls "$scratch"/out/zemiko_*.deb)"
echo "package: $(basename "$deb"), $(du -h "$deb" | cut -f1)"
echo "depends: $(dpkg-deb -f "$deb" Depends)"
[ -n "$(dpkg-deb -f "$deb" Depends)" ] || fail "no dependencies computed"
# The sound library is opened at run time, so no linker records it.
dpkg-deb -f "$deb" Depends | grep -qw libpulse0 || fail "the package does not depend on libpulse0"

# Warnings are listed; errors fail.
lintian --tag-display-limit 0 --display-info "$deb" >"$scratch/lintian.log" 2>&1
cat "$scratch/lintian.log"
grep -q '^E: ' "$scratch/lintian.log" && fail "lintian reports errors"

root="$scratch/installed root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
id="$(basename "$(ls "$root"/usr/share/applications/*.desktop)" .desktop)"
for wanted in usr/bin/zemiko usr/bin/zemiko-check usr/share/zemiko/IMAGE usr/share/zemiko/WAVE \
    "usr/share/metainfo/$id.metainfo.xml" usr/share/doc/zemiko/copyright \
    usr/share/doc/zemiko/recording.md usr/share/doc/zemiko/recording.az.md \
    usr/share/man/man1/zemiko.1.gz usr/share/man/man1/zemiko-check.1.gz \
    "usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    [ -e "$root/$wanted" ] || fail "not in the package: $wanted"
done
for size in 16 22 24 32 48 64 128 256; do
    [ "$(identify -format %wx%h "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png")" = \
        "${size}x$size" ] || fail "no ${size}x$size icon"
done
same_media "$root/usr/share/zemiko"
"$root/usr/bin/zemiko-check" "$root/usr/share/zemiko" >"$scratch/check.log" 2>&1 ||
    fail "the media check finds faults in the installed media: $(cat "$scratch/check.log")"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry invalid"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo invalid"
grep -qx 'Exec=zemiko' "$root/usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not start the zemiko command"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not name the installed icon"

# Every licence in the copyright file carries its text, the program's own as it
# is in the repository; the metainfo names the licence the copyright file does.
licence="$(python3 "$repo/tests/tools/dep5_licences.py" "$root/usr/share/doc/zemiko/copyright")" ||
    fail "the copyright file lacks a licence text"
licence_file="$(sed -n 's/^ZEMIKO_LICENSE_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")"
cmp "$repo/$licence_file" "$root/usr/share/doc/zemiko/$(basename "$licence_file")" ||
    fail "the program's licence text '$licence_file' is not in the documentation folder"
project_licence="$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' \
    "$root/usr/share/metainfo/$id.metainfo.xml")"
[ "$project_licence" = "$licence" ] ||
    fail "the metainfo's licence '$project_licence' is not the copyright file's '$licence'"
grep -E '^[EWIP]: zemiko: [^ ]*(copyright|dep5|licen[cs]e)' "$scratch/lintian.log" &&
    fail "lintian finds fault with the copyright file"

# The metainfo's description in Azerbaijani too, each paragraph and list item,
# and where to find help and report faults.
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
python3 - "$metainfo" <<'EOF' || fail "the metainfo's description is not whole in Azerbaijani"
import sys, xml.etree.ElementTree as tree
lang = "{http://www.w3.org/XML/1998/namespace}lang"
description = tree.parse(sys.argv[1]).getroot().find("description")
for tag in "p", "li":
    english = [e for e in description.iter(tag) if lang not in e.attrib]
    azerbaijani = [e for e in description.iter(tag) if e.get(lang) == "az" and e.text.strip()]
    if not english or len(azerbaijani) != len(english):
        sys.exit(f"<{tag}>: {len(english)} in English, {len(azerbaijani)} in Azerbaijani")
EOF
for type in help bugtracker; do
    grep -q "<url type=\"$type\">https://[^<]\+</url>" "$metainfo" ||
        fail "the metainfo has no $type address"
done

elsewhere="$scratch/some other folder"
mkdir -p "$elsewhere"
# The command passes its arguments on: the program answers the version.
answer="$(cd "$elsewhere" && PATH="$root/usr/bin:$PATH" timeout 10 zemiko --version 2>&1)"
[ "$answer" = "Zemiko $(dpkg-deb -f "$deb" Version)" ] ||
    fail "the zemiko command does not pass its arguments on: '$answer'"
# As the desktop entry does: the command `zemiko`, found on PATH.
PATH="$root/usr/bin:$PATH" run_through zemiko "$elsewhere"

# The desktop tells the program's windows by their X11 class, as its entry names it.
PATH="$root/usr/bin:$PATH" start_program "$elsewhere"
class="$(xprop -id "$menu_id" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')"
named="$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$id.desktop")"
[ -n "$class" ] && [ "$class" = "$named" ] ||
    fail "the windows' class '$class' is not the desktop entry's StartupWMClass '$named'"
end_program

# Typed in an unrelated folder, the media check checks the installed media
# (and the user's own folder, here none) and says so.
(cd "$elsewhere" && XDG_DATA_HOME="$scratch/no home" "$root/usr/bin/zemiko-check") \
    >"$scratch/check.log" 2>&1 || fail "zemiko-check typed elsewhere: $(cat "$scratch/check.log")"
grep -qF "  $root/usr/share/zemiko  (proqramla gələn / shipped)" "$scratch/check.log" ||
    fail "zemiko-check typed elsewhere does not name the installed media: $(cat "$scratch/check.log")"
grep -q "no-manual-page" "$scratch/lintian.log" && fail "lintian finds a command without a manual page"

# The installed program itself, started from the same folder, finds its media
# from its own place; with them moved away, the first error report comes up
# while the windows are being created.
run_through "$root/usr/libexec/zemiko/zemiko" "$elsewhere"
mv "$root/usr/share/zemiko" "$root/usr/share/zemiko moved"
(cd "$elsewhere" && exec "$root/usr/libexec/zemiko/zemiko") >"$output" 2>&1 &
pid=$!
reported() { [ "$(count "$menu")" -ge 2 ]; }
wait_for "an error report without the media folder" 20 alive reported
echo "PASS"
