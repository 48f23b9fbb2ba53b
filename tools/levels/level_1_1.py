#!/usr/bin/env python3
"""Level 1-1, the first level a child ever plays: a meadow garden at dawn.

It teaches running, jumping and stomping, gently. A flat start through the garden gate; a dip
with ground below (a gap that cannot kill); a real pit with candies over the jump; a rat met
on flat ground with room to jump it. Then the level's own idea, the low ledge: a rat walks in
and out under a ledge, and the girl drops from the ledge onto it, a stomp that needs no
timing of a jump. The idea comes back combined: a ledge with a rat under it before the second
pit, and a mushroom that throws her onto a ledge above the last rat. On the way: a mushroom
up to the ledge of the doll, the chicken token with two rats to egg, the checkpoint, and the
puzzle piece up two clouds above the path, for a child who looks up. Hearts come before the
second pit and the last rats; nothing ever comes from above. The exit is the bobbing door.

    python3 tools/levels/level_1_1.py        writes data/scenes/level_1-1.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import Level, _tileset_count, template_size  # noqa: E402

# Tiles of data/tilesets/level_1_1_props.tsj (tools/art/level_1_1_props.py).
FLOWERS_0, FLOWERS_1, FENCE, GATE, BUSH, SIGN = range(6)
PROP_SIZE = {FLOWERS_0: (1.2, 0.7), FLOWERS_1: (1.2, 0.7), FENCE: (2.0, 0.8), GATE: (2.2, 2.4),
             BUSH: (1.6, 0.9), SIGN: (0.9, 1.2)}
PROPS_TILESET = "level_1_1_props.tsj"
# A rat walking on the ground (surface 2) under a ledge: the kit would stand it on the ledge.
RAT_ON_GROUND = 2 + template_size("rato")[1] / 2


class GardenLevel(Level):
    """The meadow look with this level's own garden props as drawn-only scenery."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        # The props tileset comes after the look's and the items' tilesets.
        self.gid["props"] = sum(_tileset_count(t) for t in self.tilesets) + 1
        self.tilesets.append(PROPS_TILESET)

    def garden(self, tile, x, name="Garden prop"):
        """A garden prop standing on the surface at x."""
        w, h = PROP_SIZE[tile]
        return self._rect("Background", "", x, self.surface(x) + h / 2, w, h, name=name,
                          gid=self.gid["props"] + tile)

    def exit_door(self, x):
        """The bobbing exit door, standing on the surface at x (it bobs up from there first)."""
        h = template_size("exit_door")[1]
        self.exit_obj = self.thing("exit_door", x, self.surface(x) + h / 2, name="Exit door")
        return self.exit_obj


lv = GardenLevel("1-1", width=206, next_code="1-2")

# ---- the ground ------------------------------------------------------------------------
lv.ground(0, 20)                     # the garden: a safe flat start
lv.ground(20, 24, top=1)             # the dip: a gap with ground a step below
lv.ground(24, 34)
lv.ground(37, 58)                    # the first pit is columns 34..36; the first rat's meadow
lv.ground(58, 61, top=4)             # the step up to the first low ledge
lv.ground(61, 66, top=4, bottom=3)   # the low ledge: the second rat walks under it
lv.ground(61, 120)
lv.platform(83, 89, top=5)           # the doll's cloud above the first mushroom (surface 4.4)
lv.ground(112, 115, top=4)           # the step up to the ledge before the second pit
lv.ground(115, 119, top=4, bottom=3)
lv.ground(124, 206)                  # the second pit is columns 120..123
lv.platform(127, 132, top=5)         # two clouds up to the puzzle piece, off the path
lv.platform(133, 138, top=8)         # (a cloud's surface is 0.6 under its top row: 4.4, 7.4)
lv.platform(153, 159, top=5)         # the cloud the last mushroom throws her onto (surface 4.4)

# ---- the fixed points ------------------------------------------------------------------
lv.start(7)
lv.checkpoint(75)
lv.exit_door(194)
lv.doll_at(87.6, 5.3)
lv.piece_at(136.5, 8.3)

# ---- the way: candies, hearts, the chicken ----------------------------------------------
lv.candies(11, 17)
lv.candy_arc(19.5, 24.5, 2.75, 1.6)               # over the dip
lv.candies(26, 31)
lv.candy_arc(33, 38, 2.75, 2.4)                   # over the first pit
lv.heart(40)
lv.candy_arc(48.5, 53.5, 2.75, 2.6)               # over the first rat's walk
lv.candies(58.5, 65.5, y=4.75)                    # along the step and the ledge
for x, y in ((66.5, 4.3), (67.2, 3.6)):             # down from the ledge's end
    lv.candy(x, y)
lv.candies(71, 74)
for y in (3.6, 4.6, 5.6):                         # up the mushroom
    lv.candy(82, y)
lv.candies(84, 86, y=5.15)
lv.token("galinha", 93)
lv.candies(96, 110, step=2)
lv.heart(111)
lv.candies(112.5, 118.5, y=4.75)
for x, y in ((119.6, 5.2), (120.8, 5.5), (122.0, 5.2), (123.2, 4.3), (124.4, 3.1)):
    lv.candy(x, y)                                 # from the ledge over the second pit
lv.candies(125.5, 126.5)
lv.candies(128, 131, y=5.15)
lv.candies(134, 135, y=8.15)
lv.candies(139, 149, step=2)
lv.heart(138.6)
for y in (3.6, 4.6):
    lv.candy(151.4, y)
lv.candies(154, 158, y=5.15)
lv.candies(166, 191.5, step=1.5)

# ---- the rats and the mushrooms --------------------------------------------------------
lv.enemy("rato", 52, facing="left")                # met on flat ground with room
lv.turn(43); lv.turn(56.5)
lv.enemy("rato", 64, y=RAT_ON_GROUND, facing="left")                # walks in and out under the low ledge
lv.turn(61.4, 2); lv.turn(71)
lv.bouncer(82)                                     # up to the doll
lv.enemy("rato", 103, facing="left")               # two rats for the chicken's eggs
lv.enemy("rato", 107, facing="right")
lv.turn(97.5); lv.turn(110.5)
lv.enemy("rato", 117, y=RAT_ON_GROUND, facing="left")               # under the ledge before the second pit
lv.turn(115.4, 2); lv.turn(119.5, 2)
lv.enemy("rato", 146, facing="right")              # before the last mushroom, leaving it free
lv.turn(142.5); lv.turn(149)
lv.bouncer(151.4)                                  # throws her onto the last ledge
lv.enemy("rato", 158, y=RAT_ON_GROUND, facing="right")              # walks in and out under the last ledge
lv.turn(163)

# ---- garden props (drawn only) ---------------------------------------------------------
lv.garden(FENCE, 5.0)
lv.garden(GATE, 9.6)
lv.garden(FLOWERS_0, 14.0)
lv.garden(SIGN, 31.0)
lv.garden(FLOWERS_1, 26.0)
lv.garden(BUSH, 45.0)
lv.garden(FLOWERS_0, 60.0)
lv.garden(FENCE, 69.0)
lv.garden(FLOWERS_1, 79.0)
lv.garden(BUSH, 95.0)
lv.garden(FLOWERS_0, 113.5)
lv.garden(SIGN, 126.0)
lv.garden(FLOWERS_1, 141.0)
lv.garden(FENCE, 168.0)
lv.garden(FLOWERS_0, 175.0)
lv.garden(BUSH, 181.0)
lv.garden(FLOWERS_1, 185.0)
lv.garden(FENCE, 188.4)
lv.garden(GATE, 191.6)
lv.garden(FLOWERS_0, 197.5)
lv.garden(BUSH, 200.0)

if __name__ == "__main__":
    print(lv.write())
