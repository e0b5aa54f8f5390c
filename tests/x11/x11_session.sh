# shellcheck shell=bash
# Sourced by the X11 scenarios: a private X server with a window manager, on which the program
# is started as a user would start it (tests/end_to_end.sh). x11_windows.sh finds the
# program's windows and sends them real input.

set -euo pipefail

# shellcheck source=tests/end_to_end.sh
source "$(dirname "${BASH_SOURCE[0]}")/../end_to_end.sh"

# shellcheck disable=SC2034
readonly end_to_end_wait_seconds=${ELEMRA_X11_WAIT_SECONDS:-20}
# A scenario may set another screen size before sourcing this file.
readonly x11_screen_width=${x11_screen_width:-1280}
readonly x11_screen_height=${x11_screen_height:-1024}

window_manager_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# Starts Xvfb on a free display of its own choosing, then openbox with its stock
# configuration (Alt+F4 closes the active window).
start_desktop() {
    require_tools Xvfb openbox xdotool xwininfo xprop
    Xvfb -displayfd 3 -screen 0 "${x11_screen_width}x${x11_screen_height}x24" -nolisten tcp \
        3>"$session_dir/display" 2>"$session_dir/xvfb.log" &
    helpers+=($!)
    poll "Xvfb to report its display number" test -s "$session_dir/display"
    DISPLAY=":$(<"$session_dir/display")"
    export DISPLAY
    XDG_CONFIG_HOME="$session_dir/config" XDG_CACHE_HOME="$session_dir/cache" \
        openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
    helpers+=($!)
    poll "openbox to manage the screen" window_manager_ready
}

# shellcheck source=tests/x11/x11_windows.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11_windows.sh"
