#!/usr/bin/env python3
"""Level 3-3, the doors of the night town. Its idea is the portal door: walk into one and come
out of its partner somewhere else. The first door stands in the street before a tall house
and lets her out on its roof, which she could never jump to; she walks the roof and drops
back to the street. Then the doors are the only way across: over a canal far too wide to
jump, and through the town wall. Beside the wall's door a second door leads off the path,
into the closed courtyard on top of the wall where the doll waits; its door lets her out
again beside the wall's door. The last door crosses a second canal, and the puzzle piece lies
on the porch roof above the door she comes out of.

The mosquitoes she flew past in the balloon are met on foot: the first one hovers high over
the street (she walks under it), the second low over solid ground (she jumps it or stomps
it), later ones beside the pits. Bats and candles come back from the first night, with the
night candies showing where every door leads.

    python3 tools/levels/level_3_3.py      # writes data/scenes/level_3-3.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level, template_size  # noqa: E402

# Props of the night scenery tileset, after its first nine tiles.
LANTERN, CANDLES, PINE, HOUSE, MOON = 9, 10, 11, 12, 13

lv = Level("3-3", width=214, look_name="night", next_code="3-4", background="#3b3570", candy="bala_noite")


def mosquito(x: float, low: float) -> None:
    """A mosquito hovering from `low` up 1.5 and back (1 unit a second, turning every 1.5 s),
    always facing the girl."""
    lv.enemy("mosquito", x, low, name="Mosquito", player=lv.player)


def bat(x: float, y: float, speed: float) -> None:
    """A bat flying left first, turning every 5 s: it covers speed x 5 units each way."""
    lv.enemy("morcego", x, y, facing="left", name="Morcego", speed=speed, direction=False)


def candle(x: float) -> None:
    h = template_size("vela")[1]
    lv.enemy("vela", x, lv.surface(x) + h / 2, facing="left", name="Vela")


# ---- the ground ------------------------------------------------------------------------
lv.ground(0, 40)                  # the first street
lv.ground(40, 52, top=7)          # the tall house: its roof only through the first door
lv.ground(52, 79)                 # the street again: the checkpoint
# the first canal, 79 .. 94: far too wide to jump
lv.ground(95, 100, top=4)         # the far bank: a step she comes out on ...
lv.ground(100, 116)               # ... above the candle's street
lv.ground(116, 126, top=6)        # the town wall ...
lv.wall(116, 6, 12)               # ... with the closed courtyard on top
lv.wall(125, 6, 12)
lv.ground(126, 137)               # beyond the wall
# a small pit, 137 .. 140, with a mosquito over it
lv.ground(140, 154)
# the second canal, 154 .. 169
lv.ground(170, 214)               # the way home
lv.platform(169, 180, top=5)      # the porch roof over the last door: the piece

# ---- the first street: a mosquito high overhead ------------------------------------------
lv.start(6)
lv.candies(9, 14)
mosquito(21, 4.6)                 # hovers 4.6 .. 6.1: she walks under it
lv.candies(17, 25, step=2)
lv.candies(28, 35)             # the candies lead into the first door

# ---- the first door: onto the roof of the tall house -------------------------------------
lv.portal_doors("House", 36, 42)
lv.candies(43, 50, step=1.0)   # along the roof
lv.candy_arc(51, 55, 7.75, 0.5, count=4)   # and down off it into the street
lv.prop(LANTERN, 38.5, 0.6, 2.2)

# ---- the street: a mosquito low over the ground, a bat, the checkpoint --------------------
lv.heart(57)
mosquito(63, 2.4)                 # hovers 2.4 .. 3.9: jumped over or stomped
lv.candy_arc(60, 66, 2.75, 3.0)
bat(70, 6.4, 1.0)                 # high: she walks under it
lv.checkpoint(72)
lv.candies(74, 77)

# ---- the first canal: the door is the only way across -------------------------------------
lv.portal_doors("Canal", 78, 96.5)
lv.candies(97.5, 99, y=4.75, step=1.5)

# ---- the far bank: a candle, then the two doors at the foot of the town wall -----------------
candle(103.7)
lv.turn(102.2); lv.turn(105.1)
for x, y in ((100.5, 6.4), (101.5, 7.5), (102.5, 7.9), (103.5, 7.5), (104.5, 6.4), (105.5, 4.6)):
    lv.candies(x, x, y=y)      # the leap off the step, over the candle
lv.heart(109.5)
lv.candies(108, 109)
# Off the path: up into the closed courtyard, whose door lets her out again beside the
# wall's door (not in front of the door she went in by, which would send her straight back).
way_in, way_out = lv.portal_doors("Courtyard", 110.5, 118, y1=6)
way_out.data["_props"]["Destino"] = lv.thing("", 113.1, lv.surface(113.1) + 0.8, w=0.2, h=0.2,
                                             name="Courtyard way out")
lv.doll_at(123, 6.8)
lv.candies(119, 122, y=6.75)
lv.candies(113.5, 114.5)
lv.portal_doors("Wall", 115, 128)                # the way on: through the wall
lv.prop(LANTERN, 112, 0.6, 2.2)

# ---- beyond the wall: a small pit under a mosquito, a bat over the street -----------------
lv.candies(130, 134)
mosquito(138.5, 2.6)              # hovers 2.6 .. 4.1 over the small pit
lv.candy_arc(135.5, 141.5, 2.75, 2.0)
bat(148, 6.2, 1.2)
lv.candies(143, 151, step=2)

# ---- the second canal: the last door, the piece on the porch roof above where she comes out -
lv.portal_doors("Bridge", 152.5, 171, y1=2)
lv.candies(172, 175, y=6.4)    # up from the door onto the porch roof
lv.piece_at(177.5, 5.3)
lv.candies(178.5, 179.5, y=5.15)
lv.thing("", lv.width / 2, -3.5, w=lv.width + 40, h=1, name="Slime catcher", tag="KillHole", collider="trigger")

# ---- the way home ------------------------------------------------------------------------
bat(189, 3.3, 1.0)                # low over the last street: jumped or stomped
lv.candy_arc(183, 189, 2.75, 3.0)
lv.heart(181.5)
lv.candies(192, 200)
lv.exit(205)

# ---- scenery -----------------------------------------------------------------------------
lv.prop(MOON, 24, 1.6, 1.6, y=5.9, sorting=-96)
lv.prop(HOUSE, 12, 2.6, 2.6, sorting=-30)
lv.prop(HOUSE, 46, 2.6, 2.6, sorting=-30)      # on the tall house's roof
lv.prop(CANDLES, 55, 0.8, 0.7)
lv.prop(PINE, 67, 1.4, 2.6, sorting=-20)
lv.prop(LANTERN, 75, 0.6, 2.2)
lv.prop(HOUSE, 101, 2.6, 2.6, sorting=-30)
lv.prop(CANDLES, 120.5, 0.8, 0.7)
lv.prop(PINE, 132, 1.4, 2.6, sorting=-20)
lv.prop(MOON, 144, 1.6, 1.6, y=5.6, sorting=-96)
lv.prop(LANTERN, 150, 0.6, 2.2)
lv.prop(HOUSE, 196, 2.6, 2.6, sorting=-30)
lv.prop(LANTERN, 201, 0.6, 2.2)
lv.write()
