#!/usr/bin/env bash
# Builds the fuzz targets in the sanitizer build (build-asan, clang) and runs
# each one for SECONDS (default 20), one per core at a time (libFuzzer uses
# one), on its seeds: the committed corpus of its folder and, for the flash
# and database targets, full-size aged images that make_seeds writes. New
# inputs go to a scratch folder, never into the committed corpora; a failing
# input is kept as build-asan/fuzzing/artifacts/TARGET-crash-*.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true

jobs=$(nproc)
cmake --preset asan >/dev/null
cmake --build --preset fuzz -j "$jobs"

build=build-asan
out=$build/fuzzing
seeds=$out/seeds
rm -rf "$seeds" "$out/work"
$build/fuzz/seeds/make_seeds "$seeds" >/dev/null
mkdir -p "$out/artifacts"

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

# Prints the target's figures, or the end of its log when it failed.
fuzz_one() {
  local target=$1 work=$out/work/$1
  mkdir -p "$work"
  echo "fuzzing $target for ${seconds}s"
  # shellcheck disable=SC2086 # the corpora are a list of folders
  "$build/${programs[$target]}" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$target-" "$work" ${corpora[$target]} 2>"$work.log" \
    || { tail -n 60 "$work.log"; echo "$target failed; see $work.log"; return 1; }
  grep -E "^stat::(number_of_executed_units|new_units_added)" "$work.log" | tr '\n' ' '
  echo
}

# Each target's report goes to its own file, shown in order once all are done.
mkdir -p "$out/work"
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  { fuzz_one "$target" || touch "$out/work/$target.failed"; } >"$out/work/$target.report" 2>&1 &
done
wait
failed=0
for target in "${targets[@]}"; do
  cat "$out/work/$target.report"
  [ ! -e "$out/work/$target.failed" ] || failed=1
done
exit "$failed"
