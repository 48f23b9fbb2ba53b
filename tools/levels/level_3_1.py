#!/usr/bin/env python3
"""Level 3-1, the first night: a moonlit street, then the town's roofs. The night's own
creatures are met where they cannot hurt first: a bat (Morcego) flying its slow back and
forth high over the street, a candle (Vela) pacing under a roof she crosses above it, the
night candies leading the way. Then they are combined with the roofs: the moon mushroom
throws her up onto the houses, a bat patrols the lane between two roofs, a chimney is the
step to the high roof where the doll sits, and the puzzle piece waits in the street behind
a row of three candles, under the roof that passes over them.

    python3 tools/levels/level_3_1.py      # writes data/scenes/level_3-1.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level, template_size  # noqa: E402

# Props of the night scenery tileset, after its first nine tiles.
LANTERN, CANDLES, PINE, HOUSE, MOON = 9, 10, 11, 12, 13

lv = Level("3-1", width=200, look_name="night", next_code="3-2", background="#3b3570", candy="bala_noite")


def candle(x: float) -> None:
    """A candle pacing in the street (under a roof: it stands on the street, not the roof)."""
    h = template_size("vela")[1]
    lv.enemy("vela", x, lv.surface(x, below=3) + h / 2, facing="left", name="Vela")


def bat(x: float, y: float, speed: float) -> None:
    """A bat flying left first, turning every 5 s: it covers speed x 5 units each way."""
    lv.enemy("morcego", x, y, facing="left", name="Morcego", speed=speed, direction=False)


# ---- the ground ------------------------------------------------------------------------
lv.ground(0, 30)                  # the first street
lv.ground(33, 64)                 # after a small pit
lv.platform(39, 52, top=5)        # the roof over the first candle
lv.ground(64, 74, top=4)          # the first house, reached by the moon mushroom
lv.ground(74, 78, top=2)          # the lane between two houses: a bat patrols it
lv.ground(78, 98, top=4)          # the long house
lv.ground(85, 89, top=6)          # its chimney
lv.platform(91, 97, top=8)        # the high roof: the doll
lv.ground(98, 114)                # the street again: the checkpoint
lv.ground(117, 147)               # the candles' street
lv.platform(121, 137, top=5)      # the roof over the row of candles
lv.ground(147, 166, top=4)        # the last houses, reached by the second moon mushroom
lv.ground(170, 200)               # the way home

# ---- the first street: bats and night candies met safely --------------------------------
lv.start(6)
lv.candies(9, 14)
bat(24, 4.6, 1.6)                 # high over the street: she walks under it
lv.candies(17, 26, step=3)
lv.candy_arc(29, 34, 2.75, 2.0)      # over the small pit

# ---- the first candle, under a roof she crosses above it --------------------------------
candle(46)
lv.turn(42, 2); lv.turn(50, 2)          # it paces under the roof
lv.candies(40, 51, y=5.2)      # the way over it
lv.heart(58)                      # before the roofs
lv.bouncer(62)                    # the moon mushroom throws her onto the first house

# ---- the roofs: a bat in the lane, a chimney up to the doll -----------------------------
lv.candies(65, 72, step=1.5)
bat(76.8, 3.2, 0.5)               # low in the lane between the houses
lv.candy_arc(73, 78, 4.75, 2.0)      # across the lane from roof to roof
lv.doll_at(94.5, 8.2)             # off the main path: up from the chimney
lv.candies(86, 88, y=6.75)
lv.candies(80, 84, step=2)

# ---- the street and the checkpoint -----------------------------------------------------
lv.checkpoint(100)
lv.heart(104)
lv.candies(105, 110)
lv.candy_arc(113, 118, 2.75, 2.0)    # over the second pit

# ---- the row of candles, the piece behind them ------------------------------------------
for x in (125, 129, 133):
    candle(x)
lv.turn(122, 2); lv.turn(136, 2)
lv.candies(122, 136, y=5.2, step=2)
lv.piece_at(139, 3.0)             # in the street behind the candles
lv.bouncer(146)                   # the second moon mushroom: up onto the last houses

# ---- the last houses: a bat above the roofs ---------------------------------------------
bat(158, 6.6, 1.2)                # high enough to walk under on the roof
lv.candies(148, 164, step=2)
lv.candy_arc(165, 171, 4.75, 1.5, count=4)
lv.heart(174)
lv.candies(176, 186)
lv.exit(192)

# ---- scenery ---------------------------------------------------------------------------
lv.prop(MOON, 20, 1.6, 1.6, y=6.2, sorting=-96)
lv.prop(HOUSE, 12, 2.6, 2.6, sorting=-30)
lv.prop(LANTERN, 28, 0.6, 2.2)
lv.prop(HOUSE, 45, 2.6, 2.6, y=2, sorting=-30)    # under the first candle's roof
lv.prop(CANDLES, 55, 0.8, 0.7)
lv.prop(PINE, 98, 1.4, 2.6, sorting=-20)
lv.prop(LANTERN, 65, 0.6, 2.2)                    # lamps and candles on the roofs
lv.prop(CANDLES, 81.5, 0.8, 0.7)
lv.prop(CANDLES, 92, 0.8, 0.7, y=4)
lv.prop(HOUSE, 76, 2.6, 2.6, y=2, sorting=-30)    # at the end of the lane
lv.prop(LANTERN, 163, 0.6, 2.2)
lv.prop(LANTERN, 108, 0.6, 2.2)
lv.prop(CANDLES, 119, 0.8, 0.7)
lv.prop(LANTERN, 141, 0.6, 2.2)
lv.prop(PINE, 152, 1.4, 2.6, sorting=-20)
lv.prop(MOON, 150, 1.6, 1.6, y=7.4, sorting=-96)
lv.prop(LANTERN, 178, 0.6, 2.2)
lv.prop(HOUSE, 184, 2.6, 2.6, sorting=-30)
lv.prop(CANDLES, 189, 0.8, 0.7)
lv.write()
