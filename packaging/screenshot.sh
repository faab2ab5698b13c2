#!/usr/bin/env bash
# Takes screenshots of the real program under Xvfb with a window manager: the query page after
# a query, the About page and the notice of an empty selector. Needs the Debian packages xvfb,
# xauth, openbox, xdotool and imagemagick.
#   packaging/screenshot.sh [path/to/qelmaro] [output folder]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$here/build-release/app/qelmaro}"
out="${2:-$here/packaging/screenshots}"
mkdir -p "$out"

display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1024x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
sleep 1
openbox >/dev/null 2>&1 &
sleep 1
"$program" >/dev/null 2>&1 &
window=""
for _ in $(seq 50); do
    window=$(xdotool search --name '^Qelmaro1\.01\.0\.20131128$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "screenshot: the window did not appear" >&2; exit 1; }
sleep 0.5

# Clicks at a point of the window's client area.
click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 0.4
}
shoot() { import -window root -crop "$(frame_geometry)" "$out/$1"; }
frame_geometry() {
    local id frame
    id=$(xdotool getactivewindow)
    frame=$(xwininfo -id "$id" -frame 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print w"x"h"+"x"+"y}')
    echo "${frame}"
}

click 546 50                            # "查询" with nothing chosen: the notice
import -window root "$out/notice-full.png"
xdotool key Return
sleep 0.3
xdotool windowactivate --sync "$window"
click 331 50 && xdotool key Down Down Return  # the man's selector: 男虎
click 453 50 && xdotool key Return            # the woman's selector: 女鼠
click 546 50                            # "查询"
click 30 138                            # list item 2
click 546 50                            # "查询" again
xdotool windowactivate --sync "$window"
shoot qelmaro-query.png
click 140 16                            # the "关于" tab
shoot qelmaro-about.png
