#!/usr/bin/env bash
# Plays sounds through the real sound server and measures what reached its
# null sink: a whole sound, a sound cut off by the next one, a sound started
# again, and the default sound in place of a missing word recording.
# Called as: sound_output.sh <path-to-zemiko> <repo-root>
set -euo pipefail
play="$(cd "$(dirname "$1")/.." && pwd)/tests/tools/zemiko_play"

lib="$(cd "$(dirname "$0")" && pwd)/lib"
source "$lib/tones.bash"

# Two tones of known length in two of the recordings' formats.
sox -n -r 44100 -c 1 -b 16 WAVE/LOW.wav synth 1.2 sine 500 vol 0.5
sox -n -r 32000 -c 2 -b 16 WAVE/HIGH.wav synth 0.4 sine 2000 vol 0.5

# The 1.2 s tone whole, found under a name in another case.
check "whole sound" 1100 1300 0 0 0 60 'file:wave\low.WAV' wait:1700
# The second sound cuts the first off at once and plays whole.
check "cut off by the next sound" 250 600 330 470 0 60 \
    'file:WAVE\LOW.wav' wait:400 'file:WAVE\HIGH.wav' wait:800
# The same sound again starts over: a cut-off start, then all of it.
check "same sound again" 1350 1700 0 0 0 60 \
    'file:WAVE\LOW.wav' wait:300 'file:WAVE\LOW.wav' wait:1700
# A missing recording plays the short default sound instead.
check "default sound for a missing recording" 0 0 0 0 100 250 'file:WAVE\MISSING.wav' wait:600

exit $((failures > 0))
