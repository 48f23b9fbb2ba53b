#!/usr/bin/env python3
"""Level 3-1 in its bonus form (build index 47): the same town at midnight, opened by a
complete world-3 puzzle. The same street, roofs and moon mushrooms in the same order as
3-1, so a player knows the place, but darker, with more candles lit, and harder: a candle
stands on the first roof too, the lane between the first two houses is wider, with a snail
at its bottom and two bats beating in it, the climb of chimneys to the high roof is longer,
more candles stand on the roof over the candles' street, and the pits are wider.

The puzzle piece is at the top of the long chimney climb, on the high roof; the doll on a
little roof above the candles' roof, a jump up from it. Both are off the running line.

    python3 tools/levels/level_3_1_bonus.py     # writes data/scenes/level_3-1-bonus.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level, template_size  # noqa: E402

# Props of the night scenery tileset, after its first nine tiles.
LANTERN, CANDLES, PINE, HOUSE, MOON = 9, 10, 11, 12, 13

lv = Level("3-1", width=210, look_name="night", next_code="3-2", background="#221c4e", scenery_tint="#ffa09ad4",
           file="level_3-1-bonus.tmj", candy="bala_noite")


def street_candle(x: float) -> None:
    """A candle pacing in the street (under a roof: it stands on the street, not the roof)."""
    h = template_size("vela")[1]
    lv.enemy("vela", x, lv.surface(x, below=3) + h / 2, facing="left", name="Vela")


def roof_candle(x: float) -> None:
    """A candle standing on a roof: it does not walk, and spits only at a girl right over it,
    so it is jumped, not waited for."""
    h = template_size("vela")[1]
    lv.enemy("vela", x, lv.surface(x) + h / 2, facing="left", name="Vela", speed=0.0, attackDistance=1.0)


def bat(x: float, y: float, speed: float) -> None:
    """A bat flying left first, turning every 5 s: it covers speed x 5 units each way."""
    lv.enemy("morcego", x, y, facing="left", name="Morcego", speed=speed, direction=False)


# ---- the ground ------------------------------------------------------------------------
lv.ground(0, 30)                  # the first street
lv.ground(34, 64)                 # after a wider pit
lv.platform(39, 53, top=5)        # the roof over the first candle
lv.ground(64, 74, top=4)          # the first house, reached by the moon mushroom
lv.ground(74, 79, top=2)          # the wider lane: a snail at its bottom, two bats in it
lv.ground(79, 108, top=4)         # the long house
lv.ground(85, 89, top=5)          # its chimneys, a longer climb than before
lv.ground(91, 95, top=6)
lv.ground(98, 102, top=6)
lv.platform(103, 109, top=8)       # the high roof: the puzzle piece
lv.ground(108, 115)               # the street again: the checkpoint
lv.ground(119, 148)               # the candles' street, after a wider pit
lv.platform(124, 141, top=5)      # the roof over the row of candles
lv.platform(131, 133, top=7)      # a little roof above it: the doll
lv.ground(148, 167, top=4)        # the last houses, reached by the second moon mushroom
lv.ground(171, 210)               # the way home, after the widest pit

# ---- the first street -------------------------------------------------------------------
lv.start(6)
lv.candies(9, 14)
bat(24, 4.8, 1.6)                 # high over the street, as before
lv.candies(17, 26, step=3)
lv.candy_arc(29, 35, 2.75, 2.2)      # over the wider pit

# ---- the first roof: a candle under it, and one on it ------------------------------------
street_candle(46)
lv.turn(42, 2); lv.turn(50, 2)
roof_candle(47.5)
lv.candies(40, 45, y=5.2)
lv.candy_arc(45.5, 51.5, 5.15, 2.0)
lv.heart(58)
lv.bouncer(62)                    # the moon mushroom throws her onto the first house

# ---- the wider lane: the snail at its bottom, two bats in it ------------------------------
lv.candies(65, 71, step=1.5)
lv.enemy("caracol", 76, facing="left", name="Caracol", attackDistance=1.0)
bat(76, 3.2, 0.5)                 # low in the lane, as before
bat(81, 7.4, 0.8)                 # and one above it, beating back over the lane
lv.candy_arc(73.5, 79.5, 4.75, 2.4)

# ---- the long house: the chimney climb to the high roof, the puzzle piece ---------------
lv.candies(80, 83)
lv.candies(85.5, 88.5, y=5.75)
lv.candies(91.5, 94.5, y=6.75)
lv.candies(98.5, 101.5, y=6.75)
lv.piece_at(107.5, 8.2)
lv.candies(104, 106, y=8.15)

# ---- the street and the checkpoint -----------------------------------------------------
lv.checkpoint(109)
lv.heart(111)
lv.candies(109, 113)
lv.candy_arc(114, 120, 2.75, 2.2)    # over the wider second pit

# ---- the candles' street: four candles under the roof, two on it, the doll above ----------
for x in (127, 131, 135):
    street_candle(x)
lv.turn(125, 2); lv.turn(140, 2)
roof_candle(128.5)
roof_candle(140)
lv.candy_arc(121, 125.5, 2.75, 2.2, count=4)
lv.candy_arc(127, 131.5, 5.15, 2.6, count=4)
lv.doll_at(132.5, 7.2)            # on the little roof above: a jump up from the candles' roof
lv.candy_arc(137.2, 143.2, 5.15, 2.0)
lv.heart(145)
lv.bouncer(147)                   # the second moon mushroom: up onto the last houses

# ---- the last houses: two bats above the roofs, the widest pit ------------------------------
bat(155, 6.6, 1.2)
bat(163, 7.0, 1.0)
lv.candies(149, 165, step=2)
lv.candy_arc(166, 172, 4.75, 1.5, count=4)
lv.heart(178)
lv.candies(180, 192)
lv.exit(200)

# A catcher for the candles' and the snail's slimes: they burst in it, not fall for ever.
lv.thing("", lv.width / 2, -3.5, w=lv.width + 40, h=1, name="Slime catcher", tag="KillHole", collider="trigger")

# ---- scenery: the same town at midnight, more candles lit --------------------------------
lv.prop(MOON, 20, 1.6, 1.6, y=7.0, sorting=-96)
lv.prop(HOUSE, 12, 2.6, 2.6, sorting=-30)
lv.prop(LANTERN, 28, 0.6, 2.2)
lv.prop(HOUSE, 45, 2.6, 2.6, y=2, sorting=-30)
for x in (8, 16, 36, 55, 57, 66, 70, 82, 112, 120, 143, 150, 158, 166, 175, 185, 190, 196):
    lv.prop(CANDLES, x, 0.8, 0.7)
for x in (41, 52, 126, 136):
    lv.prop(CANDLES, x, 0.8, 0.7, y=lv.surface(x))
lv.prop(CANDLES, 131.6, 0.8, 0.7, y=lv.surface(131.6))
lv.prop(LANTERN, 65, 0.6, 2.2)
lv.prop(HOUSE, 76, 2.6, 2.6, y=2, sorting=-30)
lv.prop(PINE, 111.5, 1.4, 2.6, sorting=-20)
lv.prop(LANTERN, 110, 0.6, 2.2)
lv.prop(LANTERN, 142, 0.6, 2.2)
lv.prop(PINE, 153, 1.4, 2.6, sorting=-20)
lv.prop(MOON, 152, 1.6, 1.6, y=8.6, sorting=-96)
lv.prop(LANTERN, 164, 0.6, 2.2)
lv.prop(LANTERN, 182, 0.6, 2.2)
lv.prop(HOUSE, 188, 2.6, 2.6, sorting=-30)
lv.write()
