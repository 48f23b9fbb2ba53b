#!/usr/bin/env python3
"""Level 3-5, the second night flight: the girl hangs from her balloon again and drifts over
the forest and its river by herself; the jump button is a stroke that lifts her (one every
half second) and between strokes she sinks. Tall pines and lantern posts stand up from the
forest floor and must be flown over or between; the river's arms are open down to the strip
that ends the flight.

The idea of its own: bats in flocks. First one bat at a time, with room to pass under or
over it; then a column of bats stacked from the floor to the sky with one gap to fly through;
then two columns flying towards each other, their gaps at different heights; last a flock
whose gap is half filled by a mosquito rising and sinking in it, so the way through moves.
Mosquitoes hover where the way goes. The doll waits low in a hollow between two tall pines
(dip in, climb out), the puzzle piece high over a small flock, up under the sky's lid.

    python3 tools/levels/level_3_5.py      # writes data/scenes/level_3-5.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import Level, _tileset_count  # noqa: E402

# Props of the night scenery tileset, after its first nine tiles.
LANTERN, CANDLES, PINE, HOUSE, MOON = 9, 10, 11, 12, 13
# Tiles of data/tilesets/level_3_5_props.tsj (tools/art/level_3_5_props.py).
RIVER = 0
PROPS_TILESET = "level_3_5_props.tsj"

SKY_LID = 8.7       # the underside of the invisible lid that keeps her under the HUD
BAT_STEP = 1.0      # bats of a column one above the other: 0.34 free between, too little for her


class ForestFlight(Level):
    """The night look with this level's own river drawn in the gaps of the forest floor and the
    night's candies."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.gid["props"] = sum(_tileset_count(t) for t in self.tilesets) + 1
        self.tilesets.append(PROPS_TILESET)

    def candy(self, x, y):
        """The night's own candy, moon-blue in gold."""
        return self.thing("bala_noite", x, y, w=0.45, h=0.45, group="Items", name="BalaNoite")

    def river(self, x0, x1, top=1.55):
        """A gap in the forest floor over the columns x0 .. x1-1, drawn full of water up to `top`."""
        x = x0
        while x < x1:
            self._rect("Background", "", x + 1.0, top + 0.12 - 1.0, 2.0, 2.0, name="River",
                       gid=self.gid["props"] + RIVER)
            x += 2

    def solid(self, x, bottom, w, top, name):
        """An invisible solid box (the body of a drawn pine or lantern): she bumps against it."""
        return self._rect("Level", "", x, (bottom + top) / 2, w, top - bottom, name=name, collider="box",
                          tag="Floor", layer="Floor")

    def pine(self, x, h=5.0):
        """A tall pine standing on the surface at x, `h` high, that she must fly over."""
        base = self.surface(x)
        w = h * 0.54
        self.prop(PINE, x, w, h, sorting=-5)
        self.solid(x, base, w * 0.42, base + h * 0.86, "Pine trunk")

    def lantern(self, x, h=3.6):
        """A lantern post standing on the surface at x."""
        base = self.surface(x)
        self.prop(LANTERN, x, h * 0.27, h, sorting=-5)
        self.solid(x, base, 0.22, base + h * 0.85, "Lantern post")

    def column(self, x, gap_low, gap_high, facing="left", speed=2.0, low=None, high=7.8):
        """A column of bats flying their beat together, from the floor up to the sky's lid, with
        the gap between gap_low and gap_high left open (a gap at the top is open up to the lid)."""
        y = self.surface(x) + 0.7 if low is None else low
        bats = []
        while y <= high + 1e-6:
            if not (gap_low < y < gap_high):
                bats.append(self.enemy("morcego", x, round(y, 2), facing=facing, direction=facing == "right",
                                       speed=speed))
            y += BAT_STEP
        return bats


lv = ForestFlight("3-5", width=224, height=12, look_name="night", next_code="3-6", background="#3b3570",
                  player="player_balloon", camera="main_camera_water")

# The way the candies show: (x, height of the girl), straight lines between. It passes under
# the first bat and over the second, through each column's gap, over the doll's hollow and under
# the small flock; the flock with the moving gap has no candies, its way is where the mosquito
# is not.
WAY = [(6, 2.7), (12, 4.5), (18, 6.4), (24, 6.0), (30, 5.6), (36, 5.2), (42, 4.4), (48, 4.4), (53, 6.2),
       (59, 6.2), (66, 5.4), (72, 5.6), (78, 6.4), (82, 7.0), (97, 7.0), (102, 5.4), (110, 4.4), (116, 4.6),
       (120, 5.6), (126, 6.6), (132, 6.4), (137, 6.0), (140, 6.3), (144, 6.3), (148, 4.2), (152, 3.6),
       (156, 4.0), (162, 6.4), (166, 5.8), (172, 4.6), (180, 4.6), (184, 5.8), (188, 6.6), (191, 7.0),
       (196, 6.6), (200, 6.4), (206, 4.0), (212, 3.4)]




# Take-off over the forest floor; the first pine stands on the floor itself (a bump, not a fall).
lv.ground(0, 30)
lv.start(6)
lv.pine(18, 4.2)
lv.candies_along(WAY, 9, 28, 2.0)

# The first arm of the river, a lantern post on its near bank.
lv.lantern(29)
lv.river(30, 36)
lv.ground(36, 62)

# One bat at a time: the first flies its beat high (under it), the second low (over it); a
# mosquito between them rises and sinks under the way.
lv.enemy("morcego", 44, 7.4, facing="left")
lv.enemy("mosquito", 50.5, 2.9, facing="left", player=lv.player)
lv.enemy("morcego", 58, 3.0, facing="left")
lv.candies_along(WAY, 32, 60, 2.0)
lv.heart(63, 5.6)

# The second arm; then the first column, the gap at the way's height.
lv.river(62, 68)
lv.ground(68, 98)
lv.column(74, 4.0, 7.4)
lv.candies_along(WAY, 66, 80, 2.0)

# The doll low in a hollow between two tall pines: dip in, climb out. The way goes over.
lv.pine(82, 4.0)
lv.pine(97, 3.4)
for x in range(84, 96):
    lv.cells["Ground"].pop((x, 1))
lv.doll_at(89.4, 3.9)
lv.candies_along(WAY, 82, 96, 2.0)

# The third, wide arm with a heart over it, the checkpoint on the far bank.
lv.river(98, 106)
lv.heart(102, 5.6)
lv.ground(106, 140)
lv.checkpoint(109)

# Two columns flying towards each other and apart again: the first's gap low, the second's high.
lv.column(112, 3.4, 6.6, facing="right")
lv.column(134, 5.5, 8.5, facing="left")
lv.lantern(138, 3.2)
lv.candies_along(WAY, 104, 138, 2.0)

# The fourth arm, a mosquito rising out of it; a small flock low over the far bank with the puzzle
# piece high above it, up under the sky's lid, for a flyer who climbs.
lv.river(140, 146)
lv.enemy("mosquito", 143, 3.6, facing="left", player=lv.player)
lv.ground(146, 200)
lv.heart(147, 5.4)
for x, y in ((152, 5.0), (153.2, 5.8), (154.4, 5.0), (155.6, 6.2)):
    lv.enemy("morcego", x, y, facing="left", speed=1.0)
lv.piece_at(155, 7.7)
lv.candies_along(WAY, 140, 152, step=2.4)

# The flock with the moving gap: three columns close together flying a short beat, their gap
# tall, and in it a mosquito rising and sinking: the way through is above or below it.
lv.pine(162, 3.6)
for x in (175, 176, 177):
    lv.column(x, 3.2, 7.5, speed=0.4)
lv.enemy("mosquito", 176, 4.6, facing="left", player=lv.player, speed=1.2, tempo=2.0)
lv.candies_along(WAY, 158, 166, 2.0)
lv.candies_along(WAY, 182, 188, 2.0)

# The last stretch: a lantern and a pine to fly over, a mosquito rising under the way, then
# down to the door.
lv.lantern(186, 3.8)
lv.pine(192, 4.4)
lv.enemy("mosquito", 199, 3.4, facing="left", player=lv.player)
lv.ground(200, 224)
lv.candies_along(WAY, 188, 208, 2.0)
lv.exit(213)

# The sky's lid: she cannot climb round the columns, nor up among the HUD's hearts and counts.
lv.thing("", lv.width / 2, SKY_LID + 0.5, w=lv.width + 40, h=1, name="Sky lid", collider="box",
         tag="Wall", layer="Floor")
# A second strip far under the first: a girl who sinks into the river loses her life in the
# first one, and her small death jump never lifts her back into it, so it is this one she
# falls into next that starts the level again.
lv.thing("killhole", lv.width / 2, -8, w=lv.width + 40, h=1, name="Under ground 2", collider="trigger")

# The forest behind: far pines, the moon, candles by the lanterns.
for x in (10, 25, 40, 55, 80, 108, 122, 150, 178, 206, 218):
    lv.prop(PINE, x, 1.4, 2.6, sorting=-30)
lv.prop(MOON, 60, 1.8, 1.8, y=7.9, sorting=-96)
for x in (27.5, 137, 186):
    lv.prop(CANDLES, x, 0.8, 0.7)
lv.write()
