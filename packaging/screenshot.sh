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

# The client area's place on the screen (xdotool counts the frame twice once reparented).
client_origin() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'
}
# Clicks at a point of the window's client area.
click() {
    local x y
    read -r x y < <(client_origin)
    xdotool mousemove $((x + $1)) $((y + $2)) click 1
    sleep 0.4
}
# Saves the main window with the desktop's frame around it.
shoot() {
    local x y left right top bottom
    read -r x y < <(client_origin)
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    import -window root -crop "$((599 + left + right))x$((508 + top + bottom))+$((x - left))+$((y - top))" "$out/$1"
}

click 546 50                                  # "查询" with nothing chosen: the notice
shoot qelmaro-notice.png
xdotool key Return
sleep 0.3
click 331 50 && xdotool key Down Down Down Down Return  # the man's selector: 男龙
click 453 50 && xdotool key Down Down Down Down Down Down Down Down Down Return  # the woman's: 女鸡
click 546 50                                  # "查询"
click 30 146                                  # list item 2
click 546 50                                  # "查询" again
shoot qelmaro-query.png
click 140 16                                  # the "关于" tab
shoot qelmaro-about.png
