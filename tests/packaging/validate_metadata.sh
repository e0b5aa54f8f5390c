#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators without errors or
# warnings. Arguments: desktop entry, metainfo file.
source "$(dirname "$0")/common.sh"
require_tools desktop-file-validate appstreamcli
desktop=$1
metainfo=$2

# Hints (Education and Science are both main categories, as wanted) are allowed.
if ! report=$(desktop-file-validate "$desktop" 2>&1) || grep -Eq ': (error|warning):' <<<"$report"; then
    fail "desktop-file-validate: $report"
fi
if ! report=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
    fail "appstreamcli validate: $report"
fi
finish
