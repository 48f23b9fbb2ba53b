#!/usr/bin/env python3
"""Level 2-1 in its bonus form (build index 46): the first beach at high tide. The places of
2-1 come in the same order (the rat on the first sand, the crab, the pier over the first pit,
the clam that throws her up to the low pier, the checkpoint, the long pier with a
rat on it, the stepping stone over a pit, the crabs and the rat of the last beach, the last
pier and the hut), but the sea has come in over the sand between the piers: where 2-1 had
sand she goes pier to pier, over rocking boats (Barco) and on a swing chair (BalancoCadeira)
hanging from a palm. Crabs (Siri) walk the narrow piers, beach rats (RatoPraia) the sand and
the long pier, and a beach dog (CachorroPraia) throws bananas down from a high pier over it.

The doll waits on the dog's high pier, off the way along the long pier under it: stomp the
dog to have it. The puzzle piece hangs high over the second boat, for a jump straight up from
its deck; a star waits for the brave over the swing chair, at the top of its swing.

    python3 tools/levels/level_2_1_bonus.py     # writes data/scenes/level_2-1-bonus.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import Level, _tileset_count, template_size  # noqa: E402

# Prop tiles of beach_scenery.tsj after the nine fixed ones.
PALM, ROCK, SAND_CASTLE, PIER_POST = 9, 10, 11, 12
# The drawn sea of the beach's pits (data/tilesets/level_2_3_props.tsj).
SEA = 0
SEA_TILESET = "level_2_3_props.tsj"
BOAT_DECK = 0.1  # the deck (the top of the boat's collider) above the boat's centre


class TideLevel(Level):
    """The beach look with the sea drawn in the pits."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.gid["sea"] = sum(_tileset_count(t) for t in self.tilesets) + 1
        self.tilesets.append(SEA_TILESET)

    def sea(self, x0, x1, top=1.75):
        """Drawn sea over the columns x0 .. x1-1, its crests at height `top`."""
        x = x0
        while x < x1:
            self._rect("Background", "", x + 1.0, top + 0.14 - 1.0, 2.0, 2.0, name="Sea", gid=self.gid["sea"] + SEA)
            x += 2

    def boat(self, x, deck=2.3, **props):
        props.setdefault("speed", 0.1)
        return self.thing("barco", x, deck - BOAT_DECK, name="Barco", **props)

    def chair(self, x, y):
        return self.thing("balanco_cadeira", x, y, w=0, h=0, name="BalancoCadeira")

    def pier(self, x0, x1, top, posts_from=0.0):
        """A pier over the columns x0 .. x1-1 and its posts down into the water."""
        self.platform(x0, x1, top)
        for x in (x0 + 0.3, x1 - 0.3):
            self.prop(PIER_POST, x, 0.4, top - 1.0 - posts_from, y=posts_from, sorting=-3, name="Pier post")


lv = TideLevel("2-1", width=210, look_name="beach", next_code="2-2", file="level_2-1-bonus.tmj")

# ---- the sand that the tide left, first: everything below stands on it ---------------
SANDS = [(0, 26), (32, 36), (48, 56), (64, 78), (96, 106), (136, 150), (156, 170), (179, 210)]
for a, b in SANDS:
    lv.ground(a, b)
for (a0, a1), (b0, b1) in zip(SANDS, SANDS[1:]):
    lv.sea(a1, b0)
lv.wall(3, 2, 12)
for x in (12, 70, 100, 146, 186):
    lv.prop(PALM, x, 2.0, 3.0, sorting=-5, name="Palm")
for x in (22, 160):
    lv.prop(ROCK, x, 1.4, 0.8, sorting=-4, name="Rock")
lv.prop(SAND_CASTLE, 194, 1.6, 1.2, sorting=-4, name="Sand castle")

# ---- A: the rat on the first sand, then the first boat where the sand has gone ---------
lv.start(6)
lv.candies(9, 13)
lv.pacing("rato_praia", 15, width=4)
lv.candy_arc(15.2, 21, 3.2, 3.2)
lv.heart(24)
lv.boat(29)
lv.candy_arc(24.5, 29, 2.75, 2.0, count=4)
lv.candy_arc(29.5, 34.5, 3.05, 2.0, count=4)

# ---- B: a crab walking a narrow pier over the water; 2-1's first pier, now over the sea ---
lv.pier(37, 47, 4)
lv.pacing("siri", 42.3, width=2.5, floor=lv.surface(40))
lv.candy_arc(34.5, 39, 2.75, 2.4, count=4)
lv.candy_arc(40, 46, lv.surface(39) + 0.75, 3.2)
lv.pier(57, 63, 4)
lv.candies(57.5, 62.5, y=lv.surface(58) + 0.75)
lv.candy_arc(53, 57.5, 2.75, 2.2, count=4)
lv.candy_arc(62.5, 66.5, lv.surface(62) + 0.75, 1.0, count=4)

# ---- C: the clam throws her up to the low pier; the swing chair, the star over it
lv.bouncer(74)
lv.pier(77, 84, 5)
lv.candies(78, 83, y=lv.surface(78) + 0.75)
lv.chair(89.2, 6.4)
lv.star(89.2, 8.6)
lv.candy_arc(83.5, 89, lv.surface(82) + 0.75, 2.0, count=4)
lv.candy_arc(89.5, 96.5, 5.2, 1.6, count=5)
lv.checkpoint(100)
lv.heart(103)

# ---- D: the long pier over the sea, a rat on it; the dog on the high pier over its end ---
lv.pier(108, 124, 5)
lv.prop(PIER_POST, 116, 0.4, 4.0, y=0, sorting=-3, name="Pier post")
lv.candy_arc(103.5, 108.5, 2.75, 3.0, count=4)
lv.pacing("rato_praia", 112, width=4, floor=lv.surface(112))
lv.candy_arc(111, 117, lv.surface(111) + 0.75, 2.8)
lv.pier(119, 126, 8, posts_from=5.0)
lv.turn(119.4, y=lv.surface(120))
lv.turn(125.6, y=lv.surface(120))
lv.enemy("cachorro_praia", 124, y=lv.surface(120) + template_size("cachorro_praia")[1] / 2, facing="left")
lv.doll_at(113, 8.2)
lv.candies(118, 123, y=5.15, step=1.5)

# ---- E: two boats where 2-1 had a stepping stone; the piece high over the second -------
lv.boat(128.5)
lv.boat(133.5, mudaGiro=False)
lv.piece_at(133.5, 6.0)
lv.candy_arc(124, 128.5, 5.15, 1.0, count=4)
lv.candy_arc(129, 133.5, 3.05, 1.5, count=4)
lv.candy_arc(134, 138.5, 3.05, 1.5, count=4)

# ---- F: the crabs and the rat of the last beach, a boat between them; the last pier ----
lv.pacing("siri", 141, width=4)
lv.candy_arc(140, 146, 2.75, 3.4)
lv.boat(153)
lv.candy_arc(148.5, 153, 2.75, 2.0, count=4)
lv.candy_arc(153.5, 158.5, 3.05, 2.0, count=4)
lv.pacing("rato_praia", 161, width=4)
lv.candy_arc(160, 166, 2.75, 3.2)
lv.pier(170, 179, 4)
lv.pacing("siri", 173.5, width=3.5, floor=lv.surface(173))
lv.candy_arc(167, 171.5, 2.75, 2.4, count=4)
lv.candy_arc(172, 178, lv.surface(172) + 0.75, 3.2)
lv.candies(182, 192)
lv.exit(198)
# The bananas fall on through the sea; this strip under the map takes them away.
lv.thing("", lv.width / 2, -3.5, w=lv.width + 40, h=1, name="Banana catcher", tag="KillHole", collider="trigger")

if __name__ == "__main__":
    print(lv.write())
