#!/usr/bin/env python3
"""Level 4-5, the drifting clouds. Cloud planks (GenericMotion2) drift between markers tagged
"WallPlataforma": some glide to and fro over wide gaps, some lift her up beside a bank. The
idea of the level is riding them while something attacks her: mosquitoes hover in the lanes
the clouds carry her through, and snails sit on the cloud banks at the far side of a gap and
spit slime over it while she rides.

Each is met first over solid cloud: a lift and a plank with the ground below them, a
mosquito hovering over the path, a snail on firm cloud. Then each over a gap: a plank under
a mosquito's beat (she rides under it while it is high), a plank towards a snail's bank (its
slime flies over her at the end of the ride, then she jumps up onto the snail). At last all
of them in one wide gap: a plank under a mosquito down to a low cloud pillar, and a lift up
beside a bank where a snail spits at her as she steps off.

The doll floats out over the first plank's gap, high up, where only the cloud that comes by
the high ledge now and then carries her; the puzzle piece is at the top of the last lift.
Each cloud starts where it comes to her side of its gap about when she gets there, so a
player who keeps going rarely waits long; one who is slower waits for its next pass.

    python3 tools/levels/level_4_5.py       writes data/scenes/level_4-5.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

WIDTH = 236
lv = Level("4-5", width=WIDTH, look_name="sky", next_code="4-6")

# Scenery tiles of the sky look (drawn behind the play).
TOY_TOWER, STAR_LAMP, BALLOON_CLOUD = 9, 10, 11
PLANK_HALF_H = 0.19  # half the cloud plank's collider height
PLANK_HALF_W = 1.45


def plank(x, surface, speed=2.0, forward=True):
    """A horizontal cloud plank whose walking surface is at `surface`, its centre at x."""
    return lv.thing("generic_motion2", x, surface - PLANK_HALF_H, w=2.9, h=0.38, name="CloudPlank",
                    position=forward, speed=speed, vertical=False)


def lift(x, bottom, speed=2.0, rising=True, at=None):
    """A cloud plank rising and sinking at x; `bottom` is its walking surface at the low
    marker, `at` where it starts (the bottom unless given)."""
    start = bottom if at is None else at
    return lv.thing("generic_motion2", x, start - PLANK_HALF_H, w=2.9, h=0.38, name="CloudLift",
                    position=rising, speed=speed, vertical=True)


def side_markers(left, right, surface):
    """The two markers a horizontal plank turns at: `left` and `right` are where its edges
    turn back."""
    y = surface - PLANK_HALF_H
    for x in (left - 0.1, right + 0.1):
        lv.thing("wall_plataforma", x, y, w=0.2, h=0.8, name="WallPlataforma", collider="trigger")


def height_markers(x, bottom, top):
    """The two markers a lift turns at: its walking surface turns back at `bottom` and `top`."""
    for y in (bottom - 2 * PLANK_HALF_H - 0.1, top + 0.1):
        lv.thing("wall_plataforma", x, y, w=1.0, h=0.2, name="WallPlataforma", collider="trigger")


def mosquito(x, low, rising=True):
    """A mosquito hovering between `low` and 1.5 units higher, turning every one and a half
    seconds, always facing her; low enough at the bottom of its beat to touch her head."""
    return lv.enemy("mosquito", x, y=low if rising else low + 1.5, facing="left", direction=rising, speed=1.0, tempo=1.5,
                    player=lv.player)


def snail(x, reach=7.0, every=3.0):
    """A snail that spits slime at her once she is within `reach`, every `every` seconds."""
    return lv.enemy("caracol", x, facing="left", attackDistance=reach, attackInterval=every)


# ---- the ground --------------------------------------------------------------------------
lv.ground(0, 50)                  # A, B: solid cloud under the first lift and plank
lv.ground(20, 30, top=7)          # the high bank the first lift reaches
lv.ground(42, 50, top=4)          # the lower bank past the first plank
lv.ground(50, 68)                 # C: the first mosquito
lv.ground(80, 106)                # E: the doll's ledge, the first snail, the checkpoint
lv.platform(80, 86, top=5)        # the doll's ledge, over the end of the first plank's gap
lv.ground(120, 130)               # after the mosquito's gap
lv.ground(144, 154, top=4)        # the snail's bank past its gap
lv.ground(152, 154, top=5)        # a toy block at its end
lv.ground(154, 162)
lv.ground(174, 177, top=1)        # the low cloud pillar in the wide gap
lv.ground(180, 192, top=5)        # the high bank over the wide gap, a snail on it
lv.ground(192, WIDTH)             # the last stretch to the exit

# ---- A: a lift over solid cloud, up onto the high bank -----------------------------------
lv.start(6)
lv.candies(9, 15)
# Its lowest surface is a jump above the cloud, so she can always walk under it.
lift(18.5, 3.9, at=4.0)
height_markers(18.5, 3.9, 7.15)
lv.candy_arc(14.5, 18.5, 2.75, 1.9, count=4)
lv.candies(21, 29, y=7.75)

# ---- B: a plank from the high bank to the lower one, over solid cloud --------------------
plank(36.45, 7.0)
side_markers(30.1, 41.9, 7.0)
lv.candies(32, 40, y=7.75, step=2)
lv.candies(43, 48, y=4.75)

# ---- C: the first mosquito, over solid cloud ---------------------------------------------
lv.candies(51, 54)
mosquito(60, 2.7)
lv.candy_arc(56, 62, 2.75, 3.2)
lv.heart(65)

# ---- D: a plank alone over a gap ---------------------------------------------------------
plank(76.0, 2.0)
side_markers(68.1, 79.9, 2.0)
lv.candies(70, 78, y=2.75, step=2)

# ---- E: the doll's ledge, then the first snail, on firm cloud; the checkpoint ---------
# The ledge reaches back over the gap. Its cloud comes by now and then, high above the plank
# she crossed on, and carries her back out to the doll.
lv.candies(81, 85, y=lv.surface(81) + 0.75)
DOLL_CLOUD = lv.surface(81)
plank(73.45, DOLL_CLOUD, speed=1.5)
side_markers(70.0, 79.9, DOLL_CLOUD)
lv.doll_at(71.5, DOLL_CLOUD + 0.9)

snail(99)
lv.candy_arc(93.5, 99, 2.75, 3.0)
lv.checkpoint(90)
lv.heart(104)

# ---- F: a plank under a mosquito's beat, over the gap ------------------------------------
plank(112.8, 2.0, forward=False)
side_markers(106.1, 119.9, 2.0)
mosquito(112.4, 3.1)
lv.candies(108, 118, y=2.75, step=2)
lv.heart(124)

# ---- G: a plank towards a snail's bank: its slime flies over her at the end of the ride ---
plank(141.7, 2.0, forward=False)
side_markers(130.1, 145.4, 2.0)  # its far end slides in under the bank
lv.candies(132, 142, y=2.75, step=2)
snail(147.6, reach=6.0)
lv.candy_arc(144, 148.2, 4.75, 2.6, count=4)
lv.heart(157)

# ---- H: the wide gap, all together: a plank under a mosquito down to a low cloud pillar,
# then a lift up beside the high bank where a snail spits at her as she steps off; the piece
# at the top of the lift. The pillar is low so that only the lift reaches the bank.
plank(168.5, 2.0)
side_markers(162.1, 173.9, 2.0)
mosquito(167.6, 3.1)
lv.candies(164, 172, y=2.75, step=2)
lift(178.5, 1.0, at=4.0)
height_markers(178.5, 1.0, 5.15)
lv.piece_at(179.5, 6.3)
snail(187.4, reach=6.9)
lv.candies(181, 185, y=5.75)
lv.candies(194, 220)
lv.exit(226)

# Thrown slime flies on through the cloud; this strip under the map takes it away.
lv.thing("", lv.width / 2, -3.5, w=lv.width + 40, h=1, name="Slime catcher", tag="KillHole", collider="trigger")

# ---- scenery -----------------------------------------------------------------------------
lv.prop(STAR_LAMP, 12, 0.8, 1.8)
lv.prop(TOY_TOWER, 36, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 53, 1.4, 2.0)
lv.prop(STAR_LAMP, 83, 0.8, 1.8)
lv.prop(TOY_TOWER, 127, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 151, 1.4, 2.0)
lv.prop(STAR_LAMP, 175.5, 0.8, 1.8)
lv.prop(TOY_TOWER, 200, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 214, 1.4, 2.0)
lv.prop(STAR_LAMP, 230, 0.8, 1.8)

if __name__ == "__main__":
    print(lv.write())
