#!/usr/bin/env bash
# The package check's lintian step on a small package that carries one lintian warning and no
# error: the check must fail and show the warning.
#   check-deb-refuses-warnings.sh <path to check-deb.sh>
set -euo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A package of documentation only: lintian warns that it is empty (empty-binary-package).
name=qelmaro-lintian-probe
doc="$work/root/usr/share/doc/$name"
mkdir -p "$work/root/DEBIAN" "$doc"
cat >"$work/root/DEBIAN/control" <<CONTROL
Package: $name
Version: 1.0
Architecture: all
Maintainer: Qelmaro maintainers <maintainers@example.com>
Section: misc
Priority: optional
Description: probe for the package check
 A package that carries one lintian warning, for the test of the package
 check.
CONTROL
cat >"$doc/copyright" <<COPYRIGHT
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: $name

Files: *
Copyright: 2026 Qelmaro maintainers
License: MIT
 Permission is hereby granted, free of charge, to any person obtaining a copy.
COPYRIGHT
printf '%s (1.0) unstable; urgency=medium\n\n  * Probe.\n\n -- %s  Thu, 17 Dec 2026 12:00:00 +0000\n' \
    "$name" "Qelmaro maintainers <maintainers@example.com>" | gzip -9n >"$doc/changelog.gz"
dpkg-deb --root-owner-group --build "$work/root" "$work/$name.deb" >/dev/null

if output=$("$check" --lintian "$work/$name.deb" 2>&1); then
    echo "FAIL: the package check passes a package with a lintian warning:"
    echo "$output"
    exit 1
fi
grep -q "^W: $name: empty-binary-package" <<<"$output" ||
    { echo "FAIL: the check failed without showing lintian's warning:"; echo "$output"; exit 1; }
grep -q "lintian finds errors or warnings" <<<"$output" ||
    { echo "FAIL: the check failed without saying why:"; echo "$output"; exit 1; }
echo "a package with a lintian warning fails the package check: ok"
