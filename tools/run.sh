#!/usr/bin/env bash
# Installs what is missing, builds Elemra as the README says and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel --target elemra
exec ./build/app/elemra
