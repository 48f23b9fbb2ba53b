#!/usr/bin/env python3
"""The girl's balloon for the night flights, and the burst it leaves when it pops.

    python3 tools/art/balloon.py    # writes data/sprites/balloon/*.svg and
                                    # data/animations/BalloonPop.json

The balloon sprite is 90 x 170: the round balloon at the top, its knot, and the string
hanging down to the bottom edge, where the girl holds it.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import SVG, OL, circle, ellipse, path, poly, line, star, f  # noqa: E402

PINK, PINK_DARK, SHINE = '#f7a8c8', '#e27fa9', '#fff3f8'
ANIMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'animations')


def balloon():
    s = SVG(90, 170)
    # The string, waving a little on its way down to her hands.
    s.add(path('M45 92 C38 108 54 122 45 138 C38 150 50 160 45 168', None, OL, 2.5))
    body = s.rad(SHINE, PINK, cx=0.38, cy=0.32, r=0.7, stops=[(0, SHINE), (0.35, PINK), (1, PINK_DARK)])
    s.add(ellipse(45, 46, 38, 44, body))
    s.add(poly([(39, 92), (51, 92), (45, 84)], PINK_DARK, OL, 3))  # the knot
    s.add(ellipse(31, 30, 7, 12, SHINE, None, 0, op=0.85, rot=-25))
    s.add(circle(60, 66, 3, SHINE, None, 0, op=0.6))
    s.save('balloon/balloon.svg')


def burst(i):
    """Frame i of the pop: pink shreds and sparks flying out and fading."""
    s = SVG(120, 120)
    spread = (18, 34, 48)[i]
    op = (1, 0.85, 0.5)[i]
    for k in range(6):
        a = math.radians(k * 60 + 15 * i)
        x, y = 60 + spread * math.cos(a), 60 + spread * math.sin(a)
        r = (9, 7, 5)[i]
        pts = [(x + r * math.cos(a + t), y + r * math.sin(a + t)) for t in (0, 2.2, 4.2)]
        s.add(poly(pts, PINK if k % 2 else PINK_DARK, OL, 2.5, op=op))
    for k in range(6):
        a = math.radians(k * 60 + 30)
        r0, r1 = spread * 0.5, spread * 0.5 + (10, 14, 10)[i]
        s.add(line(60 + r0 * math.cos(a), 60 + r0 * math.sin(a), 60 + r1 * math.cos(a), 60 + r1 * math.sin(a),
                   '#fff6a8', 4, op=op))
    if i == 0:
        s.add(star(60, 60, 16, '#fff6a8', OL, 2.5))
    s.save('balloon/pop_%d.svg' % i)


def controller():
    clips = {"pop": {"frames": ["balloon/pop_%d.svg" % i for i in range(3)], "fps": 10, "loop": False}}
    with open(os.path.join(ANIMS, 'BalloonPop.json'), 'w') as fh:
        json.dump({"parameters": [], "clips": clips, "rules": [{"clip": "pop"}]}, fh, indent=2)
        fh.write('\n')


if __name__ == '__main__':
    balloon()
    for i in range(3):
        burst(i)
    controller()
