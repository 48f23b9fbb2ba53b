#!/usr/bin/env python3
"""Synthesise the toy car's own sounds into data/sounds/, with the helpers of make_sounds.py.

    car_crash.wav   the car running into a bee or a spike: a plastic crunch and a rattle
    car_jump.wav    the little spring under the car throwing it up

Deterministic like make_sounds.py: running it twice gives the same files.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import at, effect, mix, noise, tone, RATE  # noqa: E402


def car_sounds(rng):
    total = int(0.55 * RATE)
    crunch = [v * 0.9 for v in noise(0.25, rng, decay=14, smooth=0.35)]
    thud = tone(140, 0.3, 'sine', sweep=55, decay=9)
    rattle = mix(*[at([v * 0.35 for v in noise(0.05, rng, decay=40, smooth=0.2)], 0.12 + k * 0.07, total)
                   for k in range(5)])
    effect('car_crash.wav', mix(at(crunch, 0, total), at(thud, 0, total), rattle,
                                at(tone(620, 0.3, 'tri', sweep=240, decay=6, vib=0.05), 0.05, total)))
    spring = tone(260, 0.24, 'tri', sweep=820, decay=5, vib=0.08, r=0.08)
    effect('car_jump.wav', mix(spring, [v * 0.2 for v in noise(0.06, rng, decay=40, smooth=0.5)]))


def main():
    car_sounds(random.Random(44))
    for name in ('car_crash.wav', 'car_jump.wav'):
        path = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'data', 'sounds', name)
        print(name, os.path.getsize(path))


if __name__ == '__main__':
    main()
