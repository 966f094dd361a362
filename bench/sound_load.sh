#!/usr/bin/env bash
# Speech on a busy machine: plays the word recordings through the program's own
# sound output while busy processes keep every core loaded, records the sound
# server's null sink, and prints for each word the time from the call to its
# first sample and the longest silence that broke into it. Prints figures;
# passes or fails nothing.
#   bench/sound_load.sh [build folder] [words] [busy processes]
# Defaults: the build folder "build", 200 words, two busy processes per core.
# Starts a sound server when none runs.
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$top/build}")"
words="${2:-200}"
busy="${3:-$(($(nproc) * 2))}"
listen="$build/tests/tools/zemiko_listen"
if [ ! -x "$listen" ]; then
    echo "sound_load: $listen is missing; build the target zemiko_listen first" >&2
    exit 1
fi
source "$top/scripts/services.sh"
loaders=()
log="$(mktemp)"
finish() {
    for pid in "${loaders[@]}"; do kill "$pid" 2>/dev/null; done
    rm -f "$log"
    stop_services
}
trap finish EXIT
start_sound || exit 1

# Each word whole, then a pause as a child's next click would leave.
cd "$top/media"
recordings=(WAVE/*.wav)
steps=()
for ((i = 0; i < words; i++)); do
    file="${recordings[i % ${#recordings[@]}]}"
    length=$(soxi -D "$file")
    steps+=("file:${file//\//\\}" "wait:$(awk -v s="$length" 'BEGIN { printf "%d", s * 1000 + 300 }')")
done

for ((i = 0; i < busy; i++)); do
    (while :; do :; done) &
    loaders+=($!)
done
sleep 5 # the load average starts to show them
echo "== $words words, $busy busy processes on $(nproc) cores," \
    "load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u +%FT%TZ)"
"$listen" "${steps[@]}" >"$log"
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "words not heard whole, or with silence inside:"
awk '/ first=/ { for (i = 1; i <= NF; i++) { split($i, f, "="); v[f[1]] = f[2] }
      if (v["first"] == "-" || v["missed"] + v["heard"] < v["own"] - 0.15 || v["gaps"] > 0) print "  " $0 }' "$log"
tail -n 1 "$log"
