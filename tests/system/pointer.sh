#!/usr/bin/env bash
# What the numbers window shows of the pointer, read back from the screen: the
# loudspeaker only while a speaking button is held, also when Esc hides the
# window in the middle of the hold; a button's hover frame only while the
# pointer is over it, also after Esc and after an error box.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
source "$(dirname "$0")/lib/session.bash"

# Without the picture of 4, so that 4 brings the error box.
media_without 4.gif

start_program "$media"
numbers_id="$(open_module numbers "$numbers")" || exit 1
xdotool windowactivate --sync "$numbers_id"
read -r ox oy < <(client_origin "$numbers_id")

client_pixel() { pixel $((ox + $1)) $((oy + $2)); }
# The middle of a button of the left column (Left 2) by its Top; PanelButtons
# lies at 4,4 of the panel, which fills the client area.
over_button() { xdotool mousemove $((ox + 4 + 2 + 26)) $((oy + 4 + $1 + 15)); }
# Somewhere on the bird chart, away from every button.
over_chart() { xdotool mousemove $((ox + 500)) $((oy + 300)); }
panel='62 102 171'
navy='0 0 128'

# The loudspeaker's middle (28,660, 64x43) shows the panel when it is hidden.
speaker_shown() { [ "$(client_pixel 60 681)" != "$panel" ]; }
speaker_hidden() { ! speaker_shown; }

# The buttons of the left column (0 at the bottom, Top 2 + 31 * (19 - n)) whose
# top edge is drawn: a frame, hover or sunken, where a bare button shows navy.
framed() {
    local n top out=""
    for n in $(seq 0 19); do
        top=$((4 + 2 + 31 * (19 - n)))
        [ "$(client_pixel 16 "$top")" != "$navy" ] && out="$out $n"
    done
    echo "${out# }"
}
is_framed() { [[ " $(framed) " == *" $1 "* ]]; }

# Held: the loudspeaker shows; Esc hides the window before the release.
over_button 374 # 7
sleep 0.2
xdotool mousedown 1
wait_for "the loudspeaker while 7 is held" 5 alive speaker_shown
# Not --clearmodifiers: that would let go of the held button first.
xdotool key Escape
wait_for "numbers hidden by Esc while 7 is held" 10 alive hidden "$numbers"
xdotool mouseup 1
open_module numbers "$numbers" >/dev/null || exit 1
over_chart
sleep 0.5
speaker_hidden || fail "the loudspeaker still shows after a hold that Esc ended"
is_framed 7 && fail "after a hold that Esc ended, 7 is framed (frames on: $(framed))"

# Pointed at, then hidden by Esc and shown again: no frame left behind.
over_button 343 # 8
wait_for "the hover frame on 8" 5 alive is_framed 8
xdotool key --clearmodifiers Escape
wait_for "numbers hidden by Esc" 10 alive hidden "$numbers"
open_module numbers "$numbers" >/dev/null || exit 1
over_chart
sleep 0.5
is_framed 8 && fail "after Esc and reopening, 8 is framed (frames on: $(framed))"

# The error box of 4: the pointer goes on to 5 while the box is up, the box
# is closed by its key, the pointer leaves 5. Only 4, which is down, is framed.
over_button 467 # 4
sleep 0.2
xdotool click 1
box_up() { [ "$(count "$menu")" -eq 2 ]; }
wait_for "the error box of 4" 10 alive box_up
over_button 436 # 5
sleep 0.3
xdotool key --clearmodifiers Return
wait_for "the error box closed" 10 alive shown "$menu"
sleep 0.3
over_chart
sleep 0.5
is_framed 5 && fail "after the error box, 5 is framed (frames on: $(framed))"
is_framed 4 || fail "4, down, has no frame (frames on: $(framed))"

end_program
echo "PASS"
