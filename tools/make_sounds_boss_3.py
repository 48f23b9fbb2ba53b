#!/usr/bin/env python3
"""Synthesise the third boss's sounds, its fight music and the night world's level music
into data/sounds/, with make_sounds.py's instruments (same rate, level and fades).

    python3 tools/make_sounds_boss_3.py

boss_3_hurt.wav     the moon owl stomped: an indignant falling hoot with a feather puff
boss_3_defeat.wav   its defeat: a dizzy wobbling hoot that breaks into a shower of stars
boss_3_attack.wav   a night slime thrown at the girl: a soft whoosh and a wet blip
boss_3_music.ogg    the fight: a brisk minor-key march in 4/4 that loops
night_music.ogg     the night world's levels: a slow, starry waltz that loops
Deterministic: running it twice gives the same files.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402


def hoot(freq, sec, sweep, wobble=0.0):
    """An owl's hoot: a rounded tone with a breathy attack that bends towards `sweep`."""
    body = ms.tone(freq, sec, 'soft', sweep=sweep, vib=wobble, a=0.03, r=0.12, decay=2.5)
    overtone = [v * 0.25 for v in ms.tone(freq * 2, sec, 'sine', sweep=sweep * 2, a=0.04, r=0.1, decay=4)]
    return ms.mix(body, overtone)


def effects(rng):
    puff = [v * 0.35 for v in ms.noise(0.18, rng, 14, 0.8, a=0.01)]
    ms.effect('boss_3_hurt.wav', ms.mix(ms.seq(hoot(620, 0.12, 700), hoot(700, 0.3, 360, 0.02)), puff))
    stars = ms.arpeggio([96, 91, 88, 84, 91, 96, 100], 0.06, 0.3, decay=7)
    dizzy = hoot(520, 0.7, 200, 0.08)
    ms.effect('boss_3_defeat.wav', ms.mix(dizzy, ms.at(stars, 0.45, int(1.25 * ms.RATE)),
                                          ms.at([v * 0.5 for v in ms.noise(0.4, rng, 6, 0.9)], 0.4, int(1.25 * ms.RATE))))
    whoosh = [v * (0.3 + 0.7 * math.sin(math.pi * i / (0.22 * ms.RATE))) for i, v in
              enumerate(ms.noise(0.22, rng, 2, 0.9, a=0.03, r=0.08))]
    blip = ms.tone(300, 0.12, 'sine', sweep=520, decay=12)
    ms.effect('boss_3_attack.wav', ms.mix(whoosh, ms.at(blip, 0.06, int(0.22 * ms.RATE))))


def render_loop(total_sec, events, lowpass=0.35, peak_db=-4):
    """Places (start, signal, gain) events on a loop of `total_sec`, wrapping the tails into
    its start so it repeats without a seam, then rounds it off with a gentle low-pass."""
    total = int(round(total_sec * ms.RATE))
    buf = [0.0] * total
    for t0, sig, gain in events:
        off = int(round(t0 * ms.RATE))
        for i, v in enumerate(sig):
            buf[(off + i) % total] += v * gain
    y = 0.0
    out = []
    for _ in range(2):  # the second pass starts from the loop's end: no click at the seam
        out = []
        for v in buf:
            y += lowpass * (v - y)
            out.append(y)
    return ms.normalise(out, 10 ** (peak_db / 20))


def fight_music():
    """D minor, 4/4 at 132 bpm, 8 bars: a bouncing bass, off-beat chords and a hooting tune."""
    beat = 60.0 / 132
    bars = 8
    ev = []
    # D minor, Bb, C, A (twice)
    chords = [(50, 53, 57), (46, 50, 53), (48, 52, 55), (45, 49, 52)] * 2
    for bar, (root, third, fifth) in enumerate(chords):
        t0 = bar * 4 * beat
        for k in range(4):
            n = root - 12 if k % 2 == 0 else root - 5
            ev.append((t0 + k * beat, ms.tone(ms.note(n), beat * 0.8, 'tri', decay=5, a=0.005, r=0.06), 0.42))
            for n2 in (third + 12, fifth + 12):
                ev.append((t0 + (k + 0.5) * beat, ms.tone(ms.note(n2), beat * 0.35, 'square', decay=10, r=0.04), 0.07))
    D, E, F, G, A, Bb, C = 74, 76, 77, 79, 81, 82, 84
    tune = [(D, 1), (F, 0.5), (A, 0.5), (D + 12, 1), (A, 1), (Bb, 1), (A, 0.5), (G, 0.5), (F, 2),
            (G, 1), (E, 0.5), (G, 0.5), (C, 1), (G, 1), (A, 1.5), (G, 0.5), (E, 1), (None, 1),
            (D, 1), (F, 0.5), (A, 0.5), (D + 12, 1), (C + 12, 1), (Bb, 1), (A, 0.5), (G, 0.5), (F, 2),
            (E, 1), (G, 1), (F, 0.5), (E, 0.5), (D, 1), (A - 12, 1), (D, 2), (None, 1)]
    t = 0.0
    for n, b in tune:
        if n is not None:
            ev.append((t, ms.tone(ms.note(n), b * beat * 0.9 + 0.05, 'soft', decay=3, a=0.008, r=0.08, vib=0.006), 0.34))
        t += b * beat
    # a hi-hat tick on every eighth
    rng = random.Random(33)
    tick = [v * 0.5 for v in ms.noise(0.04, rng, 60, 0.1)]
    for k in range(bars * 8):
        ev.append((k * beat / 2, tick, 0.10 if k % 2 else 0.16))
    return render_loop(bars * 4 * beat, ev, lowpass=0.45)


def night_music():
    """A slow waltz in A minor at 76 bpm, 16 bars: low bells, soft chords and twinkles."""
    beat = 60.0 / 76
    bars = 16
    ev = []
    chords = [(45, 52, 57, 60), (41, 48, 53, 57), (43, 50, 55, 59), (40, 47, 52, 56)] * 4
    for bar, (root, fifth, third, top) in enumerate(chords):
        t0 = bar * 3 * beat
        ev.append((t0, ms.tone(ms.note(root - 12), 3 * beat + 0.5, 'sine', decay=0.9, a=0.02, r=0.3), 0.32))
        for k, n in enumerate((third, top)):
            ev.append((t0 + (k + 1) * beat, ms.tone(ms.note(n + 12), beat * 1.4, 'tri', decay=3, a=0.01, r=0.15), 0.10))
    A, B, C, D, E, F, G = 69, 71, 72, 74, 76, 77, 79
    mel = [(E + 12, 2), (D + 12, 1), (C + 12, 2), (B, 1), (A, 3), (None, 3),
           (C + 12, 2), (B, 1), (A, 2), (G, 1), (E, 3), (None, 3),
           (F, 2), (A, 1), (C + 12, 2), (B, 1), (A, 2), (G, 1), (E, 3),
           (G, 2), (B, 1), (E + 12, 2), (D + 12, 1), (C + 12, 2), (B, 1), (A, 3), (None, 3)]
    t = 0.0
    for n, b in mel:
        if n is not None:
            ev.append((t, ms.tone(ms.note(n), min(2.4, b * beat + 0.9), 'soft', decay=2.0, a=0.004, r=0.25), 0.40))
        t += b * beat
    rng = random.Random(8)
    for k in range(bars):
        ev.append(((k * 3 + 1.5) * beat, ms.tone(ms.note(rng.choice([93, 96, 100, 103, 105])), 0.5, 'sine', decay=6, r=0.1),
                   0.07))
    return render_loop(bars * 3 * beat, ev)


def main():
    os.makedirs(ms.OUT, exist_ok=True)
    effects(random.Random(3808))
    ms.write_music('boss_3_music', fight_music())
    ms.write_music('night_music', night_music())
    for name in ('boss_3_hurt.wav', 'boss_3_defeat.wav', 'boss_3_attack.wav', 'boss_3_music.ogg', 'night_music.ogg'):
        p = os.path.join(ms.OUT, name)
        print(name, os.path.getsize(p) if os.path.exists(p) else 'missing')


if __name__ == '__main__':
    main()
