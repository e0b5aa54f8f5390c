#!/bin/sh
# Builds the artwork generator and redraws every picture under assets/.
#   tools/generate-artwork.sh [BUILD]     BUILD is the build directory, build unless given
# It needs Qt 6 and the font packages fonts-liberation, fonts-urw-base35, fonts-comic-neue
# and fonts-crosextra-carlito (tools/install-dependencies.sh installs them).
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --parallel --target elemra_artwork >/dev/null
QT_QPA_PLATFORM=offscreen "$build/tools/elemra_artwork" assets
