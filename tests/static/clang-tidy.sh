#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the program's own sources.
#   clang-tidy.sh <source dir> <build dir with compile_commands.json>
set -euo pipefail
source_dir="$1"
build_dir="$2"
cd "$source_dir"
git ls-files -- 'app/*.cpp' 'data/*.cpp' 'lookup/*.cpp' 'links/*.cpp' |
    xargs -P 2 -n 1 clang-tidy --quiet -p "$build_dir" 2>/dev/null
