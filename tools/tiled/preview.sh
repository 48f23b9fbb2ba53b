#!/usr/bin/env bash
# Draws a level to a PNG without the game, with Tiled's tmxrasterizer (SVG tiles included).
#   tools/tiled/preview.sh data/scenes/level_1-2.tmj [OUT.png] [SIZE]
# SIZE fits the picture in SIZE x SIZE pixels (default 2000).
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 MAP.tmj [OUT.png] [SIZE]" >&2
  exit 2
fi
map="$1"
out="${2:-${map%.tmj}.png}"
size="${3:-2000}"
if ! command -v tmxrasterizer >/dev/null; then
  echo "tmxrasterizer is missing: install the Debian package tiled" >&2
  exit 1
fi
# No display is needed.
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" tmxrasterizer --ignore-visibility --size "$size" "$map" "$out" 2>&1 |
  grep -v XDG_RUNTIME_DIR || true
[ -s "$out" ] || { echo "no picture was written" >&2; exit 1; }
echo "$out"
