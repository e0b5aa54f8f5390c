#!/usr/bin/env bash
# The Windows version resource compiles, and compiled it carries the project's version as
# numbers and in its text form (minor in two digits, revision in four, no patch number).
# Arguments: the .rc file, a C preprocessor command, the project version.
source "$(dirname "$0")/common.sh"
windres=x86_64-w64-mingw32-windres
require_tools "$windres" "$2"
rc=$1
preprocessor=$2
IFS=. read -r major minor patch tweak <<<"$3"

# Decompiling the compiled resource shows what Windows will read, not just the source text.
"$windres" --preprocessor="$preprocessor" --preprocessor-arg=-E --preprocessor-arg=-xc \
    --preprocessor-arg=-DRC_INVOKED -i "$rc" -O res -o "$scratch/version.res"
"$windres" -J res -i "$scratch/version.res" -O rc -o "$scratch/version.rc"

field() {
    sed -n "s/^ *$1 *//p" "$scratch/version.rc"
}
value() {
    sed -n "s/^ *VALUE \"$1\", \"\\(.*\\)\"\$/\\1/p" "$scratch/version.rc"
}
text_version=$(printf '%d.%02d.%04d' "$major" "$minor" "$tweak")
expect_equal "FILEVERSION" "$(field FILEVERSION)" "$major, $minor, $patch, $tweak"
expect_equal "PRODUCTVERSION" "$(field PRODUCTVERSION)" "$major, $minor, $patch, $tweak"
expect_equal "FileVersion" "$(value FileVersion)" "$text_version"
expect_equal "ProductVersion" "$(value ProductVersion)" "$text_version"
expect_equal "ProductName" "$(value ProductName)" "Elemra"
expect_equal "FileDescription" "$(value FileDescription)" "Elemra of elements"
finish
