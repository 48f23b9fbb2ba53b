#!/usr/bin/env python3
"""World 2's look under the sea: sand floor tiles, coral ledges and a rock wall, deep water
with light falling through it, far and near sea floors with weeds and rocks, drifting
bubbles and a jellyfish, a bouncy sponge, the checkpoint buoy, the exit (a door in a
sunken arch) and props (tall weeds, a shell, coral, a rock, a sunken ship); then the two
tilesets that the level kit reads.

    python3 tools/art/world_sea.py   # writes data/sprites/sea_world/*.svg, data/tilesets/sea*.tsj

Same style as the meadow and the beach: plum outlines, pastel fills with one shading tone;
tiles and layers repeat seamlessly left to right.
"""
import json
import math
import os

from common import *

SAND = '#e9dcb4'; SAND_S = '#d2c296'; SAND_L = '#f5ecd0'; SAND_D = '#b8a97e'
ROCK = '#9fa6cf'; ROCK_S = '#7f86b4'; ROCK_L = '#c3c8e6'
CORAL = '#ff9fb8'; CORAL_S = '#e77c9c'; CORAL_L = '#ffc6d6'
WEED = '#8fd6a4'; WEED_S = '#5fb287'
DEEP = '#3d78b0'; MID = '#5f9fd0'; SHALLOW = '#9fd6ea'
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')
TILESETS = os.path.join(DATA, 'tilesets')


def tiles():
    # floor top: rippled sand, a pebble and a tiny shell; the same at x = 0 and 100
    s = SVG(100, 100)
    s.add(rect(-4, 10, 108, 96, SAND, 0, None))
    for (x, y, r) in ((22, 56, 4.5), (70, 72, 5.5), (46, 88, 3.5), (88, 40, 3)):
        s.add(ellipse(x, y, r * 1.4, r, SAND_S, None))
    s.add(rect(-4, 0, 108, 18, s.lin(SAND_L, SAND), 0, None))
    s.add(path('M-2 30 Q12 24 25 30 T50 30 T75 30 T102 30', None, SAND_D, 2.5))
    s.add(line(-2, 2, 102, 2, OL, 4))
    s.add(path('M30 10 q5 -8 10 0 z', '#ffd0e0', OL, 2))
    s.add(ellipse(76, 10, 6, 4, ROCK_L, OL, 1.5))
    s.save('sea_world/ground_top.svg')
    s = SVG(100, 100)
    s.add(rect(-2, -2, 104, 104, SAND, 0, None))
    for (x, y, r) in ((20, 22, 4.5), (68, 40, 5.5), (40, 70, 4), (86, 84, 3), (10, 60, 2.5)):
        s.add(ellipse(x, y, r * 1.4, r, SAND_S, None))
    s.add(circle(55, 15, 1.8, SAND_D, None)); s.add(circle(28, 90, 1.8, SAND_D, None))
    s.save('sea_world/ground_fill.svg')
    for side in ('left', 'right'):
        s = SVG(100, 100)
        parts = [path('M30 0 L104 0 L104 104 L6 104 L6 30 Q6 0 30 0 Z', SAND, None)]
        for (x, y, r) in ((30, 56, 4.5), (70, 72, 5.5), (46, 90, 3.5), (86, 44, 3)):
            parts.append(ellipse(x, y, r * 1.4, r, SAND_S, None))
        parts.append(path('M30 0 L104 0 L104 18 L8 18 Q10 0 30 0 Z', SAND_L, None))
        parts.append(path('M102 30 Q88 24 75 30 T50 30 T24 30 Q12 28 8 34', None, SAND_D, 2.5))
        parts.append(path('M102 2 L30 2 Q8 2 8 30 L8 102', None, OL, 4))
        s.add(g(parts, 'translate(100 0) scale(-1 1)' if side == 'right' else None))
        s.save('sea_world/ground_%s.svg' % side)
    # rock wall: a blue-grey block with barnacles and a strand of weed
    s = SVG(100, 100)
    s.add(rect(3, 3, 94, 94, s.lin(ROCK_L, ROCK_S), 16, OL, 4))
    s.add(path('M16 16 Q40 10 70 16', None, '#e4e7f7', 5))
    s.add(path('M10 54 Q50 46 90 56 M46 54 L40 90 M30 16 L36 52 M70 18 L64 54', None, '#6f76a4', 3))
    for (x, y) in ((78, 78), (22, 76), (82, 32)):
        s.add(circle(x, y, 4, '#f4f0ff', OL, 1.5))
    s.save('sea_world/wall.svg')
    # coral ledge pieces 100 x 40: a pink coral shelf with polyps
    for kind in ('left', 'middle', 'right'):
        s = SVG(100, 40)
        x0 = 6 if kind == 'left' else -4
        x1 = 94 if kind == 'right' else 104
        s.add(rect(x0, 6, x1 - x0, 22, s.lin(CORAL_L, CORAL), 9 if kind != 'middle' else 0, None))
        s.add(path('M%s 6 L%s 6 M%s 28 L%s 28' % (f(x0), f(x1), f(x0), f(x1)), None, OL, 4))
        if kind == 'left':
            s.add(path('M15 6 Q6 6 6 17 Q6 28 15 28', None, OL, 4))
        if kind == 'right':
            s.add(path('M85 6 Q94 6 94 17 Q94 28 85 28', None, OL, 4))
        for x in (22, 50, 78):
            s.add(circle(x, 17, 3.5, CORAL_S, None))
        for x in (36, 64):
            s.add(path('M%s 28 q-4 6 0 10 q4 -4 0 -10' % f(x), CORAL_S, OL, 2.5))
        s.save('sea_world/platform_%s.svg' % kind)


def weed(x, base, h, sway=10, w=12, fill=WEED):
    """One strand of weed rooted at (x, base), `h` tall, waving."""
    d = 'M%s %s ' % (f(x - w / 2), f(base))
    n = 4
    for k in range(1, n + 1):
        y = base - h * k / n
        d += 'Q%s %s %s %s ' % (f(x - w / 2 + (sway if k % 2 else -sway)), f(y + h / n / 2), f(x - w / 2 * (1 - k / n)), f(y))
    for k in range(n - 1, -1, -1):
        y = base - h * k / n
        d += 'Q%s %s %s %s ' % (f(x + w / 2 + (sway if k % 2 == 0 else -sway)), f(y - h / n / 2), f(x + w / 2 * (1 - k / n)), f(y))
    return path(d + 'Z', fill, OL, 3)


def backgrounds():
    # the water band 1000 x 600: light at the top, deep below, soft rays; vertical only
    s = SVG(1000, 600)
    s.add(rect(-2, -2, 1004, 604, s.lin(SHALLOW, DEEP, stops=[(0, SHALLOW), (0.5, MID), (1, DEEP)]), 0, None))
    for (x, w) in ((120, 70), (360, 110), (610, 60), (820, 90)):
        s.add(path('M%s 0 L%s 0 L%s 600 L%s 600 Z' % (f(x), f(x + w), f(x + w * 2.2 + 60), f(x + 60)), '#ffffff', None, op=0.1))
    for k in range(5):
        s.add(path('M%s 18 q25 -10 50 0 q25 10 50 0' % f(k * 220 + 20), None, '#e8fbff', 3, op=0.6))
    s.save('sea_world/sky.svg')
    # far layer 1200 x 350: a distant reef, pale and blue
    s = SVG(1200, 350)
    N = 96
    pts = [(1200 * k / N, 210 - 45 * math.cos(2 * math.pi * 2 * k / N) - 25 * math.cos(2 * math.pi * 5 * k / N + 1.1))
           for k in range(N + 1)]
    d = 'M-2 352 L-2 %s ' % f(pts[0][1]) + ' '.join('L%s %s' % (f(x), f(y)) for x, y in pts) + ' L1202 %s L1202 352 Z' % f(pts[-1][1])
    for k in (10, 40, 75):
        x, y = pts[k]
        s.add(weed(x, y + 10, 90, 8, 14, '#7fb8c8'))
    s.add(path(d, s.lin('#7fb0d4', '#5d90c0'), None))
    s.add(path('M-2 %s ' % f(pts[0][1]) + ' '.join('L%s %s' % (f(x), f(y)) for x, y in pts) + ' L1202 %s' % f(pts[-1][1]),
               None, OL, 3, op=0.35))
    for (k, r) in ((24, 30), (58, 22), (88, 26)):
        x, y = pts[k]
        s.add(ellipse(x, y + 8, r * 1.4, r, '#8fa0cc', OL, 3, op=0.6))
    s.save('sea_world/far_floor.svg')
    # near layer 1000 x 300: rocks and weeds on a sandy slope, seamless left to right
    s = SVG(1000, 300)
    N = 80
    pts = [(1000 * k / N, 190 - 30 * math.cos(2 * math.pi * 2 * k / N) - 14 * math.cos(2 * math.pi * 4 * k / N + 0.7))
           for k in range(N + 1)]
    d = 'M-2 302 L-2 %s ' % f(pts[0][1]) + ' '.join('L%s %s' % (f(x), f(y)) for x, y in pts) + ' L1002 %s L1002 302 Z' % f(pts[-1][1])
    for (k, h) in ((6, 130), (9, 100), (36, 150), (40, 110), (64, 120)):
        x, y = pts[k]
        s.add(weed(x, y + 12, h, 10, 16, '#7fc7a0'))
    s.add(path(d, s.lin('#c9d6c8', '#a9b8b4'), None))
    s.add(path('M-2 %s ' % f(pts[0][1]) + ' '.join('L%s %s' % (f(x), f(y)) for x, y in pts) + ' L1002 %s' % f(pts[-1][1]),
               None, OL, 4, op=0.5))
    for (k, r) in ((22, 26), (25, 16), (52, 22), (74, 18)):
        x, y = pts[k]
        s.add(ellipse(x, y + 6, r * 1.3, r, s.lin(ROCK_L, ROCK_S), OL, 3))
    s.save('sea_world/near_floor.svg')
    # drifting pieces: two clusters of bubbles and a jellyfish
    for nm, W, H, seed in (('bubbles_0', 300, 120, 3), ('bubbles_2', 400, 140, 7)):
        s = SVG(W, H)
        for k in range(9):
            x = 20 + (W - 40) * ((k * seed * 37) % 100) / 100.0
            y = 20 + (H - 40) * ((k * 53 + seed * 11) % 100) / 100.0
            r = 6 + (k * seed) % 10
            s.add(circle(x, y, r, '#ffffff', OL, 2.5, op=0.55))
            s.add(circle(x - r * 0.35, y - r * 0.35, r * 0.25, '#ffffff', None))
        s.save('sea_world/%s.svg' % nm)
    s = SVG(240, 100)
    s.add(path('M90 50 Q90 8 120 8 Q150 8 150 50 Q135 44 120 50 Q105 44 90 50 Z', s.lin('#f3d6ff', '#d7a8f0'), OL, 3.5))
    for k in range(4):
        x = 97 + k * 15
        s.add(path('M%s 50 q-6 12 0 22 q6 10 0 22' % f(x), None, '#c99ae6', 3))
    s.add(circle(110, 28, 3, '#ffffff', None))
    s.save('sea_world/jelly_1.svg')


def level_pieces():
    # the bouncy sponge 120 x 100: a yellow sea sponge with holes
    s = SVG(120, 100)
    s.add(path('M14 96 Q8 50 22 24 Q40 6 60 14 Q82 4 98 22 Q114 50 106 96 Z', s.lin('#fff1a8', '#f2d36a'), OL, 4))
    for (x, y, r) in ((36, 40, 7), (64, 30, 6), (84, 52, 8), (48, 68, 6), (78, 80, 5), (28, 78, 5)):
        s.add(ellipse(x, y, r, r * 1.2, '#e2b94e', OL, 2))
    s.save('sea_world/sponge_0.svg')
    # the checkpoint, 60 x 140: a striped buoy on a chain from an anchor stone, grey until the
    # girl swims past it, then pink and glowing with a string of bubbles
    for lit in (False, True):
        s = SVG(60, 140)
        s.add(ellipse(30, 132, 20, 7, ROCK, OL, 3))
        s.add(path('M30 126 L30 70', None, OL, 3))
        for y in (120, 108, 96, 84):
            s.add(ellipse(30, y, 3, 5, None, OL, 2))
        if lit:
            s.add(circle(30, 40, 29, '#fff3c4', None, op=0.45))
        body = 'M8 44 Q8 10 30 10 Q52 10 52 44 Q52 70 30 70 Q8 70 8 44 Z'
        s.add(path(body, '#fff8ee' if lit else '#d9d6e8', OL, 3.5))
        s.add(path('M9 32 L51 32 L52 48 L8 48 Z', '#ff9fb8' if lit else '#a9a4c4', None))
        s.add(path(body, None, OL, 3.5))
        s.add(circle(22, 22, 4, '#ffffff' if lit else '#eeeaf6', None))
        if lit:
            for (x, y, r) in ((54, 22, 2.6), (50, 10, 2), (55, 4, 1.5)):
                s.add(circle(x, y, r, '#e8f6ff', OL, 1.5))
        s.save('sea_world/checkpoint_%s.svg' % ('up' if lit else 'down'))
    # the exit: a glowing door in a sunken stone arch hung with weed, 120 x 200
    s = SVG(120, 200)
    s.add(path('M6 196 L6 70 Q6 10 60 10 Q114 10 114 70 L114 196 Z', s.lin(ROCK_L, ROCK_S), OL, 4))
    s.add(path('M26 196 L26 86 Q26 36 60 36 Q94 36 94 86 L94 196 Z', s.rad('#fffbe0', '#f5c79a', 0.5, 0.45, 0.6), OL, 3.5))
    for k in range(5):
        a = math.radians(k * 72 - 90)
        s.add(star(60 + 16 * math.cos(a), 120 + 26 * math.sin(a), 5, '#fffbe0', None, ratio=0.4))
    s.add(weed(14, 110, 60, 5, 8))
    s.add(weed(106, 130, 70, 5, 8))
    s.add(circle(60, 22, 6, '#ffd0e0', OL, 2.5))
    s.add(rect(2, 188, 116, 10, SAND, 5, OL, 3))
    s.save('sea_world/exit.svg')
    # props: tall weeds (80 x 240), a shell (80 x 50), coral (140 x 120), a rock (140 x 90),
    # a sunken ship (500 x 240)
    s = SVG(80, 240)
    s.add(weed(26, 238, 220, 10, 16))
    s.add(weed(52, 238, 170, 9, 14, WEED_S))
    s.save('sea_world/weed_tall.svg')
    s = SVG(80, 50)
    s.add(path('M8 46 Q40 -10 72 46 Z', s.lin('#ffe0ec', '#f5a6c8'), OL, 3.5))
    for k in range(5):
        s.add(line(40, 44, 14 + k * 13, 46 - 30 * math.sin(math.pi * (k + 0.5) / 5), '#e98ab3', 2.5))
    s.add(rect(32, 40, 16, 8, '#f5a6c8', 3, OL, 2.5))
    s.save('sea_world/shell.svg')
    s = SVG(140, 120)
    for (x0, h, lean) in ((40, 90, -20), (70, 110, 5), (100, 80, 22)):
        s.add(limb(70, 116, x0 + lean, 116 - h, CORAL, w=14, ow=3, mid=(x0, 116 - h * 0.5)))
        s.add(circle(x0 + lean, 116 - h, 8, CORAL_L, OL, 3))
    s.add(ellipse(70, 114, 40, 6, CORAL_S, OL, 3))
    s.save('sea_world/coral.svg')
    s = SVG(140, 90)
    s.add(path('M6 86 Q10 36 50 24 Q70 8 96 24 Q134 36 134 86 Z', s.lin(ROCK_L, ROCK_S), OL, 4))
    s.add(path('M40 38 Q60 28 80 34', None, '#e4e7f7', 4))
    s.add(weed(112, 86, 40, 4, 8))
    s.add(circle(100, 62, 4, '#f4f0ff', OL, 1.5))
    s.save('sea_world/rock.svg')
    s = SVG(500, 240)
    s.add(path('M20 150 L470 120 Q460 200 400 232 L90 236 Q40 210 20 150 Z', s.lin('#c79a7a', '#9c7258'), OL, 4))
    for x in (110, 190, 270, 350):
        s.add(circle(x, 180, 14, '#4f7fae', OL, 3))
    s.add(path('M60 160 L440 134', None, '#e0b895', 4))
    s.add(line(260, 140, 300, 20, OL, 6))
    s.add(path('M300 20 L270 90 L230 60 Z', '#e9e2d4', OL, 3, op=0.8))
    s.add(weed(150, 236, 70, 6, 10)); s.add(weed(420, 228, 60, 6, 10))
    s.save('sea_world/ship.svg')


def tile(i, image, w, h, cls=None, props=None):
    t = {"id": i, "image": "../sprites/sea_world/%s.svg" % image, "imageheight": h, "imagewidth": w}
    if cls:
        t["type"] = cls
    if props:
        t["properties"] = props
    return t


def tilesets():
    solid = [{"name": "solid", "type": "bool", "value": True}]
    ground = [tile(i, n, 100, 40 if n.startswith('platform') else 100, props=solid) for i, n in enumerate(
        ('ground_top', 'ground_left', 'ground_right', 'ground_fill', 'wall',
         'platform_left', 'platform_middle', 'platform_right'))]

    def order(n):
        return [{"name": "sortingOrder", "type": "int", "value": n}]
    drift = order(-95) + [{"name": "color", "type": "color", "value": "#b4ffffff"}]
    scenery = [tile(0, 'sky', 1000, 600, 'sky_band'), tile(1, 'far_floor', 1200, 350, props=order(-90)),
               tile(2, 'near_floor', 1000, 300, props=order(-80)),
               tile(3, 'bubbles_0', 300, 120, props=drift), tile(4, 'jelly_1', 240, 100, props=drift),
               tile(5, 'bubbles_2', 400, 140, props=drift),
               tile(6, 'sponge_0', 120, 100, 'cogumelo'), tile(7, 'checkpoint_down', 60, 140, 'checkpoint',
                    props=[{'name': 'Animator.controller', 'type': 'string', 'value': 'SeaCheckpoint'}]),
               tile(8, 'exit', 120, 200, 'exit'),
               tile(9, 'weed_tall', 80, 240, props=order(-10)), tile(10, 'shell', 80, 50, props=order(-10)),
               tile(11, 'coral', 140, 120, props=order(-10)), tile(12, 'rock', 140, 90, props=order(-10)),
               tile(13, 'ship', 500, 240, props=order(-30))]
    for name, tiles_, tw, th in (('sea', ground, 100, 100), ('sea_scenery', scenery, 1200, 600)):
        ts = {"columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1}, "margin": 0,
              "name": name, "spacing": 0, "tilecount": len(tiles_), "tiledversion": "1.8.2", "tileheight": th,
              "tilewidth": tw, "tiles": tiles_, "type": "tileset", "version": "1.8"}
        with open(os.path.join(TILESETS, name + '.tsj'), 'w', encoding='utf-8') as fh:
            json.dump(ts, fh, indent=1)
            fh.write('\n')


def checkpoint_controller():
    """Down until the girl passes the buoy, then lit."""
    write_checkpoint_controller('SeaCheckpoint', 'sea_world')


if __name__ == '__main__':
    checkpoint_controller()
    tiles()
    backgrounds()
    level_pieces()
    tilesets()
