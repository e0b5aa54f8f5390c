#!/usr/bin/env bash
# Builds Elemra with its benchmarks and runs them all: the in-process ones on the offscreen
# platform, then the whole-process ones in a private X session with openbox (the one the X11
# tests use), Elemra interleaved with the floor programs and, where it is installed, the
# peer gperiodic; prints the table of figures.
#
#   ./tools/bench.sh [ROUNDS] [NAME=COMMAND...]
#       ROUNDS of the whole-process runs, 11 unless given; each NAME=COMMAND is one more build
#       of Elemra to interleave with the others, NAME starting with "elemra-", COMMAND its path
#       and any arguments separated by spaces ("elemra-de=build-bench/app/elemra --language de").
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=11
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    rounds=$1
    shift
fi
build="build-bench"

./tools/install-dependencies.sh --bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DELEMRA_BUILD_BENCHMARKS=ON \
    -DELEMRA_BUILD_TOOLS=OFF -DELEMRA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2

echo "== In-process benchmarks"
"$build/bench/elemra_lookup_bench"
QT_QPA_PLATFORM=offscreen "$build/bench/elemra_window_bench"

# A screen large enough that the centred windows never cover the chart's cells.
# shellcheck disable=SC2034 # read by x11_session.sh
x11_screen_width=3200 x11_screen_height=2000
# shellcheck source=tests/x11/x11_session.sh
source tests/x11/x11_session.sh
start_desktop
echo "== Whole-process benchmarks on display $DISPLAY"
programs=(elemra="$build/app/elemra" window_floor="$build/bench/elemra_window_floor"
          picture_floor="$build/bench/elemra_picture_floor")
if command -v gperiodic >/dev/null; then
    programs+=(gperiodic="$(command -v gperiodic)")
fi
env -u QT_QPA_PLATFORM "$build/bench/elemra_session_bench" --rounds "$rounds" \
    "${programs[@]}" "$@"
