#!/usr/bin/env bash
# Own recordings outlive the package: the .deb is installed, a recording is put
# in the user's own folder in place of a key word's, and the package is
# reinstalled, upgraded to a higher version, removed and purged (then installed
# again). After each install the own recording is heard at the null sink when
# its cell is clicked, the shipped media are as they came, and the own file is
# untouched after each removal. Installs into the running system, so it needs
# root or sudo without a password, and a machine without zemiko installed; it
# purges the package when it ends.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, a sound
# server with a null sink, cpack, apt-get, sox, parec.
set -uo pipefail
zemiko_built="$(realpath "$1")"
repo="$2"
play="$(cd "$(dirname "$1")/.." && pwd)/tests/tools/zemiko_play"
source "$(dirname "$0")/lib/session.bash"
source "$(dirname "$0")/lib/installed.bash"
need cpack dpkg-deb apt-get sox parec xdotool

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo -n)
"${as_root[@]}" true 2>/dev/null || fail "neither root nor sudo without a password"
dpkg-query -W -f '${Status}' zemiko 2>/dev/null | grep -q installed &&
    fail "zemiko is installed already; this test installs and purges it"
pactl list short sinks 2>/dev/null | grep -q $'\tnull\t' ||
    fail "no sound server with a null sink (scripts/services.sh starts one)"

build="$(build_folder "$zemiko_built")"
work="$(mktemp -d /tmp/zemiko-upgrade.XXXXXX)"
# Silence played all along keeps the sink from suspending, so its monitor
# always gives samples.
pacat -d null --format=s16le --rate=44100 --channels=1 --latency-msec=20 </dev/zero &
keeper=$!
cleanup() {
    finish
    kill "$keeper" 2>/dev/null
    "${as_root[@]}" apt-get purge -y -q zemiko >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
apt() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@" >>"$work/apt.log" 2>&1 ||
    fail "apt-get $*: $(tail -5 "$work/apt.log")"; }

# This build's package, and the same at a higher version.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")"
(cd "$build" && cpack -G DEB -B "$work/v1" &&
    cpack -G DEB -B "$work/v2" -D CPACK_DEBIAN_PACKAGE_VERSION="$version+1") >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(tail -5 "$work/cpack.log")"
first="$(ls "$work"/v1/zemiko_*.deb)" second="$(ls "$work"/v2/zemiko_*.deb)"
[ "$(dpkg-deb -f "$second" Version)" = "$version+1" ] || fail "no second package of a higher version"

# The user's own folder, outside every package: a 1 s tone of 500 Hz in place
# of the board's first key word.
export XDG_DATA_HOME="$work/home"
own="$XDG_DATA_HOME/zemiko/WAVE/AYI.wav"
mkdir -p "$(dirname "$own")"
sox -n -r 44100 -c 1 -b 16 "$own" synth 1 sine 500 vol 0.5
cp "$own" "$work/own.wav"
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"

# The board's first cell (A, key word "ayı"): its picture, which plays the key word.
cell_picture=(57 110) clear=(450 700)
heard() {
    local when="$1" recorder figures tone
    cmp -s "$repo/media/WAVE/AYI.wav" /usr/share/zemiko/WAVE/AYI.wav ||
        fail "$when: the shipped AYI.wav is not as it came"
    cmp -s "$own" "$work/own.wav" || fail "$when: the own recording changed"
    zemiko=/usr/bin/zemiko
    start_program "$elsewhere"
    board_id="$(visible "$board")"
    xdotool mousemove --window "$board_id" "${clear[@]}"
    # Three seconds of the sink counted in samples, so a busy machine cannot
    # shorten them; the click once the first samples have come.
    (parec -d null.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=20 |
        head -c $((3 * 44100 * 2)) >"$work/rec.raw") &
    recorder=$!
    flowing() { [ -s "$work/rec.raw" ]; }
    wait_for "$when: the sink's monitor recording" 10 flowing
    xdotool mousemove --window "$board_id" "${cell_picture[@]}" click 1
    wait "$recorder"
    end_program
    figures="$("$play" --measure "$work/rec.raw" 500 880)"
    read -r tone _ < <(echo "$figures" | sed 's/[a-z]*=//g')
    ((tone >= 800)) || fail "$when: the own recording was not heard ($figures ms)"
    echo "PASS: $when: the own recording is heard ($figures ms)"
}
kept() {
    cmp -s "$own" "$work/own.wav" || fail "$1: the own recording is gone or changed"
    [ ! -e /usr/share/zemiko ] || fail "$1: /usr/share/zemiko is left behind"
    echo "PASS: $1: the own recording is kept, the package's media are gone"
}

apt install "$first"
heard "installed"
apt install --reinstall "$first"
heard "reinstalled"
apt install "$second"
[ "$(dpkg-query -W -f '${Version}' zemiko)" = "$version+1" ] || fail "not upgraded"
heard "upgraded"
apt remove zemiko
kept "removed"
apt install "$first"
heard "installed after removal"
apt purge zemiko
kept "purged"
echo "PASS"
