#!/usr/bin/env bash
# A screen reader's view of the program on a real X server: with a private D-Bus session and
# the AT-SPI bus, the arrow keys focus a cell of the chart's table, coming back to the table
# announces its selected cell, the press action of the cell "Sodium, 11" opens the Sodium
# window, and its value boxes read their names and values.
# Usage: screen_reader.sh PROGRAM
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

here=$(dirname "$0")
# The distribution's Python, for which its pyatspi package is installed.
python=python3
[[ -x /usr/bin/python3 ]] && python=/usr/bin/python3
for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (tools/install-dependencies.sh --tests)"
        exit 77
    fi
done
if ! "$python" -c "import pyatspi" 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed (tools/install-dependencies.sh --tests)"
    exit 77
fi

start_desktop

# A session bus of the test's own, and on it the accessibility bus that screen readers use.
dbus-daemon --session --nofork --print-address=3 3>"$x11_dir/bus" &
x11_helpers+=($!)
poll "the session bus" test -s "$x11_dir/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$x11_dir/bus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$x11_dir/atspi.log" 2>&1 &
x11_helpers+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$1"

step "the splash and the welcome window lead on to the chart"
chart=$(lead_on_to_chart)
await_active "$chart"

step "arrow keys on the chart's picture focus the cells they move to"
xdotool key Right
"$python" "$here/screen_reader.py" focused "Hydrogen, 1" || fail "hydrogen is not focused"
xdotool key Right Down
"$python" "$here/screen_reader.py" focused "Neon, 10" || fail "neon is not focused"

step "coming back to the picture with Shift+Tab, the screen reader hears the selected cell"
xdotool key Tab
"$python" "$here/screen_reader.py" hears "Neon, 10" shift+Tab || fail "neon was not announced"

step "the press action of the cell \"Sodium, 11\" opens the Sodium window"
"$python" "$here/screen_reader.py" press "Sodium, 11" || fail "no press action on sodium"
sodium=$(await_window "Sodium")
await_active "$sodium"

step "the Sodium window's value boxes read their names and values"
heard=$("$python" "$here/screen_reader.py" values "Sodium") || fail "the value boxes were not found"
expected=$'Atomic number=11\nAtomic mass=22.99\nState at room temperature=Solid'
[[ "$(sort <<<"$heard")" == "$(sort <<<"$expected")" ]] ||
    fail "the value boxes read: $heard"

step "closing the chart and the farewell window ends the program"
close_with_window_manager "$chart"
farewell=$(await_window "$farewell_title")
close_with_window_manager "$farewell"
expect_program_exit
echo "PASS"
