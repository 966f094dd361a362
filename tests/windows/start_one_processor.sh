#!/usr/bin/env bash
# Starts on a single processor, where a thread's end most often meets what
# the main thread does meanwhile: each start shows its windows and ends by
# the end button with exit status 0, without a crash.
# Arguments: the Windows build folder, the repository root.
set -uo pipefail
# All of Wine on one processor (the prefix's wineserver too): the first this
# test may use.
if [ "$(nproc)" -gt 1 ]; then
    processor="$(sed -n 's/^Cpus_allowed_list:\s*\([0-9]*\).*/\1/p' /proc/self/status)"
    exec taskset -c "$processor" bash "$0" "$@"
fi
build="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/wine.bash"

unpack_portable
for start in 1 2 3 4 5; do
    ready_to_start
    wine start /wait /d "$(winepath -w "$folder")" \
        "$(winepath -w "$folder/zemiko.exe")" >"$output" 2>&1 &
    pid=$!
    wait_for_start_windows
    press_end_button
    wait_for "program end by the end button (start $start)" 30 ended
    how_it_ended
    [ "$ending" = "with exit status 0" ] || fail "start $start ended $ending"
    pid=""
    ! grep -q "Unhandled" "$output" || fail "start $start crashed"
    # Wine tells `start` of the end before the program's process is gone;
    # the next start waits for it.
    program_gone() { local pid; ! program_process; }
    wait_for "the program's process gone after start $start" 10 program_gone
done
echo "PASS"
