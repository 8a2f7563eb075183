#!/usr/bin/env bash
# Lists includes of a module's private headers (its src/ folder) from outside
# the module and its tests, and include paths that reach into a src/ folder.
set -uo pipefail
cd "$(dirname "$0")/.."
declare -A owner=(
  [platform]="platform tests/platform tests/platform-qt"
  [zeleditor/flash]="zeleditor/flash tests/flash bench/flash fuzz/flash"
  [zeleditor/db]="zeleditor/db tests/db bench/db fuzz/db"
  [zeleditor/edit]="zeleditor/edit tests/edit"
  [zeleditor/interchange]="zeleditor/interchange tests/interchange fuzz/interchange"
  [zeleditor/link]="zeleditor/link tests/link bench/link fuzz/link"
  [zeleditor/ui]="zeleditor/ui tests/ui bench/ui"
  [tarnix]="tarnix tests/tarnix tests/tarnix-gui bench/tarnix fuzz/tarnix"
)
found=0
files=$(git ls-files '*.h' '*.hpp' '*.cpp' '*.ui')
for module in "${!owner[@]}"; do
  for header in $(git ls-files "$module" | grep -E '/src/.*\.h$'); do
    name=$(basename "$header")
    for f in $(grep -lE "#include [\"<]([^\">]*/)?$name[\">]" $files); do
      inside=0
      for allowed in ${owner[$module]}; do [[ $f == $allowed/* ]] && inside=1; done
      [ $inside = 1 ] || { echo "$f includes $header"; found=1; }
    done
  done
done
# Include paths into a src/ folder, other than a module's own PRIVATE one.
git ls-files '*CMakeLists.txt' '*.cmake' | xargs grep -nE "include_directories\(.*src" | grep -vE "PRIVATE src\)|zel_(flash|db)_internal INTERFACE src\)" && found=1
grep -nE '#include "[^"]*src/' $files && found=1
if [ $found = 0 ]; then
  echo "walls: no include of a private header from outside its module and its tests"
fi
exit $found
