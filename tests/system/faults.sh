#!/usr/bin/env bash
# The media faults a child's installation meets, in the running program: each
# fault in turn in place of the board's first picture and of its word
# recording. A picture fault brings up the error report within a second, a
# sound fault plays the default sound within a second, and afterwards the
# program still answers. The unreadable rows run the program as an ordinary
# user when this runs as root, since root reads every file.
# Arguments: the program, the repository root. Needs DISPLAY, xdotool, wmctrl,
# a sound server with a null sink, setpriv when root.
set -uo pipefail
zemiko_built="$(realpath "$1")"
zemiko="$zemiko_built"
repo="$2"
play="$(cd "$(dirname "$1")/.." && pwd)/tests/tools/zemiko_play"
source "$(dirname "$0")/lib/session.bash"

pactl list short sinks 2>/dev/null | grep -q $'\tnull\t' ||
    fail "no sound server with a null sink (scripts/services.sh starts one)"

work="$(mktemp -d)"
keeper="" module=""
cleanup() {
    finish
    [ -n "$keeper" ] && kill "$keeper" 2>/dev/null
    [ -n "$module" ] && pactl unload-module "$module"
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
cp -r "$repo/media" "$work/media"
chmod -R a+rX "$work/media"
picture="$work/media/IMAGE/AYI.jpg"
sound="$work/media/WAVE/AYI.wav"
cp "$picture" "$work/picture" && cp "$sound" "$work/sound"

# A socket of the sound server that an ordinary user may use too.
module="$(pactl load-module module-native-protocol-unix auth-anonymous=1 socket="$work/pulse")"
export PULSE_SERVER="unix:$work/pulse"
# The null sink renders ahead while idle; a silent stream keeps it in step.
pacat -d null --format=s16le --rate=44100 --channels=1 --latency-msec=20 </dev/zero &
keeper=$!

# Each fault takes the file it replaces and what the right file holds in its place.
fault_missing() { rm -f "$1"; }
fault_unreadable() { chmod 000 "$1"; }
fault_directory() { rm -f "$1" && mkdir "$1"; }
fault_fifo() { rm -f "$1" && mkfifo "$1"; }
fault_device() { rm -f "$1" && ln -s /dev/zero "$1"; }
fault_sparse() { rm -f "$1" && truncate -s 2G "$1"; }
fault_loop() { rm -f "$1" && ln -s "$(basename "$1")" "$1"; }
fault_garbage() { rm -f "$1" && yes 'not a picture, not a sound' | head -c 4096 >"$1"; }
fault_truncated() { head -c $(($(stat -c %s "$2") / 2)) "$2" >"$1.part" && mv "$1.part" "$1"; }
# A recording where a picture belongs and the other way round.
fault_wrong_format() {
    if [ "$1" = "$picture" ]; then cp "$work/sound" "$1"; else cp "$work/picture" "$1"; fi
}
restore() { rm -rf "$1" && cp "$2" "$1" && chmod a+r "$1"; }

# The board's first cell: its letter at 0,0 (111 x 59), its picture below at
# 0,61 (111 x 95); the panel's 2,2 is the client's 2,2. A spot clear of the cells.
letter=(57 30) cell_picture=(57 110) clear=(450 700)

point() { xdotool mousemove --window "$board_id" "$1" "$2"; }
reports() { [ "$(count "$menu")" -ge 2 ]; }

# Pointing at the letter loads the picture: the report must come up, then it
# is closed with the pointer off the cells.
picture_row() {
    local name="$1"
    point "${clear[@]}"
    sleep 0.2
    point "${letter[@]}"
    wait_for "the report for a $name picture" 1 alive reports
    point "${clear[@]}"
    xdotool key --clearmodifiers Return
    wait_for "the report for a $name picture closed" 5 alive shown "$menu"
    echo "PASS: $name picture gives its report"
}

# Clicks the cell's picture, which plays its recording, and measures the
# second after: milliseconds of 880 Hz, of 1318.5 Hz and of other sound.
record_click() {
    local recorder
    parec -d null.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
        >"$work/rec.raw" &
    recorder=$!
    sleep 0.3
    point "${cell_picture[@]}"
    xdotool click 1
    sleep 1
    kill "$recorder"
    wait "$recorder" 2>/dev/null
    "$play" --measure "$work/rec.raw" 880 1318.5
}

# A click on the cell's picture plays the recording: within a second the
# default sound's two tones (1318.5 Hz, then 880 Hz) reach the sink.
sound_row() {
    local name="$1" figures low high other
    point "${clear[@]}"
    figures="$(record_click)"
    read -r low high other < <(echo "$figures" | sed 's/[a-z]*=//g')
    # Both tones at least begun within the second; a loaded machine may start late.
    ((low >= 20 && high >= 20 && other <= 100)) ||
        fail "no default sound within a second for a $name recording ($figures ms)"
    echo "PASS: $name recording plays the default sound ($figures ms)"
}

# The right files first: no report, and the recording itself rather than the
# default sound, so that the rows below could fail.
control_row() {
    local figures low high other
    point "${clear[@]}"
    sleep 0.2
    point "${letter[@]}"
    sleep 1
    reports && fail "a report for the right picture"
    point "${clear[@]}"
    figures="$(record_click)"
    read -r low high other < <(echo "$figures" | sed 's/[a-z]*=//g')
    ((other >= 300)) || fail "the recording did not play ($figures ms)"
    echo "PASS: the right files give no report and their recording ($figures ms)"
}

# A hidden window's menu button brings it up, and the board's brings it back.
answers() {
    open_module handwriting "$handwriting" >/dev/null
    board_id="$(open_module board "$board")"
    xdotool windowactivate --sync "$board_id"
}

run_rows() {
    local name
    start_program "$work/media"
    board_id="$(visible "$board")"
    xdotool windowactivate --sync "$board_id"
    control_row
    for name in "$@"; do
        "fault_$name" "$picture" "$work/picture"
        picture_row "$name"
        restore "$picture" "$work/picture"
        "fault_$name" "$sound" "$work/sound"
        sound_row "$name"
        restore "$sound" "$work/sound"
        answers
    done
    end_program
}

# The numbers window loads a digit's GIF on its click. 7.gif cut short at
# several points: a click on 3, then on 7, brings up the report, and the
# picture is left empty (the chart shows through), never the picture of 3
# beside 7. The whole 7 first, which gives no report and a picture other than
# 3's, so that the rows could fail.
digit() { xdotool mousemove $((nx + 4 + 2 + 26)) $((ny + 4 + 2 + 31 * (19 - $1) + 15)) click 1; }
# A fingerprint of what the picture at 283,148 (447 x 315) shows.
digit_picture() {
    import -window root -crop "447x315+$((nx + 283))+$((ny + 148))" -depth 8 rgb:- 2>/dev/null |
        md5sum
}
showing() { [ "$(digit_picture)" = "$1" ]; }
not_showing() { ! showing "$1"; }

cut_gif_rows() {
    local seven="$work/media/IMAGE/7.gif" three percent
    cp "$seven" "$work/seven"
    start_program "$work/media"
    numbers_id="$(open_module numbers "$numbers")"
    xdotool windowactivate --sync "$numbers_id"
    read -r nx ny < <(client_origin "$numbers_id")
    digit 3
    sleep 1
    three="$(digit_picture)"
    digit 7
    sleep 1
    reports && fail "a report for the whole 7.gif"
    showing "$three" && fail "the pictures of 3 and 7 look alike"
    for percent in 10 33 50 90; do
        head -c $(($(stat -c %s "$work/seven") * percent / 100)) "$work/seven" >"$seven"
        digit 3
        wait_for "the picture of 3" 2 alive showing "$three"
        digit 7
        wait_for "the report for 7.gif cut to $percent %" 1 alive reports
        xdotool key --clearmodifiers Return
        wait_for "the report for 7.gif cut to $percent % closed" 5 alive shown "$menu"
        wait_for "the picture of 3 gone after 7.gif cut to $percent %" 2 alive not_showing "$three"
        echo "PASS: 7.gif cut to $percent % gives its report and leaves the picture empty"
    done
    restore "$seven" "$work/seven"
    end_program
}

# A hidden window decodes its start picture when first shown. The calendar's,
# whole in every segment but without its quantisation tables (made comments),
# cannot be decoded then: its report must come, not a blank picture.
undecodable_start_row() {
    local start="$work/media/IMAGE/AY.jpg"
    cp "$start" "$work/start"
    perl -0777 -pe 's/\xFF\xDB/\xFF\xFE/g' "$work/start" >"$start"
    start_program "$work/media"
    sleep 1
    # Reported at start-up or at the first show: either will do.
    reports || xdotool mousemove --window "$menu_id" $((menu_button[calendar] + 50)) 62 click 1
    wait_for "the report for the calendar's start picture" 5 alive reports
    xdotool key --clearmodifiers Return
    wait_for "the report for the calendar's start picture closed" 5 alive shown "$menu"
    restore "$start" "$work/start"
    answers
    end_program
    echo "PASS: an undecodable start picture of a hidden window gives its report"
}

run_rows missing directory fifo device sparse loop garbage truncated wrong_format
cut_gif_rows
undecodable_start_row
if [ "$(id -u)" -eq 0 ]; then
    # The program as "nobody", with a home and runtime folder of its own.
    mkdir -m 700 "$work/home" && chown 65534:65534 "$work/home"
    printf '#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=%s XDG_RUNTIME_DIR=%s %s\n' \
        "$work/home" "$work/home" "$zemiko_built" >"$work/as-nobody"
    chmod 755 "$work/as-nobody"
    zemiko="$work/as-nobody"
fi
run_rows unreadable
echo "PASS"
