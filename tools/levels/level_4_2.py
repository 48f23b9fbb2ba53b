#!/usr/bin/env python3
"""Level 4-2: spikes in the sky. Two spiked dangers of the clouds: the spiked block
(BlocoEspinho), which rides up and down between two stops, and the hedgehogs (PorcoEspinho)
that spring up out of a cloud nest (RespawnObject) every few seconds and fall back. The idea of
the level is timing: pass a block while it is down, pass a nest between two hedgehogs.

Each is met first on solid cloud in plain sight, where she may wait beside it as long as she
likes; then each guards a gap, where the block rises out of the gap into her jump and the
hedgehogs spring up through it; at last a nest and a block guard one stretch together. A star
platform and a sky swing of the level before come back once each.

The doll floats above a spiked block's path on solid cloud: she jumps up to it while the block
is down. The puzzle piece floats high over a hedgehog gap, reached from a high cloud beside
the path.

    python3 tools/levels/level_4_2.py       writes data/scenes/level_4-2.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

WIDTH = 224
lv = Level("4-2", width=WIDTH, look_name="sky", next_code="4-3")

# Scenery tiles of the sky look (drawn behind the play).
TOY_TOWER, STAR_LAMP, BALLOON_CLOUD = 9, 10, 11


# ---- the ground -------------------------------------------------------------------------
lv.ground(0, 60)
lv.ground(63, 90)                 # past the first block gap
lv.ground(93, 112)                # past the first hedgehog gap
lv.ground(115, 124)               # past the hedgehog gap under the piece
lv.ground(132, 140)               # past the star platform's gap
lv.ground(146, 156)               # past the swing's gap
lv.ground(159, 165)               # between the nest and the block of the last stretch
lv.ground(168, WIDTH)
lv.platform(100, 103, top=4)      # the steps up to the high cloud beside the path
lv.platform(105, 109, top=6)

# ---- A: the first spiked block, on solid cloud ------------------------------------------
lv.start(6)
lv.candies(9, 14)
lv.spike_block(20.5, 2.0, 6.2)
lv.candies(24, 28)

# ---- B: the first nest, on solid cloud --------------------------------------------------
lv.heart(31)
lv.hedgehog_nest(38.5)
lv.candies(42, 46)

# ---- C: the doll above a block's path ---------------------------------------------------
lv.spike_block(52.5, 2.0, 7.4, up=1.2)
lv.doll_at(52.5, 5.6)

# ---- D: a block rising out of a gap -----------------------------------------------------
lv.spike_block(61.5, -1.0, 6.2)
lv.candy_arc(58, 65, 2.75, 2.0)
lv.checkpoint(72)
lv.heart(76)

# ---- E: a nest in a gap ------------------------------------------------------------------
lv.hedgehog_nest(91.5)
lv.candy_arc(88, 95, 2.75, 2.0)

# ---- F: the piece, high over a second nest's gap, from the high cloud ---------------------
lv.candies(101, 102, y=lv.surface(101) + 0.75)
lv.candies(106, 108, y=lv.surface(106) + 0.75)
lv.hedgehog_nest(113.5, every=3.5)
lv.piece_at(113.0, 8.6)
lv.candy_arc(109, 118, 2.75, 2.4, count=6)

# ---- G: the star platform and the swing come back -----------------------------------------
lv.heart(121)
lv.star_platform(128, 3.6, speed=0.5)
lv.candy_arc(122.5, 133.5, 2.75, 2.6, count=7)
lv.sky_swing(143, 2.8, rise=0.9, drift=0.0, up_down=2.0, to_fro=100.0)
lv.candy_arc(138, 143, 2.75, 1.2, count=4)
lv.heart(149)

# ---- H: a nest and a block together ------------------------------------------------------
lv.hedgehog_nest(157.5)
lv.candy_arc(154.5, 160.5, 2.75, 2.0)
lv.spike_block(166.5, -1.0, 6.2, rising=False, start=3.5)
lv.candy_arc(163.5, 169.5, 2.75, 2.0)
lv.candies(172, 204)
lv.exit(212)

# ---- scenery -----------------------------------------------------------------------------
lv.prop(STAR_LAMP, 12, 0.8, 1.8)
lv.prop(TOY_TOWER, 33, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 68, 1.4, 2.0)
lv.prop(STAR_LAMP, 84, 0.8, 1.8)
lv.prop(TOY_TOWER, 120, 1.2, 1.7)
lv.prop(BALLOON_CLOUD, 170, 1.4, 2.0)
lv.prop(STAR_LAMP, 190, 0.8, 1.8)
lv.prop(TOY_TOWER, 204, 1.2, 1.7)

if __name__ == "__main__":
    print(lv.write())
