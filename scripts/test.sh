#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test (unit, data check, e2e replays).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
preset="${DREAMHOP_PRESET:-asan}"
jobs="$(nproc)"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
