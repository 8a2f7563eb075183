#!/usr/bin/env bash
# Checks the sources' format and module walls, builds everything with
# warnings as errors and runs every test: first the normal build, clang-tidy
# over it and its Debian packages, then the ASan/UBSan build of the same tree,
# then each fuzz target for 20 s on its seeds. Prints each stage's time.
# The sanitizer build starts as soon as the normal one is done, at the
# lowest priority, beside clang-tidy, the tests and the packages: they wait
# on simulators and time-outs about half the time, and the build takes what
# they leave of the processors.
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

# CMakePresets.json holds the builds: default (build/) and asan, whose tree
# also holds the fuzz targets (build-asan/).
stage configure cmake --preset default
stage build cmake --build --preset default -j "$jobs"

sanitize=$([ "${ZEL_SKIP_SANITIZE:-0}" = 1 ] && echo 0 || echo 1)
asan_build=
if [ "$sanitize" = 1 ]; then
  stage configure-asan cmake --preset asan
  # ninja itself, so that a signal stops its compilers too.
  nice -n 19 ninja -C build-asan -j "$jobs" >build-asan/build.log 2>&1 &
  asan_build=$!
  trap '[ -z "$asan_build" ] || kill "$asan_build" 2>/dev/null || true' EXIT
  echo "stage: build-asan started beside tidy, ctest and package"
fi
# Waits for the sanitizer build; its log when it failed.
finish_asan_build() {
  local status=0
  wait "$asan_build" || status=$?
  asan_build=
  [ "$status" = 0 ] || { tail -n 80 build-asan/build.log; echo "the sanitizer build failed"; }
  return "$status"
}

if [ "${ZEL_SKIP_TIDY:-0}" != 1 ]; then
  stage tidy ./scripts/tidy.sh build
fi
stage ctest ctest --preset default -j "$jobs"
stage package ./scripts/check-package.sh build

if [ "$sanitize" = 1 ]; then
  stage build-asan finish_asan_build
  stage ctest-asan ctest --preset asan -j "$jobs"
fi

if [ "${ZEL_SKIP_FUZZ:-0}" != 1 ]; then
  stage fuzz ./scripts/fuzz.sh 20
fi
