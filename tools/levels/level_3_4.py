#!/usr/bin/env python3
"""Level 3-4, the lantern wood: the night forest beyond the town, pines and lanterns over dark
hills. Its idea is the falling branch: a log that drops a moment after she stands on it. The
first ones lie over a shallow dip she can walk out of if she is slow; then over pits, where
she must keep running, and over pits with gaps between them to hop. A snail and a frog are
met by lantern light, each first alone on flat ground, then beside the falling branches: the
snail spits its slime across a pit, the frog waits on the bank where she lands.

The doll lies in a hollow under a falling branch: she rides the branch down, and the moon
mushroom at the bottom throws her out again. The puzzle piece is high in a pine, up the
branches that grow from its trunk.

    python3 tools/levels/level_3_4.py      # writes data/scenes/level_3-4.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import File, Level  # noqa: E402

# Props of the night scenery tileset, after its first nine tiles.
LANTERN, CANDLES, PINE, HOUSE, MOON = 9, 10, 11, 12, 13
BRANCH = File("sprites/night/level_3_4/branch.svg")

lv = Level("3-4", width=216, look_name="night", next_code="3-5", background="#3b3570", candy="bala_noite")


def branches(x0: float, count: int, top: float = 2.0, gap: float = 0.0) -> None:
    """Falling branches from x0, each 1.9 wide, `gap` apart, their tops at `top`."""
    for i in range(count):
        x = x0 + 0.95 + i * (1.9 + gap)
        lv.thing("fall_platformer", x, top - 0.19, w=1.9, h=0.38, name="FallPlatformer",
                 **{"SpriteRenderer.sprite": BRANCH})


def lantern(x: float) -> None:
    lv.prop(LANTERN, x, 0.6, 2.2)


def pine(x: float, big: bool = False) -> None:
    if big:
        lv.prop(PINE, x, 4.6, 8.4, y=2, sorting=-20)   # from the ground, not the boughs
    else:
        lv.prop(PINE, x, 1.4, 2.6, sorting=-20)


# ---- the ground ------------------------------------------------------------------------
lv.ground(0, 31)                  # the wood's edge: the first snail
lv.ground(31, 42, top=1)          # a shallow dip under the first branches
lv.ground(42, 70)                 # the first frog, the checkpoint
# a pit, 70 .. 81.4, under a row of branches: keep running
lv.ground(82, 96)
# a pit, 96 .. 112, over three branches a jump apart; the snail before it
lv.ground(112, 124)
lv.ground(124, 130, top=4)        # up the hill ...
lv.ground(130, 137, top=1)        # ... the hollow under a branch: the doll
lv.ground(137, 146, top=4)
# a pit, 146 .. 159, over two branches a jump apart; the frog on the far bank
lv.ground(159, 216)
lv.platform(172, 177, top=4)      # the boughs of the tall pine: the piece at the top
lv.platform(178, 183, top=6)
lv.platform(184, 189, top=8)

# ---- the wood's edge: a snail alone by lantern light ---------------------------------------
lv.start(6)
lv.candies(9, 15)
lantern(20)
lv.enemy("caracol", 25, facing="left", name="Caracol")
lv.candy_arc(22, 28, 2.75, 3.0)
pine(13); pine(29)

# ---- the first branches: over a shallow dip --------------------------------------------------
branches(31.1, 5, gap=0.1)        # 31.1 .. 41
lv.candies(32, 40, y=2.75)
lv.candies(42.5, 44)

# ---- the first frog, alone on flat ground ----------------------------------------------------
lv.heart(46)
lantern(50)
lv.enemy("sapo", 56, facing="left", name="Sapo")
lv.candy_arc(53, 59, 2.75, 3.0)
lv.checkpoint(64)
lv.candies(66, 69)

# ---- a row of branches over a pit: keep running ------------------------------------------------
branches(70, 6)                   # 70 .. 81.4
lv.candies(70.5, 81, y=2.75, step=1.5)
pine(86)
lv.heart(84)
lv.enemy("caracol", 91, facing="left", name="Caracol",     # beside the branches: it spits
         attackDistance=4.0)                                # only when she is close
lantern(88.5)
lv.candy_arc(86, 92, 2.75, 3.0)

# ---- branches with gaps over a pit; the snail spits across it -----------------------------------
for x in (96.1, 103.4, 110.2):
    branches(x, 1)
lv.candy_arc(98.6, 104.4, 2.75, 2.8)
lv.candy_arc(105.9, 111.7, 2.75, 2.8)
lv.candies(113.5, 120)
lv.thing("", lv.width / 2, -3.5, w=lv.width + 40, h=1, name="Slime catcher", tag="KillHole", collider="trigger")

# ---- the hill and the hollow: ride the branch down to the doll, the mushroom throws her out -----
lv.candies(119, 122)
lv.candy_arc(121.5, 126, 2.75, 2.6, count=4)
lv.candies(126.5, 129, y=4.75)
branches(130.1, 3, top=4.0, gap=0.1)   # over the hollow
lv.candies(131, 136, y=4.75)
lv.doll_at(133.1, 2.0)
lv.bouncer(135.3)
lantern(127.5)
pine(141)

# ---- branches with gaps over the last pit; the frog on the far bank -----------------------------
lv.candies(138, 145, y=4.75)
for x in (146.1, 153.0):
    branches(x, 1, top=4.0)
lv.candy_arc(147.9, 153.9, 4.75, 2.8)
lv.candy_arc(154.8, 160.6, 4.75, 1.5, count=4)
lv.heart(160)
lv.enemy("sapo", 165, facing="left", name="Sapo")
lantern(162)

# ---- the tall pine: the piece at the top ------------------------------------------------------
pine(176, big=True)
pine(186.5, big=True)
lv.candy_arc(170, 174, 2.75, 2.2, count=4)
lv.candies(175, 176, y=4.15)
lv.candy_arc(176.5, 180, 4.15, 2.2, count=4)
lv.candies(181, 182, y=6.15)
lv.candy_arc(182.5, 186, 6.15, 1.6, count=3)
lv.piece_at(187.5, 8.2)
lv.candies(191, 194)
lantern(196)

# ---- the way home ---------------------------------------------------------------------------
lv.candies(197, 202)
lv.exit(207)
pine(199); pine(211)
lv.prop(MOON, 60, 1.6, 1.6, y=5.8, sorting=-96)
lv.prop(MOON, 150, 1.6, 1.6, y=6.2, sorting=-96)
lv.write()
