#!/usr/bin/env bash
# Builds a fuzz target with clang (libFuzzer, AddressSanitizer, UBSan) and runs it for SECONDS
# (default 60) on its seed corpus. Crashes land in build/fuzz/findings/ (FUZZ_BUILD_DIR
# chooses another build folder).
#   tests/fuzz/run.sh 300                          the data loader (maps, templates, build table)
#   tests/fuzz/run.sh store_parser_fuzz 300        the progress store's file format, round trip
#   tests/fuzz/run.sh recording_reader_fuzz 300    recordings (--replay files), round trip
#   tests/fuzz/run.sh all 60                       each of them in turn
# Inputs go up to 256 KB, enough to nest JSON far deeper than the loaders allow.
set -euo pipefail
target="map_loader_fuzz"
if [[ $# -gt 0 && ! "$1" =~ ^[0-9]+$ ]]; then target="$1"; shift; fi
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
jobs="${FUZZ_BUILD_JOBS:-3}"

if [[ "$target" == "all" ]]; then
  for t in map_loader_fuzz store_parser_fuzz recording_reader_fuzz; do "$0" "$t" "$seconds"; done
  exit 0
fi

case "$target" in
  map_loader_fuzz) corpus="$root/tests/fuzz/corpus"; extra=(-dict="$root/tests/fuzz/json.dict") ;;
  store_parser_fuzz) corpus="$root/tests/fuzz/corpus_store"; extra=() ;;
  recording_reader_fuzz) corpus="$root/tests/fuzz/corpus_recording"; extra=() ;;
  *) echo "unknown fuzz target $target" >&2; exit 2 ;;
esac

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDREAMHOP_FUZZ=ON -DDREAMHOP_TESTS=OFF -DDREAMHOP_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-DDREAMHOP_FUZZING -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --target "$target" -j "$jobs"

# The run's own corpus grows in the build folder; the committed seeds stay as they are.
mkdir -p "$build/corpus-$target" "$build/findings"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
"$build/tests/fuzz/$target" \
  -max_total_time="$seconds" -max_len=262144 -timeout=20 -rss_limit_mb=4096 \
  "${extra[@]}" \
  -artifact_prefix="$build/findings/$target-" \
  "$build/corpus-$target" "$corpus"
