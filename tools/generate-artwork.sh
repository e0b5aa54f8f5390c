#!/bin/sh
# Builds the artwork generator on its own and redraws every picture under assets/.
# Needs Qt 6 (Gui) and the font packages fonts-liberation, fonts-urw-base35,
# fonts-comic-neue and fonts-crosextra-carlito.
set -eu
tools=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$tools")
build=${ELEMRA_ARTWORK_BUILD:-$root/build-artwork}
cmake -S "$tools" -B "$build" >/dev/null
cmake --build "$build" --target elemra_artwork -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/elemra_artwork" "$root/assets"
