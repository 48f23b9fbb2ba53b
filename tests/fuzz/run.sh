#!/usr/bin/env bash
# Builds the data loader fuzzer with clang (libFuzzer, AddressSanitizer, UBSan) and runs it
# for SECONDS (default 60) on the seed corpus. Crashes land in build/fuzz/findings/
# (FUZZ_BUILD_DIR chooses another build folder).
#   tests/fuzz/run.sh 300
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
jobs="${FUZZ_BUILD_JOBS:-3}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDREAMHOP_FUZZ=ON -DDREAMHOP_TESTS=OFF -DDREAMHOP_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-DDREAMHOP_FUZZING -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --target map_loader_fuzz -j "$jobs"

# The run's own corpus grows in the build folder; the committed seeds stay as they are.
mkdir -p "$build/corpus" "$build/findings"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
"$build/tests/fuzz/map_loader_fuzz" \
  -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=4096 \
  -dict="$root/tests/fuzz/json.dict" \
  -artifact_prefix="$build/findings/" \
  "$build/corpus" "$root/tests/fuzz/corpus"
