#!/usr/bin/env bash
# Builds the Debian package from a build tree, checks what it holds and depends on, and has
# Debian's package checker (lintian) find no error and no warning in it. With --lintian it only
# has lintian check a package already built.
#   check-deb.sh <build dir> <version> <app id>
#   check-deb.sh --lintian <package.deb>
set -euo pipefail

# Info and pedantic tags are not shown; any error or warning fails.
lintian_finds_nothing() {
    local report
    if ! report=$(lintian --fail-on error,warning "$1" 2>&1); then
        echo "$report" >&2
        return 1
    fi
}
if [ "$1" = --lintian ]; then
    lintian_finds_nothing "$2" || { echo "check-deb: lintian finds errors or warnings" >&2; exit 1; }
    echo "check-deb: $(basename "$2"): lintian finds no error or warning"
    exit 0
fi

build="$1"
version="$2"
app_id="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/qelmaro_*.deb)
info=$(dpkg-deb --field "$deb" Package Version Depends)
files=$(dpkg-deb --contents "$deb")
fail() { echo "check-deb: $*" >&2; echo "$info" >&2; exit 1; }
grep -qxF "Version: $version" <<<"$info" || fail "not version $version"
grep -q 'libqt6widgets6' <<<"$info" || fail "no Qt dependency found by shlibdeps"
grep -q 'libc6' <<<"$info" || fail "no C library dependency found by shlibdeps"
grep -q 'qt6-qpa-plugins' <<<"$info" || fail "no dependency on the platform plugins"
grep -q 'fonts-wqy-microhei' <<<"$info" || fail "no dependency on a Chinese font"
for path in ./usr/bin/qelmaro \
            "./usr/share/applications/$app_id.desktop" \
            "./usr/share/metainfo/$app_id.metainfo.xml" \
            "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
            "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
            ./usr/share/doc/qelmaro/copyright \
            ./usr/share/doc/qelmaro/changelog.gz \
            ./usr/share/man/man1/qelmaro.1.gz; do
    grep -q " $path\$" <<<"$files" || fail "the package lacks $path"
done
lintian_finds_nothing "$deb" || fail "lintian finds errors or warnings"
echo "check-deb: $(basename "$deb") is complete and lintian finds no error or warning"
