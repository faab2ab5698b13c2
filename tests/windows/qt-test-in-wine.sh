#!/usr/bin/env bash
# qt-test-in-wine.sh <Windows build> <work> <required> <test>: one Qt Test program of the Windows
# build under Wine, with Qt's windows platform, on Wine's desktop.
source "$(dirname "$0")/wine-prefix.sh"
test="$1"
check_windows_build "$test.exe" CMakeCache.txt
qt="$(qt_for_windows)"
start_wine "$test"
runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
pthread="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")"
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$runtime");$(windows_path "$pthread")"
export QT_QPA_PLATFORM=windows
status=0
# Qt Test's report goes to a file: under Wine it does not reach the terminal.
timeout 840 wine "$windows_build/$test.exe" -o "$(windows_path "$work/output.txt"),txt" \
    >"$work/wine.log" 2>&1 || status=$?
tr -d '\r' <"$work/output.txt" 2>/dev/null || cat "$work/wine.log"
timeout 30 wineserver -w || true
exit "$status"
