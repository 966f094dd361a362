#!/usr/bin/env bash
# The end button pressed while a letter still sounds ends the program at once,
# as it does when all is quiet: the sound stops with it.
# Arguments: the Windows build folder, the repository root.
set -uo pipefail
build="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/wine.bash"

unpacked="$(mktemp -d)"
scratch+=("$unpacked")
unzip -q "$(portable_zip)" -d "$unpacked" || fail "the zip does not unpack"
folder=("$unpacked"/*)
start_windows_program /d "$(winepath -w "$folder")" "$(winepath -w "$folder/zemiko.exe")"
# Wine tells `start` of the end before the program's own process is gone:
# that process is the one that has to end.
starter=$pid
wait_for "the program's process" 10 program_process
program=$pid
pid=$starter
letter_heard "$(visible "$board")"
playing() { pactl list short sink-inputs 2>/dev/null | grep -q .; }
playing || fail "A a was over before the end button could be pressed"
press_end_button
pid=$program
wait_for "program end by the end button while A a plays" 10 ended
pid=$starter
wait_for "start's end" 10 ended
how_it_ended
[ "$ending" = "with exit status 0" ] || fail "the program ended $ending"
pid=""
echo "PASS"
