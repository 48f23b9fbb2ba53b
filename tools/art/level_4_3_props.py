#!/usr/bin/env python3
"""Art of level 4-3: the beehive of the sky garden, a honey dome of stacked rings with a dark
doorway, sitting on the clouds; a bee comes out of it when the girl comes near.

    python3 tools/art/level_4_3_props.py    writes data/sprites/sky/level_4_3/*.svg
"""
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "data", "sprites", "sky", "level_4_3"))
PLUM = "#4a3b5c"


def hive() -> str:
    # 100 x 120: three rings narrowing upwards on a flat bottom, a little knob on top and the
    # doorway low in the middle, so it reads as a home the bee leaves.
    w, h = 100, 120
    rings = [
        (8, 116, 92, 82, "#ffcf6b"),   # x0, bottom, x1, top of each ring
        (14, 84, 86, 52, "#ffdb85"),
        (24, 54, 76, 24, "#ffe7a3"),
    ]
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">']
    parts.append(f'<path d="M50 6 L50 22" fill="none" stroke="{PLUM}" stroke-width="4" stroke-linecap="round"/>')
    parts.append(f'<circle cx="50" cy="8" r="5" fill="#ffb8d6" stroke="{PLUM}" stroke-width="3"/>')
    for x0, bottom, x1, top, fill in reversed(rings):
        mid = (top + bottom) / 2
        parts.append(
            f'<path d="M{x0} {bottom} Q{x0 - 6} {mid} {x0 + 6} {top} L{x1 - 6} {top} Q{x1 + 6} {mid} {x1} {bottom} Z" '
            f'fill="{fill}" stroke="{PLUM}" stroke-width="4" stroke-linejoin="round"/>')
    parts.append(f'<path d="M36 116 L36 100 A14 14 0 0 1 64 100 L64 116 Z" fill="#5c4a6c" stroke="{PLUM}" '
                 'stroke-width="3.5" stroke-linejoin="round"/>')
    parts.append('<ellipse cx="30" cy="66" rx="8" ry="4" fill="#fff6d6" opacity="0.9"/>')
    parts.append('<ellipse cx="38" cy="36" rx="6" ry="3" fill="#fff6d6" opacity="0.9"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main() -> None:
    os.makedirs(OUT, exist_ok=True)
    for name, text in (("hive.svg", hive()),):
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(text)
        print(os.path.join(OUT, name))


if __name__ == "__main__":
    main()
