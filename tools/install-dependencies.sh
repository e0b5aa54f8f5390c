#!/usr/bin/env bash
# Installs the Debian packages that building Elemra needs, and with --tests also those that
# its tests need. Packages already installed are left alone, so a prepared machine runs no
# apt-get at all.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev
          fonts-liberation fonts-dejavu-core fonts-crosextra-carlito fonts-urw-base35
          fonts-comic-neue fonts-lato fonts-open-sans fonts-texgyre fonttools)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(clang-format xvfb xauth openbox xdotool x11-utils imagemagick clang
               libclang-rt-14-dev libbenchmark-dev desktop-file-utils appstream
               binutils-mingw-w64-x86-64 dpkg-dev file at-spi2-core dbus-daemon
               python3-pyatspi orca weston xwayland qt6-wayland libweston-10-dev qt6ct
               xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$package")
    fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
