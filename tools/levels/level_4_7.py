#!/usr/bin/env python3
"""Level 4-7, the whole sky together: the last climb before the Cloud King's castle. Nothing
here is new; its idea is that the sky's things are met in pairs they were never met in:

- a spinning star platform leads to a cloud islet, and from it a hedgehog leaps out of its
  nest in the gap she must jump;
- the hive: bees let out one after the other as she comes near, over solid cloud;
- a sky swing over a gap, with a mosquito hovering low in the gap: she leaves the swing at
  the top of its rise, over it;
- a spiked block bobbing on the path, a star for the brave just above its top;
- a drifting cloud plank over a gap between two high banks, with a low cloud in the gap
  below its track: the doll waits there, and the bouncy cloud beside it throws her back up;
- from the bank down onto a second plank, with a mosquito hovering over its track: it is
  stomped from the plank, or it knocks her off;
- the checkpoint at half way, then a toy-block wall that only the portal door passes, with
  a bouncy cloud before it that throws her onto a high shelf for the puzzle piece;
- the widest gap: a star, a swing and a star, with a hedgehog's nest between the swing and
  the last star;
- a cloud bump, a second hive whose bees fly over her head (a careless jump meets them),
  a spiked block, and the last plank to the gate.

Hearts stand before each hard stretch.

    python3 tools/levels/level_4_7.py       writes data/scenes/level_4-7.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level, Ref  # noqa: E402

WIDTH = 284
lv = Level("4-7", width=WIDTH, look_name="sky", next_code="4-8")

HIVE_SPRITE = "sprites/sky/level_4_7/hive.svg"
NEST_SPRITE = "sprites/sky/level_4_7/cloud_nest.svg"
# Scenery tiles of the sky look (drawn behind the play).
TOY_TOWER, STAR_LAMP, BALLOON_CLOUD = 9, 10, 11


def star_platform(x, y, flat_at, speed=0.3, counter=True):
    """A spinning star platform centred at (x, y): `speed` degrees per frame step, turned at
    the start so that it lies flat `flat_at` frame steps after the level begins (and every
    half turn after that)."""
    turned = (-speed * flat_at if counter else speed * flat_at) % 180.0
    return lv.star_platform(x, y, speed=speed, counter=counter, turned=turned)


def hedgehog_nest(x, y=0.6, every=3.0):
    """A cloud nest low in a gap out of which a hedgehog leaps every `every` seconds and falls
    back into the pit below."""
    return lv.thing("respawn_object", x, y, w=1.4, h=0.7, group="Enemies", name="HedgehogNest",
                    objeto="porco_espinho", respawnTime=every,
                    **{"SpriteRenderer.sprite": NEST_SPRITE})


def spike_block(x, floor, cap):
    """A spiked block bobbing on the cloud at `floor` up to an invisible cap at height `cap`."""
    lv.thing("bloco_espinho", x, floor + 0.5, group="Enemies", direction=True)
    lv.thing("", x, cap + 0.1, w=1.0, h=0.2, name="SpikeCap", tag="Wall", collider="trigger")


def hive(x, y, distances):
    """A hive hanging from a little cloud: one bee let out for each distance, when the girl
    comes that near."""
    lv.thing("", x, y + 0.6, w=1.2, h=1.7, group="Background", name="Hive",
             **{"SpriteRenderer.sprite": HIVE_SPRITE, "SpriteRenderer.sortingOrder": 2})
    for d in distances:
        lv.thing("enemy_generator", x, y, w=0.5, h=0.5, group="Enemies", name="HiveDoor", attackDistance=d)


def plank(left, right, start, y, sense=True):
    """A cloud plank drifting between markers at `left` and `right`, starting centred at `start`."""
    lv.thing("generic_motion2", start, y, group="Level", name="CloudPlank", position=sense, speed=2.0)
    for x in (left, right):
        lv.thing("", x, y, w=0.2, h=0.8, name="PlankMarker", tag="WallPlataforma", collider="trigger")


def mosquito(x, y, tempo=1.5, speed=1.0):
    return lv.enemy("mosquito", x, y, facing="left", tempo=tempo, speed=speed, player=lv.player)


# ---- A: a calm start, a spiked block on the path -----------------------------------------
lv.ground(0, 31)
lv.start(6)
lv.candies(9, 15)
spike_block(22, 2, 4.3)
lv.candy_arc(19, 25, 2.9, 3.0)
lv.candies(26, 29)
lv.heart(29)

# ---- B: a star platform to a cloud islet, a hedgehog leaping in the gap after it ---------
star_platform(35, 3.6, flat_at=285)
lv.candy_arc(30.5, 35, 2.75, 1.8, count=4)
lv.candy_arc(35.5, 41.5, 4.0, 2.0, count=4)
lv.ground(40, 44)
lv.candies(42, 43)
hedgehog_nest(47.3)
lv.candy_arc(43.8, 49.8, 2.75, 3.0)
lv.ground(48, 68)

# ---- C: the hive over solid cloud --------------------------------------------------------
lv.heart(50)
lv.candies(52, 56)
hive(64, 3.3, (9.0, 4.0))
lv.prop(TOY_TOWER, 58, 1.2, 1.7)
lv.candies(61, 66)

# ---- D: a swing over a gap, a mosquito where she leaves it -------------------------------
lv.sky_swing(71, 2.8, rise=0.8, drift=0.0, up_down=2.0, to_fro=100.0)
lv.candy_arc(67, 71, 2.75, 1.6, count=3)
mosquito(77.5, 2.8)
lv.candy_arc(72, 80, 5.5, 2.4, count=5)
lv.ground(79, 98)

# ---- E: a spiked block on the path, a star for the brave over its top --------------------
lv.heart(82)
spike_block(89, 2, 5.6)
lv.star(89, 6.5)
lv.candy_arc(86, 92, 2.9, 3.0)
lv.ground(95, 98, top=3)           # steps up to the high bank
lv.ground(97, 102, top=4)

# ---- F: a plank between high banks; below its track, the doll on a low cloud -------------
plank(101.8, 114.2, 104.0, 3.8)
lv.candies(103, 105, y=4.75)
lv.ground(106, 112, top=1)          # the low cloud in the gap
lv.doll_at(109.2, 2.3)
lv.bouncer(111.3)
lv.ground(114, 122, top=4)
lv.candies(114.5, 116.5)

# ---- G: from the bank down onto a plank under a mosquito ----------------------------------
lv.heart(118)
plank(122.2, 138.2, 131.3, 1.8)
mosquito(132.5, 3.5, tempo=1.2)
lv.candy_arc(121.5, 126.5, 4.75, 1.0, count=3)
lv.candies(128, 136, y=2.75, step=4)
lv.ground(138, 160)
lv.candies(139, 143)

# ---- H: the checkpoint at half way, then the portal through the toy wall -----------------
lv.checkpoint(144)
lv.heart(148)
lv.ground(152, 155, top=3)          # a cloud step with the bouncy cloud on it
lv.bouncer(153.5)
for x, y in ((150.0, 3.6), (151.5, 4.6), (154.6, 6.2), (156.2, 7.2)):
    lv.candy(x, y)                  # the jump onto the bouncy cloud and up
lv.platform(157, 165, top=7)        # the high shelf before the wall: the puzzle piece
lv.piece_at(162.5, 7.5)
lv.wall(168, 2, 12)                 # toy blocks up to the top of the sky
portal_out = lv.thing("portal_door", 167.45, 2.95, w=0.8, h=1.6, group="Level", name="PortalIn")
portal_back = lv.thing("portal_door", 171.6, 2.95, w=0.8, h=1.6, group="Level", name="PortalOut")
portal_out.data["_props"]["Destino"] = Ref(portal_back)
portal_back.data["_props"]["Destino"] = Ref(portal_out)
lv.candies(158, 164, y=2.75, step=2)
lv.ground(160, 186)
lv.candies(173, 183)

# ---- I: the widest gap: a star, a swing, a hedgehog and a star ---------------------------
lv.heart(184)
star_platform(189, 3.6, flat_at=2105, speed=0.25)
lv.sky_swing(196, 3.2, rise=0.7, drift=0.0, up_down=2.0, to_fro=100.0, rising=False)
hedgehog_nest(199.6, every=2.5)
star_platform(202.6, 3.6, flat_at=2435, counter=False)
for x, y in ((186.0, 4.0), (187.2, 5.0), (188.4, 5.0)):
    lv.candy(x, y)                  # up onto the first star
lv.candy_arc(190.5, 195.5, 4.5, 1.8, count=4)
lv.candy_arc(197, 202.5, 4.6, 1.6, count=3)
lv.ground(205, 236)

# ---- J: the second hive and a spiked block ----------------------------------------------
lv.heart(207.5)
lv.ground(210, 212, top=3)          # a cloud bump before the hive
hive(220, 4.8, (10.0, 5.0))    # its bees fly over her head: a jump meets them
lv.candy_arc(208.5, 214.5, 2.75, 2.4, count=4)
lv.candies(215, 218)
spike_block(231, 2, 4.3)
lv.candy_arc(228, 234, 2.9, 3.0)

# ---- K: the last plank to the gate ------------------------------------------------------
plank(235.8, 248.2, 237.4, 1.8)
lv.candies(237, 246, y=2.75, step=3)
lv.ground(248, WIDTH)
lv.candies(250, 266)
lv.exit(272)

# ---- scenery -----------------------------------------------------------------------------
lv.prop(STAR_LAMP, 12, 0.8, 1.8)
lv.prop(BALLOON_CLOUD, 27, 1.4, 2.0)
lv.prop(STAR_LAMP, 84, 0.8, 1.8)
lv.prop(TOY_TOWER, 139.5, 1.2, 1.7)
lv.prop(STAR_LAMP, 176, 0.8, 1.8)
lv.prop(BALLOON_CLOUD, 212, 1.4, 2.0)
lv.prop(TOY_TOWER, 252, 1.2, 1.7)
lv.prop(STAR_LAMP, 268, 0.8, 1.8)

if __name__ == "__main__":
    print(lv.write())
