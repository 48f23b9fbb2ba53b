#!/usr/bin/env python3
"""Level 4-4, the rainbow drive: the girl drives her toy car along the cloud road above the
clouds. The car runs by itself at 7 units a second; the player only chooses when to jump.

Its own idea is the drifting cloud plank: a plank that glides to and fro over a gap, so the
jump has to meet it. The first plank drifts over a gap the car could clear anyway, so a
player learns to watch it where a mistake costs nothing; the next two bridge gaps wider than
any jump, the last with a spiked block waiting just after it.

On the way: spiked blocks that bob on the road and bees that hover low, each cleared by one
jump. A bouncy cloud that the car lands on from a jump throws it higher than any jump: the doll
floats up there, off the road that simply drives over the cloud. The puzzle piece hangs over the gap before the
last stretch, so high that only a jump from the very edge of the road takes it.

    python3 tools/levels/level_4_4.py       writes data/scenes/level_4-4.tmj
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

lv = Level("4-4", width=240, look_name="sky", next_code="4-5", player="car_player")

ROAD = 2  # the cloud road's surface
TOY_TOWER, STAR_LAMP, BALLOON_CLOUD = 9, 10, 11


def spike_block(x):
    """A spiked block bobbing on the road between the road and an invisible cap above it, and
    the candy arc of the jump that clears it."""
    lv.thing("bloco_espinho", x, ROAD + 0.5, group="Enemies", direction=False)
    lv.thing("", x, ROAD + 2.3, w=1.0, h=0.2, name="SpikeCap", tag="Wall", collider="trigger")
    lv.candy_arc(x - 3.0, x + 3.0, ROAD + 1.2, 3.2)


def bee(x, y=ROAD + 1.0, facing="left"):
    """A bee hovering low over the road, drifting only a little: one jump clears it."""
    return lv.enemy("abelha", x, y=y, facing=facing, direction2=facing == "right", speed=0.4,
                    intervalDireitaEsquerda=3.0)


def plank(left, right, start, sense=True):
    """A cloud plank drifting between markers at `left` and `right` over a gap, starting with
    its centre at `start`."""
    lv.thing("generic_motion2", start, ROAD - 0.2, group="Level", name="CloudPlank", position=sense,
             speed=2.0)
    for x in (left, right):
        lv.thing("", x, ROAD - 0.2, w=0.2, h=0.8, name="PlankMarker", tag="WallPlataforma",
                 collider="trigger")


# A: a calm start on the cloud road, a first small gap, the first spiked block.
lv.ground(0, 30)
lv.wall(3, ROAD, 12)
lv.start(6)
lv.candies(9, 24)
lv.candy_arc(28.4, 34.4, ROAD + 1.2, 3.2)
lv.ground(33, 52)
spike_block(43)
lv.prop(STAR_LAMP, 37, 0.8, 1.8)

# B: a gap, a heart, the first bee hovering low.
lv.candy_arc(50.4, 56.4, ROAD + 1.2, 3.2)
lv.ground(56, 110)
lv.heart(59)
bee(67)
lv.candy_arc(62.5, 68.5, ROAD + 1.2, 3.2)

# C: the bouncy cloud. Driven into, it throws the car no higher than a jump; landed on from
# a jump, it throws it high enough for the doll floating over it. A second bee waits after.
lv.bouncer(78)
lv.candy_arc(72.7, 78.3, ROAD + 1.2, 3.2, count=4)
lv.candy_arc(79.2, 84.6, ROAD + 2.8, 2.6, count=4)
lv.doll_at(81.1, 7.4)
bee(95)
lv.candy_arc(89.5, 95.5, ROAD + 1.2, 3.2)
lv.prop(BALLOON_CLOUD, 100, 1.4, 2.0)
lv.checkpoint(104)
lv.candies(100, 108)

# D: the drifting planks. The first over a gap a jump clears anyway; then two wider gaps
# that only the plank bridges.
lv.heart(98)
plank(110.2, 114.8, 112.0)
lv.candy_arc(108.4, 115.4, ROAD + 1.2, 3.0)
lv.ground(115, 128)
lv.candies(117, 124)
plank(128.2, 135.8, 132.7)
lv.candy_arc(126.4, 132.4, ROAD + 1.2, 2.4, count=4)
lv.candies(133, 135, y=ROAD + 0.75)
lv.ground(136, 150)
lv.prop(TOY_TOWER, 144, 1.2, 1.7)
lv.heart(142)
plank(150.2, 157.8, 153.3, sense=False)
lv.candy_arc(148.4, 154.4, ROAD + 1.2, 2.4, count=4)
lv.candies(155, 157, y=ROAD + 0.75)
lv.ground(158, 186)
spike_block(166)

# E: a bee and a spiked block together, then the piece high over the gap: only a jump
# from the road's very edge reaches it.
bee(176)
lv.candy_arc(173.0, 179.0, ROAD + 1.2, 3.2)
lv.candies(181, 185)
lv.piece_at(189.0, ROAD + 4.6)
lv.candy_arc(185.4, 192.0, ROAD + 1.4, 3.4, count=4)
lv.ground(190, 240)

# F: the last stretch: a spiked block, a bee, the exit gate.
spike_block(200)
bee(212, facing="right")
lv.candy_arc(209.0, 215.0, ROAD + 1.2, 3.2)
lv.prop(STAR_LAMP, 222, 0.8, 1.8)
lv.exit(228)

if __name__ == "__main__":
    print(lv.write())
