#!/usr/bin/env bash
# Where the start-up's memory lies: resident and proportional set size and
# private dirty pages by mapping, at the moment both start windows are shown,
# for Zemiko and the bare Qt windows side by side (one start each, from
# /proc/self/smaps). Run from the media folder with a display:
#   bench/startup_pages.sh [build folder]
set -euo pipefail
build="$(realpath "${1:-build-release}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for subject in bare_window zemiko_window; do
    ZEMIKO_SMAPS="$work/$subject" "$build/bench/bench_$subject" >/dev/null
done
# Mappings by name (anonymous ones by kind), the larger figures first.
summary() {
    awk '
        /^[0-9a-f]+-[0-9a-f]+ / {
            name = $6
            if (name == "") name = "[anonymous]"
            sub(/.*\//, "", name)
            next
        }
        /^Rss:/ { rss[name] += $2 }
        /^Pss:/ { pss[name] += $2 }
        /^Private_Dirty:/ { dirty[name] += $2 }
        END { for (n in rss) printf "%s %d %d %d\n", n, rss[n], pss[n], dirty[n] }' "$1"
}
join -a1 -a2 -e0 -o0,1.2,1.3,1.4,2.2,2.3,2.4 \
    <(summary "$work/bare_window" | sort) <(summary "$work/zemiko_window" | sort) |
    sort -k6,6nr |
    awk 'BEGIN { printf "%-34s %24s   %24s\n%-34s %8s %7s %8s   %8s %7s %8s\n", "", "bare Qt windows (kB)",
                 "zemiko (kB)", "mapping", "RSS", "PSS", "dirty", "RSS", "PSS", "dirty" }
         { printf "%-34s %8d %7d %8d   %8d %7d %8d\n", $1, $2, $3, $4, $5, $6, $7
           for (i = 2; i <= 7; i++) total[i] += $i }
         END { printf "%-34s %8d %7d %8d   %8d %7d %8d\n", "total", total[2], total[3], total[4],
                      total[5], total[6], total[7] }'
