#!/usr/bin/env bash
# The main job: set up, build, and run the editor's tools on the demo database.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)"
echo "Built. Nothing to run yet."
