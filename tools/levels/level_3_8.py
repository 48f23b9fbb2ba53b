#!/usr/bin/env python3
"""Level 3-8, the end of the night world: a short walk over the town's roofs, then the moon
owl's arena. The owl flies its zigzag between the two rooftops; landing on it three times
(each a second after the last has counted) beats it, and its burst brings the exit door
down from the sky onto the arena floor. The puzzle piece waits on a chimney over the pit
of the approach, for a player who can make the jump; the doll sits on the arena's left roof.

    python3 tools/levels/level_3_8.py      # writes data/scenes/level_3-8.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

# Props of the night scenery tileset, after its first nine tiles.
LANTERN, CANDLES, PINE, HOUSE, MOON = 9, 10, 11, 12, 13
ARENA = 40          # the arena's left end
OWL_HOME = (60, 4.5)  # where the owl is placed: it flies left first, turns every 4 s
EXIT_DOWN = (66, 3.0)  # where its defeat puts the exit door (its centre, standing on the floor)

lv = Level("3-8", width=72, look_name="night", next_code="4-1", background="#3b3570",
           music="sounds/boss_3_music.ogg")

# The approach: a low roof, a chimney over the pit, the town street.
lv.ground(0, 15)
lv.ground(21, 72)
lv.platform(12, 16, top=5)        # a low roof at the pit's edge (the girl walks under it)
lv.platform(17, 19, top=7)        # the chimney top over the pit: the puzzle piece
lv.start(6)
lv.candies(8, 10)
lv.candy_arc(15, 21, 3.0, 1.5)    # the ordinary way: straight over the pit
lv.piece_at(18, 7.9)
lv.heart(27)
lv.candies(29, 33)
lv.checkpoint(36)

# The night slimes: each released once as the girl comes near, flying left at her.
gosma = dict(objeto="boss_3_gosma")
lv.thing("enemy_generator", 34, 2.9, w=0.5, h=0.5, group="Enemies", attackDistance=8.5, name="Slime 1", **gosma)
# A burst zone for slimes that reach the left edge, so none flies on for ever.
lv.thing("", 2, 6, w=2, h=12, name="Slime stop", tag="KillHole", collider="trigger")

# The arena: two rooftops to jump from, a heart on each side.
lv.platform(44, 48, top=5)
lv.platform(62, 66, top=5)
lv.doll_at(46, 5.4)
lv.heart(42)
lv.heart(64, 5.2)
lv.candies(50, 58, y=3.0, step=2)

exit_door = lv.exit(70, y=18)     # up in the sky until the owl is beaten
lv.thing("boss_3", *OWL_HOME, group="Enemies", facing="left", name="Boss3",
         exit=exit_door, exitPoint=EXIT_DOWN)

# Scenery.
lv.prop(HOUSE, 8, 2.6, 2.6, sorting=-30)
lv.prop(LANTERN, 24, 0.6, 2.2)
lv.prop(PINE, 30, 1.4, 2.6, sorting=-20)
lv.prop(LANTERN, 41, 0.6, 2.2)
lv.prop(CANDLES, 52, 0.8, 0.7)
lv.prop(LANTERN, 68, 0.6, 2.2)
lv.prop(MOON, 57, 1.6, 1.6, y=6.6, sorting=-96)
lv.write()
