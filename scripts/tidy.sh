#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy's checks over the sources of the folders
# below, in parallel, with the flags of a configured build (its
# compile_commands.json), and fails on any finding in them or their headers.
# The compiler's own warnings are the build's business (-w): its GCC-only
# flags mean nothing to clang.
#   scripts/tidy.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

# The folders held clean, sources and headers: the Qt-free code. The Qt
# code would double the run (about 40 more sources at some 10 s each).
folders=(platform/include platform/src zeleditor/flash zeleditor/db zeleditor/interchange
         zeleditor/link/include zeleditor/link/src zeleditor/edit zeleditor/document
         tarnix/core tools)

root=$PWD
filter="^$root/($(IFS='|'; echo "${folders[*]}"))/"
# A few sources of a target are checked as one file; a batch that passed
# before with the same preprocessed text, flags and checks is not run again
# (scripts/tidy_changed.py keeps the keys, also in scripts/tidy-passed.txt).
exec python3 scripts/tidy_changed.py "$build" "$root" "$filter"
