#!/usr/bin/env bash
# The portable folder: gathered by the `portable` target, moved to a path with
# spaces (a USB stick), and started through its start script, reached by a link
# from another folder, from an unrelated folder; it must find its pictures.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"
source "$(dirname "$0")/lib/installed.bash"
need cmake

build="$(build_folder "$zemiko")"
scratch="$(mktemp -d /tmp/zemiko-portable.XXXXXX)"
cleanup() {
    finish
    rm -rf "$scratch"
}
trap cleanup EXIT

cmake --build "$build" --target portable >"$scratch/build.log" 2>&1 ||
    fail "the portable target: $(cat "$scratch/build.log")"
gathered="$(ls -d "$build"/zemiko-*-portable)"
for wanted in zemiko zemiko-check program/zemiko IMAGE WAVE OWN/IMAGE OWN/WAVE LICENSES \
    recording.md recording.az.md; do
    [ -e "$gathered/$wanted" ] || fail "not in the portable folder: $wanted"
done
same_media "$gathered"
(cd "$gathered" && ./zemiko-check >"$scratch/check.log" 2>&1) ||
    fail "the media check finds faults in the portable folder: $(cat "$scratch/check.log")"
echo "portable folder: $(du -sh "$gathered" | cut -f1)"

stick="$scratch/USB stick"
mkdir -p "$stick" "$scratch/links" "$scratch/some other folder"
cp -a "$gathered" "$stick/Zemiko"
ln -s "$stick/Zemiko/zemiko" "$scratch/links/zemiko"
# The start script passes its arguments on: the program answers the version.
version="${gathered##*/zemiko-}"
answer="$(timeout 10 "$scratch/links/zemiko" --version 2>&1)"
[ "$answer" = "Zemiko ${version%-portable}" ] ||
    fail "the start script does not pass its arguments on: '$answer'"
# Each argument whole, blanks and all: the program names the one it does not take.
answer="$(timeout 10 "$scratch/links/zemiko" "letters for Ayla.txt" 2>&1)" && status=0 || status=$?
[ "$status" -eq 2 ] && [ "$(echo "$answer" | head -n 1)" = "zemiko: unexpected argument 'letters for Ayla.txt'" ] ||
    fail "the start script splits an argument with blanks (status $status): '$answer'"
run_through "$scratch/links/zemiko" "$scratch/some other folder"
# Typed elsewhere, the media check reads what the portable program reads: its
# own folder OWN, then its media, and no other.
(cd "$scratch/some other folder" && "$stick/Zemiko/zemiko-check") >"$scratch/check.log" 2>&1 ||
    fail "the portable media check typed elsewhere: $(cat "$scratch/check.log")"
[ "$(grep -c '  (öz qovluq / own folder' "$scratch/check.log")" -eq 1 ] &&
    grep -qF "  $stick/Zemiko/OWN  (öz qovluq / own folder)" "$scratch/check.log" &&
    grep -qF "  $stick/Zemiko  (proqramla gələn / shipped)" "$scratch/check.log" ||
    fail "the portable media check does not read the portable folder's own: $(cat "$scratch/check.log")"
echo "PASS"
