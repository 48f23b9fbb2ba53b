#!/usr/bin/env python3
"""Instructions per frame step of every level against its raw Box2D floor, counted by callgrind.

Wall times on a busy machine wander by 20 % and more; instruction counts do not. For each
level this runs two of the Google Benchmark cases under callgrind, counting only what is inside
the step being measured:

  BM_FrameStep_<level>       instructions inside eng::Runtime::step(), per step
  BM_RawPhysicsStep_<level>  instructions inside the raw world's step, per step

and prints both and their ratio (the frame step's goal is at most 1.5 times the floor).

  bench/step_instructions.py build/release/bench/dreamhop_bench            # every level
  bench/step_instructions.py build/release/bench/dreamhop_bench Level35 Level12 --jobs 4
"""
import argparse
import concurrent.futures
import os
import re
import statistics
import subprocess
import tempfile

FRAME = ("eng::Runtime::step()", "eng::Scene::updateComponents()")
RAW = ("(anonymous namespace)::RawLevel::step()", "b2World::Step(float, int, int)")


def per_step(binary, case, toggled, once_per_step, tmp):
    """Instructions inside `toggled` divided by the calls it made to `once_per_step`."""
    out = os.path.join(tmp, case + ".cg")
    subprocess.run(["valgrind", "--tool=callgrind", "--toggle-collect=" + toggled, "--callgrind-out-file=" + out,
                    binary, "--benchmark_filter=^" + case + "$", "--benchmark_min_time=0.05"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    tree = subprocess.run(["callgrind_annotate", "--tree=calling", "--threshold=100", out],
                          capture_output=True, text=True, check=True).stdout
    total = None
    for line in tree.splitlines():
        m = re.match(r"\s*([\d,]+)\s", line)
        if total is None and "PROGRAM TOTALS" in line and m:
            total = int(m.group(1).replace(",", ""))
    # The block of the toggled function lists its callees with their call counts.
    block = tree.split("*  ???:" + toggled, 1)
    if total is None or len(block) < 2:
        raise RuntimeError("no callgrind data for " + case)
    calls = re.search(r">\s+\?\?\?:" + re.escape(once_per_step) + r" \(([\d,]+)x\)", block[1])
    if not calls:
        raise RuntimeError("no calls of " + once_per_step + " in " + case)
    return total / int(calls.group(1).replace(",", ""))


def levels(binary):
    names = subprocess.run([binary, "--benchmark_list_tests"], capture_output=True, text=True, check=True).stdout
    return [n[len("BM_FrameStep_"):] for n in names.split() if n.startswith("BM_FrameStep_Level")]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary", help="build/release/bench/dreamhop_bench")
    parser.add_argument("levels", nargs="*", help="benchmark names after BM_FrameStep_ (default: every level)")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    args = parser.parse_args()
    names = args.levels or levels(args.binary)
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        frame = {n: pool.submit(per_step, args.binary, "BM_FrameStep_" + n, *FRAME, tmp) for n in names}
        raw = {n: pool.submit(per_step, args.binary, "BM_RawPhysicsStep_" + n, *RAW, tmp) for n in names}
        ratios = []
        print(f"{'level':14s} {'frame step':>12s} {'raw floor':>12s} {'ratio':>7s}")
        for n in names:
            f, r = frame[n].result(), raw[n].result()
            ratios.append(f / r)
            print(f"{n:14s} {f:12,.0f} {r:12,.0f} {f / r:6.2f}x")
    print(f"median {statistics.median(ratios):.2f}x, best {min(ratios):.2f}x, worst {max(ratios):.2f}x, "
          f"at most 1.5x: {sum(q <= 1.5 for q in ratios)} of {len(ratios)}")


if __name__ == "__main__":
    main()
