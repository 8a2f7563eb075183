#!/usr/bin/env bash
# Makes the README's screenshots in docs/ on Qt's offscreen platform: the
# main window with the demo satellite file, the satellite view with a TP
# selected and its edit dialog, and the transfer dialog while it calls
# stb-sim (which never answers, so the dialog stays busy).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${ZEL_BUILD_DIR:-build}

./scripts/deps.sh
cmake -S . -B "$build" -G Ninja
cmake --build "$build" -j "$(nproc)" --target zeleditor-screenshots stb-sim demo_image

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
mkdir -p docs
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen "$build/zeleditor/ui/zeleditor-screenshots" \
  "$build/demo/demo.bin" "$work/zeleditor.ini" "$root/docs"
echo "written: docs/main-window.png docs/satellite-view.png docs/tp-dialog.png docs/transfer-dialog.png"
