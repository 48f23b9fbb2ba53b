#!/usr/bin/env python3
"""The forest at the end of level 3-7: a band of dark pines, standing close together in front
of the town's roofs, so that the last part of the level reads as the forest the night world
leads into. The band repeats left to right (its two ends are the same half tree), and its
bottom is forest floor: the ground tiles hide it, and it darkens the pits between them.

    python3 tools/art/level_3_7_props.py    # writes data/sprites/night/level_3_7/forest_band.svg
"""
import os
import random

from common import OL, SVG, f, path, rect

W, H = 1000, 640
FLOOR_H = 180  # the forest floor under the trees: it fills the pits between the ground
NEEDLES, NEEDLES_DARK = '#5b74b3', '#435a92'
TRUNK = '#6a5382'
FLOOR = '#4f4690'


def pine(s: SVG, x: float, height: float, width: float) -> None:
    """A pine standing on the band's floor at x: a trunk and three tiers of needles."""
    base = H - FLOOR_H + 4
    s.add(rect(x - 7, base - 40, 14, 44, TRUNK, rx=3, sw=3))
    tiers = 3
    for k in range(tiers):
        bottom = base - 30 - k * height / (tiers + 0.6)
        top = bottom - height / 2.2
        w = width * (1 - k * 0.24)
        s.add(path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(x - w), f(bottom), f(x), f(bottom + 10), f(x + w), f(bottom),
            f(x + w * 0.35), f(top + (bottom - top) * 0.45), f(x), f(top),
            f(x - w * 0.35), f(top + (bottom - top) * 0.45), f(x - w), f(bottom)),
            s.lin(NEEDLES, NEEDLES_DARK), OL, 3.5))


def forest_band() -> SVG:
    s = SVG(W, H)
    rng = random.Random(37)
    # the back row, a little smaller; then the front row, offset between them
    for row, (scale, step, start) in enumerate(((0.75, 125, 0), (1.0, 160, 80))):
        x = start
        while x <= W + 1:
            h = (250 + rng.uniform(-30, 60)) * scale
            pine(s, x, h, 62 * scale)
            if x == start and start == 0:
                pine(s, W, h, 62 * scale)  # the same tree at both ends, so the band repeats
            x += step
    s.add(rect(-2, H - FLOOR_H, W + 4, FLOOR_H + 2, FLOOR, stroke=None))
    return s


def main() -> None:
    forest_band().save(os.path.join('night', 'level_3_7', 'forest_band.svg'))


if __name__ == '__main__':
    main()
