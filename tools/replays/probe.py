#!/usr/bin/env python3
"""Shows where a plan has taken the girl, frame by frame: the quick way to find the frame for
the next jump while writing a level's plan.

    tools/replays/probe.py tests/e2e/replays/1-3.plan 780 900 10      # frames 780, 790, ... 900
    tools/replays/probe.py PLAN FROM TO STEP --map data/scenes/level_1-3.tmj --show Caracol

Each line: the frame, the scene, the girl's x and y, her lives, hit points and candies, what she has
taken ("Take" keys of the store), and where the objects named with --show are.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("plan")
    ap.add_argument("first", type=int)
    ap.add_argument("last", type=int)
    ap.add_argument("step", type=int, nargs="?", default=10)
    ap.add_argument("--map", help="play this map instead of the build table's")
    ap.add_argument("--show", action="append", default=[], help="also print where objects of this name are")
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "dev", "dreamhop"))
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        replay = os.path.join(tmp, "probe.replay")
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "replays", "compose.py"), args.plan, "-o", replay],
                       check=True, stdout=subprocess.DEVNULL)
        state = os.path.join(tmp, "state.json")
        for frame in range(args.first, args.last + 1, max(1, args.step)):
            cmd = [args.binary, "--headless", "--replay", replay, "--frames", str(frame), "--state", state]
            if args.map:
                cmd += ["--map", args.map]
            run = subprocess.run(cmd, capture_output=True, text=True)
            if run.returncode != 0:
                print(f"{frame}: the run failed: {run.stderr.strip()}")
                return 1
            with open(state, encoding="utf-8") as f:
                d = json.load(f)
            girl = d.get("player") or {}
            taken = [k for k in d.get("store", {}) if k.endswith("Take")]
            line = (f"{frame:5d} scene {d['scene']:2d}  x {girl.get('x', 0):7.2f}  y {girl.get('y', 0):6.2f}"
                    f"  lives {d.get('lives')}  hp {d.get('hp')}  candies {d.get('candies')}  {' '.join(taken)}")
            for name in args.show:
                at = [f"({o['x']:.1f}, {o['y']:.1f})" for o in d.get("objects", []) if o["name"] == name]
                line += f"  {name} {' '.join(at) or '-'}"
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
