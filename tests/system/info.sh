#!/usr/bin/env bash
# The info window in the built program on a real display and window manager:
# opened from the main menu it maximizes; a swatch press recolours the surface
# around its panel; the drawing timer's outlines appear there; a restore by
# the user holds until the next activation.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl.
# With SHOT=<file> it saves a screenshot of the window at the end.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"

read -r screen_w screen_h < <(xwininfo -root | awk '/ Width:/ {w=$NF} / Height:/ {h=$NF}
    END {print w, h}')
maximized() { xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT'; }
# The client area covers the screen's width once maximized.
wide() {
    local w
    read -r w _ < <(geometry "$1")
    [ "$w" -eq "$screen_w" ]
}

start_program
info_id="$(open_module info "$info")"
wait_for "info window maximized" 10 alive maximized "$info_id"
wait_for "info window as wide as the screen" 10 alive wide "$info_id"

read -r ox oy < <(client_origin "$info_id")
read -r cw ch _ < <(geometry "$info_id")
# PanelInfo (900 x 741) is centred in the client area; the swatch ShapeGreen
# lies at 30+10+71, 20+10+5 in it.
px=$(((cw / 2) - 450))
py=$(((ch / 2) - 370))
[ "$px" -gt 10 ] || fail "the screen ($screen_w x $screen_h) leaves no surface beside the panel"
sleep 0.5

# A point of the surface left of the panel, halfway down.
sx=$((ox + px / 2))
sy=$((oy + ch / 2))
surface_is() { [ "$(pixel "$sx" "$sy")" = "$1" ]; }

xdotool mousemove $((ox + px + 111 + 15)) $((oy + py + 35 + 15)) click 1
# Outlines may cross the sample point; one of a few points shows the colour.
green_somewhere() {
    local y
    for y in 0 40 80 120 160; do
        [ "$(pixel "$sx" $((oy + 5 + y)))" = "0 128 0" ] && return 0
    done
    return 1
}
wait_for "surface around the panel turns green" 5 alive green_somewhere

# Two seconds later pixels around the panel carry outlines: colours other than
# the surface's green, never with blue in them. Pixel lines read
# "x,y: (r,g,b) ...": split at brackets and commas, x, y, r, g, b are $1 to $5.
sleep 2
read -r drawn blue < <(import -window root -crop "${cw}x${ch}+${ox}+${oy}" -depth 8 txt:- \
    2>/dev/null | awk -F'[(),]' -v px="$px" -v py="$py" 'NR > 1 {
        x = $1; y = $2 + 0
        if (x >= px && x < px + 900 && y >= py && y < py + 741) next
        if ($5 != 0) blue++
        else if (!($3 == 0 && $4 == 128)) drawn++
    } END {print drawn + 0, blue + 0}')
echo "around the panel: $drawn outline pixels, $blue with blue"
[ "$drawn" -gt 50 ] || fail "no outlines around the panel two seconds after the press"
[ "$blue" -eq 0 ] || fail "$blue pixels with blue around the panel"

if [ -n "${SHOT:-}" ]; then
    import -window root "$SHOT"
fi

# A restore by the user holds; the next activation maximizes again.
wmctrl -i -r "$info_id" -b remove,maximized_vert,maximized_horz
normal() { ! maximized "$1"; }
wait_for "info window restored" 5 alive normal "$info_id"
sleep 1
normal "$info_id" || fail "the info window maximized again without a new activation"
xdotool windowactivate --sync "$menu_id"
xdotool windowactivate --sync "$info_id"
wait_for "info window maximized on its next activation" 5 alive maximized "$info_id"

end_program
echo "PASS"
