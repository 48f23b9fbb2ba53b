#!/usr/bin/env python3
"""Drawn-only meadow props of level 1-1: flower clumps, a picket fence, the garden gate the
girl starts beside, a bush and a little signpost, in the style of the meadow (plum outlines,
pastel fills, one shading tone).

    tools/art/level_1_1_props.py      writes data/sprites/world/level_1_1/*.svg
                                      and data/tilesets/level_1_1_props.tsj

Every picture stands on its bottom edge, so a prop placed on the ground sits on the grass.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SVG, OL, circle, ellipse, f, line, path, poly, rect, write_props_tileset  # noqa: E402

DIR = 'world/level_1_1/'
TILESET = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'tilesets',
                       'level_1_1_props.tsj')

LEAF = '#7cc46a'
LEAF_DARK = '#5fa653'
WOOD = '#f6e6cc'
WOOD_SHADE = '#e0c8a4'


def flower(s, x, base, h, petal, centre='#ffe08a', r=9):
    """A stalk from (x, base) up h, with a round flower of five petals at its top."""
    top = base - h
    s.add(path('M%s %s Q%s %s %s %s' % (f(x), f(base), f(x - 4), f(base - h / 2), f(x), f(top)), None, LEAF_DARK, 3.5))
    s.add(ellipse(x + 7, base - h * 0.45, 7, 3.5, LEAF, OL, 2.5, rot=-30))
    for k in range(5):
        a = math.radians(k * 72 - 90)
        s.add(circle(x + math.cos(a) * r * 0.8, top + math.sin(a) * r * 0.8, r * 0.62, petal, OL, 2.5))
    s.add(circle(x, top, r * 0.45, centre, OL, 2.5))


def flowers(name, petals):
    s = SVG(120, 70)
    s.add(ellipse(60, 64, 54, 8, LEAF, OL, 3))
    for i, (x, h, colour) in enumerate(zip((22, 48, 74, 98), (34, 48, 30, 42), petals)):
        flower(s, x, 62, h, colour, r=8 + (i % 2) * 2)
    for x in (10, 36, 62, 88, 110):
        s.add(path('M%s 62 q3 -12 6 0 q3 -10 6 0' % f(x - 6), LEAF, OL, 2.5))
    s.save(DIR + name + '.svg')


def fence():
    s = SVG(200, 80)
    rail = s.lin(WOOD, WOOD_SHADE)
    s.add(rect(0, 30, 200, 12, rail, 5, OL, 3.5))
    s.add(rect(0, 56, 200, 12, rail, 5, OL, 3.5))
    for k in range(5):
        x = 10 + 40 * k
        s.add(poly([(x, 78), (x, 16), (x + 10, 4), (x + 20, 16), (x + 20, 78)], s.lin(WOOD, WOOD_SHADE, 0, 0, 1, 0), OL, 3.5))
    for x in (30, 110, 170):
        s.add(path('M%s 78 q3 -14 6 0 q3 -11 6 0' % f(x), LEAF, OL, 2.5))
    s.save(DIR + 'fence.svg')


def gate():
    """The garden gate: two posts with rose-pink caps and an arch of leaves and little flowers."""
    s = SVG(220, 240)
    wood = s.lin(WOOD, WOOD_SHADE, 0, 0, 1, 0)
    s.add(path('M26 84 Q110 -6 194 84', None, OL, 26))
    s.add(path('M26 84 Q110 -6 194 84', None, LEAF, 19))
    for k, (x, y) in enumerate(((44, 62), (74, 40), (110, 32), (146, 40), (176, 62))):
        s.add(circle(x, y, 8, ('#ffb8d6', '#fff4a0', '#c9b8ff')[k % 3], OL, 2.5))
        s.add(circle(x, y, 3, '#ffe08a', None))
    for x in (14, 182):
        s.add(rect(x, 76, 24, 164, wood, 6, OL, 4))
        s.add(ellipse(x + 12, 76, 16, 9, '#ff9cc4', OL, 3.5))
    # The two wings stand open, so the way through is plain.
    for x0, x1 in ((38, 70), (182, 150)):
        for y in (130, 200):
            s.add(line(x0, y, x1, y + 6, OL, 9))
            s.add(line(x0, y, x1, y + 6, WOOD, 5))
        for x in (x0 + (x1 - x0) * 0.33, x0 + (x1 - x0) * 0.75):
            s.add(line(x, 120, x, 226, OL, 9))
            s.add(line(x, 120, x, 226, WOOD, 5))
    s.add(path('M4 240 q6 -18 12 0 q6 -14 12 0', LEAF, OL, 2.5))
    s.add(path('M192 240 q6 -18 12 0 q6 -14 12 0', LEAF, OL, 2.5))
    s.save(DIR + 'gate.svg')


def bush():
    s = SVG(160, 90)
    green = s.lin('#a8e08e', LEAF)
    s.add(path('M8 88 Q0 52 34 48 Q40 14 78 20 Q110 6 126 38 Q158 40 152 88 Z', green, OL, 4))
    s.add(path('M40 62 q12 -10 24 0 M92 50 q12 -10 24 0', None, LEAF_DARK, 3))
    for x, y, c in ((46, 38, '#ffb8d6'), (96, 30, '#fff4a0'), (128, 58, '#ffb8d6'), (70, 66, '#ffffff')):
        s.add(circle(x, y, 5, c, OL, 2.2))
    s.save(DIR + 'bush.svg')


def sign():
    """A signpost with a plain arrow pointing right: no words, a child reads the arrow."""
    s = SVG(90, 120)
    wood = s.lin(WOOD, WOOD_SHADE, 0, 0, 1, 0)
    s.add(rect(38, 40, 14, 80, wood, 4, OL, 3.5))
    s.add(poly([(6, 14), (62, 14), (84, 34), (62, 54), (6, 54)], s.lin('#fff3e2', WOOD_SHADE), OL, 4))
    s.add(poly([(20, 30), (46, 30), (46, 22), (62, 34), (46, 46), (46, 38), (20, 38)], '#ff9cc4', OL, 2.5))
    s.add(path('M22 120 q5 -14 10 0 q5 -11 10 0 M50 120 q5 -14 10 0', LEAF, OL, 2.5))
    s.save(DIR + 'sign.svg')


# Tile order of the tileset; the level script names them by these constants.
PROPS = [('flowers_0', 120, 70), ('flowers_1', 120, 70), ('fence', 200, 80), ('gate', 220, 240),
         ('bush', 160, 90), ('sign', 90, 120)]


def tileset():
    write_props_tileset(TILESET, 'level_1_1_props', [(DIR + name, w, h, -5 if name in ('gate', 'fence', 'bush') else 2) for name, w, h in PROPS])


def main():
    flowers('flowers_0', ('#ffb8d6', '#fff4a0', '#c9b8ff', '#ffffff'))
    flowers('flowers_1', ('#ffd0a8', '#ffb8d6', '#ffffff', '#c9b8ff'))
    fence()
    gate()
    bush()
    sign()
    tileset()


if __name__ == '__main__':
    main()
