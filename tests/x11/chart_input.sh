#!/usr/bin/env bash
# The chart answers real mouse and keyboard input: cells open their element windows, the
# search box finds an element, a series box shows its hint message, the legend region opens
# the legend, and closing the chart and then the farewell window through the window manager
# ends the program.
# Usage: chart_input.sh PROGRAM
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

start_desktop
start_program "$1"

step "a character key on the splash leads on to the chart and the welcome window"
chart=$(lead_on_to_chart)

step "the strip where osmium's cell overlaps rhenium's belongs to osmium"
click_chart "$chart" 6000 7440 135 1335
osmium=$(await_window "Osmium")
expect_taskbar_button "$osmium" yes
expect_client_size "$osmium" 312x206
expect_centred "$osmium"
close_with_window_manager "$osmium"
await_window_gone "Osmium"

step "clicking cells opens their element windows, one window per element"
click_chart "$chart" 360 3240 735 1335
sodium=$(await_window "Sodium")
expect_client_size "$sodium" 312x206
expect_taskbar_button "$sodium" no
click_chart "$chart" 360 480 735 1335
hydrogen=$(await_window "Hydrogen")
expect_client_size "$hydrogen" 303x175
click_chart "$chart" 360 3240 735 1335
await_active "$sodium"
[[ "$(windows_titled Sodium)" == "$sodium" ]] || fail "a second click made a second window"

step "typing a symbol into the search box and clicking Search opens its element"
click_chart "$chart" 3360 2760 3255 495
xdotool type --delay 20 "Fe"
click_chart "$chart" 6600 2760 1455 495
iron=$(await_window "Iron")
expect_client_size "$iron" 312x206

step "the lanthanide box shows a message box that Return dismisses"
click_chart "$chart" 2040 7440 735 1215
poll "the message box" one_message_box
message=$(message_boxes)
await_active "$message"
transient_for=$(xprop -id "$message" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
(( transient_for == chart )) || fail "the message box is transient for '$transient_for', not the chart"

step "minimising the message box minimises the chart with it, and restoring brings both back"
xdotool windowminimize "$message"
poll "the chart to be minimised with its message box" minimised "$chart"
minimised "$message" || fail "the message box was not minimised"
xdotool windowactivate "$chart"
poll "the message box to come back" not_minimised "$message"
not_minimised "$chart" || fail "the chart stayed minimised"
await_active "$message"
xdotool key Return
poll "the message box to go" no_message_box

step "the legend region opens the legend window"
click_chart "$chart" 1920 2160 1455 2175
legend=$(await_window "State")
expect_client_size "$legend" 453x248
expect_centred "$legend"

step "closing the chart shows the farewell window; the other windows stay open"
close_with_window_manager "$chart"
farewell=$(await_window "$farewell_title")
await_window_gone "$chart_title"
on_screen=$(program_windows)
for title in Sodium Hydrogen Iron State; do
    grep -q " $title\$" <<<"$on_screen" || fail "the window \"$title\" went with the chart"
done

step "closing the farewell window through the window manager ends the program"
close_with_window_manager "$farewell"
expect_program_exit
echo "PASS"
