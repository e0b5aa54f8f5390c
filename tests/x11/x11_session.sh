# shellcheck shell=bash
# Sourced by the end-to-end scenarios: a private X server with a window manager, the program
# started on it as a user would start it, and waits that poll against a deadline instead of
# sleeping. x11_windows.sh finds the program's windows and sends them real input.

set -euo pipefail

# shellcheck source=tests/end_to_end.sh
source "$(dirname "${BASH_SOURCE[0]}")/../end_to_end.sh"

# shellcheck disable=SC2034
readonly end_to_end_wait_seconds=${ELEMRA_X11_WAIT_SECONDS:-20}
# A scenario may set another screen size before sourcing this file.
readonly x11_screen_width=${x11_screen_width:-1280}
readonly x11_screen_height=${x11_screen_height:-1024}
# The program's own window titles, for the scenarios.
# shellcheck disable=SC2034
readonly chart_title="Elemra of Elements by Quillmere."
# shellcheck disable=SC2034
readonly farewell_title="Thank You for Using Elemra..."

x11_dir=$(mktemp -d)
x11_helpers=()
app_pid=""

fail() {
    echo "FAIL: $*" >&2
    if [[ -n "$app_pid" && -s "$x11_dir/app.log" ]]; then
        echo "--- the program's output:" >&2
        cat "$x11_dir/app.log" >&2
    fi
    exit 1
}

x11_cleanup() {
    local status=$?
    if [[ -n "$app_pid" ]]; then
        kill "$app_pid" 2>/dev/null || true
    fi
    local i
    for ((i = ${#x11_helpers[@]} - 1; i >= 0; i--)); do
        kill "${x11_helpers[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$x11_dir"
    exit "$status"
}
trap x11_cleanup EXIT

require_tools() {
    local tool
    for tool in Xvfb openbox xdotool xwininfo xprop; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (tools/install-dependencies.sh --tests)"
            exit 77
        fi
    done
}

window_manager_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# Starts Xvfb on a free display of its own choosing, then openbox with its stock
# configuration (Alt+F4 closes the active window).
start_desktop() {
    require_tools
    Xvfb -displayfd 3 -screen 0 "${x11_screen_width}x${x11_screen_height}x24" -nolisten tcp \
        3>"$x11_dir/display" 2>"$x11_dir/xvfb.log" &
    x11_helpers+=($!)
    poll "Xvfb to report its display number" test -s "$x11_dir/display"
    DISPLAY=":$(<"$x11_dir/display")"
    export DISPLAY
    XDG_CONFIG_HOME="$x11_dir/config" XDG_CACHE_HOME="$x11_dir/cache" \
        openbox --sm-disable >"$x11_dir/openbox.log" 2>&1 &
    x11_helpers+=($!)
    poll "openbox to manage the screen" window_manager_ready
}

start_program() {
    "$1" >"$x11_dir/app.log" 2>&1 &
    app_pid=$!
}

# Waits for the program to end by itself and checks that it reports success.
expect_program_exit() {
    poll "the program to end" program_ended
    local status=0
    wait "$app_pid" || status=$?
    [[ $status -eq 0 ]] || fail "the program ended with status $status"
    app_pid=""
}

# shellcheck source=tests/x11/x11_windows.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11_windows.sh"
