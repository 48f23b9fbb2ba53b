#!/usr/bin/env python3
"""Start-up and exit time of dreamhop against the process floor (`dreamhop --help`).

Runs each command in turn, interleaved (so a busy machine slows them alike), and prints the
median wall time of each and the ratio to --help.

  bench/start_time.py build/release/dreamhop            # 31 rounds
  bench/start_time.py build/release/dreamhop --rounds 101
"""
import argparse
import statistics
import subprocess
import tempfile
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--rounds", type=int, default=31)
    parser.add_argument("--scene", default="6", help="build index of the level (6: level 1-2)")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        commands = {
            "--help": [args.binary, "--help"],
            "headless, 1 frame": [args.binary, "--headless", "--scene", args.scene, "--frames", "1",
                                  "--store", tmp + "/progress.store"],
        }
        times = {name: [] for name in commands}
        for _ in range(args.rounds):
            for name, command in commands.items():
                start = time.perf_counter()
                subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
                times[name].append(time.perf_counter() - start)
    floor = statistics.median(times["--help"])
    for name, values in times.items():
        median = statistics.median(values)
        print(f"{name:20s} median {median * 1000:7.1f} ms  ({median / floor:.2f}x --help, {len(values)} runs)")


if __name__ == "__main__":
    main()
