#!/usr/bin/env bash
# The end button pressed while a letter still sounds ends the program at once,
# as it does when all is quiet: the sound stops with it. The sound's end and
# the process's end meet in a few milliseconds, so a fault there shows only
# now and then: the program is started again and again in one prefix, on two
# processors with two busy processes each, as on a busy machine of the size
# the program's users have, where such a fault shows most often.
# Arguments: the Windows build folder, the repository root; the number of
# starts (40 unless given).
set -uo pipefail
# All of Wine on two processors (the prefix's wineserver too): the first two
# this test may use.
processors() {
    local part
    for part in $(sed -n 's/^Cpus_allowed_list:\s*//p' /proc/self/status | tr ',' ' '); do
        seq "${part%-*}" "${part#*-}"
    done
}
if [ "$(nproc)" -gt 2 ]; then
    exec taskset -c "$(processors | head -n 2 | paste -sd,)" bash "$0" "$@"
fi
build="$(realpath "$1")"
repo="$2"
starts="${3:-40}"
source "$(dirname "$0")/lib/wine.bash"

busy=()
for _ in 1 2 3 4; do
    bash -c 'while :; do :; done' &
    busy+=($!)
done
trap 'kill "${busy[@]}"; finish; wine_done' EXIT

unpack_portable
playing() { pactl list short sink-inputs 2>/dev/null | grep -q .; }
program_gone() { local pid; ! program_process; }
for start in $(seq "$starts"); do
    start_windows_program /d "$(winepath -w "$folder")" "$(winepath -w "$folder/zemiko.exe")"
    # Wine tells `start` of the end before the program's own process is gone:
    # that process is the one that has to end. The test's pid stays start's.
    starter=$pid
    wait_for "the program's process (start $start)" 10 program_process
    pid=$starter
    letter_heard "$(visible "$board")"
    playing || fail "A a was over before the end button could be pressed (start $start)"
    press_end_button
    wait_for "the program's process gone by the end button while A a plays (start $start)" 10 \
        program_gone
    wait_for "start's end (start $start)" 10 ended
    how_it_ended
    [ "$ending" = "with exit status 0" ] || fail "start $start ended $ending"
    pid=""
done
echo "PASS: $starts starts, each ended by the end button while A a played"
