#!/usr/bin/env python3
"""Art of level 4-1: the sky swing, a cloud cushion that drifts up and down and to and fro.

    python3 tools/art/level_4_1_props.py    writes data/sprites/sky/level_4_1/*.svg
"""
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "data", "sprites", "sky", "level_4_1"))
PLUM = "#4a3b5c"


def star(cx: float, cy: float, r: float) -> str:
    """A five-pointed star as a path, outer radius r."""
    import math
    pts = []
    for i in range(10):
        rad = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{cx + rad * math.cos(a):.2f} {cy + rad * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def sky_swing() -> str:
    # 240 x 90: the cushion's top (the seat) runs along y 18, a rainbow hem below it and a
    # star tassel hanging under the middle, so the drifting seat reads as a thing to ride.
    w, h = 240, 90
    bumps = "M10 40 A22 22 0 0 1 50 22 A26 26 0 0 1 100 14 A26 26 0 0 1 150 14 A26 26 0 0 1 196 22 A22 22 0 0 1 230 40"
    body = bumps + " Q236 58 214 60 L26 60 Q4 58 10 40 Z"
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">',
        '<defs><linearGradient id="g1" x1="0%" y1="0%" x2="0%" y2="100%">'
        '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#dcd0f5"/></linearGradient></defs>',
        f'<path d="M40 60 L200 60" fill="none" stroke="#ff9fb4" stroke-width="5" stroke-linecap="round"/>',
        f'<path d="M48 65 L192 65" fill="none" stroke="#ffd59a" stroke-width="5" stroke-linecap="round"/>',
        f'<path d="M56 70 L184 70" fill="none" stroke="#a8e6c8" stroke-width="5" stroke-linecap="round"/>',
        f'<path d="{body}" fill="url(#g1)" stroke="{PLUM}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>',
        '<ellipse cx="92" cy="30" rx="26" ry="6" fill="#ffffff" opacity="0.9"/>',
        f'<path d="M120 60 L120 74" fill="none" stroke="{PLUM}" stroke-width="3" stroke-linecap="round"/>',
        f'<path d="{star(120, 79, 10)}" fill="#ffe79a" stroke="{PLUM}" stroke-width="3" stroke-linejoin="round"/>',
        "</svg>",
    ]
    return "\n".join(parts) + "\n"


def main() -> None:
    os.makedirs(OUT, exist_ok=True)
    for name, text in (("sky_swing.svg", sky_swing()),):
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(text)
        print(os.path.join(OUT, name))


if __name__ == "__main__":
    main()
