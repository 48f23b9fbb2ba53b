#!/usr/bin/env python3
"""Level 1-8, the end of the meadow: the jelly king's arena.

    python3 tools/levels/level_1_8.py      writes data/scenes/level_1-8.tmj

A short run-up (candies, a cloud with the doll, a heart and the checkpoint) leads into a
flat arena with no pits. When the girl comes in, the boss drops from the sky; it hops at
her, sends two jelly waves along the floor from each landing and is beaten by five stomps.
The exit waits behind the right edge, out of reach, until the defeat moves it onto the
arena floor. The puzzle piece floats high over the arena, above the boss's first landing:
no plain jump reaches it, only a stomp with the jump button held or a stomp on the boss as
it jumps, so it is won during the fight or not at all.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import Level  # noqa: E402


class Arena(Level):
    """A level whose camera shows 12 units high instead of 10, from the bottom of the map: a
    stomp on the boss as it rises throws the girl higher than a plain level's view."""

    VIEW_HALF_HEIGHT = 6

    def _fixed(self) -> None:
        super()._fixed()
        for obj in self.layers["Player"]:
            if obj.data["_name"] == "Main Camera":
                obj.data["_y"] = float(self.VIEW_HALF_HEIGHT)

WIDTH = 56
ARENA_LEFT = 31      # the boss turns back here, and its waves burst
RIGHT_EDGE = WIDTH - 4
FLOOR = 2            # the one flat floor of the whole level
BOSS_DROP = (40, 11)  # where the boss appears, above the view
# The boss of this arena is boss_1_1_8, the boss template with its `exitPoint` set to the
# exit's centre on the arena floor, (46.5, 3): keep the two in step.

lv = Arena("1-8", width=WIDTH, next_code="2-1", music="sounds/boss_1_music.ogg")
lv.camera_props["Camera.orthographicSize"] = Arena.VIEW_HALF_HEIGHT
lv.ground(0, WIDTH, top=FLOOR)

# The run-up.
lv.start(6)
lv.candies(8, 12)
lv.platform(15, 19, top=5)                 # a cloud: the doll on it
lv.candy_arc(12.5, 15.5, FLOOR + 0.9, 2.6, count=4)
lv.doll_at(17.5, 5.9)
lv.candies(20, 24)
lv.heart(26)
lv.checkpoint(28)

# The arena. Tall turning posts keep the boss between the run-up and the right edge, in
# the air as well as on the floor; kill zones at both ends burst the waves it sends.
for x in (ARENA_LEFT, RIGHT_EDGE - 1.6):
    lv.thing("", x, FLOOR + 5, w=0.2, h=10, name="Wall2", tag="Wall2", collider="trigger")
# A wave flies on for 0.2 s after it touches a stop, so the run-up's stop stands a little
# inside the arena: the girl can catch her breath left of the turning post. The last one
# catches any wave that got past, beyond the level's left edge.
for x in (ARENA_LEFT + 0.6, RIGHT_EDGE + 1.5, 1.5):
    lv.thing("", x, FLOOR + 0.5, w=1.0, h=1.4, name="WaveStop", tag="KillHole", collider="trigger")
lv.thing("enemy_generator", BOSS_DROP[0], BOSS_DROP[1], w=1, h=1, group="Enemies", name="Boss1Drop",
         objeto="boss_1_1_8", attackDistance=BOSS_DROP[0] - (ARENA_LEFT + 2))
lv.piece_at(43.3, 8.4)
lv.candies(40, 46, y=FLOOR + 4.2)          # they show how high a held stomp goes
lv.heart(ARENA_LEFT + 1.5, FLOOR + 3.2)

# Behind the right edge until the boss is beaten; Boss1.exitPoint is where it goes then.
lv.exit(RIGHT_EDGE + 4, FLOOR)
lv.write()
