# shellcheck shell=bash
# Sourced by the shell tests' common parts (end_to_end.sh, packaging/common.sh).

# Skips the test (exit 77, which CTest counts as skipped) where a tool is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (tools/install-dependencies.sh --tests)"
            exit 77
        fi
    done
}
