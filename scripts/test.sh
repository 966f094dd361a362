#!/usr/bin/env bash
# Sets up, builds and runs every test: the headless unit suites, then the
# system tests on a virtual display with a window manager and a sound server.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
source "$top/scripts/services.sh"
trap stop_services EXIT
start_display || exit 1
start_sound || exit 1
cd "$top/build"
ctest --output-on-failure --timeout 300 "$@"
