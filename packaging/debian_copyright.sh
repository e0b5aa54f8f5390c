#!/usr/bin/env bash
# Writes the package's copyright file from the REUSE data, so that each licence is stated
# once: the paragraphs of .reuse/dep5 without its comments, then one paragraph for each
# licence they name. A licence that Debian keeps in /usr/share/common-licenses is pointed to
# there; any other is written out from LICENSES/.
# Arguments: the source directory, the output file.
set -euo pipefail
source_dir=$1
output=$2

declare -A common_licence=([GPL-3.0-or-later]=GPL-3 [GPL-2.0-or-later]=GPL-2
    [LGPL-2.1-or-later]=LGPL-2.1 [Apache-2.0]=Apache-2.0 [CC0-1.0]=CC0-1.0 [MPL-2.0]=MPL-2.0)

{
    grep -v '^#' "$source_dir/.reuse/dep5"
    sed -n 's/^License: *//p' "$source_dir/.reuse/dep5" | sort -u | while read -r licence; do
        printf '\nLicense: %s\n' "$licence"
        if [[ -n ${common_licence[$licence]:-} ]]; then
            printf ' On Debian systems, the complete text of this licence can be found in\n'
            printf ' "/usr/share/common-licenses/%s".\n' "${common_licence[$licence]}"
        else
            sed -e 's/^[[:space:]]*$/./' -e 's/^/ /' "$source_dir/LICENSES/$licence.txt"
        fi
    done
} >"$output.new"
mv "$output.new" "$output"
