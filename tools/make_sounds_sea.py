#!/usr/bin/env python3
"""Synthesise the sounds of swimming and the music under the sea into data/sounds/.

    python3 tools/make_sounds_sea.py

Built on the helpers of make_sounds.py (same rate, level and fades) and as deterministic:
the stroke (a soft push of water with a rising blub) and the slow, dreamy loop of the sea
levels, with a bubble now and then.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402
from make_sounds_boss_2 import loop  # noqa: E402


def bubble(freq, sec=0.09):
    """One bubble: a short sine that rises quickly as it pops."""
    return ms.tone(freq, sec, 'sine', sweep=freq * 2.2, decay=18, a=0.004, r=0.03)


def effects(rng):
    # The stroke: a muffled whoosh of water pushed down, and a blub as she rises.
    n = int(0.28 * ms.RATE)
    whoosh = [v * math.sin(math.pi * i / n) for i, v in enumerate(ms.noise(0.28, rng, 3, 0.92, a=0.03, r=0.1))]
    ms.effect('swim_stroke.wav', ms.mix(whoosh, ms.at(bubble(260, 0.12), 0.12, n)))


def sea_music():
    """Under the sea: a slow, floating waltz in F major, 3/4 at 84 bpm, 8 bars: a music-box
    tune over soft held chords and a rocking bass, bubbles now and then."""
    bpm, beats = 84.0, 24
    beat = 60.0 / bpm
    F, G, A, Bb, C, D, E = 65, 67, 69, 70, 72, 74, 76
    tune = [(A, 1), (C, 1), (F + 12, 1), (E, 2), (D, 1), (C, 1), (A, 1), (Bb, 1), (A, 3),
            (G, 1), (Bb, 1), (D, 1), (C, 2), (Bb, 1), (A, 1), (G, 1), (E - 12, 1), (F, 3)]
    mel, t = [], 0.0
    for n, b in tune:
        mel.append((t, ms.tone(ms.note(n + 12), min(1.6, b * beat + 0.4), 'soft', decay=2.5, r=0.2), 0.3))
        t += b
    chords = [(53, 57, 60), (58, 62, 65), (53, 57, 60), (48, 52, 55), (55, 58, 62), (53, 57, 60), (48, 52, 58), (53, 57, 60)]
    pad, bass = [], []
    for bar, ch in enumerate(chords):
        for n in ch:
            pad.append((bar * 3, ms.tone(ms.note(n), 3 * beat, 'sine', a=0.4, r=0.6, vib=0.004), 0.07))
        root = ch[0] - 12
        bass.append((bar * 3, ms.tone(ms.note(root), beat * 1.2, 'tri', decay=3), 0.35))
        bass.append((bar * 3 + 2, ms.tone(ms.note(root + 7), beat * 0.8, 'tri', decay=4), 0.2))
    fizz = [(b, bubble(500 + 90 * (b % 4), 0.08), 0.06) for b in (2.5, 8.5, 9, 17.5, 21.5, 22)]
    return loop(bpm, beats, [mel, pad, bass, fizz], 0.3)


def main():
    os.makedirs(ms.OUT, exist_ok=True)
    effects(random.Random(2222))
    ms.write_music('sea_music', sea_music())
    for name in ('swim_stroke.wav', 'sea_music.ogg'):
        print(name, os.path.getsize(os.path.join(ms.OUT, name)))


if __name__ == '__main__':
    main()
