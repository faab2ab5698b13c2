#!/usr/bin/env bash
# Fails when a C++ source of the repository is not formatted with its .clang-format.
set -euo pipefail
cd "$1"
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
