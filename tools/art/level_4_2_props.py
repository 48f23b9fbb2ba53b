#!/usr/bin/env python3
"""Art of level 4-2: the hedgehogs' cloud nest, a round puff with a dark hollow on top out of
which a hedgehog springs, so the player sees where the next one comes from.

    python3 tools/art/level_4_2_props.py    writes data/sprites/sky/level_4_2/*.svg
"""
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "data", "sprites", "sky", "level_4_2"))
PLUM = "#4a3b5c"


def hedgehog_nest() -> str:
    # 140 x 70: a cloud puff sitting on its flat bottom, a plum hollow on its top and three
    # little spines peeping out of it, a hint of what lives inside.
    w, h = 140, 70
    puff = ("M8 64 A18 18 0 0 1 22 34 A24 24 0 0 1 58 16 A26 26 0 0 1 100 20 "
            "A20 20 0 0 1 130 40 A14 14 0 0 1 132 64 Z")
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">',
        '<defs><linearGradient id="g1" x1="0%" y1="0%" x2="0%" y2="100%">'
        '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#d6cbf2"/></linearGradient></defs>',
        f'<path d="{puff}" fill="url(#g1)" stroke="{PLUM}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>',
        f'<path d="M58 18 L62 6 L66 17 L72 4 L76 17 L82 7 L84 19" fill="#b58a6a" stroke="{PLUM}" stroke-width="3" '
        'stroke-linejoin="round" stroke-linecap="round"/>',
        f'<ellipse cx="71" cy="22" rx="22" ry="7" fill="#5c4a6c" stroke="{PLUM}" stroke-width="3.5"/>',
        '<ellipse cx="36" cy="40" rx="12" ry="4" fill="#ffffff" opacity="0.9"/>',
        '<circle cx="112" cy="48" r="4" fill="#ffb8d6"/>',
        "</svg>",
    ]
    return "\n".join(parts) + "\n"


def main() -> None:
    os.makedirs(OUT, exist_ok=True)
    for name, text in (("hedgehog_nest.svg", hedgehog_nest()),):
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(text)
        print(os.path.join(OUT, name))


if __name__ == "__main__":
    main()
