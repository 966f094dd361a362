# Starts a virtual display with a window manager and a PulseAudio server with a
# null sink, each only if none is running; sourced by the test script, which
# calls stop_services on exit to end what was started here.

started_pids=()
started_pulse=""

has_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

quietly() { "$@" >/dev/null 2>&1; }

# Waits up to the given seconds for a check to pass; says which service did not
# answer. await_running gives up at once when the given process has ended.
await() { await_running "$1" "$2" "" "${@:3}"; }
await_running() {
    local what="$1" limit="$2" pid="$3"
    shift 3
    local tries=$((limit * 10))
    until "$@"; do
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            echo "services: $what ended before it answered" >&2
            return 1
        fi
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "services: $what did not answer within ${limit}s" >&2
            return 1
        fi
        sleep 0.1
    done
}

# The screen's size is display_size (WxH), 1280x1024 unless the caller sets it.
start_display() {
    if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
        # Xvfb picks a free display number and writes it once it listens.
        local number
        number="$(mktemp)"
        Xvfb -displayfd 3 -screen 0 "${display_size:-1280x1024}x24" -nolisten tcp 3>"$number" \
            >/dev/null 2>&1 &
        started_pids+=($!)
        await "the virtual display (Xvfb)" 30 test -s "$number" || return 1
        export DISPLAY=":$(head -n 1 "$number")"
        rm -f "$number"
        await "the virtual display (Xvfb) on $DISPLAY" 30 quietly xdpyinfo || return 1
    fi
    if ! has_window_manager; then
        # The first start after installing packages can be slow: allow for it.
        # A window manager that ended early is started once more, and what it
        # said is shown if it still does not answer.
        local log attempt manager
        log="$(mktemp)"
        for attempt in 1 2; do
            openbox >"$log" 2>&1 &
            manager=$!
            started_pids+=($manager)
            await_running "the window manager (openbox) on $DISPLAY" 60 $manager has_window_manager &&
                break
            kill "$manager" 2>/dev/null
            [ "$attempt" -eq 2 ] && { sed 's/^/openbox: /' "$log" >&2; rm -f "$log"; return 1; }
        done
        rm -f "$log"
        # Managing windows needs the client list the tests read, not only the check window.
        await "the window manager's client list on $DISPLAY" 30 has_client_list || return 1
    fi
}

has_client_list() {
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_CLIENT_LIST
}

start_sound() {
    if pactl info >/dev/null 2>&1; then return; fi
    # As root PulseAudio wants a runtime folder of its own.
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/zemiko-pulse.XXXXXX)}"
    chmod 700 "$XDG_RUNTIME_DIR"
    local flags=(--daemonize=yes --exit-idle-time=-1 --disable-shm=yes -n
        --load=module-native-protocol-unix --load=module-null-sink)
    [ "$(id -u)" -eq 0 ] && flags+=(--system=no)
    pulseaudio "${flags[@]}" >/dev/null 2>&1 && started_pulse=yes
    await "the sound server (PulseAudio)" 30 quietly pactl info || return 1
    await "the sound server's null sink" 10 quietly pactl set-default-sink null || return 1
}

stop_services() {
    [ -n "$started_pulse" ] && pulseaudio --kill >/dev/null 2>&1
    local i
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        # One may have ended already (a window manager started twice); under
        # the caller's set -e the failed kill would end the script with status 1.
        kill "${started_pids[i]}" 2>/dev/null || true
    done
    return 0
}
