#!/usr/bin/env bash
# program-on-the-desktop.sh <Windows build> <work> <required> <version> <publisher host>: the
# program from the portable zip on Wine's virtual desktop, as a Windows user meets it. Its window
# (caption, client area, the outer frame centred), a command line that changes nothing, both
# links by keys reaching the shell with their exact addresses, a query and a browse by keys read
# back through the clipboard, the close button, and neither a file nor a registry value written.
source "$(dirname "$0")/wine-prefix.sh"
host="$1"
zip="qelmaro-$version-win64.zip"
check_windows_build "$zip" qelmaro_probe.exe
start_wine program 1024x768
unzip -q "$windows_build/$zip" -d "$work/unpacked"
program="$work/unpacked/qelmaro-$version-win64/qelmaro.exe"
snapshot before

# Options Qt would take from a command line the program must ignore.
wine "$program" -platform minimal -qwindowtitle Other -reverse -style windows >"$work/program.log" 2>&1 &
program_pid=$!
check_window

# The focus starts on 退出; Tab goes to 软件更新; Shift+Tab twice from there, round the cycle, to
# 更多查询. Each press of Space opens one address.
expect_opened() {
    for _ in $(seq 100); do
        [ "$(wc -l <"$work/opened.txt" 2>/dev/null || echo 0)" -ge "$1" ] && break
        sleep 0.1
    done
    local got
    got="$(sed -n "${1}p" "$work/opened.txt" 2>/dev/null)"
    [ "$got" = "$2" ] || { echo "FAIL: address $1 opened is '$got', not '$2'"; exit 1; }
    echo "opened: $got"
}
probe keys "$caption" Tab Space
expect_opened 1 "http://$host/?qq=Durvanix$version"
probe keys "$caption" S-Tab S-Tab Space
expect_opened 2 "http://$host/data/List.asp?cls=13&qq=Durvanix$version"

# A query by keys: from 更多查询 back to the woman's selector, 女鼠; the man's, 男鼠; 查询; then the
# result view, all of it copied.
probe keys "$caption" S-Tab Down S-Tab Down S-Tab Space S-Tab C-a C-c
result="$(probe clipboard)"
grep -q '^男鼠 女鼠：' <<<"$result" || { echo "FAIL: the query showed: $result"; exit 1; }
echo "query: ${result:0:40}"
# A browse by keys: back to the pairing list, down to its second item, 男鼠 女牛, whose entry alone
# the result view then shows.
probe keys "$caption" S-Tab Down Down Tab C-a C-c
result="$(probe clipboard)"
[ "$(grep -c . <<<"$result")" -eq 1 ] && grep -q '^男鼠 女牛：' <<<"$result" ||
    { echo "FAIL: the browse showed: $result"; exit 1; }
echo "browse: ${result:0:40}"
[ "$(wc -l <"$work/opened.txt")" -eq 2 ] || { echo "FAIL: more addresses opened"; exit 1; }

probe close "$caption"
status=0
timeout 30 tail --pid="$program_pid" -f /dev/null || { echo "FAIL: the program did not end"; exit 1; }
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with status $status"; exit 1; }
timeout 60 wineserver -w
snapshot after
compare_snapshots before after
echo "PASS"
