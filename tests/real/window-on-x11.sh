#!/usr/bin/env bash
# Starts the real program on an X server (Xvfb) and reads what the window manager reads: the
# caption, exactly, with nothing appended, the fixed size and the place on the screen.
#   window-on-x11.sh <path to qelmaro>
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "$0")/start-x-server.sh"

"$program" >/dev/null 2>&1 &
wait_for_program_window || { echo "no window appeared"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }
title=$(xprop -id "$window" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Qelmaro1.01.0.20131128"' ] || fail "caption: $title"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'program specified minimum size: 599 by 508' <<<"$hints" || fail "minimum size: $hints"
grep -q 'program specified maximum size: 599 by 508' <<<"$hints" || fail "maximum size: $hints"
# With no window manager there is no frame: the window itself is centred on the 1024 × 768 screen.
place=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}')
[ "$place" = "213,130" ] || fail "placed at $place, not centred at 213,130"
echo "caption, size and place as the window manager reads them: ok"
