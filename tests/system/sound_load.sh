#!/usr/bin/env bash
# Words on a busy machine: the word recordings played through the program's
# own sound output while busy processes load every core and the program itself
# is left without the processor for 80 ms in every 100 ms, as a loaded machine
# does to it now and then. Each word must still play whole, without silence
# breaking into it: the sound server is given the whole word at once. So a
# long word (a name, a sentence a school records) plays whole even while the
# program gets no processor at all for most of it.
# Called as: sound_load.sh <path-to-zemiko> <repo-root>
set -euo pipefail
listen="$(cd "$(dirname "$1")/.." && pwd)/tests/tools/zemiko_listen"
source "$2/tests/system/lib/listen.bash"

loaders=()
player=""
figures_file="$(mktemp)"
work="$(mktemp -d)"
finish() {
    kill "${loaders[@]}" 2>/dev/null || true
    # Never leave the listener stopped.
    [ -z "$player" ] || kill -CONT "$player" 2>/dev/null || true
    rm -rf "$figures_file" "$work"
}
trap finish EXIT
# Low priority: they take only what the rest of the machine leaves.
for ((i = 0; i < 2 * $(nproc); i++)); do
    nice -n 19 bash -c 'while :; do :; done' &
    loaders+=($!)
done

cd "$2/media"
recordings=(WAVE/*.wav)
steps=()
for file in "${recordings[@]:0:20}"; do
    length=$(soxi -D "$file")
    steps+=("file:${file//\//\\}" "wait:$(awk -v s="$length" 'BEGIN { printf "%d", s * 1000 + 500 }')")
done

"$listen" "${steps[@]}" >"$figures_file" &
player=$!
# Once the listener has settled (it waits 2.5 s before the first word), stop
# and continue it: the program's threads get the processor 20 ms at a time.
(
    sleep 2.6
    while kill -STOP $player 2>/dev/null; do
        sleep 0.08
        kill -CONT $player 2>/dev/null
        sleep 0.02
    done
) &
loaders+=($!)
status=0
wait $player || status=$?
figures=$(cat "$figures_file")
echo "== ${#recordings[@]} recordings, the first 20 played"
if [ "$status" -ne 0 ]; then
    echo "FAIL: the listener ended with status $status: $figures"
    exit 1
fi
for ((sound = 1; sound <= 20; sound++)); do
    whole "word $sound" $sound
done
echo "$figures" | tail -n 1

# A word of 3.6 s, the program stopped from 0.7 s into it (0.2 s before that
# should its start come late) for 3.5 s.
cd "$work"
mkdir WAVE
sox -n -r 44100 -c 1 -b 16 WAVE/LONG.wav synth 3.6 sine 900-300 vol 0.5
"$listen" 'file:WAVE\LONG.wav' wait:4500 >"$figures_file" &
player=$!
sleep 3.2
kill -STOP $player
sleep 3.5
kill -CONT $player
status=0
wait $player || status=$?
figures=$(cat "$figures_file")
echo "== a long word while the program stands still"
if [ "$status" -ne 0 ]; then
    echo "FAIL: the listener ended with status $status: $figures"
    exit 1
fi
whole "the long word" 1
exit $((failures > 0))
