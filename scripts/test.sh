#!/usr/bin/env bash
# Checks the sources' format and module walls, builds everything with
# warnings as errors and runs every test: first the normal build, clang-tidy
# over it and its Debian packages, then the ASan/UBSan build of the same tree,
# then each fuzz target for 20 s on its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
jobs=$(nproc)
./scripts/format.sh --check
./scripts/check-walls.sh

cmake -S . -B build -G Ninja -DZEL_WERROR=ON
cmake --build build -j "$jobs"
if [ "${ZEL_SKIP_TIDY:-0}" != 1 ]; then
  ./scripts/tidy.sh build
fi
(cd build && ctest --output-on-failure -j "$jobs" --timeout 300)
./scripts/check-package.sh build

if [ "${ZEL_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S . -B build-asan -G Ninja -DZEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DZEL_WERROR=ON
  cmake --build build-asan -j "$jobs"
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 ctest --output-on-failure -j "$jobs" --timeout 600)
fi

if [ "${ZEL_SKIP_FUZZ:-0}" != 1 ]; then
  ./scripts/fuzz.sh 20
fi
