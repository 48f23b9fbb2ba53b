#!/usr/bin/env python3
"""Level 4-3: the hives of the sky garden. Beehives sit on the clouds, and each lets out one
bee (Abelha, released by an EnemyGenerator) when the girl comes near. The bee flies out of
its hive to the right, turns back after four seconds and keeps patrolling the six units
beside its hive in a low zigzag: the girl stomps it, or passes while it is away.

The first hive stands on open cloud, with room to run from the bee or stomp it. Then hives
guard gaps: one on the gap's edge, whose bee patrols over the gap, and one on a small cloud
in the middle of a gap. Then a moving cloud (GenericMotion) carries the girl over a wide
gap to a hive on the far side, whose bee patrols where she jumps off. At last two
hives in a row, one over a gap.

The doll waits on a high branch of cloud off the path, past a hive whose bee patrols the
branch; the puzzle piece is at the top of a climb of small clouds.

    python3 tools/levels/level_4_3.py       writes data/scenes/level_4-3.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

WIDTH = 216
lv = Level("4-3", width=WIDTH, look_name="sky", next_code="4-4")

PLANK_SPRITE = "sprites/level_objects/platform_sky.svg"
# Scenery tiles of the sky look (drawn behind the play).
TOY_TOWER, STAR_LAMP, BALLOON_CLOUD = 9, 10, 11


def plank(x, y, travel=8.0, speed=2.0):
    """A cloud plank riding right `travel` units from x, then back, for ever."""
    return lv.thing("generic_motion", x, y, w=3.0, h=0.38, name="GenericMotion", speed=speed,
                    positionDuration=travel / speed, position=True, vertical=False,
                    **{"SpriteRenderer.sprite": PLANK_SPRITE, "BoxCollider2D.size": (3.0, 0.38)})


# ---- the ground -------------------------------------------------------------------------
lv.ground(0, 40)
lv.ground(44, 70)                 # past the first hive's gap
lv.ground(76, 92)                 # past the gap with the small cloud
lv.ground(104, 141)               # past the moving cloud's gap
lv.ground(145, 160)               # past the last hive's gap
lv.ground(164, WIDTH)
lv.platform(50, 53, top=4)        # the way up to the doll's branch
lv.platform(55, 64, top=6)        # the doll's branch
lv.platform(71, 74, top=4)        # the small cloud in the middle of the second gap
lv.platform(116, 119, top=4)      # the climb to the piece
lv.platform(121, 124, top=6)
lv.platform(126, 129, top=8)

# ---- A: the first hive, on open cloud ---------------------------------------------------
lv.start(6)
lv.candies(9, 14)
lv.hive(24)
lv.candies(16, 21)
lv.candies(27, 36)
lv.heart(34)

# ---- B: a hive on a gap's edge: its bee patrols over the gap ---------------------------
lv.hive(38.5)
lv.candy_arc(39, 46, 2.75, 2.2)

# ---- C: the doll, on a high branch past a hive -----------------------------------------
lv.candies(51, 52, y=lv.surface(51) + 0.75)
lv.hive(56.5)
lv.candies(59, 62, y=lv.surface(59) + 0.75)
lv.doll_at(63.2, 6.3)
lv.checkpoint(67)

# ---- D: a hive on a small cloud in the middle of a gap ---------------------------------
lv.hive(72.5)
lv.candy_arc(69, 73, 2.75, 2.0, count=3)
lv.candy_arc(73, 78, 3.15, 1.6, count=3)
lv.heart(82)

# ---- E: a hive by the moving cloud ------------------------------------------------------
plank(93.5, 1.8)
lv.hive(104.6, near=12.0)
lv.candies(93, 99, y=3.2, step=2)
lv.candy_arc(101, 107, 2.75, 2.6)

# ---- F: the climb of small clouds to the piece -----------------------------------------
lv.candies(116.5, 118.5, y=lv.surface(116) + 0.75)
lv.candies(121.5, 123.5, y=lv.surface(121) + 0.75)
lv.piece_at(127.5, 8.5)
lv.heart(132)

# ---- G: two hives in a row, the second on a gap's edge ---------------------------------
lv.hive(136)
lv.hive(158.5)
lv.candy_arc(140.5, 146, 2.75, 2.2)
lv.candies(148, 156)
lv.candy_arc(159, 166, 2.75, 2.2)
lv.candies(170, 198)
lv.exit(204)

# ---- scenery -----------------------------------------------------------------------------
lv.prop(STAR_LAMP, 12, 0.8, 1.8)
lv.prop(TOY_TOWER, 30, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 47, 1.4, 2.0)
lv.prop(STAR_LAMP, 86, 0.8, 1.8)
lv.prop(TOY_TOWER, 108, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 113, 1.4, 2.0)
lv.prop(STAR_LAMP, 150, 0.8, 1.8)
lv.prop(TOY_TOWER, 176, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 190, 1.4, 2.0)

if __name__ == "__main__":
    print(lv.write())
