#!/usr/bin/env python3
"""Level 3-2, the first night flight: the girl hangs from her balloon and drifts over the
town's roofs by herself; the jump button is a stroke that lifts her (one every half second)
and between strokes she sinks. Chimneys stand up from the roofs and must be flown over; the
streets between the houses are open down to the strip that ends the flight. Bats fly their
beats above the roofs and mosquitoes hover in the gaps.

The idea of its own: chimneys as gates. The first one stands on a long roof, so a low flight
only bumps against it and lifts again; later ones stand at the edge of a street. The doll
waits low in the gap between two tall chimneys (dip in, climb out), the puzzle piece high up
beside the moon, above the bats' beat.

    python3 tools/levels/level_3_2.py      # writes data/scenes/level_3-2.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

# Props of the night scenery tileset, after its first nine tiles.
LANTERN, CANDLES, PINE, HOUSE, MOON = 9, 10, 11, 12, 13

lv = Level("3-2", width=200, height=12, look_name="night", next_code="3-3", background="#3b3570",
           player="player_balloon", camera="main_camera_water")


def roof(x0, x1, top):
    lv.ground(x0, x1, top=top)


def chimney(x, top, w=1):
    lv.ground(x, x + w, top=top)


# The way the candies show: (x, height of the girl), straight lines between. It clears every
# chimney by about a unit and passes under the bats and over the mosquitoes.
WAY = [(6, 2.7), (11, 4), (15, 5.4), (20, 4.6), (25, 5.2), (32, 6.3), (36, 5.6), (40, 6.2), (43, 5.9),
       (48, 4.4), (64, 4.2), (68, 6.4), (81, 6.4), (88, 4.6), (104, 4.2), (110, 6.3), (116, 6),
       (122, 4.6), (129, 6.3), (134, 5.4), (140, 5.2), (146, 4.2), (166, 4), (172, 7.2),
       (181, 7.4), (190, 3.4), (194, 3.4)]




# The first roof: take off, the first chimney on the roof itself (a bump, not a fall).
roof(0, 24, 2)
lv.start(6)
chimney(16, 4)
lv.candies_along(WAY, 9, 22, 1.5)

# The first street, open down to the strip below; two chimneys on the next roof.
roof(28, 46, 3)
chimney(33, 5)
chimney(41, 5)
lv.candies_along(WAY, 24, 44, step=2)
lv.heart(47, 4.8)

# The bat's beat high over the next roof: she flies low beneath it.
roof(50, 64, 2)
lv.enemy("morcego", 60, 7.6, facing="left")
lv.candies_along(WAY, 50, 62, step=2)

# The doll low between two chimneys over a wide roof: dip into the gap, climb out. The way
# goes over the gap.
roof(67, 92, 2)
chimney(68, 5)
chimney(80, 5)
lv.doll_at(74, 3.5)
lv.candies_along(WAY, 66, 86, step=2)
lv.heart(90, 3.3)
lv.checkpoint(95)
roof(92, 100, 2)

# The mosquitoes: the first hovering alone over a roof, then one in a street with a bat's
# beat over it.
roof(100, 112, 3)
lv.enemy("mosquito", 103, 6.6, facing="left", player=lv.player)
chimney(111, 5)
roof(118, 132, 2)
lv.enemy("mosquito", 115, 3, facing="left", player=lv.player)
lv.enemy("morcego", 125, 8, facing="left")
chimney(130, 5)
lv.candies_along(WAY, 101, 133, step=2)
lv.heart(135, 4.4)

# Under a bat's beat, with the piece high over it beside the moon, for a flyer who climbs.
roof(136, 160, 2)
chimney(140, 4)
lv.enemy("morcego", 149, 6.3, facing="right", direction=True)
lv.piece_at(154, 7.9)
lv.prop(MOON, 157.5, 1.6, 1.6, y=8.1, sorting=-96)
lv.candies_along(WAY, 138, 156, step=2)

# The last streets: under a mosquito, over the next one, then down to the door on the last roof.
roof(166, 176, 3)
lv.enemy("mosquito", 163, 6.6, facing="left", player=lv.player)
chimney(172, 6)
roof(182, 200, 2)
lv.enemy("mosquito", 178, 5, facing="left", player=lv.player)
lv.candies_along(WAY, 160, 188, step=2)
lv.exit(193)

# A second strip far under the first: a girl who sinks into a street loses her life in the
# first one, and her small death jump never lifts her back into it, so it is this one she
# falls into next that starts the level again.
lv.thing("killhole", lv.width / 2, -8, w=lv.width + 40, h=1, name="Under ground 2", collider="trigger")

# The town below and around.
for x in (10, 36, 57, 86, 104, 124, 143, 170, 187):
    lv.prop(HOUSE, x, 2.6, 2.6, sorting=-30)
for x in (20, 62, 97, 134, 158, 184):
    lv.prop(LANTERN, x, 0.6, 2.2)
for x in (25.5, 47.5, 65, 114.5, 162.5, 179):
    lv.prop(PINE, x, 1.4, 2.6, y=0, sorting=-20)
for x in (30, 75, 108, 190):
    lv.prop(CANDLES, x, 0.8, 0.7)
lv.write()
