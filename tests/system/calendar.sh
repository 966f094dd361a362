#!/usr/bin/env bash
# The calendar and clock window in the built program on a real display: the
# clock label changes within two seconds, a month click shows its picture, the
# longest texts show whole and centred in the text strip, the clock button
# opens the clock-faces panel over the month calendar, a frame lights up, and
# Esc hides the window while the calendar has the focus.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, ImageMagick.
# With SHOT=<file.png> it saves the window with the panel open and a frame pointed at.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"

# The main panel fills the 900 x 741 client area, so its points are client points.
area() {
    local x="$1" y="$2" w="$3" h="$4"
    import -window root -crop "${w}x${h}+$((ox + x))+$((oy + y))" -depth 8 rgb:- 2>/dev/null | md5sum
}
differs() { [ "$(area "$@")" != "$before" ]; }
is_colour() { [ "$(pixel $((ox + $1)) $((oy + $2)))" = "$3" ]; }

start_program
calendar_id="$(open_module calendar "$calendar")"
xdotool windowactivate --sync "$calendar_id"
read -r ox oy < <(client_origin "$calendar_id")

# LabelZeit: Panel1 at 179,579, the label at 118,2 in it, 108 x 40.
before="$(area 297 581 108 40)"
wait_for "the clock label to change" 2 differs 297 581 108 40

# The month panel at 21,100, the first button at 1,32 in it (122 x 48); the
# picture Image1 at 430,12, 447 x 317.
before="$(area 430 12 447 317)"
xdotool mousemove $((ox + 21 + 1 + 60)) $((oy + 100 + 32 + 24)) click 1
wait_for "January's picture in Image1" 5 differs 430 12 447 317

# The text strip RichEdit1 at 441,665, 425 x 50, white: where its ink lies, as
# "left right", the blank columns on either side of it.
strip_margins() {
    import -window root -crop "425x50+$((ox + 441))+$((oy + 665))" +repage png:- 2>/dev/null |
        convert - -fuzz 0 -trim -format '%X %w' info: | tr -d + |
        awk '{print $1, 425 - $1 - $2}'
}
# A text with a blank at each end, drawn whole and centred: no ink on the
# strip's edges, and the blank columns on either side equal within two.
centred_whole() {
    local left right
    read -r left right < <(strip_margins)
    [ -n "$right" ] && [ "$right" -gt 0 ] && [ "$left" -gt 0 ] &&
        [ $((left > right ? left - right : right - left)) -le 2 ]
}
# Tuesday (PanelHefte at 179,100, its button at 10,82, 208 x 48) and the
# longest months (PanelAy at 21,100, the n-th button at 1,32+49(n-1)) say
# more than the strip holds at its design size.
for place in "$((179 + 10 + 100)) $((100 + 82 + 24)) Tuesday" \
    "$((21 + 61)) $((100 + 81 + 24)) February" \
    "$((21 + 61)) $((100 + 424 + 24)) September" \
    "$((21 + 61)) $((100 + 473 + 24)) October"; do
    read -r x y day <<<"$place"
    before="$(area 441 665 425 50)"
    xdotool mousemove $((ox + x)) $((oy + y)) click 1
    wait_for "$day in the text strip" 5 differs 441 665 425 50
    sleep 0.2
    centred_whole || fail "$day drawn cut or off centre: ink margins $(strip_margins)"
done

# The clock button: Panel1 at 179,579, the button at 72,48, 84 x 84. The panel
# covers the calendar (550,414 on the main panel): the teal of the panel
# colour comes where the calendar's white was before.
before="$(area 550 414 198 160)"
xdotool mousemove $((ox + 179 + 72 + 42)) $((oy + 579 + 48 + 42)) click 1
wait_for "the clock panel over the calendar" 5 differs 550 414 198 160

# Pointing at the first frame (22,22 in the panel at 429,335) draws it yellow.
xdotool mousemove $((ox + 429 + 22 + 60)) $((oy + 335 + 22 + 60))
wait_for "the frame in yellow" 5 is_colour $((429 + 22 + 2)) $((335 + 22 + 2)) "255 255 0"
if [ -n "${SHOT:-}" ]; then
    # From the screen, so the frame's hint shows too; it takes a moment to come up.
    sleep 3
    import -window root -crop "900x741+$ox+$oy" +repage "$SHOT"
fi

# Closed again, the calendar comes back; a click on a day gives it the focus,
# and Esc still hides the window.
before="$(area 550 414 198 160)"
xdotool mousemove $((ox + 179 + 72 + 42)) $((oy + 579 + 48 + 42)) click 1
wait_for "the calendar uncovered" 5 differs 550 414 198 160
xdotool mousemove $((ox + 550 + 100)) $((oy + 414 + 100)) click 1
sleep 0.3
xdotool key --clearmodifiers Escape
wait_for "calendar window hidden by Esc from the calendar" 10 alive hidden "$calendar"
end_program
echo "PASS"
