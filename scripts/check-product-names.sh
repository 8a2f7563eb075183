#!/usr/bin/env bash
# Fails when a file under the given folders carries one of the stand-in
# product names the programs' texts once had, in UTF-8 or in UTF-16 of
# either byte order (Qt string literals and translation catalogs keep it so).
#   check-product-names.sh DIR...
set -euo pipefail
stand_ins=(Ruruzozorur VodazEzedud korEditor Raruva Zuriva Roduvuvuvi Rovoze Razode 'ver2\.09')

# Each character may be followed by a NUL: UTF-16LE, and UTF-16BE from its
# second character on.
pattern=
for word in "${stand_ins[@]}"; do
  wide=$(printf '%s' "$word" | sed -E 's/(\\.|.)/\1\\x00?/g')
  pattern+=${pattern:+|}$wide
done
if LC_ALL=C grep -rlaiP -- "$pattern" "$@"; then
  echo "check-product-names: these files carry a stand-in product name" >&2
  exit 1
fi
