#!/usr/bin/env python3
"""Synthesise the sounds of the flying enemies and the sky ship into data/sounds/.

    python3 tools/make_sounds_enemies_air.py

Built on the helpers of make_sounds.py (same rate, level and fades) and as deterministic:
the bee, bat and mosquito bursts, the cannon's shot and the bomb's blast.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402


def buzz(freq, sec, sweep, rng, grit=0.25):
    """A wing buzz: a square-ish tone with fast tremolo and a little noise, falling in pitch."""
    body = ms.tone(freq, sec, 'square', sweep=sweep, decay=4, r=0.08)
    trem = [v * (0.6 + 0.4 * math.sin(ms.TAU * 38 * i / ms.RATE)) for i, v in enumerate(body)]
    return ms.mix(trem, [v * grit for v in ms.noise(sec, rng, 10, 0.5)])


def effects(rng):
    # Bursting flyers: a buzz that drops away, then the soft pop every burst shares.
    pop = ms.mix(ms.tone(700, 0.1, 'sine', sweep=1400, decay=20), [v * 0.4 for v in ms.noise(0.08, rng, 35, 0.4)])
    ms.effect('bee_die.wav', ms.seq(buzz(260, 0.28, 120, rng), pop))
    ms.effect('mosquito_die.wav', ms.seq(buzz(620, 0.22, 300, rng, 0.15), pop))
    squeak = ms.mix(ms.tone(1500, 0.12, 'tri', sweep=2100, vib=0.05, r=0.04),
                    ms.at(ms.tone(1300, 0.16, 'tri', sweep=700, decay=6), 0.1, int(0.26 * ms.RATE)))
    ms.effect('bat_die.wav', ms.seq(squeak, pop))
    # The cannon: a low thump with a puff of noise.
    ms.effect('cannon_shot.wav', ms.mix(ms.tone(110, 0.35, 'sine', sweep=45, decay=9),
                                        [v * 0.9 for v in ms.noise(0.3, rng, 14, 0.75)]))
    # The bomb: a longer, rumbling burst with a crackle at its start.
    rumble = ms.noise(0.7, rng, 5, 0.88, r=0.25)
    crackle = [v * 0.5 for v in ms.noise(0.15, rng, 30, 0.2)]
    ms.effect('bomb_blast.wav', ms.mix(rumble, crackle, ms.tone(70, 0.6, 'sine', sweep=35, decay=5)))


def main():
    os.makedirs(ms.OUT, exist_ok=True)
    effects(random.Random(4242))
    for name in ('bee_die.wav', 'bat_die.wav', 'mosquito_die.wav', 'cannon_shot.wav', 'bomb_blast.wav'):
        print(name, os.path.getsize(os.path.join(ms.OUT, name)))


if __name__ == '__main__':
    main()
