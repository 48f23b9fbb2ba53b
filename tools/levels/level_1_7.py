"""Level 1-7: the dog's yard, the last garden before the boss. Dogs (Cachorro) throw bones
(Osso) that fly straight and low: jump them, then land on the dog. Rats that change their
coat as time passes (RatoMudaContoller) patrol the fences, and a burrow (RespawnObject) keeps
sending out new rats. The way out is the bobbing door (ExitDoor).

First alone: a dog on flat ground with room to jump its bone; a changing rat between two
posts. Then together: a dog behind a changing rat, and a burrow on a cloud above the last
pit that drops a rat into it every three seconds.

The doll is on the roof of the kennel, a cloud above the raised lawn's far end; the puzzle
piece floats over the lawn, for a jump from it."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

lv = Level("1-7", width=210, next_code="1-8")

# The ground first.
lv.ground(0, 60)
lv.ground(64, 150)
lv.ground(96, 112, top=4)      # the burrow's raised lawn
lv.ground(155, 210)
lv.wall(3, 2, 12)



# A: the first dog alone; a changing rat between posts.
lv.start(6)
lv.candies(9, 16)
lv.enemy("cachorro", 30, facing="left")
lv.candy_arc(22, 28, 3.2, 3.4)
lv.candies(33, 40)
lv.pacing("rato_muda_contoller", 46)
lv.candy_arc(44.8, 50.6, 3.2, 3.2)
lv.candy_arc(58.5, 64.6, 3.2, 3)
lv.heart(68)

# B: a second dog at the pit's far edge, then the raised lawn; the puzzle piece above it.
lv.enemy("cachorro", 82, facing="left")
lv.candies(72, 78)
lv.candy_arc(90.5, 96.5, 4.2, 2.6)
lv.candies(98, 104, y=4.75)
lv.piece_at(101.5, 7.0)
lv.checkpoint(118)

# The kennel roof: a cloud above the lawn's far end, the doll on it.
lv.platform(107, 113, 7)
lv.candies(108, 112, y=lv.surface(108) + 0.75)
lv.doll_at(111.5, 7.3)

# C: a dog behind a changing rat; the last pit, into which the burrow on the cloud above
# drops a rat every three seconds: jump between two of them.
lv.pacing("rato_muda_contoller", 126, width=4)
lv.candy_arc(124.6, 130.4, 3.2, 3.2)
lv.enemy("cachorro", 142, facing="left")
lv.heart(146)
lv.platform(153, 155, 9)
lv.thing("respawn_object", 153.8, 9.0, w=1, h=1, name="RespawnObject", objeto="rato", respawnTime=3.0)
lv.candy_arc(149.3, 155.4, 3.2, 3)

# D: a last changing rat, candies, the bobbing door.
lv.pacing("rato_muda_contoller", 166, width=4)
lv.candy_arc(164.6, 170.4, 3.2, 3.2)
lv.candies(176, 194)
lv.exit(200, cls="exit_door", name="ExitDoor")

if __name__ == "__main__":
    print(lv.write())
