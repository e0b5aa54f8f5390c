#!/usr/bin/env bash
# The Debian package installed as an administrator installs it: apt-get installs it with its
# dependencies, the program answers on the command line with no display, starts on an X
# desktop with the splash and then the chart, its desktop entry and metainfo pass the
# desktop's own checks, and apt-get purge leaves none of its files behind. The package is
# purged whenever the test ends, passed or not.
# Arguments: build directory, package name, version.
set -euo pipefail
if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP: installing a package needs root; run as root on a machine you can throw away"
    exit 77
fi
# shellcheck source=tests/x11/x11_session.sh
source "$(dirname "$0")/../x11/x11_session.sh"
require_tools cpack dpkg-shlibdeps apt-get desktop-file-validate appstreamcli
build=$1
package=$2
version=$3
program=/usr/bin/$package

if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
    fail "$package is installed already; this test installs and purges its own"
fi
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$session_dir/out" >"$session_dir/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$session_dir/cpack.log")"
debs=("$session_dir"/out/*.deb)

purge() {
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$package" >"$session_dir/purge.log" 2>&1
}
purge_then_clean_up() {
    local status=$?
    if dpkg-query -W "$package" >/dev/null 2>&1; then
        purge || cat "$session_dir/purge.log" >&2
    fi
    (exit "$status")
    session_cleanup
}
trap purge_then_clean_up EXIT

step "apt-get installs the package"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${debs[0]}" \
    >"$session_dir/install.log" 2>&1 || fail "apt-get install: $(cat "$session_dir/install.log")"
mapfile -t installed < <(dpkg -L "$package")

step "the command line answers with no display"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
answer=$("${no_display[@]}" "$program" --version) || fail "--version ended with $?"
[[ $answer == "Elemra $version"$'\n'"License GPL-3.0-or-later" ]] || fail "--version: $answer"
answer=$("${no_display[@]}" "$program" --element Na) || fail "--element Na ended with $?"
expected=$'Name: Sodium\nSymbol: Na\nNumber: 11\nMass: 22.99\nState: Solid'
[[ $answer == "$expected" ]] || fail "--element Na: $answer"
[[ -f /usr/share/man/man1/$package.1.gz ]] || fail "no manual page"

step "the desktop entry and metainfo are where the menu looks, and valid"
desktop=$(grep -l "^Exec=$package" /usr/share/applications/*.desktop) ||
    fail "no desktop entry starts $package"
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
metainfo=/usr/share/metainfo/$(basename "$desktop" .desktop).metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$session_dir/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$session_dir/appstream.log")"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f /usr/share/icons/hicolor/256x256/apps/$icon.png ]] || fail "no icon $icon"

step "on an X desktop the installed program shows the splash, then the chart"
start_desktop
start_program "$program"
poll "the splash window" one_frameless_window
await_window "$chart_title" >/dev/null
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""

step "apt-get purge leaves none of its files"
purge || fail "apt-get purge: $(cat "$session_dir/purge.log")"
for path in "${installed[@]}"; do
    if [[ -f $path || -L $path ]]; then
        fail "left behind: $path"
    fi
done
[[ ! -e /usr/share/doc/$package ]] || fail "left behind: /usr/share/doc/$package"
echo "PASS"
