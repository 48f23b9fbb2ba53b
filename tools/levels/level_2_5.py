"""Level 2-5: the pirate ships. Ships of the dream (Navio) hang in the sky over the beach;
every few seconds one of the four cannons (Canhao) under a ship fires and drops a bomb
(Bomba) that bursts where it lands. She passes under a ship between two bombs, or waits for
one to burst before she runs on.

First alone and safe: one ship over wide flat sand, with nothing else about. Then together:
a ship before a pier, a ship after a crab and a pit, two ships close together before the
exit.

The doll is on the high pier over the first pit, a step up from the way across;
the puzzle piece is at the top of the pier steps after the checkpoint."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

PALM, ROCK, SAND_CASTLE, PIER_POST = 9, 10, 11, 12

lv = Level("2-5", width=200, look_name="beach", next_code="2-6")

# The ground first.
lv.ground(0, 70)
lv.ground(75, 127)
lv.ground(131, 200)
lv.wall(3, 2, 12)



def ship(x, y=8.5, interval=2.5):
    """A ship whose cannons hang about two units under it."""
    return lv.thing("navio", x, y, w=5.6, h=4.0, name="Navio", group="Enemies", attackInterval=interval)


def posts(x0, x1, top):
    for x in (x0 + 0.3, x1 - 0.3):
        lv.prop(PIER_POST, x, 0.4, top - 2.0, y=2.0, sorting=-3, name="Pier post")


for x in (14, 58, 92, 140, 178):
    lv.prop(PALM, x, 2.0, 3.0, sorting=-5, name="Palm")
for x in (30, 110, 166):
    lv.prop(SAND_CASTLE, x, 1.6, 1.2, sorting=-4, name="Sand castle")

# A: the first ship, alone over flat sand.
lv.start(6)
lv.candies(9, 18)
ship(34)
lv.candies(28, 40, step=2)
lv.heart(46)

# B: a ship before the pier over the pit; the doll on the high pier beside it.
lv.pacing("rato_praia", 52)
lv.candy_arc(50.8, 56.6, 3.2, 3.2)
ship(61)
lv.platform(66, 72, 5)
posts(66, 72, 4.4)
lv.platform(72, 76, 7)
posts(72, 76, 6.4)
lv.candy_arc(64.5, 69.5, 3.2, 2.2, count=4)
lv.candy_arc(69.8, 76, 5.2, 1.6, count=4)
lv.candies(73, 75, y=lv.surface(73) + 0.75)
lv.doll_at(74.5, 7.2)
lv.candies(78, 86)
lv.checkpoint(90)

# C: pier steps up to the puzzle piece; a crab, a pit with a stepping pier, the third ship.
lv.platform(98, 102, 5)
lv.platform(104, 108, 8)
posts(98, 102, 4.4)
posts(104, 108, 7.4)
lv.candies(99, 101, y=lv.surface(99) + 0.75)
lv.candies(105, 107, y=lv.surface(105) + 0.75)
lv.piece_at(107.3, 8.3)
lv.pacing("siri", 119)
lv.candy_arc(117.8, 123.6, 3.2, 3.4)
lv.platform(128, 130, 4)
lv.candy_arc(125.2, 129.2, 3.2, 1.8, count=4)
lv.candy_arc(129.2, 133.2, 3.6, 1.8, count=4)
ship(138)
lv.heart(144)

# D: two ships close together, a rat between them, the exit.
ship(146, interval=3.0)
lv.pacing("rato_praia", 152, width=4)
lv.candy_arc(150.6, 156.4, 3.2, 3.2)
ship(160, interval=3.0)
lv.candies(166, 186)
lv.exit(192)

if __name__ == "__main__":
    print(lv.write())
