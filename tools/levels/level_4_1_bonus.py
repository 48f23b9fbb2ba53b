#!/usr/bin/env python3
"""Level 4-1 in its bonus form (build index 48): the same clouds at sunset, opened by a
complete world-4 puzzle. The same rides as 4-1 in the same order, where a player knows them:
a star platform over solid cloud, the swing that lifts her onto the high bank, a star alone
over a gap, a swing alone over a gap, then a star, a swing and a star over the wide gap, and
the climb of a cloud and a star before the door. But the gaps are wider, and the dangers of
the later sky stand between the rides: spiked blocks (BlocoEspinho) riding up and down, a
cloud nest that throws hedgehogs (RespawnObject with PorcoEspinho) and a hive that lets out
a bee (EnemyGenerator with Abelha).

Each danger is met first on solid cloud, where she may wait beside it or jump it: a block
after the first star, a nest and a hive after the checkpoint. Then they come back harder: a
slower block stands just before the wide gap, and near the door a nest throws its hedgehogs
up through a gap, with a hive beyond it.

The puzzle piece, already taken in 4-1, is not offered again; the doll waits on a high
cloud that only the second swing's top reaches, beside the path.

    python3 tools/levels/level_4_1_bonus.py     # writes data/scenes/level_4-1-bonus.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

WIDTH = 236
lv = Level("4-1", width=WIDTH, look_name="sky", next_code="4-2", background="#e8a07a",
           scenery_tint="#ffffc0a0", file="level_4-1-bonus.tmj")

# Scenery tiles of the sky look (drawn behind the play).
TOY_TOWER, STAR_LAMP, BALLOON_CLOUD = 9, 10, 11


# ---- the ground: solid cloud, then wider gaps than 4-1's ---------------------------------
lv.ground(0, 64)
lv.ground(48, 58, top=6)          # the high bank the first swing lifts her to
lv.ground(73, 102)                # past the first gap (a star)
lv.ground(115, 128)               # past the second gap (a swing)
lv.ground(150, 186)               # past the wide gap (star, swing, star)
lv.ground(189, WIDTH)             # past the nest's gap
lv.platform(108, 112, top=8)      # the doll's high cloud, above the swing's top
lv.platform(159, 163, top=4)      # the climb where 4-1's piece was
lv.platform(171, 175, top=7)

# ---- A: the first star platform over solid cloud, then the first spiked block ------------
lv.start(6)
lv.candies(9, 15)
lv.star_platform(22, 4.4)
lv.candy_arc(18.5, 25.5, 2.75, 2.6)
lv.spike_block(32.5, 2.0, 6.2)
lv.candies(28, 30)

# ---- B: the first swing, over solid cloud: it lifts her onto the high bank --------------
lv.heart(36)
lv.sky_swing(43.5, 3.0, rise=1.0, drift=0.0, up_down=2.5, to_fro=100.0)
lv.candies(43, 44, y=6.0)
lv.candies(49, 57, y=6.75)
lv.candy_arc(57.5, 62, 6.75, 0.8, count=3)

# ---- C: a star platform alone over a wider gap -------------------------------------------
lv.candy_arc(62, 69, 2.75, 2.2)
lv.star_platform(69, 3.6)
lv.candy_arc(69, 76, 4.0, 1.4, count=4)
lv.checkpoint(80)
lv.heart(83)

# ---- the nest and the hive, each on solid cloud -----------------------------------------
lv.hedgehog_nest(89)
lv.candies(92, 94)
lv.hive(96, near=1.5)

# ---- D: a swing alone over a wider gap; from its top, the doll's high cloud --------------
lv.candy_arc(100, 106.5, 2.75, 2.6)
lv.sky_swing(105.9, 2.8, rise=0.8, drift=0.3, up_down=2.0, to_fro=3.0)
lv.candies(109, 110, y=lv.surface(109) + 0.75)
lv.doll_at(111.2, lv.surface(111) + 0.8)
lv.candy_arc(108, 115, 4.2, 2.0, count=4)
lv.heart(120)
lv.spike_block(124.5, 2.0, 6.2, up=1.2)

# ---- E: the wide gap: a star, a swing, a star ---------------------------------------------
lv.candy_arc(126, 133, 2.75, 2.2)
lv.star_platform(133, 3.6)
lv.sky_swing(138.6, 3.4, rise=0.7, drift=0.25, up_down=2.0, to_fro=4.0, rising=False)
lv.star_platform(145.2, 3.8, counter=False)
lv.candies(155, 157)

# ---- F: the climb where 4-1's piece was, then a nest in a gap and a hive before the door --
lv.candies(160, 162, y=lv.surface(160) + 0.75)
lv.star_platform(166.5, 4.6, speed=0.25)
lv.candies(172, 174, y=lv.surface(172) + 0.75)
lv.piece_at(173, 7.5)
lv.heart(180)
lv.hedgehog_nest(187.5)
lv.candy_arc(184, 191, 2.75, 2.0)
lv.hive(200, near=1.5)
lv.candies(193, 197)
lv.candies(204, 218)
lv.exit(224)

# A catcher for the hedgehogs thrown up out of the gap's nest: they burst in it.
lv.thing("", lv.width / 2, -3.5, w=lv.width + 40, h=1, name="Hedgehog catcher", tag="KillHole", collider="trigger")

# ---- scenery: 4-1's landmarks at sunset --------------------------------------------------
lv.prop(STAR_LAMP, 12, 0.8, 1.8)
lv.prop(TOY_TOWER, 31, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 53, 1.4, 2.0)
lv.prop(STAR_LAMP, 77, 0.8, 1.8)
lv.prop(TOY_TOWER, 96, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 118, 1.4, 2.0)
lv.prop(STAR_LAMP, 154, 0.8, 1.8)
lv.prop(TOY_TOWER, 179, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 208, 1.4, 2.0)
lv.prop(STAR_LAMP, 220, 0.8, 1.8)

if __name__ == "__main__":
    print(lv.write())
