"""Level 1-4: the brick garden. Frogs (Sapo) wake when the girl comes near, hop about and
lick with their tongue (Lingua) from close by; a stomp from above ends them. Bridges of
falling slabs (FallPlatformer) drop a moment after she steps on them, and walls of bricks
(Tijolo) close the way until the bear punches through.

First alone and safe: a frog on flat ground; a bridge of slabs laid edge to edge, so she
simply runs across as it falls behind her; the bear token just before the first wall. Then
together: slabs with gaps to jump, a frog waiting after a wall.

The puzzle piece floats over the first bridge, for a jump made while the slabs fall; the doll
is on a cloud above the brick pillar, off the path, for a girl who climbs the pillar."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

lv = Level("1-4", width=200, next_code="1-5")

# The ground first.
lv.ground(0, 44)
lv.ground(56, 104)
lv.ground(122, 200)
lv.wall(3, 2, 12)


def bridge(x0, count, gap=0.0, y=1.81):
    """Falling slabs from x0, each 1.9 wide, `gap` apart; their tops at the ground's height."""
    slabs = []
    for i in range(count):
        x = x0 + 0.95 + i * (1.9 + gap)
        slabs.append(lv.thing("fall_platformer", x, y, w=1.9, h=0.38, name="FallPlatformer"))
    return slabs


def brick_wall(x, bottom=2, top=12):
    """A column of bricks from `bottom` to the top of the map: only a punch opens it."""
    for y in range(bottom, top):
        lv.thing("tijolo", x + 0.5, y + 0.5, w=1, h=1, name="Tijolo")


# A: the first frog, alone on flat ground.
lv.start(6)
lv.candies(9, 16)
lv.enemy("sapo", 27, facing="left")
lv.candies(32, 40)

# B: the first bridge: slabs edge to edge over the pit; the piece above it.
bridge(44, 6, gap=0.1)
lv.candies(45, 55, y=2.75)
lv.piece_at(51, 6.2)

# C: the bear token, the first brick wall, the checkpoint.
lv.heart(60)
lv.token("urso", 66)
lv.candies(70, 78)
brick_wall(82)
lv.candies(85, 92)
lv.checkpoint(96)

# D: slabs with gaps over the long pit; a frog waits after them.
bridge(104, 3, gap=4.1)
for x in (104.6, 110.6, 116.6):
    lv.candy_arc(x, x + 6.1, 2.8, 2.6)
lv.heart(126)
lv.enemy("sapo", 136, facing="left")

# E: the brick pillar and the doll's cloud; a last wall, two frogs, the exit.
for x in (148.5, 149.5):
    for y in (2, 3):
        lv.thing("tijolo", x, y + 0.5, w=1, h=1, name="Tijolo")
lv.platform(151, 156, 7)
lv.candies(152, 155, y=lv.surface(152) + 0.75)
lv.doll_at(155, 7.3)
brick_wall(160)
lv.enemy("sapo", 170, facing="left")
lv.enemy("sapo", 178, facing="left")
lv.candies(182, 188)
lv.exit(192)

if __name__ == "__main__":
    print(lv.write())
