#!/usr/bin/env bash
# Formats every C++ source and header that git tracks with the repository's .clang-format
# (templates that CMake fills in are left as they are).
#   tools/format.sh          rewrites the files in place
#   tools/format.sh --check  changes nothing and fails on any drift (the test command runs it)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
if [[ "${1:-}" == "--check" ]]; then
    mode=(--dry-run --Werror)
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format "${mode[@]}"
