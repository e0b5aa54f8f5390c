#!/usr/bin/env bash
# The screen changes size while the program runs, as when a laptop is plugged into a
# projector: every window is fitted again as when it was first shown. The chart takes its
# designed size and place where the screen has room for them and otherwise scrolls; the
# welcome window stands centred; title bars and close boxes stay on the screen, and the
# chart's first and last cells can still be clicked.
# Usage: screen_changes.sh PROGRAM FIRST_SIZE NEXT_SIZE... (WIDTHxHEIGHT, modes of the
# dummy driver's screen: 1920x1080, 800x600, 640x480)
program=$1
first=$2
shift 2
x11_screen_width=${first%x*}
x11_screen_height=${first#*x}
x11_server=xorg
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

# The scroll bars' thickness in the program's style.
readonly scroll_bar=15

# Only the largest screen has room for the chart at its designed size and place.
chart_has_room() {
    [[ "$(screen_size)" == "1920 1080" ]]
}

# With room, the chart has its designed client area at its place. Without, it stands whole on
# the screen and scrolls both ways (on the smaller screens both directions overflow).
chart_fitted() {
    local left top width height
    read -r left top width height <<<"$(geometry_of "$chart")"
    if chart_has_room; then
        [[ "$left,$top ${width}x$height" == "155,29 1023x706" ]]
    else
        on_screen "$chart" && ((width < 1023 && height < 706))
    fi
}

welcome_centred() {
    on_screen "$welcome" && centred "$welcome"
}

# Clicks the cell in twips (left, top, width, height) and closes the element window it opens,
# titled $1.
open_cell() {
    local title=$1
    shift
    click_chart "$chart" "$@"
    close_with_window_manager "$(await_window "$title")"
    await_window_gone "$title"
}

# Hydrogen's cell in the top left corner and lawrencium's in the bottom right, scrolled to
# with the wheel where the chart scrolls. The pointer rests near the chart's left edge,
# clear of the welcome window in the middle.
reach_first_and_last_cells() {
    local left top width height
    read -r left top width height <<<"$(geometry_of "$chart")"
    if chart_has_room; then
        open_cell Hydrogen 360 480 735 1335
        open_cell Lawrencium 14760 10080 495 735
        return
    fi
    xdotool mousemove $((left + 20)) $((top + height / 2))
    xdotool click --repeat 30 --delay 5 4 click --repeat 30 --delay 5 6
    open_cell Hydrogen 360 480 735 1335
    xdotool mousemove $((left + 20)) $((top + height / 2))
    xdotool click --repeat 30 --delay 5 5 click --repeat 30 --delay 5 7
    # Scrolled to its far corner, the content's bottom right corner meets the view's, inside
    # the scroll bars; lawrencium's centre lies 21 pixels left of it and 31 above.
    click_in "$chart" $((width - scroll_bar - 21)) $((height - scroll_bar - 31))
    close_with_window_manager "$(await_window Lawrencium)"
    await_window_gone Lawrencium
}

start_desktop
start_program "$program"

step "on the $first screen the splash leads on to the chart and the welcome window"
poll "the splash window" one_frameless_window
expect_on_screen "$(frameless_windows)"
xdotool key --window "$(frameless_windows)" x
chart=$(await_window "$chart_title")
poll "the welcome window" one_frameless_window
welcome=$(frameless_windows)

for size in "$first" "$@"; do
    if [[ "$size" != "$first" ]]; then
        step "the screen changes to $size"
        set_screen_size "$size"
    fi
    step "on $size the chart and the welcome window are fitted and whole on the screen"
    poll "the chart fitted to $size" chart_fitted
    expect_on_screen "$chart"
    poll "the welcome window centred on $size" welcome_centred
    step "on $size the chart's first and last cells open their element windows"
    reach_first_and_last_cells
done

step "\"Okkay!!!\" puts the welcome window away; the farewell window stands on the screen"
# The clicks on the chart have brought it in front of the welcome window.
xdotool windowactivate --sync "$welcome"
click_card "$welcome" 1560 2745 1455 390
poll "the welcome window to go" no_frameless_window
close_with_window_manager "$chart"
farewell=$(await_window "$farewell_title")
expect_on_screen "$farewell"
expect_centred "$farewell"

step "Return on the farewell window presses \"Close\" and ends the program"
await_active "$farewell"
xdotool key Return
expect_program_exit
echo "PASS"
