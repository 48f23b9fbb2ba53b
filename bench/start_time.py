#!/usr/bin/env python3
"""Start-up and exit time of dreamhop against the process floor (`dreamhop --help`).

Runs each command in turn, interleaved (so a busy machine slows them alike), and prints the
median wall time of each and the ratio to --help. With --against, another build's two
commands run in the same rounds, so two builds are compared under the same load.

  bench/start_time.py build/release/dreamhop            # 31 rounds
  bench/start_time.py build/release/dreamhop --rounds 101
  bench/start_time.py build/release/dreamhop --against ../main/build/release/dreamhop
"""
import argparse
import statistics
import subprocess
import tempfile
import time


def commands_of(binary, scene, store):
    return {
        "--help": [binary, "--help"],
        "headless, 1 frame": [binary, "--headless", "--scene", scene, "--frames", "1", "--store", store],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--rounds", type=int, default=31)
    parser.add_argument("--scene", default="6", help="build index of the level (6: level 1-2)")
    parser.add_argument("--against", help="another build of dreamhop, timed in the same rounds")
    args = parser.parse_args()
    binaries = [args.binary] + ([args.against] if args.against else [])
    with tempfile.TemporaryDirectory() as tmp:
        runs = {b: commands_of(b, args.scene, f"{tmp}/progress{i}.store") for i, b in enumerate(binaries)}
        times = {b: {name: [] for name in commands} for b, commands in runs.items()}
        for _ in range(args.rounds):
            for b, commands in runs.items():
                for name, command in commands.items():
                    start = time.perf_counter()
                    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
                    times[b][name].append(time.perf_counter() - start)
    for b in binaries:
        if len(binaries) > 1:
            print(b)
        floor = statistics.median(times[b]["--help"])
        for name, values in times[b].items():
            median = statistics.median(values)
            print(f"{name:20s} median {median * 1000:7.1f} ms  ({median / floor:.2f}x --help, {len(values)} runs)")


if __name__ == "__main__":
    main()
