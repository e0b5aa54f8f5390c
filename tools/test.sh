#!/usr/bin/env bash
# Installs what is missing, builds Elemra with its tests and runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-dependencies.sh --tests
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure --timeout 600
