#!/usr/bin/env python3
"""Synthesise the sounds of the second boss, its fight music and the beach music into
data/sounds/.

    python3 tools/make_sounds_boss_2.py

Built on the helpers of make_sounds.py (same rate, level and fades) and as deterministic:
the crab's throw, its hurt squeal when it is stomped, its defeat, the fight's loop and the
sunny loop of the beach levels.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402


def effects(rng):
    # The throw: a sandy whoosh rising out of the ground, then a hollow clack of stone.
    whoosh = [v * math.sin(math.pi * i / (0.3 * ms.RATE)) for i, v in enumerate(ms.noise(0.3, rng, 2, 0.8, a=0.02, r=0.1))]
    clack = ms.mix(ms.tone(520, 0.09, 'tri', sweep=380, decay=30), [v * 0.5 for v in ms.noise(0.06, rng, 45, 0.3)])
    ms.effect('boss_2_throw.wav', ms.mix(whoosh, ms.at(clack, 0.18, int(0.3 * ms.RATE))))
    # Stomped: a rubbery boing and an offended squeal (the shell rings under her feet).
    boing = ms.tone(150, 0.35, 'sine', sweep=90, decay=6, vib=0.12, r=0.1)
    squeal = ms.tone(900, 0.3, 'tri', sweep=1300, vib=0.08, decay=4, r=0.1)
    ms.effect('boss_2_hurt.wav', ms.mix(boing, ms.at(squeal, 0.08, int(0.38 * ms.RATE))))
    # Defeated: a crash of shell, a long falling wail and a sprinkle of bells.
    crash = ms.mix(ms.tone(110, 0.5, 'sine', sweep=45, decay=6), [v * 0.9 for v in ms.noise(0.5, rng, 7, 0.6)])
    wail = ms.tone(700, 0.9, 'tri', sweep=160, vib=0.05, decay=2, r=0.2)
    bells = ms.arpeggio([84, 88, 91, 96, 100], 0.08, 0.35, decay=6)
    total = int(1.5 * ms.RATE)
    ms.effect('boss_2_defeat.wav', ms.mix(ms.at(crash, 0, total), ms.at(wail, 0.15, total),
                                          [v * 0.6 for v in ms.at(bells, 0.95, total)]))


def loop(bpm, beats, layers, cutoff=0.35):
    """A seamless loop: each layer is a list of (beat, signal, gain); tails wrap to the start."""
    beat = 60.0 / bpm
    total = int(round(beats * beat * ms.RATE))
    buf = [0.0] * total
    for events in layers:
        for t, sig, gain in events:
            off = int(round(t * beat * ms.RATE))
            for i, v in enumerate(sig):
                buf[(off + i) % total] += v * gain
    y = 0.0
    out = []
    for _ in range(2):  # prime the filter with the end of the loop for a seamless wrap
        out = []
        for v in buf:
            y += cutoff * (v - y)
            out.append(y)
    return ms.normalise(out, 10 ** (-4 / 20))


def steel(n, sec):
    """A steel-drum-like note: a bright sine with a detuned upper partial, quick to fade."""
    a = ms.tone(ms.note(n), sec, 'sine', decay=4, r=0.08)
    b = ms.tone(ms.note(n) * 2.02, sec, 'sine', decay=7, r=0.08)
    return [x + 0.35 * y for x, y in zip(a, b)]


def fight_music():
    """The fight: a bouncy, slightly cheeky march in D minor, 4/4 at 132 bpm, 8 bars."""
    bpm, beats = 132.0, 32
    beat = 60.0 / bpm
    D, E, F, G, A, Bb, C = 62, 64, 65, 67, 69, 70, 72
    riff = [(D, 1), (F, 0.5), (A, 0.5), (G, 1), (F, 1), (E, 0.5), (F, 0.5), (G, 1), (A, 2),
            (Bb, 1), (A, 0.5), (G, 0.5), (F, 1), (E, 1), (D, 0.5), (E, 0.5), (F, 1), (D, 2),
            (A, 1), (C, 0.5), (A, 0.5), (Bb, 1), (G, 1), (A, 0.5), (F, 0.5), (G, 1), (E, 2),
            (D, 1), (F, 1), (E, 0.5), (C, 0.5), (D, 3)]
    mel, t = [], 0.0
    for n, b in riff:
        mel.append((t, ms.tone(ms.note(n + 12), b * beat * 0.9 + 0.05, 'square', decay=3, r=0.04), 0.18))
        t += b
    bass_notes = [D, D, A - 12, A - 12, Bb - 12, Bb - 12, A - 12, D]
    bass = []
    for bar, n in enumerate(bass_notes):
        for k in range(4):
            bass.append((bar * 4 + k, ms.tone(ms.note(n - 12), beat * 0.6, 'tri', decay=5, r=0.05), 0.45))
    rng = random.Random(21)
    drums = []
    for k in range(beats):
        drums.append((k, ms.tone(90, 0.12, 'sine', sweep=45, decay=25), 0.6 if k % 2 == 0 else 0.0))
        drums.append((k + 0.5, [v for v in ms.noise(0.05, rng, 60, 0.2)], 0.12))
        if k % 2 == 1:
            drums.append((k, [v for v in ms.noise(0.12, rng, 25, 0.5)], 0.3))
    return loop(bpm, beats, [mel, bass, drums], 0.45)


def beach_music():
    """The beach: a sunny calypso in C major, 4/4 at 112 bpm, 8 bars, steel drum and bass."""
    bpm, beats = 112.0, 32
    beat = 60.0 / bpm
    C, D, E, F, G, A, B = 72, 74, 76, 77, 79, 81, 83
    tune = [(E, 0.75), (G, 0.75), (C + 12, 0.5), (A, 1), (G, 1), (F, 0.75), (A, 0.75), (G, 0.5), (E, 2),
            (D, 0.75), (F, 0.75), (A, 0.5), (G, 1), (F, 1), (E, 0.75), (D, 0.75), (C, 0.5), (D, 2),
            (E, 0.75), (G, 0.75), (C + 12, 0.5), (B, 1), (A, 1), (G, 0.75), (A, 0.75), (F, 0.5), (E, 2),
            (D, 0.75), (E, 0.75), (F, 0.5), (G, 1), (B - 12, 1), (C, 4)]
    mel, t = [], 0.0
    for n, b in tune:
        mel.append((t, steel(n, min(1.2, b * beat + 0.3)), 0.35))
        t += b
    chords = [48, 41, 43, 48, 45, 41, 43, 48]  # C F G C Am F G C
    bass, comp = [], []
    for bar, root in enumerate(chords):
        for k, off in enumerate((0, 1.5, 2, 3)):
            bass.append((bar * 4 + off, ms.tone(ms.note(root - (0 if k != 2 else -7)), beat * 0.5, 'tri', decay=6), 0.4))
        third = 4 if root in (48, 41, 43) else 3
        for off in (0.5, 1.5, 2.5, 3.5):
            for n in (root + 12 + third, root + 19):
                comp.append((bar * 4 + off, ms.tone(ms.note(n + 12), 0.12, 'soft', decay=18), 0.08))
    rng = random.Random(9)
    shaker = [(k * 0.5, ms.noise(0.06, rng, 50, 0.1), 0.05 if k % 2 else 0.09) for k in range(beats * 2)]
    return loop(bpm, beats, [mel, bass, comp, shaker], 0.4)


def main():
    os.makedirs(ms.OUT, exist_ok=True)
    rng = random.Random(2028)
    effects(rng)
    ms.write_music('boss_2_music', fight_music())
    ms.write_music('beach_music', beach_music())
    for name in ('boss_2_throw.wav', 'boss_2_hurt.wav', 'boss_2_defeat.wav', 'boss_2_music.ogg', 'beach_music.ogg'):
        print(name, os.path.getsize(os.path.join(ms.OUT, name)))


if __name__ == '__main__':
    main()
