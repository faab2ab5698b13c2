#!/usr/bin/env bash
# Starts the real program on an X server with one font installed and checks its error output
# once the window is up: one line saying that no font holds Chinese characters, or nothing.
#   chinese-font-notice.sh <path to qelmaro> <font file> notice|silent
set -euo pipefail
program="$1"
font="$2"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "$0")/start-x-server.sh"
# A font configuration that knows only the one font.
mkdir "$work/fonts"
ln -s "$font" "$work/fonts/"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$work/fonts</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF
export FONTCONFIG_FILE="$work/fonts.conf"

"$program" >/dev/null 2>"$work/err" &
fail() { echo "FAIL: $*"; echo "--- error output:"; cat "$work/err"; exit 1; }
wait_for_program_window || fail "no window appeared"
notice='^qelmaro: no font with Chinese characters is installed, so the window.s texts show as boxes; install one \(Debian: fonts-wqy-microhei or fonts-noto-cjk\)$'
case "$3" in
notice)
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qE "$notice" "$work/err" || fail "not the one line"
    ;;
silent)
    [ ! -s "$work/err" ] || fail "the program said something"
    ;;
esac
echo "with $(basename "$font") only, the window is up and the error output is as expected ($3)"
