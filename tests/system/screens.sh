#!/usr/bin/env bash
# Every window whole on the common screens: on a virtual screen of each size
# and scale below, with openbox, each window in turn (the main menu and all
# five module windows) lies inside the work area the window manager reports
# (_NET_WORKAREA), and a control near each of its corners answers a click:
# a sound at the null sink, or a change on the screen.
# Arguments: the program, the repository root. Needs Xvfb, openbox, xdotool,
# wmctrl, ImageMagick, and the sound server with its null sink (parec, sox).
# With SHOTS=<folder> it saves a screenshot of each window at each size there.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"
source "$repo/scripts/services.sh"
trap 'finish; stop_services' EXIT

# Size, then the scale asked for: QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS or
# the desktop's Xft.dpi, or a task bar of so many rows along the bottom. Where a
# module window does not fit at scale 1, its content is drawn smaller.
rows=(
    "1024x600 QT_SCALE_FACTOR=1"
    "1366x768 panel=40"
    "1366x768 QT_SCALE_FACTOR=1"
    "1920x1080 QT_SCALE_FACTOR=1"
    "1920x1080 QT_SCALE_FACTOR=1.25"
    "1920x1080 Xft.dpi=144"
    "1920x1200 QT_SCREEN_SCALE_FACTORS=2"
    "3840x2160 QT_SCALE_FACTOR=2"
)

# The controls near the corners, by the design's client coordinates of their
# middle: "x,y" and how they answer: "sound", or "area:x,y,w,h" (a client area
# that changes). The info window's points are on its centred main panel.
declare -A corners=(
    [board]="58,32:sound 842,32:sound 58,503:sound 842,503:sound"
    [handwriting]="54,386:sound 844,386:sound 54,686:sound 844,686:sound"
    [numbers]="85,21:sound 32,331:sound 32,610:sound 85,548:sound"
    [calendar]="84,64:sound 345,64:sound 83,695:sound 293,451:sound"
    [info]="60,50:area:180,35,200,40 280,120:area:180,35,200,40 95,630:area:190,545,518,170 812,630:area:190,545,518,170"
)
declare -A caption=([board]="$board" [handwriting]="$handwriting" [numbers]="$numbers"
    [calendar]="$calendar" [info]="$info")

# What reaches the null sink while a row runs, recorded into one file: each
# click is judged by what came after it.
start_recorder() {
    recording="$(mktemp)"
    scratch+=("$recording")
    parec -d null.monitor --raw --format=s16le --channels=1 --rate=8000 --latency-msec=20 \
        >"$recording" &
    recorder=$!
    wait_for "the recorder connected" 5 recording_now
}
recording_now() { [ -n "$(pactl list short source-outputs)" ]; }
stop_recorder() {
    kill "$recorder"
    wait "$recorder" 2>/dev/null
}
# Whether the samples from a byte offset on peak above a level (0..1).
peaks_above() {
    tail -c +$(($1 + 1)) "$recording" >"$recording.part"
    scratch+=("$recording.part")
    local level
    level="$(sox -t raw -r 8000 -e signed -b 16 -c 1 "$recording.part" -n stat 2>&1 |
        awk '/Maximum amplitude/ {print $3}')"
    awk -v l="${level:-0}" -v limit="$2" 'BEGIN { exit !(l + 0 >= limit) }'
}
recorded() { echo $(($(stat -c %s "$recording") / 2 * 2)); }
# Nothing heard for the last 0.3 s (a sink with nothing to play sends nothing).
quiet() {
    local size
    size="$(recorded)"
    sleep 0.3
    ! peaks_above "$((size > 4800 ? size - 4800 : 0))" 0.01
}
heard_since() { peaks_above "$1" 0.05; }
# Whether a click brings a sound to the null sink within a few seconds (the
# first sound of a run takes longest: the sink wakes up).
click_heard() {
    wait_for "silence before the click" 10 quiet
    local since
    since="$(recorded)"
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool click 1
    local tries=40
    while ((tries-- > 0)); do
        heard_since "$since" && return 0
        sleep 0.1
    done
    return 1
}
screen_area() {
    import -window root -crop "$3x$4+$1+$2" -depth 8 rgb:- 2>/dev/null | md5sum
}
changed() { [ "$(screen_area "$@")" != "$before" ]; }

# Design pixels to screen pixels at the window's scale.
scaled() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# The scale a module window's content is drawn at, from its client size: a
# window as large as its design at that scale, or maximised, the largest step
# of 1/16 (at most the program's scale) at which the whole 900 x 741 panel
# shows.
content_scale() {
    local which="$1" cw="$2" ch="$3"
    if [ "$which" = info ]; then
        awk -v w="$cw" -v h="$ch" -v s="$scale" 'BEGIN { f = w / (900 * s); g = h / (741 * s)
            if (g < f) f = g; if (f > 1) f = 1; print int(f * 16) / 16 * s }'
    else
        awk -v w="$cw" 'BEGIN { print w / 900 }'
    fi
}

# A task bar along the bottom: a window that reserves the screen's lowest rows
# (_NET_WM_STRUT_PARTIAL), so that the window manager's work area leaves them out.
start_panel() {
    local width="${1%x*}" height="${1#*x}" rows="$2" panel=""
    xmessage -geometry "${width}x$rows+0+$((height - rows))" -title zemiko-test-panel "" &
    started_pids+=($!)
    wait_for "the panel shown" 5 eval 'panel="$(xdotool search --name "^zemiko-test-panel$")"'
    xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL \
        "0, 0, 0, $rows, 0, 0, 0, 0, 0, 0, 0, $((width - 1))"
    wait_for "a work area without the panel" 5 eval \
        "xprop -root _NET_WORKAREA | grep -q '= 0, 0, $width, $((height - rows)),'"
}

# Clicks each corner control of a module window and checks its answer.
click_corners() {
    local which="$1" id="$2" ox oy cw ch dx=0 dy=0 corner
    read -r ox oy < <(client_origin "$id")
    read -r cw ch _ < <(geometry "$id")
    local drawn
    drawn="$(content_scale "$which" "$cw" "$ch")"
    local scale="$drawn"
    echo "$row: $which: content at scale $scale"
    # The info window is maximised: its main panel stands centred.
    if [ "$which" = info ]; then
        dx=$(((cw - $(scaled 900)) / 2))
        dy=$(((ch - $(scaled 741)) / 2))
    fi
    for corner in ${corners[$which]}; do
        local point="${corner%%:*}" answer="${corner#*:}"
        local x=$((ox + dx + $(scaled "${point%,*}"))) y=$((oy + dy + $(scaled "${point#*,}")))
        if [ "$answer" = sound ]; then
            click_heard "$x" "$y" || fail "$row: $which: no sound after a click at $point"
        else
            local spot="${answer#area:}" ax ay aw ah
            IFS=, read -r ax ay aw ah <<<"$spot"
            ax=$((ox + dx + $(scaled "$ax"))) ay=$((oy + dy + $(scaled "$ay")))
            aw=$(scaled "$aw") ah=$(scaled "$ah")
            xdotool mousemove 0 0
            sleep 0.2
            before="$(screen_area "$ax" "$ay" "$aw" "$ah")"
            xdotool mousemove "$x" "$y"
            sleep 0.3
            xdotool click 1
            wait_for "$which: an answer to a click at $point" 3 changed "$ax" "$ay" "$aw" "$ah"
        fi
        echo "PASS: $row: $which: the control at $point answers"
    done
}

shot() { [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/${row// /_}-$1.png"; }

for row in "${rows[@]}"; do
    read -r size asked <<<"$row"
    unset DISPLAY
    started_pids=()
    display_size="$size" start_display || fail "$row: no virtual display"
    if [[ "$asked" == Xft.dpi=* ]]; then
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	${asked#*=}
"
        start_program
    elif [[ "$asked" == panel=* ]]; then
        start_panel "$size" "${asked#*=}"
        start_program
    else
        export "${asked?}"
        start_program
        unset "${asked%%=*}"
    fi
    start_recorder
    read -r area_w area_h < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f3-4)
    wait_for "$row: main menu framed" 10 alive framed "$menu_id"
    read -r menu_w _ < <(geometry "$menu_id")
    scale="$(awk -v w="$menu_w" 'BEGIN { print w / 664 }')"
    echo "== $row: scale $scale, work area ${area_w}x${area_h}"
    wait_for "$row: main menu inside the work area" 10 alive in_work_area "$menu_id"
    for which in board handwriting numbers calendar info; do
        xdotool windowactivate --sync "$menu_id" 2>/dev/null
        read -r mx my < <(client_origin "$menu_id")
        xdotool mousemove $((mx + $(scaled $((menu_button[$which] + 50))))) $((my + $(scaled 62))) click 1
        wait_for "$row: $which shown" 10 alive shown "${caption[$which]}"
        id="$(visible "${caption[$which]}")"
        wait_for "$row: $which framed" 10 alive framed "$id"
        [ "$which" = info ] && wait_for "$row: info maximised" 10 alive \
            eval "xprop -id $id _NET_WM_STATE | grep -q MAXIMIZED_VERT"
        wait_for "$row: $which inside the work area ${area_w}x${area_h}: $(geometry "$id")" 10 \
            alive in_work_area "$id"
        sleep 0.3
        shot "$which"
        xdotool windowactivate --sync "$id" 2>/dev/null
        click_corners "$which" "$id"
    done
    # The main menu's corner controls: the board's button (left) shows the
    # board, the end button (right) ends the program.
    xdotool windowactivate --sync "$menu_id" 2>/dev/null
    read -r mx my < <(client_origin "$menu_id")
    xdotool mousemove $((mx + $(scaled 62))) $((my + $(scaled 62))) click 1
    wait_for "$row: the menu's board button answers" 10 alive shown "$board"
    echo "PASS: $row: main menu: the board button answers"
    xdotool windowactivate --sync "$menu_id" 2>/dev/null
    xdotool mousemove $((mx + $(scaled 602))) $((my + $(scaled 62))) click 1
    wait_for "$row: the end button ends the program" 10 ended
    wait "$pid" || fail "$row: exit status $?"
    pid=""
    echo "PASS: $row: main menu: the end button answers"
    stop_recorder
    stop_services
done
