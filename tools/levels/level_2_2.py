"""Level 2-2: the first dive. The girl swims (WaterPlayerController, no balloon): she moves
forward by herself and sinks slowly; a stroke (the jump button, at most one every half
second) lifts her a little. She climbs slowly and sinks fast, so the candy trail never
asks her to rise more than about one unit in four.

First alone and safe: a fish (Peixe) lying on the sea floor under the candies, swimming at
her only along the sand; a second one up where the candies dip below it. A pufferfish
(Baiacu) bobbing high while the candies lead low under it, one bobbing low under a high
trail. Then narrow passages between rocks and coral, and at the end both together: a
pufferfish under the trail and a fish coming at it.

The doll lies in a side cave under a long rock shelf: sink under the shelf instead of
swimming over it. The puzzle piece floats high among the tall weeds on a reef, above the
trail: keep stroking to reach it."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level, File  # noqa: E402

# Props of the sea look's scenery tileset (after the nine fixed roles).
WEED, SHELL, CORAL, ROCK, SHIP = 9, 10, 11, 12, 13

lv = Level("2-2", width=224, look_name="sea", next_code="2-3", player="player_water",
           camera="main_camera_water")
lv.player_props["jumpSound"] = File("sounds/swim_stroke.wav")

# The sea floor, with reefs and rocks.
lv.ground(0, 224)
lv.ground(102, 106, top=4)          # the checkpoint's rock
lv.ground(178, 192, top=4)          # the weed reef under the puzzle piece
lv.wall(3, 2, 12)
# The surface: she cannot swim out of the top of the picture.
lv.thing("", 112, 10.5, w=224, h=1, name="Surface", collider="box", tag="Wall", layer="Floor")


def rock(x, y0, y1, w=2):
    """A rock column of wall tiles at columns x .. x+w-1, rows y0 .. y1-1."""
    for c in range(x, x + w):
        lv.wall(c, y0, y1)



def fish(x, y):
    return lv.enemy("peixe", x, y=y)


def puffer(x, y, rising=True, **props):
    return lv.enemy("baiacu", x, y=y, direction=rising, player=lv.player, **props)


# A: open water; the trail rises gently to teach the stroke.
lv.start(6)
lv.candy_trail([(11, 3.2), (20, 4.4), (32, 5.6)])
lv.prop(SHELL, 14, 0.8, 0.5)
lv.prop(WEED, 24, 0.8, 2.4)
lv.prop(CORAL, 30, 1.4, 1.2)

# B: fish alone. The first lies on the sand and swims along it, under the trail; the
# second waits up high where the trail dips below it.
fish(52, 2.45)
lv.candy_trail([(34, 5.6), (56, 5.8), (62, 3.6), (72, 3.6)])
fish(70, 6.4)
lv.prop(ROCK, 44, 1.4, 0.9)
lv.prop(WEED, 58, 0.8, 2.4)

# C: a pufferfish alone, bobbing high over the low trail; a heart; the trail climbs to the
# checkpoint's rock.
puffer(84, 8.6, rising=False)
lv.candy_trail([(72, 3.6), (88, 3.6), (100, 5.0), (106, 5.0)])
lv.heart(94, 4.4)
lv.prop(SHIP, 78, 5.0, 2.4)
lv.checkpoint(104)

# D: narrow passages between rocks and coral, and the side cave with the doll under a long
# rock shelf.
rock(114, 2, 4)
rock(114, 7, 10)
lv.platform(112, 114, 8)            # coral ledges on the hanging rocks
lv.candy_trail([(106, 5.0), (116, 5.5), (121, 6.0), (137, 6.0), (146, 5.5), (156, 5.5)])
for c in range(122, 137):
    lv.wall(c, 4, 5)
lv.doll_at(130, 2.9)
lv.candies(125, 135, y=2.9, step=2.5)
rock(152, 2, 4)
rock(152, 7, 10)
lv.platform(154, 157, 8)
lv.prop(CORAL, 126, 1.4, 1.2, y=5.0)
lv.prop(CORAL, 133, 1.4, 1.2, y=5.0)
lv.prop(WEED, 142, 0.8, 2.4)

# E: both together, with a heart first: a pufferfish bobbing low under the trail and a
# fish that comes at her over the weed reef.
lv.heart(160, 4.6)
puffer(168, 2.45, speed=0.6)
lv.candy_trail([(156, 5.5), (166, 6.2), (194, 6.2)])
fish(188, 4.7)
for x in (180, 183.5, 187, 190.5):
    lv.prop(WEED, x, 1.0, 2.8)
lv.candy(181.5, 6.6)
lv.candy(183.5, 6.9)
lv.piece_at(185.5, 7.2)

# F: down to the exit arch on the sand.
lv.candy_trail([(194, 6.2), (204, 3.4), (210, 3.0)])
lv.prop(SHELL, 200, 0.8, 0.5)
lv.prop(ROCK, 206, 1.4, 0.9)
lv.exit(214)

if __name__ == "__main__":
    print(lv.write())
