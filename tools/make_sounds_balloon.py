#!/usr/bin/env python3
"""The pop of the girl's balloon in the night flights, into data/sounds/balloon_pop.wav.

Built on the helpers of make_sounds.py; deterministic like it.

    python3 tools/make_sounds_balloon.py
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402


def balloon_pop(rng):
    # A sharp bright crack, then the rubber's short squeak falling away.
    crack = ms.noise(0.09, rng, decay=45, smooth=0.15, a=0.001, r=0.03)
    squeak = ms.tone(1200, 0.16, 'tri', sweep=500, decay=18, r=0.06)
    ms.effect('balloon_pop.wav', ms.mix(crack, [v * 0.35 for v in squeak]))


if __name__ == '__main__':
    balloon_pop(random.Random(32))
