#!/usr/bin/env bash
# A recording WAVE\<n>.wav in the media folder is heard at the null sink in
# place of embedded sound n; one the program cannot play leaves the built-in
# sound (not the short default sound), and without one the built-in sound plays.
# Called as: sound_override.sh <path-to-zemiko> <repo-root>
set -euo pipefail
play="$(cd "$(dirname "$1")/.." && pwd)/tests/tools/zemiko_play"
lib="$(cd "$(dirname "$0")" && pwd)/lib"
source "$lib/tones.bash"


# Built-in sound 13 is the letter İ said in about half a second: speech, no
# tone; the default sound is shorter than 250 ms.
check "built-in sound without an override" 0 0 0 0 350 900 embedded:13 wait:1200
# The override: a 1 s tone in the format the guide recommends, under a name in another case.
sox -n -r 44100 -c 1 -b 16 WAVE/13.WAV synth 1 sine 500 vol 0.5
check "override in place of the built-in sound" 900 1100 0 0 0 60 embedded:13 wait:1500
# Another number's sound is not touched.
check "other sounds keep their own" 0 0 0 0 200 900 embedded:14 wait:1200
# Cut short, the override is passed over for the built-in sound.
head -c 20000 WAVE/13.WAV >cut.wav && mv cut.wav WAVE/13.WAV
check "broken override falls back to the built-in sound" 0 0 0 0 350 900 embedded:13 wait:1200

exit $((failures > 0))
