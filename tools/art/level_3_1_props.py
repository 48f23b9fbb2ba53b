#!/usr/bin/env python3
"""The night candy of level 3-1: a moon-blue sweet wrapped in gold, drawn in its own colours
(it is never tinted), with its idle and taken frames and its animation controller.

    python3 tools/art/level_3_1_props.py    # writes data/sprites/night/level_3_1/*.svg
                                            # and data/animations/BalaNoite.json
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "sprites", "night", "level_3_1")
LINE = "#4a3b5c"
BODY_LIGHT, BODY_DARK = "#d6ecff", "#7fa6e6"
WRAP = "#ffe08a"


def candy(angle: float, sparkle: bool) -> str:
    """The candy turned by `angle` degrees; `sparkle` adds the little star of the second frame."""
    star = ('<path d="M33 9 l1.4 3.2 3.2 1.4 -3.2 1.4 -1.4 3.2 -1.4 -3.2 -3.2 -1.4 3.2 -1.4 Z" '
            'fill="#fff7cc"/>') if sparkle else ""
    return f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 45 45" width="45" height="45">
<defs><radialGradient id="n1" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="{BODY_LIGHT}"/><stop offset="1" stop-color="{BODY_DARK}"/></radialGradient></defs>
<g transform="rotate({angle:g} 22.5 22.5)">
<path d="M10.5 22.5 L1.5 14.5 L3.5 31.5 Z" fill="{WRAP}" stroke="{LINE}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>
<path d="M34.5 22.5 L43.5 14.5 L41.5 31.5 Z" fill="{WRAP}" stroke="{LINE}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>
<circle cx="22.5" cy="22.5" r="11.5" fill="url(#n1)" stroke="{LINE}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>
<path d="M25.5 15.5 a7 7 0 1 0 3.5 11 a5.5 5.5 0 1 1 -3.5 -11 Z" fill="{WRAP}" stroke="{LINE}" stroke-width="1.5" stroke-linejoin="round"/>
<circle cx="17.5" cy="18.5" r="2.6" fill="#ffffff"/>
</g>
{star}
</svg>
'''


def taken(step: int) -> str:
    """The candy bursting into gold sparks as it is taken: smaller and fainter each frame."""
    r = 9.5 - 3 * step
    spark = 12 + 5 * step
    sparks = "".join(
        f'<circle cx="{22.5 + spark * dx:g}" cy="{22.5 + spark * dy:g}" r="{2.6 - 0.6 * step:g}" fill="{WRAP}" '
        f'stroke="{LINE}" stroke-width="1.2"/>'
        for dx, dy in ((0, -1), (0.87, 0.5), (-0.87, 0.5), (0.87, -0.5), (-0.87, -0.5), (0, 1)))
    opacity = 1 - 0.3 * step
    return f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 45 45" width="45" height="45">
<g opacity="{opacity:g}">
<circle cx="22.5" cy="22.5" r="{r:g}" fill="{BODY_LIGHT}" stroke="{LINE}" stroke-width="2.5"/>
{sparks}
</g>
</svg>
'''


def main() -> None:
    os.makedirs(OUT, exist_ok=True)
    files = {
        "night_candy_idle_0.svg": candy(0, False),
        "night_candy_idle_1.svg": candy(-8, True),
        **{f"night_candy_taken_{i}.svg": taken(i) for i in range(3)},
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(text)
    frames = "night/level_3_1/night_candy_"
    controller = {
        "parameters": ["balaTaked"],
        "clips": {
            "idle": {"frames": [f"{frames}idle_0.svg", f"{frames}idle_1.svg"], "fps": 3, "loop": True},
            "taken": {"frames": [f"{frames}taken_{i}.svg" for i in range(3)], "fps": 8, "loop": False},
        },
        "rules": [{"if": {"balaTaked": True}, "clip": "taken"}, {"clip": "idle"}],
    }
    with open(os.path.join(ROOT, "data", "animations", "BalaNoite.json"), "w", encoding="utf-8") as f:
        json.dump(controller, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
