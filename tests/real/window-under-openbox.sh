#!/usr/bin/env bash
# Starts the real program under openbox, the window manager of LXDE and LXQt desktops, on an X
# server (Xvfb) of the given size, and reads what the window manager and a task bar read: where
# the outer frame stands, the caption and icon, the window's own task-bar entry, and a window
# the user has moved staying where it was put when minimised and restored.
#   window-under-openbox.sh <path to qelmaro> <width>x<height> <x>,<y> [late | moved-then-late]
# <x>,<y> is where the outer frame must stand, centred. With "late" openbox starts only once the
# window is shown, so that the frame is reported after the window was mapped; with
# "moved-then-late" the window is moved before openbox starts.
set -euo pipefail
program="$1"
screen_size="$2"
centre="$3"
order="${4:-}"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "$0")/start-x-server.sh"
# openbox reads no settings of the user who runs the tests.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"

fail() { echo "FAIL: $*"; exit 1; }
# Polls for up to five seconds until the command succeeds.
wait_for() {
    for _ in $(seq 100); do "$@" && return 0; sleep 0.05; done
    return 1
}

managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    wait_for managed || fail "openbox did not start"
}
[ -n "$order" ] || start_openbox

"$program" >/dev/null 2>&1 &
wait_for_program_window || fail "no window appeared"
client_place() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        END {print x "," y}'
}
client_at() { [ "$(client_place)" = "$1" ]; }
if [ "$order" = moved-then-late ]; then
    xdotool windowmove "$window" 100 50
    wait_for client_at 100,50 || fail "a program could not move the window"
fi
[ -z "$order" ] || start_openbox

# The outer frame is the window's ancestor that is a child of the root window.
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
outer_frame() {
    local w="$window" parent
    while parent=$(xwininfo -children -id "$w" | awk '/Parent window id:/ {print $4}') &&
        [ "$parent" != "$root" ]; do
        w="$parent"
    done
    echo "$w"
}
frame_place() {
    xwininfo -id "$(outer_frame)" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Border width/ {b=$3} END {print x - b "," y - b}'
}
frame_size() {
    xwininfo -id "$(outer_frame)" | awk '/Width:/ {w=$2} /Height:/ {h=$2} /Border width/ {b=$3}
        END {print w + 2 * b "x" h + 2 * b}'
}
frame_at() { [ "$(frame_place)" = "$1" ]; }
# Waits until the outer frame stands at $1 and stays there for a while.
frame_settles_at() { wait_for frame_at "$1" && sleep 0.5 && frame_at "$1"; }

# The frame the window manager reports around the 599 × 508 client area: left, right, top, bottom.
framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q " = "; }
wait_for framed || fail "openbox reported no frame"
IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.* = //')
outer_width=$((599 + left + right))
outer_height=$((508 + top + bottom))
[ "$(frame_size)" = "${outer_width}x${outer_height}" ] ||
    fail "frame of $(frame_size), not the ${outer_width}x${outer_height} its extents give"

# Centred on the screen, each half rounded down. The places the tests expect hold for openbox's
# own frame of 1, 1, 20, 1, which makes the window 601 × 529 outside.
[ "$left,$right,$top,$bottom" = "1,1,20,1" ] ||
    fail "openbox's frame is $left, $right, $top, $bottom, not the 1, 1, 20, 1 the expected place assumes"
if [ "$order" = moved-then-late ]; then
    # Moved before it had a frame, the window stays where it was put when openbox frames it.
    wait_for client_at 100,50 && sleep 0.5 && client_at 100,50 ||
        fail "moved to 100,50 before openbox came, then found at $(client_place)"
    echo "moved before it was framed, it stays put: ok"
else
    frame_settles_at "$centre" ||
        fail "outer frame at $(frame_place), not centred at $centre on $screen_size (frame $left, $right, $top, $bottom)"
    echo "outer frame centred at $centre on $screen_size: ok"
fi

# The caption openbox shows, exactly, with nothing appended, and the program's icon.
caption='"Qelmaro1.01.0.20131128"'
title=$(xprop -id "$window" _NET_WM_NAME)
[ "$title" = "_NET_WM_NAME(UTF8_STRING) = $caption" ] || fail "caption: $title"
shown=$(xprop -id "$window" _NET_WM_VISIBLE_NAME)
[ "$shown" = "_NET_WM_VISIBLE_NAME(UTF8_STRING) = $caption" ] || fail "caption shown: $shown"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for size in 16 32 48 64; do
    grep -q "Icon ($size x $size)" <<<"$icons" || fail "no icon of $size pixels: $icons"
done
echo "caption and icon: ok"

# Its own task-bar entry: a managed window that belongs to no other and asks no task bar to skip it.
grep -qw "$window" <<<"$(xprop -root _NET_CLIENT_LIST)" || fail "not among openbox's clients"
state=$(xprop -id "$window" _NET_WM_STATE)
grep -q SKIP_TASKBAR <<<"$state" && fail "kept off the task bar: $state"
transient=$(xprop -id "$window" WM_TRANSIENT_FOR)
grep -q 'not found' <<<"$transient" || fail "belongs to another window: $transient"
echo "task-bar entry: ok"

# Moved by the user, the window stays where it was put, also when minimised and restored.
wm_state() { xprop -id "$window" WM_STATE | grep -q "window state: $1"; }
minimise_and_restore() {
    xdotool windowminimize "$window"
    wait_for wm_state Iconic || fail "not minimised"
    xdotool "$1" "$window"
    wait_for wm_state Normal || fail "not restored by $1"
}
stays_put() {
    local place="$1" how="$2" restore="$3"
    frame_settles_at "$place" || fail "moved by $how to $place, then found at $(frame_place)"
    minimise_and_restore "$restore"
    frame_settles_at "$place" || fail "moved by $how to $place, at $(frame_place) after $restore"
}
xdotool windowmove "$window" 100 50
wait_for eval '! frame_at "$centre"' ||
    fail "moved by a program (xdotool windowmove 100 50), the frame is at $(frame_place)"
stays_put "$(frame_place)" "a program" windowactivate
# Dragging the title bar: openbox moves the frame with the pointer.
IFS=, read -r x y <<<"$(frame_place)"
grab_x=$((x + outer_width / 2))
grab_y=$((y + top / 2))
xdotool mousemove "$grab_x" "$grab_y" sleep 0.1 mousedown 1 sleep 0.1 \
    mousemove $((grab_x + 40)) $((grab_y + 30)) sleep 0.1 \
    mousemove $((grab_x + 80)) $((grab_y + 60)) sleep 0.1 mouseup 1
stays_put "$((x + 80)),$((y + 60))" "dragging its title bar" windowmap
echo "moved, minimised and restored, it stays put: ok"
