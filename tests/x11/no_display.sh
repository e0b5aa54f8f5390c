#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line on standard error
# and ends with status 1, instead of Qt's abort and its advice to reinstall.
#   no_display.sh path/to/elemra
set -euo pipefail
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display number that no X server here listens on.
free_display() {
    local n
    for n in $(seq 250 299); do
        if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
            echo ":$n"
            return
        fi
    done
    fail "no free display number"
}
wrong=$(free_display)
readonly tail_text="Elemra is a desktop program: start it in a graphical session"

# Runs the program with the environment "$@" (nothing else of the desktop's) and checks that
# it prints exactly the line for reason $reason and ends with 1.
expect_no_display() {
    local reason=$1
    shift
    local status=0
    env -i PATH="$PATH" HOME="$dir" XDG_RUNTIME_DIR="$dir" "$@" timeout 20 "$program" \
        >"$dir/out" 2>"$dir/err" || status=$?
    [[ $status -eq 1 ]] || fail "with $*: status $status, not 1; stderr: $(cat "$dir/err")"
    [[ ! -s "$dir/out" ]] || fail "with $*: wrote to standard output: $(cat "$dir/out")"
    local expected="elemra: cannot open a display ($reason); $tail_text"
    [[ "$(cat "$dir/err")" == "$expected" ]] ||
        fail "with $*: stderr is '$(cat "$dir/err")', not '$expected'"
    echo "ok: $* -> $reason"
}

expect_no_display "DISPLAY is not set"
expect_no_display "DISPLAY is not set" XDG_SESSION_TYPE=x11
expect_no_display "DISPLAY is not set" QT_QPA_PLATFORM=xcb
expect_no_display "no X server answers on DISPLAY=$wrong" DISPLAY="$wrong"
expect_no_display "no X server answers on DISPLAY=$wrong" DISPLAY="$wrong" QT_QPA_PLATFORM=xcb \
    WAYLAND_DISPLAY=elemra-none
expect_no_display "no Wayland compositor answers on WAYLAND_DISPLAY=elemra-none" \
    WAYLAND_DISPLAY=elemra-none XDG_SESSION_TYPE=wayland
expect_no_display "no Wayland compositor answers on WAYLAND_DISPLAY=elemra-none" \
    DISPLAY="$wrong" WAYLAND_DISPLAY=elemra-none QT_QPA_PLATFORM=wayland
