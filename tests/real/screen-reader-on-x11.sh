#!/usr/bin/env bash
# Starts the real program on an X server with the desktop's accessibility bus (AT-SPI, the bus
# screen readers read) and reads the window off that bus as a screen reader does.
#   screen-reader-on-x11.sh <path to qelmaro> <python with Atspi> <site name> <host>
set -euo pipefail
program="$1"
python="$2"
here="$(dirname "$0")"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

source "$here/start-x-server.sh"
# Turning the screen reader on is kept in the desktop's settings: keep it, and whatever else
# the accessibility daemons keep, out of the user's own files.
export GSETTINGS_BACKEND=memory XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
# A session bus of its own, on which the accessibility bus is started when first asked for;
# both end with the reader.
dbus-run-session -- "$python" "$here/screen_reader.py" "$program" "$3" "$4"
