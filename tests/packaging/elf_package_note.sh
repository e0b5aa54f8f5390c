#!/usr/bin/env bash
# The executable carries the package-metadata note (section .note.package, owner FDO, type
# 0xcafe1a7e) naming the Debian package and the project version.
# Arguments: executable, package name, version.
source "$(dirname "$0")/common.sh"
require_tools readelf
executable=$1
package=$2
version=$3

# The note's header words, little-endian: owner size 4, value size, type; then the owner.
header=$(readelf -x .note.package "$executable" 2>&1 | awk '/^ *0x/ { print $4, $5; exit }')
expect_equal "note type and owner" "$header" "7e1afeca 46444f00"

notes=$(readelf -n "$executable")
section=$(awk '/^Displaying notes found in:/ { inside = ($NF == ".note.package") } inside' <<<"$notes")
metadata=$(sed -n 's/^ *Packaging Metadata: //p' <<<"$section")
if [[ "$metadata" != "{"*"}" ]]; then
    fail "no JSON object in the package-metadata note of $executable: $section"
fi
json_field() {
    sed -n "s/.*\"$1\":\"\\([^\"]*\\)\".*/\\1/p" <<<"$metadata"
}
expect_equal "type" "$(json_field type)" deb
expect_equal "name" "$(json_field name)" "$package"
expect_equal "version" "$(json_field version)" "$version"
finish
