#!/usr/bin/env bash
# The numbers window on a real display, read back from the screen: 15 uncovers
# the first column of birds and the lower half of the second; 1000 tiles the
# window with the bird tile; a click brings the panel back.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"

art="$repo/resources/art/zahlen"

# The colour of one pixel of a picture file as "r g b".
art_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# The screen pixel at a point of the window's client area.
client_pixel() { pixel $((ox + $1)) $((oy + $2)); }

# Clicks a point of the window's client area.
click_at() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }

# Cell j (1 = bottom) of chart column k: the middle of its 60-pixel cell, on
# the screen relative to the client area and in the bird chart and the cover.
cell_x() { echo $(("${cover_left[$1 - 1]}" + 35)); }
cell_y() { echo $((16 + 600 - 60 * $2 + 30)); }
cover_left=(129 205 282 358 434 510 586 662 738 813)

# Whether a cell shows its bird (from the chart) or its number (from the cover).
shows() {
    local what="$1" k="$2" j="$3" x y want
    x="$(cell_x "$k")"
    y="$(cell_y "$k" "$j")"
    if [ "$what" = bird ]; then
        want="$(art_pixel "$art/voegel.png" $((x - 117)) $((y - 4)))"
    else
        want="$(art_pixel "$art/cover$k.png" $((x - ${cover_left[k - 1]})) $((y - 16)))"
    fi
    [ "$(client_pixel "$x" "$y")" = "$want" ]
}

# The chart and the covers must differ where the cells are read.
for k in 1 2 10; do
    for j in 1 5 6 10; do
        x="$(cell_x "$k")"
        y="$(cell_y "$k" "$j")"
        [ "$(art_pixel "$art/voegel.png" $((x - 117)) $((y - 4)))" != \
            "$(art_pixel "$art/cover$k.png" $((x - ${cover_left[k - 1]})) $((y - 16)))" ] ||
            fail "bird chart and cover $k look alike in cell $j"
    done
done

# The tile at a point of the thousand view.
tiled_at() {
    [ "$(client_pixel "$1" "$2")" = "$(art_pixel "$art/kachel.bmp" $(($1 % 70)) $(($2 % 60)))" ]
}
all_tiled() {
    local p
    for p in "3 3" "69 59" "70 60" "455 330" "880 700" "899 740"; do
        tiled_at $p || return 1
    done
}

start_program
numbers_id="$(open_module numbers "$numbers")"
xdotool windowactivate --sync "$numbers_id"
read -r ox oy < <(client_origin "$numbers_id")

# A button of PanelButtons (at 4,4 in the panel, which lies at px,py: it fills
# the client area until the window is maximised).
px=0
py=0
button() { click_at $((px + 4 + $1 + 26)) $((py + 4 + $2 + 15)); }

button 2 126 # 15
wait_for "15: column 1 all birds" 5 alive shows bird 1 10
for j in 1 5 10; do shows bird 1 "$j" || fail "15: cell $j of column 1 is not uncovered"; done
for j in 1 5; do shows bird 2 "$j" || fail "15: cell $j of column 2 is not uncovered"; done
for j in 6 10; do shows number 2 "$j" || fail "15: cell $j of column 2 is uncovered"; done
shows number 10 1 || fail "15: column 10 is uncovered"

button 55 560 # 1000
wait_for "1000: the window tiled with birds" 5 alive all_tiled

click_at 450 300
panel_back_at() { [ "$(client_pixel "$1" "$2")" = "62 102 171" ]; }
panel_back() { panel_back_at 150 700; }
wait_for "the panel back after a click" 5 alive panel_back
all_tiled && fail "still tiled after the click"
for k in 1 2 10; do shows bird "$k" 10 || fail "after 1000: column $k is not uncovered"; done

# Maximised, the window surface shows around the centred panel: the thousand
# view tiles it too, and the click that ends the view paints it back in the
# window colour.
maximised() { xprop -id "$numbers_id" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
wmctrl -i -r "$numbers_id" -b add,maximized_vert,maximized_horz
wait_for "numbers maximised" 5 alive maximised
sleep 0.5
read -r ox oy < <(client_origin "$numbers_id")
read -r cw ch _ < <(geometry "$numbers_id")
px=$((cw / 2 - 450))
py=$((ch / 2 - 741 / 2))
margin_x=$((px / 2))
margin_y=$((ch / 2))
((px > 20)) || fail "no margin beside the panel in the maximised window (${cw}x${ch})"
margin_grey() { [ "$(client_pixel "$margin_x" "$margin_y")" = "51 51 51" ]; }
wait_for "the margin of the maximised window in its colour" 5 alive margin_grey
button 55 560 # 1000
wait_for "1000: the margin tiled" 5 alive tiled_at "$margin_x" "$margin_y"
click_at "$margin_x" "$margin_y"
wait_for "the panel back in the maximised window" 5 alive panel_back_at $((px + 150)) $((py + 700))
sleep 0.5
maximised || fail "the click in the margin took the maximised state away"
margin_grey || fail "the margin still shows the tiles after the click: $(client_pixel "$margin_x" "$margin_y")"

end_program
echo "PASS"
