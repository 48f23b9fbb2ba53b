#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release -DDREAMHOP_TESTS=OFF -DDREAMHOP_BENCH=OFF >/dev/null
cmake --build --preset release --target dreamhop -j "$(nproc)"
# Until the menus exist, the game starts in level 1-2 (build index 6) unless told otherwise.
if [ $# -eq 0 ]; then set -- --scene 6; fi
exec build/release/dreamhop "$@"
