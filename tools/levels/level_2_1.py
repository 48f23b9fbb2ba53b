"""Level 2-1: the first beach, where world 2 begins. Beach rats (RatoPraia) patrol the sand
and go down under a stomp like the meadow's rats; crabs (Siri) wear spikes on their backs, so
they are never stomped: she jumps clean over them. Piers stand over the pits, and a clam
opens and throws her up.

First alone and safe: a beach rat on flat sand; a crab between two posts with room before and
after it. Then together: a crab under a pier, a rat on the pier above it.

The doll is on the high pier beyond the low one the clam throws her onto, for a girl who
goes up rather than on; the puzzle piece hangs above the long pier, over the rat she jumps."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

PALM, ROCK, SAND_CASTLE, PIER_POST = 9, 10, 11, 12

lv = Level("2-1", width=200, look_name="beach", next_code="2-2")

# The ground first.
lv.ground(0, 58)
lv.ground(62, 130)
lv.ground(136, 170)
lv.ground(176, 200)
lv.wall(3, 2, 12)



# Scenery: palms and rocks along the sand, castles by the water.
for x in (12, 34, 70, 104, 146, 184):
    lv.prop(PALM, x, 2.0, 3.0, sorting=-5, name="Palm")
for x in (26, 88, 158):
    lv.prop(ROCK, x, 1.4, 0.8, sorting=-4, name="Rock")
for x in (44, 122, 190):
    lv.prop(SAND_CASTLE, x, 1.6, 1.2, sorting=-4, name="Sand castle")

# A: the first beach rat on flat sand.
lv.start(6)
lv.candies(9, 15)
lv.pacing("rato_praia", 19)
lv.candy_arc(17.8, 23.6, 3.2, 3.2)

# B: the first crab, alone, with room; a pier over the first pit.
lv.candies(27, 33)
lv.pacing("siri", 40)
lv.candy_arc(38.8, 44.6, 3.2, 3.4)
lv.heart(50)
lv.platform(57, 63, 4)
lv.candies(57.5, 62.5, y=lv.surface(58) + 0.75)

# C: the clam throws her onto a low pier; from there a jump reaches the high one with the doll.
lv.bouncer(76)
lv.platform(79, 83, 5)
lv.platform(86, 92, 8)
lv.candies(87, 91, y=lv.surface(87) + 0.75)
lv.doll_at(90.5, 8.2)
lv.candies(94, 98)
lv.checkpoint(100)

# D: the long pier: a crab on the sand under it, a rat on the pier; the piece above the rat.
lv.platform(108, 124, 5)
for x in (108.3, 116, 123.7):
    lv.prop(PIER_POST, x, 0.4, 2.4, y=2.0, sorting=-3, name="Pier post")
lv.pacing("siri", 112, width=5, floor=2.0)
lv.pacing("rato_praia", 118, width=4)
lv.piece_at(120, 8.3)
lv.candies(109, 123, y=lv.surface(109) + 0.75, step=2)
lv.candy_arc(104.5, 109.5, 3.2, 2.6)
lv.heart(128)

# E: a pit with a pier stepping stone, crabs and a rat, the exit.
lv.platform(131, 135, 4)
lv.candy_arc(128.6, 133.2, 3.2, 2.4, count=4)
lv.candy_arc(133.2, 138.6, 3.6, 2.4, count=4)
lv.pacing("siri", 146)
lv.candy_arc(144.8, 150.6, 3.2, 3.4)
lv.pacing("rato_praia", 156, width=4)
lv.candy_arc(154.6, 160.4, 3.2, 3.2)
lv.pacing("siri", 163, width=3, facing="right")
lv.candy_arc(161.8, 167.6, 3.2, 3.4)
lv.platform(171, 175, 4)
lv.candy_arc(168.6, 173.2, 3.2, 2.4, count=4)
lv.candy_arc(173.2, 178.6, 3.6, 2.4, count=4)
lv.candies(180, 188)
lv.exit(192)

if __name__ == "__main__":
    print(lv.write())
