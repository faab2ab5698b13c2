#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks what it holds and depends on.
#   check-deb.sh <build dir>
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/qelmaro_*.deb)
info=$(dpkg-deb --field "$deb" Package Version Depends)
files=$(dpkg-deb --contents "$deb")
fail() { echo "check-deb: $*" >&2; echo "$info" >&2; exit 1; }
grep -q '^Version: 1\.0\.20131128$' <<<"$info" || fail "wrong version"
grep -q 'libqt6widgets6' <<<"$info" || fail "no Qt dependency found by shlibdeps"
grep -q 'qt6-qpa-plugins' <<<"$info" || fail "no dependency on the platform plugins"
grep -q 'fonts-wqy-microhei' <<<"$info" || fail "no dependency on a Chinese font"
for path in ./usr/bin/qelmaro \
            ./usr/share/applications/io.github.qelmaro.Qelmaro.desktop \
            ./usr/share/metainfo/io.github.qelmaro.Qelmaro.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/io.github.qelmaro.Qelmaro.png \
            ./usr/share/icons/hicolor/scalable/apps/io.github.qelmaro.Qelmaro.svg; do
    grep -q " $path\$" <<<"$files" || fail "the package lacks $path"
done
echo "check-deb: $(basename "$deb") is complete"
