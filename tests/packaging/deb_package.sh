#!/usr/bin/env bash
# CPack builds the Debian package; unpacked into a scratch root, it depends only on the
# libraries the program links (Qt's and libxcb), holds the files where its desktop entry
# and metainfo say they are, and carries the program's licence and each built-in font's.
# Arguments: build directory, package name, version.
source "$(dirname "$0")/common.sh"
require_tools cpack dpkg-deb file readelf
build=$1
package=$2
version=$3

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/out/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    fail "expected one package, found: ${debs[*]}"
    finish
fi
deb=${debs[0]}

expect_equal "Package" "$(dpkg-deb -f "$deb" Package)" "$package"
expect_equal "Version" "$(dpkg-deb -f "$deb" Version)" "$version"
IFS=',' read -ra depends <<<"$(dpkg-deb -f "$deb" Depends)"
for dependency in "${depends[@]}"; do
    if ! [[ "$dependency" =~ ^\ *(libqt6[a-z]+6|libxcb1)(\ \(.*\))?$ ]]; then
        fail "dependency '$dependency' is not a runtime library that the program links"
    fi
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
while read -r path; do
    if ! [[ "$path" =~ ^usr/(bin|share/applications|share/metainfo|share/icons/hicolor|share/doc/$package)/ ]]; then
        fail "unexpected file in the package: $path"
    fi
done < <(cd "$root" && find . -type f -printf '%P\n')

desktops=("$root"/usr/share/applications/*.desktop)
desktop=${desktops[0]}
desktop_id=$(basename "$desktop")
metainfo=$root/usr/share/metainfo/${desktop_id%.desktop}.metainfo.xml
if [[ ${#desktops[@]} -ne 1 || ! -f $desktop || ! -f $metainfo ]]; then
    fail "expected one desktop entry and its metainfo, found: $(cd "$root" && find usr/share)"
    finish
fi
entry() {
    sed -n "s/^$1=//p" "$desktop"
}
element() {
    sed -n "s|.*<$1[^>]*>\\(.*\\)</$1>.*|\\1|p" "$metainfo"
}
expect_equal "metainfo launchable" "$(element launchable)" "$desktop_id"
expect_equal "metainfo id" "$(element id)" "${desktop_id%.desktop}"
executable=$(entry Exec | cut -d' ' -f1)
expect_equal "metainfo binary" "$(element binary)" "$executable"
if [[ ! -x $root/usr/bin/$executable ]]; then
    fail "Exec=$executable is not an executable in usr/bin"
else
    bash "$(dirname "$0")/elf_package_note.sh" "$root/usr/bin/$executable" "$package" "$version" ||
        fail "the packaged executable lost its package note"
fi
expect_equal "metainfo project_license" "$(element project_license)" GPL-3.0-or-later
copyright=$root/usr/share/doc/$package/copyright
if ! grep -q "^License: GPL-3.0-or-later$" "$copyright" 2>/dev/null; then
    fail "usr/share/doc/$package/copyright does not give the program's licence"
fi
# Each built-in font's licence comes with it: the faces' own licences name them.
for face in Liberation Lato Carlito "Open Sans" "Comic.Neue" "TeX.Gyre"; do
    if ! grep -rqsiE "$face" "$root/usr/share/doc/$package/fonts"; then
        fail "no licence of the built-in $face font under usr/share/doc/$package/fonts"
    fi
done
icon=$(entry Icon)
for size in 16 32 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if ! file "$png" | grep -q "PNG image data, $size x $size,"; then
        fail "Icon=$icon at $size pixels: $(file "$png")"
    fi
done
finish
