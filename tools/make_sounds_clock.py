#!/usr/bin/env python3
"""Synthesise the level clock's tick into data/sounds/ with make_sounds.py's instruments: a
short wooden tock, bright enough to hear over the music in the last seconds of a timed
level.  Run: python3 tools/make_sounds_clock.py"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402


def clock_effects(rng):
    tock = ms.mix(ms.tone(1760, 0.06, 'sine', decay=45), ms.tone(880, 0.08, 'sine', decay=30),
                  [v * 0.3 for v in ms.noise(0.03, rng, 60, 0.6, a=0.001, r=0.01)])
    ms.effect('clock_tick.wav', tock)


if __name__ == '__main__':
    clock_effects(random.Random(12))
