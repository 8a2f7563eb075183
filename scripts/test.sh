#!/usr/bin/env bash
# Checks the sources' format and module walls, builds everything with
# warnings as errors and runs every test: first the normal build, clang-tidy
# over it and its Debian packages, then the ASan/UBSan build of the same tree,
# then each fuzz target for 20 s on its seeds. Prints each stage's time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# A clone elsewhere on the same machine reuses the compiler cache: paths are
# taken relative to the tree, and the build folder's name is not hashed.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1

started=$SECONDS
stage() {
  local name=$1 from=$SECONDS
  shift
  "$@"
  echo "stage: $name $((SECONDS - from)) s (total $((SECONDS - started)) s)"
}

stage deps ./scripts/deps.sh
ccache --max-size=20G > /dev/null
stage format ./scripts/format.sh --check
stage walls ./scripts/check-walls.sh

# CMakePresets.json holds the three builds: default (build/), asan, fuzz.
stage configure cmake --preset default
stage build cmake --build --preset default -j "$jobs"
if [ "${ZEL_SKIP_TIDY:-0}" != 1 ]; then
  stage tidy ./scripts/tidy.sh build
fi
stage ctest ctest --preset default -j "$jobs"
stage package ./scripts/check-package.sh build

if [ "${ZEL_SKIP_SANITIZE:-0}" != 1 ]; then
  stage configure-asan cmake --preset asan
  stage build-asan cmake --build --preset asan -j "$jobs"
  stage ctest-asan ctest --preset asan -j "$jobs"
fi

if [ "${ZEL_SKIP_FUZZ:-0}" != 1 ]; then
  stage fuzz ./scripts/fuzz.sh 20
fi
