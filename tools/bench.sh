#!/usr/bin/env bash
# Builds Elemra with its benchmarks and runs them all: the in-process ones on the offscreen
# platform, then the whole-process ones under Xvfb and openbox, side by side with the floor
# programs, and prints the table of figures.
#
#   ./tools/bench.sh [ROUNDS]     ROUNDS of the whole-process runs, 11 unless given
#   BENCH_DISPLAY=:42 ./tools/bench.sh    another display number than :41
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-11}
display=${BENCH_DISPLAY:-:41}
build=build-bench

./tools/install-dependencies.sh --tests
# The whole-process driver watches drawing (DAMAGE) and sends input (XTEST) itself.
if ! pkg-config --exists xcb-damage xcb-xtest; then
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        libxcb-damage0-dev libxcb-xtest0-dev
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DELEMRA_BUILD_BENCHMARKS=ON \
    -DELEMRA_BUILD_TOOLS=OFF -DELEMRA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2

echo "== In-process benchmarks"
"$build/bench/elemra_lookup_bench"
QT_QPA_PLATFORM=offscreen "$build/bench/elemra_window_bench"

echo "== Whole-process benchmarks on display $display"
# A screen large enough that the centred windows never cover the chart's cells.
Xvfb "$display" -screen 0 3200x2000x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
openbox=
cleanup() {
    [[ -n $openbox ]] && kill "$openbox" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
openbox >/dev/null 2>&1 &
openbox=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
env -u QT_QPA_PLATFORM "$build/bench/elemra_session_bench" \
    --program "$build/app/elemra" \
    --window-floor "$build/bench/elemra_window_floor" \
    --picture-floor "$build/bench/elemra_picture_floor" \
    --rounds "$rounds" --samples "$build/session-samples.csv"
