#!/usr/bin/env python3
"""Art of level 4-7, the whole sky together: the bees' hive hanging from a little cloud, and
the cloud nest out of which the hedgehogs leap.

    python3 tools/art/level_4_7_props.py    writes data/sprites/sky/level_4_7/*.svg
"""
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "data", "sprites", "sky", "level_4_7"))
PLUM = "#4a3b5c"
LINE = f'stroke="{PLUM}" stroke-linejoin="round" stroke-linecap="round"'


def svg(w: int, h: int, body: list[str], defs: str = "") -> str:
    head = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
    return "\n".join([head] + ([f"<defs>{defs}</defs>"] if defs else []) + body + ["</svg>"]) + "\n"


def hive() -> str:
    # 120 x 170: a small cloud at the top, a ribbon down to a striped honey hive with a dark
    # round door low on its front, so the bees' home reads from far off.
    defs = ('<linearGradient id="h1" x1="0%" y1="0%" x2="100%" y2="0%">'
            '<stop offset="0" stop-color="#ffe08a"/><stop offset="1" stop-color="#f5bf5a"/></linearGradient>')
    cloud = "M14 34 A18 18 0 0 1 44 18 A22 22 0 0 1 84 16 A18 18 0 0 1 106 34 Q110 44 98 44 L22 44 Q10 44 14 34 Z"
    body = [
        f'<path d="{cloud}" fill="#ffffff" stroke-width="4" {LINE}/>',
        '<ellipse cx="50" cy="26" rx="14" ry="4" fill="#ffffff" opacity="0.9"/>',
        '<ellipse cx="60" cy="40" rx="40" ry="3" fill="#ddd3f3" opacity="0.8"/>',
        f'<path d="M60 44 L60 62" fill="none" stroke-width="4" {LINE}/>',
        # The hive: four rounded bands, widest in the middle.
        f'<path d="M44 66 Q60 56 76 66 L80 78 L40 78 Z" fill="url(#h1)" stroke-width="4" {LINE}/>',
        f'<path d="M36 78 L84 78 Q94 92 88 104 L32 104 Q26 92 36 78 Z" fill="url(#h1)" stroke-width="4" {LINE}/>',
        f'<path d="M32 104 L88 104 Q96 118 86 132 L34 132 Q24 118 32 104 Z" fill="url(#h1)" stroke-width="4" {LINE}/>',
        f'<path d="M34 132 L86 132 Q88 148 70 156 L50 156 Q32 148 34 132 Z" fill="url(#h1)" stroke-width="4" {LINE}/>',
        f'<ellipse cx="60" cy="124" rx="11" ry="9" fill="#5c4a6c" stroke-width="3.5" {LINE}/>',
        '<ellipse cx="46" cy="90" rx="6" ry="3" fill="#fff4c8" opacity="0.9"/>',
        # A drop of honey at the bottom.
        f'<path d="M60 156 Q66 164 60 168 Q54 164 60 156 Z" fill="#f5a23a" stroke-width="2.5" {LINE}/>',
    ]
    return svg(120, 170, body, defs)


def cloud_nest() -> str:
    # 140 x 70: a round cloud tuft with a dark hollow in the middle, the hedgehogs' nest; it
    # sits low in a gap, so the leap out of it is seen coming.
    defs = ('<linearGradient id="n1" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#d8ccf2"/></linearGradient>')
    tuft = "M6 62 A20 20 0 0 1 30 30 A24 24 0 0 1 70 14 A24 24 0 0 1 110 30 A20 20 0 0 1 134 62 Z"
    body = [
        f'<path d="{tuft}" fill="url(#n1)" stroke-width="4" {LINE}/>',
        f'<path d="M44 62 Q46 36 70 34 Q94 36 96 62 Z" fill="#5c4a6c" stroke-width="3.5" {LINE}/>',
        '<ellipse cx="50" cy="24" rx="12" ry="4" fill="#ffffff" opacity="0.9"/>',
        # Three little spikes peeping over the hollow's rim: someone lives here.
        f'<path d="M58 40 L62 30 L66 39 L70 28 L74 39 L78 30 L82 40" fill="#b98a6a" stroke-width="3" {LINE}/>',
    ]
    return svg(140, 70, body, defs)


def main() -> None:
    os.makedirs(OUT, exist_ok=True)
    for name, text in (("hive.svg", hive()), ("cloud_nest.svg", cloud_nest())):
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(text)
        print(os.path.join(OUT, name))


if __name__ == "__main__":
    main()
