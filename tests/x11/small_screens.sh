#!/usr/bin/env bash
# On a screen of WIDTHxHEIGHT at scale factor SCALE, every window's frame, title bar and
# close box included, lies on the screen. Where the chart fits it keeps its place and size;
# where it does not, it takes what the screen leaves and its content scrolls.
# Usage: small_screens.sh PROGRAM WIDTHxHEIGHT SCALE [SCREENSHOT_DIR]
program=$1
x11_screen_width=${2%x*}
x11_screen_height=${2#*x}
scale=$3
shots=${4:-}
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

shoot() {
    [[ -z "$shots" ]] || import -window root "$shots/${x11_screen_width}x${x11_screen_height}@$scale-$1.png"
}

export QT_SCALE_FACTOR=$scale
start_desktop
start_program "$program"

step "the splash stands on the ${x11_screen_width}x$x11_screen_height screen at $scale"
poll "the splash window" one_frameless_window
splash=$(frameless_windows)
expect_on_screen "$splash"
xdotool key --window "$splash" space

step "the chart and the welcome window stand on the screen"
chart=$(await_window "$chart_title")
poll "the welcome window" one_frameless_window
expect_on_screen "$chart"
expect_on_screen "$(frameless_windows)"
sleep 0.3
shoot chart-welcome
xdotool key Return
poll "the welcome window to go" no_frameless_window

read -r left top width height <<<"$(geometry_of "$chart")"
design_width=$(awk -v s="$scale" 'BEGIN { printf "%d", 1023 * s + 0.5 }')
design_height=$(awk -v s="$scale" 'BEGIN { printf "%d", 706 * s + 0.5 }')
if ((width >= design_width && height >= design_height)); then
    step "the chart fits: its designed size, no scroll bars"
    ((width == design_width && height == design_height)) ||
        fail "the chart is ${width}x$height, not ${design_width}x$design_height"
else
    step "the chart does not fit: it fills the screen's height or width and scrolls"
    # The content scrolls to its far corner under the wheel, with the pointer over the chart.
    xdotool mousemove $((left + width / 2)) $((top + height / 2))
    xdotool click --repeat 30 --delay 5 5 click --repeat 30 --delay 5 7
fi
sleep 0.3
shoot chart

step "the farewell window stands on the screen"
close_with_window_manager "$chart"
farewell=$(await_window "$farewell_title")
expect_on_screen "$farewell"
shoot farewell
close_with_window_manager "$farewell"
expect_program_exit
