# Shared by the tests of the installed and the portable program: where the
# build is, and one run through a start script that must find the media.
# Sourced after lib/session.bash, or after a `fail` of its own where only the
# build folder is wanted.

# The build folder: the one above the program that holds CMakeCache.txt.
build_folder() {
    local folder
    folder="$(dirname "$(realpath "$1")")"
    until [ -f "$folder/CMakeCache.txt" ]; do
        [ "$folder" = / ] && fail "no build folder above $1"
        folder="$(dirname "$folder")"
    done
    echo "$folder"
}

# Fails unless every command named is there.
need() {
    local command
    for command in "$@"; do
        command -v "$command" >/dev/null || fail "$command is missing (scripts/setup.sh installs it)"
    done
}

# Fails unless a folder holds every picture and recording of the media folder.
media_files() { (cd "$1" && find IMAGE WAVE -type f | sort); }
same_media() {
    diff <(media_files "$repo/media") <(media_files "$1") >&2 ||
        fail "$1 does not hold the media folders as they are in the repository"
}

# No window but the two start windows: a picture or sound that cannot be read
# brings up an error report, which carries the main menu's caption.
no_error_report() {
    shown "$menu" || fail "an error report is up: $1"
    [ "$(xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null | wc -l)" -eq "$2" ] ||
        fail "not exactly $2 windows: $1"
}

# Starts a start script from an unrelated folder and checks that the program
# finds its media: both start windows and no error report (the handwriting and
# calendar windows read pictures from IMAGE while they are created), then the
# calendar's January picture, read from IMAGE on the click.
run_through() {
    local launcher="$1" elsewhere="$2"
    zemiko="$launcher"
    start_program "$elsewhere"
    sleep 0.5
    no_error_report "at start" 2
    local calendar_id ox oy
    calendar_id="$(open_module calendar "$calendar")"
    read -r ox oy < <(client_origin "$calendar_id")
    # The month panel at 21,100, its first button at 1,32 (122 x 48); Image1 at 430,12.
    picture() {
        import -window root -crop "447x317+$((ox + 430))+$((oy + 12))" -depth 8 rgb:- 2>/dev/null |
            md5sum
    }
    local before
    before="$(picture)"
    changed() { [ "$(picture)" != "$before" ]; }
    xdotool mousemove $((ox + 21 + 1 + 60)) $((oy + 100 + 32 + 24)) click 1
    wait_for "January's picture in the calendar" 5 alive changed
    sleep 0.3
    no_error_report "after January's picture" 2
    end_program
}
