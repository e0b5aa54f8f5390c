#!/usr/bin/env bash
# Starts Elemra under a private X server with a real window manager, walks through every
# window a user sees and writes a PNG of each into docs/screenshots/.
#   tools/screenshots.sh [path/to/elemra] [scale]     (scale 2 renders at 200 %)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/app/elemra}
scale=${2:-1}
out=docs/screenshots
suffix=$([[ "$scale" == 1 ]] && echo "" || echo "@${scale}x")
mkdir -p "$out"

width=$((1280 * scale))
height=$((800 * scale))
exec 3< <(Xvfb -displayfd 1 -screen 0 "${width}x${height}x24" -nolisten tcp 2>/dev/null)
read -r display <&3
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
wm=$!
cleanup() {
    kill "${app:-}" "$wm" 2>/dev/null || true
    pkill -f "Xvfb.*-displayfd" -P $$ 2>/dev/null || true
}
trap cleanup EXIT
sleep 0.5

export QT_SCALE_FACTOR=$scale
"$program" >/dev/null 2>&1 &
app=$!

# Waits for a window whose title is exactly $1 and prints its id.
window() {
    for _ in $(seq 1 100); do
        if id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) &&
            [[ -n "$id" ]]; then
            echo "$id"
            return
        fi
        sleep 0.1
    done
    echo "no window titled '$1'" >&2
    exit 1
}

# Captures the screen where window $1 and the frame the window manager drew around it stand,
# with whatever lies in front of it, into $2.
shoot() {
    sleep "0.$((4 * scale))"
    local id=$1 x y w h left right top bottom
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$id" | awk '/Height:/ {print $2}')
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS |
        sed -n 's/.*= *//p' | tr -d ',' | awk '{print $1, $2, $3, $4}')
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
    import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
        +repage "$out/$2$suffix.png"
}

# Clicks at client pixel ($2, $3) of window $1, in layout pixels.
click() {
    xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale)) click 1
}

sleep 0.6
import -window root "$out/splash-full$suffix.png"
splash=$(xdotool search --onlyvisible --class elemra | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$splash")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/splash$suffix.png"
rm -f "$out/splash-full$suffix.png"

xdotool key --window "$splash" space
chart=$(window "Elemra of Elements by Quillmere.")
shoot "$chart" chart-welcome
xdotool key Return
shoot "$chart" chart

# Sodium's cell: the region's centre in the picture, moved into the client area.
click "$chart" 50 238
sodium=$(window Sodium)
shoot "$sodium" element
xdotool windowminimize "$sodium"
shoot "$chart" chart-selection

click "$chart" 178 194
legend=$(window State)
shoot "$legend" legend
xdotool windowminimize "$legend"

click "$chart" 334 178
xdotool type --delay 40 "Chlorin"
click "$chart" 490 178
message=$(window Elemra)
shoot "$message" not-found
xdotool key Return

# The window manager's own close command, as a user would give it.
xdotool windowactivate --sync "$chart" key alt+F4
farewell=$(window "Thank You for Using Elemra...")
shoot "$farewell" farewell
xdotool windowactivate --sync "$farewell" key alt+F4
wait "$app"
echo "screenshots written to $out/"
