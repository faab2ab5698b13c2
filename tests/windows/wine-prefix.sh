# Sourced by the Wine tests, with the Windows build, the tests' work folder, whether the tests
# are required and the program's version as "$1" to "$4" (the rest is the test's own). Skips the test, or fails it where
# it is required, when the Windows build lacks what it needs (check_windows_build); starts an X
# server and a Wine prefix of the test's own, inside Wine's virtual desktop, as Windows users see
# programs: framed and placed by Windows' rules (start_wine). Wine keeps its menu builder (which
# copies Start-menu entries into the host's menus) and its debug channels off.
set -euo pipefail
windows_build="$(realpath -m "$1")"
tests_work="$2"
required="$3"
version="$4"
shift 4
caption="Qelmaro1.0$version"
here="$(dirname "$(realpath "$0")")"
test_name="$(basename "$0" .sh)"

# check_windows_build <file>...: every file must be in the Windows build.
check_windows_build() {
    local file
    for file in "$@"; do
        [ -e "$windows_build/$file" ] && continue
        if [ "$required" = ON ]; then
            echo "FAIL: $windows_build/$file is missing: run scripts/windows first"
            exit 1
        fi
        echo "SKIPPED: $test_name: needs the Windows build ($windows_build/$file; scripts/windows makes it)"
        exit 0
    done
}

# The Windows form of a Unix path, on Wine's drive Z:, which is the root.
windows_path() {
    printf 'Z:%s' "${1//\//\\}"
}

# What the Windows build was built with: Qt for Windows and the MinGW runtime, for the tests'
# own programs (the installer and the zip bring their own).
qt_for_windows() {
    sed -n 's/^QELMARO_WINDOWS_QT:[A-Z]*=//p' "$windows_build/CMakeCache.txt"
}

# start_wine <name> [<desktop size>]: the scratch folder "$work", an X server and a fresh prefix.
start_wine() {
    work="$tests_work/$1"
    rm -rf "$work"
    mkdir -p "$work/bin"
    trap stop_wine EXIT
    screen_size=1280x1024
    source "$here/../real/start-x-server.sh"
    # A home of its own: Wine links the Windows user's Desktop, Documents and the like to the
    # home's folders of those names, which the tests must not touch.
    export HOME="$work/home"
    mkdir -p "$HOME"
    export WINEPREFIX="$work/prefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
    export WINEARCH=win64
    # A stand-in for the host's web browser, which Wine hands web addresses to: it writes each
    # address it gets into opened.txt.
    cat >"$work/bin/xdg-open" <<EOS
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened.txt"
EOS
    chmod +x "$work/bin/xdg-open"
    export PATH="$work/bin:$PATH"
    export BROWSER="$work/bin/xdg-open"
    timeout 120 wineboot -i >"$work/wineboot.log" 2>&1
    # Every program in the prefix on one virtual desktop of this size.
    timeout 60 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    timeout 60 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "${2:-1024x768}" /f \
        >/dev/null 2>&1
    timeout 60 wineserver -w
    # The Windows user's folder, named after the Unix user.
    user_home="users/$(cd "$WINEPREFIX/drive_c/users" && ls | grep -vx Public | head -n 1)"
}

stop_wine() {
    local status=$?
    [ -n "${WINEPREFIX:-}" ] && timeout 30 wineserver -k >/dev/null 2>&1 || true
    jobs -p | xargs -r kill 2>/dev/null || true
    wait 2>/dev/null || true
    # A passing test's prefix goes (it is large); a failing one stays to be looked at.
    [ "$status" -eq 0 ] && rm -rf "$work"
    exit "$status"
}

# The prefix as it stands: its files, and its registry without Wine's own time stamps.
snapshot() {
    (cd "$WINEPREFIX" && find drive_c -printf '%y %P\n' | sort) >"$work/$1.files"
    local hive
    for hive in system user; do
        sed -e 's/^\(\[.*\]\) [0-9]*$/\1/' -e '/^#time=/d' "$WINEPREFIX/$hive.reg" >"$work/$1.$hive.reg"
    done
}

# Wine's own keys, which it rewrites as it runs (the desktop and its display adapters and
# monitors, fonts, devices, network cards): keys with one of these names in their path.
wine_churn='\\(Wine|Explorer|DirectInput|FontSubstitutes|Fonts|Enum|DeviceClasses|Video|Class|Hardware Profiles|MountedDevices|Perflib|DeviceMap|SessionInformation|Volatile Environment|NetworkCards)(\\|\])'

# The registry as its keys, and lines of key and value, without Wine's own keys, to compare
# before and after: an empty key left behind counts.
registry_values() {
    awk '/^\[/ { key = $0; print key; next } /^[^#]/ && NF { print key "\t" $0 }' "$work/$1.system.reg" \
        "$work/$1.user.reg" | grep -Ev "$wine_churn" | sort || true
}

# compare_snapshots <before> <after>: no file and no registry value added or taken away.
compare_snapshots() {
    local ok=0
    if ! diff "$work/$1.files" "$work/$2.files" >"$work/files.diff"; then
        echo "FAIL: files differ between $1 and $2:"
        cat "$work/files.diff"
        ok=1
    fi
    if ! diff <(registry_values "$1") <(registry_values "$2") >"$work/registry.diff"; then
        echo "FAIL: the registry differs between $1 and $2:"
        cat "$work/registry.diff"
        ok=1
    fi
    return "$ok"
}

# probe <command>...: the tests' probe, in the prefix, its output without carriage returns.
probe() {
    timeout 60 wine "$windows_build/qelmaro_probe.exe" "$@" | tr -d '\r'
}

# check_window: the program's window on the desktop, as Windows knows it: its caption (the probe
# finds it by it), its client area, and its outer frame centred on the desktop, halves rounded
# down.
check_window() {
    local geometry
    if ! geometry="$(probe window "$caption" 60)"; then
        echo "FAIL: no window captioned $caption"
        return 1
    fi
    echo "$geometry"
    local client frame_x frame_y frame_w frame_h dx dy dw dh
    client="$(sed -n 's/^client //p' <<<"$geometry")"
    read -r frame_x frame_y frame_w frame_h < <(sed -n 's/^frame \([-0-9]*\),\([-0-9]*\) \([0-9]*\)x\([0-9]*\)$/\1 \2 \3 \4/p' <<<"$geometry")
    read -r dx dy dw dh < <(sed -n 's/^desktop \([-0-9]*\),\([-0-9]*\) \([0-9]*\)x\([0-9]*\)$/\1 \2 \3 \4/p' <<<"$geometry")
    [ "$client" = 599x508 ] || { echo "FAIL: client area $client, not 599x508"; return 1; }
    # Wine's virtual desktop of 1024 x 768 frames the window with its caption and borders, 607 x
    # 535 in all; centred, each half rounded down, it stands at 512 - 303, 384 - 267.
    [ "$dx,$dy ${dw}x$dh" = "0,0 1024x768" ] ||
        { echo "FAIL: desktop $dx,$dy ${dw}x$dh, not Wine's virtual desktop 0,0 1024x768"; return 1; }
    [ "${frame_w}x$frame_h" = 607x535 ] ||
        { echo "FAIL: outer frame ${frame_w}x$frame_h, not the 607x535 Wine draws round 599x508"; return 1; }
    [ "$frame_x,$frame_y" = 209,117 ] ||
        { echo "FAIL: outer frame at $frame_x,$frame_y, not centred at 209,117"; return 1; }
}
