#!/usr/bin/env bash
# From start to end without shortcuts: the splash hands over by its timer, the welcome
# window's button puts it away, the window manager's close command on the chart brings the
# farewell window, and its "Close" button ends the program.
# Usage: startup_and_farewell.sh PROGRAM
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

start_desktop
start_program "$1"

step "the splash comes first: frameless, 472x268, centred, active"
poll "the splash window" one_frameless_window
splash=$(frameless_windows)
expect_client_size "$splash" 472x268
expect_centred "$splash"
expect_taskbar_button "$splash" no
await_active "$splash"

step "left alone, the splash hands over to the chart with the welcome window in front"
chart=$(await_window "$chart_title")
poll "the splash to go and the welcome window to come" one_frameless_window
welcome=$(frameless_windows)
[[ "$welcome" != "$splash" ]] || fail "the splash window is still on screen"
expect_client_size "$chart" 1023x706
expect_client_origin "$chart" 155,29
expect_client_size "$welcome" 318x220
expect_centred "$welcome"
expect_taskbar_button "$chart" yes
expect_taskbar_button "$welcome" no
await_active "$welcome"

step "\"Okkay!!!\" hides the welcome window and leaves the chart active"
click_card "$welcome" 1560 2745 1455 390
poll "the welcome window to go" no_frameless_window
await_active "$chart"

step "the window manager's close command on the chart shows the farewell window"
close_with_window_manager "$chart"
farewell=$(await_window "$farewell_title")
await_window_gone "$chart_title"
expect_client_size "$farewell" 310x226
expect_centred "$farewell"
expect_taskbar_button "$farewell" yes
await_active "$farewell"

step "\"Close\" on the farewell window ends the program with success"
click_card "$farewell" 840 720 1215 375
expect_program_exit
echo "PASS"
