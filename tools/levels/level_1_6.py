"""Level 1-6: the bee garden. Bees (Abelha) zigzag in the air, a little up and down and a
few units left and right; a stomp from above ends them, a touch from any other side hurts.
Garden planks (GenericMotion) ride back and forth over the pits and lift her up and down.

First alone and safe: a bee flying high over flat ground where it cannot reach her, then one
low enough to stomp; a plank that rides over a pit with firm ground at both ends. Then
together: bees over the pit she crosses on planks.

The doll is on the high ledge that only the rising plank reaches, a detour above the path;
the puzzle piece hangs over the second pit, on the way from one plank to the next."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

lv = Level("1-6", width=200, next_code="1-7")

# The ground first.
lv.ground(0, 46)
lv.ground(56, 128)
lv.ground(146, 200)
lv.wall(3, 2, 12)


def bee(x, y, facing="left"):
    return lv.enemy("abelha", x, y=y, facing=facing, direction2=facing == "right")


def plank(x, y, vertical=False, start_forward=True):
    """A riding plank: four units right (or up) in two seconds, then back."""
    return lv.thing("generic_motion", x, y, w=2.9, h=0.38, name="GenericMotion",
                    vertical=vertical, position=start_forward)


# A: a bee out of reach, then one to stomp.
lv.start(6)
lv.candies(9, 15)
bee(20, 8.0)
lv.candies(18, 24, y=3.0)
bee(34, 4.4)
lv.candy_arc(28.5, 34.5, 3.2, 3.6)

# B: the first plank over a pit with firm ground at both ends.
plank(48.5, 1.81)
lv.candies(47, 53, y=2.75)
lv.heart(60)

# C: the rising plank to the doll's ledge, beside the path.
plank(70, 3.0, vertical=True)
lv.platform(72, 78, 8)
lv.candies(73, 77, y=lv.surface(73) + 0.75)
lv.doll_at(76.5, 8.3)
lv.candies(82, 92)
bee(98, 3.6, facing="right")
lv.candy_arc(92.5, 98.5, 3.2, 3.6)
lv.checkpoint(108)

# D: two planks over the long pit with bees above; the piece between the planks.
plank(129.5, 1.81)
plank(137, 1.81)
lv.piece_at(137.5, 5.7)
bee(134, 7.5)
lv.candies(129, 133, y=2.75)
lv.candies(138, 144, y=2.75)
lv.heart(152)

# E: two bees, low and lower, before the exit.
bee(164, 3.6)
bee(176, 3.4, facing="right")
lv.candy_arc(158.5, 164.5, 3.2, 3.6)
lv.candy_arc(170.5, 176.5, 3.2, 3.6)
lv.candies(180, 188)
lv.exit(192)

if __name__ == "__main__":
    print(lv.write())
