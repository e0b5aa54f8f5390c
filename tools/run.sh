#!/usr/bin/env bash
# Installs what is missing, builds Elemra and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-dependencies.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target elemra
exec ./build/app/elemra
