#!/usr/bin/env bash
# Starts sounds through the real sound server as fast as a child clicks, each
# cutting off the one before, and checks that the program lives through it
# and still plays a whole sound at the end.
# Called as: sound_storm.sh <path-to-zemiko> <repo-root>
set -euo pipefail
storm="$(cd "$(dirname "$1")/.." && pwd)/tests/tools/sound_storm"
play="$(dirname "$storm")/zemiko_play"

if ! pactl info >/dev/null 2>&1 || ! pactl list short sinks | grep -q $'\tnull\t'; then
    echo "FAIL: no sound server with a null sink (scripts/services.sh starts one)"
    exit 1
fi

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

# While nothing plays, the null sink renders ahead in blocks of up to two
# seconds; a silent stream keeps it running in step.
pacat -d null --format=s16le --rate=44100 --channels=1 --latency-msec=20 </dev/zero &
pids+=($!)
sleep 1
parec -d null.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=20 >rec.raw &
recorder=$!
pids+=($recorder)

# About 30 s: 1500 sounds 0 to 40 ms apart, then the default sound whole.
seed="${SOUND_STORM_SEED:-$RANDOM}"
status=0
"$storm" 1500 40 "$seed" >storm.log 2>&1 || status=$?
sleep 0.3
kill "$recorder"
wait "$recorder" 2>/dev/null || true

if [ "$status" -ne 0 ] || ! grep -q "^started 1500 sounds" storm.log; then
    echo "FAIL: the storm (seed $seed) ended with status $status; its last words:"
    tail -n 5 storm.log
    exit 1
fi
# The default sound's two tones (880 Hz and 1318.5 Hz) near the end: it
# started 1.3 s before the recording stopped, a second more allows for a slow
# machine; the words before it hold neither tone for long.
tail -c $((44100 * 2 * 23 / 10)) rec.raw >end.raw
figures=$("$play" --measure end.raw 880 1318.5)
read -r low high _ < <(echo "$figures" | sed 's/[a-z]*=//g')
if ((low >= 50 && high >= 20)); then
    echo "PASS: 1500 sounds started, the last one heard whole ($figures ms)"
else
    echo "FAIL: no whole sound after the storm ($figures ms; wanted low >= 50, high >= 20)"
    exit 1
fi
