#!/usr/bin/env bash
# As a native Wayland client (QT_QPA_PLATFORM=wayland, no DISPLAY) the program runs from the
# splash to its farewell window and ends with success, printing nothing: no stream of
# warnings about what the compositor decides itself. The windows are observed through the
# accessibility bus, which lists them on every platform; weston's headless backend has no
# input devices, so the compositor's close request and the buttons' press actions stand in
# for the user's hand.
# Usage: native.sh PROGRAM CLOSE_WINDOW_MODULE
# shellcheck source=tests/wayland/weston_session.sh
source "$(dirname "$0")/weston_session.sh"
require_tools dbus-daemon /usr/libexec/at-spi-bus-launcher

here=$(dirname "$0")
python=python3
[[ -x /usr/bin/python3 ]] && python=/usr/bin/python3
if ! "$python" -c "import pyatspi" 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed (tools/install-dependencies.sh --tests)"
    exit 77
fi
windows() {
    "$python" "$here/windows.py" "$@" || fail "$*"
}
# The screen as weston shows it, kept where ELEMRA_WAYLAND_SHOTS asks for it.
shot() {
    shoot "$session_dir/screen.png"
    keep_shot "$session_dir/screen.png" "native-$1"
}

start_weston "$2"
dbus-daemon --session --nofork --print-address=3 3>"$session_dir/bus" 2>/dev/null &
helpers+=($!)
poll "the session bus" test -s "$session_dir/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session_dir/bus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$session_dir/atspi.log" 2>&1 &
helpers+=($!)

unset DISPLAY
export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$1"

step "the splash comes first"
windows showing "Elemra is starting"
shot splash

step "the splash hands over to the chart and the welcome window"
windows showing "$chart_title"
windows showing Welcome
windows hidden "Elemra is starting"
shot chart-welcome

step "\"Okkay!!!\" puts the welcome window away"
windows press Welcome "Okkay!!!"
windows hidden Welcome

step "the compositor's close request on the chart shows the farewell window"
close_with_compositor "$chart_title"
windows showing "$farewell_title"
windows hidden "$chart_title"
shot farewell

step "\"Close\" on the farewell window ends the program with success, having printed nothing"
windows press "$farewell_title" Close
expect_program_exit
expect_quiet_program
echo "PASS"
