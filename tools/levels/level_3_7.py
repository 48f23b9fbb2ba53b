#!/usr/bin/env python3
"""Level 3-7, the whole night together: the last walk of the night before the moon owl,
over the town's roofs and on into the forest. Nothing new comes in; the night's creatures
and things are met again in pairs they have not made before: a snail and a frog in the
street under a broken roof she crosses above them, a dog keeping watch on a row of chimneys
and throwing its bones along their tops, a dead-end alley whose only way out is a portal
door, a bat beating over the gap of a swing, a candle standing on the landing of a bridge of
falling slabs (no waiting on the slabs, no waiting on the landing), and in the forest
mosquitoes hovering in the pits, the moon mushroom throwing her onto a rock before the
widest one, a last mosquito low over the path.

The puzzle piece is on the highest roof, a jump up from the dog's chimney; the doll waits at
the bottom of the alley, and the portal door at its end brings her back up to the roofs.

    python3 tools/levels/level_3_7.py      # writes data/scenes/level_3-7.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import File, Level, template_size  # noqa: E402

# Props of the night scenery tileset, after its first nine tiles.
LANTERN, CANDLES, PINE, HOUSE, MOON = 9, 10, 11, 12, 13
SLAB = "sprites/level_objects/fall_night.svg"

lv = Level("3-7", width=280, look_name="night", next_code="3-8", background="#3b3570", candy="bala_noite")


def bat(x: float, y: float, speed: float, right: bool = False) -> None:
    """A bat turning every 5 s: it covers speed x 5 units each way."""
    lv.enemy("morcego", x, y, facing="right" if right else "left", name="Morcego", speed=speed,
             direction=right)


def mosquito(x: float, y: float) -> None:
    """A mosquito hovering up and down about (x, y), facing the girl."""
    lv.enemy("mosquito", x, y, facing="left", name="Mosquito", player=lv.player)


def standing(cls: str, x: float, below: float | None = None, **props) -> None:
    """An enemy standing on the surface at x (the street under a roof when `below` is given)."""
    h = template_size(cls)[1]
    lv.enemy(cls, x, lv.surface(x, below=below) + h / 2, facing="left", **props)


# ---- the ground ------------------------------------------------------------------------
# The roofs are low enough that a jump from them stays in sight, and the streets under them
# deep enough that a slime thrown up from there falls back short of the girl on the roof.
lv.ground(0, 30)                  # the first street
lv.ground(33, 45)                 # after the first pit: a jump from here onto the roof
lv.ground(45, 84, top=1)          # the low street under the broken roof
lv.platform(45, 53, top=5)        # the broken roof over the street, in three pieces
lv.platform(56, 64, top=5)
lv.platform(67, 75, top=5)
lv.ground(84, 117, top=3)         # the long house, reached by the moon mushroom
lv.ground(90, 93, top=5)          # its row of chimneys
lv.ground(96, 100, top=5)
lv.ground(102, 110, top=5)        # the dog's chimney
lv.platform(111, 117, top=8)      # the highest roof: the puzzle piece, over the alley's parapet
lv.wall(116, 3, 5)                # the parapets of the alley: too high to climb out over
lv.wall(127, 3, 5)
lv.ground(117, 127, top=1)        # the alley's bottom: the doll, the portal door
lv.platform(121, 123, top=6)      # a lamp bracket over the alley, the step across it
lv.ground(127, 146, top=3)        # the checkpoint's house
lv.ground(156, 167, top=3)        # beyond the swing
lv.ground(186, 199, top=3)        # the slabs' landing
lv.ground(199, 212)               # the forest
lv.ground(216, 231)
lv.ground(230, 235, top=4)        # a rock, reached by the moon mushroom
lv.ground(240, 280)

# ---- the first street: a bat, a mosquito over the first pit ------------------------------
lv.start(6)
lv.candies(9, 14)
bat(22, 4.8, 1.6)                 # high over the street: she walks under it
lv.candies(17, 26, step=3)
mosquito(31.5, 1.6)               # hovering in the pit: jump it
lv.candy_arc(28.5, 34.5, 2.75, 2.4)

# ---- the broken roof over the snail and the frog ----------------------------------------
lv.candies(36, 40)
lv.candy_arc(41.5, 46.5, 2.75, 2.6)        # up onto the roof
lv.candies(46, 52, y=5.15)
lv.candy_arc(52.5, 57.5, 5.15, 1.8)
lv.candies(59, 62, y=5.15)
lv.candy_arc(63.5, 68.5, 5.15, 1.8)
lv.candies(70, 74, y=5.15)
standing("caracol", 49, below=3)  # in the street under the roof
standing("sapo", 61, below=3)
lv.heart(79)                      # before the chimneys
lv.bouncer(81)                    # the moon mushroom throws her onto the long house

# ---- the long house: the dog on its chimneys, the highest roof ---------------------------
lv.candies(85, 88, step=1.5)
lv.candies(91, 92, y=5.75)
lv.candy_arc(93, 96, 5.75, 1.2, count=4)
lv.candies(97, 99, y=5.75)
lv.candy_arc(99.5, 105.5, 5.75, 3.0)
# The dog keeps watch at the near end of its chimney (it does not walk) and throws its bones
# along the chimney tops at a girl who comes close: a jump from the second chimney flies over
# the bone and the dog together.
standing("cachorro", 103.5, name="Cachorro", speed=0.0, attackDistance=4.0)
lv.candies(106, 108, y=5.75)
lv.piece_at(115, 8.2)             # on the highest roof, a jump up from the dog's chimney
lv.candies(112, 114, y=lv.surface(112) + 0.75)
lv.candies(111, 115, y=3.75, step=2)

# ---- the alley: the doll at its bottom, the portal door out -----------------------------
lv.candy_arc(115, 121.5, 3.75, 2.4)
lv.candy_arc(122.5, 128.5, 6.15, 1.0, count=4)
lv.doll_at(121, 2.0)
portal_out = lv._rect("Level", "", 131, lv.surface(131) + 0.9, 0, 0, name="PortalExit", point=True)
lv.thing("portal_door", 125.5, lv.surface(125) + 0.95, name="PortalDoor", Destino=portal_out)

# ---- the checkpoint, the swing under a bat ----------------------------------------------
lv.checkpoint(136)
lv.heart(141)
lv.candies(130, 134)
lv.candies(138, 144, step=2)
lv.thing("balanco", 151.5, 5.6, w=0, h=0, name="Balanco")
lv.candy_arc(145.5, 151.5, 3.75, 1.8)
lv.candy_arc(151.5, 158.5, 4.4, 1.8)
bat(152, 7.6, 1.0)                # beating over the swing's gap

# ---- the bridge of falling slabs, the candle on its landing ------------------------------
lv.heart(162)
for x in (170.5, 177.1, 183.7):
    lv.thing("fall_platformer", x, 2.81, w=1.9, h=0.38, name="FallPlatformer",
             **{"SpriteRenderer.sprite": File(SLAB)})
for x in (164.5, 171.1, 177.7, 184.3):
    lv.candy_arc(x, x + 5.9, 3.75, 1.6)
# The candle stands just where she comes down from the last slab, and spits only at a girl
# right over it: she has to jump it at once, with no time to wait on the falling slabs.
standing("vela", 192, name="Vela", speed=0.0, attackDistance=1.0)
lv.candy_arc(190.6, 196.5, 3.75, 2.0)
lv.candies(196, 198)

# ---- the forest: mosquitoes over the pits, the mushroom over the widest ------------------
lv.heart(200)
lv.candies(201, 208)
mosquito(214, 3.8)
lv.candy_arc(210.5, 216.5, 2.75, 2.2)
lv.candies(218, 226, step=2)
lv.bouncer(228.2)                 # the moon mushroom throws her onto the rock
lv.candy_arc(224.5, 231, 2.75, 3.4, count=6)
lv.candies(231.5, 233.5, y=4.75)
mosquito(237.5, 3.6)                # hovering in the wide pit below the jump from the rock
lv.candy_arc(234.5, 241.5, 4.75, 3.0, count=6)
mosquito(252, 2.8)                # low over the forest path: pass under it as it rises
lv.candies(245, 266, step=1.5)
lv.exit(272)

# A catcher for the slimes of the snail and the candle: they burst in it, not fall for ever.
lv.thing("", lv.width / 2, -3.5, w=lv.width + 40, h=1, name="Slime catcher", tag="KillHole", collider="trigger")

# ---- scenery ---------------------------------------------------------------------------
lv.prop(MOON, 24, 1.6, 1.6, y=7.2, sorting=-96)
lv.prop(HOUSE, 12, 2.6, 2.6, sorting=-30)
lv.prop(LANTERN, 27, 0.6, 2.2)
lv.prop(HOUSE, 48, 2.6, 2.6, y=1, sorting=-30)    # under the broken roof
lv.prop(LANTERN, 57, 0.6, 2.2, y=1)
lv.prop(HOUSE, 70, 2.6, 2.6, y=1, sorting=-30)
lv.prop(CANDLES, 40, 0.8, 0.7)
lv.prop(LANTERN, 86, 0.6, 2.2)
lv.prop(CANDLES, 98, 0.8, 0.7)
lv.prop(CANDLES, 116, 0.8, 0.7)
lv.prop(LANTERN, 119, 0.6, 2.2, y=1)              # at the bottom of the alley
lv.prop(LANTERN, 129, 0.6, 2.2)
lv.prop(CANDLES, 144, 0.8, 0.7)
lv.prop(MOON, 152, 1.6, 1.6, y=8.6, sorting=-96)
lv.prop(HOUSE, 152, 2.6, 2.6, y=0.6, sorting=-30)  # down in the swing's gap
lv.prop(LANTERN, 165, 0.6, 2.2)
lv.prop(CANDLES, 195, 0.8, 0.7)
# The forest: bands of close pines in front of the town's roofs, from where the roofs end.
FOREST = "sprites/night/level_3_7/forest_band.svg"
for i in range(9):
    lv.thing("", 201 + i * 10, -0.2 + 3.2, w=10, h=6.4, group="Background", name="Forest",
             **{"SpriteRenderer.sprite": File(FOREST), "SpriteRenderer.sortingOrder": -70})
for x, s in ((199, -20), (204, -22), (209, -20), (219, -21), (224, -20), (229, -22), (245, -20),
             (250, -21), (255, -20), (261, -22), (266, -20), (276, -21)):
    lv.prop(PINE, x, 1.4, 2.6, sorting=s)
for x in (202.5, 221.5, 258.5):
    lv.prop(PINE, x, 2.1, 3.9, sorting=-24)
lv.write()
