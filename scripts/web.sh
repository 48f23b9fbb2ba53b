#!/usr/bin/env bash
# Builds the web build of the game (emscripten, the "web" preset) and serves it on a local
# port, printing the address to open in a browser. --build-only builds and stops.
# Usage: scripts/web.sh [--build-only] [--port N]
# The first run installs emscripten and builds the libraries (scripts/web/build-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port)
      port="${2:-}"
      shift
      ;;
    -h | --help)
      sed -n '2,5p' "$0"
      exit 0
      ;;
    *)
      echo "web.sh: unknown option $1 (see --help)" >&2
      exit 2
      ;;
  esac
  shift
done
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "web.sh: --port needs a number from 1 to 65535" >&2
  exit 2
fi

jobs="${DREAMHOP_JOBS:-3}"
scripts/web/build-deps.sh --jobs "$jobs"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
out="$PWD/build/web"
for f in index.html dreamhop.js dreamhop.wasm dreamhop.data; do
  [ -f "$out/$f" ] || { echo "web.sh: the build made no $f" >&2; exit 1; }
done
echo "web build: $out (index.html, dreamhop.js, dreamhop.wasm, dreamhop.data)"
[ "$build_only" = 1 ] && exit 0

echo "serving the game at http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
