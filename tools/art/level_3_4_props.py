#!/usr/bin/env python3
"""The falling branch of level 3-4, the lantern wood: a pine log with its bark, a knot and a
few needles, drawn in the night's cool colours, the same size as the meadow's falling slab.

    python3 tools/art/level_3_4_props.py    # writes data/sprites/night/level_3_4/branch.svg
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "sprites", "night", "level_3_4")
LINE = "#4a3b5c"
BARK_LIGHT, BARK_DARK = "#b58a7a", "#8a6464"
NEEDLES = "#5f8fb0"


def branch() -> str:
    needles = "".join(
        f'<path d="M{x} 8 l-5 -6 M{x} 8 l0 -7 M{x} 8 l5 -6" fill="none" stroke="{NEEDLES}" stroke-width="2.5" '
        f'stroke-linecap="round"/>' for x in (30, 100, 162))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 50" width="200" height="50">
<defs><linearGradient id="b1" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{BARK_LIGHT}"/><stop offset="1" stop-color="{BARK_DARK}"/></linearGradient></defs>
<rect x="4" y="8" width="192" height="36" rx="16" ry="16" fill="url(#b1)" stroke="{LINE}" stroke-width="4" stroke-linejoin="round"/>
<ellipse cx="180" cy="26" rx="9" ry="13" fill="#e8c9a8" stroke="{LINE}" stroke-width="3"/>
<ellipse cx="180" cy="26" rx="4" ry="6" fill="none" stroke="{BARK_DARK}" stroke-width="2"/>
<path d="M22 20 q20 -4 40 0 M70 32 q24 4 48 0 M120 18 q18 -3 36 0" fill="none" stroke="{LINE}" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>
<ellipse cx="88" cy="24" rx="6" ry="4" fill="{BARK_DARK}" stroke="{LINE}" stroke-width="2.5"/>
{needles}
</svg>
'''


def main() -> None:
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "branch.svg"), "w", encoding="utf-8") as f:
        f.write(branch())


if __name__ == "__main__":
    main()
