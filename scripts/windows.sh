#!/usr/bin/env bash
# Builds Zemiko for 64-bit Windows on Debian 12 and tests it under Wine.
#   scripts/windows.sh         installs what is missing; builds Qt for Windows (once:
#                              it is kept in a cache folder and reused), zemiko.exe and
#                              its unit suites; leaves the installer, the MSI and the
#                              portable zip in build-windows/packages/; runs the Wine tests
#   scripts/windows.sh qt      only Qt for Windows, built or reused
#   scripts/windows.sh print-qt-dir
#                              the folder Qt for Windows is (or will be) kept in
# ZEMIKO_QT_CACHE chooses the cache folder (default ~/.cache/zemiko).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/scripts/windows-qt.sh"

stage="${1:-all}"
case "$stage" in
print-qt-dir)
    echo "$qt_dir"
    exit 0
    ;;
qt)
    "$top/scripts/setup.sh" windows
    build_qt
    exit 0
    ;;
all) ;;
*)
    echo "usage: scripts/windows.sh [qt|print-qt-dir]" >&2
    exit 2
    ;;
esac

"$top/scripts/setup.sh" windows
build_qt
build="$top/build-windows"
# A build folder made with another Qt for Windows keeps that one's paths in its cache.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qF "Qt6_DIR:PATH=$qt_dir/" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-Werror \
    -DCMAKE_TOOLCHAIN_FILE="$top/packaging/windows/mingw-toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$qt_dir/build" -DZEMIKO_QT_SOURCE_DIR="$qt_dir/src" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
cmake --build "$build"
rm -rf "$build/packages"
(cd "$build" && cpack -B "$build/packages" >/dev/null)
# Only the three files users get; CPack leaves its work folder and a
# description of the MSI's staging beside them.
rm -rf "$build/packages/_CPack_Packages" "$build/packages/"*.json
ls -l "$build/packages"

source "$top/scripts/services.sh"
trap stop_services EXIT
start_display || exit 1
start_sound || exit 1
cd "$build"
ctest --output-on-failure --timeout 600
