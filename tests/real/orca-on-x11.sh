#!/usr/bin/env bash
# Starts the real program on an X server with the accessibility bus and the screen reader Orca,
# speaking Chinese through speech-dispatcher and espeak-ng into libao's null driver, and checks
# what Orca says while the window is used with the keyboard alone.
#   orca-on-x11.sh <path to qelmaro> <python with Atspi> <site name> <host>
set -euo pipefail
program="$1"
python="$2"
here="$(dirname "$0")"
work="$(mktemp -d)"
# Orca starts the speech server, which would linger a few seconds after Orca has gone.
stop_speech() {
    local pid
    pid=$(cat "$work/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null) &&
        kill "$pid" 2>/dev/null || true
}
trap 'stop_speech; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

source "$here/start-x-server.sh"
# Everything the reader, the speech server and the sound library keep or read stays in here.
export HOME="$work/home" GSETTINGS_BACKEND=memory XDG_CONFIG_HOME="$work/config" \
       XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher"
# No sound device is needed: espeak-ng speaks into libao's null driver.
printf 'default_driver=null\nquiet\n' >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
DefaultModule espeak-ng
DefaultLanguage "zh"
CONF
# Orca speaks Chinese only in a Chinese locale: one made here, so none need be installed.
export LOCPATH="$work/locale"
mkdir -p "$LOCPATH"
localedef -i zh_CN -f UTF-8 "$LOCPATH/zh_CN.UTF-8" >/dev/null 2>&1 ||
    { echo "could not make the locale zh_CN.UTF-8"; exit 1; }

dbus-run-session -- "$python" "$here/orca_heard.py" "$program" "$3" "$4" "$work"
