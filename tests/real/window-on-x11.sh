#!/usr/bin/env bash
# Starts the real program on an X server (Xvfb) and reads what the window manager reads: the
# caption, exactly, with nothing appended, and the fixed size.
#   window-on-x11.sh <path to qelmaro>
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "$0")/start-x-server.sh"

"$program" >/dev/null 2>&1 &
window=""
for _ in $(seq 100); do
    window=$(xwininfo -root -tree | awk '/"Qelmaro1\.0/ {print $1; exit}')
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || { echo "no window appeared"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }
title=$(xprop -id "$window" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Qelmaro1.01.0.20131128"' ] || fail "caption: $title"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'program specified minimum size: 599 by 508' <<<"$hints" || fail "minimum size: $hints"
grep -q 'program specified maximum size: 599 by 508' <<<"$hints" || fail "maximum size: $hints"
echo "caption and size as the window manager reads them: ok"
