#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test (unit, data check, e2e replays).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
preset="${DREAMHOP_PRESET:-asan}"
jobs="$(nproc)"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
# The window tests need a display: without one, run them on a virtual X server.
export DREAMHOP_NO_VSYNC=1
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset "$preset" -j "$jobs"
else
  ctest --preset "$preset" -j "$jobs"
fi
