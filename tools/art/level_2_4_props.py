#!/usr/bin/env python3
"""Art of level 2-4, the deep current: the weed-covered rock slabs that the current carries up
and down (the jaws of the gates and the cave's door), the dark water of a trench that drops
away into the deep, and the faint streaks that show where the current runs. Same style as the
sea look (tools/art/world_sea.py): plum outlines, pastel blue-grey rock, green weed.

    tools/art/level_2_4_props.py      writes data/sprites/sea/level_2_4/*.svg
                                      and data/tilesets/level_2_4_props.tsj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SVG, OL, circle, ellipse, f, path, rect, write_props_tileset  # noqa: E402

DIR = 'sea/level_2_4/'
TILESET = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'tilesets',
                       'level_2_4_props.tsj')

ROCK = '#9aa2cc'; ROCK_S = '#737aa8'; ROCK_L = '#c3c8e6'
WEED = '#8fd6a4'; WEED_S = '#5fb287'
DEEP = '#1f3f6e'; DARK = '#2c5485'


def strand(x, base, h, up, sway=7, w=10):
    """A strand of weed growing from the edge at `base`, up (towards smaller y) or down."""
    sgn = -1 if up else 1
    d = 'M%s %s ' % (f(x - w / 2), f(base))
    n = 3
    for k in range(1, n + 1):
        y = base + sgn * h * k / n
        d += 'Q%s %s %s %s ' % (f(x - w / 2 + (sway if k % 2 else -sway)), f(y - sgn * h / n / 2), f(x - w / 2 * (1 - k / n)), f(y))
    for k in range(n - 1, -1, -1):
        y = base + sgn * h * k / n
        d += 'Q%s %s %s %s ' % (f(x + w / 2 + (sway if k % 2 == 0 else -sway)), f(y + sgn * h / n / 2), f(x + w / 2 * (1 - k / n)), f(y))
    return path(d + 'Z', WEED, OL, 3)


def slab():
    """A rock slab 1.4 wide and 2 high, weed on its top and bottom, barnacles on its face."""
    w, h = 140, 200
    s = SVG(w, h)
    for x in (30, 72, 110):
        s.add(strand(x, 14, 22, True))
        s.add(strand(x + 8, h - 14, 20, False))
    s.add(rect(4, 10, w - 8, h - 20, s.lin(ROCK_L, ROCK_S, 0, 0, 1, 1), 22, OL, 4))
    s.add(path('M20 30 Q60 20 112 30', None, '#e4e7f7', 5))
    s.add(path('M14 100 Q60 90 126 104 M58 100 L50 170 M40 34 L48 96 M96 36 L90 100', None, '#6a719f', 3))
    for (x, y, r) in ((104, 150, 7), (30, 130, 5.5), (110, 64, 5)):
        s.add(circle(x, y, r, '#eef0ff', OL, 2))
        s.add(circle(x, y, r * 0.35, ROCK_S, None, 0))
    s.save(DIR + 'slab.svg')


def trench():
    """The dark water of a trench, two units wide: light at the rim, near black below."""
    s = SVG(200, 200)
    s.add(rect(0, 0, 200, 200, s.lin(DARK, DEEP, stops=[(0, '#3f6f9f'), (0.35, DARK), (1, DEEP)]), 0, None, 0, op=0.95))
    for (x, y, r) in ((40, 60, 4), (150, 110, 3), (95, 160, 2.5)):
        s.add(circle(x, y, r, '#9fc4e6', None, 0, op=0.5))
    s.save(DIR + 'trench.svg')


def current():
    """Faint swirls of the current, drawn in the water beside the slabs."""
    s = SVG(200, 100)
    for (y, x0, x1) in ((24, 10, 150), (52, 40, 190), (80, 0, 120)):
        s.add(path('M%s %s Q%s %s %s %s T%s %s' % (f(x0), f(y), f(x0 + (x1 - x0) / 4), f(y - 10),
                                                  f(x0 + (x1 - x0) / 2), f(y), f(x1), f(y)), None, '#e8f4ff', 4, op=0.45))
    s.add(ellipse(170, 30, 6, 6, None, '#e8f4ff', 3, op=0.45))
    s.save(DIR + 'current.svg')


# Tile order of the tileset; the level script names them by these constants.
PROPS = [('trench', 200, 200, -2), ('current', 200, 100, -3)]


def tileset():
    write_props_tileset(TILESET, 'level_2_4_props', [(DIR + name, w, h, order) for name, w, h, order in PROPS])


def main():
    slab()
    trench()
    current()
    tileset()


if __name__ == '__main__':
    main()
