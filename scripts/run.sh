#!/usr/bin/env bash
# Sets up, builds and starts Zemiko from the folder that holds IMAGE and WAVE.
# Without a display to show it on it says so first, and how to get one.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

# Whether the display named answers; before the first setup xdpyinfo may be
# missing, and then a display named is taken as one.
display_answers() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || return 1
    [ -n "${DISPLAY:-}" ] && command -v xdpyinfo >/dev/null || return 0
    xdpyinfo >/dev/null 2>&1
}

if ! display_answers; then
    if [ -n "${DISPLAY:-}" ]; then
        echo "The display DISPLAY=$DISPLAY does not answer: Zemiko needs one to show its windows on." >&2
    else
        echo "No display: Zemiko needs one to show its windows on, and this shell names none." >&2
    fi
    cat >&2 <<EOF
Any of these shows it:
  - On this machine's desktop: run $0 in a terminal there.
  - From another computer that has a desktop, log in with X forwarding and run
    it there; the windows come to that computer, the sounds play on this one:
        ssh -X $(id -un)@$(hostname)
  - On a machine without a desktop: a virtual desktop of its own, watched
    from another computer with a VNC viewer (the sounds play on this machine):
        sudo apt-get install tigervnc-standalone-server openbox
        Xvnc :1 -geometry 1280x1024 -depth 24 -localhost -SecurityTypes None &
        DISPLAY=:1 openbox &
        DISPLAY=:1 $0
    and on the other computer, through ssh (the desktop listens on this
    machine only):
        sudo apt-get install tigervnc-viewer
        ssh -f -N -L 5901:localhost:5901 $(id -un)@$(hostname)
        vncviewer localhost:1
EOF
    exit 1
fi

"$top/scripts/setup.sh"
"$top/scripts/build.sh"
cd "$top/media"
exec "$top/build/src/zemiko"
