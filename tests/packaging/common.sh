# shellcheck shell=bash
# Sourced by each packaging test: the skip for a missing tool, a scratch directory removed on
# exit, and failures collected so that one run reports them all.
set -euo pipefail

# shellcheck source=tests/require_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../require_tools.sh"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Compares what was found with what was expected and names the check.
expect_equal() {
    if [[ "$2" != "$3" ]]; then
        fail "$1: expected '$3', found '$2'"
    fi
}

finish() {
    if ((failures > 0)); then
        exit 1
    fi
    echo "PASS"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Builds the Debian package from the build directory $1 with CPack into the scratch
# directory, and sets `deb` to its path.
build_deb() {
    cpack -G DEB --config "$1/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
        { cat "$scratch/cpack.log"; exit 1; }
    local debs=("$scratch"/out/*.deb)
    if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
        fail "expected one package, found: ${debs[*]}"
        finish
    fi
    deb=${debs[0]}
}
