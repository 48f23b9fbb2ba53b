"""Level 2-6: over the waves. Rafts of driftwood (GenericMotion2) sail back and forth between
two buoys (markers tagged "WallPlataforma") over the open sea, and swing chairs
(BalancoCadeira) hang from the palms of the little islands. She rides the rafts standing
still, and jumps from chair to shore.

First alone and safe: a swing chair over a shallow dip of sand that cannot kill; a raft over
a sea pit with firm sand at both ends. Then together: a raft that carries her to a swing
chair, and a raft that climbs between two buoys, one above the other, up to the doll.

The doll is on the high pier that the climbing raft reaches, off the way across; the puzzle
piece hangs over the sea on the jump from the swing chair to the far shore."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import File, Level  # noqa: E402

PALM, ROCK, SAND_CASTLE, PIER_POST = 9, 10, 11, 12
RAFT = "sprites/level_objects/platform_beach.svg"  # driftwood, not the sky's cloud plank

lv = Level("2-6", width=200, look_name="beach", next_code="2-7")

# The ground first.
lv.ground(0, 28)
lv.ground(28, 34, top=1)      # a shallow dip: the first swing chair hangs over it
lv.ground(34, 50)
lv.ground(62, 96)
lv.ground(113, 200)
lv.wall(3, 2, 12)


def buoy(x, y):
    """A marker that turns a raft back."""
    return lv.thing("wall_plataforma", x, y, w=1.0, h=0.2, name="WallPlataforma", collider="trigger")


def raft(x, y, vertical=False, forward=True):
    return lv.thing("generic_motion2", x, y, w=2.9, h=0.38, name="GenericMotion2",
                    vertical=vertical, position=forward, **{"SpriteRenderer.sprite": File(RAFT)})


def chair(x, y):
    return lv.thing("balanco_cadeira", x, y, w=0, h=0, name="BalancoCadeira")



for x in (12, 40, 70, 88, 130, 170, 186):
    lv.prop(PALM, x, 2.0, 3.0, sorting=-5, name="Palm")
for x in (24, 146):
    lv.prop(ROCK, x, 1.4, 0.8, sorting=-4, name="Rock")

# A: a swing chair over the shallow dip.
lv.start(6)
lv.candies(9, 20)
chair(31, 5.2)
lv.candy_arc(26, 31, 3.2, 1.6, count=4)
lv.candy_arc(31, 36, 3.2, 1.6, count=4)
lv.pacing("rato_praia", 40)
lv.candy_arc(38.8, 44.6, 3.2, 3.2)

# B: the first raft over the sea pit, from buoy to buoy.
buoy(50.2, 1.8)
buoy(61.8, 1.8)
raft(52.5, 1.81)
lv.candies(51, 61, y=2.75, step=2)
lv.heart(66)

# C: the climbing raft between a low and a high buoy, up to the doll's pier.
buoy(74.0, 2.6)
buoy(74.0, 7.0)
raft(74.0, 3.2, vertical=True)
lv.platform(76, 82, 7)
lv.candies(77, 81, y=lv.surface(77) + 0.75)
lv.doll_at(80.5, 7.2)
lv.candies(84, 92)
lv.checkpoint(90)

# D: a raft carries her over the open sea to a swing chair; the piece on the jump to shore.
buoy(96.2, 1.8)
buoy(105.8, 1.8)
raft(98.5, 1.81)
chair(108, 5.4)
lv.piece_at(111.6, 6.4)
lv.candies(97, 105, y=2.75, step=2)
lv.candy_arc(102.6, 108, 3.2, 1.8, count=4)
lv.candy_arc(108.6, 114.7, 3.9, 2.2)
lv.heart(124)

# E: crabs and rats on the last beach, the exit.
lv.pacing("siri", 132)
lv.candy_arc(130.8, 136.6, 3.2, 3.4)
lv.pacing("rato_praia", 146, width=4)
lv.candy_arc(144.6, 150.4, 3.2, 3.2)
lv.pacing("siri", 160, facing="right")
lv.candy_arc(158.8, 164.6, 3.2, 3.4)
lv.candies(170, 188)
lv.exit(192)

if __name__ == "__main__":
    print(lv.write())
