#!/usr/bin/env bash
# Debian's package checker finds no error and no warning in the package. Its pedantic and
# informational notes are shown, for whoever reads the log, but do not fail the test.
# Arguments: build directory.
# shellcheck source=tests/packaging/common.sh
source "$(dirname "$0")/common.sh"
require_tools cpack dpkg-shlibdeps lintian
build_deb "$1"

# shellcheck disable=SC2154 # build_deb sets deb
report=$(lintian --fail-on none --info --pedantic "$deb" 2>&1)
[[ -z $report ]] || echo "$report"
while read -r tag; do
    fail "lintian: $tag"
done < <(grep -E '^[EW]: ' <<<"$report")
finish
