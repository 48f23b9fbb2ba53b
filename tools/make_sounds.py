#!/usr/bin/env python3
"""Synthesise Dreamhop's sound effects and the meadow music into data/sounds/.

Pure standard library and deterministic: running it twice gives the same files.
All sounds are 22050 Hz, mono, 16-bit.  Effects are short, soft and faded at
both ends so they never click; the music loops seamlessly.
If `sox` is on PATH the music is also converted to Ogg Vorbis and the wav removed.
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

RATE = 22050
PEAK = 10 ** (-6 / 20)  # -6 dBFS: room for effects that overlap each other and the music
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'data', 'sounds')
TAU = 2 * math.pi


def note(n):
    """MIDI note number to frequency."""
    return 440.0 * 2 ** ((n - 69) / 12.0)


def silence(sec):
    return [0.0] * int(sec * RATE)


def env_adsr(i, n, a=0.005, r=0.05):
    t = i / RATE
    dur = n / RATE
    e = 1.0
    if t < a:
        e = t / a
    if t > dur - r:
        e = min(e, max(0.0, (dur - t) / r))
    return e


def tone(freq, sec, kind='sine', decay=0.0, a=0.005, r=0.05, vib=0.0, sweep=None):
    """freq may change linearly to `sweep` over the length."""
    n = int(sec * RATE)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if sweep is None else freq + (sweep - freq) * (i / max(1, n - 1))
        if vib:
            f *= 1 + vib * math.sin(TAU * 6 * t)
        ph += TAU * f / RATE
        if kind == 'sine':
            v = math.sin(ph)
        elif kind == 'tri':
            v = 2 / math.pi * math.asin(math.sin(ph))
        elif kind == 'soft':  # sine with a touch of octave, music-box like
            v = math.sin(ph) + 0.3 * math.sin(2 * ph) + 0.12 * math.sin(3 * ph)
            v /= 1.42
        elif kind == 'square':
            v = 0.6 * math.tanh(4 * math.sin(ph))
        else:
            v = math.sin(ph)
        e = env_adsr(i, n, a, r)
        if decay:
            e *= math.exp(-decay * t)
        out.append(v * e)
    return out


def noise(sec, rng, decay=8.0, smooth=0.5, a=0.003, r=0.04):
    n = int(sec * RATE)
    out = []
    y = 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        y = y * smooth + x * (1 - smooth)
        out.append(y * math.exp(-decay * i / RATE) * env_adsr(i, n, a, r))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, v in enumerate(t):
            out[i] += v
    return out


def seq(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def at(track, offset_sec, total):
    off = int(offset_sec * RATE)
    out = [0.0] * total
    for i, v in enumerate(track):
        if 0 <= off + i < total:
            out[off + i] += v
    return out


def normalise(x, peak=PEAK):
    m = max(1e-9, max(abs(v) for v in x))
    return [v * peak / m for v in x]


def fade(x, fin=0.004, fout=0.03):
    n = len(x)
    a = max(1, int(fin * RATE))
    b = max(1, int(fout * RATE))
    y = list(x)
    for i in range(min(a, n)):
        y[i] *= i / a
    for i in range(min(b, n)):
        y[n - 1 - i] *= i / b
    return y


def write(name, x):
    path = os.path.join(OUT, name)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(max(-1.0, min(1.0, v)) * 32767)) for v in x))
    return path


def effect(name, x):
    write(name, fade(normalise(x)))


def write_music(stem, x):
    """Writes a music loop as <stem>.ogg when sox is there (a tenth of the size), else as
    <stem>.wav; a failed conversion keeps the wav and leaves no broken ogg behind."""
    wav = write(stem + '.wav', x)
    if not shutil.which('sox'):
        return
    ogg = os.path.join(OUT, stem + '.ogg')
    r = subprocess.run(['sox', wav, '-C', '3', ogg], capture_output=True)
    if r.returncode == 0 and os.path.getsize(ogg) > 0:
        os.remove(wav)
    else:
        sys.stderr.write('sox could not write ogg, keeping wav: %s\n' % r.stderr.decode(errors='replace'))
        if os.path.exists(ogg):
            os.remove(ogg)


def arpeggio(notes, step, length, kind='soft', decay=6.0):
    total = int((step * (len(notes) - 1) + length) * RATE)
    parts = [at(tone(note(n), length, kind, decay=decay, r=0.06), k * step, total) for k, n in enumerate(notes)]
    return mix(*parts)


def effects(rng):
    effect('jump.wav', tone(380, 0.22, 'tri', sweep=760, decay=4, r=0.08))
    effect('hurt.wav', mix(tone(520, 0.35, 'tri', sweep=260, decay=3, vib=0.03, r=0.1),
                           [v * 0.3 for v in noise(0.2, rng, decay=15)]))
    effect('egg.wav', mix(tone(900, 0.12, 'sine', sweep=500, decay=10), [v * 0.4 for v in noise(0.1, rng, 25, 0.3)]))
    effect('punch.wav', mix(tone(160, 0.2, 'sine', sweep=70, decay=14), [v * 0.8 for v in noise(0.18, rng, 22, 0.7)]))
    effect('dash.wav', [v * (0.4 + 0.6 * math.sin(math.pi * i / (0.35 * RATE))) for i, v in enumerate(noise(0.35, rng, 3, 0.85, a=0.05, r=0.15))])
    effect('candy.wav', arpeggio([84, 91], 0.06, 0.16, decay=14))
    effect('heart.wav', arpeggio([72, 76, 79, 84], 0.07, 0.25, decay=8))
    effect('star.wav', mix(arpeggio([79, 83, 86, 91, 95], 0.06, 0.3, decay=7),
                           at(tone(note(98), 0.3, 'sine', decay=8, vib=0.01), 0.3, int(0.62 * RATE))))
    effect('doll.wav', arpeggio([72, 79, 84, 88, 91], 0.09, 0.35, decay=5))
    effect('puzzle.wav', arpeggio([67, 74, 79, 86], 0.08, 0.35, decay=6))
    effect('form.wav', mix(tone(300, 0.45, 'sine', sweep=900, vib=0.04, r=0.12),
                           arpeggio([84, 88, 91], 0.1, 0.2, decay=10)))
    effect('win.wav', arpeggio([72, 76, 79, 84, 79, 84, 88], 0.09, 0.25, decay=4))
    effect('stomp.wav', mix(tone(420, 0.16, 'tri', sweep=140, decay=12), [v * 0.35 for v in noise(0.1, rng, 30, 0.6)]))
    effect('rat_die.wav', tone(900, 0.3, 'tri', sweep=300, vib=0.06, decay=5, r=0.1))
    effect('extra_life.wav', arpeggio([76, 79, 84, 88, 91, 96], 0.07, 0.3, decay=5))
    effect('checkpoint.wav', arpeggio([79, 84, 88], 0.1, 0.35, decay=5))
    effect('pause.wav', arpeggio([84, 79], 0.09, 0.2, decay=10))


def music():
    """A gentle music-box lullaby in F major, 3/4 time, 16 bars at 84 bpm, looping."""
    bpm = 84.0
    beat = 60.0 / bpm
    bars = 16
    total_beats = bars * 3
    total = int(round(total_beats * beat * RATE))
    # melody: (beat, midi, beats)
    F, G, A, Bb, C, D, E = 65, 67, 69, 70, 72, 74, 76
    mel = [
        (C + 12, 1), (A + 12, 1), (F + 12, 1), (G + 12, 2), (A + 12, 1), (Bb + 12, 1), (A + 12, 1), (G + 12, 1), (F + 12, 3),
        (A + 12, 1), (C + 24, 1), (A + 12, 1), (Bb + 12, 2), (G + 12, 1), (E + 12, 1), (F + 12, 1), (G + 12, 1), (C + 12, 3),
        (D + 12, 1), (F + 12, 1), (A + 12, 1), (G + 12, 2), (E + 12, 1), (F + 12, 1), (A + 12, 1), (C + 24, 1), (Bb + 12, 3),
        (A + 12, 1), (G + 12, 1), (F + 12, 1), (E + 12, 2), (G + 12, 1), (F + 12, 3), (None, 3),
    ]
    chords = [(53, 57, 60), (48, 55, 58), (46, 53, 58), (53, 57, 60),  # F C7 Bb F
              (53, 57, 60), (46, 50, 53), (48, 52, 55), (48, 55, 58),
              (50, 53, 57), (48, 52, 55), (53, 57, 60), (46, 50, 53),
              (53, 57, 60), (48, 55, 58), (53, 57, 60), (48, 52, 55)]
    buf = [0.0] * total

    def place(sig, t0, gain):
        off = int(round(t0 * RATE))
        for i, v in enumerate(sig):
            buf[(off + i) % total] += v * gain  # wrap so the tail rings into the loop start

    t = 0.0
    for n, b in mel:
        if n is not None:
            place(tone(note(n), min(2.2, b * beat + 0.9), 'soft', decay=2.2, a=0.004, r=0.25), t, 0.42)
        t += b * beat
    # music box echo one octave up, quieter, on every first beat
    for bar in range(bars):
        root, third, fifth = chords[bar]
        t0 = bar * 3 * beat
        place(tone(note(root - 12), 3 * beat + 0.4, 'sine', decay=0.9, a=0.02, r=0.3), t0, 0.30)
        for k, n in enumerate((third, fifth)):
            place(tone(note(n + 12), beat * 1.4, 'tri', decay=3.0, a=0.01, r=0.15), t0 + (k + 1) * beat, 0.10)
    # soft shimmer: a few high twinkles
    rng = random.Random(5)
    for k in range(bars):
        if k % 2 == 1:
            place(tone(note(rng.choice([96, 98, 100, 103])), 0.5, 'sine', decay=6, r=0.1), (k * 3 + 2.5) * beat, 0.06)
    # gentle low-pass to round everything off
    y = 0.0
    out = []
    for _ in range(2):  # prime the filter with the end of the loop for a seamless wrap
        out = []
        for v in buf:
            y += 0.35 * (v - y)
            out.append(y)
    return normalise(out, 10 ** (-4 / 20))


def main():
    os.makedirs(OUT, exist_ok=True)
    rng = random.Random(2024)
    effects(rng)
    write_music('meadow_music', music())
    for name in sorted(os.listdir(OUT)):
        print(name, os.path.getsize(os.path.join(OUT, name)))


if __name__ == '__main__':
    main()
