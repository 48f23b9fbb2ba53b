#!/usr/bin/env python3
"""World 2's look, the beach and the sea: sand ground tiles, pier platforms and a rock wall,
a warm sunny sky, the sea with a ship on the horizon, dunes with palm trees, clouds, a
bouncy clam, the exit hut and a few props (palm, rock, sand castle, pier post).

    python3 tools/art/world_beach.py      # writes data/sprites/beach/*.svg

Same style as the meadow: plum outlines, pastel fills with one shading tone; tiles repeat
seamlessly left to right.
"""
import json
import math
import os
import random

from common import *

SAND = '#f6dfa8'; SAND_S = '#e8c886'; SAND_L = '#fff1cc'; SAND_D = '#d6b173'
WOOD = '#e2b98a'; WOOD_S = '#c99a6c'
ROCK = '#c9c0dc'; ROCK_S = '#a99fc4'
SEA = '#8fd8e6'; SEA_S = '#6cc0d8'
LEAF = '#9edc8c'; LEAF_S = '#6fbf7a'; TRUNK = '#d8a878'


def sand_top(s):
    out = [rect(-4, 14, 108, 92, SAND, 0, None)]
    for (x, y, r) in ((22, 56, 4.5), (70, 72, 5.5), (46, 90, 3.5), (88, 44, 3)):
        out.append(ellipse(x, y, r * 1.4, r, SAND_S, None))
    # a lighter wind-swept top band with a soft scalloped edge, the same at x = 0 and 100
    d = 'M-2 0 L102 0 L102 20 ' + ' '.join('Q%s %s %s 20' % (f(k * 20 - 10), f(28 if k % 2 else 25), f(k * 20 - 20))
                                          for k in range(5, 0, -1)) + ' L-2 20 Z'
    out.append(path(d, s.lin(SAND_L, SAND), None))
    out.append(path('M-2 20 ' + ' '.join('Q%s %s %s 20' % (f(k * 20 + 10), f(28 if k % 2 else 25), f(k * 20 + 20))
                                          for k in range(5)) + ' L102 20', None, SAND_D, 2.5))
    out.append(line(-2, 2, 102, 2, OL, 4))
    # a tiny shell and a starfish
    out.append(path('M28 12 q5 -8 10 0 z', '#ffc2dc', OL, 2))
    out.append(star(74, 11, 4.5, '#ffb38a', OL, 1.5, ratio=0.5))
    return '\n'.join(out)


def tiles():
    s = SVG(100, 100); s.add(sand_top(s)); s.save('beach/ground_top.svg')
    s = SVG(100, 100)
    s.add(rect(-2, -2, 104, 104, SAND, 0, None))
    for (x, y, r) in ((20, 22, 4.5), (68, 40, 5.5), (40, 70, 4), (86, 84, 3), (10, 60, 2.5)):
        s.add(ellipse(x, y, r * 1.4, r, SAND_S, None))
    s.add(circle(55, 15, 1.8, SAND_D, None)); s.add(circle(28, 90, 1.8, SAND_D, None))
    s.save('beach/ground_fill.svg')
    for side in ('left', 'right'):
        s = SVG(100, 100)
        parts = [path('M30 0 L104 0 L104 104 L6 104 L6 30 Q6 0 30 0 Z', SAND, None)]
        for (x, y, r) in ((30, 56, 4.5), (70, 72, 5.5), (46, 90, 3.5), (86, 44, 3)):
            parts.append(ellipse(x, y, r * 1.4, r, SAND_S, None))
        parts.append(path('M30 0 L102 0 L102 20 Q90 28 80 20 Q70 25 60 20 Q50 28 40 20 Q30 25 20 22 Q8 22 7 30 '
                          'L6 30 Q6 0 30 0 Z', s.lin(SAND_L, SAND), None))
        parts.append(path('M102 20 Q90 28 80 20 Q70 25 60 20 Q50 28 40 20 Q30 25 20 22 Q10 22 8 30', None, SAND_D, 2.5))
        parts.append(path('M102 2 L30 2 Q8 2 8 30 L8 102', None, OL, 4))
        parts.append(star(74, 11, 4.5, '#ffb38a', OL, 1.5, ratio=0.5))
        s.add(g(parts, 'translate(100 0) scale(-1 1)' if side == 'right' else None))
        s.save('beach/ground_%s.svg' % side)
    # wall: a block of pale coral rock with barnacle dots
    s = SVG(100, 100)
    s.add(rect(4, 4, 92, 92, s.lin('#d7cfe8', ROCK_S), 18, OL, 4))
    s.add(path('M18 16 Q40 10 70 16', None, '#f0ebfa', 5))
    s.add(path('M12 52 Q50 46 88 54 M46 52 L40 88 M30 16 L36 50 M70 18 L64 52', None, '#9a90b8', 3))
    for (x, y) in ((78, 78), (22, 74), (82, 32)):
        s.add(circle(x, y, 4, '#fff6e6', OL, 1.5))
    s.save('beach/wall.svg')
    # pier platform pieces 100 x 40: planks on a beam, rope at the ends
    for kind in ('left', 'middle', 'right'):
        s = SVG(100, 40)
        x0 = 6 if kind == 'left' else -4
        x1 = 94 if kind == 'right' else 104
        s.add(rect(x0, 6, x1 - x0, 20, s.lin('#efcb9d', WOOD), 5 if kind != 'middle' else 0, None))
        s.add(path('M%s 6 L%s 6 M%s 26 L%s 26' % (f(x0), f(x1), f(x0), f(x1)), None, OL, 4))
        if kind == 'left':
            s.add(path('M14 6 Q6 6 6 14 L6 18 Q6 26 14 26', None, OL, 4))
        if kind == 'right':
            s.add(path('M86 6 Q94 6 94 14 L94 18 Q94 26 86 26', None, OL, 4))
        for x in (25, 50, 75):
            s.add(line(x, 9, x, 23, WOOD_S, 2.5))
        s.add(rect(20 if kind != 'right' else 60, 26, 14, 12, WOOD_S, 3, OL, 3))
        s.add(circle(38, 16, 1.8, OL, None)); s.add(circle(62, 16, 1.8, OL, None))
        s.save('beach/platform_%s.svg' % kind)


def palm(cx, base, h, lean=12, scale=1.0):
    """A palm tree standing at (cx, base), `h` tall."""
    top = (cx + lean, base - h)
    out = [limb(cx, base, top[0], top[1], TRUNK, w=10 * scale, ow=3, mid=(cx + lean * 0.2, base - h * 0.55))]
    for k in range(4):
        y = base - h * (0.2 + 0.2 * k)
        out.append(path('M%s %s q6 -3 12 0' % (f(cx + lean * (0.05 + 0.2 * k) - 6), f(y)), None, '#b88a5e', 2.5))
    for (dx, dy, c) in ((-42, 10, LEAF_S), (40, 14, LEAF_S), (-30, -16, LEAF), (34, -12, LEAF), (0, -26, LEAF)):
        dx *= scale; dy *= scale
        ex, ey = top[0] + dx, top[1] + dy
        mx, my = top[0] + dx * 0.5, top[1] + dy * 0.5 - 14 * scale
        out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(top[0]), f(top[1]), f(mx), f(my - 6 * scale), f(ex), f(ey),
                                                           f(mx), f(my + 8 * scale), f(top[0]), f(top[1])), c, OL, 3))
    for (dx, dy) in ((-5, 5), (5, 6), (0, 9)):
        out.append(circle(top[0] + dx * scale, top[1] + dy * scale, 5 * scale, '#c99a6c', OL, 2.5))
    return out


def backgrounds():
    # sky band 1000 x 600: warm and sunny, a soft sun, gulls; the gradient is vertical only
    s = SVG(1000, 600)
    s.add(rect(-2, -2, 1004, 604, s.lin('#8fcdf5', '#ffe4c2', stops=[(0, '#8fcdf5'), (0.6, '#cfe9f7'), (1, '#ffe4c2')]), 0, None))
    s.add(circle(820, 250, 42, '#fff2b8', None, op=0.5))
    s.add(circle(820, 250, 28, '#ffe98a', OL, 3))
    for (x, y) in ((260, 120), (320, 160), (560, 90)):
        s.add(path('M%s %s q10 -10 20 0 q10 -10 20 0' % (f(x), f(y)), None, OL, 3))
    for (x, y, w) in ((200, 430, 140), (620, 400, 180), (880, 480, 110)):
        s.add(ellipse(x, y, w, 14, '#ffffff', None, op=0.35))
    s.save('beach/sky.svg')
    # far layer 1200 x 350: the sea to the horizon, an island and a sailing ship
    s = SVG(1200, 350)
    s.add(rect(-2, 150, 1204, 202, s.lin(SEA, SEA_S), 0, None))
    s.add(line(-2, 150, 1202, 150, OL, 3, op=0.5))
    for k in range(12):
        x = k * 100 + 30
        s.add(path('M%s %s q10 -6 20 0 q10 -6 20 0' % (f(x), f(200 + (k % 3) * 40)), None, '#e8fbff', 3))
    s.add(path('M120 152 Q170 100 240 120 Q300 96 350 152 Z', s.lin('#bfe6c4', '#9fd3b0'), OL, 3, op=0.9))
    for p in palm(230, 120, 40, 6, 0.5):
        s.add(p)
    # the ship: hull, two masts, sails and a little flag
    sx = 800
    s.add(path('M%s 140 L%s 140 Q%s 168 %s 168 L%s 168 Q%s 168 %s 140 Z' % (f(sx - 80), f(sx + 80), f(sx + 70), f(sx + 50),
                                                                          f(sx - 50), f(sx - 70), f(sx - 80)), '#c79a7a', OL, 3))
    for (mx, h) in ((sx - 25, 80), (sx + 25, 60)):
        s.add(line(mx, 140, mx, 140 - h, OL, 3))
        s.add(path('M%s %s Q%s %s %s %s L%s %s Z' % (f(mx), f(140 - h + 6), f(mx + 34), f(140 - h / 2), f(mx), f(134),
                                                    f(mx), f(140 - h + 6)), '#fff8ee', OL, 3))
    s.add(path('M%s 60 L%s 68 L%s 76 Z' % (f(sx - 25), f(sx - 5), f(sx - 25)), '#ff9cc4', OL, 2))
    s.save('beach/far_sea.svg')
    # near layer 1000 x 300: dunes with palm trees and rocks, seamless left to right
    s = SVG(1000, 300)
    N = 80
    pts = []
    for k in range(N + 1):
        x = 1000 * k / N
        y = 300 * 0.55 - 40 * math.cos(2 * math.pi * 2 * k / N) - 18 * math.cos(2 * math.pi * 5 * k / N + 0.7)
        pts.append((x, y))
    d = 'M-2 302 L-2 %s ' % f(pts[0][1]) + ' '.join('L%s %s' % (f(x), f(y)) for x, y in pts) + ' L1002 %s L1002 302 Z' % f(pts[-1][1])
    for (k, h, lean) in ((12, 120, 14), (52, 100, -12), (70, 130, 10)):
        for p in palm(pts[k][0], pts[k][1] + 8, h, lean, 0.9):
            s.add(p)
    s.add(path(d, s.lin('#f9e6b8', '#ecd09a'), None))
    s.add(path('M-2 %s ' % f(pts[0][1]) + ' '.join('L%s %s' % (f(x), f(y)) for x, y in pts) + ' L1002 %s' % f(pts[-1][1]),
               None, OL, 4, op=0.5))
    for (k, r) in ((30, 22), (33, 14), (62, 18)):
        x, y = pts[k]
        s.add(ellipse(x, y + 6, r * 1.3, r, s.lin('#d7cfe8', ROCK_S), OL, 3))
    s.save('beach/near_dunes.svg')
    # drifting clouds, warm white (tinted by the tile colour)
    for nm, W, H in (('cloud_0', 300, 120), ('cloud_1', 240, 100), ('cloud_2', 400, 140)):
        s = SVG(W, H)
        base = H - 8
        n = 4 if W < 300 else 5
        d = 'M12 %s ' % f(base)
        xs = [12 + (W - 24) * k / n for k in range(n + 1)]
        for k in range(1, n + 1):
            r = (xs[k] - xs[k - 1]) / 2
            lift = 10 + 16 * math.sin(math.pi * k / (n + 1))
            d += 'Q%s %s %s %s ' % (f((xs[k] + xs[k - 1]) / 2), f(base - 2 * r - lift), f(xs[k]), f(base - 8))
        d += 'Q%s %s %s %s Z' % (f(W / 2), f(base + 8), f(12), f(base))
        s.add(path(d, s.lin('#ffffff', '#fff0e0', 0, 0.3, 0, 1), OL, 4))
        s.save('beach/%s.svg' % nm)


def level_pieces():
    # the bouncy clam 120 x 100: a half-open pink shell with a pearl
    for i, sq in enumerate((1.0,)):
        s = SVG(120, 100)
        base = 96
        s.add(path('M10 %s Q60 %s 110 %s Q100 %s 60 %s Q20 %s 10 %s Z' % (f(base - 20), f(base + 6), f(base - 20), f(base - 34),
                   f(base - 36), f(base - 34), f(base - 20)), s.lin('#ffc2dc', '#ef8fb8'), OL, 4))
        top = base - 30 - 40 * sq
        s.add(path('M12 %s Q60 %s 108 %s Q60 %s 12 %s Z' % (f(base - 30), f(top - 16), f(base - 30), f(base - 26), f(base - 30)),
                   s.lin('#ffd6e8', '#f5a6c8'), OL, 4))
        for k in range(5):
            x = 28 + k * 16
            s.add(line(60, base - 32, x, base - 30 - (24 + 10 * math.sin(math.pi * k / 4)) * sq, '#e98ab3', 2.5))
        s.add(circle(60, base - 34, 9, '#ffffff', OL, 3))
        s.add(circle(57, base - 37, 2.5, '#fff6e6', None))
        s.save('beach/clam_%d.svg' % i)
    # the checkpoint, 60 x 140: a flag on a driftwood post in a sand heap, low until the girl
    # passes it, then at the top of the post, waving
    for up in (False, True):
        s = SVG(60, 140)
        s.add(ellipse(22, 134, 15, 5, SAND, OL, 3))
        s.add(rect(18, 14, 7, 120, WOOD, 3, OL, 3.5))
        s.add(circle(21.5, 12, 6, '#ffb38a', OL, 3))
        if up:
            s.add(path('M25 22 Q38 16 50 24 Q43 33 52 42 Q38 37 25 44 Z', '#ff9cc4', OL, 3.5))
            s.add(path('M30 30 Q38 27 44 31', None, '#ffe0ec', 2.5))
        else:
            s.add(path('M25 98 Q36 94 46 100 Q40 108 46 116 Q36 112 25 118 Z', '#bfe6f2', OL, 3.5))
        s.save('beach/checkpoint_%s.svg' % ('up' if up else 'down'))
    # the exit: a beach hut door with a shell over it, 120 x 200
    s = SVG(120, 200)
    s.add(path('M10 196 L10 60 L60 14 L110 60 L110 196 Z', s.lin('#bfe6f2', '#8fcde6'), OL, 4))
    for x in (30, 50, 70, 90):
        s.add(line(x, 70, x, 190, '#a6d8ea', 3))
    s.add(path('M30 196 L30 94 Q30 70 60 70 Q90 70 90 94 L90 196 Z', s.rad('#fff8d8', '#f5c79a', 0.5, 0.45, 0.6), OL, 3.5))
    for k in range(5):
        a = math.radians(k * 72 - 90)
        s.add(star(60 + 16 * math.cos(a), 130 + 26 * math.sin(a), 5, '#fffbe0', None, ratio=0.4))
    s.add(path('M46 52 Q60 30 74 52 Z', '#ffc2dc', OL, 3))
    s.add(rect(4, 188, 112, 10, SAND, 5, OL, 3))
    s.save('beach/exit.svg')
    # props: a palm tree (200 x 300), a rock (140 x 80), a sand castle (160 x 120), a pier post (40 x 160)
    s = SVG(200, 300)
    for p in palm(90, 296, 250, 20, 1.3):
        s.add(p)
    s.save('beach/palm.svg')
    s = SVG(140, 80)
    s.add(path('M6 76 Q10 30 50 20 Q70 6 96 22 Q134 34 134 76 Z', s.lin('#d7cfe8', ROCK_S), OL, 4))
    s.add(path('M40 34 Q60 24 80 30', None, '#f0ebfa', 4))
    s.add(circle(100, 56, 4, '#fff6e6', OL, 1.5))
    s.save('beach/rock.svg')
    s = SVG(160, 120)
    s.add(rect(20, 50, 120, 66, SAND, 4, OL, 4))
    for x in (20, 60, 100):
        s.add(rect(x, 30, 40, 28, SAND_L, 3, OL, 3.5))
    s.add(rect(66, 80, 28, 36, SAND_D, 12, OL, 3))
    s.add(line(80, 30, 80, 8, OL, 3)); s.add(path('M80 8 L98 14 L80 20 Z', '#ff9cc4', OL, 2.5))
    s.save('beach/sand_castle.svg')
    s = SVG(40, 160)
    s.add(rect(8, 4, 24, 154, s.lin('#efcb9d', WOOD_S, 0, 0, 1, 0), 6, OL, 4))
    s.add(path('M8 40 Q20 48 32 40 M8 48 Q20 56 32 48', None, '#fff8ee', 3))
    s.save('beach/pier_post.svg')


def checkpoint_controller():
    """Low until the girl passes the flag, then raised (the checkpoint's "Raised"); the beach
    tileset's checkpoint tile starts it low and names this controller."""
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
    write_checkpoint_controller('BeachCheckpoint', 'beach')
    path_ = os.path.join(data, 'tilesets', 'beach_scenery.tsj')
    with open(path_, encoding='utf-8') as fh:
        tileset = json.load(fh)
    for t in tileset['tiles']:
        if t.get('type') == 'checkpoint':
            t['image'] = '../sprites/beach/checkpoint_down.svg'
            t['properties'] = [{'name': 'Animator.controller', 'type': 'string', 'value': 'BeachCheckpoint'}]
    with open(path_, 'w', encoding='utf-8') as fh:
        json.dump(tileset, fh, indent=1)
        fh.write('\n')


if __name__ == '__main__':
    checkpoint_controller()
    tiles()
    backgrounds()
    level_pieces()
