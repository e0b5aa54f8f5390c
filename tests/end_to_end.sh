# shellcheck shell=bash
# Sourced by the end-to-end sessions (x11/x11_session.sh, wayland/weston_session.sh): waits
# that poll against a deadline instead of sleeping, and whether the program still runs. The
# session defines `fail` and sets `app_pid` and `end_to_end_wait_seconds`.

step() {
    echo "-- $*"
}

# Runs "$@" until it succeeds; fails the scenario when the deadline passes first.
poll() {
    local what=$1
    shift
    local deadline=$((SECONDS + end_to_end_wait_seconds))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep 0.05
    done
}

# A process that has ended but not been waited for is a zombie (state Z): it counts as ended.
program_running() {
    local state
    state=$(awk '{ sub(/^.*\) /, ""); print $1 }' "/proc/$app_pid/stat" 2>/dev/null) || return 1
    [[ -n "$state" && "$state" != Z ]]
}

program_ended() {
    ! program_running
}
