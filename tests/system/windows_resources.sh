#!/usr/bin/env bash
# The Windows resource scripts of the program and of the media check, each
# compiled with the MinGW resource compiler and read back: every entry of the
# version record, the icon and the manifest.
# Qt for Windows cannot be built here, so this is what proves the script.
# Arguments: the program, the repository root. Needs x86_64-w64-mingw32-windres.
set -uo pipefail
zemiko="$(realpath "$1")"
repo="$2"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
windres=x86_64-w64-mingw32-windres
command -v "$windres" >/dev/null || fail "$windres is missing (scripts/setup.sh installs it)"
command -v cpp >/dev/null || fail "cpp is missing"
source "$(dirname "$0")/lib/installed.bash"
build="$(build_folder "$zemiko")"
maker="$(sed -n 's/^ZEMIKO_MAKER:STRING=//p' "$build/CMakeCache.txt")"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Arguments: the script's name, then its file description, internal name and comment.
check_resources() {
    local script="$1" description="$2" name="$3" comments="$4"
    # The C preprocessor of the build machine stands in for MinGW's.
    "$windres" --preprocessor=cpp -i "$build/packaging/$script" -o "$scratch/out.res" -O res ||
        fail "the resource script $script does not compile"
    "$windres" -i "$scratch/out.res" -O rc >"$scratch/back.rc" || fail "cannot read $script's resources back"
    # windres writes wide characters as \xHHHH or octal escapes: back to UTF-8.
    perl -CS -pe 's/\\x([0-9a-fA-F]{4})/chr hex $1/ge; s/\\([0-7]{3})/chr oct $1/ge; s/L"/"/g' \
        "$scratch/back.rc" >"$scratch/text.rc"

    local expected=(
        'FILEVERSION 2, 2, 1, 0'
        'PRODUCTVERSION 2, 2, 1, 0'
        'FILEOS 0x4'
        'FILETYPE 0x1'
        'BLOCK "040904E4"'
        "VALUE \"CompanyName\", \"$maker\""
        "VALUE \"FileDescription\", \"$description\""
        'VALUE "FileVersion", "2.2.1.0"'
        "VALUE \"InternalName\", \"$name\""
        "VALUE \"OriginalFilename\", \"$name.exe\""
        'VALUE "ProductName", "Zemiko"'
        'VALUE "ProductVersion", "2.2.1.0"'
        "VALUE \"Comments\", \"$comments\""
        'VALUE "Translation", 0x409, 1252'
        # The icon group: one 48 x 48 image, 32 bits a pixel.
        '"\060\060\000\000", 1, 32,'
        # The manifest, resource type 24.
        '1 24 /* RT_MANIFEST */'
        'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""'
        '<dpiAware xmlns=""http://schemas.microsoft.com/SMI/2005/WindowsSettings"">True/PM</dpiAware>'
        '<requestedExecutionLevel level=""asInvoker"" uiAccess=""false""/>'
        '<supportedOS Id=""{e2011457-1546-43c5-a5fe-008deee3d3f0}""/>' # Vista
        '<supportedOS Id=""{35138b9a-5d96-4fbd-8e2d-a2440225f93a}""/>' # 7
        '<supportedOS Id=""{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}""/>' # 8
        '<supportedOS Id=""{1f676c76-80e1-4239-95bb-83d0f6d0da78}""/>' # 8.1
        '<supportedOS Id=""{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}""/>' # 10
    )
    local missing=0 line
    for line in "${expected[@]}"; do
        if ! grep -qF -- "$line" "$scratch/text.rc" && ! grep -qF -- "$line" "$scratch/back.rc"; then
            echo "not in the compiled resources of $script: $line" >&2
            missing=1
        fi
    done
    [ "$(grep -c '^ *VALUE "' "$scratch/text.rc")" -eq 9 ] || fail "not exactly nine version entries in $script"
    if [ "$missing" -ne 0 ]; then
        sed -n "/VERSIONINFO/,/^END/p" "$scratch/text.rc" >&2
        fail "the resources of $script differ from what they must say"
    fi
}
check_resources zemiko.rc "ZEMIKO uşaqlar üçün Azərbaycan əlifbası" Zemiko \
    "Zemiko, Azerbaijani alphabet for children"
check_resources zemiko-check.rc "Zemiko media yoxlaması" zemiko-check \
    "Checks Zemiko's pictures and recordings"
echo "PASS"
