#!/usr/bin/env python3
"""Drawn-only frame of the swings of level 3-6: two chimneys standing on the roofs on either
side of a street, a wooden beam laid across their tops and the iron ring in its middle that
the swing hangs from, in the night's style (plum outlines, the houses' lilac bricks).

    tools/art/level_3_6_props.py      writes data/sprites/night/level_3_6/*.svg
                                      and data/tilesets/level_3_6_props.tsj

The picture is 13 units wide and 3.6 high: its chimneys stand on its bottom edge, 0.4 in from
its sides, and the ring sits at the middle of its top; a level places it over a street 11 wide
and stretches its height to the swing's pivot.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SVG, OL, circle, line, rect, write_props_tileset  # noqa: E402

DIR = 'night/level_3_6/'
TILESET = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'tilesets',
                       'level_3_6_props.tsj')

BRICK = '#8e83c2'
BRICK_DARK = '#7a6bb0'
BEAM = '#8f6fa8'
RING = '#ffe08a'
W, H = 1300, 360


def chimney(s, x):
    """A chimney 80 wide standing on the bottom edge at x (its left side), its cap under the beam."""
    top = 40
    s.add(rect(x, top, 80, H - top, BRICK, rx=4))
    for k, y in enumerate(range(top + 40, H - 10, 44)):
        off = 0 if k % 2 == 0 else 20
        s.add(line(x + 20 + off, y, x + 40 + off, y, BRICK_DARK, 3))
    s.add(rect(x - 8, top - 6, 96, 22, BRICK_DARK, rx=5))


def frame():
    s = SVG(W, H)
    chimney(s, 40)
    chimney(s, W - 120)
    s.add(rect(20, 8, W - 40, 26, s.lin('#a48abb', BEAM), rx=8))
    for x in (140, 400, 900, 1160):
        s.add(circle(x, 21, 4, '#6d5790', None, 0))
    s.add(circle(W / 2, 34, 12, RING, OL, 4))
    s.save(DIR + 'swing_frame.svg')


# Tile order of the tileset; the level script names them by these constants.
PROPS = [('swing_frame', W, H)]


def tileset():
    write_props_tileset(TILESET, 'level_3_6_props', [(DIR + name, w, h, -10) for name, w, h in PROPS])


def main():
    frame()
    tileset()


if __name__ == '__main__':
    main()
