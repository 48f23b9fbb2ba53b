#!/usr/bin/env python3
"""Level 1-1 in its bonus form (build index 45): the meadow and the garden at dawn, against
the clock.

The idea: the clock asks for hurry, and the cat gives it. The timed girl's cat dash carries
her forward, so the cat token near the start is the way to make the time: her dash bursts
through the brick walls, and a jump with a dash at its top flies over the wide gap that a
plain jump cannot. On the way, every creature and thing of the meadow: rats and the rat that
changes, ladybirds, the snail and its slime, the frog and its tongue, a bee, the dog and its
bones, a rat burrow; mushrooms, a falling platform, a moving platform, a swing, bricks and
the bobbing exit door. The doll waits on the swing's high ledge, the puzzle piece on the
cloud bank that the last mushroom throws her onto; both are off the running line.

    python3 tools/levels/level_1_1_bonus.py     # writes data/scenes/level_1-1-bonus.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

# The clock of a new attempt. The winning replay, as the cat with the dashes, reaches the door
# in about twenty seconds; five times that leaves a child who hurries a little, loses the cat
# or a life on the way and goes for the doll and the piece, time to spare.
LEVEL_SECONDS = 100

lv = Level("1-1", width=220, next_code="1-2", player="player_backup", file="level_1-1-bonus.tmj")
lv.player_props["levelTime"] = float(LEVEL_SECONDS)


def bricks(x, count):
    """A wall of `count` bricks standing on the surface at x."""
    base = lv.surface(x)
    for i in range(count):
        lv.thing("tijolo", x, base + 0.5 + i, w=1, h=1)


# --- The meadow at the start: the cat token, a rat, the first bricks.
lv.ground(0, 46)
lv.start(6)
lv.candies(8, 11)
lv.token("gato", 13)
lv.candies(15, 19)
lv.enemy("rato", 24, facing="left")
lv.turn(20)
lv.turn(29)
# A brick wall of three, the first thing the dash bursts; a jump clears it too.
bricks(31.5, 3)
lv.candies(34, 42)
lv.candy_arc(45, 52, 3, 2.5)

# --- The first pit, the ladybird and the snail.
lv.ground(51, 80)
lv.enemy("joaninha", 60, facing="left")
lv.turn(54)
lv.turn(66)
lv.candies(54, 58)
lv.heart(64)
lv.bouncer(68, y=2)
lv.platform(70, 76, top=6)
lv.candies(70, 75, y=6.75)
lv.enemy("caracol", 77, facing="left")

# --- The wide gap: a plain jump falls short; the jump and a dash at its top fly over.
# A falling platform in the middle is the way for a girl without the cat.
lv.thing("fall_platformer", 85, 3.5, w=2, h=0.4)
lv.candy_arc(80, 90, 3.2, 3.5, count=6)
lv.ground(90, 122)
lv.checkpoint(97)
lv.candies(100, 103)
lv.enemy("sapo", 106, facing="left")
lv.enemy("rato_muda_contoller", 114, facing="left")
lv.turn(109)
lv.turn(120)
lv.star(114, 7)

# --- The pond: the doll floats over it, where a jump with a dash at its top goes; the
# swing is the slow way across.
lv.ground(122, 125)
lv.thing("balanco", 129, 6.6, w=1.6, h=4.2)
lv.doll_at(128, 6.4)
lv.ground(133, 165)
lv.heart(138)
lv.candies(136, 141)
lv.enemy("abelha", 148, 5, facing="left")

# --- The dog and its bones, the moving platform over the long pit.
lv.enemy("cachorro", 156, facing="left")
lv.thing("generic_motion", 164, 2.6, w=3, h=0.4, speed=2.0, positionDuration=2.0)
lv.candy_arc(160, 170, 3.2, 2)
lv.ground(170, 220)

# --- The burrow: rats come out of it one after the other and run off into the pit; then the last mushroom up to the
# cloud with the puzzle piece above it, and down to the door.
lv.thing("respawn_object", 178, 2.35, w=0.9, h=0.7, group="Enemies", objeto="rato", respawnTime=3.0)
lv.candies(181, 186)
lv.bouncer(191, y=2)
lv.platform(193, 201, top=6)
lv.candies(194, 197, y=6.75)
lv.piece_at(199, 8.8)
lv.candies(205, 210)
# The garden's own door: it bobs and creaks open, instead of the plain door of the ordinary
# levels.
lv.exit(213, cls="exit_door")

lv.write()
