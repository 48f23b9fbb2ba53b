#!/usr/bin/env python3
"""Synthesise the sounds of the ground enemies and their projectiles into data/sounds/.

    tools/make_sounds_enemies_ground.py

Built from the same voices as tools/make_sounds.py (imported), and as deterministic:
deaths are short falling squeaks, barks and puffs; shots are a whoosh or a splat that the
projectile plays when it is made.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402


def bark(rng, pitch, length=0.16):
    """A soft cartoon bark: a quick rising-then-falling tone with a breath of noise."""
    up = ms.tone(pitch, length * 0.35, 'square', sweep=pitch * 1.5, a=0.004, r=0.02)
    down = ms.tone(pitch * 1.5, length * 0.65, 'tri', sweep=pitch * 0.8, decay=8, r=0.04)
    return ms.mix(ms.seq(up, down), [v * 0.25 for v in ms.noise(length, rng, 18, 0.5)])


def whoosh(rng, sec, smooth):
    n = ms.noise(sec, rng, 2, smooth, a=0.03, r=0.08)
    return [v * math.sin(math.pi * i / len(n)) for i, v in enumerate(n)]


def effects(rng):
    # deaths and hits
    ms.effect('beach_rat_die.wav', ms.tone(1000, 0.3, 'tri', sweep=360, vib=0.08, decay=5, r=0.1))
    ms.effect('changing_rat_die.wav', ms.mix(ms.tone(700, 0.35, 'tri', sweep=250, vib=0.1, decay=4, r=0.1),
                                             ms.tone(1400, 0.3, 'sine', sweep=500, decay=8, r=0.1)))
    ms.effect('ladybird_die.wav', ms.arpeggio([88, 84, 79], 0.05, 0.14, kind='tri', decay=14))
    ms.effect('dog_hit.wav', ms.seq(bark(rng, 420), ms.tone(600, 0.2, 'tri', sweep=220, decay=8, r=0.08)))
    ms.effect('dog_die.wav', ms.mix(ms.tone(700, 0.4, 'tri', sweep=180, vib=0.05, decay=4, r=0.12),
                                    [v * 0.3 for v in ms.noise(0.12, rng, 30, 0.6)]))
    ms.effect('beach_dog_hit.wav', ms.seq(bark(rng, 520), bark(rng, 480, 0.12)))
    ms.effect('beach_dog_die.wav', ms.tone(820, 0.38, 'tri', sweep=200, vib=0.06, decay=4, r=0.12))
    ms.effect('candle_out.wav', ms.mix([v * 0.9 for v in ms.noise(0.35, rng, 7, 0.8, a=0.01, r=0.15)],
                                       ms.tone(300, 0.25, 'sine', sweep=160, decay=10)))
    ms.effect('snail_die.wav', ms.mix(ms.tone(260, 0.3, 'sine', sweep=120, decay=8),
                                      [v * 0.5 for v in ms.noise(0.2, rng, 14, 0.4)]))
    ms.effect('frog_die.wav', ms.seq(ms.tone(180, 0.09, 'square', sweep=260, r=0.02),
                                     ms.tone(260, 0.25, 'tri', sweep=110, decay=6, r=0.08)))
    # shots, played by each projectile as it is made
    ms.effect('slime_throw.wav', ms.mix(ms.tone(240, 0.16, 'sine', sweep=520, decay=10),
                                        [v * 0.6 for v in ms.noise(0.12, rng, 20, 0.3)]))
    ms.effect('banana_throw.wav', ms.mix([v * 0.7 for v in whoosh(rng, 0.25, 0.7)],
                                         ms.tone(500, 0.2, 'tri', sweep=900, decay=8)))
    ms.effect('bone_throw.wav', ms.mix([v * 0.8 for v in whoosh(rng, 0.22, 0.8)], ms.tone(900, 0.06, 'tri', decay=30)))
    ms.effect('stone_throw.wav', ms.mix(ms.tone(120, 0.25, 'sine', sweep=80, decay=10),
                                        [v * 0.6 for v in whoosh(rng, 0.3, 0.85)]))
    ms.effect('tongue.wav', ms.tone(300, 0.14, 'tri', sweep=900, decay=6, r=0.04))


def main():
    os.makedirs(ms.OUT, exist_ok=True)
    effects(random.Random(4242))


if __name__ == '__main__':
    main()
