#!/usr/bin/env python3
"""Level 3-6, the roof dogs: back on foot on the town's roofs. Dogs (Cachorro) guard the roofs
and throw bones that fly flat at her; swings (Balanco) hang over the wide streets between the
houses and carry her across. The first dog stands on a low roof, where its bone is jumped on
flat ground; the first swing crosses a street with nothing to fear; then a dog waits on the
far roof of the second swing: its bones fly at the height of the swing's plank, so she jumps
off the moment she lands. The bats of the first night fly over the street and the roofs again;
the candles of the night stand lit on the roofs. The streets end in the strip under the map,
and a second strip under it catches the bones that fly on over a street.

The doll hangs high beside the second swing, over its far swing, for the jump off it; the
puzzle piece lies in the street under the last roof, off the way over that roof, where a third
dog walks.

    python3 tools/levels/level_3_6.py      # writes data/scenes/level_3-6.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import Level, _tileset_count  # noqa: E402

# Props of the night scenery tileset, after its first nine tiles.
LANTERN, CANDLES, PINE, HOUSE, MOON = 9, 10, 11, 12, 13
# Tiles of data/tilesets/level_3_6_props.tsj (tools/art/level_3_6_props.py).
SWING_FRAME = 0
PROPS_TILESET = "level_3_6_props.tsj"
PLANK_BELOW_PIVOT = 1.97   # the swing's plank hangs this far under its pivot
RING_BELOW_TOP = 0.34 / 3.6  # the frame's ring under its top, a share of the frame's height


class RoofLevel(Level):
    """The night look with this level's own swing frames (chimneys and a beam)."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.gid["props"] = sum(_tileset_count(t) for t in self.tilesets) + 1
        self.tilesets.append(PROPS_TILESET)

    def swing_frame(self, x, pivot, roof):
        """The chimneys on the roofs either side of a street 11 wide and the beam between them,
        its ring at the swing's pivot."""
        h = (pivot - roof) / (1 - RING_BELOW_TOP)
        return self._rect("Background", "", x, roof + h / 2, 13, h, name="Swing frame",
                          gid=self.gid["props"] + SWING_FRAME)


lv = RoofLevel("3-6", width=196, look_name="night", next_code="3-7", background="#3b3570", candy="bala_noite")


def bat(x, y, speed):
    lv.enemy("morcego", x, y, facing="left", name="Morcego", speed=speed, direction=False)


def swing(x, plank, roof=4):
    """A swing over a street between two roofs at height `roof`, its plank's top at height
    `plank` when it hangs still, hung from a beam between two chimneys."""
    pivot = plank - 0.13 + PLANK_BELOW_PIVOT
    lv.swing_frame(x, pivot, roof)
    return lv.thing("balanco", x, pivot, w=0, h=0, name="Balanco")


# ---- the ground ------------------------------------------------------------------------
lv.ground(0, 30)                  # the first street
lv.ground(30, 56, top=3)          # the low roof: the first dog
lv.ground(56, 70, top=4)          # the first house
lv.ground(81, 100, top=4)         # across the first swing's street
lv.ground(111, 122, top=4)        # across the second swing's street: the second dog's roof
lv.ground(124, 134, top=4)        # over a narrow lane
lv.ground(136, 166)               # the street under the last roof: the third dog walks it
lv.ground(166, 196, top=3)        # the way home, up a doorstep: the dog in the street turns at it
lv.platform(136, 158, top=7)      # the last roof, over the street
lv.wall(3, 2, 12)

# ---- the street: a bat met again, high over it ------------------------------------------
lv.start(6)
lv.candies(9, 24)
bat(27, 5.6, 1.2)

# ---- the low roof: the first dog, its bone jumped on flat ground -----------------------
lv.candy_arc(26.5, 31.5, 2.75, 1.8)
lv.candies(33, 37, y=3.75)
lv.enemy("cachorro", 50, facing="left")
lv.candies(50, 54, y=3.75)
lv.heart(57)

# ---- the first swing, over an empty street ---------------------------------------------
lv.checkpoint(62)
lv.candies(63, 68, y=4.75)
swing(75.5, 5.4)
lv.candy_arc(69.5, 75.5, 4.75, 1.8)
lv.candy_arc(75.5, 81.5, 6.2, 1.6)
bat(92, 7.4, 1.0)                 # high over the next roof: walked under
lv.candies(84, 96, y=4.75, step=2)
lv.heart(98)

# ---- the second swing: the dog on its far roof throws at the swing ---------------------
swing(105.5, 4.1)
lv.doll_at(108.3, 9.0)            # high beside the swing's far swing
lv.candy_arc(99.5, 105.5, 4.75, 1.8)
lv.enemy("cachorro", 116, facing="left")
lv.candies(113, 120, y=4.75)
lv.candy_arc(120.5, 125.5, 4.75, 1.6, count=4)
lv.candies(127, 133, y=4.75)
# Bones that fly on over a street burst in this strip instead of falling for ever.
lv.thing("", lv.width / 2, -3.5, w=lv.width + 40, h=1, name="Bone catcher", tag="KillHole", collider="trigger")

# ---- the last roof over the street: the piece in the street behind a dog ----------------
lv.candy_arc(130, 136, 4.75, 2.4)
lv.candies(138, 156, y=6.85, step=2)
lv.enemy("cachorro", 150, y=2.45, facing="left")
lv.piece_at(151, 2.8)             # in the street under the roof, where the dog walks
lv.candy_arc(163, 169, 2.75, 2.4)
lv.candies(172, 186, step=2)
lv.exit(190)

# ---- scenery ---------------------------------------------------------------------------
lv.prop(MOON, 40, 1.6, 1.6, y=5.6, sorting=-96)
lv.prop(HOUSE, 12, 2.6, 2.6, sorting=-30)
lv.prop(LANTERN, 26, 0.6, 2.2)
lv.prop(CANDLES, 54, 0.8, 0.7)
lv.prop(LANTERN, 66, 0.6, 2.2)
lv.prop(CANDLES, 88, 0.8, 0.7)
lv.prop(LANTERN, 96, 0.6, 2.2)
lv.prop(CANDLES, 126, 0.8, 0.7)
lv.prop(HOUSE, 150, 2.6, 2.6, y=2, sorting=-30)   # in the street under the last roof
lv.prop(LANTERN, 163, 0.6, 2.2)
lv.prop(MOON, 176, 1.6, 1.6, y=5.4, sorting=-96)
lv.prop(HOUSE, 182, 2.6, 2.6, sorting=-30)
lv.prop(CANDLES, 192, 0.8, 0.7)
lv.write()
