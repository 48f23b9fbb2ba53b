#!/usr/bin/env bash
# Builds the game (release) and starts it in a window, from the boot scene. Extra arguments
# go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release -DDREAMHOP_TESTS=OFF -DDREAMHOP_BENCH=OFF >/dev/null
cmake --build --preset release --target dreamhop -j "$(nproc)"
# The game starts at its boot scene (the logo); --scene N starts elsewhere.
exec build/release/dreamhop "$@"
