#!/usr/bin/env python3
"""Level 2-4, the deep current: the second dive, deeper than the first. The girl swims as in
2-2 (WaterPlayerController: forward by herself, a stroke lifts her, she sinks slowly), but
here the sea floor breaks into trenches that drop into the dark, where she must keep
stroking or sink for good.

The idea of its own: the current carries weed-covered rock slabs (GenericMotion2, turned at
markers tagged "WallPlataforma") up and down in the gaps of rock walls. Two slabs make the
jaws of a gate: they close and part, and she slips through when they part; arriving while
they are shut, she is held against them until they open. The first gate stands over sand;
the second over a trench, so waiting there means stroking. The shark (`tubarao`, a fish
that charges from further and faster) is met first under a long rock shelf, where it cannot
reach her, then in open water; fish (Peixe) and pufferfish (Baiacu) come back, and a snail
on a ledge spits slime up at whoever swims low over it.

The doll lies in a cave under the sea floor's rocks whose mouth a slab opens and shuts
(off the way, which runs over the cave's roof). The puzzle piece floats high up over the
last gate, where a single slab rides up and down: the way runs under it while it is up, and
only a swimmer who passes over it while it is down reaches the piece.

    python3 tools/levels/level_2_4.py      # writes data/scenes/level_2-4.tmj
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import File, Level, _tileset_count  # noqa: E402

# Props of the sea look's scenery tileset (after the nine fixed roles).
WEED, SHELL, CORAL, ROCK, SHIP = 9, 10, 11, 12, 13
# Tiles of data/tilesets/level_2_4_props.tsj (tools/art/level_2_4_props.py).
TRENCH, CURRENT = 0, 1
PROPS_TILESET = "level_2_4_props.tsj"
SLAB = "sprites/sea/level_2_4/slab.svg"
SLAB_W, SLAB_H = 1.4, 2.0
CEILING = 10  # the water's surface: she cannot swim out of the top of the picture


class DeepLevel(Level):
    """The sea look with this level's own trenches and current slabs."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.gid["props"] = sum(_tileset_count(t) for t in self.tilesets) + 1
        self.tilesets.append(PROPS_TILESET)

    def trench(self, x0, x1):
        """A trench over the columns x0 .. x1-1: no floor down to the strips under the map,
        its dark water drawn from the rim down."""
        x = x0
        while x < x1:
            w = min(2, x1 - x)
            self._rect("Background", "", x + w / 2, 1.0, w, 2.0, name="Trench", gid=self.gid["props"] + TRENCH)
            x += 2

    def current(self, x, y):
        """Drawn-only streaks of the current in the water."""
        self._rect("Background", "", x, y, 2.0, 1.0, name="Current", gid=self.gid["props"] + CURRENT)

    def marker(self, x, y):
        """A marker that turns a slab back when the slab's edge reaches it."""
        return self.thing("wall_plataforma", x, y, w=1.0, h=0.2, name="WallPlataforma", collider="trigger")

    def slab(self, x, y, up, speed):
        """A weed-covered rock slab carried by the current along its up axis, starting with its
        centre at (x, y) and moving up (`up`) or down."""
        return self.thing("generic_motion2", x, y, w=SLAB_W, h=SLAB_H, name="CurrentSlab", vertical=True,
                          position=up, speed=speed, **{"SpriteRenderer.sprite": File(SLAB),
                                                       "BoxCollider2D.size": (SLAB_W - 0.1, SLAB_H - 0.05)})


lv = DeepLevel("2-4", width=240, look_name="sea", next_code="2-5", player="player_water",
               camera="main_camera_water", background="#3b6f9e")
lv.player_props["jumpSound"] = File("sounds/swim_stroke.wav")


def gate(x, lo=3, hi=CEILING, speed=0.65, closing=True, pillar_from=2):
    """A rock wall two columns wide at x, x+1 with an opening from `lo` to `hi`, and two slabs
    in it, jaws that close in the middle and part again. They start parted, closing if
    `closing`. The lower rock stands from `pillar_from` (0 over a trench)."""
    for c in (x, x + 1):
        lv.wall(c, pillar_from, lo)
        if hi < CEILING:
            lv.wall(c, hi, CEILING)
    cx = x + 1.0
    mid = (lo + hi) / 2
    lv.marker(cx, hi + 0.2)
    lv.marker(cx, mid)
    lv.marker(cx, lo - 0.2)
    lv.slab(cx, hi - SLAB_H / 2, up=not closing, speed=speed)
    lv.slab(cx, lo + SLAB_H / 2, up=closing, speed=speed)
    lv.current(x - 1.5, mid + 1.6)
    lv.current(x + 3.5, mid - 1.4)



def fish(x, y):
    return lv.enemy("peixe", x, y=y)


def shark(x, y):
    return lv.enemy("tubarao", x, y=y)


def puffer(x, y, rising=True, **props):
    return lv.enemy("baiacu", x, y=y, direction=rising, player=lv.player, **props)


# ---- the sea floor first: everything below stands on it ------------------------------
TRENCHES = [(21, 27), (112, 124), (212, 222)]
edge = 0
for a, b in TRENCHES:
    lv.ground(edge, a)
    edge = b
lv.ground(edge, 240)
lv.ground(104, 108, top=5)          # the checkpoint's rock
lv.ground(90, 94, top=4)            # the snail's ledge
lv.wall(3, 2, CEILING)
lv.thing("", 120, CEILING + 0.5, w=240, h=1, name="Surface", collider="box", tag="Wall", layer="Floor")
for a, b in TRENCHES:
    lv.trench(a, b)

# ---- A: open water, then the first trench: keep stroking over it ---------------------
lv.start(6)
lv.candy_trail([(10, 3.2), (18, 4.6), (28, 5.0), (36, 5.2)])
lv.prop(SHELL, 13, 0.8, 0.5)
lv.prop(WEED, 19, 0.8, 2.4)
lv.prop(ROCK, 29, 1.4, 0.9)
fish(40, 2.45)                       # as in the first dive: a fish along the sand, under the way

# ---- B: the first gate, over sand: the jaws close and part --------------------------
lv.candy_trail([(36, 5.2), (44, 6.4), (50, 6.4), (56, 6.2)])
gate(46)
lv.prop(WEED, 44.5, 0.8, 2.4)
lv.prop(CORAL, 50, 1.4, 1.2)
puffer(60, 3.2, rising=True)        # a pufferfish bobbing low under the way
lv.candy_trail([(56, 6.2), (62, 6.7), (68, 7.2)])

# ---- C: the shark under a long shelf, where it cannot reach her; the snail on its ledge -
for c in range(68, 88):
    lv.wall(c, 5, 6)
shark(86, 3.3)
lv.candy_trail([(68, 7.2), (88, 7.2)], step=2.5)
lv.prop(CORAL, 74, 1.4, 1.2, y=6.0)
lv.prop(WEED, 82, 0.8, 2.4, y=6.0)
lv.enemy("caracol", 92, facing="left", player=lv.player)
lv.candy_trail([(88, 7.2), (96, 8.2), (101, 8.0), (106, 6.4), (110, 6.4)])
lv.heart(99, 8.8)
lv.checkpoint(106)

# ---- D: the second gate, over a trench: hold on while the jaws are shut; the shark in open water
lv.candy_trail([(110, 6.4), (120, 6.4), (126, 6.2)])
gate(116, pillar_from=0, closing=False)
lv.heart(130, 6.6)
lv.candy_trail([(126, 6.2), (134, 7.6), (150, 7.6)])
shark(146, 4.2)
puffer(157, 6.6, rising=True, speed=0.7)
lv.candy_trail([(150, 7.6), (156, 5.0), (162, 5.4)])
lv.prop(SHIP, 140, 5.0, 2.4)

# ---- E: the doll's cave: the way runs over its roof; a slab opens and shuts its mouth ---
for c in range(166, 182):
    lv.wall(c, 4, 5)
lv.marker(165.3, 6.3)
lv.marker(165.3, 2.1)
lv.slab(165.3, 3.2, up=True, speed=0.7)
lv.doll_at(174, 3.0)
lv.candies(168, 180, y=3.0, step=3)
lv.candy_trail([(162, 5.4), (168, 7.0), (184, 7.0)], step=2.5)
lv.prop(CORAL, 170, 1.4, 1.2, y=5.0)
lv.prop(WEED, 178, 0.8, 2.4, y=5.0)

# ---- F: the last gate: one slab rides up and down over a low rock; the piece above it ---
for c in (200, 201):
    lv.wall(c, 2, 5)
lv.marker(201.0, CEILING)
lv.marker(201.0, 5.0)
lv.slab(201.0, 7.53, up=False, speed=0.8)
lv.piece_at(201.0, 8.3)
lv.current(198, 8.6)
lv.candy(196, 7.4)
lv.candy(198.5, 8.0)
lv.heart(190, 5.6)
lv.candy_trail([(184, 7.0), (192, 6.2), (204, 6.2), (208, 5.6)])

# ---- G: the last trench with a shark over it and a pufferfish, then the exit arch ---
shark(222, 7.2)
puffer(216, 1.2, rising=True, speed=0.6)
lv.candy_trail([(208, 5.6), (212, 5.0), (222, 5.0), (228, 3.4), (231, 3.0)])
lv.prop(ROCK, 226, 1.4, 0.9)
lv.prop(SHELL, 230, 0.8, 0.5)
lv.exit(233)
# The snail's slime falls on through the sand; this strip under the map takes it away.
lv.thing("", lv.width / 2, -3.5, w=lv.width + 40, h=1, name="Slime catcher", tag="KillHole", collider="trigger")
# A second strip far under the first: a girl who sinks into a trench loses her life in the
# first one, and her small death jump never lifts her back into it, so it is this one she
# falls into next that starts the level again.
lv.thing("killhole", lv.width / 2, -8, w=lv.width + 40, h=1, name="Under ground 2", collider="trigger")

if __name__ == "__main__":
    print(lv.write())
