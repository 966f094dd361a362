#!/usr/bin/env bash
# Idle cost of the running program: the processor time it uses while nobody
# touches it, with one module window open or none (the calendar's clock ticks
# in either case). Prints figures; passes or fails nothing.
#   bench/idle_cost.sh <program> <repository root> [window] [seconds]
# window: board (the start state), handwriting, numbers, calendar or info.
# Needs a display and window manager (scripts/services.sh: start_display).
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
window="${3:-board}"
seconds="${4:-30}"
source "$repo/tests/system/lib/session.bash"

# Processor time of the process so far, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }

start_program
if [ "$window" != board ]; then
    declare -n caption="$window"
    open_module "$window" "$caption" >/dev/null
fi
# The pointer off every window, and a moment for start-up work to settle.
xdotool mousemove 0 0
sleep 3
hz="$(getconf CLK_TCK)"
first="$(ticks)"
sleep "$seconds"
used=$(($(ticks) - first))
echo "idle with the $window window open: $((used * 1000 / hz)) ms of processor time in ${seconds} s" \
    "($(awk -v u="$used" -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * u / hz / s}') %)"
end_program
