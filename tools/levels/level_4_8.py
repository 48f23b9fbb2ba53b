#!/usr/bin/env python3
"""Level 4-8, the Cloud King's arena: the last level of world 4, above the clouds.

A short approach along a high cloud bank, over one gap (the doll floats on the jump), to a
ledge over the arena. The girl drops into the arena, which a toy-block wall on the left and
the level's right edge close: the king can neither follow her up nor leave. Two cloud
platforms in the arena are out of his reach, a place to watch him and to drop onto him
from. The puzzle piece floats on a small high cloud between them, for a precise jump from
the left platform. The exit waits out of sight; his defeat brings it down into the arena.

    python3 tools/levels/level_4_8.py       writes data/scenes/level_4-8.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level, Ref  # noqa: E402

ARENA_FLOOR = 2
EXIT_X = 44

lv = Level("4-8", width=56, look_name="sky", next_code="5-1", music="sounds/boss_4_music.ogg")

# The approach: a high cloud bank with one gap, then the ledge over the arena.
lv.ground(0, 14, top=6)
lv.ground(17, 33, top=6)
lv.ground(33, 34, top=6, bottom=5)  # the lip of the ledge; the wall below is the arena's side
lv.wall(33, ARENA_FLOOR, 5)
# The arena.
lv.ground(33, 56, top=ARENA_FLOOR)
lv.platform(36, 39, top=5)
lv.platform(47, 50, top=5)
lv.platform(42, 44, top=8)

lv.start(6)
lv.checkpoint(29)
lv.candies(8, 13)
lv.candy_arc(13.5, 18.5, 6.75, 3.2)
lv.doll_at(15.8, 9.6)       # on the jump over the gap
lv.candies(19, 24)
lv.heart(27)
lv.candies(31, 32)
lv.piece_at(43, 8.3)        # on the high cloud: from the left platform, one good jump
lv.candy_arc(38.5, 42.5, 5.75, 1.6, count=4)

# Scenery: props of the sky look (behind the play).
TOY_TOWER, STAR_LAMP, BALLOON_CLOUD = 9, 10, 11
lv.prop(BALLOON_CLOUD, 10.5, 1.4, 2.0)
lv.prop(TOY_TOWER, 24.5, 1.2, 1.7)
lv.prop(STAR_LAMP, 35, 0.8, 1.8)
lv.prop(STAR_LAMP, 51, 0.8, 1.8)

# The exit is out of sight until the king's defeat brings it to EXIT_X on the arena floor.
exit_door = lv.exit(EXIT_X, y=20)
lv.thing("boss_4", 47, ARENA_FLOOR + 0.9, group="Enemies", name="Boss4", exit=Ref(exit_door),
         exitPoint=(EXIT_X, ARENA_FLOOR + 1.0))
# His star bolts burst at the arena's sides instead of flying on through them.
for x in (34.3, 51.7):
    lv.thing("", x, ARENA_FLOOR + 1.5, w=0.4, h=3, name="BoltCatcher", tag="KillHole", collider="trigger")

lv.write()
