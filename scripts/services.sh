# Starts a virtual display with a window manager and a PulseAudio server with a
# null sink, each only if none is running; sourced by the test script, which
# calls stop_services on exit to end what was started here.

started_pids=()
started_pulse=""

has_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

quietly() { "$@" >/dev/null 2>&1; }

# Waits up to the given seconds for a check to pass; says which service did not answer.
await() {
    local what="$1" limit="$2"
    shift 2
    local tries=$((limit * 10))
    until "$@"; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "services: $what did not answer within ${limit}s" >&2
            return 1
        fi
        sleep 0.1
    done
}

start_display() {
    if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
        # Xvfb picks a free display number and writes it once it listens.
        local number
        number="$(mktemp)"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
        started_pids+=($!)
        await "the virtual display (Xvfb)" 30 test -s "$number" || return 1
        export DISPLAY=":$(head -n 1 "$number")"
        rm -f "$number"
        await "the virtual display (Xvfb) on $DISPLAY" 30 quietly xdpyinfo || return 1
    fi
    if ! has_window_manager; then
        # The first start after installing packages can be slow: allow for it.
        openbox >/dev/null 2>&1 &
        started_pids+=($!)
        await "the window manager (openbox) on $DISPLAY" 60 has_window_manager || return 1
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
        kill "${started_pids[i]}" 2>/dev/null
    done
    return 0
}
