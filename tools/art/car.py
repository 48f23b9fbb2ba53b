#!/usr/bin/env python3
"""The girl's little car, with her sitting in it: drive (two wheel frames), jump, hurt, dead.

    python3 tools/art/car.py        # writes data/sprites/car/*.svg

200 x 150 units (2 x 1.5 world units), facing right, wheels resting on the bottom edge.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *  # noqa: E402,F401
from chars import head, torso, arm, sparkle, SKIN  # noqa: E402

W, H = 200, 150
BODY = '#ff9fc4'; BODY_S = '#e87aa6'
TRIM = '#fff2a8'; GLASS = '#cfeefc'
TYRE = '#5b4a6e'; HUB = '#e9e6f0'


def wheel(cx, cy, turn):
    out = [circle(cx, cy, 19, TYRE), circle(cx, cy, 9, HUB)]
    for k in range(3):
        a = math.radians(turn + k * 120)
        out.append(line(cx, cy, cx + 8 * math.cos(a), cy + 8 * math.sin(a), OL, 3))
    return '\n'.join(out)


def car(name, turn=0, tilt=0, face='open', mouthk='smile', armF=60, extra=None, lift=0):
    svg = SVG(W, H)
    base = 131 - lift
    parts = []
    # The girl sits behind the door: her upper body shows above it.
    girl = [torso(svg, 88, 56, None), head(svg, 88, 29, None, face, mouthk),
            arm(svg, 99, 64, armF, None, 20)]
    parts.append(g(girl, 'scale(0.8) translate(22 %s)' % f(20 - lift * 1.25)))
    # Windscreen in front of her.
    parts.append(path('M128 %s L140 %s L150 %s Z' % (f(base - 42), f(base - 74), f(base - 42)), GLASS, OL, 3))
    # The body: a rounded tub with a bonnet.
    body = svg.lin(BODY, BODY_S, 0.3, 0, 0.6, 1)
    parts.append(path('M18 %s Q14 %s 30 %s L120 %s Q150 %s 182 %s Q192 %s 190 %s Q188 %s 176 %s L30 %s Q18 %s 18 %s Z' % (
        f(base - 8), f(base - 44), f(base - 46), f(base - 44), f(base - 46), f(base - 34), f(base - 30), f(base - 16),
        f(base - 4), f(base - 2), f(base - 2), f(base - 2), f(base - 8)), body))
    parts.append(path('M40 %s L170 %s' % (f(base - 24), f(base - 24)), None, TRIM, 5))
    parts.append(circle(184, base - 30, 5, TRIM, OL, 3))  # headlight
    parts.append(wheel(52, base, turn))
    parts.append(wheel(154, base, turn + 40))
    if extra:
        parts.append(extra)
    content = '\n'.join(parts)
    if tilt:
        content = g(content, 'rotate(%s 100 %s)' % (f(tilt), f(base)))
    svg.add(content)
    svg.save(name)


def build():
    car('car/drive_0.svg', turn=0)
    car('car/drive_1.svg', turn=60)
    car('car/jump_0.svg', turn=30, tilt=-8, mouthk='open', armF=140, lift=4)
    car('car/hurt_0.svg', tilt=6, face='hurt', mouthk='wavy', armF=110,
        extra='\n'.join([sparkle(40, 20, 7), sparkle(160, 16, 5)]))
    car('car/dead_0.svg', tilt=10, face='dead', mouthk='o', armF=90,
        extra='\n'.join([sparkle(30, 14, 6, '#ffd36e'), sparkle(100, 6, 5, '#ffb3d0'), sparkle(170, 14, 6, '#c9b6ff')]))


if __name__ == '__main__':
    build()
