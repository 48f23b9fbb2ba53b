#!/usr/bin/env python3
"""Synthesise the menus' sounds into data/sounds/: the button press (menu_click.wav), the
chime of a screen sliding in (menu_open.wav) and the menu music (menu_music.ogg), a slow
waltz on celesta-like tones in D major that loops seamlessly.

Uses the same building blocks and rules as make_sounds.py (deterministic, 22050 Hz mono,
faded ends); the music becomes Ogg Vorbis when sox is on PATH.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import OUT, RATE, arpeggio, effect, mix, noise, normalise, note, tone, write_music  # noqa: E402


def menu_effects(rng):
    effect('menu_click.wav', mix(tone(1320, 0.09, 'sine', sweep=990, decay=22, r=0.03),
                                 [v * 0.15 for v in noise(0.04, rng, 40, 0.4)]))
    effect('menu_open.wav', arpeggio([86, 90, 93], 0.05, 0.22, decay=9))


def menu_music():
    """16 bars of 3/4 at 76 bpm: melody, a low waltz bass and a soft afterbeat."""
    beat = 60.0 / 76
    bars = 16
    total = int(round(bars * 3 * beat * RATE))
    D, E, Fs, G, A, B, Cs = 62, 64, 66, 67, 69, 71, 73
    mel = [(A, 2), (Fs, 1), (D + 12, 2), (B, 1), (A, 3), (Fs, 3),
           (G, 2), (B, 1), (E + 12, 2), (D + 12, 1), (Cs + 12, 3), (A, 3),
           (B, 2), (G, 1), (E, 2), (Fs, 1), (G, 2), (A, 1), (B, 3),
           (A, 2), (Fs, 1), (E, 2), (Cs, 1), (D, 3), (None, 3)]
    chords = [(50, 57, 62), (50, 57, 62), (47, 54, 59), (47, 54, 59), (43, 50, 55), (43, 50, 55), (45, 52, 57), (45, 52, 57),
              (43, 50, 55), (40, 47, 52), (42, 49, 54), (47, 54, 59), (45, 52, 57), (45, 49, 55), (50, 57, 62), (50, 57, 62)]
    buf = [0.0] * total

    def place(sig, t0, gain):
        off = int(round(t0 * RATE))
        for i, v in enumerate(sig):
            buf[(off + i) % total] += v * gain

    t = 0.0
    for n, b in mel:
        if n is not None:
            place(tone(note(n + 12), min(2.4, b * beat + 0.8), 'soft', decay=2.0, a=0.004, r=0.3), t, 0.4)
        t += b * beat
    for bar, (root, third, fifth) in enumerate(chords):
        t0 = bar * 3 * beat
        place(tone(note(root - 12), 3 * beat, 'sine', decay=1.0, a=0.02, r=0.3), t0, 0.3)
        for k in (1, 2):
            place(mix(tone(note(third + 12), beat, 'tri', decay=4, r=0.1), tone(note(fifth + 12), beat, 'tri', decay=4, r=0.1)), t0 + k * beat, 0.07)
    rng = random.Random(9)
    for k in range(1, bars, 2):
        place(tone(note(rng.choice([98, 102, 105])), 0.6, 'sine', decay=6, r=0.1), (k * 3 + 2.5) * beat, 0.05)
    y, out = 0.0, []
    for _ in range(2):  # run the smoothing twice so the loop's end feeds its start
        out = []
        for v in buf:
            y += 0.35 * (v - y)
            out.append(y)
    return normalise(out, 10 ** (-5 / 20))


def main():
    os.makedirs(OUT, exist_ok=True)
    menu_effects(random.Random(77))
    write_music('menu_music', menu_music())
    for name in ('menu_click.wav', 'menu_open.wav', 'menu_music.ogg', 'menu_music.wav'):
        p = os.path.join(OUT, name)
        if os.path.exists(p):
            print(name, os.path.getsize(p))


if __name__ == '__main__':
    main()
