#!/usr/bin/env python3
"""Level 4-1: the sky begins. Above the clouds, two new things to stand on: the spinning star
platform (StarPlatform), which is only flat for a moment of each half turn, and the sky swing
(Balanco2), a cloud cushion that drifts up and down and a little to and fro without ever
stopping. The idea of the level is riding: a swing lifts the girl to a cloud bank she could
not jump to, and a star platform is a stepping stone she must time.

Each is met first over solid cloud, where a slip costs nothing: a star platform turns above
the path, and a swing lifts her onto a high bank. Then each stands alone over a gap, and at
last a star, a swing and a star carry her over one wide gap in a row.

The doll waits on a star platform that turns beside the path, high over the checkpoint's
cloud, reached from a small cloud; the puzzle piece is at the top of a climb of clouds and a
star platform near the end.

    python3 tools/levels/level_4_1.py       writes data/scenes/level_4-1.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

WIDTH = 216
lv = Level("4-1", width=WIDTH, look_name="sky", next_code="4-2")

# Scenery tiles of the sky look (drawn behind the play).
TOY_TOWER, STAR_LAMP, BALLOON_CLOUD = 9, 10, 11


# ---- the ground: solid cloud, then gaps --------------------------------------------------
lv.ground(0, 64)
lv.ground(48, 58, top=6)          # the high bank the first swing lifts her to
lv.ground(72, 100)                # past the first gap (a star platform)
lv.ground(112, 124)               # past the second gap (a swing)
lv.ground(144, WIDTH)             # past the wide gap (star, swing, star)
lv.platform(84, 87, top=5)        # the small cloud under the doll's star
lv.platform(151, 155, top=4)      # the climb to the piece
lv.platform(163, 167, top=7)

# ---- A: the first star platform, over solid cloud ---------------------------------------
lv.start(6)
lv.candies(9, 15)
lv.star_platform(22, 4.4)
lv.candy_arc(18.5, 25.5, 2.75, 2.6)
lv.candies(28, 33)

# ---- B: the first swing, over solid cloud: it lifts her onto the high bank --------------
lv.heart(36)
lv.sky_swing(43.5, 3.0, rise=1.0, drift=0.0, up_down=2.5, to_fro=100.0)
lv.candies(43, 44, y=6.0)
lv.candies(49, 57, y=6.75)
lv.candy_arc(57.5, 62, 6.75, 0.8, count=3)

# ---- C: a star platform alone over a gap ------------------------------------------------
lv.candy_arc(62, 68, 2.75, 2.2)
lv.star_platform(68, 3.6)
lv.candy_arc(68.5, 74, 4.0, 1.4, count=4)
lv.checkpoint(78)
lv.heart(81)

# The doll, beside the path: a small cloud, then a star platform turning above it.
lv.candies(85, 86, y=lv.surface(85) + 0.75)
lv.star_platform(91, 7.6, speed=0.15, counter=False)
lv.doll_at(91, 8.6)

# ---- D: a swing alone over a gap --------------------------------------------------------
lv.candy_arc(98, 104.5, 2.75, 2.6)
lv.sky_swing(104.8, 2.8, rise=0.7, drift=0.3, up_down=2.0, to_fro=3.0)
lv.candy_arc(106, 113, 4.2, 2.0, count=4)
lv.heart(119)

# ---- E: the wide gap: a star, a swing, a star -------------------------------------------
lv.candy_arc(122, 129, 2.75, 2.2)
lv.star_platform(129, 3.6)
lv.sky_swing(135.5, 3.4, rise=0.7, drift=0.25, up_down=2.0, to_fro=4.0, rising=False)
lv.star_platform(142, 3.8, counter=False)
lv.candies(147, 149)

# ---- F: the climb to the puzzle piece ---------------------------------------------------
lv.candies(152, 154, y=lv.surface(152) + 0.75)
lv.star_platform(158.5, 4.6, speed=0.25)
lv.candies(164, 166, y=lv.surface(164) + 0.75)
lv.piece_at(165, 7.5)
lv.heart(176)
lv.candies(180, 200)
lv.exit(206)

# ---- scenery -----------------------------------------------------------------------------
lv.prop(STAR_LAMP, 12, 0.8, 1.8)
lv.prop(TOY_TOWER, 31, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 53, 1.4, 2.0)
lv.prop(STAR_LAMP, 75, 0.8, 1.8)
lv.prop(TOY_TOWER, 96, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 116, 1.4, 2.0)
lv.prop(STAR_LAMP, 146, 0.8, 1.8)
lv.prop(TOY_TOWER, 171, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 190, 1.4, 2.0)
lv.prop(STAR_LAMP, 202, 0.8, 1.8)

if __name__ == "__main__":
    print(lv.write())
