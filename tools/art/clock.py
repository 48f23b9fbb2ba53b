#!/usr/bin/env python3
"""The level clock's HUD icon for the timed levels: a round alarm clock with two bells and
big hands.

    python3 tools/art/clock.py      # writes data/sprites/hud/clock.svg

60 x 60 units, drawn beside the clock's digits.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *  # noqa: E402,F401


def clock(face_top, face_bottom, rim):
    s = SVG(60, 60)
    # Two bells on top and the little feet, under the body.
    s.add(path('M9 17 Q9 5 21 6 Z', rim, OL, 3.5))
    s.add(path('M51 17 Q51 5 39 6 Z', rim, OL, 3.5))
    s.add(line(18, 52, 13, 57, OL, 4))
    s.add(line(42, 52, 47, 57, OL, 4))
    s.add(circle(30, 33, 23, rim, OL, 4))
    s.add(circle(30, 33, 18, s.lin(face_top, face_bottom), OL, 3))
    # Hour marks at twelve, three, six and nine.
    for x1, y1, x2, y2 in ((30, 17.5, 30, 21), (45.5, 33, 42, 33), (30, 48.5, 30, 45), (14.5, 33, 18, 33)):
        s.add(line(x1, y1, x2, y2, OL, 2.5))
    # The hands: nearly out of time.
    s.add(line(30, 33, 30, 21.5, OL, 3.5))
    s.add(line(30, 33, 38, 28, OL, 3.5))
    s.add(circle(30, 33, 2.6, '#fff2a8', OL, 2))
    s.add(ellipse(22, 24, 4, 2.4, '#ffffff', None, op=0.7, rot=-35))
    return s


def main():
    clock('#ffffff', '#eef2ff', '#9fc3ff').save('hud/clock.svg')


if __name__ == '__main__':
    main()
