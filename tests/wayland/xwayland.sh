#!/usr/bin/env bash
# On a Wayland session with XWayland (WAYLAND_DISPLAY and DISPLAY set, QT_QPA_PLATFORM not),
# the program runs through XWayland, so that its windows stand where they are designed to:
# the splash and the welcome window centred on the screen, the chart at its position. Where
# a window stands is read from weston's own screenshot: weston keeps the X windows at 0,0.
# Usage: xwayland.sh PROGRAM CLOSE_WINDOW_MODULE
# shellcheck source=tests/wayland/weston_session.sh
source "$(dirname "$0")/weston_session.sh"
require_tools xwininfo import convert compare

# The program's X windows on screen, one "ID TITLE" line each (the splash and welcome
# windows carry the program's name).
viewable_windows() {
    local id title
    while read -r id title; do
        if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
            echo "$id $title"
        fi
    done < <(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "\(.*\)": ("elemra" .*/\1 \2/p')
}

# Waits until exactly one window titled $1 is on screen and prints its id.
await_window() {
    poll "one window titled \"$1\"" one_window "$1"
    viewable_windows | awk -v t="$1" '{ id = $1; sub(/^[^ ]* /, "") } $0 == t { print id }'
}

one_window() {
    [[ $(viewable_windows | awk -v t="$1" '{ sub(/^[^ ]* /, "") } $0 == t' | wc -l) -eq 1 ]]
}

# The top-left corner of window $1's client area shows on weston's screen at $2,$3, or, with
# $4,$5, up to that many pixels right and down of it, where the compositor's own title bar and
# border stand (weston puts a window's frame, not its client area, at the place asked for).
# Found by looking for a piece of the window's own image in the screenshot.
shows_at() {
    local id=$1 left=$2 top=$3 slack_x=${4:-0} slack_y=${5:-0} piece_w piece_h found
    read -r piece_w piece_h <<<"$(xwininfo -id "$id" | awk '/^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF } END { print (w < 200 ? w : 200), (h < 150 ? h : 150) }')"
    import -window "$id" "$session_dir/window.png" 2>/dev/null || return 1
    convert "$session_dir/window.png" -crop "${piece_w}x$piece_h+0+0" +repage \
        "$session_dir/piece.png"
    shoot "$session_dir/screen.png"
    convert "$session_dir/screen.png" \
        -crop "$((piece_w + slack_x))x$((piece_h + slack_y))+$left+$top" +repage \
        "$session_dir/region.png"
    found=$(compare -metric AE -subimage-search "$session_dir/region.png" \
        "$session_dir/piece.png" null: 2>&1 | awk '{ print $1 }')
    [[ "$found" == 0 ]]
}

start_weston "$2"
export DISPLAY=$x_display
export XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM
start_program "$1"

step "the splash stands in the middle of the ${screen_width}x$screen_height screen"
splash=$(await_window Elemra)
poll "the splash centred, 472x268 at 404,378" shows_at "$splash" 404 378
keep_shot "$session_dir/screen.png" xwayland-splash

step "the chart stands at its position, the welcome window in the middle"
chart=$(await_window "$chart_title")
welcome=$(await_window Elemra)
[[ "$welcome" != "$splash" ]] || fail "the splash window is still on screen"
poll "the chart's client area at 155,29 under weston's title bar" shows_at "$chart" 155 29 8 40
poll "the welcome window centred, 318x220 at 481,402" shows_at "$welcome" 481 402
keep_shot "$session_dir/screen.png" xwayland-chart-welcome

step "closing the chart shows the farewell window; closing that ends the program"
close_with_compositor "$chart_title"
farewell=$(await_window "$farewell_title")
# Centred: its 310x226 client area about 485,399, moved by no more than weston's frame.
poll "the farewell window centred" shows_at "$farewell" 475 380 40 80
keep_shot "$session_dir/screen.png" xwayland-farewell
close_with_compositor "$farewell_title"
expect_program_exit
expect_quiet_program
echo "PASS"
