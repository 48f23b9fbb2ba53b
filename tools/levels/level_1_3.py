"""Level 1-3: the ladybird garden. Ladybirds (Joaninha) patrol the flower beds, snails
(Caracol) sit still and spit slime at a girl who comes near, and a swing (Balanco) carries her
over the garden pond. Each is met alone first, on flat ground with room, then together: a
snail on a ledge above a ladybird's path, the swing over the wide pond.

The doll is on the top of a stair of clouds above the path; the puzzle piece hangs over
the pond on the way from the swing to the cloud."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

lv = Level("1-3", width=200, next_code="1-4")


def ladybird(left, width=3, facing="left"):
    """A ladybird walking between two posts `width` units apart."""
    lv.turn(left)
    lv.turn(left + width)
    return lv.enemy("joaninha", left + width / 2, facing=facing)



# The ground first: everything below stands on it.
lv.ground(0, 44)
lv.ground(47, 94)
lv.ground(112, 152)           # past the pond
lv.ground(156, 200)
lv.wall(3, 2, 12)


# A: the first ladybird on flat ground, with candies over the jump that clears it.
lv.start(6)
lv.candies(9, 15)
ladybird(19)
lv.candy_arc(17.6, 23.4, 3.2, 3.2)
lv.candies(26, 32)

# A stair of clouds over the path to the doll, for a girl who looks up; the path runs on
# under them to a small pit.
lv.platform(30, 34, 5)
lv.platform(36, 40, 7)
lv.platform(42, 46, 9)
lv.candies(31, 33, y=lv.surface(31) + 0.75)
lv.candies(37, 39, y=lv.surface(37) + 0.75)
lv.doll_at(44, 9.4)
lv.heart(41)
lv.candy_arc(43.3, 49.4, 3.2, 3)

# B: the first snail, alone on flat ground: jump its slime, land on its shell.
lv.enemy("caracol", 57.5, facing="left")
lv.candy_arc(51.3, 57.3, 3.2, 3.4)
lv.candies(64, 70)

# C: a ladybird under a ledge where a snail sits: jump the ladybird, keep low.
ladybird(72, width=4)
lv.platform(73, 77, 8)
lv.enemy("caracol", 75, y=lv.surface(75) + 0.42, facing="left")
lv.candy_arc(70.6, 77.4, 3.2, 2.6)
lv.heart(79)
lv.checkpoint(84)

# D: the garden pond: the swing, then a cloud.
lv.thing("balanco", 99.5, 5.5, w=0, h=0, name="Balanco")
lv.platform(105, 110, 4)
lv.candy_arc(92, 99, 3.2, 2.8)
lv.candy_arc(99.5, 106.5, 4.2, 2.2)
lv.candy_arc(108.8, 114.2, 4.2, 2.0)
lv.piece_at(103, 7.0)

# E: everything together: two ladybirds, a snail, a last pit, a last ladybird.
ladybird(118, width=4)
ladybird(128, width=4, facing="right")
lv.candy_arc(116.6, 122.4, 3.2, 3.2)
lv.candy_arc(126.6, 132.4, 3.2, 3.2)
lv.enemy("caracol", 145, facing="left")
lv.candy_arc(138.8, 144.8, 3.2, 3.4)
lv.heart(148)
lv.candy_arc(150.5, 156.5, 3.2, 3)
ladybird(162, width=4)
lv.candy_arc(160.6, 166.4, 3.2, 3.2)
lv.candies(170, 186)
lv.exit(190)

if __name__ == "__main__":
    print(lv.write())
