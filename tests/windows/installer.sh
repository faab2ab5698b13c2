#!/usr/bin/env bash
# installer.sh <Windows build> <work> <required> <version>: the installer in a fresh prefix, as an
# administrator deploys it (/S): for the current user, which needs no administrator, and for all
# users (/AllUsers). Each time: the files of the portable folder and the uninstaller in place, the
# Start-menu entry, the installed-programs entry in the hive of the choice, the installed program
# showing its window; installed again over itself; then its own uninstall command, after which no
# file and no registry value of ours is left.
source "$(dirname "$0")/wine-prefix.sh"
setup="qelmaro-$version-win64-setup.exe"
zip="qelmaro-$version-win64.zip"
check_windows_build "$setup" "$zip" qelmaro_probe.exe
start_wine installer 1024x768
# What the installed folder must hold: what the portable folder holds, and the uninstaller.
{
    unzip -Z1 "$windows_build/$zip" | sed -n "s|^qelmaro-$version-win64/\(.\)|\1|p" | sed 's|/$||'
    echo uninstall.exe
} | sort >"$work/expected.files"
snapshot before

run_setup() {
    timeout 180 wine "$windows_build/$setup" "$@" >>"$work/setup.log" 2>&1
    timeout 60 wineserver -w
}

# check_installed <mode> <hive> <folder> <start menu>
check_installed() {
    local key="$2\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Qelmaro"
    (cd "$WINEPREFIX/drive_c/$3" && find . -mindepth 1 -printf '%P\n' | sort) >"$work/installed.files"
    diff "$work/expected.files" "$work/installed.files" ||
        { echo "FAIL ($1): the installed folder C:/$3 holds other files"; exit 1; }
    [ -f "$WINEPREFIX/drive_c/$4/Qelmaro.lnk" ] || { echo "FAIL ($1): no Start-menu entry in C:/$4"; exit 1; }
    timeout 60 wine reg query "$key" | tr -d '\r' >"$work/entry.txt" ||
        { echo "FAIL ($1): no installed-programs entry $key"; exit 1; }
    local name value
    for name in DisplayName DisplayVersion Publisher DisplayIcon UninstallString; do
        value="$(sed -n "s/^ *$name *REG_[A-Z_]* *//p" "$work/entry.txt")"
        case "$name=$value" in
        "DisplayName=Qelmaro" | "DisplayVersion=$version" | "Publisher=Qelmaro" | \
            "DisplayIcon=C:\\"*"\\qelmaro.exe,0" | "UninstallString=\"C:\\"*"\\uninstall.exe\" /$1") ;;
        *) echo "FAIL ($1): $name in $key is '$value'"; cat "$work/entry.txt"; exit 1 ;;
        esac
    done
    echo "$1: installed in C:/$3, entry in $2"
    uninstall="$(sed -n 's/^ *UninstallString *REG_SZ *//p' "$work/entry.txt")"
}

check_program_starts() {
    wine "$WINEPREFIX/drive_c/$1/qelmaro.exe" >"$work/program.log" 2>&1 &
    local pid=$!
    check_window
    probe close "$caption"
    wait "$pid" || { echo "FAIL: the installed program ended with status $?"; exit 1; }
    timeout 60 wineserver -w
}

uninstall() {
    # As the installed-programs list runs it, and silently.
    eval "set -- $uninstall"
    timeout 180 wine "$@" /S >>"$work/setup.log" 2>&1
    timeout 60 wineserver -w
    # The uninstaller runs from a copy of itself in the temporary folder, which Windows deletes
    # when it next starts: so does Wine's.
    timeout 120 wineboot -r >>"$work/setup.log" 2>&1
    timeout 60 wineserver -w
}

# The containers Windows keeps for every program, which the first install brings into a fresh
# profile and which are not ours to remove: the user's own programs folder and the user's list
# of installed programs; and the folder in the temporary folder that the uninstaller's copy ran
# from, which the restart empties but leaves.
without_windows_containers() {
    grep -v -e "^d $user_home/AppData/Local/Programs\$" -e "^d $user_home/Temp/~nsu[0-9]*\.tmp\$" \
        -e '^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\]$' "$1" >"$1.kept" || true
    mv "$1.kept" "$1"
}

for mode in CurrentUser AllUsers; do
    if [ "$mode" = CurrentUser ]; then
        hive=HKCU folder="$user_home/AppData/Local/Programs/Qelmaro"
        menu="$user_home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
        run_setup /S
    else
        hive=HKLM folder="Program Files/Qelmaro" menu="ProgramData/Microsoft/Windows/Start Menu/Programs"
        run_setup /S /AllUsers
    fi
    check_installed "$mode" "$hive" "$folder" "$menu"
    check_program_starts "$folder"
    # Installed again over itself: the copy there is uninstalled first, and the result is the same.
    run_setup /S "/$mode"
    check_installed "$mode" "$hive" "$folder" "$menu"
    uninstall
    snapshot "after-$mode"
    without_windows_containers "$work/after-$mode.files"
    without_windows_containers "$work/after-$mode.user.reg"
    compare_snapshots before "after-$mode"
    if grep -il qelmaro "$WINEPREFIX"/*.reg; then
        echo "FAIL ($mode): the registry still names Qelmaro"
        exit 1
    fi
    echo "$mode: uninstalled, nothing left"
done
echo "PASS"
