#!/usr/bin/env bash
# Started where no display can be opened, or with a platform that Qt has no plugin for, the
# program says so in one line on standard error and ends with status 1, instead of Qt's abort
# and its advice to reinstall. The platforms that need no display keep working.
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
# it prints one line that starts with $1 on standard error and nothing else, and ends with 1.
expect_one_line() {
    local start=$1
    shift
    local status=0
    env -i PATH="$PATH" HOME="$dir" XDG_RUNTIME_DIR="$dir" "$@" timeout 20 "$program" \
        >"$dir/out" 2>"$dir/err" || status=$?
    [[ $status -eq 1 ]] || fail "with $*: status $status, not 1; stderr: $(cat "$dir/err")"
    [[ ! -s "$dir/out" ]] || fail "with $*: wrote to standard output: $(cat "$dir/out")"
    [[ $(wc -l <"$dir/err") -eq 1 && "$(cat "$dir/err")" == "$start"* ]] ||
        fail "with $*: stderr is '$(cat "$dir/err")', not one line starting '$start'"
    echo "ok: $* -> $(cat "$dir/err")"
}

# The line for reason $1 where no display can be opened, whole.
expect_no_display() {
    local reason=$1
    shift
    local expected="elemra: cannot open a display ($reason); $tail_text"
    expect_one_line "$expected" "$@"
    [[ "$(cat "$dir/err")" == "$expected" ]] || fail "with $*: more than '$expected'"
}

# With the environment "$@" the program starts and keeps running until it is stopped.
expect_running() {
    local status=0
    env -i PATH="$PATH" HOME="$dir" XDG_RUNTIME_DIR="$dir" "$@" timeout 5 "$program" \
        >"$dir/out" 2>"$dir/err" || status=$?
    [[ $status -eq 124 ]] || fail "with $*: ended with status $status; stderr: $(cat "$dir/err")"
    echo "ok: $* -> running"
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

readonly no_plugin='elemra: Qt has no platform plugin for'
expect_one_line "$no_plugin \"nonexistent\" (QT_QPA_PLATFORM or -platform); it has: " \
    QT_QPA_PLATFORM=nonexistent
expect_one_line "$no_plugin \";\" (QT_QPA_PLATFORM or -platform); it has: " QT_QPA_PLATFORM=";"
expect_running QT_QPA_PLATFORM=offscreen
expect_running QT_QPA_PLATFORM=minimal
