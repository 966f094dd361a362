# Qt for Windows, cross-built from Debian's own Qt source with Debian's MinGW-w64;
# sourced by scripts/windows.sh. Debian ships no Qt for MinGW, and the host's Qt
# tools (moc, rcc, uic) must be the same version, so the source is the very
# version of qt6-base-dev installed here, with Debian's patches.
#
# Shared libraries, not static: Qt is LGPL, and with its DLLs beside the
# program the user can replace them; the program itself stays small.
#
# Only what the program and its tests use is built. Features the program never
# touches are off, which also keeps the build short enough to run on every
# change. HarfBuzz is off: the program writes Azerbaijani Latin text only,
# all of it precomposed letters that need no shaping, and HarfBuzz alone is an
# eighth of the build.

qt_host_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
qt_configure=(
    -release -shared -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -opengl desktop -no-dbus -no-harfbuzz
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype
)
# Off: what the program never uses (graphicsview it does: the module windows'
# view that draws them smaller on small screens).
qt_features_off=(
    sql network printsupport concurrent xml sharedmemory systemsemaphore
    pdf textodfwriter textmarkdownreader textmarkdownwriter
    systemtrayicon sessionmanager undocommand undostack undogroup undoview
    mdiarea wizard splashscreen
    filedialog colordialog fontdialog progressdialog errormessage
    columnview listwidget treewidget tablewidget textbrowser syntaxhighlighter
    lcdnumber dial keysequenceedit fontcombobox toolbox
    style_stylesheet style_fusion
    # Debian's source leaves out the tablet header (wintab.h).
    tabletevent
)
# The Qt modules and plugins the program and its unit suites link or load.
qt_targets=(
    Core Gui Widgets Test
    QWindowsIntegrationPlugin QOffscreenIntegrationPlugin QWindowsVistaStylePlugin
    QGifPlugin QJpegPlugin lib/libQt6EntryPoint.a
)

qt_cache="${ZEMIKO_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zemiko}"
qt_key="$(printf '%s\n' "$qt_host_version" "${qt_configure[*]}" "${qt_features_off[*]}" \
    "${qt_targets[*]}" "$(cat "$top/packaging/windows/mingw-toolchain.cmake")" |
    sha256sum | cut -c1-12)"
qt_dir="$qt_cache/qt-windows-${qt_host_version%%+*}-$qt_key"

# Debian's source of the installed Qt, with its patches, from a private apt
# source list: the machine's own sources stay as they are.
fetch_qt_source() {
    local work="$1" apt="$1/apt"
    mkdir -p "$apt/sources.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    cat >"$apt/sources.d/debian-source.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
EOF
    local options=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$apt/sources.d"
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)")
    apt-get "${options[@]}" -qq update
    (cd "$work" && apt-get "${options[@]}" -qq source --download-only "qt6-base=$qt_host_version")
    dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/src" >/dev/null
}

build_qt() {
    if [ -f "$qt_dir/complete" ]; then
        echo "Qt for Windows: reusing $qt_dir"
        return
    fi
    if [ -z "$qt_host_version" ]; then
        echo "Qt for Windows: qt6-base-dev is not installed" >&2
        return 1
    fi
    echo "Qt for Windows: building $qt_host_version into $qt_dir"
    # Qt writes its build paths into its own CMake files, so it is built
    # where it stays; "complete" marks a build that finished.
    local work="$qt_dir" started=$SECONDS
    rm -rf "$work"
    mkdir -p "$work/build"
    fetch_qt_source "$work"
    # Qt's CMake files remember the toolchain file: a copy of their own, so
    # that the build outlives the clone it came from.
    cp "$top/packaging/windows/mingw-toolchain.cmake" "$work/"
    local features=() feature
    for feature in "${qt_features_off[@]}"; do features+=("-DFEATURE_$feature=OFF"); done
    (cd "$work/build" && "$work/src/configure" "${qt_configure[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$work/mingw-toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${features[@]}") \
        >"$work/configure.log" 2>&1 || {
        tail -n 40 "$work/configure.log" >&2
        return 1
    }
    ninja -C "$work/build" "${qt_targets[@]}" >"$work/build.log" 2>&1 || {
        grep -B 5 -A 20 -m 3 'FAILED\|error:' "$work/build.log" >&2
        return 1
    }
    # The build folder is used in place (no install step); its generated
    # headers point into the source, so both stay.
    echo "$((SECONDS - started)) s" >"$work/complete"
    echo "Qt for Windows: built in $((SECONDS - started)) s"
}
