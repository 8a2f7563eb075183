#!/usr/bin/env bash
# Builds the Debian packages from a built tree and checks what they install:
# each package has its copyright file; every program answers --help from a
# scratch root, run from elsewhere with a bare environment, and no installed
# file names the build or source tree or carries a stand-in product name;
# manual pages show without warnings; menu entries, metainfo and the MIME
# type validate. Run as root, it also installs and removes the packages with
# dpkg.
#   check-package.sh [BUILD_DIR]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
source_dir=$PWD
programs=(zeleditor tarnix zeltool tarnix-cli stb-sim meter-sim)

fail() { echo "check-package: $*" >&2; exit 1; }

rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log"; fail "cpack failed"; }
debs=("$build"/packages/*.deb)
[ -e "${debs[0]}" ] || fail "cpack wrote no package"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for deb in "${debs[@]}"; do
  dpkg-deb --field "$deb" Depends | grep -q libc6 || fail "$deb: no dependencies from dpkg-shlibdeps"
  dpkg-deb --field "$deb" Description | grep -q dialout || fail "$deb: no hint at the group dialout"
  package=$(dpkg-deb --field "$deb" Package)
  # Not grep -q: dpkg-deb killed by the early close fails the pipeline.
  dpkg-deb --contents "$deb" | grep " \./usr/share/doc/$package/copyright$" > /dev/null ||
    fail "$deb: no /usr/share/doc/$package/copyright"
  dpkg -x "$deb" "$root"
done

# A program that reaches into the build tree, or finds its files beside it,
# fails here: it runs from / with nothing of the build's environment.
run_bare() { (cd / && env -i PATH="$root/usr/bin:/usr/bin:/bin" HOME="$root/home" "$@"); }
for p in "${programs[@]}"; do
  [ -x "$root/usr/bin/$p" ] || fail "$p is not installed"
  run_bare "$p" --help >"$root/help.txt" 2>&1 || fail "$p --help failed: $(cat "$root/help.txt")"
  grep -q "$p" "$root/help.txt" || fail "$p --help does not name the program"
  page=$root/usr/share/man/man1/$p.1
  [ -f "$page" ] || fail "no manual page for $p"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $p.1 warns: $warnings"
done
run_bare zeleditor --help | grep -q dialout || fail "zeleditor --help gives no hint at the group dialout"
if grep -rlF -e "$build" -e "$source_dir" "$root/usr"; then
  fail "these installed files name the build or source tree"
fi
"$source_dir/scripts/check-product-names.sh" "$root/usr" || fail "a stand-in product name is installed"

desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null
for entry in "$root"/usr/share/applications/*.desktop; do
  icon=$(sed -n 's/^Icon=//p' "$entry")
  for size in 16 24 32 48 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}px icon $icon"
  done
done
XDG_DATA_DIRS=$root/usr/share update-mime-database "$root/usr/share/mime"
type=$(XDG_DATA_DIRS=$root/usr/share XDG_DATA_HOME=$root/home gio info -a standard::content-type \
       "$build/demo/demo.bin" | sed -n 's/.*content-type: //p')
[ "$type" = application/x-zeleditor-satellite ] || fail "the demo satellite file is typed $type"

if [ "$(id -u)" -eq 0 ]; then
  names=()
  for deb in "${debs[@]}"; do names+=("$(dpkg-deb --field "$deb" Package)"); done
  dpkg -i "${debs[@]}" >/dev/null
  for p in "${programs[@]}"; do
    (cd / && "/usr/bin/$p" --help >/dev/null) || fail "installed $p --help failed"
  done
  dpkg -r "${names[@]}" >/dev/null
  for p in "${programs[@]}"; do
    [ ! -e "/usr/bin/$p" ] || fail "/usr/bin/$p is left after dpkg -r"
  done
fi
echo "check-package: ${#debs[@]} packages, ${#programs[@]} programs checked"
