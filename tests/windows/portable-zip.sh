#!/usr/bin/env bash
# portable-zip.sh <Windows build> <work> <required> <version>: the portable zip holds one folder
# with the program, exactly the DLLs it needs and nothing more, and the program starts from it,
# unpacked on the desktop of a fresh prefix, writing nothing there.
source "$(dirname "$0")/wine-prefix.sh"
zip="qelmaro-$version-win64.zip"
check_windows_build "$zip" qelmaro_probe.exe
start_wine portable-zip 1024x768
folder="qelmaro-$version-win64"
unzip -Z1 "$windows_build/$zip" | sort >"$work/contents.txt"
# Qt's DLLs and its windows platform plugin, MinGW's runtime; Windows brings the rest.
sort >"$work/expected.txt" <<EOS
$folder/LICENSE.txt
$folder/Qt6Core.dll
$folder/Qt6Gui.dll
$folder/Qt6Widgets.dll
$folder/libgcc_s_seh-1.dll
$folder/libstdc++-6.dll
$folder/libwinpthread-1.dll
$folder/platforms/
$folder/platforms/qwindows.dll
$folder/qelmaro.exe
EOS
diff "$work/expected.txt" "$work/contents.txt" || { echo "FAIL: the zip holds other files"; exit 1; }

desktop="$WINEPREFIX/drive_c/$user_home/Desktop"
mkdir -p "$desktop"
unzip -q "$windows_build/$zip" -d "$desktop"
snapshot before
wine "$desktop/$folder/qelmaro.exe" >"$work/program.log" 2>&1 &
pid=$!
check_window
probe close "$caption"
wait "$pid" || { echo "FAIL: the program ended with status $?"; exit 1; }
timeout 60 wineserver -w
snapshot after
compare_snapshots before after
echo "PASS"
