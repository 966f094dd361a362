#!/usr/bin/env bash
# Figures of the Windows build under Wine, beside the Linux build where one is
# given: start-up to both start windows shown against a bare Qt window built
# the same way (bench_startup.exe), and click to first sample at the null sink
# (click_to_sound.py, the same method for both builds). Starts a virtual display,
# window manager and sound server when none runs.
#   bench/windows-figures.sh build-windows [linux-build] [runs]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
windows_build="$(realpath "$1")"
linux_build="${2:-}"
runs="${3:-15}"
qt="$("$top/scripts/windows.sh" print-qt-dir)/build"
source "$top/scripts/services.sh"
trap 'stop_services; wineserver -k 2>/dev/null || true' EXIT
start_display
start_sound
export LC_ALL=C.UTF-8

echo "== machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u +%FT%TZ)"
echo "== zemiko.exe: $(stat -c %s "$windows_build/zemiko.exe") bytes"
echo "== start-up under Wine against the bare window (Windows' private bytes for PSS)"
# The Wine prefix is made first and its server kept running, as on a desktop
# where Wine has started before.
(cd "$top/media" && "$top/tests/windows/wine-run" "$qt" "$windows_build/bench_startup.exe" 1 >/dev/null)
export WINEPREFIX="$windows_build/wineprefix" WINEDEBUG=-all
wineserver -p 2>/dev/null || true
(cd "$top/media" && "$top/tests/windows/wine-run" "$qt" "$windows_build/bench_startup.exe" "$runs") |
    tr -d '\r'

board='^ABC lövhə'
click_figures() {
    local name="$1"
    shift
    (cd "$top/media" && exec "$@") >/dev/null 2>&1 &
    local program=$! tries=300 board_id=""
    while [ -z "$board_id" ] && ((tries-- > 0)); do
        sleep 0.1
        board_id="$(xdotool search --onlyvisible --name "$board" 2>/dev/null | head -n 1 || true)"
    done
    sleep 1
    echo "$name: $(python3 "$top/bench/click_to_sound.py" "$board_id" 30)"
    kill "$program" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    sleep 1
}
echo "== click on a board letter to its first sample at the null sink, 30 clicks"
click_figures "zemiko.exe under Wine" "$top/tests/windows/wine-run" "$qt" "$windows_build/zemiko.exe"
if [ -n "$linux_build" ]; then
    click_figures "zemiko on Linux" "$(realpath "$linux_build")/src/zemiko"
fi
