# Shared by the system tests: starts the program on the display the test script
# set up, finds its windows by caption, waits with a bound and fails loudly.
# Sourced after setting `zemiko` (the program) and `repo` (the repository root).

# The captions are matched as UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8

menu='^ZEMIKO uşaqlar üçün Azərbaycan əlifbası - ZEMIKO Azerbaijani alphabet for children$'
# A module window's caption: its title, its run of spaces, the product.
module_caption() { echo "^$1 {$2}ZEMIKO \(Zemiko\) version 2\.0 {43}"; }
board="$(module_caption 'ABC lövhə' 40)"
handwriting="$(module_caption 'Əlyazma' 42)"
numbers="$(module_caption '1 2 3 \. \. \.' 42)"
calendar="$(module_caption 'Vaxt' 42)"
info="$(module_caption 'İnfo' 42)"

# The main menu's buttons: their left edge in the menu's client area (top 12, 100x100).
declare -A menu_button=([board]=12 [handwriting]=120 [numbers]=228 [calendar]=336 [info]=444)

output="$(mktemp)"
pid=""
scratch=()
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$output" "${scratch[@]}"
}
trap finish EXIT

# Sets `media` to a folder of links to the media folder without the pictures
# named, so that loading one of them brings the error report; it goes when the
# test ends.
media_without() {
    media="$(mktemp -d)"
    scratch+=("$media")
    mkdir "$media/IMAGE"
    ln -s "$repo/media/WAVE" "$media/WAVE"
    local picture
    for picture in "$repo"/media/IMAGE/*; do
        [[ " $* " == *" $(basename "$picture") "* ]] || ln -s "$picture" "$media/IMAGE/"
    done
}

fail() {
    echo "FAIL: $*" >&2
    echo "--- windows (wmctrl -lpG):" >&2
    wmctrl -lpG >&2
    echo "--- program output:" >&2
    cat "$output" >&2
    local shot
    shot="$(mktemp --suffix=.png /tmp/zemiko-system.XXXXXX)"
    import -window root "$shot" 2>/dev/null && echo "--- screen: $shot" >&2
    exit 1
}

# Retries a check for up to the given seconds, checks_per_second times a
# second (a caller that waits often may ask for more).
checks_per_second=10
wait_for() {
    local what="$1" limit="$2"
    shift 2
    local tries=$((limit * checks_per_second))
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "timed out after ${limit}s waiting for: $what"
        sleep "$((1000 / checks_per_second))e-3"
    done
}

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }
count() { visible "$1" | wc -l; }
present() { [ "$(count "$1")" -ge 1 ]; }
shown() { [ "$(count "$1")" -eq 1 ]; }
hidden() { [ "$(count "$1")" -eq 0 ]; }
running() { kill -0 "$pid" 2>/dev/null; }
ended() { ! running; }
# How the program ended, once it has: a quiet exit and a signal call for
# different searches. Sets `ending`; not in a subshell, which cannot wait.
how_it_ended() {
    wait "$pid"
    local status=$?
    if ((status > 128)); then
        ending="on signal $((status - 128))"
    else
        ending="with exit status $status"
    fi
}
# Runs a check while the program runs; its early end is a failure at once.
alive() {
    running || { how_it_ended && fail "the program ended early, $ending"; }
    "$@"
}

# Client size, and the frame's left and top, of a window.
geometry() {
    local id="$1" x y w h left right top
    eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "x=" $NF}
        /Absolute upper-left Y/ {print "y=" $NF} / Width:/ {print "w=" $NF}
        / Height:/ {print "h=" $NF}')"
    read -r left right top _ < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$w $h $((x - left)) $((y - top)) $((w + left + right))"
}

# Whether the window manager has framed a window yet.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }
# Whether a window's frame lies within the work area the window manager reports
# (_NET_WORKAREA, its first desktop's).
in_work_area() {
    local w h left top width frame_top frame_bottom area_l area_t area_w area_h
    read -r w h left top width < <(geometry "$1")
    read -r _ _ frame_top frame_bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r area_l area_t area_w area_h _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')
    ((left >= area_l && top >= area_t && left + width <= area_l + area_w &&
        top + frame_top + h + frame_bottom <= area_t + area_h))
}

# The colour of one screen pixel as "r g b" (0..255).
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# Where a window's client area starts on the screen: "x y".
# one_colour WxH+X+Y: the screen's area is of one colour, as an empty picture
# area on its panel is, and no picture is.
one_colour() {
    [ "$(import -window root -crop "$1" -format %k info: 2>/dev/null)" = 1 ]
}

client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        END {print x, y}'
}

# Starts the program from the media folder and waits for both start windows.
start_program() {
    xdpyinfo >/dev/null 2>&1 ||
        fail "no X display (DISPLAY='${DISPLAY:-}'); scripts/test.sh starts one"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
        fail "no window manager answers on $DISPLAY; scripts/test.sh starts openbox"
    local media="${1:-$repo/media}"
    # The pointer out of the way, so no hint comes up over the start windows.
    xdotool mousemove 0 0
    (cd "$media" && exec "$zemiko") >"$output" 2>&1 &
    pid=$!
    wait_for "main menu shown" 20 alive present "$menu"
    wait_for "board shown" 20 alive present "$board"
    menu_id="$(visible "$menu")"
}

# Opens a module window from the main menu and waits until it is shown; prints its id.
open_module() {
    local which="$1" caption="$2"
    xdotool mousemove --window "$menu_id" $((menu_button[$which] + 50)) 62 click 1
    wait_for "$which window shown" 10 alive shown "$caption"
    visible "$caption"
}

# Ends the program by the main menu's title-bar close and checks its exit status.
end_program() {
    wmctrl -i -c "$menu_id"
    wait_for "program end" 10 ended
    wait "$pid"
    local status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "exit status $status"
}
