#!/usr/bin/env python3
"""Art of the flying and swimming enemies, the sky ship with its cannons, its bomb and
blast, and the sea backdrop they swim in; and their animation controllers.

    python3 tools/art/enemies_air.py

Writes data/sprites/{bat,mosquito,pufferfish,fish,shark,jellyfish,ship,bomb,sea}/ and
data/animations/{Morcego,Mosquito,Baiacu,Peixe,Tubarao,Balanco2,Navio,Canhao,Bomba,
ExplosionBomba}.json. The bee keeps its art (bee/, Abelha.json from things.py and
anims.py): the changing rat loads that controller by name.
Same style as the meadow: plum outlines, pastel fills with one shading tone, faces right.
"""
import json
import math
import os

from common import OL, SVG, circle, ellipse, f, g, line, path, poly, rect, star_pts

ANIM = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'animations')
SPARK = '#ffe79a'


def sparkles(cx, cy, R, n, r, col=SPARK):
    out = []
    for i in range(n):
        a = math.radians(i * 360 / n - 90)
        out.append(poly(star_pts(cx + R * math.cos(a), cy + R * math.sin(a), r, r * 0.32, 4), col, OL, 2))
    return '\n'.join(out)


def eye(x, y, r=4.5, look=1.0):
    return '\n'.join([ellipse(x, y, r * 0.8, r, OL, None), circle(x + look * r * 0.25, y - r * 0.4, r * 0.32, '#ffffff', None)])


def dead_eyes(x, y, gap=10, s=3):
    out = []
    for cx in (x, x + gap):
        out.append(line(cx - s, y - s, cx + s, y + s, OL, 2.5))
        out.append(line(cx + s, y - s, cx - s, y + s, OL, 2.5))
    return '\n'.join(out)


# ---------- the bat: lavender, wide wings that beat up and down
def bat_frames():
    BODY, SHADE, WING, WING_S = '#a897c9', '#8c7bb0', '#c9bde2', '#a99ccc'

    def wing(s, up, side):
        # side -1: far (left) wing, +1: near (right) wing, mirrored about the body at x 55
        tip = -4 if up else 52
        mid = 6 if up else 46
        x0 = 55
        sx = lambda x: x0 + side * (x - x0)
        d = 'M%s 32 Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s 40 Z' % (
            f(sx(48)), f(sx(30)), f(mid), f(sx(8)), f(tip),
            f(sx(16)), f(mid + 14), f(sx(22)), f(mid + 20),
            f(sx(30)), f(mid + 16), f(sx(36)), f(mid + 24),
            f(sx(42)), f(mid + 18), f(sx(48)))
        return path(d, s.lin(WING, WING_S), OL, 3.5)

    def bat(s, i, dead=False):
        out = []
        up = i == 0 and not dead
        out.append(wing(s, up, -1))
        out.append(wing(s, up, 1))
        out.append(ellipse(55, 40, 15, 17, s.lin(BODY, SHADE), OL, 4))
        out.append(ellipse(55, 46, 8, 9, '#ded5ee', None))
        # ears
        out.append(poly([(44, 28), (42, 12), (52, 24)], BODY, OL, 3))
        out.append(poly([(66, 28), (70, 12), (58, 24)], BODY, OL, 3))
        out.append(poly([(45, 24), (44, 17), (49, 22)], '#ffb3c7', None))
        out.append(poly([(65, 24), (67, 17), (61, 22)], '#ffb3c7', None))
        if dead:
            out.append(dead_eyes(49, 36, 12))
            out.append(path('M51 47 q4 -3 8 0', None, OL, 2))
        else:
            out.append(eye(50, 35, 4)); out.append(eye(61, 35, 4))
            out.append(path('M50 45 q5 5 10 0', None, OL, 2))
            out.append(poly([(52, 46), (53.5, 50), (55, 46)], '#ffffff', OL, 1.2))
            out.append(ellipse(45, 42, 2.6, 1.7, '#ff9fb4', None)); out.append(ellipse(66, 42, 2.6, 1.7, '#ff9fb4', None))
        # little feet
        out.append(line(50, 56, 49, 61, OL, 2.5)); out.append(line(60, 56, 61, 61, OL, 2.5))
        return '\n'.join(out)

    for i in range(2):
        s = SVG(110, 70); s.add(bat(s, i)); s.save('bat/fly_%d.svg' % i)
    s = SVG(110, 70); s.add(g(bat(s, 1, True), 'translate(0 4)')); s.add(sparkles(55, 20, 12, 3, 5)); s.save('bat/dead_0.svg')


# ---------- the mosquito: slim teal body, glassy wings, long pink nose, dangling legs
def mosquito_frames():
    BODY, SHADE = '#8fd1c8', '#6fb5ad'

    def mosquito(s, i, dead=False):
        out = []
        b = -2 if i else 0
        if not dead:
            out.append(ellipse(36, 16 + b, 16, 8 if i else 12, '#ffffff', OL, 3, op=0.8, rot=-30 if i else -15))
            out.append(ellipse(48, 14 + b, 14, 7 if i else 11, '#ffffff', OL, 3, op=0.8, rot=25 if i else 12))
        # legs
        for k, x in enumerate((30, 40, 50)):
            sway = (3 if i else -3) * (1 if k % 2 else -1)
            out.append(path('M%s %s q%s 14 %s 26' % (f(x), f(40 + b), f(-6 + sway), f(-10 + sway)), None, OL, 2.2))
        # abdomen, then thorax and head
        out.append(ellipse(24, 36 + b, 18, 9, s.lin(BODY, SHADE), OL, 3.5, rot=-12))
        for x in (18, 26):
            out.append(path('M%s %s q2 8 0 16' % (f(x), f(28 + b)), None, '#5f9c95', 3))
        out.append(ellipse(46, 32 + b, 11, 10, s.lin(BODY, SHADE), OL, 3.5))
        out.append(circle(62, 28 + b, 10, '#b9e8e1', OL, 3.5))
        # the nose
        out.append(path('M70 %s L88 %s' % (f(33 + b), f(42 + b)), None, OL, 5))
        out.append(path('M70 %s L88 %s' % (f(33 + b), f(42 + b)), None, '#ff9fb4', 2.2))
        # feelers
        out.append(path('M60 %s q-2 -12 -8 -16 M66 %s q4 -10 10 -12' % (f(19 + b), f(19 + b)), None, OL, 2))
        if dead:
            out.append(dead_eyes(60, 26 + b, 8, 2.6))
        else:
            out.append(eye(65, 26 + b, 4.2))
            out.append(ellipse(58, 33 + b, 2.4, 1.5, '#ff9fb4', None))
        return '\n'.join(out)

    for i in range(2):
        s = SVG(90, 72); s.add(mosquito(s, i)); s.save('mosquito/fly_%d.svg' % i)
    s = SVG(90, 72); s.add(g(mosquito(s, 0, True), 'translate(0 6)')); s.add(sparkles(46, 12, 12, 3, 5)); s.save('mosquito/dead_0.svg')


# ---------- the pufferfish: round, orange-yellow, spikes all round, tiny fins
def pufferfish_frames():
    def puffer(s, i):
        out = []
        R = 34 if i == 0 else 36
        cx, cy = 50, 50
        spikes = []
        for k in range(14):
            a = math.radians(k * 360 / 14 + (6 if i else 0))
            p0 = (cx + (R - 4) * math.cos(a - 0.16), cy + (R - 4) * math.sin(a - 0.16))
            p1 = (cx + (R + 11) * math.cos(a), cy + (R + 11) * math.sin(a))
            p2 = (cx + (R - 4) * math.cos(a + 0.16), cy + (R - 4) * math.sin(a + 0.16))
            spikes.append(poly([p0, p1, p2], '#f7c86a', OL, 2.5))
        out.extend(spikes)
        # tail fin behind
        out.append(path('M%s 50 L4 38 Q10 50 4 62 Z' % f(cx - R + 6), '#ffb870', OL, 3))
        out.append(circle(cx, cy, R, s.rad('#ffe7a0', '#f5b65a', 0.4, 0.35, 0.7), OL, 4))
        out.append(ellipse(cx + 2, cy + 14, R * 0.62, R * 0.42, '#fff4d0', None, op=0.9))
        for (x, y) in ((38, 40), (48, 30), (58, 42), (44, 56), (30, 52)):
            out.append(circle(x, y, 2.6, '#e29a45', None))
        out.append(ellipse(cx + 8, cy + 2, 9, 5, '#ffcf80', OL, 2.5, rot=30))
        out.append(eye(70, 40, 6, 1.2))
        out.append(path('M78 58 q5 -3 4 -8', None, OL, 2.5))
        out.append(circle(84, 54, 3.2, '#ff9fb4', OL, 2))
        out.append(ellipse(64, 52, 3, 1.9, '#ff9fb4', None))
        return '\n'.join(out)

    for i in range(2):
        s = SVG(100, 100); s.add(puffer(s, i)); s.save('pufferfish/swim_%d.svg' % i)


# ---------- the fish: drawn in white and light grey so its tint gives it its colour
def fish_frames():
    def fish(s, i):
        out = []
        t = 6 if i else -6
        out.append(path('M22 30 L2 %s Q10 30 2 %s Z' % (f(14 + t), f(46 + t)), '#e6e6ee', OL, 3))
        out.append(path('M40 14 Q50 2 62 12 Z', '#e6e6ee', OL, 3))
        out.append(ellipse(52, 31, 34, 20, s.lin('#ffffff', '#d8d8e2'), OL, 4))
        out.append(path('M36 16 Q42 31 36 46', None, '#c8c8d4', 3))
        out.append(path('M48 38 q8 %s 14 0' % f(4 if i else 8), '#eeeef4', OL, 2.5))
        out.append(eye(72, 26, 5))
        out.append(path('M80 37 q4 2 6 -1', None, OL, 2.2))
        out.append(ellipse(68, 36, 2.6, 1.6, '#ffb3c7', None))
        return '\n'.join(out)

    for i in range(2):
        s = SVG(90, 60); s.add(fish(s, i)); s.save('fish/swim_%d.svg' % i)


# ---------- the shark: its own blue-grey, white belly, a grin with little teeth
def shark_frames():
    TOP, SHADE = '#8fb0d6', '#6f92bd'

    def shark(s, i):
        out = []
        t = 8 if i else -8
        out.append(path('M40 44 L4 %s Q18 44 6 %s Z' % (f(16 + t), f(72 + t)), s.lin(TOP, SHADE), OL, 3.5))
        out.append(path('M86 24 Q96 -2 120 4 Q110 14 114 26 Z', s.lin(TOP, SHADE), OL, 3.5))
        out.append(path('M30 44 Q60 10 130 16 Q176 22 186 44 Q176 66 130 72 Q60 78 30 44 Z', s.lin(TOP, SHADE), OL, 4))
        out.append(path('M60 58 Q110 76 170 54 Q150 70 120 72 Q80 74 60 58 Z', '#f4f7ff', None))
        out.append(path('M98 56 L88 %s L110 60 Z' % f(76 if i else 72), SHADE, OL, 3))
        for x in (136, 144, 152):
            out.append(path('M%s 36 q-3 7 0 14' % f(x), None, '#5d7fa8', 2.5))
        out.append(path('M150 56 Q166 62 180 52', '#ffffff', OL, 2.5))
        for x in (156, 163, 170):
            out.append(poly([(x, 57), (x + 3, 62), (x + 6, 56.5)], '#ffffff', OL, 1.2))
        out.append(eye(162, 36, 5.5, 1.2))
        out.append(path('M155 28 l12 3', None, OL, 3))
        out.append(ellipse(150, 46, 3.5, 2, '#ffb3c7', None))
        return '\n'.join(out)

    for i in range(2):
        s = SVG(190, 84); s.add(shark(s, i)); s.save('shark/swim_%d.svg' % i)


# ---------- the drifter: a pink jellyfish that pulses as it sways
def jellyfish_frames():
    def jelly(s, i):
        out = []
        sq = 0.9 if i else 1.0
        for k, x in enumerate((24, 34, 46, 56)):
            w = 5 if (k + i) % 2 else -5
            d = 'M%s 48 q%s 12 0 22 q%s 10 0 22' % (f(x), f(w), f(-w))
            out.append(path(d, None, OL, 5)); out.append(path(d, None, '#f7b9d6', 2.5))
        top = 8 + (4 if i else 0)
        out.append(path('M6 50 Q6 %s 40 %s Q74 %s 74 50 Q64 %s 56 50 Q48 %s 40 50 Q32 %s 24 50 Q16 %s 6 50 Z' % (
            f(top), f(top), f(top), f(56), f(56), f(56), f(56)), s.lin('#ffd3ec', '#f29cc8'), OL, 4, op=0.95))
        out.append(ellipse(30, 26 + (3 if i else 0), 10, 6 * sq, '#ffffff', None, op=0.55, rot=-20))
        out.append(eye(30, 38, 3.8)); out.append(eye(48, 38, 3.8))
        out.append(path('M34 45 q5 4 10 0', None, OL, 2))
        out.append(ellipse(24, 44, 2.6, 1.6, '#ff8fb4', None)); out.append(ellipse(55, 44, 2.6, 1.6, '#ff8fb4', None))
        return '\n'.join(out)

    for i in range(2):
        s = SVG(80, 100); s.add(jelly(s, i)); s.save('jellyfish/drift_%d.svg' % i)


# ---------- the sky ship: a little pirate ship under a striped balloon; cannons hang below
SHIP_W, SHIP_H = 560, 400


def ship_frames():
    WOOD, WOOD_S, CREAM = '#d6a27a', '#b98058', '#fff4dc'

    def ship(s, i):
        out = []
        # balloon and ropes
        for x0, x1 in ((150, 200), (410, 360)):
            out.append(line(x0, 236, x1, 150, OL, 3))
        out.append(ellipse(280, 92, 170, 84, s.lin('#ffd0dc', '#f4a3b9'), OL, 5))
        for k, x in enumerate((170, 225, 280, 335, 390)):
            out.append(path('M%s 12 Q%s 92 %s 172' % (f(280 + (x - 280) * 0.35), f(x), f(280 + (x - 280) * 0.4)), None,
                            '#fff0f4' if k % 2 else '#e98aa5', 7))
        out.append(ellipse(280, 92, 170, 84, None, OL, 5))
        out.append(ellipse(225, 56, 40, 18, '#ffffff', None, op=0.5, rot=-15))
        out.append(rect(255, 166, 50, 18, '#e98aa5', 6, OL, 3.5))
        # mast and sail, flapping
        out.append(rect(272, 170, 14, 100, WOOD_S, 4, OL, 3.5))
        bulge = 26 if i else 14
        out.append(path('M286 186 Q%s 214 286 250 Z' % f(286 + 60 + bulge), CREAM, OL, 3.5))
        out.append(path('M272 190 Q%s 216 272 246 Z' % f(272 - 50 - bulge * 0.6), CREAM, OL, 3.5))
        flag = 6 if i else -6
        out.append(path('M286 172 l26 %s l-26 10 Z' % f(6 + flag * 0.3), '#8fd1c8', OL, 3))
        # hull
        out.append(path('M30 250 Q40 248 520 248 Q536 248 528 262 Q490 352 300 356 Q90 356 44 290 Q34 274 30 250 Z',
                        s.lin(WOOD, WOOD_S), OL, 5))
        out.append(path('M36 266 Q280 276 526 262', None, '#a36e48', 4))
        out.append(path('M56 306 Q280 316 500 300', None, '#a36e48', 4))
        out.append(rect(24, 238, 512, 16, '#e8b98f', 8, OL, 4))
        # portholes between the cannons
        for x in (150, 270, 390):
            out.append(circle(x, 286, 10, '#fff2b8', OL, 3.5))
        # a cheerful bow face
        out.append(circle(490, 278, 5, OL, None)); out.append(circle(491.5, 276.5, 1.6, '#ffffff', None))
        out.append(path('M470 296 q14 8 26 -2', None, OL, 3))
        out.append(ellipse(470, 286, 5, 3, '#ff9fb4', None))
        return '\n'.join(out)

    for i in range(2):
        s = SVG(SHIP_W, SHIP_H); s.add(ship(s, i)); s.save('ship/ship_%d.svg' % i)

    # smoke puffs over the balloon
    for i in range(2):
        s = SVG(120, 120)
        for k, (x, y, r) in enumerate(((40, 90, 22), (64, 62, 26), (84, 30, 20))):
            dy = -6 if i else 0
            s.add(circle(x + (4 if i and k == 1 else 0), y + dy, r + (2 if i else 0), '#f2eef8', OL, 3, op=0.85))
        s.save('ship/smoke_%d.svg' % i)


# ---------- a cannon hanging under the hull, muzzle down
def cannon_frames():
    METAL, METAL_S = '#7d6d96', '#5f4f78'

    def cannon(s, recoil=0, flash=0):
        out = []
        if flash:
            r = 16 if flash == 1 else 11
            out.append(poly(star_pts(30, 74, r + 6, r * 0.5, 8), '#fff2a0', OL, 2.5))
            out.append(circle(30, 74, r * 0.55, '#ffffff', None))
        y = -recoil
        out.append(rect(8, 0 + y, 44, 14, '#b98058', 5, OL, 3.5))
        out.append(path('M14 %s L46 %s L40 %s L20 %s Z' % (f(12 + y), f(12 + y), f(58 + y), f(58 + y)), s.lin(METAL, METAL_S, 0, 0, 1, 0), OL, 3.5))
        # brass bands and a flared brass muzzle with its dark bore
        for by in (24, 40):
            out.append(rect(14 + (by - 12) * 0.13, by + y, 32 - (by - 12) * 0.26, 6, '#e8c37a', 3, OL, 2.5))
        out.append(path('M14 %s L46 %s L50 %s L10 %s Z' % (f(54 + y), f(54 + y), f(66 + y), f(66 + y)), '#e8c37a', OL, 3.5))
        out.append(ellipse(30, 66 + y, 13, 4.5, '#3b2f4a', OL, 2.5))
        out.append(path('M22 %s L22 %s' % (f(16 + y), f(22 + y)), None, '#a898c0', 3))
        return '\n'.join(out)

    s = SVG(60, 90); s.add(cannon(s)); s.save('ship/cannon_idle_0.svg')
    s = SVG(60, 90); s.add(cannon(s, 4, 1)); s.save('ship/cannon_fire_0.svg')
    s = SVG(60, 90); s.add(cannon(s, 2, 2)); s.save('ship/cannon_fire_1.svg')


# ---------- the bomb and its blast
def bomb_frames():
    for i in range(2):
        s = SVG(50, 60)
        s.add(path('M27 14 q4 -8 12 -8', None, OL, 3))
        s.add(rect(18, 12, 14, 8, '#8a7aa3', 3, OL, 3))
        s.add(circle(25, 38, 19, s.rad('#8f7fb0', '#4f4068', 0.35, 0.3, 0.75), OL, 4))
        s.add(ellipse(18, 31, 6, 4, '#ffffff', None, op=0.45, rot=-30))
        s.add(poly(star_pts(40, 6, 7 if i else 5, 2.2, 4, rot=45 if i else 0), '#ffd35a', OL, 1.5))
        s.save('bomb/bomb_%d.svg' % i)
    # blast: a flash, a ring of puffs, the puffs thinning out
    for i in range(4):
        s = SVG(180, 180)
        grow = [0.55, 0.85, 1.0, 1.05][i]
        op = [1, 1, 0.8, 0.5][i]
        if i < 2:
            s.add(poly(star_pts(90, 90, 80 * grow, 40 * grow, 10, rot=i * 18), '#ffe27a', OL, 3, op))
            s.add(circle(90, 90, 30 * grow, '#fff8d8', None))
        for k in range(7):
            a = math.radians(k * 360 / 7 + i * 10)
            R = 58 * grow
            s.add(circle(90 + R * math.cos(a), 90 + R * math.sin(a), (24 - 4 * i) * max(grow, 0.7), '#f4ecf8', OL, 3, op))
        if i >= 1:
            s.add(sparkles(90, 90, 40 + 14 * i, 4, 6 - i, '#ffd35a'))
        s.save('bomb/blast_%d.svg' % i)


# ---------- the sea: a water backdrop tile, a wavy surface tile and a seabed tile
def sea_tiles():
    # Flat colours, so tiles of water and sand join without seams in any row.
    WATER, SAND = '#93cfea', '#eed7a2'
    s = SVG(100, 100)
    s.add(rect(0, 0, 100, 100, WATER, 0, None))
    for (x, y, r) in ((20, 70, 4), (64, 30, 3), (80, 84, 5)):
        s.add(circle(x, y, r, '#e4f6ff', '#6aa9cc', 1.5, op=0.7))
    s.save('sea/water.svg')
    s = SVG(100, 100)
    s.add(rect(0, 0, 100, 100, WATER, 0, None))
    s.add(rect(0, 0, 100, 22, '#c4e9f7', 0, None))
    s.add(path('M0 24 Q12.5 12 25 24 T50 24 T75 24 T100 24 L100 34 Q87.5 30 75 34 T50 34 T25 34 T0 34 Z', '#e9f8ff', None))
    s.add(path('M0 24 Q12.5 12 25 24 T50 24 T75 24 T100 24', None, '#5e9fc4', 3))
    s.save('sea/surface.svg')
    for name, top in (('sand_top', True), ('sand', False)):
        s = SVG(100, 100)
        s.add(rect(0, 0, 100, 100, SAND, 0, None))
        if top:
            s.add(rect(0, 0, 100, 12, '#f7e6bd', 0, None))
            s.add(path('M0 4 Q25 -2 50 4 T100 4', None, OL, 4))
        for (x, y) in (((20, 40), (70, 60), (45, 82)) if top else ((30, 30), (76, 48), (50, 80))):
            s.add(ellipse(x, y, 6, 3.5, '#e2c68c', '#b89a63', 2))
        s.save('sea/%s.svg' % name)
    s = SVG(60, 120)
    for k, x in enumerate((14, 30, 46)):
        h = (90, 112, 80)[k]
        d = 'M%s 120 Q%s %s %s %s Q%s %s %s %s' % (f(x), f(x - 10), f(120 - h * 0.5), f(x), f(120 - h * 0.6), f(x + 10), f(120 - h * 0.8), f(x), f(120 - h))
        s.add(path(d, None, OL, 9)); s.add(path(d, None, '#8fd49a', 5))
    s.save('sea/weed.svg')


# ---------- animation controllers
def clip(frames, fps, loop):
    return {'frames': frames, 'fps': fps, 'loop': loop}


def save_controller(name, params, clips, rules):
    with open(os.path.join(ANIM, name + '.json'), 'w') as fh:
        json.dump({'parameters': params, 'clips': clips, 'rules': rules}, fh, indent=2)
        fh.write('\n')


def controllers():
    for name, grp in (('Morcego', 'bat'), ('Mosquito', 'mosquito')):
        save_controller(name, ['morreu'],
                        {'fly': clip(['%s/fly_0.svg' % grp, '%s/fly_1.svg' % grp], 8, True),
                         'dead': clip(['%s/dead_0.svg' % grp], 1, False)},
                        [{'if': {'morreu': True}, 'clip': 'dead'}, {'clip': 'fly'}])
    for name, grp, stem, fps in (('Baiacu', 'pufferfish', 'swim', 2), ('Peixe', 'fish', 'swim', 5),
                                 ('Tubarao', 'shark', 'swim', 4), ('Balanco2', 'jellyfish', 'drift', 2)):
        save_controller(name, [], {stem: clip(['%s/%s_0.svg' % (grp, stem), '%s/%s_1.svg' % (grp, stem)], fps, True)},
                        [{'clip': stem}])
    save_controller('Navio', [], {'sail': clip(['ship/ship_0.svg', 'ship/ship_1.svg'], 2, True)}, [{'clip': 'sail'}])
    save_controller('Fumaca', [], {'puff': clip(['ship/smoke_0.svg', 'ship/smoke_1.svg'], 2, True)}, [{'clip': 'puff'}])
    # The shot ends on the resting frame and holds it until the next salvo resets it.
    save_controller('Canhao', ['Atirou'],
                    {'idle': clip(['ship/cannon_idle_0.svg'], 1, True),
                     'fire': clip(['ship/cannon_fire_0.svg', 'ship/cannon_fire_1.svg', 'ship/cannon_idle_0.svg'], 10, False)},
                    [{'if': {'Atirou': True}, 'clip': 'fire'}, {'clip': 'idle'}])
    save_controller('Bomba', [], {'fuse': clip(['bomb/bomb_0.svg', 'bomb/bomb_1.svg'], 8, True)}, [{'clip': 'fuse'}])
    save_controller('ExplosionBomba', [], {'blast': clip(['bomb/blast_%d.svg' % i for i in range(4)], 7, False)},
                    [{'clip': 'blast'}])


if __name__ == '__main__':
    bat_frames(); mosquito_frames(); pufferfish_frames(); fish_frames(); shark_frames(); jellyfish_frames()
    ship_frames(); cannon_frames(); bomb_frames(); sea_tiles(); controllers()
