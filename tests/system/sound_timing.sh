#!/usr/bin/env bash
# Times what the program's own sound output does at the sound server's null
# sink: a new sound cuts off the one playing at once and is heard at once, also
# in the middle of a sound longer than the server holds; a sound after a pause
# is heard at once, whether the stream is still open or not; a sound plays
# whole, to its last sample.
# Called as: sound_timing.sh <path-to-zemiko> <repo-root>
set -euo pipefail
listen="$(cd "$(dirname "$1")/.." && pwd)/tests/tools/zemiko_listen"
source "$2/tests/system/lib/listen.bash"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir WAVE
# Sweeps rather than steady tones: no stretch of one repeats another, so each
# sound is found where it really plays.
sox -n -r 44100 -c 1 -b 16 WAVE/WORD.wav synth 1.2 sine 300-900 vol 0.5
sox -n -r 44100 -c 1 -b 16 WAVE/SHORT.wav synth 0.4 sine 1500-3000 vol 0.5
sox -n -r 44100 -c 1 -b 16 WAVE/LONG.wav synth 6 sine 200-1000 vol 0.5
word='file:WAVE\WORD.wav' short='file:WAVE\SHORT.wav' long='file:WAVE\LONG.wav'

# Nine cut-offs at different points of the sound playing, the last one 4.7 s
# into a sound longer than the server is given at once. A cut-off that waits
# for something under way (a piece being written, a poll) shows as one of them
# coming late.
hear "a new sound cuts off the one playing" \
    "$word" wait:400 "$short" wait:250 "$word" wait:330 "$short" wait:170 \
    "$word" wait:460 "$short" wait:220 "$word" wait:290 "$short" wait:600 \
    "$long" wait:4700 "$short" wait:600
for sound in 1 2 3 4 5 6 7 8 9; do
    expect "sound $sound is silent within 50 ms of the next call" $sound stop "<=" 50
    expect "sound $((sound + 1)) starts within 50 ms of its call" $((sound + 1)) first "<=" 50
done
whole "the last sound after the cut-offs" 10

# The second sound comes while the output waits to let its stream go, the
# third after it has: both must wake the sound thread at once.
hear "a sound after a pause" "$word" wait:1600 "$short" wait:2600 "$short" wait:600
expect "heard within 50 ms while the stream is still open" 2 first "<=" 50
expect "heard within 50 ms on a stream opened anew" 3 first "<=" 50
whole "the sound on the stream opened anew" 3

# Each to its last sample: the stream stays until the sound has played out.
hear "a sound plays whole" "$word" wait:1500 "$long" wait:6500
whole "a word" 1
whole "a sound longer than the server is given at once" 2

# What the sink holds of the stream, from the server itself. The null sink
# takes back what it has been given at a cut-off and renders far ahead of
# its clock, so a stream asking it to play far ahead, or let go before its
# sound has played out, is heard as it should be there most of the time; on
# a sink that does neither (PipeWire's server does not take back) the cut-off
# comes late and the sound's end is lost.
echo "== what the sink holds"
# Played without the listener, whose recorder asks the sink for a latency of its own.
"$(dirname "$listen")/zemiko_play" "$short" wait:1500 >/dev/null 2>&1 &
listener=$!
streams() { pactl list sink-inputs short | wc -l; }
for ((i = 0; i < 100 && $(streams) == 0; i++)); do sleep 0.05; done
configured=$(pactl list sinks | sed -n 's/.*Latency: .*configured \([0-9]*\) usec.*/\1/p' | head -n 1)
# Its sound plays 400 ms: the stream must still be there a little after.
sleep 0.65
left=$(streams)
wait $listener || true
if [ "${configured:-1e9}" -le 50000 ] 2>/dev/null; then
    echo "PASS: the sink plays at most 50 ms ahead (configured ${configured} us)"
else
    echo "FAIL: the sink is asked to play ${configured:-?} us ahead, a cut-off would come that late"
    failures=$((failures + 1))
fi
if [ "$left" -ge 1 ]; then
    echo "PASS: the stream stays after its sound has played out"
else
    echo "FAIL: the stream was let go within 250 ms of its sound's end"
    failures=$((failures + 1))
fi

exit $((failures > 0))
