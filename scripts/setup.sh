#!/usr/bin/env bash
# Installs what building, running and testing Zemiko need on Debian 12;
# "setup.sh windows" adds what building for Windows and testing under Wine need.
set -euo pipefail

packages=(
    build-essential cmake ninja-build
    clang-14 clang libclang-rt-14-dev llvm
    util-linux procps python3
    qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev libpulse-dev libfontconfig-dev pkgconf
    fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth x11-utils xdotool openbox imagemagick
    wmctrl
    pulseaudio pulseaudio-utils sox
    dpkg-dev file lintian desktop-file-utils appstream binutils-mingw-w64-x86-64
)
if [ "${1:-}" = windows ]; then
    packages+=(
        g++-mingw-w64-x86-64-posix mingw-w64-tools xz-utils ca-certificates
        wine wine64 nsis msitools wixl zip unzip xclip
    )
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
