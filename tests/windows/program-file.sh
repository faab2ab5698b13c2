#!/usr/bin/env bash
# program-file.sh <Windows build> <work> <required> <version>: what Windows reads from the
# program's file without starting it: a program of the Windows desktop (no console window), its
# icon, and its version in the properties Explorer shows.
source "$(dirname "$0")/wine-prefix.sh"
zip="qelmaro-$version-win64.zip"
check_windows_build "$zip"
work="$tests_work/program-file"
rm -rf "$work" && mkdir -p "$work"
unzip -q -o "$windows_build/$zip" -d "$work"
program="$work/qelmaro-$version-win64/qelmaro.exe"
x86_64-w64-mingw32-objdump -p "$program" >"$work/headers.txt"
grep -q '^Subsystem[[:space:]]*00000002[[:space:]]*(Windows GUI)' "$work/headers.txt" ||
    { echo "FAIL: not a Windows GUI program:"; grep '^Subsystem' "$work/headers.txt"; exit 1; }
x86_64-w64-mingw32-windres -i "$program" -O rc -o "$work/resources.rc"
expect() {
    grep -qF -- "$1" "$work/resources.rc" || { echo "FAIL: no $1 in its resources"; cat "$work/resources.rc" | grep -v '^ *0x'; exit 1; }
}
expect 'ICON'
expect "VALUE \"FileVersion\", \"$version\""
expect "VALUE \"ProductVersion\", \"$version\""
expect 'VALUE "ProductName", "Qelmaro"'
expect 'VALUE "FileDescription", "Qelmaro'
rm -rf "$work"
echo "PASS"
