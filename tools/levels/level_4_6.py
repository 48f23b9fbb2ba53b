#!/usr/bin/env python3
"""Level 4-6, the toy castle, the castle of toys seen far off from the other sky levels, now
reached. Its idea is the castle's doors (PortalDoor): walk into one and come out of its
partner on another floor or in another tower. Hatches high in the towers (RespawnObject)
keep dropping rats down the shafts between the floors, and spiked blocks (BlocoEspinho)
ride up and down in a low corridor.

The first door stands on the courtyard in plain sight and lets her out on the top of a
tower, which she could never jump to; she walks off its end. The first rat shaft is a narrow
gap in the courtyard, the rats dropping through it out of a hatch: she jumps it between two.
Then the doors are the only way on: across the moat, and through the keep. Beside the keep's
door a second door leads off the path, up into the closed room on top of the keep where the
doll waits; its door lets her out again beside the keep's door. Through the keep she comes
out beside a second shaft, a hatch in the gallery's underside dropping rats down it, and jumps
it at once; then the spiked blocks guard the corridor under the long gallery: she passes each
while it is up. At last
a door takes her up onto the highest tower, split by a shaft the rats drop through: she jumps
it between two, takes the puzzle piece and drops off the tower's end to the exit.

    python3 tools/levels/level_4_6.py       writes data/scenes/level_4-6.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import Level, _tileset_count  # noqa: E402

WIDTH = 232
# Scenery tiles of the sky look (drawn behind the play).
TOY_TOWER, STAR_LAMP, BALLOON_CLOUD = 9, 10, 11
# Tiles of data/tilesets/level_4_6_props.tsj (tools/art/level_4_6_props.py).
CASTLE_TOWER, CASTLE_WALL, TOY_BLOCKS, PENNANT, TOWER_FACE = 0, 1, 2, 3, 4
PROPS_TILESET = "level_4_6_props.tsj"
HATCH_SPRITE = "sprites/sky/level_4_6/rat_hatch.svg"


class CastleLevel(Level):
    """The sky look with this level's own castle props."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.gid["props"] = sum(_tileset_count(t) for t in self.tilesets) + 1
        self.tilesets.append(PROPS_TILESET)

    def castle(self, tile, x, w, h, y=None, sorting=-20, name="Castle"):
        """A drawn-only castle piece of this level's own tileset, its bottom on the surface at x."""
        base = self.surface(x) if y is None else y
        return self._rect("Background", "", x, base + h / 2, w, h, name=name,
                          gid=self.gid["props"] + tile, sortingOrder=sorting)

    def tower_face(self, x0, x1, top):
        """The brick front of the tower block from x0 to x1, drawn over its cloud, its merlons
        standing up above the top she walks on."""
        h = top + 0.4
        return self._rect("Background", "", (x0 + x1) / 2, h / 2, x1 - x0, h, name="Tower",
                          gid=self.gid["props"] + TOWER_FACE, sortingOrder=1)


lv = CastleLevel("4-6", width=WIDTH, look_name="sky", next_code="4-7")


def rat_hatch(x, y, every):
    """A hatch high in a tower's wall at (x, y) that drops a rat every `every` seconds down the
    shaft beside it, into the pit at its bottom. A rat walks left as it falls, 2 units a
    second: the hatch stands to the right of the shaft by as far as it drifts on the way down."""
    return lv.thing("respawn_object", x, y, w=1.0, h=1.0, group="Enemies", name="RespawnObject",
                    objeto="rato", respawnTime=every, **{"SpriteRenderer.sprite": HATCH_SPRITE})


def spike_block(x, low, high, rising=True, up=1.5, down=2.0, start=None):
    """A spiked block riding up and down at x, from the floor at `low` up to an invisible
    stop at `high`; it starts a little above the floor, or with its centre at `start`."""
    lv.thing("", x, high + 0.1, w=1.0, h=0.2, name="SpikeStop", tag="Wall", collider="trigger")
    y = low + 0.6 if start is None else start
    return lv.thing("bloco_espinho", x, y, group="Enemies", name="BlocoEspinho", direction=rising,
                    speedUp=up, speedDown=down)


# ---- the ground --------------------------------------------------------------------------
lv.ground(0, 26)                  # the courtyard
lv.ground(26, 34, top=5)          # the gate tower: its top only through the first door
lv.ground(34, 46)
lv.ground(49, 80)                 # past the first rat shaft; the checkpoint
# the moat, 80 .. 98: far too wide to jump
lv.ground(98, 112)                # the keep's foot
lv.ground(112, 122, top=5)        # the keep ...
lv.wall(112, 5, 12)               # ... and the closed room on top of it
lv.wall(121, 5, 12)
lv.ground(122, 127)               # beyond the keep, before the second rat shaft
lv.ground(130, 182)               # the corridor under the gallery
lv.platform(130, 162, top=7)      # the gallery: the corridor's low ceiling
lv.ground(184, 189, top=6)        # the highest tower, split by a shaft ...
lv.ground(192, 197, top=6)        # ... the rats drop through
lv.ground(197, WIDTH)             # the way out

# ---- A: the first door, in plain sight: up onto the gate tower ---------------------------
lv.start(6)
lv.candies(9, 17)
lv.portal_doors("Gate", 20, 27.5)
lv.candies(29, 33, y=5.75)
lv.candy_arc(33.5, 37.5, 5.75, 0.5, count=4)

# ---- B: the first rat shaft, a narrow gap in the courtyard --------------------------------
lv.heart(40)
rat_hatch(49.3, 7.6, 2.5)
lv.candy_arc(44.5, 50.5, 2.75, 2.6)
lv.checkpoint(60)

# ---- C: across the moat, then the keep: the doll in the room on top of it -----------------
lv.candies(64, 76, step=2)
lv.portal_doors("Moat", 78, 99.5)
lv.candies(101, 102)
# Off the path: up into the closed room on top of the keep, whose door lets her out again
# beside the keep's door (not in front of the door she went in by, which would send her
# straight back).
way_in, way_out = lv.portal_doors("Room", 104, 114, y1=5)
way_out.data["_props"]["Destino"] = lv.thing("", 106.6, lv.surface(106.6) + 0.8, w=0.2, h=0.2,
                                             name="Room way out")
lv.doll_at(119.5, 5.8)
lv.candies(115.5, 118.5, y=5.75)
lv.portal_doors("Keep", 109.5, 124)

# ---- D: a rat shaft at once out of the keep's door, then the spiked blocks in the corridor
# under the gallery, a hatch in its underside dropping the rats
rat_hatch(129.9, 5.45, 2.0)
lv.candy_arc(125.5, 131.5, 2.75, 2.4)
lv.heart(132.9, y=2.8)     # under the gallery, before the blocks
CEILING = 6.0                     # the underside of the gallery
spike_block(135, 2.0, CEILING - 0.3)
spike_block(143, 2.0, CEILING - 0.3, rising=False, start=4.0)
spike_block(151, 2.0, CEILING - 0.3, start=3.0)
spike_block(158, 2.0, CEILING - 0.3, rising=False, start=5.0)
for x in (139, 147, 154.5):       # where she waits between two blocks
    lv.candies(x - 0.5, x + 0.5, y=2.75)
lv.candies(161, 163, y=2.75)

# ---- E: the highest tower, through a door, split by the last rat shaft; the piece ----------
lv.heart(170)
lv.candies(166, 172, step=2)
lv.portal_doors("Tower", 176, 185.5)
rat_hatch(191.5, 8.2, 2.0)
lv.candy_arc(187.5, 193.5, 6.75, 1.6)
lv.piece_at(194.5, 6.9)
lv.candy_arc(196.5, 200.5, 6.75, 0.5, count=4)
lv.candies(203, 214)
lv.exit(222)

# ---- scenery -----------------------------------------------------------------------------
lv.castle(CASTLE_WALL, 12, 4.0, 2.6, sorting=-30)
lv.castle(CASTLE_TOWER, 30, 2.0, 5.2, sorting=-25)
lv.castle(PENNANT, 39, 0.6, 2.0)
lv.castle(TOY_BLOCKS, 55, 1.6, 1.6)
lv.castle(CASTLE_WALL, 70, 4.0, 2.6, sorting=-30)
lv.castle(CASTLE_TOWER, 106, 2.0, 5.2, sorting=-25)
lv.castle(CASTLE_TOWER, 117, 2.0, 5.2, sorting=-25)
lv.castle(PENNANT, 125.5, 0.6, 2.0)
lv.castle(CASTLE_WALL, 139, 4.0, 2.6, y=2.0, sorting=-30)
lv.castle(CASTLE_WALL, 154.5, 4.0, 2.6, y=2.0, sorting=-30)
lv.castle(TOY_BLOCKS, 166, 1.6, 1.6)
lv.tower_face(26, 34, 5)
lv.tower_face(112, 122, 5)
lv.tower_face(184, 189, 6)
lv.tower_face(192, 197, 6)
lv.castle(CASTLE_TOWER, 50.3, 2.6, 6.2, sorting=-25)      # the first hatch in its side
lv.castle(CASTLE_TOWER, 192.6, 2.6, 5.2, sorting=-25)     # the last hatch in its side
lv.castle(CASTLE_TOWER, 200, 2.0, 5.2, sorting=-25)
lv.castle(PENNANT, 205, 0.6, 2.0)
lv.castle(TOY_BLOCKS, 216, 1.6, 1.6)
lv.prop(STAR_LAMP, 4.5, 0.8, 1.8)
lv.prop(BALLOON_CLOUD, 88, 1.4, 2.0, y=4.0)
lv.prop(STAR_LAMP, 228, 0.8, 1.8)

if __name__ == "__main__":
    print(lv.write())
