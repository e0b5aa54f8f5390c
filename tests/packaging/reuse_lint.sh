#!/usr/bin/env bash
# Every file of the source tree states its copyright and licence, and every licence named has
# its text under LICENSES/ (the REUSE convention). Argument: the source directory.
source "$(dirname "$0")/common.sh"
require_tools reuse

if ! report=$(reuse --root "$1" lint 2>&1); then
    fail "reuse lint: $report"
fi
finish
