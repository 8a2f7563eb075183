#!/usr/bin/env bash
# The main job: set up, build, start the set-top box simulator on a
# pseudo-terminal, point a COM number of the editor at it, and start the
# editor on the demo satellite file.
#   ZEL_COM=n     the COM number to map (default 1)
#   ZEL_BUILD_DIR the build folder (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${ZEL_BUILD_DIR:-build}
com=${ZEL_COM:-1}

./scripts/deps.sh
cmake -S . -B "$build" -G Ninja
cmake --build "$build" -j "$(nproc)"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat <<MSG
Built. There is no display here, so the editor cannot open a window.
Run it under a virtual X server instead (xvfb is installed by scripts/deps.sh):

  xvfb-run -a ./scripts/run.sh

MSG
  exit 1
fi

editor=$root/$build/zeleditor/ui/zeleditor
sim=$root/$build/tools/stb-sim/stb-sim
demo=$root/$build/demo/demo.bin
ini=$root/$build/zeleditor/ui/zeleditor.ini
work=$root/$build/run
mkdir -p "$work"

# A scratch copy, so saving never touches the built demo file.
cp "$demo" "$work/demo.bin"

# The box: serves the demo database to "Upload from STB" and keeps what
# "Download to STB" sends in received.bin.
rm -f "$work/stb"
"$sim" --link "$work/stb" --serve "$work/demo.bin" --receive "$work/received.bin" \
  >"$work/stb-sim.log" 2>&1 &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -e "$work/stb" ] && break
  sleep 0.1
done
[ -e "$work/stb" ] || { echo "stb-sim did not start, see $work/stb-sim.log"; exit 1; }

# Sets key=value in [section] of the editor's INI file, keeping the rest.
ini_set() {
  local section=$1 key=$2 value=$3 tmp
  tmp=$(mktemp)
  [ -f "$ini" ] || : >"$ini"
  awk -v s="[$section]" -v k="$key" -v v="$value" '
    function put() { if (!done) { print k "=" v; done = 1 } }
    $0 == s { in_s = 1; seen = 1; print; next }
    /^\[/ { if (in_s) put(); in_s = 0 }
    in_s && index($0, k "=") == 1 { put(); next }
    { print }
    END { if (in_s) put(); else if (!seen) { print ""; print s; put() } }
  ' "$ini" >"$tmp"
  mv "$tmp" "$ini"
}
ini_set Ports "COM$com" "$work/stb"
ini_set Options UpComPort "$com"
ini_set Options DownComPort "$com"

cat <<MSG
stb-sim is listening on $work/stb (COM$com in $ini).
In the editor: Transmission > Upload from STB... or Download to STB..., port $com, Start.
What a download sends lands in $work/received.bin.
MSG
"$editor" "$work/demo.bin"
