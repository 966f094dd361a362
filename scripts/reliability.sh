#!/usr/bin/env bash
# Reliability checks, run after scripts/test.sh: the library, the program and
# the unit suites built with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, into build-asan/) and every test run on them; each media fuzzer for
# a bounded time; a bounded storm of random input over all windows, with sound.
#   scripts/reliability.sh                    all of it, as CI runs it
#   scripts/reliability.sh storm EVENTS SEED  one storm of a chosen size, e.g.
#                                             100000 events for nights and releases
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$top/build-asan"
fuzz_seconds="${FUZZ_SECONDS:-60}"
storm_events="${STORM_EVENTS:-3000}"

# Leaks are checked at every exit, apart from those the file names; any
# undefined behaviour ends the run with its stack.
# LeakSanitizer 14 misreads the dynamic thread-local blocks of libraries loaded
# at run time (Qt's plugins) and its tracer crashes at exit; not tracking them
# (intercept_tls_get_addr=0) avoids that.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$top/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# With no session bus, Qt forks a dbus-launch helper while the program's other
# threads work; a sanitized process forked then can hang before it runs the
# helper. A bus address that refuses at once keeps Qt from forking at all.
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent"

build_sanitized() {
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DZEMIKO_SANITIZE=ON -DZEMIKO_FUZZ=ON >/dev/null
    cmake --build "$build"
}

# Each fuzzer starts from the repository's media and keeps what it learns in
# build-asan/corpus; a crash input lands in build-asan/findings and fails the
# run with the fuzzer's whole report. Paths are absolute: the harnesses change
# the current directory.
fuzz() {
    local name="$1" log="$build/$1.log"
    shift
    mkdir -p "$build/corpus/$name" "$build/findings"
    if "$build/tests/fuzz/$name" -max_total_time="$fuzz_seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
        "$build/corpus/$name" "$@" >"$log" 2>&1; then
        grep -E '^Done|stat::number_of_executed_units|cov:' "$log" | tail -n 3
    else
        cat "$log"
        return 1
    fi
}

storm() {
    STORM_EVENTS="$1" STORM_SEED="$2" bash "$top/tests/storm/storm.sh" "$build/src/zemiko" "$top"
}

"$top/scripts/setup.sh"
build_sanitized
source "$top/scripts/services.sh"
trap stop_services EXIT
start_display || exit 1
start_sound || exit 1

if [ "${1:-}" = storm ]; then
    storm "${2:-100000}" "${3:-$RANDOM}"
    exit
fi

# Packaging is checked by scripts/test.sh; a package of the sanitized build proves nothing more.
# A test that fails runs once more: LeakSanitizer's own tracer now and then crashes at
# exit on a loaded machine, and the sound timings run slow under the sanitizers. Both
# failures are printed all the same.
ctest --test-dir "$build" --output-on-failure --timeout 600 --repeat until-pass:2 \
    -E 'system_(package|portable|windows)'
fuzz fuzz_wave "$top/resources/wave" "$top/media/WAVE"
fuzz fuzz_picture "$top/media/IMAGE"
fuzz fuzz_gif "$top/resources/art/board" "$top/media/IMAGE"
# A few minutes of storm on a seed known to pass, so a red run means a change
# broke something; STORM_SEED draws another, which the storm prints first, so
# a finding can be repeated with "storm EVENTS SEED".
storm "$storm_events" "${STORM_SEED:-11}"
