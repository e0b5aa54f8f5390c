#!/usr/bin/env bash
# Writes the package's changelog.gz from the releases in the AppStream metainfo, the one
# record of the release notes: one entry a release, newest first as the metainfo lists them,
# its bullets the release's <li> or <p> texts. Compressed as Debian asks: gzip -9, no name or
# time stamp.
# Arguments: the configured metainfo, package name, maintainer, output file.
set -euo pipefail
metainfo=$1
package=$2
maintainer=$3
output=$4

# One line a release, "version date", and after it its notes, each on a line "* text".
releases=$(tr '\n' ' ' <"$metainfo" | sed -e 's|.*<releases>||' -e 's|</releases>.*||' |
    sed -e 's|<release |\n&|g' | sed -n \
        -e 's|.*<release [^>]*version="\([^"]*\)"[^>]*date="\([^"]*\)".*|@\1 \2&|p' |
    sed -e 's|<li>|\n* |g' -e 's|<p>|\n* |g' | sed -e 's|<[^>]*>||g' -e 's|  *| |g' -e 's| *$||')

{
    first=1
    while IFS= read -r line; do
        if [[ $line == @* ]]; then
            read -r version date rest <<<"${line#@}"
            if ((!first)); then
                printf '\n -- %s  %s\n\n' "$maintainer" "$stamp"
            fi
            first=0
            stamp=$(LC_ALL=C date -u -R -d "$date")
            printf '%s (%s) unstable; urgency=medium\n\n' "$package" "$version"
        elif [[ $line == '* '* ]]; then
            printf '  %s\n' "$line" | fold -s -w 78 | sed -e 's/ *$//' -e '2,$s/^/    /'
        fi
    done <<<"$releases"
    printf '\n -- %s  %s\n' "$maintainer" "$stamp"
} | gzip -9n >"$output.new"
mv "$output.new" "$output"
