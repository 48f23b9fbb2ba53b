#!/usr/bin/env python3
"""Art of the third boss, the moon owl of the night world: its flight, its hurt pose, its
defeat (a dizzy spin that bursts into stars) and the slow night slimes of its arena; and
their animation controllers.

    python3 tools/art/boss_3.py

Writes data/sprites/boss_3/ and data/animations/{Boss3,Boss3Defeat,Boss3Gosma}.json.
Same style as the meadow: plum outlines, pastel fills with one shading tone, faces right.
"""
import json
import math
import os

from common import OL, SVG, circle, ellipse, f, g, line, path, poly, star_pts

ANIM = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'animations')
W, H = 270, 240  # the owl is drawn on a 180 x 160 grid, scaled up by SCALE
SCALE = 1.5
BODY, SHADE = '#a996dd', '#8a77c4'
BELLY = '#e6ddf8'
WING, WING_S = '#9784cf', '#7563b3'
EYE = '#ffe9a3'
BEAK = '#ffb877'
CAP, CAP_S = '#7fa3e8', '#5f82cc'
SPARK = '#fff1a8'


def feather_rows(cx, cy):
    """Scalloped chest feathers: three rows of small arcs."""
    out = []
    for row, (y, n, w) in enumerate(((cy - 6, 3, 11), (cy + 6, 4, 10), (cy + 18, 3, 10))):
        x0 = cx - (n - 1) * w / 2
        for i in range(n):
            x = x0 + i * w
            out.append(path('M%s %s q%s %s %s 0' % (f(x - w / 2 + 1), f(y), f(w / 2 - 1), f(6), f(w - 2)),
                            None, '#b8a8e3', 2.2))
    return '\n'.join(out)


def wing(s, cx, cy, angle, near):
    """A wing hinged at (cx, cy), turned by `angle` degrees (negative: raised)."""
    d = ('M0 0 Q-18 -6 -40 -4 Q-56 -2 -62 8 Q-52 8 -50 14 Q-40 12 -38 20 Q-28 16 -24 24 '
         'Q-10 18 0 14 Z')
    fill = s.lin(WING, WING_S) if near else s.lin(WING_S, '#66559f')
    body = path(d, fill, OL, 3.5)
    tips = path('M-40 -4 Q-46 4 -50 14 M-26 -5 Q-32 6 -38 20', None, '#c2b4ea' if near else '#8a79c0', 2.2)
    # Both wings spread outwards: the far one to the left behind the body, the near one
    # (mirrored) to the right in front of it.
    t = 'translate(%s %s) rotate(%s)' % (f(cx), f(cy), f(angle))
    return g([body, tips], 'translate(%s %s) scale(-1 1) rotate(%s)' % (f(cx), f(cy), f(angle)) if near else t)


def eyes(state):
    """The two big eyes: 'open' (a fierce stare), 'hurt' (squeezed shut) or 'dizzy' (spirals)."""
    out = []
    for x in (80, 108):
        out.append(circle(x, 70, 13, '#fffaf0', OL, 3.5))
        if state == 'open':
            out.append(circle(x + 2, 71, 9, EYE, None))
            out.append(circle(x + 3, 72, 5, OL, None))
            out.append(circle(x + 1, 69, 1.8, '#ffffff', None))
        elif state == 'hurt':
            out.append(path('M%s 66 L%s 71 L%s 76' % (f(x - 6), f(x + 5), f(x - 6)) if x < 95 else
                            'M%s 66 L%s 71 L%s 76' % (f(x + 6), f(x - 5), f(x + 6)), None, OL, 3))
        else:
            out.append(path('M%s 70 a2 2 0 1 1 4 0 a4 4 0 1 1 -8 0 a6 6 0 1 1 12 0' % f(x - 2), None, OL, 2.2))
    if state == 'open':  # cross brows: it means business
        out.append(path('M66 54 L90 61', None, OL, 4.5))
        out.append(path('M122 54 L98 61', None, OL, 4.5))
    return '\n'.join(out)


def nightcap(s, tilt=0):
    cap = path('M62 44 Q90 30 118 42 Q116 22 96 14 Q80 8 62 26 Z', s.lin(CAP, CAP_S), OL, 3.5)
    tail = path('M96 14 Q112 4 128 16 Q136 24 132 34', None, OL, 9.5)
    tail_fill = path('M96 14 Q112 4 128 16 Q136 24 132 34', None, CAP, 5.5)
    band = path('M60 44 Q90 32 120 42', None, '#f4f0ff', 7)
    band_ol = path('M60 44 Q90 32 120 42', None, OL, 11)
    dots = '\n'.join(poly(star_pts(x, y, 4, 1.6, 5), SPARK, None) for x, y in ((78, 28), (96, 22), (104, 34)))
    pom = circle(132, 36, 7, '#fff6d8', OL, 3)
    return g([tail, tail_fill, cap, band_ol, band, dots, pom], 'rotate(%s 90 40)' % f(tilt) if tilt else None)


def owl(s, frame, state='open', flap=0.0, bob=0.0, tint=None):
    """The owl in one pose: `flap` from -1 (wings up) to 1 (wings down)."""
    out = []
    body_fill = s.lin(tint or BODY, SHADE)
    angle = -35 + 55 * (flap + 1) / 2
    grp = []
    grp.append(wing(s, 68, 86, angle, False))
    # talons: little orange feet curled under it
    for x in (80, 100):
        grp.append(path('M%s 128 q-4 8 -8 8 M%s 128 q0 9 0 10 M%s 128 q4 8 8 8' % (f(x), f(x), f(x)), None, OL, 6))
        grp.append(path('M%s 128 q-4 8 -8 8 M%s 128 q0 9 0 10 M%s 128 q4 8 8 8' % (f(x), f(x), f(x)), None, BEAK, 2.5))
    grp.append(ellipse(90, 90, 36, 40, body_fill, OL, 4))
    # ear tufts
    grp.append(poly([(62, 58), (56, 36), (74, 50)], tint or BODY, OL, 3.5))
    grp.append(poly([(118, 58), (126, 36), (108, 50)], tint or BODY, OL, 3.5))
    grp.append(ellipse(92, 102, 22, 22, BELLY, None))
    grp.append(feather_rows(92, 100))
    grp.append(eyes(state))
    # beak
    if state == 'hurt':
        grp.append(poly([(89, 80), (99, 80), (94, 92)], BEAK, OL, 3))
        grp.append(path('M90 86 L98 86', None, OL, 2))
    else:
        grp.append(poly([(88, 80), (100, 80), (94, 90)], BEAK, OL, 3))
    grp.append(ellipse(70, 86, 5, 3, '#ff9fc0', None, op=0.8))
    grp.append(ellipse(118, 86, 5, 3, '#ff9fc0', None, op=0.8))
    grp.append(nightcap(s, -6 if state == 'hurt' else 0))
    grp.append(wing(s, 112, 86, angle, True))
    out.append(g(grp, 'translate(0 %s)' % f(bob)) if bob else '\n'.join(grp))
    return '\n'.join(out)


def hurt_marks():
    out = []
    for (x, y, r) in ((40, 40, 8), (144, 52, 7), (150, 112, 6)):
        out.append(poly(star_pts(x, y, r, r * 0.4, 4), SPARK, OL, 2))
    for (x, y, a) in ((30, 96, -30), (152, 84, 40)):
        out.append(ellipse(x, y, 9, 4, '#d2c6f0', OL, 2, rot=a))
    return '\n'.join(out)


def big(content):
    return g(content, 'scale(%s)' % f(SCALE))


def boss_frames():
    # The flight: three wing beats with a small bob.
    for i, (flap, bob) in enumerate(((-1, 2), (0.1, 0), (1, -2))):
        s = SVG(W, H)
        s.add(big(owl(s, i, 'open', flap, bob)))
        s.save('boss_3/fly_%d.svg' % i)
    # Hurt: squeezed eyes, a lighter pink tint, feathers and stars flying.
    for i, flap in enumerate((-0.6, 0.6)):
        s = SVG(W, H)
        s.add(big(hurt_marks() if i == 0 else g(hurt_marks(), 'translate(180 0) scale(-1 1)')))
        s.add(big(owl(s, i, 'hurt', flap, 0, tint='#d9b6e8')))
        s.save('boss_3/hurt_%d.svg' % i)


def defeat_frames():
    """A dizzy spin that ends in a burst of stars and moonlight: 6 frames over 0.7 s."""
    for i in range(6):
        s = SVG(W, H)
        parts = []
        s.add = parts.append  # drawn on the owl's grid, scaled up at the end
        if i < 3:
            s.add(g(owl(s, i, 'dizzy', -0.2 + 0.6 * i, 0, tint='#cdb8ea'), 'rotate(%d 90 90)' % (i * 25 - 20)))
            for k in range(5):
                a = math.radians(k * 72 + i * 30)
                s.add(poly(star_pts(90 + 50 * math.cos(a), 30 + 14 * math.sin(a), 6, 2.4, 5), SPARK, OL, 2))
        else:
            k = i - 3
            R = 18 + 26 * k
            s.add(circle(90, 88, 30 + 18 * k, s.rad('#fffbe8', '#c9b8ff', stops=[(0, '#fffbe8'), (0.6, '#e4d9ff'), (1, '#b9a6f2')]),
                         OL, 3, op=1 - 0.28 * k))
            for j in range(8):
                a = math.radians(j * 45 + k * 12)
                s.add(poly(star_pts(90 + R * 1.4 * math.cos(a), 88 + R * math.sin(a), 10 - 2 * k, 4 - k * 0.8, 5),
                           SPARK, OL, 2.2))
            for j in range(5):
                a = math.radians(j * 72 + 20 + k * 20)
                s.add(ellipse(90 + (R + 10) * math.cos(a), 88 + (R + 10) * 0.8 * math.sin(a), 8, 3.5, '#c7b8ee', OL, 2,
                              rot=j * 72))
        s.body.append(big(parts))
        s.save('boss_3/defeat_%d.svg' % i)


def slime_frames():
    """The slow night slime: a blue-violet drop with a star glint, and its splash."""
    for i in range(2):
        s = SVG(60, 50)
        squash = (0, 2)[i]
        s.add(path('M8 28 Q-2 22 6 18 M4 34 Q-4 34 2 28', None, '#a8b6f0', 3))
        s.add(ellipse(32, 26, 18 + squash, 15 - squash, s.rad('#c4d0ff', '#7d84d9', stops=[(0, '#dfe6ff'), (0.7, '#9aa3ec'), (1, '#7d84d9')]),
                      OL, 3.5))
        s.add(ellipse(27, 20, 5, 3, '#ffffff', None, op=0.8))
        s.add(poly(star_pts(38, 27, 6, 2.4, 4, rot=-90 + 20 * i), SPARK, OL, 1.6))
        s.add(circle(30, 30, 1.8, OL, None))
        s.add(circle(40, 30, 1.8, OL, None))
        s.save('boss_3/slime_fly_%d.svg' % i)
    for i in range(2):
        s = SVG(60, 50)
        R = 10 + 8 * i
        for j in range(6):
            a = math.radians(j * 60 + 30 * i)
            s.add(circle(30 + R * math.cos(a), 26 + R * 0.8 * math.sin(a), 5 - 1.5 * i, '#9aa3ec', OL, 2.5))
        s.add(poly(star_pts(30, 26, 7 - 2 * i, 2.8, 4), SPARK, OL, 1.8))
        s.save('boss_3/slime_burst_%d.svg' % i)


def controller(name, params, clips, rules):
    data = {'parameters': params, 'clips': clips, 'rules': rules}
    with open(os.path.join(ANIM, name + '.json'), 'w') as fh:
        json.dump(data, fh, indent=2)
        fh.write('\n')


def clip(frames, fps, loop=True):
    return {'frames': ['boss_3/%s.svg' % fr for fr in frames], 'fps': fps, 'loop': loop}


def controllers():
    # The flight loop beats its wings up, down and up again; a pending stomp shows the hurt
    # pose until it is counted.
    controller('Boss3', ['Damage', 'Jump'],
               {'fly': clip(['fly_0', 'fly_1', 'fly_2', 'fly_1'], 8),
                'hurt': clip(['hurt_0', 'hurt_1'], 8)},
               [{'if': {'Damage': True}, 'clip': 'hurt'}, {'clip': 'fly'}])
    controller('Boss3Defeat', [], {'defeat': clip(['defeat_%d' % i for i in range(6)], 9, False)},
               [{'clip': 'defeat'}])
    controller('Boss3Gosma', ['explodiu'],
               {'fly': clip(['slime_fly_0', 'slime_fly_1'], 6),
                'burst': clip(['slime_burst_0', 'slime_burst_1'], 10, False)},
               [{'if': {'explodiu': True}, 'clip': 'burst'}, {'clip': 'fly'}])


def main():
    boss_frames()
    defeat_frames()
    slime_frames()
    controllers()


if __name__ == '__main__':
    main()
