#!/usr/bin/env python3
"""The night world's look: a moonlit town at the edge of a forest. Ground with blue moonlit
grass, stone walls, rooftop platforms, a deep blue-violet sky with stars, far forest hills,
near town roofs with lit windows, drifting night clouds, a glowing moon mushroom (the
bouncy thing), a lantern checkpoint, the exit door, and props: lanterns, candles, a pine,
a little house and a crescent moon. Also the two tilesets and the checkpoint's controller.

    python3 tools/art/world_night.py

Writes data/sprites/night/, data/tilesets/night.tsj, data/tilesets/night_scenery.tsj and
data/animations/NightCheckpoint.json. Same style as the meadow: plum outlines, pastel fills
with one shading tone; ground tiles repeat seamlessly left to right.
"""
import json
import math
import os
import random

from common import OL, SVG, circle, ellipse, f, g, line, path, poly, rect, star_pts, write_checkpoint_controller

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', '..', 'data')
GRASS, GRASS_S = '#8fb3ea', '#6f93d4'
SOIL, SOIL_S = '#8c7dc0', '#7a6bb0'
STONE, STONE_S = '#aaa0d2', '#9085bf'
ROOF, ROOF_S = '#e098b2', '#c97c99'
GLOW = '#ffe9a0'
SKY_TOP, SKY_BOTTOM = '#b4aaea', '#4f4796'


def star4(x, y, r, fill=GLOW, op=None):
    return poly(star_pts(x, y, r, r * 0.35, 4), fill, None, op=op)


# ---------- the ground tiles

def grass_top(s, x0=-2, x1=102):
    d = 'M%s 0 L%s 0 L%s 24 ' % (f(x0), f(x1), f(x1))
    xs = list(range(100, -1, -10))
    for i, x in enumerate(xs[1:]):
        d += 'Q%s %s %s 24 ' % (f(x + 5), f(32 if i % 2 == 0 else 28), f(x))
    d += 'L%s 24 Z' % f(x0)
    edge = 'M-2 24 ' + ' '.join('Q%s %s %s 24' % (f(x - 5), f(32 if k % 2 == 0 else 28), f(x)) for k, x in enumerate(range(10, 101, 10)))
    edge += ' L102 24'
    return [path(d, s.lin(GRASS, GRASS_S)), path(edge, None, OL, 3), path('M-2 2 L102 2', None, OL, 4)]


def soil(s, rng, y0=20):
    out = [rect(-4, y0, 108, 104 - y0, SOIL, stroke=None)]
    for _ in range(4):
        out.append(ellipse(rng.uniform(10, 90), rng.uniform(y0 + 18, 92), rng.uniform(4, 8), rng.uniform(3, 5), SOIL_S, None))
    return out


def flowers(rng):
    out = []
    for x in (14, 47, 81):
        x += rng.uniform(-4, 4)
        out.append(path('M%s 12 q2 -5 4 0 q2 -5 4 0' % f(x), None, '#b9d2ff', 2.5))
    out.append(circle(30 + rng.uniform(-3, 3), 10, 2.6, GLOW, None))
    out.append(circle(66, 13, 2, '#ffffff', None, op=0.9))
    return out


def ground_tiles():
    rng = random.Random(31)
    s = SVG(100, 100)
    for e in soil(s, rng) + grass_top(s) + flowers(rng):
        s.add(e)
    s.save('night/ground_top.svg')
    for side in ('left', 'right'):
        s = SVG(100, 100)
        body = soil(s, random.Random(32)) + grass_top(s) + flowers(random.Random(33))
        content = '\n'.join(body + [path('M6 104 L6 8 Q6 2 14 2', None, OL, 4)])
        s.add(content if side == 'left' else g(content, 'translate(100 0) scale(-1 1)'))
        s.save('night/ground_%s.svg' % side)
    s = SVG(100, 100)
    for e in soil(s, random.Random(34), y0=-4):
        s.add(e)
    s.save('night/ground_fill.svg')


def wall_tile():
    s = SVG(100, 100)
    s.add(rect(-2, -2, 104, 104, s.lin(STONE, STONE_S), stroke=None))
    for y in (33, 66):
        s.add(line(-2, y, 102, y, '#7b70ad', 3))
    for y0, y1, xs in ((0, 33, (50,)), (33, 66, (25, 75)), (66, 100, (50,))):
        for x in xs:
            s.add(line(x, y0, x, y1, '#7b70ad', 3))
    s.add(rect(2, 2, 96, 96, None, rx=6, sw=4))
    s.add(ellipse(20, 14, 8, 3, '#c6bee6', None, op=0.8))
    s.save('night/wall.svg')


def roof_piece(kind):
    """Rooftop platform pieces, 100 x 40: rows of rounded shingles under a ridge."""
    s = SVG(100, 40)
    x0 = 8 if kind == 'left' else -4
    x1 = 92 if kind == 'right' else 104
    s.add(rect(x0, 6, x1 - x0, 28, s.lin(ROOF, ROOF_S), rx=6 if kind != 'middle' else 0, stroke=None))
    for x in range(int(x0) + 4, int(x1), 16):
        s.add(path('M%s 18 q8 9 16 0' % f(x), None, '#b46b88', 2.5))
        s.add(path('M%s 28 q8 8 16 0' % f(x + 8), None, '#b46b88', 2.5))
    s.add(path('M%s 6 L%s 6' % (f(x0), f(x1)), None, OL, 4))
    s.add(path('M%s 34 L%s 34' % (f(x0), f(x1)), None, OL, 4))
    if kind == 'left':
        s.add(path('M8 6 Q2 6 2 20 Q2 34 8 34', None, OL, 4))
    if kind == 'right':
        s.add(path('M92 6 Q98 6 98 20 Q98 34 92 34', None, OL, 4))
    s.add(path('M%s 11 L%s 11' % (f(x0 + 10), f(min(x1, 60))), None, '#f6c3d4', 3))
    s.save('night/platform_%s.svg' % kind)


# ---------- the backdrop

def sky():
    s = SVG(1000, 600)
    # Moonlit haze up high, deep blue-violet towards the hills: the HUD's plum texts sit on
    # the haze and stay readable.
    s.add(rect(-2, -2, 1004, 604, s.lin(SKY_TOP, SKY_BOTTOM, stops=[(0, SKY_TOP), (0.3, '#9388d6'), (0.6, '#6a5fb5'),
                                                                    (1, SKY_BOTTOM)]), stroke=None))
    rng = random.Random(7)
    for _ in range(70):
        x, y = rng.uniform(5, 995), rng.uniform(150, 470)
        if rng.random() < 0.25:
            s.add(star4(x, y, rng.uniform(4, 7), '#fff6cc', op=rng.uniform(0.6, 0.95)))
        else:
            s.add(circle(x, y, rng.uniform(1.2, 2.4), '#ffffff', None, op=rng.uniform(0.4, 0.9)))
    s.save('night/sky.svg')


def hill_path(w, h, base, amp, waves, phase):
    pts = []
    for i in range(0, w + 1, 15):
        t = i / w
        y = base + amp * math.sin(2 * math.pi * (waves * t) + phase) + amp * 0.4 * math.sin(2 * math.pi * (2 * waves * t) + 1.3)
        pts.append((i, y))
    return pts


def far_hills():
    """Dark rolling hills with a forest of pines; repeats left to right (waves fit the width)."""
    w, h = 1200, 350
    s = SVG(w, h)
    pts = hill_path(w, h, 170, 40, 2, 0.4)
    d = 'M-2 %d L-2 %s ' % (h + 2, f(pts[0][1])) + ' '.join('L%s %s' % (f(x), f(y)) for x, y in pts) + ' L%d %d Z' % (w + 2, h + 2)
    s.add(path(d, s.lin('#5b5199', '#4a4185'), OL, 3))
    rng = random.Random(12)
    for x in range(20, w, 46):
        y = dict(pts).get(x - x % 15, 170)
        hgt = rng.uniform(50, 85)
        x2 = x + rng.uniform(-6, 6)
        s.add(poly([(x2 - 18, y + 12), (x2, y + 12 - hgt), (x2 + 18, y + 12)], '#463d7e', OL, 2.5))
    s.save('night/hills_far.svg')


def near_town():
    """The town's roofs against the sky, windows lit; repeats left to right."""
    w, h = 1000, 300
    s = SVG(w, h)
    s.add(rect(-2, 230, w + 4, 72, '#5e5398', stroke=None))
    rng = random.Random(21)
    x = -10
    while x < w:
        bw = rng.uniform(90, 150)
        top = rng.uniform(110, 170)
        if x + bw > w - 10:
            bw = w + 10 - x
        body = '#6c61a6' if rng.random() < 0.5 else '#7468ad'
        s.add(rect(x, top, bw, h - top + 4, body, rx=4, sw=3))
        s.add(poly([(x - 8, top + 2), (x + bw / 2, top - rng.uniform(40, 60)), (x + bw + 8, top + 2)], '#b7789a', OL, 3))
        for wy in (top + 28, top + 70):
            for wx in (x + bw * 0.3, x + bw * 0.7):
                if wy < h - 30:
                    lit = rng.random() < 0.7
                    s.add(rect(wx - 9, wy - 11, 18, 22, GLOW if lit else '#4d4488', rx=4, sw=2.5))
        if rng.random() < 0.5:
            s.add(rect(x + bw * 0.75, top - 44, 14, 30, '#8e83c2', rx=2, sw=2.5))
        x += bw + rng.uniform(6, 20)
    s.save('night/hills_near.svg')


def night_cloud(i):
    w, h = ((300, 120), (240, 100), (400, 140))[i]
    s = SVG(w, h)
    bumps = [(0.2, 0.32), (0.42, 0.45), (0.66, 0.38), (0.84, 0.26)]
    base = h * 0.78
    d = 'M%s %s ' % (f(w * 0.06), f(base))
    for rx, r in bumps:
        d += 'A%s %s 0 0 1 %s %s ' % (f(r * h), f(r * h), f(rx * w + r * h * 0.6), f(base - r * h * 0.4))
    d += 'Q%s %s %s %s Z' % (f(w * 0.97), f(base + 6), f(w * 0.5), f(base + 4))
    s.add(path(d, s.lin('#d8d0f5', '#a99fd6'), OL, 3))
    s.save('night/cloud_%d.svg' % i)


# ---------- things that stand in the level

def moon_mushroom():
    s = SVG(120, 100)
    s.add(ellipse(60, 94, 34, 5, '#2e2a6a', None, op=0.35))
    s.add(path('M44 92 Q42 62 50 52 L70 52 Q78 62 76 92 Z', s.lin('#f3efff', '#cfc6ef'), OL, 4))
    s.add(path('M8 58 Q8 8 60 8 Q112 8 112 58 Q86 66 60 60 Q34 66 8 58 Z', s.rad('#bff3ff', '#6fb7e8', cy=0.3), OL, 4))
    for x, y, r in ((36, 30, 8), (66, 22, 6), (88, 40, 7), (54, 44, 5)):
        s.add(circle(x, y, r, '#f4fdff', None, op=0.9))
    s.add(star4(100, 14, 7))
    s.save('night/mushroom_0.svg')


def lantern_checkpoint(lit):
    """The checkpoint: a lantern on a post, dark until the girl passes it."""
    s = SVG(60, 140)
    s.add(rect(27, 40, 6, 98, '#7d72b5', rx=2, sw=3))
    s.add(path('M30 30 L30 40', None, OL, 3))
    if lit:
        s.add(circle(30, 50, 26, s.rad('#fff6c4', '#ffe9a0', stops=[(0, '#fff6c4'), (1, '#6a5aa8')]), None, op=0.45))
    s.add(path('M16 38 L44 38 L40 68 L20 68 Z', GLOW if lit else '#5d5496', OL, 3.5))
    s.add(path('M30 40 L30 66 M18 52 L42 52', None, OL, 2))
    s.add(path('M12 38 Q30 22 48 38 Z', '#b7789a', OL, 3))
    if lit:
        s.add(ellipse(30, 56, 4, 7, '#ff9a5c', None))
        for x, y in ((8, 20), (52, 16), (50, 78)):
            s.add(star4(x, y, 5))
    s.add(rect(18, 130, 24, 8, '#7d72b5', rx=3, sw=3))
    s.save('night/checkpoint_%s.svg' % ('up' if lit else 'down'))


def door():
    s = SVG(120, 200)
    s.add(path('M10 198 L10 60 Q10 12 60 12 Q110 12 110 60 L110 198 Z', s.lin('#8a7fc3', '#6c61a6'), OL, 4))
    s.add(path('M26 198 L26 64 Q26 28 60 28 Q94 28 94 64 L94 198 Z', s.rad('#fff6cc', '#e0a6c8', cy=0.45, r=0.6), OL, 3.5))
    for y in (80, 120, 160):
        s.add(line(28, y, 92, y, '#d69abd', 2.5))
    s.add(poly(star_pts(60, 62, 14, 6, 5), GLOW, OL, 3))
    s.add(circle(84, 140, 5, '#ffd27a', OL, 2.5))
    s.add(path('M60 12 L60 2', None, OL, 3))
    s.save('night/door_0.svg')


def props():
    # a lantern post, taller than the girl
    s = SVG(60, 220)
    s.add(circle(30, 36, 28, s.rad('#fff6c4', '#6a5aa8', stops=[(0, '#fff6c4'), (1, '#6a5aa8')]), None, op=0.4))
    s.add(rect(26, 60, 8, 158, '#6f64a9', rx=3, sw=3))
    s.add(rect(16, 208, 28, 10, '#6f64a9', rx=3, sw=3))
    s.add(path('M14 28 L46 28 L42 60 L18 60 Z', GLOW, OL, 3.5))
    s.add(path('M10 28 Q30 8 50 28 Z', '#6f64a9', OL, 3))
    s.add(ellipse(30, 46, 4, 7, '#ff9a5c', None))
    s.save('night/lantern.svg')
    # three candles on a saucer
    s = SVG(80, 70)
    s.add(ellipse(40, 62, 36, 6, '#c7bde8', OL, 3))
    for x, hgt in ((22, 26), (40, 38), (58, 20)):
        s.add(rect(x - 6, 60 - hgt, 12, hgt, '#fff5e6', rx=3, sw=3))
        s.add(ellipse(x, 60 - hgt - 9, 4, 7, '#ffcf6b', OL, 2))
        s.add(ellipse(x, 60 - hgt - 8, 1.8, 3.5, '#fff6c4', None))
    s.save('night/candles.svg')
    # a pine of the forest's edge
    s = SVG(140, 260)
    s.add(rect(62, 210, 16, 48, '#7a5f8f', rx=3, sw=3))
    for k, (y, w) in enumerate(((214, 64), (160, 52), (108, 40), (60, 28))):
        s.add(path('M%s %s Q70 %s %s %s Q%s %s 70 %s Q%s %s %s %s Z' % (
            f(70 - w), f(y), f(y + 10), f(70 + w), f(y), f(70 + w * 0.4), f(y - 30), f(y - 62),
            f(70 - w * 0.4), f(y - 30), f(70 - w), f(y)), s.lin('#6f8fcf', '#55709f'), OL, 3.5))
    s.add(star4(70, 4 + 8, 9))
    s.save('night/pine.svg')
    # a little house with a lit window
    s = SVG(260, 260)
    s.add(rect(30, 110, 200, 148, s.lin('#b3a8dc', '#978bc7'), rx=6, sw=4))
    s.add(poly([(14, 118), (130, 20), (246, 118)], s.lin(ROOF, ROOF_S), OL, 4))
    s.add(rect(170, 40, 26, 50, '#8e83c2', rx=3, sw=3))
    s.add(rect(56, 140, 54, 54, GLOW, rx=8, sw=3.5))
    s.add(path('M83 140 L83 194 M56 167 L110 167', None, OL, 3))
    s.add(path('M150 258 L150 170 Q150 146 176 146 Q202 146 202 170 L202 258', '#8f6fa8', OL, 3.5))
    s.add(circle(192, 210, 4, '#ffd27a', OL, 2))
    s.save('night/house.svg')
    # a crescent moon for the sky
    s = SVG(200, 200)
    s.add(circle(100, 100, 92, s.rad('#fff6c4', '#6a5aa8', stops=[(0, '#fff6c4'), (0.5, '#b9a9f0'), (1, '#6a5aa8')]), None, op=0.35))
    s.add(path('M120 26 A74 74 0 1 0 150 160 A58 58 0 1 1 120 26 Z', s.lin('#fff8d6', '#ffe38f'), OL, 4))
    s.add(circle(78, 120, 6, '#f5da84', None))
    s.add(circle(96, 150, 4, '#f5da84', None))
    s.save('night/moon.svg')


# ---------- tilesets and the checkpoint's controller

def tile(i, image, w, h, props=None, cls=None):
    t = {'id': i, 'image': '../sprites/night/%s.svg' % image, 'imageheight': h, 'imagewidth': w}
    if cls:
        t['type'] = cls
    if props:
        t['properties'] = props
    return t


def tileset(name, tiles, tw, th):
    data = {'columns': 0, 'grid': {'height': 1, 'orientation': 'orthogonal', 'width': 1}, 'margin': 0, 'name': name,
            'spacing': 0, 'tilecount': len(tiles), 'tiledversion': '1.8.2', 'tileheight': th, 'tilewidth': tw,
            'tiles': tiles, 'type': 'tileset', 'version': '1.8'}
    with open(os.path.join(DATA, 'tilesets', name + '.tsj'), 'w') as fh:
        json.dump(data, fh, indent=1)
        fh.write('\n')


def tilesets():
    solid = [{'name': 'solid', 'type': 'bool', 'value': True}]
    ground = [('ground_top', 100), ('ground_left', 100), ('ground_right', 100), ('ground_fill', 100), ('wall', 100),
              ('platform_left', 40), ('platform_middle', 40), ('platform_right', 40)]
    tileset('night', [tile(i, n, 100, h, solid) for i, (n, h) in enumerate(ground)], 100, 100)

    def order(v):
        return [{'name': 'sortingOrder', 'type': 'int', 'value': v}]
    drift = order(-95) + [{'name': 'color', 'type': 'color', 'value': '#99ffffff'}]
    checkpoint = [{'name': 'Animator.controller', 'type': 'string', 'value': 'NightCheckpoint'}]
    scenery = [
        tile(0, 'sky', 1000, 600, cls='sky_band'),
        tile(1, 'hills_far', 1200, 350, order(-90)),
        tile(2, 'hills_near', 1000, 300, order(-80)),
        tile(3, 'cloud_0', 300, 120, drift),
        tile(4, 'cloud_1', 240, 100, drift),
        tile(5, 'cloud_2', 400, 140, drift),
        tile(6, 'mushroom_0', 120, 100, cls='cogumelo'),
        tile(7, 'checkpoint_down', 60, 140, checkpoint, cls='checkpoint'),
        tile(8, 'door_0', 120, 200, cls='exit'),
        # the props, drawn behind the level
        tile(9, 'lantern', 60, 220, order(-10)),
        tile(10, 'candles', 80, 70, order(-10)),
        tile(11, 'pine', 140, 260, order(-20)),
        tile(12, 'house', 260, 260, order(-30)),
        tile(13, 'moon', 200, 200, order(-96)),
    ]
    tileset('night_scenery', scenery, 1200, 600)
    write_checkpoint_controller('NightCheckpoint', 'night')


def main():
    ground_tiles()
    wall_tile()
    for kind in ('left', 'middle', 'right'):
        roof_piece(kind)
    sky()
    far_hills()
    near_town()
    for i in range(3):
        night_cloud(i)
    moon_mushroom()
    lantern_checkpoint(False)
    lantern_checkpoint(True)
    door()
    props()
    tilesets()


if __name__ == '__main__':
    main()
