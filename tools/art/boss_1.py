#!/usr/bin/env python3
"""Sprites and animation controllers of the first boss, the jelly king of the meadow.

    tools/art/boss_1.py      writes data/sprites/boss_1/** and data/animations/Boss1.json,
                             Boss1Shock.json (its ground shocks) and Boss1Burst.json (its
                             defeat burst)

Same style as the other art scripts (common.py): plum outlines, pastel fills with one
shading tone, 100 SVG units = 1 world unit, facing right. Deterministic.

The boss is drawn on a 280 x 400 frame centred on its object: its body fills the lower
part, from the bottom edge (2 units below the centre, where its collider ends on the
floor) up to 0.45 above the centre (the collider's top), so the girl sees exactly what she
can land on; the daisy crown stands above that. Its shocks start 2 units below its centre,
on the floor: their frame is centred on the floor line and the wave rises from it.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import OL, SVG, circle, ellipse, f, g, line, path, poly, star_pts  # noqa: E402

GROUP = 'boss_1'
ANIM = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'animations')
WHITE = '#ffffff'
JELLY, JELLY_S = '#e3c6ff', '#b896ea'      # the colours of its slime shots
HURT, HURT_S = '#fff0f6', '#ffb3cf'        # a pale flash: a stomp always shows
CHEEK = '#ff9fb4'
PETAL, HEART = '#ffffff', '#ffd75e'
SPARK = '#ffe79a'
W, H = 280, 400
FLOOR = 400          # the frame's bottom edge: the floor under the resting boss
TOP = 155            # the collider's top (0.45 above the centre at y 200)


def save(svg, pose, i):
    svg.save('%s/%s_%d.svg' % (GROUP, pose, i))


def frames(pose, n):
    return ['%s/%s_%d.svg' % (GROUP, pose, i) for i in range(n)]


def controller(name, params, clips, rules):
    with open(os.path.join(ANIM, name + '.json'), 'w') as fh:
        json.dump({'parameters': params, 'clips': clips, 'rules': rules}, fh, indent=2)
        fh.write('\n')


def clip(fr, fps, loop=True):
    return {'frames': fr, 'fps': fps, 'loop': loop}


def blob(s, x0, x1, top, fill, shade):
    """The jelly dome from x0 to x1 with its flat bottom on the floor, its top at `top`."""
    cx = (x0 + x1) / 2
    w = x1 - x0
    h = FLOOR - top
    # sides that bulge a little below the middle, a round dome, a flat wobbly bottom
    d = ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Q%s %s %s %s Z' % (
        f(x0 + 0.03 * w), f(FLOOR - 4),
        f(x0 - 0.05 * w), f(top + 0.55 * h), f(cx - 0.5 * w), f(top - 0.02 * h), f(cx), f(top),
        f(cx + 0.5 * w), f(top - 0.02 * h), f(x1 + 0.05 * w), f(top + 0.55 * h), f(x1 - 0.03 * w), f(FLOOR - 4),
        f(cx), f(FLOOR + 2), f(x0 + 0.03 * w), f(FLOOR - 4)))
    out = [path(d, s.lin(fill, shade), OL, 5)]
    # drips along the bottom and a shine on the dome
    for k, dx in enumerate((-0.62, -0.2, 0.3, 0.66)):
        x = cx + dx * (x1 - x0) / 2
        out.append(ellipse(x, FLOOR - 10, 9 + 3 * (k % 2), 6, shade, None, op=0.8))
    out.append(ellipse(cx - (x1 - x0) * 0.22, top + 34, (x1 - x0) * 0.12, 14, WHITE, None, op=0.65, rot=-20))
    out.append(circle(cx - (x1 - x0) * 0.33, top + 62, 6, WHITE, None, op=0.55))
    return '\n'.join(out)


def daisy(x, y, r):
    out = []
    for k in range(7):
        a = math.radians(k * 360 / 7)
        out.append(ellipse(x + r * math.cos(a), y + r * math.sin(a), r * 0.62, r * 0.38, PETAL, OL, 2,
                           rot=k * 360 / 7))
    out.append(circle(x, y, r * 0.55, HEART, OL, 2))
    return '\n'.join(out)


def crown(cx, top, tilt=0, lift=0):
    """A crown of daisies on a leafy band, sitting on the top of its dome."""
    y = top + 6 - lift
    band = path('M%s %s Q%s %s %s %s' % (f(cx - 52), f(y + 8), f(cx), f(y - 6), f(cx + 52), f(y + 8)), None, '#7cc47a', 9)
    band_ol = path('M%s %s Q%s %s %s %s' % (f(cx - 52), f(y + 8), f(cx), f(y - 6), f(cx + 52), f(y + 8)), None, OL, 15)
    flowers = [daisy(cx - 38, y - 4, 11), daisy(cx, y - 18, 14), daisy(cx + 38, y - 4, 11)]
    return g([band_ol, band] + flowers, 'rotate(%s %s %s)' % (f(tilt), f(cx), f(y)) if tilt else None)


def eyes(cx, y, mood):
    out = []
    for ex in (cx + 8, cx + 58):  # facing right: both eyes a little to the right
        if mood == 'hurt':
            out.append(path('M%s %s l12 8 l-12 8' % (f(ex - 8), f(y - 8)) if ex > cx + 30 else
                            'M%s %s l-12 8 l12 8' % (f(ex + 8), f(y - 8)), None, OL, 5))
            continue
        out.append(ellipse(ex, y, 15, 19, WHITE, OL, 4))
        out.append(ellipse(ex + 4, y + 2, 8, 11, OL, None))
        out.append(circle(ex + 7, y - 3, 3.5, WHITE, None))
        if mood == 'angry':
            out.append(line(ex - 16, y - 28 + (6 if ex < cx + 30 else 0), ex + 16, y - 28 + (0 if ex < cx + 30 else 6), OL, 6))
    return '\n'.join(out)


def mouth(cx, y, mood):
    if mood == 'angry':
        return '\n'.join([ellipse(cx + 34, y + 6, 20, 14, '#8a4a6e', OL, 4),
                          ellipse(cx + 34, y + 12, 10, 5, '#ff9fb4', None)])
    if mood == 'hurt':
        return path('M%s %s q8 -10 16 0 q8 10 16 0 q8 -10 16 0' % (f(cx + 10), f(y + 6)), None, OL, 4.5)
    return path('M%s %s Q%s %s %s %s' % (f(cx + 18), f(y), f(cx + 34), f(y + 16), f(cx + 50), f(y)), None, OL, 4.5)


def stars_over(cx, cy, R, turn):
    out = []
    for k in range(3):
        a = math.radians(-90 + k * 120 + turn)
        out.append(poly(star_pts(cx + R * math.cos(a), cy + R * 0.45 * math.sin(a), 9, 4), SPARK, OL, 2))
    return '\n'.join(out)


def boss(s, pose, i):
    out = []
    if pose == 'idle':  # breathing on the floor while it waits
        x0, x1, top = 22 - 3 * i, 258 + 3 * i, TOP + 6 * i
        out.append(blob(s, x0, x1, top, JELLY, JELLY_S))
        cx = (x0 + x1) / 2
        out.append(crown(cx, top, tilt=-4 + 8 * i))
        out.append(eyes(cx - 10, top + 92, 'calm'))
        out.append(ellipse(cx - 18, top + 122, 12, 7, CHEEK, None, op=0.8))
        out.append(ellipse(cx + 88, top + 122, 10, 7, CHEEK, None, op=0.8))
        out.append(mouth(cx - 10, top + 126, 'calm'))
    elif pose == 'attack':  # the jump: stretched up, brows down, mouth open
        x0, x1, top = 34 + 4 * i, 246 - 4 * i, TOP - 14 - 6 * i
        out.append(blob(s, x0, x1, top, JELLY, JELLY_S))
        cx = (x0 + x1) / 2
        out.append(crown(cx, top, tilt=6, lift=10 + 6 * i))
        out.append(eyes(cx - 10, top + 92, 'angry'))
        out.append(mouth(cx - 10, top + 128, 'angry'))
        for k in range(3):  # the wind of the jump along its sides
            y = 300 + k * 28
            out.append(path('M%s %s q-14 6 -26 0' % (f(x0 - 4), f(y)), None, OL, 3.5, op=0.6))
            out.append(path('M%s %s q14 6 26 0' % (f(x1 + 4), f(y)), None, OL, 3.5, op=0.6))
    elif pose == 'hurt':  # flattened and pale: a stomp always shows
        x0, x1, top = 8 + 4 * i, 272 - 4 * i, TOP + 30 - 10 * i
        out.append(blob(s, x0, x1, top, HURT, HURT_S))
        cx = (x0 + x1) / 2
        out.append(crown(cx, top, tilt=-14 + 28 * i, lift=24 - 10 * i))
        out.append(eyes(cx - 10, top + 84, 'hurt'))
        out.append(mouth(cx - 10, top + 116, 'hurt'))
        out.append(stars_over(cx, top - 40, 70, 40 * i))
    return '\n'.join(out)


def shock(s, pose, i):
    """A wave of jelly running along the floor (the frame's middle line is the floor)."""
    out = []
    fl = 50
    if pose == 'burst':
        for k in range(6):
            a = math.radians(200 + k * 28)
            r = 18 + 14 * i
            out.append(circle(50 + r * math.cos(a), fl - 6 + r * 0.9 * math.sin(a), 7 - 2 * i, s.lin(JELLY, JELLY_S), OL, 2.5))
        out.append(ellipse(50, fl - 4, 26 - 8 * i, 6, JELLY_S, OL, 2.5))
        return '\n'.join(out)
    crest = 8 + 3 * i
    d = ('M6 %s Q14 %s 30 %s Q48 %s 58 %s Q72 %s 70 %s Q64 %s 74 %s Q88 %s 94 %s Z' % (
        f(fl), f(fl - 14), f(fl - 26), f(crest), f(crest + 2), f(crest + 6), f(crest + 18), f(crest + 24),
        f(fl - 20), f(fl - 10), f(fl)))
    out.append(path(d, s.lin(JELLY, JELLY_S), OL, 3.5))
    out.append(path('M22 %s Q36 %s 50 %s' % (f(fl - 14), f(fl - 30), f(crest + 10)), None, WHITE, 3, op=0.7))
    # dust kicked up behind it
    for k, (x, r) in enumerate(((8, 6), (0, 4.5))):
        out.append(circle(x + 4 + 2 * i, fl - 6 - 6 * k - 3 * i, r, '#f3ead8', OL, 2))
    out.append(poly(star_pts(74, crest - 2, 6, 2.6), SPARK, OL, 1.5))
    return '\n'.join(out)


def burst(s, i):
    """Its defeat: the jelly bursts into drops, stars and petals around its centre."""
    out = []
    cx, cy = 150, 150
    n = 10
    R = 40 + 34 * i
    for k in range(n):
        a = math.radians(k * 360 / n + 12 * i)
        r = 16 - 3 * i
        out.append(circle(cx + R * math.cos(a), cy + R * 0.85 * math.sin(a), max(4, r), s.lin(JELLY, JELLY_S), OL, 3))
    if i < 3:
        out.append(circle(cx, cy, 46 - 14 * i, s.rad(WHITE, JELLY), OL, 3, op=1 - 0.25 * i))
    for k in range(5):
        a = math.radians(-90 + k * 72 + 20 * i)
        rr = 30 + 26 * i
        out.append(poly(star_pts(cx + rr * math.cos(a), cy + rr * math.sin(a), 11 - i, 5 - i * 0.8), SPARK, OL, 2))
    for k in range(3):
        a = math.radians(30 + k * 120 - 15 * i)
        out.append(daisy(cx + (R + 18) * math.cos(a), cy + (R + 18) * 0.7 * math.sin(a), 8))
    return '\n'.join(out)


def main():
    for pose in ('idle', 'attack', 'hurt'):
        for i in range(2):
            s = SVG(W, H)
            s.add(boss(s, pose, i))
            save(s, pose, i)
    controller('Boss1', ['pulou', 'damage'],
               {'idle': clip(frames('idle', 2), 3), 'attack': clip(frames('attack', 2), 8),
                'hurt': clip(frames('hurt', 2), 10)},
               [{'if': {'damage': True}, 'clip': 'hurt'}, {'if': {'pulou': True}, 'clip': 'attack'}, {'clip': 'idle'}])
    for pose in ('fly', 'burst'):
        for i in range(2):
            s = SVG(100, 100)
            s.add(shock(s, pose, i))
            save(s, 'shock_' + pose, i)
    controller('Boss1Shock', ['explodiu'],
               {'fly': clip(frames('shock_fly', 2), 8), 'burst': clip(frames('shock_burst', 2), 10, False)},
               [{'if': {'explodiu': True}, 'clip': 'burst'}, {'clip': 'fly'}])
    for i in range(4):
        s = SVG(300, 300)
        s.add(burst(s, i))
        save(s, 'defeat', i)
    controller('Boss1Burst', [], {'defeat': clip(frames('defeat', 4), 6, False)}, [{'clip': 'defeat'}])


if __name__ == '__main__':
    main()
