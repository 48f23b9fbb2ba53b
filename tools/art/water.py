#!/usr/bin/env python3
"""The girl swimming: a stroke (arms sweeping back, legs kicking) and a glide, tilted forward
the way she swims, with a few bubbles; and the swimmer's animator (data/animations/Swimmer.json).

    python3 tools/art/water.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chars  # noqa: E402
from common import circle  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'animations')
TILT = 55  # forward, the way she swims


def bubbles(points):
    return '\n'.join(circle(x, y, r, '#e8f7ff', chars.OL, 2) for x, y, r in points)


def widen(rel):
    # Tilted forward she needs more room than a standing girl: a square canvas, same centre.
    path = os.path.join(chars.ROOT, rel)
    with open(path) as fh:
        text = fh.read()
    text = text.replace('viewBox="0 0 90 150" width="90" height="150"', 'viewBox="-30 0 150 150" width="150" height="150"', 1)
    with open(path, 'w') as fh:
        fh.write(text)


def swimmer(rel, **pose):
    chars.player(None, rel, rot_all=TILT, **pose)
    widen(rel)


def build():
    strokes = [  # arms over the head to along the body, legs kicking against them
        dict(armF=150, armB=-150, legF=15, legB=-15),
        dict(armF=100, armB=-100, legF=-10, legB=20),
        dict(armF=40, armB=-40, legF=20, legB=-20),
        dict(armF=5, armB=-5, legF=-5, legB=10),
    ]
    for i, pose in enumerate(strokes):
        swimmer('girl_water/swim_%d.svg' % i, mouthk='o' if i % 2 else 'smile',
                     hairwag=-12, extra=('front', bubbles([(12, 30 - 4 * i, 5), (20, 14 - 3 * i, 3.5)])), **pose)
    swimmer('girl_water/glide_0.svg', armF=160, armB=-160, legF=4, legB=-4,
                 hairwag=-16, extra=('front', bubbles([(14, 22, 4)])))
    swimmer('girl_water/glide_1.svg', bob=1, armF=155, armB=-155, legF=-4, legB=4,
                 hairwag=-10, extra=('front', bubbles([(16, 12, 3.5)])))

    def clip(frames, fps, loop):
        return {'frames': frames, 'fps': fps, 'loop': loop}

    clips = {
        'glide': clip(['girl_water/glide_0.svg', 'girl_water/glide_1.svg'], 3, True),
        'stroke': clip(['girl_water/swim_%d.svg' % i for i in range(4)], 8, False),
        'hurt': clip(['girl/hurt_0.svg'], 1, False),
        'dead': clip(['girl/dead_0.svg'], 1, False),
        'win': clip(['girl/win_0.svg', 'girl/win_1.svg'], 4, True),
    }
    rules = [
        {'if': {'Dead': True}, 'clip': 'dead'},
        {'if': {'DamagedJump': True}, 'clip': 'hurt'},
        {'if': {'Win': True}, 'clip': 'win'},
        {'if': {'Walking': True}, 'clip': 'stroke'},
        {'clip': 'glide'},
    ]
    params = ['Walking', 'Jumping', 'IsGalinha', 'IsGato', 'IsUrso', 'DamagedJump', 'Dead', 'Win']
    with open(os.path.join(OUT, 'Swimmer.json'), 'w') as fh:
        json.dump({'parameters': params, 'clips': clips, 'rules': rules}, fh, indent=2)
        fh.write('\n')


if __name__ == '__main__':
    build()
