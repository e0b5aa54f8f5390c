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
require_screen_reader_tools

here=$(dirname "$0")
windows() {
    "$atspi_python" "$here/windows.py" "$@" || fail "$*"
}
# The screen as weston shows it, kept where ELEMRA_WAYLAND_SHOTS asks for it.
shot() {
    shoot "$session_dir/screen.png"
    keep_shot "$session_dir/screen.png" "native-$1"
}

start_weston "$2"
start_accessibility_bus

unset DISPLAY
export QT_QPA_PLATFORM=wayland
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
