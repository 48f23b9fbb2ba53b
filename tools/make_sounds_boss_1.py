#!/usr/bin/env python3
"""Synthesise the first boss's sounds and its fight music into data/sounds/.

    tools/make_sounds_boss_1.py

Built from the voices of tools/make_sounds.py (imported), and as deterministic:
- boss_1_shock.wav   each ground shock as it leaves the landing: a soft low thump
- boss_1_hurt.wav    a stomp on it: a squishy boing that bends down
- boss_1_wobble.wav  its own cry, at every stomp and at its defeat: a jelly wobble
- boss_1_defeat.wav  its burst: a pop, then a bright falling sparkle
- boss_1_music.ogg   the fight: a quicker lullaby in D minor that still suits a child's dream
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402


def thump(rng):
    body = ms.tone(110, 0.32, 'sine', sweep=48, decay=9, a=0.002, r=0.1)
    dust = [v * 0.45 for v in ms.noise(0.25, rng, 14, 0.85, a=0.002, r=0.08)]
    return ms.mix(body, dust)


def boing():
    return ms.mix(ms.tone(520, 0.32, 'tri', sweep=170, vib=0.12, decay=5, r=0.1),
                  ms.tone(260, 0.3, 'sine', sweep=90, decay=7, r=0.1))


def wobble():
    """A voiced wobble: a tone whose pitch swings fast, then drops."""
    n = int(0.5 * ms.RATE)
    out, ph = [], 0.0
    for i in range(n):
        t = i / ms.RATE
        freq = (300 - 140 * t) * (1 + 0.18 * math.sin(ms.TAU * 11 * t))
        ph += ms.TAU * freq / ms.RATE
        v = math.sin(ph) + 0.35 * math.sin(2 * ph) + 0.15 * math.sin(3 * ph)
        out.append(v / 1.5 * ms.env_adsr(i, n, 0.01, 0.15))
    return out


def defeat(rng):
    pop = ms.mix(ms.tone(180, 0.2, 'sine', sweep=60, decay=12), [v * 0.9 for v in ms.noise(0.22, rng, 16, 0.5)])
    sparkle = ms.arpeggio([96, 91, 88, 84, 79, 76, 72], 0.07, 0.3, decay=7)
    total = int(1.0 * ms.RATE)
    return ms.mix(ms.at(pop, 0, total), ms.at(sparkle, 0.12, total))


def music():
    """16 bars of 4/4 at 132 bpm in D minor, looping: a bouncing bass, a music-box tune over it."""
    bpm = 132.0
    beat = 60.0 / bpm
    bars = 16
    total = int(round(bars * 4 * beat * ms.RATE))
    buf = [0.0] * total

    def place(sig, t0, gain):
        off = int(round(t0 * ms.RATE))
        for i, v in enumerate(sig):
            buf[(off + i) % total] += v * gain

    # chords by bar (root notes): Dm Dm Bb C | Dm Dm Gm A | F C Dm Bb | Gm A Dm A
    roots = [50, 50, 46, 48, 50, 50, 43, 45, 41, 48, 50, 46, 43, 45, 50, 45]
    minor = {50, 43}
    for bar, root in enumerate(roots):
        t0 = bar * 4 * beat
        third = root + (3 if root in minor else 4)
        for b in range(4):  # bass on every beat, octave jump on the off-beats
            n = root - 12 if b % 2 == 0 else root
            place(ms.tone(ms.note(n), beat * 0.7, 'tri', decay=5, a=0.005, r=0.06), t0 + b * beat, 0.34)
        for b in (1, 3):  # a soft chord stab
            for n in (third + 12, root + 19):
                place(ms.tone(ms.note(n), beat * 0.4, 'soft', decay=9, r=0.05), t0 + b * beat + beat / 2, 0.08)
    D, E, F, G, A, Bb, C = 62, 64, 65, 67, 69, 70, 72
    phrase = [(A, 1), (D + 12, 1), (C + 12 - 12, 0.5), (A, 0.5), (F, 1), (G, 0.5), (A, 0.5), (Bb, 1), (A, 1), (G, 1), (F, 1),
              (E, 0.5), (F, 0.5), (G, 1), (A, 2), (None, 1)]
    answer = [(F, 1), (A, 1), (C + 12, 1), (Bb, 1), (A, 0.5), (G, 0.5), (F, 1), (E, 1), (D, 1), (E, 0.5), (F, 0.5), (G, 1),
              (E, 1), (D, 2), (None, 2)]
    t = 0.0
    for n, b in phrase + answer + phrase + answer:
        if n is not None:
            place(ms.tone(ms.note(n + 12), b * beat + 0.25, 'soft', decay=3.5, a=0.004, r=0.12), t, 0.36)
        t += b * beat
    rng = random.Random(81)
    for k in range(bars * 2):  # a light shaker on the off-beats
        place([v * 0.5 for v in ms.noise(0.05, rng, 60, 0.2)], (k * 2 + 1) * beat, 0.12)
    y = 0.0
    out = []
    for _ in range(2):  # prime the filter with the loop's end for a seamless wrap
        out = []
        for v in buf:
            y += 0.45 * (v - y)
            out.append(y)
    return ms.normalise(out, 10 ** (-4 / 20))


def main():
    os.makedirs(ms.OUT, exist_ok=True)
    rng = random.Random(1801)
    ms.effect('boss_1_shock.wav', thump(rng))
    ms.effect('boss_1_hurt.wav', boing())
    ms.effect('boss_1_wobble.wav', wobble())
    ms.effect('boss_1_defeat.wav', defeat(rng))
    ms.write_music('boss_1_music', music())
    for name in sorted(os.listdir(ms.OUT)):
        if name.startswith('boss_1_'):
            print(name, os.path.getsize(os.path.join(ms.OUT, name)))


if __name__ == '__main__':
    main()
