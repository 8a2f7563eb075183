#!/usr/bin/env bash
# Makes the README's screenshots in docs/ on Qt's offscreen platform: the
# main window with the demo satellite file, two of its drop-down menus open,
# the satellite view with a TP selected and its edit dialog, the TV page
# with a service selected, its menu open on Sort, its list filtered and the
# page as a table, the compare window, the transfer dialog while it calls
# stb-sim (which never answers, so the dialog stays busy), the satellite view
# in German and Arabic, and the updater's main window.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${ZEL_BUILD_DIR:-build}

./scripts/deps.sh
cmake -S . -B "$build" -G Ninja
cmake --build "$build" -j "$(nproc)" --target zeleditor-screenshots stb-sim demo_image tarnix-screenshots

work=$(mktemp -d)
trap 'kill "${sim_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
"$build/tools/stb-sim/stb-sim" --link "$work/stb" --reply-delay 600000 >"$work/stb-sim.log" 2>&1 &
sim_pid=$!
for _ in $(seq 100); do
  [ -e "$work/stb" ] && break
  sleep 0.1
done
[ -e "$work/stb" ] || { cat "$work/stb-sim.log"; exit 1; }

printf '[Options]\nUpComPort=1\n\n[Ports]\nCOM1=%s\n' "$work/stb" >"$work/zeleditor.ini"
mkdir -p docs "$work/Satellites"
# The recent-file list shows the file's path: not one of the build tree.
cp "$build/demo/demo.bin" "$work/Satellites/demo.bin"
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen "$build/zeleditor/ui/zeleditor-screenshots" \
  "$work/Satellites/demo.bin" "$work/zeleditor.ini" "$root/docs"
for language in de ar; do
  XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen "$build/zeleditor/ui/zeleditor-screenshots" \
    --language "$language" "$work/Satellites/demo.bin" "$work/zeleditor.ini" "$root/docs"
done
QT_QPA_PLATFORM=offscreen "$build/tarnix/gui/tarnix-screenshots" "$root/docs"
echo "written: docs/main-window.png docs/file-menu.png docs/view-menu.png docs/satellite-view.png docs/tp-dialog.png docs/service-view.png docs/service-menu.png docs/service-filter.png docs/service-table.png docs/compare-window.png docs/transfer-dialog.png docs/satellite-view-de.png docs/satellite-view-ar.png docs/tarnix-main-window.png"
