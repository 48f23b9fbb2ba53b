#!/usr/bin/env python3
"""Synthesise the level objects' sounds into data/sounds/, with the helpers of make_sounds.py.

    tools/make_level_object_sounds.py

Deterministic (a fixed seed): running it twice gives the same files.
  brick_break.wav  a brick bursting under a punch: a dull knock and crumbling grit
  fall.wav         a platform cracking loose and dropping: a creak sliding down
  teleport.wav     a portal door: a shimmering rise and a soft chime
  spikes.wav       the hedgehog thrown up: a springy boing with a metallic ring
  exit_door.wav    the exit door creaking open onto a little welcome chord
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402


def level_object_effects(rng):
    grit = [v * 0.7 for v in ms.noise(0.35, rng, decay=9, smooth=0.55)]
    pebbles = ms.mix(*[ms.at(ms.noise(0.05, rng, 40, 0.3), 0.05 + 0.045 * k, int(0.4 * ms.RATE)) for k in range(5)])
    ms.effect('brick_break.wav', ms.mix(ms.tone(130, 0.18, 'sine', sweep=60, decay=16), grit,
                                        [v * 0.5 for v in pebbles]))
    creak = ms.tone(240, 0.28, 'tri', sweep=150, vib=0.08, decay=2, r=0.06)
    drop = ms.tone(520, 0.4, 'sine', sweep=140, decay=4, r=0.12)
    ms.effect('fall.wav', ms.seq(ms.mix(creak, [v * 0.25 for v in ms.noise(0.28, rng, 6, 0.7)]),
                                 [v * 0.8 for v in drop]))
    shimmer = ms.tone(300, 0.5, 'sine', sweep=1200, vib=0.05, a=0.05, r=0.15)
    ms.effect('teleport.wav', ms.mix([v * 0.7 for v in shimmer],
                                     ms.at(ms.arpeggio([84, 91, 96], 0.06, 0.25, decay=9), 0.3, int(0.72 * ms.RATE))))
    boing = ms.tone(180, 0.35, 'sine', sweep=520, vib=0.12, decay=5, r=0.1)
    ring = ms.tone(1800, 0.25, 'tri', decay=12)
    ms.effect('spikes.wav', ms.mix(boing, [v * 0.25 for v in ring]))
    door = ms.tone(170, 0.45, 'tri', sweep=260, vib=0.1, decay=1.5, a=0.02, r=0.1)
    ms.effect('exit_door.wav', ms.mix([v * 0.6 for v in door],
                                      ms.at(ms.arpeggio([72, 76, 79], 0.08, 0.35, decay=6), 0.35, int(0.9 * ms.RATE))))


def main():
    os.makedirs(ms.OUT, exist_ok=True)
    level_object_effects(random.Random(7))
    for name in ('brick_break.wav', 'fall.wav', 'teleport.wav', 'spikes.wav', 'exit_door.wav'):
        print(name, os.path.getsize(os.path.join(ms.OUT, name)))


if __name__ == '__main__':
    main()
