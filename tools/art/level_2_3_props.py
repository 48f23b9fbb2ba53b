#!/usr/bin/env python3
"""Drawn-only sea of level 2-3: a block of open sea that fills a pit up to its waves, and the
shallow water of a sandy trench, in the beach's style (plum outlines, pastel blues, white
foam on the crests).

    tools/art/level_2_3_props.py      writes data/sprites/beach/level_2_3/*.svg
                                      and data/tilesets/level_2_3_props.tsj

Each picture is two units wide so that pieces placed side by side make one sea; its crests
are at the top edge, its body reaches down to the picture's bottom.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SVG, OL, circle, f, path, wave_edge, write_props_tileset  # noqa: E402

DIR = 'beach/level_2_3/'
TILESET = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'tilesets',
                       'level_2_3_props.tsj')

SEA_TOP = '#9fdcf0'
SEA_DEEP = '#5fa9d6'
FOAM = '#ffffff'


def sea(name, h, deep):
    s = SVG(200, h)
    body = s.lin(SEA_TOP, deep)
    top = 14
    s.add(path(wave_edge(200, top, 8, 4) + ' L200 %s L0 %s Z' % (h, h), body, None, 0, op=0.92))
    s.add(path(wave_edge(200, top, 8, 4), None, OL, 4))
    for k in range(4):
        x = 25 + k * 50
        s.add(path('M%s %s q6 -7 12 0' % (f(x - 6), f(top - 3)), None, FOAM, 3.5))
    for k, (x, y) in enumerate(((40, 0.45), (120, 0.6), (165, 0.35), (80, 0.8))):
        if y * h > top + 12:
            s.add(path('M%s %s q10 -5 20 0' % (f(x - 10), f(y * h)), None, FOAM, 3, op=0.55))
    s.add(circle(150, top + 18, 3.5, FOAM, None, 0, op=0.6))
    s.save(DIR + name + '.svg')


# Tile order of the tileset; the level script names them by these constants.
PROPS = [('sea', 200, 200, SEA_DEEP), ('shallows', 200, 100, '#7cc3e3')]


def tileset():
    write_props_tileset(TILESET, 'level_2_3_props', [(DIR + name, w, h, 6) for name, w, h, _ in PROPS])


def main():
    for name, _, h, deep in PROPS:
        sea(name, h, deep)
    tileset()


if __name__ == '__main__':
    main()
