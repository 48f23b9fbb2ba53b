"""Level 1-5: the garden path chase. The girl drives her toy car, which runs by itself: the
player only chooses when to jump. Pits, rats and ladybirds pacing between posts, a stair of
clouds over a long pit, and a mushroom that throws the car onto the high clouds where the
puzzle piece waits. The doll hangs over the pit after the raised lawn: only a jump from the
lawn's very edge reaches it.

The car covers 7 units a second; a jump from flat ground rises 3.4 and comes down about 6
units further on, so every pit here is at most 4 wide and every pacing enemy keeps to 3
units between its posts, which one jump clears with room on both sides."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level  # noqa: E402

lv = Level("1-5", width=200, next_code="1-6", player="car_player")


def pacing(cls, left, facing="left"):
    """An enemy walking between two posts three units apart, and the candy arc of the jump
    that clears it."""
    lv.turn(left)
    lv.turn(left + 3)
    lv.enemy(cls, left + 1.5, facing=facing)
    lv.candy_arc(left - 1.2, left + 4.6, lv.surface(left) + 1.2, 3.2)


# A: a flat start to feel the car, the first pit, a rat.
lv.ground(0, 24).ground(27, 44)
lv.wall(3, 2, 12)
lv.start(6)
lv.candies(9, 20)
lv.candy_arc(22.4, 28.4, 3.2, 3)
pacing("rato", 34)

# B: a pit up onto the raised lawn; off its far edge the doll hangs over the next pit.
lv.ground(47, 62, top=3)
lv.candy_arc(41.8, 47.4, 3.4, 3)
lv.candies(49, 57, y=3.75)
lv.candy_arc(61.2, 67.4, 4.2, 2.7, count=4)
lv.doll_at(64.3, 6.6)
lv.ground(65, 104)

# C: a ladybird, then the checkpoint.
pacing("joaninha", 79)
lv.candies(86, 100)
lv.checkpoint(94)

# D: a stair of clouds over the long pit.
lv.platform(108, 113, 3)
lv.platform(116, 121, 4)
lv.candy_arc(103.4, 108.8, 3.2, 3)
lv.candy_arc(112.0, 116.8, 4.2, 3)
lv.candy_arc(120.0, 127.5, 5.2, 2.2, count=4)
lv.ground(125, 167)

# E: the mushroom throws the car onto the high clouds; the piece is up there.
lv.bouncer(131)
lv.platform(132, 146, 4)
lv.candies(136, 145, y=4.75)
lv.piece_at(142, 4.9)

# F: two rats, a last pit, a ladybird, the exit.
pacing("rato", 152)
pacing("rato", 159, facing="right")
lv.candy_arc(165.5, 171.6, 3.2, 3)
lv.ground(171, 200)
pacing("joaninha", 176)
lv.exit(192)

if __name__ == "__main__":
    print(lv.write())
