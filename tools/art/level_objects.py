#!/usr/bin/env python3
"""Sprites of the level objects, in the style of level 1-2 (plum outlines, pastel fills):

    tools/art/level_objects.py        writes data/sprites/level_objects/*.svg

Moving and falling platforms come in the four worlds' looks (meadow, beach, night, sky).
Pivots: a sprite is drawn centred on its object, so the swings hang from their centre
(the top half of the picture is empty) and the boat and the spinning platform turn about
their middle.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SVG, OL, circle, ellipse, f, g, line, path, poly, rect, star, star_pts  # noqa: E402

DIR = 'level_objects/'

# Per world: plank fill, shade, trim and a detail colour.
LOOKS = {
    'meadow': ('#f2cf9a', '#d9a86c', '#9edc8c', '#ffb8d6'),
    'beach': ('#f6e3b8', '#e0c08a', '#8fd6e8', '#ffd0a8'),
    'night': ('#8f8fd6', '#6c6cb8', '#c9b8ff', '#fff4a0'),
    'sky': ('#ffffff', '#e3dcf5', '#ffe08a', '#ffd6e8'),
}


def plank(s, x0, y0, x1, y1, look, cracks=False):
    fill, shade, trim, detail = LOOKS[look]
    h = y1 - y0
    out = [rect(x0, y0, x1 - x0, h, s.lin(fill, shade), h * 0.45, OL, 4)]
    if look == 'meadow':
        out.append(path('M%s %s L%s %s' % (f(x0 + 6), f(y0 + 2), f(x1 - 6), f(y0 + 2)), None, trim, 5))
        for k in range(int((x1 - x0) / 60)):
            x = x0 + 30 + 60 * k
            out.append(path('M%s %s q3 -8 6 0 q3 -8 6 0' % (f(x - 6), f(y0 + 1)), None, '#7cc46a', 2.5))
        out.append(circle(x0 + 40, y0 + h * 0.6, 3, detail, None))
    elif look == 'beach':
        for k in range(1, int((x1 - x0) / 50)):
            x = x0 + 50 * k
            out.append(line(x, y0 + 6, x, y1 - 6, shade, 2.5))
        out.append(path('M%s %s q8 -10 16 0' % (f(x0 + 20), f(y1 - 10)), '#ffffff', OL, 2.5))
        out.append(path('M%s %s q10 12 0 18' % (f(x1 - 24), f(y0 + 2)), None, trim, 3))
    elif look == 'night':
        for k in range(int((x1 - x0) / 70)):
            out.append(star(x0 + 35 + 70 * k, y0 + h * 0.5, 6, detail, None, ratio=0.45))
        out.append(line(x0 + 12, y0 + 5, x1 - 12, y0 + 5, trim, 3, op=0.8))
    else:  # sky: a cloud with a golden rim
        out.append(line(x0 + 10, y1 - 4, x1 - 10, y1 - 4, trim, 4))
        for k in range(int((x1 - x0) / 60)):
            out.append(circle(x0 + 30 + 60 * k, y0 + 1, 12, fill, OL, 3))
        out.append(ellipse(x0 + 26, y0 + h * 0.6, 5, 3, detail, None, op=0.9))
    if cracks:
        for k in range(1, int((x1 - x0) / 70) + 1):
            x = x0 + 70 * k - 20
            out.append(path('M%s %s l-6 %s l9 %s l-5 %s' % (f(x), f(y0 + 3), f(h * 0.3), f(h * 0.25), f(h * 0.3)), None, OL, 2.5))
    return out


def platforms():
    for look in LOOKS:
        s = SVG(300, 50)
        s.add(g(plank(s, 4, 6, 296, 44, look)))
        s.save(DIR + 'platform_%s.svg' % look)
        s = SVG(200, 50)
        s.add(g(plank(s, 4, 6, 196, 44, look, cracks=True)))
        s.save(DIR + 'fall_%s.svg' % look)


def swings():
    # 200 x 460: the pivot at the centre (100, 230), the seat 2 units below it.
    for kind in ('plank', 'chair'):
        s = SVG(200, 460)
        s.add(circle(100, 230, 9, '#ffe08a', OL, 3.5))
        x0, x1 = (18, 182) if kind == 'plank' else (44, 156)
        for x in (x0 + 8, x1 - 8):
            s.add(line(100, 232, x, 414, OL, 7))
            s.add(line(100, 232, x, 414, '#e8d6b0', 3.5))
        if kind == 'plank':
            s.add(g(plank(s, x0, 414, x1, 440, 'meadow')))
        else:
            s.add(rect(x0, 414, x1 - x0, 24, s.lin('#ff9cc4', '#ef77a8'), 10, OL, 4))
            s.add(rect(x0 + 4, 356, 16, 62, s.lin('#ff9cc4', '#ef77a8'), 7, OL, 3.5))
            s.add(circle(x0 + 12, 352, 8, '#fff4a0', OL, 3))
            s.add(line(x0 + 24, 420, x1 - 12, 420, '#ffd6e8', 4))
        s.save(DIR + 'swing_%s.svg' % kind)


def boat():
    # 360 x 160, turning about its middle (180, 80); the deck at y 70.
    for i in range(2):
        s = SVG(360, 160)
        s.add(line(180, 70, 180, 8, OL, 6))
        s.add(path('M186 12 L240 56 L186 60 Z', '#ffffff', OL, 3.5))
        s.add(path('M20 70 L340 70 Q320 140 260 142 L100 142 Q40 140 20 70 Z', s.lin('#ffb38a', '#e8875c'), OL, 4))
        s.add(line(28, 84, 332, 84, '#ffe0c8', 4))
        for x in (110, 180, 250):
            s.add(circle(x, 108, 9, '#bff0ff', OL, 3))
        dy = 3 if i else 0
        d = 'M0 %s ' % f(146 + dy) + ' '.join('q22.5 %s 45 0' % f(-10 if (k + i) % 2 else 10) for k in range(8))
        s.add(path(d + ' L360 160 L0 160 Z', s.lin('#8fd6e8', '#5fb8d9'), None, op=0.85))
        s.add(path(d, None, OL, 3))
        s.save(DIR + 'boat_%d.svg' % i)


def star_platform():
    # 320 x 120, spinning about its middle (160, 60): a bar through a big star.
    for i in range(2):
        s = SVG(320, 120)
        s.add(rect(8, 46, 304, 28, s.lin('#c9b8ff', '#9a86e0'), 13, OL, 4))
        s.add(poly(star_pts(160, 62, 56, 24), s.rad('#fff8c8', '#ffd34e'), OL, 4))
        s.add(circle(160, 62, 9, '#ffffff', None, op=0.7))
        for k, x in enumerate((40, 90, 230, 280)):
            s.add(star(x, 60, 6 if (k + i) % 2 else 4, '#fffbe0', None, ratio=0.4))
        s.save(DIR + 'star_platform_%d.svg' % i)


def spike_block():
    for i in range(2):
        s = SVG(100, 100)
        for k in range(4):
            for j in range(3):
                t = 28 + 22 * j
                pts = [(t - 8, 18), (t, 2), (t + 8, 18)]
                s.add(g(poly(pts, '#e8e8f4', OL, 3), 'rotate(%d 50 50)' % (90 * k)))
        s.add(rect(16, 16, 68, 68, s.lin('#b8a2de', '#8e76c0'), 12, OL, 4))
        s.add(path('M26 30 L60 30', None, '#e0d4ff', 4))
        s.add(ellipse(38, 54, 5, 6, OL, None)); s.add(ellipse(62, 54, 5, 6, OL, None))
        s.add(path('M36 40 L46 46 M64 40 L54 46', None, OL, 3))
        if i:
            s.add(star(74, 26, 6, '#ffffff', None, ratio=0.35))
        s.save(DIR + 'spike_block_%d.svg' % i)


def hedgehog():
    # 90 x 80 curled up; the frames turn its spines as it tumbles.
    for i in range(4):
        s = SVG(90, 80)
        spines = []
        for k in range(12):
            a = math.radians(k * 30 + i * 15)
            cx, cy = 45, 42
            p1 = (cx + 26 * math.cos(a - 0.22), cy + 26 * math.sin(a - 0.22))
            p2 = (cx + 38 * math.cos(a), cy + 38 * math.sin(a))
            p3 = (cx + 26 * math.cos(a + 0.22), cy + 26 * math.sin(a + 0.22))
            spines.append(poly([p1, p2, p3], '#a0785c', OL, 2.5))
        s.add('\n'.join(spines))
        s.add(circle(45, 42, 28, s.lin('#c79a78', '#a0785c'), OL, 4))
        s.add(g([ellipse(58, 48, 13, 11, '#ffe2c8', OL, 3), circle(66, 46, 3.5, OL, None),
                 circle(56, 42, 3, OL, None), path('M52 54 q4 3 8 0', None, OL, 2)],
                'rotate(%d 45 42)' % (i * 90)))
        s.save(DIR + 'hedgehog_%d.svg' % i)


def brick(s, x, y, w, h, rot=0):
    out = [rect(x, y, w, h, s.lin('#ffb38a', '#e8875c'), 8, OL, 4),
           path('M%s %s L%s %s' % (f(x + 8), f(y + h * 0.5), f(x + w - 8), f(y + h * 0.5)), None, '#c96a44', 3),
           path('M%s %s L%s %s' % (f(x + w * 0.5), f(y + 6), f(x + w * 0.5), f(y + h * 0.5)), None, '#c96a44', 3),
           path('M%s %s L%s %s' % (f(x + 10), f(y + 8), f(x + w * 0.4), f(y + 8)), None, '#ffe0c8', 3.5)]
    if rot:
        return g(out, 'rotate(%s %s %s)' % (f(rot), f(x + w / 2), f(y + h / 2)))
    return g(out)


def bricks():
    s = SVG(100, 100)
    s.add(brick(s, 4, 4, 92, 92))
    s.add(star(78, 78, 6, '#fff4a0', None, ratio=0.45))
    s.save(DIR + 'brick.svg')
    # The burst: four pieces flying apart and fading, with dust.
    for i in range(3):
        s = SVG(160, 160)
        d = 10 + 22 * i
        op = 1.0 - 0.3 * i
        for k, (dx, dy) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
            x = 80 + dx * d - 20
            y = 80 + dy * d - 20 + 6 * i * i
            s.add(g(brick(s, x, y, 40, 40, rot=dx * dy * 25 * (i + 1)), op=op))
        for k in range(6):
            a = math.radians(k * 60 + 20 * i)
            s.add(circle(80 + (30 + 18 * i) * math.cos(a), 80 + (30 + 18 * i) * math.sin(a), 7 - 2 * i, '#f4ecff', OL, 2, op=op))
        s.save(DIR + 'brick_burst_%d.svg' % i)


def doors():
    # Portal door 120 x 200: a swirl that turns over three frames.
    for i in range(3):
        s = SVG(120, 200)
        s.add(path('M14 196 L14 62 Q14 10 60 10 Q106 10 106 62 L106 196 Z', s.lin('#8fd6e8', '#5fa8d9'), OL, 4))
        s.add(path('M28 196 L28 66 Q28 26 60 26 Q92 26 92 66 L92 196 Z', s.rad('#ffffff', '#a8e8ff', 0.5, 0.5, 0.6), OL, 3.5))
        for k in range(3):
            a = i * 40 + k * 120
            s.add(g(path('M60 110 q30 -6 26 -40', None, '#6fc8e8', 5), 'rotate(%d 60 110)' % a))
        s.add(circle(60, 110, 10, '#ffffff', OL, 3))
        for k in range(4):
            a = math.radians(k * 90 + 30 * i)
            s.add(star(60 + 24 * math.cos(a), 110 + 50 * math.sin(a), 4, '#fffbe0', None, ratio=0.4))
        s.add(rect(8, 188, 104, 10, '#f6e3b8', 5, OL, 3))
        s.save(DIR + 'portal_%d.svg' % i)
    # Exit door 120 x 200: a warm door with a star over it that glows in turns.
    for i in range(2):
        s = SVG(120, 200)
        s.add(path('M14 196 L14 70 Q14 18 60 18 Q106 18 106 70 L106 196 Z', s.lin('#ffd0a8', '#f0a070'), OL, 4))
        s.add(path('M30 196 L30 74 Q30 36 60 36 Q90 36 90 74 L90 196 Z', s.lin('#c98a5c', '#a06a44'), OL, 3.5))
        s.add(line(60, 40, 60, 194, '#8a5a3a', 3))
        s.add(circle(78, 124, 5, '#ffe08a', OL, 2.5))
        s.add(circle(60, 14, 12 if i else 9, '#fff4a0', None, op=0.5))
        s.add(star(60, 14, 10, '#ffe08a', OL, 3, ratio=0.45))
        s.add(rect(8, 188, 104, 10, '#9edc8c', 5, OL, 3))
        s.save(DIR + 'exit_door_%d.svg' % i)
    # The spawner: a burrow in a grassy mound, 140 x 70.
    s = SVG(140, 70)
    s.add(path('M4 66 Q10 10 70 8 Q130 10 136 66 Z', s.lin('#9edc8c', '#7cc46a'), OL, 4))
    s.add(path('M42 66 Q44 32 70 30 Q96 32 98 66 Z', '#5c4a6c', OL, 3.5))
    s.add(path('M26 22 q3 -8 6 0 q3 -8 6 0', None, '#c8f0b2', 2.5))
    s.add(circle(112, 36, 4, '#ffb8d6', None))
    s.save(DIR + 'burrow.svg')


def main():
    platforms()
    swings()
    boat()
    star_platform()
    spike_block()
    hedgehog()
    bricks()
    doors()


if __name__ == '__main__':
    main()
