#!/usr/bin/env python3
"""Art of level 4-6, the toy castle: a tall tower of toy bricks with battlements and a pennant,
a stretch of battlemented wall, a stack of letter blocks, a pennant on a pole, and the hatch in
a tower's wall out of which the castle's rats drop, so the player sees where the next comes from.

    tools/art/level_4_6_props.py      writes data/sprites/sky/level_4_6/*.svg
                                      and data/tilesets/level_4_6_props.tsj
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SVG, OL, circle, line, poly, rect  # noqa: E402

DIR = 'sky/level_4_6/'
TILESET = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'tilesets',
                       'level_4_6_props.tsj')

BRICK = '#f2c6de'       # pastel pink toy bricks
BRICK_DARK = '#d9a3c4'
STONE = '#c9c2ef'       # lilac wall
STONE_DARK = '#a99fdc'
ROOF = '#8fb8ef'
FLAG = '#ffd27a'


def battlements(s, x0, x1, top, fill, size=40):
    """A row of merlons standing on `top` between x0 and x1."""
    n = max(1, int((x1 - x0) // (size * 2)))
    gap = (x1 - x0 - n * size) / max(1, n - 1) if n > 1 else 0
    for i in range(n):
        s.add(rect(x0 + i * (size + gap), top - size * 0.8, size, size * 0.8 + 6, fill, rx=4))


def bricks(s, x, y, w, h, dark, row=36):
    """Mortar lines of a brick wall inside the box."""
    k = 0
    yy = y + row
    while yy < y + h - 4:
        s.add(line(x + 6, yy, x + w - 6, yy, dark, 3))
        off = 0 if k % 2 == 0 else row
        for xx in range(int(x + 30 + off), int(x + w - 10), row * 2):
            s.add(line(xx, yy - row + 4, xx, yy - 4, dark, 3))
        yy += row
        k += 1


def tower():
    """200 x 520: a round-topped toy tower, battlements, a window and a pennant on its roof."""
    w, h = 200, 520
    s = SVG(w, h)
    s.add(line(100, 6, 100, 110, OL, 5))
    s.add(poly([(102, 10), (160, 26), (102, 44)], FLAG))
    s.add(poly([(30, 150), (100, 60), (170, 150)], s.lin('#b4d2f7', ROOF)))
    battlements(s, 18, 182, 186, BRICK, 34)
    s.add(rect(20, 180, 160, h - 184, s.lin('#f8d8ea', BRICK), rx=6))
    bricks(s, 20, 180, 160, h - 184, BRICK_DARK)
    s.add(rect(74, 250, 52, 76, '#5c4a6c', rx=26))
    s.add(circle(100, 420, 14, '#fff3b0'))
    s.save(DIR + 'toy_tower.svg')
    return w, h


def wall():
    """400 x 260: a stretch of battlemented castle wall with an arch."""
    w, h = 400, 260
    s = SVG(w, h)
    battlements(s, 6, 394, 70, STONE, 44)
    s.add(rect(6, 64, 388, h - 68, s.lin('#dcd6f7', STONE), rx=6))
    bricks(s, 6, 64, 388, h - 68, STONE_DARK, 40)
    s.add(rect(160, 140, 80, h - 140, '#6d5790', rx=40, sw=4))
    s.save(DIR + 'castle_wall.svg')
    return w, h


def blocks():
    """160 x 160: three letter blocks stacked, drawn as simple shapes on their faces."""
    w, h = 160, 160
    s = SVG(w, h)
    s.add(rect(6, 84, 70, 70, '#9fd8c4', rx=8))
    s.add(circle(41, 119, 16, '#fff8e0'))
    s.add(rect(84, 84, 70, 70, '#ffd27a', rx=8))
    s.add(poly([(119, 98), (137, 138), (101, 138)], '#fff8e0'))
    s.add(rect(45, 8, 70, 70, '#b9a8f0', rx=8))
    s.add(rect(64, 27, 32, 32, '#fff8e0', rx=4))
    s.save(DIR + 'toy_blocks.svg')
    return w, h


def pennant():
    """60 x 200: a pennant on a striped pole."""
    w, h = 60, 200
    s = SVG(w, h)
    s.add(rect(10, 10, 10, 186, '#fff8e0', rx=4))
    for y in (40, 80, 120, 160):
        s.add(line(11, y, 19, y - 8, '#f29bc4', 4))
    s.add(poly([(20, 14), (56, 30), (20, 48)], '#f29bc4'))
    s.add(circle(15, 8, 6, FLAG))
    s.save(DIR + 'pennant.svg')
    return w, h


def hatch():
    """100 x 100: a round hatch in a tower's wall, its little door swung open, a dark inside."""
    w, h = 100, 100
    s = SVG(w, h)
    s.add(circle(50, 50, 44, STONE, OL, 4))
    s.add(circle(50, 54, 30, '#3e3150', OL, 4))
    s.add(poly([(20, 54), (8, 20), (30, 30)], BRICK))
    s.add(circle(40, 56, 3, '#fff3b0', None, 0))
    s.add(circle(56, 56, 3, '#fff3b0', None, 0))
    s.save(DIR + 'rat_hatch.svg')
    return w, h


def tower_face():
    """500 x 640: the front of a tower of toy bricks that she stands on: its top 40 (the cloud
    she walks on) under a row of merlons, two windows, a door arch at its foot. A level
    stretches it over a tower block, its merlons standing up above the block's top."""
    w, h = 500, 640
    s = SVG(w, h)
    battlements(s, 8, 492, 48, BRICK, 56)
    s.add(rect(8, 40, 484, h - 44, s.lin('#f8d8ea', BRICK), rx=8))
    bricks(s, 8, 40, 484, h - 44, BRICK_DARK, 44)
    for x in (120, 340):
        s.add(rect(x, 150, 44, 70, '#5c4a6c', rx=22))
    s.add(rect(200, 470, 100, h - 474, '#6d5790', rx=50))
    s.add(circle(250, 360, 18, '#fff3b0'))
    s.save(DIR + 'tower_face.svg')
    return w, h


# Tile order of the tileset; the level script names them by these constants.
def main():
    props = [('toy_tower', *tower()), ('castle_wall', *wall()), ('toy_blocks', *blocks()),
             ('pennant', *pennant()), ('tower_face', *tower_face())]
    hatch()
    tiles = []
    for i, (name, w, h) in enumerate(props):
        tiles.append({"id": i, "image": f"../sprites/{DIR}{name}.svg", "imageheight": h, "imagewidth": w,
                      "properties": [{"name": "sortingOrder", "type": "int", "value": -20}]})
    ts = {"columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1}, "margin": 0,
          "name": "level_4_6_props", "spacing": 0, "tilecount": len(tiles), "tiledversion": "1.8.2",
          "tileheight": max(p[2] for p in props), "tilewidth": max(p[1] for p in props), "tiles": tiles,
          "type": "tileset", "version": "1.8"}
    with open(TILESET, 'w', encoding='utf-8') as fh:
        json.dump(ts, fh, indent=1)
        fh.write('\n')


if __name__ == '__main__':
    main()
