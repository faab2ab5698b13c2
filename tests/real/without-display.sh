#!/usr/bin/env bash
# Starts the real program where it has no display to use and checks that it says so in one line
# on its error output and exits with status 1, instead of Qt's long report and an abort.
#   without-display.sh <path to qelmaro> unset|no-server|refused
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

case "$2" in
unset)
    unset DISPLAY
    expected='^qelmaro: no display to show the window on'
    ;;
no-server)
    # A display number no X server here takes.
    export DISPLAY=:4242
    expected='^qelmaro: cannot open the display :4242: check that an X server runs there'
    ;;
refused)
    # An X server that takes only clients holding its cookie, and a user without it.
    touch "$work/cookie" "$work/none"
    xauth -q -f "$work/cookie" add :0 . "$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')"
    xvfb_options=(-auth "$work/cookie")
    source "$(dirname "$0")/start-x-server.sh"
    export XAUTHORITY="$work/none"
    expected="^qelmaro: cannot open the display $DISPLAY \\(the server says: Authorization required.*\\): check"
    ;;
esac

status=0
"$program" >"$work/out" 2>"$work/err" || status=$?
fail() { echo "FAIL: $*"; echo "--- error output:"; cat "$work/err"; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
[ ! -s "$work/out" ] || fail "something on the standard output"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line"
grep -qE "$expected" "$work/err" || fail "not the expected line"
echo "one line and status 1: $(cat "$work/err")"
