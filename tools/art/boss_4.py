#!/usr/bin/env python3
"""The fourth boss, the Cloud King, with his star bolts and his defeat.

    tools/art/boss_4.py      writes data/sprites/boss_4/*.svg and the controllers
                             data/animations/Boss4.json, Boss4Shot.json, Boss4Defeat.json

A round storm cloud with a golden crown, stubby feet and small arms, facing right, feet at
the bottom of his 180 x 180 frame (1.8 world units). Clips: idle (also his run), jump,
attack (the throw: arm flung forward, sparks at the hand), hurt (squashed, eyes shut, a pink flash) and, in his
defeat effect, a burst of cloud puffs and stars with his crown flying off. Same style as
the other art scripts (common.py): plum outlines, pastel fills with one shading tone.
Deterministic: running it twice gives the same files.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import OL, SVG, circle, ellipse, f, line, path, poly, rect, rstar_path  # noqa: E402

ANIM = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'animations')
W = H = 180
BODY = '#cdbff0'
BODY_S = '#a996dc'
HURT = '#ffc4d8'
HURT_S = '#f29ab8'
CROWN = '#ffe08a'
CROWN_S = '#f2be5c'
FOOT = '#8f7bc8'
CHEEK = '#ff9fb4'
WHITE = '#ffffff'
STAR = '#ffe79a'
GEM = '#ff8cb8'


def save(svg, name):
    svg.save('boss_4/%s.svg' % name)


def cloud_d(cx, cy, rx, ry, bumps=7):
    """A round cloud outline: bumps all around an ellipse."""
    pts = []
    for i in range(bumps):
        a = math.radians(-90 + i * 360 / bumps)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    r = 2 * math.pi * ((rx + ry) / 2) / bumps * 0.62
    d = 'M%s %s ' % (f(pts[0][0]), f(pts[0][1]))
    for i in range(1, bumps + 1):
        p = pts[i % bumps]
        d += 'A%s %s 0 0 1 %s %s ' % (f(r), f(r), f(p[0]), f(p[1]))
    return d + 'Z'


def crown(s, cx, base, tilt=0):
    pts = [(-30, 0), (-34, -30), (-16, -14), (0, -36), (16, -14), (34, -30), (30, 0)]
    a = math.radians(tilt)
    rot = [(cx + x * math.cos(a) - y * math.sin(a), base + x * math.sin(a) + y * math.cos(a)) for x, y in pts]
    s.add(poly(rot, s.lin(CROWN, CROWN_S), OL, 3.5))
    gx, gy = cx - 14 * math.sin(a), base - 14 * math.cos(a) + 6
    s.add(circle(gx, gy, 5, GEM, OL, 2.5))


def feet(s, cx, base, step=0, tucked=False):
    lift = 10 if tucked else 0
    for dx, st in ((-26, step), (26, -step)):
        s.add(ellipse(cx + dx + st, base - 10 - lift, 17, 10, FOOT, OL, 3.5))


def face(s, cx, cy, mood):
    # brows: a grumpy king, never scary
    if mood == 'hurt':
        for dx in (-20, 20):
            s.add(path('M%s %s q8 -7 16 0' % (f(cx + dx - 8), f(cy)), None, OL, 4))
        s.add(ellipse(cx, cy + 22, 9, 7, '#7a4a6a', OL, 3))
    else:
        for dx in (-20, 20):
            s.add(ellipse(cx + dx, cy, 7, 9, OL, None))
            s.add(circle(cx + dx + 2.5, cy - 3.5, 2.8, WHITE, None))
        s.add(line(cx - 30, cy - 18, cx - 12, cy - 12, OL, 4))
        s.add(line(cx + 30, cy - 18, cx + 12, cy - 12, OL, 4))
        if mood == 'attack':
            s.add(ellipse(cx, cy + 22, 10, 9, '#7a4a6a', OL, 3))
            s.add(ellipse(cx, cy + 26, 6, 3.5, CHEEK, None))
        else:
            s.add(path('M%s %s q10 -6 20 0' % (f(cx - 10), f(cy + 24)), None, OL, 3.5))
    s.add(ellipse(cx - 34, cy + 14, 8, 5, CHEEK, None, op=0.8))
    s.add(ellipse(cx + 34, cy + 14, 8, 5, CHEEK, None, op=0.8))


def arm(s, x, y, ang, fill):
    a = math.radians(ang)
    x2, y2 = x + 28 * math.cos(a), y + 28 * math.sin(a)
    s.add(path('M%s %s L%s %s' % (f(x), f(y), f(x2), f(y2)), None, OL, 15))
    s.add(path('M%s %s L%s %s' % (f(x), f(y), f(x2), f(y2)), None, fill, 8))
    s.add(circle(x2, y2, 8, WHITE, OL, 3))
    return x2, y2


def king(name, bob=0, step=0, mood='idle', tucked=False):
    s = SVG(W, H)
    hurt = mood == 'hurt'
    fill, shade = (HURT, HURT_S) if hurt else (BODY, BODY_S)
    cx, cy = 90, 98 + bob
    squash = 1.12 if hurt else 1.0
    rx, ry = 66 * squash, 54 / squash
    feet(s, cx, 178, step, tucked)
    # the arm behind him
    arm(s, cx - 52, cy + 8, 150 if mood != 'jump' else 210, shade)
    s.add(path(cloud_d(cx, cy + (6 if hurt else 0), rx, ry), s.lin(fill, shade), OL, 4.5))
    s.add(ellipse(cx - 22, cy - ry * 0.55, 22, 8, WHITE, None, op=0.7))
    face(s, cx + 8, cy - 4 + (6 if hurt else 0), mood)
    if mood == 'attack':
        # the throw: his arm flung forward and low, where the bolt leaves him, sparks at the hand
        hx, hy = arm(s, cx + 52, cy + 6, 22, shade)
        for a in (-30, 0, 30):
            r = math.radians(a)
            s.add(line(hx + 12 * math.cos(r), hy + 12 * math.sin(r), hx + 22 * math.cos(r), hy + 22 * math.sin(r), STAR, 4))
    elif mood == 'jump':
        arm(s, cx + 52, cy, -40, shade)
    else:
        arm(s, cx + 54, cy + 10, 35 + step, shade)
    crown(s, cx + 6, cy - ry + 8 - (8 if hurt else 0), tilt=-14 if hurt else 4)
    if hurt:
        for k, (x, y) in enumerate(((30, 36), (150, 30), (160, 96), (22, 100))):
            s.add(path(rstar_path(x, y, 9 - k % 2 * 3, 4), STAR, OL, 2))
    save(s, name)


def shot(i):
    s = SVG(60, 60)
    for k in range(3):
        s.add(circle(14 - k * 5 + (3 if i else 0), 30 + (k - 1) * 5, 5 - k, '#fff6c8', None, op=0.8))
    rot = -90 + (18 if i else 0)
    s.add(path(rstar_path(34, 30, 20, 9, rot=rot), STAR, OL, 3))
    s.add(circle(30, 25, 3.5, WHITE, None))
    save(s, 'shot_%d' % i)


def shot_burst(i):
    s = SVG(60, 60)
    R = 12 + 10 * i
    for k in range(6):
        a = math.radians(k * 60 + 30 * i)
        s.add(path(rstar_path(30 + R * math.cos(a), 30 + R * math.sin(a), 7 - 2 * i, 3), STAR, OL, 2, op=1 - 0.35 * i))
    save(s, 'shot_burst_%d' % i)


def defeat(i):
    """The king bursts into puffs and stars; his crown spins away."""
    s = SVG(240, 240)
    R = 30 + 26 * i
    for k in range(7):
        a = math.radians(k * 360 / 7 + 10 * i)
        s.add(path(cloud_d(120 + R * math.cos(a), 130 + R * math.sin(a) * 0.8, 24 - 3 * i, 20 - 3 * i, 6),
                   BODY if k % 2 else WHITE, OL, 3, op=1 - 0.2 * i))
    for k in range(8):
        a = math.radians(k * 45 + 22 + 15 * i)
        r2 = R + 22
        s.add(path(rstar_path(120 + r2 * math.cos(a), 130 + r2 * math.sin(a) * 0.8, 11 - i, 5), STAR, OL, 2.5))
    if i < 2:
        s.add(circle(120, 130, 30 - 12 * i, WHITE, None, op=0.9))
    crown(s, 120 + 14 * i, 70 - 16 * i, tilt=40 * i)
    save(s, 'defeat_%d' % i)


def controller(name, params, clips, rules):
    with open(os.path.join(ANIM, name + '.json'), 'w') as fh:
        json.dump({'parameters': params, 'clips': clips, 'rules': rules}, fh, indent=2)
        fh.write('\n')


def clip(names, fps, loop=True):
    return {'frames': ['boss_4/%s.svg' % n for n in names], 'fps': fps, 'loop': loop}


def main():
    king('idle_0', bob=0, step=4)
    king('idle_1', bob=3, step=-4)
    king('jump_0', bob=-4, mood='jump', tucked=True)
    king('attack_0', bob=0, mood='attack')
    king('attack_1', bob=2, mood='attack')
    king('hurt_0', mood='hurt')
    king('hurt_1', bob=4, mood='hurt')
    for i in range(2):
        shot(i)
        shot_burst(i)
    for i in range(4):
        defeat(i)
    controller('Boss4', ['pulou', 'atacou', 'damaged'],
               {'idle': clip(['idle_0', 'idle_1'], 6),
                'jump': clip(['jump_0'], 1, False),
                'attack': clip(['attack_0', 'attack_1'], 5),
                'hurt': clip(['hurt_0', 'hurt_1'], 10)},
               [{'if': {'damaged': True}, 'clip': 'hurt'},
                {'if': {'atacou': True}, 'clip': 'attack'},
                {'if': {'pulou': True}, 'clip': 'jump'},
                {'clip': 'idle'}])
    controller('Boss4Shot', ['explodiu'],
               {'fly': clip(['shot_0', 'shot_1'], 8), 'burst': clip(['shot_burst_0', 'shot_burst_1'], 10, False)},
               [{'if': {'explodiu': True}, 'clip': 'burst'}, {'clip': 'fly'}])
    controller('Boss4Defeat', [], {'defeat': clip(['defeat_%d' % i for i in range(4)], 6, False)},
               [{'clip': 'defeat'}])


if __name__ == '__main__':
    main()
