"""Level 2-7: the whole beach together, the last walk before the crab's arena. Nothing new
comes in: beach rats and spiky crabs on the sand, a pirate ship dropping bombs over a pier,
a driftwood raft between its buoys and the clam, each met again beside another.

The doll is on the clam's pier above a crab's sand, for a girl who takes the clam's throw;
the puzzle piece hangs over the sea after the raft, on the jump to the pier."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import File, Level  # noqa: E402

PALM, ROCK, SAND_CASTLE, PIER_POST = 9, 10, 11, 12
RAFT = "sprites/level_objects/platform_beach.svg"  # driftwood, not the sky's cloud plank

lv = Level("2-7", width=190, look_name="beach", next_code="2-8")

# The ground first.
lv.ground(0, 48)
lv.ground(54, 96)
lv.ground(110, 190)
lv.wall(3, 2, 12)



def buoy(x, y):
    return lv.thing("wall_plataforma", x, y, w=1.0, h=0.2, name="WallPlataforma", collider="trigger")


for x in (12, 40, 66, 120, 150, 176):
    lv.prop(PALM, x, 2.0, 3.0, sorting=-5, name="Palm")
for x in (30, 136):
    lv.prop(SAND_CASTLE, x, 1.6, 1.2, sorting=-4, name="Sand castle")

# A: a rat and a crab side by side.
lv.start(6)
lv.candies(9, 14)
lv.pacing("rato_praia", 17)
lv.candy_arc(15.8, 21.6, 3.2, 3.2)
lv.pacing("siri", 25)
lv.candy_arc(23.8, 29.6, 3.2, 3.4)

# B: the clam throws her onto the low pier; the doll waits on the next one, over a crab.
lv.bouncer(36)
lv.platform(39, 43, 5)
lv.platform(45, 50, 7)
lv.candies(46, 49, y=lv.surface(46) + 0.75)
lv.doll_at(48.5, 7.2)
lv.candy_arc(45.6, 51.6, 3.2, 2.2, count=4)
lv.heart(58)

# C: a ship over the sand before the checkpoint, a crab under it.
lv.thing("navio", 66, 8.5, w=5.6, h=4.0, name="Navio", group="Enemies", attackInterval=3.0)
lv.pacing("siri", 72)
lv.candy_arc(70.8, 76.6, 3.2, 3.4)
lv.checkpoint(84)
lv.heart(90)

# D: a raft over the sea between two buoys, then a pier, the piece between them.
buoy(95.2, 1.8)
buoy(103.8, 1.8)
lv.thing("generic_motion2", 97.5, 1.81, w=2.9, h=0.38, name="GenericMotion2", position=True,
         **{"SpriteRenderer.sprite": File(RAFT)})
lv.platform(106, 109, 5)
for x in (106.3, 108.7):
    lv.prop(PIER_POST, x, 0.4, 2.4, y=2.0, sorting=-3, name="Pier post")
lv.piece_at(103.6, 6.3)
lv.candies(97, 103, y=2.75, step=2)
lv.candy_arc(106.8, 112.8, 3.9, 2.2)

# E: rats and crabs, a last clam over a crab, the exit.
lv.pacing("rato_praia", 118, width=4)
lv.candy_arc(116.6, 122.4, 3.2, 3.2)
lv.pacing("siri", 130)
lv.candy_arc(128.8, 134.6, 3.2, 3.4)
lv.pacing("rato_praia", 144, width=4, facing="right")
lv.candy_arc(142.6, 148.4, 3.2, 3.2)
lv.pacing("siri", 156)
lv.candy_arc(154.8, 160.6, 3.2, 3.4)
lv.candies(166, 178)
lv.exit(182)

if __name__ == "__main__":
    print(lv.write())
