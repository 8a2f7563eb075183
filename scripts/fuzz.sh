#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each one in turn
# for SECONDS (default 20) on its seeds: the committed corpus of its folder and,
# for the flash and database targets, full-size aged images that make_seeds
# writes. New inputs go to a scratch folder, never into the committed corpora;
# a failing input is kept as build-fuzz/artifacts/TARGET-crash-*.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DZEL_FUZZ=ON -DZEL_BUILD_GUI=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets

seeds=build-fuzz/seeds
rm -rf "$seeds" build-fuzz/work
build-fuzz/fuzz/seeds/make_seeds "$seeds" >/dev/null
mkdir -p build-fuzz/artifacts

declare -A corpora=(
  [flash_mount_fuzzer]="fuzz/flash/corpus $seeds/flash"
  [db_load_image_fuzzer]="$seeds/db"
  [csv_import_fuzzer]="fuzz/interchange/corpus"
  [scan_table_fuzzer]="fuzz/interchange/scan_corpus"
  [link_packet_fuzzer]="fuzz/link/corpus"
  [tarnix_answers_fuzz]="fuzz/tarnix/corpus"
)
declare -A programs=(
  [flash_mount_fuzzer]=fuzz/flash/flash_mount_fuzzer
  [db_load_image_fuzzer]=fuzz/db/db_load_image_fuzzer
  [csv_import_fuzzer]=fuzz/interchange/csv_import_fuzzer
  [scan_table_fuzzer]=fuzz/interchange/scan_table_fuzzer
  [link_packet_fuzzer]=fuzz/link/link_packet_fuzzer
  [tarnix_answers_fuzz]=fuzz/tarnix/tarnix_answers_fuzz
)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(flash_mount_fuzzer db_load_image_fuzzer csv_import_fuzzer scan_table_fuzzer link_packet_fuzzer
                                    tarnix_answers_fuzz)

for target in "${targets[@]}"; do
  work=build-fuzz/work/$target
  mkdir -p "$work"
  echo "fuzzing $target for ${seconds}s"
  # shellcheck disable=SC2086 # the corpora are a list of folders
  "build-fuzz/${programs[$target]}" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$target-" "$work" ${corpora[$target]} 2>"$work.log" \
    || { tail -n 60 "$work.log"; echo "$target failed; see $work.log"; exit 1; }
  grep -E "^stat::(number_of_executed_units|new_units_added)" "$work.log" | tr '\n' ' '
  echo
done
