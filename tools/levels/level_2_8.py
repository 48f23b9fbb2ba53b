#!/usr/bin/env python3
"""Level 2-8, the crab's beach: the boss level at the end of world 2.

A short stroll along the beach (two pits, a pier, a beach rat, the puzzle piece up on the
high pier posts) leads to the arena: a flat stretch of sand where the giant hermit crab
comes up at one of three spots, throws two stones and sinks again. Three stomps beat it
(each while it is up: a stomp as it sinks is lost). The doll hangs high over the centre
spot, out of reach of a jump from the sand: only a bounce off the crab's shell, with the
jump button held, gets there. The exit waits out of reach until the crab is beaten, then
stands at the arena's right end.

    python3 tools/levels/level_2_8.py      # writes data/scenes/level_2-8.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level, Ref  # noqa: E402

# Prop tiles of beach_scenery.tsj after the nine fixed ones.
PALM, ROCK, SAND_CASTLE, PIER_POST = 9, 10, 11, 12

ARENA_FLOOR = 2        # the sand's surface in the arena
BOSS_TOP = 3.2         # the crab's centre when it stands up on the sand
BOSS_RISE = 1.5 * 2.0  # speed x seconds of each rise
SPOT_Y = BOSS_TOP - BOSS_RISE  # under the sand: it comes up from there
SPOTS = {"left": 56.0, "centre": 61.5, "right": 66.5}
EXIT_AT = (69.0, ARENA_FLOOR + 1.0)  # where the beaten crab's exit stands (the door's centre)

lv = Level("2-8", width=74, look_name="beach", next_code="3-1", music="sounds/boss_2_music.ogg",
           background="#bfe3f5")

# ---- the approach
lv.ground(0, 18)
lv.platform(19, 22, top=4)           # a pier over the first pit
lv.ground(23, 34)
lv.platform(24, 27, top=4)           # two piers up to the puzzle piece
lv.platform(28, 32, top=6)
lv.ground(37, 74)                    # the second pit is 34..36; then the arena

lv.start(6)
lv.candies(8, 16)
lv.candy_arc(17, 23.5, 3.2, 1.8)
lv.candies(24.5, 26.5, y=4.15)      # a pier's planks are 0.6 below its row's top
lv.candies(28.5, 29.5, y=6.15)
lv.piece_at(30.8, 6.6)
lv.enemy("rato_praia", 32, facing="left")
lv.turn(24.3)
lv.turn(33.6)
lv.candy_arc(33.5, 37.5, 2.8, 1.6)
lv.checkpoint(40)
lv.heart(44)
lv.heart(46)
lv.candies(42, 47)

# ---- the arena
spot = {name: lv._rect("Level", "", x, SPOT_Y, 0, 0, name="Boss spot " + name, point=True)
        for name, x in SPOTS.items()}
lv.candy_arc(SPOTS["centre"] - 1.5, SPOTS["centre"] + 1.5, 6.6, 0.8, count=3)  # the way up to the doll
lv.doll_at(SPOTS["centre"], 8.3)
exit_door = lv.exit(EXIT_AT[0], 28)  # far above the arena until the crab is beaten
lv.thing("boss_2", SPOTS["right"], SPOT_Y, group="Enemies", name="Boss2",
         localDireita=Ref(spot["right"]), localEsquerda=Ref(spot["left"]), localCentro=Ref(spot["centre"]),
         exit=Ref(exit_door), exitPoint=EXIT_AT)
# The stones fall back through the sand; this strip under the arena takes them away.
lv.thing("", 60, -3.5, w=50, h=1, name="Stone catcher", tag="KillHole", collider="trigger")

# ---- scenery, drawn only
lv.prop(PALM, 12, 2.0, 3.0, sorting=-10)
lv.prop(ROCK, 30.5, 1.4, 0.8, sorting=-10)
lv.prop(PIER_POST, 20.5, 0.4, 1.6, y=0.4, sorting=-10)
lv.prop(PALM, 50, 2.0, 3.0, sorting=-10)
lv.prop(SAND_CASTLE, 71.2, 1.6, 1.2, sorting=-10)

if __name__ == "__main__":
    print(lv.write())
