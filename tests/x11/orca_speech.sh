#!/usr/bin/env bash
# What a blind student hears: Orca runs on the scenario's private D-Bus and AT-SPI session with
# its speech off, and its debug log is read for what it would have said. Every key's answer
# must be heard before the next key is pressed.
# Usage: orca_speech.sh PROGRAM [WIDTHxHEIGHT]
if [[ -n "${2:-}" ]]; then
    x11_screen_width=${2%x*}
    x11_screen_height=${2#*x}
fi
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/x11_session.sh"

require_screen_reader_tools
require_tools orca script

start_desktop
start_accessibility_bus

# Orca keeps its settings under the home directory: a private one starts it from its defaults.
export HOME="$session_dir/home" XDG_CONFIG_HOME="$session_dir/home/.config"
export XDG_DATA_HOME="$session_dir/home/.local/share" XDG_CACHE_HOME="$session_dir/home/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
orca_log="$session_dir/orca.log"
# Orca writes its log line by line only to a terminal (to a file it writes in blocks, which
# would hold back what it said): `script` gives it one and copies it to the log as it comes.
# Orca runs once for each user: where another is running (the user's own, say), this one does
# not start and the scenario is skipped, rather than replacing it.
# An Orca that an earlier scenario stopped may still be on its way out: it is given the usual
# wait to go.
no_other_orca() {
    ! pgrep -x -u "$(id -u)" orca >/dev/null
}
deadline=$((SECONDS + end_to_end_wait_seconds))
until no_other_orca || ((SECONDS >= deadline)); do
    sleep 0.1
done
script --quiet --flush --command "exec orca --disable speech --debug-file=/dev/tty" \
    "$orca_log" </dev/null >/dev/null 2>&1 &
orca_pid=$!
helpers+=("$orca_pid")
orca_ready() {
    if ! kill -0 "$orca_pid" 2>/dev/null; then
        echo "SKIP: Orca did not start: $(tail -n 3 "$orca_log")"
        exit 77
    fi
    grep -q "ORCA: Initialized" "$orca_log" 2>/dev/null
}
poll "Orca to start" orca_ready

# Orca runs under `script`, so the session's own cleanup does not wait for it: this scenario
# stops it and waits until it has gone, so that the next scenario's Orca can start.
orca_process=$(ps -o pid= --ppid "$orca_pid" | head -n 1)
stop_orca() {
    [[ -n "$orca_process" ]] || return 0
    kill "$orca_process" 2>/dev/null || true
    local deadline=$((SECONDS + end_to_end_wait_seconds))
    while kill -0 "$orca_process" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
}
trap 'status=$?; stop_orca; (exit "$status"); session_cleanup' EXIT

# A failure shows what Orca said last. ELEMRA_ORCA_LOG=FILE keeps Orca's whole log, pass or fail.
keep_log() {
    [[ -z "${ELEMRA_ORCA_LOG:-}" ]] || cp "$orca_log" "$ELEMRA_ORCA_LOG"
}
eval "original_$(declare -f fail)"
fail() {
    echo "--- what Orca said last:" >&2
    speech_since 0 | tail -n 30 >&2
    keep_log
    original_fail "$@"
}

# What Orca says, one utterance a line, from byte $1 of its log (or of file $2) on.
speech_since() {
    tail -c "+$(($1 + 1))" "${2:-$orca_log}" | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{'established.*$/\1/p"
}

# The log's size before the key: what Orca says for the key comes after its handling of the
# key, as Orca takes events in the order they come.
key_offset=0
heard_after_key() {
    tail -c "+$((key_offset + 1))" "$orca_log" | awk -v key="$1" -v text="$2" '
        key == "" || index($0, "KEY_PRESSED_EVENT: '\''" key "'\''") { pressed = 1 }
        pressed && index($0, " - SPEECH OUTPUT: ") && index($0, text) { heard = 1 }
        END { exit !heard }'
}

# Presses KEY (an xdotool key name) and waits until Orca, after handling it, says TEXT. Keys
# that the window manager takes (Alt+F4) never reach Orca: what it says after them counts.
expect_heard() {
    local key=$1 text=$2 seen=$1
    [[ "$key" != alt+* ]] || seen=""
    key_offset=$(stat -c %s "$orca_log")
    xdotool key "$key"
    poll "Orca to say \"$text\" after $key" heard_after_key "$seen" "$text"
}

start_program "$1"

step "the welcome window's button is spoken by its text"
poll "the splash window" one_frameless_window
await_active "$(frameless_windows)"
expect_heard x "Okkay!!!"

step "arriving at the chart, Orca says the table once"
chart_offset=$(stat -c %s "$orca_log")
expect_heard Return "Chart of the elements"
expect_heard Right "Hydrogen, 1"
arrival=$(head -c "$key_offset" "$orca_log" | speech_since "$chart_offset" /dev/stdin)
[[ $(grep -c -F "Chart of the elements" <<<"$arrival") -eq 1 ]] ||
    fail "arriving at the chart, Orca said: $arrival"

step "each arrow key is heard before the next"
expect_heard Right "Helium, 2"
expect_heard Down "Neon, 10"
expect_heard Down "Argon, 18"
expect_heard Down "Krypton, 36"
expect_heard Home "Potassium, 19"
expect_heard Right "Calcium, 20"
expect_heard Right "Scandium, 21"
expect_heard Down "Yttrium, 39"
expect_heard Down "Lanthanum, 57"
expect_heard Right "Cerium, 58"
expect_heard Up "Yttrium, 39"

step "Enter speaks the element window, its name and its three values"
expect_heard Return "Yttrium"
for value in "Atomic number" "39" "Atomic mass" "88.91" "State at room temperature" "Solid"; do
    poll "Orca to say \"$value\"" heard_after_key Return "$value"
done

step "closing the element window brings the speech back to the selected cell"
expect_heard alt+F4 "Yttrium, 39"

step "Tab reaches the series boxes and the legend by their names"
expect_heard Tab "Lanthanide series"
expect_heard Tab "Actinide series"
expect_heard Tab "Legend of the states of matter"
expect_heard Tab "Element name or symbol to search for"

step "a search by keyboard speaks the window it opens, or the message"
xdotool type Na
expect_heard Return "Sodium"
expect_heard alt+F4 "Element name or symbol to search for"
xdotool key ctrl+a BackSpace
xdotool type xyz
expect_heard Return "Not found"
expect_heard Return "Element name or symbol to search for"

keep_log
echo "PASS"
