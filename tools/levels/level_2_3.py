#!/usr/bin/env python3
"""Level 2-3, the boats of the bay. Beach dogs (CachorroPraia) throw bananas in high or flat
arcs, and rocking boats (Barco) carry the girl over the sea. Each is met alone first: a dog
on flat sand with room to jump its banana and land on it; a boat over a trench of shallow
water with sand under it, so a slip costs nothing. Then boats over the sea pits, one and then
two in a row, a dog up on a pier throwing down at the boat below it, and at the end a crab,
a beach rat and a last dog on the sand together.

The puzzle piece sits on the top of a stair of high pier posts off the path; the doll floats
over the middle of three boats far out in the last bay, where only a jump straight up from
the rocking deck reaches it.

    python3 tools/levels/level_2_3.py      # writes data/scenes/level_2-3.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import Level, _tileset_count, template_size  # noqa: E402

# Prop tiles of beach_scenery.tsj after the nine fixed ones.
PALM, ROCK, SAND_CASTLE, PIER_POST = 9, 10, 11, 12
# Tiles of data/tilesets/level_2_3_props.tsj (tools/art/level_2_3_props.py).
SEA, SHALLOWS = 0, 1
PROPS_TILESET = "level_2_3_props.tsj"

BOAT_W, BOAT_H = template_size("barco")
BOAT_DECK = 0.1  # the deck (the top of the boat's collider) above the boat's centre


class BayLevel(Level):
    """The beach look with this level's own sea drawn in the pits."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.gid["props"] = sum(_tileset_count(t) for t in self.tilesets) + 1
        self.tilesets.append(PROPS_TILESET)

    def sea(self, x0, x1, top=1.75, tile=SEA, h=2.0):
        """Drawn sea over the columns x0 .. x1-1, its crests at height `top`."""
        x = x0
        while x < x1:
            self._rect("Background", "", x + 1.0, top + 0.14 - h / 2, 2.0, h, name="Sea",
                       gid=self.gid["props"] + tile)
            x += 2

    def boat(self, x, deck=2.3, **props):
        """A rocking boat whose deck stands at height `deck`, centred on x."""
        props.setdefault("speed", 0.1)
        return self.thing("barco", x, deck - BOAT_DECK, name="Barco", **props)

    def dog(self, x, left, right, y=None, facing="left"):
        """A beach dog patrolling between two posts."""
        self.turn(left, y)
        self.turn(right, y)
        return self.enemy("cachorro_praia", x, facing=facing)


lv = BayLevel("2-3", width=206, look_name="beach", next_code="2-4")

# ---- the ground first: everything below stands on it -----------------------------------
lv.ground(0, 34)            # A: the first dog's beach
lv.ground(34, 44, top=1)    # B: the trench of shallow water, sand one step down
lv.ground(44, 50)
lv.ground(57, 70)           # C: the first sea pit is 50..56
lv.ground(84, 101)          # D: two boats over 70..83
lv.platform(95, 101, top=5)  # the pier the second dog stands on
lv.ground(110, 137)         # E: a boat under the pier's end over 101..109
lv.platform(112, 116, top=5)  # the stair of piers up to the piece
lv.platform(118, 122, top=7)
lv.platform(124, 128, top=9)
lv.ground(156, 206)         # F: three boats over the last bay 137..155
lv.wall(3, 2, 12)

# ---- A: the first dog on flat sand ---------------------------------------------------
lv.start(6)
lv.candies(8, 15)
lv.dog(25, 20, 29.5)
lv.candy_arc(19, 25, 2.75, 3.0)
lv.candies(27, 32)
lv.prop(PALM, 11, 2.0, 3.0, sorting=-10)
lv.prop(SAND_CASTLE, 31, 1.6, 1.2, sorting=-10)

# ---- B: the first boat, over shallow water with sand under it -------------------------
lv.sea(34, 44, top=1.75, tile=SHALLOWS, h=1.0)
lv.boat(39)
lv.candy_arc(33.5, 38.5, 2.75, 2.0, count=4)
lv.candy_arc(39.5, 45.5, 3.05, 2.0, count=4)
lv.prop(ROCK, 47, 1.4, 0.8, sorting=-10)

# ---- C: a boat over the first sea pit; the checkpoint; two boats in a row --------------
lv.sea(50, 57)
lv.boat(53.5)
lv.candy_arc(48.5, 53.5, 2.75, 2.2, count=4)
lv.candy_arc(53.5, 58.5, 3.05, 2.2, count=4)
lv.checkpoint(61)
lv.heart(65)
lv.prop(PALM, 67, 2.0, 3.0, sorting=-10)
lv.sea(70, 84)
lv.boat(74)
lv.boat(80, mudaGiro=False)
lv.candy_arc(69, 74, 2.75, 2.2, count=4)
lv.candy_arc(74.5, 79.5, 3.05, 2.0, count=4)
lv.candy_arc(80.5, 85.5, 3.05, 2.2, count=4)

# ---- D: a dog up on a pier, throwing down at the boat below its end -------------------
lv.heart(88)
lv.candies(86, 92)
for x in (96, 100.3):
    lv.prop(PIER_POST, x, 0.4, 3.0, y=1.1, sorting=-10)
lv.turn(95.3, 4.4)
lv.turn(100.7, 4.4)
lv.enemy("cachorro_praia", 99, y=4.4 + template_size("cachorro_praia")[1] / 2, facing="left")
lv.candies(96, 100, y=5.15)
lv.sea(101, 110)
lv.boat(105)
lv.candy_arc(100.5, 105, 5.15, 1.2, count=4)
lv.candy_arc(105.5, 110.5, 3.05, 2.2, count=4)

# ---- E: the stair of piers up to the piece, off the path; a crab walks under it --------
lv.heart(111)
for x, top in ((114, 5), (120, 7), (126, 9)):
    for post in (x - 1.6, x + 1.6):
        lv.prop(PIER_POST, post, 0.4, top - 3.0, y=2.0, sorting=-10)
lv.candies(113, 115, y=4.15)
lv.candies(119, 121, y=6.15)
lv.candies(125, 126, y=8.15)
lv.piece_at(127, 9.3)
lv.turn(116.6)
lv.turn(123.4)
lv.enemy("siri", 120, y=2 + template_size("siri")[1] / 2, facing="left")
lv.candy_arc(114, 121, 2.75, 3.0, count=6)

# ---- F: the last bay, three boats; the doll over the middle one -----------------------
lv.heart(133)
lv.sea(137, 156)
lv.boat(140.5)
lv.boat(146.5, mudaGiro=False)
lv.boat(152.5)
lv.candy_arc(135.5, 140.5, 2.75, 2.2, count=4)
lv.candy_arc(141, 146, 3.05, 2.0, count=4)
lv.doll_at(146.5, 6.2)
lv.candy_arc(147, 152, 3.05, 2.0, count=4)
lv.candy_arc(153, 158, 3.05, 2.0, count=4)

# ---- G: all of them together on the sand ---------------------------------------------
lv.turn(163)
lv.turn(171)
lv.enemy("rato_praia", 167, facing="left")
lv.candy_arc(164, 170, 2.75, 3.0)
lv.dog(182, 177, 187)
lv.candy_arc(176, 182, 2.75, 3.0)
lv.prop(PALM, 174, 2.0, 3.0, sorting=-10)
lv.candies(189, 196)
lv.prop(SAND_CASTLE, 193, 1.6, 1.2, sorting=-10)
lv.exit(199)
# The bananas fall on through the sand; this strip under the map takes them away.
lv.thing("", lv.width / 2, -3.5, w=lv.width + 40, h=1, name="Banana catcher", tag="KillHole", collider="trigger")

if __name__ == "__main__":
    print(lv.write())
