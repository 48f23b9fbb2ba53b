#!/usr/bin/env python3
"""Synthesise the fourth boss's sounds, his fight music and the music of the sky levels.

    python3 tools/make_sounds_boss_4.py

Built on the helpers of make_sounds.py (same rate, level and fades) and as deterministic:
the Cloud King's star bolt, his hurt squeak, his defeat, a brisk fight loop in D minor
(data/sounds/boss_4_music.ogg) and a floating waltz for world 4 (data/sounds/sky_music.ogg).
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sounds as ms  # noqa: E402


def effects(rng):
    # The bolt: a bright zap rising, with a sparkle on top.
    zap = ms.mix(ms.tone(500, 0.25, 'square', sweep=1600, decay=8, r=0.06),
                 [v * 0.3 for v in ms.noise(0.12, rng, 25, 0.3)])
    ms.effect('boss_4_attack.wav', ms.mix(zap, ms.at(ms.arpeggio([91, 96], 0.05, 0.12, decay=14), 0.12,
                                                     int(0.3 * ms.RATE))))
    # Hurt: a soft thump and a grumpy falling "oof", clearly different from the bolt.
    thump = ms.mix(ms.tone(180, 0.18, 'sine', sweep=80, decay=12), [v * 0.5 for v in ms.noise(0.12, rng, 25, 0.7)])
    oof = ms.tone(620, 0.4, 'tri', sweep=240, vib=0.05, decay=3, r=0.1)
    ms.effect('boss_4_hurt.wav', ms.mix(thump, ms.at(oof, 0.04, int(0.45 * ms.RATE))))
    # Defeat: a puff that rumbles away, then a rising chime of stars.
    puff = ms.mix(ms.noise(0.8, rng, 4, 0.85, r=0.3), ms.tone(90, 0.7, 'sine', sweep=40, decay=4))
    chime = ms.arpeggio([74, 77, 81, 86, 89, 93], 0.08, 0.4, decay=5)
    ms.effect('boss_4_defeat.wav', ms.mix(puff, ms.at(chime, 0.35, int(1.2 * ms.RATE))))


def loop(bpm, beats_per_bar, bars, melody, chords, lead_kind, gain_bass, drums, seed):
    """A seamless music loop: a melody of (midi or None, beats), one chord per bar, optional
    soft drums; the tails wrap round into the start."""
    beat = 60.0 / bpm
    total = int(round(bars * beats_per_bar * beat * ms.RATE))
    buf = [0.0] * total

    def place(sig, t0, gain):
        off = int(round(t0 * ms.RATE))
        for i, v in enumerate(sig):
            buf[(off + i) % total] += v * gain

    t = 0.0
    for n, b in melody:
        if n is not None:
            place(ms.tone(ms.note(n), min(1.6, b * beat + 0.3), lead_kind, decay=3, a=0.004, r=0.12), t, 0.34)
        t += b * beat
    for bar, (root, third, fifth) in enumerate(chords):
        t0 = bar * beats_per_bar * beat
        for k in range(beats_per_bar):
            n = root - 12 if k % 2 == 0 else fifth - 12
            place(ms.tone(ms.note(n), beat * 0.9, 'tri', decay=4, a=0.01, r=0.08), t0 + k * beat, gain_bass)
            place(ms.tone(ms.note(third + 12), beat * 0.5, 'sine', decay=8, r=0.05), t0 + (k + 0.5) * beat, 0.08)
    if drums:
        rng = random.Random(seed)
        kick = ms.tone(90, 0.16, 'sine', sweep=45, decay=18)
        hat = [v * 0.25 for v in ms.noise(0.05, rng, 60, 0.1)]
        for k in range(bars * beats_per_bar):
            if k % 2 == 0:
                place(kick, k * beat, 0.5)
            place(hat, (k + 0.5) * beat, 0.5)
    y, out = 0.0, []
    for _ in range(2):  # prime the filter with the loop's end for a seamless wrap
        out = []
        for v in buf:
            y += 0.45 * (v - y)
            out.append(y)
    return ms.normalise(out, 10 ** (-5 / 20))


def fight_music():
    """Brisk and bouncy, never frightening: D minor, 4/4, 8 bars at 132 bpm."""
    D, E, F, G, A, Bb, C = 74, 76, 77, 79, 81, 82, 84
    mel = [(D, 1), (F, 0.5), (A, 0.5), (D + 12, 1), (A, 1),
           (Bb, 1), (A, 0.5), (G, 0.5), (F, 1), (E, 1),
           (F, 1), (A, 0.5), (C + 12, 0.5), (F + 12, 1), (C + 12, 1),
           (Bb, 0.5), (A, 0.5), (G, 0.5), (F, 0.5), (E, 1), (None, 1),
           (D, 1), (F, 0.5), (A, 0.5), (D + 12, 1), (A, 1),
           (G, 1), (Bb, 0.5), (D + 12, 0.5), (G + 12, 1), (D + 12, 1),
           (C + 12, 0.5), (Bb, 0.5), (A, 0.5), (G, 0.5), (A, 1), (E, 1),
           (D, 2), (None, 2)]
    chords = [(50, 53, 57), (46, 50, 53), (53, 57, 60), (45, 49, 52),
              (50, 53, 57), (43, 46, 50), (45, 49, 52), (50, 53, 57)]
    return loop(132, 4, 8, mel, chords, 'square', 0.28, True, 4)


def sky_music():
    """Floating above the clouds: a light waltz in G, 3/4, 16 bars at 96 bpm."""
    G, A, B, C, D, E, Fs = 67, 69, 71, 72, 74, 76, 78
    mel = [(D + 12, 1), (B, 1), (G, 1), (A, 2), (B, 1), (C + 12, 1), (B, 1), (A, 1), (G, 3),
           (B, 1), (D + 12, 1), (G + 12, 1), (Fs + 12, 2), (E + 12, 1), (D + 12, 3), (None, 3),
           (E + 12, 1), (C + 12, 1), (A, 1), (B, 2), (G, 1), (A, 1), (Fs, 1), (A, 1), (D + 12, 3),
           (C + 12, 1), (B, 1), (A, 1), (G, 2), (B, 1), (G, 3), (None, 3)]
    chords = [(55, 59, 62), (50, 54, 57), (48, 52, 55), (55, 59, 62),
              (55, 59, 62), (50, 54, 57), (50, 54, 57), (50, 54, 57),
              (48, 52, 55), (55, 59, 62), (50, 54, 57), (50, 54, 57),
              (48, 52, 55), (50, 54, 57), (55, 59, 62), (55, 59, 62)]
    return loop(96, 3, 16, mel, chords, 'soft', 0.22, False, 6)


def main():
    effects(random.Random(44))
    ms.write_music('boss_4_music', fight_music())
    ms.write_music('sky_music', sky_music())


if __name__ == '__main__':
    main()
