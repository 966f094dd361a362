# Shared by the sound tests that play tones through tests/tools/zemiko_play and
# measure how long each tone lasts at the sound server's null sink. Sourced
# with `play` set to that program; moves to a scratch media folder with an
# empty WAVE folder (removed at the end), where it also records to rec.raw.

if ! pactl info >/dev/null 2>&1 || ! pactl list short sinks | grep -q $'\tnull\t'; then
    echo "FAIL: no sound server with a null sink (scripts/services.sh starts one)"
    exit 1
fi

work="$(mktemp -d)"
trap '[ -n "${keeper:-}" ] && kill "$keeper" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
mkdir WAVE

# While nothing plays, the null sink renders ahead in blocks of up to two
# seconds, which a real device does not; a silent stream keeps it running
# once the block under way has passed. The test ends it: kill "$keeper".
pacat -d null --format=s16le --rate=44100 --channels=1 --latency-msec=20 </dev/zero &
keeper=$!
sleep 2.5

failures=0
# check NAME LOW_MIN LOW_MAX HIGH_MIN HIGH_MAX OTHER_MIN OTHER_MAX STEPS...: plays the
# steps and passes when the milliseconds of the 500 Hz tone, the 2000 Hz tone and
# other sound are within the bounds.
check() {
    local name=$1 bounds=("${@:2:6}")
    shift 7
    parec -d null.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=20 >rec.raw &
    local recorder=$!
    sleep 0.3
    "$play" "$@"
    sleep 0.3
    kill "$recorder"
    wait "$recorder" 2>/dev/null || true
    local figures
    figures=$("$play" --measure rec.raw 500 2000)
    read -r low high other < <(echo "$figures" | sed 's/[a-z]*=//g')
    if ((low >= bounds[0] && low <= bounds[1] && high >= bounds[2] && high <= bounds[3] &&
        other >= bounds[4] && other <= bounds[5])); then
        echo "PASS: $name ($figures ms)"
    else
        echo "FAIL: $name ($figures ms; wanted low ${bounds[0]}-${bounds[1]}," \
            "high ${bounds[2]}-${bounds[3]}, other ${bounds[4]}-${bounds[5]})"
        failures=$((failures + 1))
    fi
}
