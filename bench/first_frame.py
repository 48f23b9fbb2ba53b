#!/usr/bin/env python3
"""Time to the first presented frame of a level in a window, and the textures it holds.

Starts `dreamhop --scene 6` (level 1-2) in a window of each size, notes the moment the game
logs "first frame presented", lets it run a few frames and reads "textures" and
"textureBytes" from its end state. "cold" runs start from an empty raster cache, "warm" ones
from the cache a run before them filled. Runs interleave; medians are printed.

With --floor (default: bench/window_floor beside the game's build, when it is there) it also
times a bare SDL program that opens the same window and renderer, clears, presents and quits:
what the machine can do at all, the floor the game's first frame is judged against.

With --against OTHER (another build of the game, e.g. the one before a change) both run
round by round in turn, each with caches of its own, so a busy machine slows both alike.

Needs an X server as large as the largest size, e.g.:
  xvfb-run -a -s "-screen 0 2560x1440x24" bench/first_frame.py build/release/dreamhop
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import tempfile
import time


def first_frame(command, env):
    """Seconds from the start of `command` to its "first frame presented" line."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=env)
    first = None
    for line in process.stderr:
        if first is None and "first frame presented" in line:
            first = time.perf_counter() - start
    if process.wait() != 0 or first is None:
        raise SystemExit(f"{' '.join(command)} failed (status {process.returncode})")
    return first


def run_floor(floor, size):
    return first_frame([floor, size], dict(os.environ, DREAMHOP_NO_VSYNC="1")), 0, 0


def run(binary, size, cache, tmp):
    state = os.path.join(tmp, "state.json")
    env = dict(os.environ, XDG_CACHE_HOME=cache, DREAMHOP_NO_VSYNC="1")
    command = [binary, "--scene", "6", "--frames", "10", "--size", size, "--verbose",
               "--store", os.path.join(tmp, "progress.store"), "--state", state]
    first = first_frame(command, env)
    with open(state) as f:
        end = json.load(f)
    return first, end["textures"], end["textureBytes"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--sizes", default="1280x720,2560x1440")
    parser.add_argument("--floor", help="the bare SDL window program (default: bench/window_floor beside the game)")
    parser.add_argument("--against", help="another build of the game, measured in turn with the first")
    args = parser.parse_args()
    floor = args.floor
    if floor is None:
        beside = os.path.join(os.path.dirname(os.path.abspath(args.binary)), "bench", "window_floor")
        floor = beside if os.access(beside, os.X_OK) else None
    sizes = args.sizes.split(",")
    binaries = [args.binary] + ([args.against] if args.against else [])
    results = {}
    with tempfile.TemporaryDirectory() as tmp:
        warm = {(b, size): os.path.join(tmp, f"warm-{i}-{size}") for i, b in enumerate(binaries) for size in sizes}
        for (binary, size), cache in warm.items():
            run(binary, size, cache, tmp)  # fills the warm cache
        for _ in range(args.rounds):
            for size in sizes:
                if floor is not None:
                    results.setdefault(("", size, "floor"), []).append(run_floor(floor, size))
                for binary in binaries:
                    cold = os.path.join(tmp, "cold")
                    shutil.rmtree(cold, ignore_errors=True)
                    for mode, cache in (("cold", cold), ("warm", warm[(binary, size)])):
                        results.setdefault((binary, size, mode), []).append(run(binary, size, cache, tmp))
    for (binary, size, mode), values in results.items():
        first = statistics.median(v[0] for v in values)
        line = f"{size:>10s} {mode:>5s}: first frame {first * 1000:6.0f} ms (median of {len(values)})"
        if mode != "floor":
            textures, texture_bytes = values[-1][1], values[-1][2]
            line += f", {textures} textures, {texture_bytes / 2**20:.1f} MiB"
            if len(binaries) > 1:
                line += f"  {binary}"
        print(line)

if __name__ == "__main__":
    main()
