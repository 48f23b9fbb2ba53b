#!/usr/bin/env python3
"""Drawn-only river of level 3-5: a block of dark moonlit water that fills a gap in the forest
floor up to its ripples, in the night's style (plum outlines, deep blues, pale moon glints on
the ripples).

    tools/art/level_3_5_props.py      writes data/sprites/night/level_3_5/*.svg
                                      and data/tilesets/level_3_5_props.tsj

The picture is two units wide so that pieces placed side by side make one river; its ripples
are at the top edge, its body reaches down to the picture's bottom.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SVG, OL, f, path, wave_edge, write_props_tileset  # noqa: E402

DIR = 'night/level_3_5/'
TILESET = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'tilesets',
                       'level_3_5_props.tsj')

WATER_TOP = '#5a6fb8'
WATER_DEEP = '#262a5c'
GLINT = '#e6e9ff'


def river(name, h):
    s = SVG(200, h)
    body = s.lin(WATER_TOP, WATER_DEEP)
    top = 12
    s.add(path(wave_edge(200, top, 5, 4) + ' L200 %s L0 %s Z' % (h, h), body, None, 0, op=0.95))
    s.add(path(wave_edge(200, top, 5, 4), None, OL, 4))
    # The moon's path on the water: short pale strokes, shorter and fainter with depth.
    for k, (x, y, w, op) in enumerate(((30, 0.22, 22, 0.8), (105, 0.3, 28, 0.7), (160, 0.2, 18, 0.8),
                                       (70, 0.45, 16, 0.5), (135, 0.55, 14, 0.4), (45, 0.7, 10, 0.3))):
        if y * h > top + 8:
            s.add(path('M%s %s h%s' % (f(x - w / 2), f(y * h), f(w)), None, GLINT, 3, op=op))
    s.save(DIR + name + '.svg')


# Tile order of the tileset; the level script names them by these constants.
PROPS = [('river', 200, 200)]


def tileset():
    write_props_tileset(TILESET, 'level_3_5_props', [(DIR + name, w, h, 6) for name, w, h in PROPS])


def main():
    for name, _, h in PROPS:
        river(name, h)
    tileset()


if __name__ == '__main__':
    main()
