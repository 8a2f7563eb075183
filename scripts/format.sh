#!/usr/bin/env bash
# Formats our C++ sources with clang-format (.clang-format holds the style).
# With --check it changes nothing and fails, naming the files, when one is
# not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  clang-format --dry-run -Werror "${files[@]}"
  echo "format: ${#files[@]} files as .clang-format wants them"
else
  clang-format -i "${files[@]}"
fi
