#!/usr/bin/env python3
"""The look of world 4, above the clouds: cloud ground and platforms, toy-block walls, the
sky band, a far layer with the castle of toys, a near layer of rainbows and cloud banks,
drifting clouds and stars, the bouncy cloud, the star flag and the rainbow gate.

    tools/art/world_sky.py      writes data/sprites/sky/*.svg and the flag's controller
                                data/animations/CheckpointSky.json

Same style as the meadow (common.py): plum outlines, pastel fills with one shading tone,
100 SVG units = 1 world unit. Ground tiles are 100 x 100 and repeat left to right; platform
pieces are 100 x 40. Deterministic: running it twice gives the same files.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import OL, SVG, circle, ellipse, f, line, path, poly, rect, rstar_path, star, write_checkpoint_controller  # noqa: E402

ANIM = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'animations')
WHITE = '#ffffff'
CLOUD = '#f3efff'
CLOUD_S = '#ddd3f3'
CLOUD_D = '#c6b8e6'
RAINBOW = ['#ff9fb4', '#ffc99a', '#fff0a0', '#b8eab0', '#a9d4f5', '#c9b0f0']
STAR = '#ffe79a'
BLOCK = ['#a9d4f5', '#ffb8cf', '#fff0a0', '#b8eab0']


def save(svg, name):
    svg.save('sky/%s.svg' % name)


def puff_row(x0, x1, y, r, step):
    """The bumpy top of a cloud from x0 to x1, bumps of radius r every `step` along y."""
    d = 'M%s %s ' % (f(x0), f(y))
    x = x0
    while x < x1 - 0.1:
        nx = min(x1, x + step)
        d += 'A%s %s 0 0 1 %s %s ' % (f(r), f(r), f(nx), f(y))
        x = nx
    return d


def ground(kind):
    s = SVG(100, 100)
    left = kind == 'left'
    right = kind == 'right'
    x0 = 8 if left else -4
    x1 = 92 if right else 104
    if kind == 'fill':
        # one flat tone, the one the top tiles' bodies end in, so rows show no seams
        s.add(rect(-4, -4, 108, 108, CLOUD_S, stroke=None))
        for (cx, cy, r) in ((22, 30, 9), (70, 62, 12), (40, 84, 7), (86, 20, 6)):
            s.add(circle(cx, cy, r, WHITE, None, op=0.55))
        s.save('sky/ground_fill.svg')
        return
    body = s.lin(CLOUD, CLOUD_S)
    # the body below its puffy top, whose bumps reach the tile's top edge where she stands
    ty = 8
    row = puff_row(x0 if not left else 20, 80 if right else x1, ty, 13, 20)
    if left:
        top = 'M8 104 L8 %s Q8 %s 20 %s ' % (f(ty + 12), f(ty - 2), f(ty - 2)) + row[len('M20 %s ' % f(ty)):]
    elif right:
        top = row + 'Q92 %s 92 %s L92 104' % (f(ty - 2), f(ty + 12))
    else:
        top = row
    if left:
        d = top + 'L%s 104 Z' % f(x1)
    else:
        d = top + ('' if right else 'L%s 104 ' % f(x1)) + 'L%s 104 Z' % f(x0)
    s.add(path(d, body, None))
    s.add(path(top, None, OL, 4))
    # a soft white shine along the top and a hint of the rainbow the clouds sit on
    for (cx, cy) in ((26, 16), (66, 14)):
        if (left and cx < 20) or (right and cx > 80):
            continue
        s.add(ellipse(cx, cy, 11, 4, WHITE, None, op=0.9))
    for (cx, cy, r) in ((30, 64, 8), (72, 80, 10)):
        s.add(circle(cx, cy, r, WHITE, None, op=0.5))
    save(s, 'ground_' + kind)


def wall():
    """A toy block of the castle: pastel sides, a star on its face."""
    s = SVG(100, 100)
    s.add(rect(3, 3, 94, 94, s.lin('#bfe0fa', '#94c4ee'), rx=12))
    s.add(rect(14, 14, 72, 72, None, rx=8, stroke='#ffffff', sw=4, op=0.8))
    s.add(path(rstar_path(50, 52, 24, 11), STAR, OL, 3))
    s.add(ellipse(30, 20, 10, 4, WHITE, None, op=0.7))
    save(s, 'wall')


def platform(kind):
    """Cloud pieces 100 x 40 with a rainbow stripe underneath."""
    s = SVG(100, 40)
    x0 = 6 if kind == 'left' else -4
    x1 = 94 if kind == 'right' else 104
    body = s.lin(WHITE, CLOUD_S)
    for i, c in enumerate(RAINBOW[:3]):
        y = 30 + i * 3
        s.add(line(x0 + 6 if kind == 'left' else x0, y, x1 - 6 if kind == 'right' else x1, y, c, 3))
    d = 'M%s 30 ' % f(x0)
    if kind == 'left':
        d = 'M%s 30 Q%s 8 %s 10 ' % (f(x0), f(x0), f(x0 + 16))
        d += puff_row(x0 + 16, x1, 10, 10, 22)[len('M%s 10 ' % f(x0 + 16)):]
    elif kind == 'right':
        d = puff_row(x0, x1 - 16, 10, 10, 22)
        d += 'Q%s 8 %s 30 ' % (f(x1), f(x1))
    else:
        d = puff_row(x0, x1, 10, 10, 18)
    fill_d = d + 'L%s 30 L%s 30 Z' % (f(x1), f(x0)) if kind != 'left' else d + 'L%s 30 Z' % f(x1)
    if kind == 'middle':
        fill_d = d + 'L%s 30 L%s 30 Z' % (f(x1), f(x0))
    s.add(path(fill_d, body, None))
    s.add(path(d, None, OL, 3.5))
    bottom_x0 = x0 if kind != 'left' else x0
    s.add(line(bottom_x0, 30, x1, 30, OL, 3))
    s.add(ellipse(44, 18, 12, 4, WHITE, None, op=0.9))
    save(s, 'platform_' + kind)


def sky_band():
    """The sky behind everything: lilac above, pink at the horizon, a scatter of stars."""
    s = SVG(1000, 600)
    s.add(rect(-2, -2, 1004, 604, s.lin('#8fa4e6', '#ffd9ee', stops=[(0, '#8fa4e6'), (0.55, '#c5b6ef'), (1, '#ffd9ee')]),
               stroke=None))
    rnd = random.Random(44)
    for _ in range(46):
        x, y = rnd.uniform(10, 990), rnd.uniform(10, 380)
        r = rnd.uniform(2.5, 6.5)
        s.add(poly([(x, y - r), (x + r * 0.3, y - r * 0.3), (x + r, y), (x + r * 0.3, y + r * 0.3),
                    (x, y + r), (x - r * 0.3, y + r * 0.3), (x - r, y), (x - r * 0.3, y - r * 0.3)],
                   WHITE, None, op=round(rnd.uniform(0.45, 0.9), 2)))
    save(s, 'sky')


def cloud_bank(s, x0, x1, base, height, fill, shade, outline=True, sw=4):
    """A long cloud from x0 to x1 resting on `base`, with bumps up to `height`."""
    n = max(2, int((x1 - x0) / (height * 1.1)))
    step = (x1 - x0) / n
    d = 'M%s %s ' % (f(x0), f(base))
    for i in range(n):
        r = step * 0.62
        d += 'A%s %s 0 0 1 %s %s ' % (f(r), f(r), f(x0 + (i + 1) * step), f(base))
    d += 'Z'
    s.add(path(d, fill, OL if outline else None, sw))
    s.add(ellipse((x0 + x1) / 2, base - 4, (x1 - x0) * 0.42, 5, shade, None, op=0.8))


def castle(s, cx, base, k, fill, roof):
    """The castle of toys: stacked blocks, towers with cone roofs and flags."""
    w = 150 * k
    s.add(rect(cx - w / 2, base - 90 * k, w, 90 * k, fill, rx=6 * k, sw=3))
    for dx, h in ((-w / 2 - 10 * k, 150), (w / 2 - 30 * k, 170), (-20 * k, 200)):
        tx = cx + dx
        tw = 40 * k
        s.add(rect(tx, base - h * k, tw, h * k, fill, rx=5 * k, sw=3))
        s.add(poly([(tx - 6 * k, base - h * k), (tx + tw / 2, base - (h + 55) * k), (tx + tw + 6 * k, base - h * k)], roof, OL, 3))
        s.add(line(tx + tw / 2, base - (h + 55) * k, tx + tw / 2, base - (h + 80) * k, OL, 2.5))
        s.add(poly([(tx + tw / 2, base - (h + 80) * k), (tx + tw / 2 + 18 * k, base - (h + 73) * k),
                    (tx + tw / 2, base - (h + 66) * k)], '#ff9fb4', OL, 2))
        s.add(rect(tx + tw / 2 - 7 * k, base - (h - 30) * k, 14 * k, 20 * k, '#8a7bb0', rx=7 * k, stroke=None))
    s.add(path('M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z' % (
        f(cx - 20 * k), f(base), f(cx - 20 * k), f(base - 40 * k), f(20 * k), f(20 * k), f(cx + 20 * k),
        f(base - 40 * k), f(cx + 20 * k), f(base)), '#8a7bb0', OL, 3))


def far_layer():
    s = SVG(1200, 350)
    castle(s, 820, 290, 0.9, '#d7cdf2', '#b9a8e6')
    castle(s, 240, 300, 0.55, '#e3dbf7', '#c9bcee')
    cloud_bank(s, -20, 1220, 350, 70, '#efe9ff', '#ddd3f3', outline=True, sw=3)
    for cx, cy in ((120, 80), (520, 60), (1050, 100)):
        s.add(path(rstar_path(cx, cy, 10, 4.5), STAR, OL, 2))
    save(s, 'far')


def near_layer():
    s = SVG(1000, 300)
    # two rainbows standing on the cloud banks
    for (cx, base, R) in ((260, 300, 210), (760, 300, 150)):
        for i, c in enumerate(RAINBOW):
            r = R - i * 12
            s.add(path('M%s %s A%s %s 0 0 1 %s %s' % (f(cx - r), f(base), f(r), f(r), f(cx + r), f(base)), None, c, 12))
        s.add(path('M%s %s A%s %s 0 0 1 %s %s' % (f(cx - R - 6), f(base), f(R + 6), f(R + 6), f(cx + R + 6), f(base)),
                   None, OL, 3))
    cloud_bank(s, -30, 1030, 300, 60, WHITE, CLOUD_S, outline=True, sw=4)
    save(s, 'near')


def drifts():
    for i, (w, h) in enumerate(((300, 120), (240, 100), (400, 140))):
        s = SVG(w, h)
        if i == 1:
            # a little cloud carrying two stars
            cloud_bank(s, 20, w - 20, h - 14, h * 0.5, WHITE, '#ece6fb', sw=4)
            s.add(path(rstar_path(w * 0.35, h * 0.32, 18, 8), STAR, OL, 3))
            s.add(path(rstar_path(w * 0.68, h * 0.28, 13, 6), STAR, OL, 3))
        else:
            cloud_bank(s, 14, w - 14, h - 12, h * 0.62, WHITE, '#ece6fb', sw=4)
        save(s, 'drift_%d' % i)


def bouncer():
    """A springy cloud on a rainbow base."""
    s = SVG(120, 100)
    squash = 0
    s.add(path('M30 100 Q20 80 34 68 M90 100 Q100 80 86 68', None, '#ff9fb4', 6))
    top = 30 + squash
    d = 'M10 %s ' % f(70)
    d += 'Q4 %s 24 %s A18 18 0 0 1 60 %s A18 18 0 0 1 96 %s Q116 %s 110 70 Z' % (
        f(top + 20), f(top + 6), f(top - 2), f(top + 6), f(top + 20))
    s.add(path(d, s.lin(WHITE, CLOUD_S), OL, 4))
    s.add(ellipse(60, top + 14, 22, 5, WHITE, None, op=0.9))
    for k, c in enumerate(RAINBOW[:4]):
        s.add(line(16, 74 + k * 4, 104, 74 + k * 4, c, 3.5))
    s.add(line(12, 72, 108, 72, OL, 3))
    save(s, 'bouncer')


def flag(up):
    """The checkpoint: a pole with a star pennant, low or raised."""
    s = SVG(60, 140)
    s.add(ellipse(30, 134, 22, 6, CLOUD_S, OL, 3))
    s.add(rect(26, 20, 8, 114, '#fff0a0', rx=4, sw=3))
    s.add(path(rstar_path(30, 16, 12, 5.5), STAR, OL, 3))
    y = 30 if up else 96
    s.add(poly([(34, y), (58, y + 10), (34, y + 22)], '#a9d4f5' if up else '#c9b0f0', OL, 3))
    s.add(path(rstar_path(42, y + 11, 5, 2.4), WHITE, None))
    save(s, 'checkpoint_' + ('up' if up else 'down'))


def gate():
    """The exit: a rainbow arch over a cloud doorstep with a shining door."""
    s = SVG(120, 200)
    s.add(rect(24, 56, 72, 130, s.lin('#fff6c8', '#ffd9ee'), rx=36, sw=4))
    for i, c in enumerate(RAINBOW):
        r = 54 - i * 5
        s.add(path('M%s 190 L%s 70 A%s %s 0 0 1 %s 70 L%s 190' % (f(60 - r), f(60 - r), f(r), f(r), f(60 + r), f(60 + r)),
                   None, c, 5))
    s.add(path('M4 190 L4 70 A56 56 0 0 1 116 70 L116 190', None, OL, 3))
    s.add(path(rstar_path(60, 104, 16, 7), STAR, OL, 3))
    cloud_bank(s, 0, 120, 198, 22, WHITE, CLOUD_S, sw=3)
    save(s, 'gate')


def toy_tower():
    """A prop: three toy blocks stacked a little crooked, a star on top."""
    s = SVG(120, 170)
    for k, (x, y, c) in enumerate(((14, 110, BLOCK[0]), (22, 60, BLOCK[1]), (18, 12, BLOCK[2]))):
        s.add(rect(x, y + 8, 84, 52, c, rx=10))
        s.add(path(rstar_path(x + 42, y + 34, 14, 6.5), WHITE if k != 2 else '#ff9fb4', OL, 2.5))
    s.add(path(rstar_path(60, 12, 11, 5), STAR, OL, 3))
    save(s, 'prop_toy_tower')


def star_lamp():
    """A prop: a striped candy pole holding a glowing star."""
    s = SVG(80, 180)
    s.add(circle(40, 36, 32, '#fff6c8', None, op=0.5))
    s.add(rect(34, 50, 12, 124, '#ffffff', rx=6, sw=3))
    for y in range(60, 170, 22):
        s.add(line(35, y + 10, 45, y, '#ff9fb4', 4))
    s.add(ellipse(40, 174, 20, 5, CLOUD_S, OL, 3))
    s.add(path(rstar_path(40, 36, 24, 11), STAR, OL, 3.5))
    save(s, 'prop_star_lamp')


def balloon_cloud():
    """A prop: a little cloud tethered by a ribbon, bobbing over the ground."""
    s = SVG(140, 200)
    s.add(path('M70 196 Q58 160 72 130 Q84 104 70 86', None, '#c9b0f0', 4))
    cloud_bank(s, 10, 130, 92, 60, WHITE, CLOUD_S, sw=4)
    s.add(ellipse(52, 62, 16, 6, WHITE, None, op=0.9))
    save(s, 'prop_balloon_cloud')


def flag_controller():
    write_checkpoint_controller('CheckpointSky', 'sky')


def main():
    for kind in ('top', 'left', 'right', 'fill'):
        ground(kind)
    wall()
    for kind in ('left', 'middle', 'right'):
        platform(kind)
    sky_band()
    far_layer()
    near_layer()
    drifts()
    bouncer()
    flag(False)
    flag(True)
    gate()
    toy_tower()
    star_lamp()
    balloon_cloud()
    flag_controller()


if __name__ == '__main__':
    main()
