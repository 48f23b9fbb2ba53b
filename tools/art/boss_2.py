#!/usr/bin/env python3
"""The second boss, a big hermit crab in a spiral shell, with its stones and its defeat burst.

    python3 tools/art/boss_2.py      # writes data/sprites/boss_2/*.svg

Frames (260 x 240, facing right, feet at the bottom): idle_0-1 (a slow bob), attack_0-1
(both claws up, throwing), hurt_0-1 (squeezed eyes, shaking), defeat_0-3 (the shell bursts
into pieces and stars; made by the explosion effect, since the boss itself is gone at once).
The stone is a round sea pebble, stone_0-1 (spinning).
"""
import math

from common import *

W, H = 260, 240
SHELL = '#f7b6d2'; SHELL_S = '#e58fb8'; SHELL_L = '#ffe0ee'
BODY = '#ffb38a'; BODY_S = '#f08f6a'; BODY_HURT = '#ffe0d6'; BODY_HURT_S = '#f5b9a6'
EYE = '#ffffff'


def spiral(cx, cy, r, turns=2.2):
    pts = []
    n = 40
    for k in range(n + 1):
        t = k / n
        a = t * turns * 2 * math.pi
        rr = r * (1 - t * 0.85)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.9))
    return 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts)


def claw(x, y, size, angle, open_, fill, shade):
    """A pincer at (x, y), pointing along `angle` degrees (0 = right, -90 = up)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tip = (x + ux * size, y + uy * size)
    gap = 0.35 + 0.35 * open_
    upper = (tip[0] + px * size * gap * 0.6, tip[1] + py * size * gap * 0.6)
    lower = (tip[0] - px * size * gap * 0.6, tip[1] - py * size * gap * 0.6)
    out = [ellipse(x, y, size * 0.55, size * 0.45, fill, OL, 4, rot=angle)]
    for (tx, ty), side in ((upper, 1), (lower, -1)):
        bx, by = x + px * side * size * 0.25, y + py * side * size * 0.25
        cx, cy = (bx + tx) / 2 + px * side * size * 0.25, (by + ty) / 2 + py * side * size * 0.25
        out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(bx), f(by), f(cx), f(cy), f(tx), f(ty),
            f((bx + tx) / 2 - px * side * size * 0.05), f((by + ty) / 2 - py * side * size * 0.05), f(x), f(y)),
            fill, OL, 4))
    out.append(ellipse(x - ux * size * 0.1, y - uy * size * 0.1, size * 0.18, size * 0.1, shade, None, rot=angle))
    return out


def crab(s, pose, k):
    """pose: idle, attack or hurt; k: the frame (0 or 1)."""
    hurt = pose == 'hurt'
    body, shade = (BODY_HURT, BODY_HURT_S) if hurt else (BODY, BODY_S)
    bob = 3 * k if pose == 'idle' else 0
    shake = (-4 if k == 0 else 4) if hurt else 0
    out = []
    # legs, under everything
    for i, x in enumerate((120, 150, 180, 205)):
        lift = 4 if (i + k) % 2 else 0
        out.append(limb(x + shake, 190 + bob, x + 14 + shake, 232 - lift, body, w=9, ow=3, mid=(x + 18 + shake, 205 + bob)))
    # the shell, on its back
    sx, sy = 92 + shake, 124 + bob
    out.append(ellipse(sx, sy, 84, 82, s.lin(SHELL_L, SHELL_S), OL, 4))
    out.append(path(spiral(sx - 4, sy + 2, 64), None, '#d77aa6', 5))
    out.append(path('M%s %s Q%s %s %s %s' % (f(sx - 52), f(sy - 40), f(sx - 20), f(sy - 70), f(sx + 20), f(sy - 66)),
                    None, '#ffffff', 6, op=0.7))
    for (dx, dy) in ((-50, 40), (30, 52), (-10, -60)):
        out.append(circle(sx + dx, sy + dy, 5, SHELL_L, OL, 2))
    # body
    bx, by = 170 + shake, 162 + bob
    out.append(ellipse(bx, by, 62, 44, s.lin(body, shade), OL, 4))
    # eye stalks and eyes
    for (ex, ey, base) in ((150, 62, 152), (196, 66, 186)):
        ex += shake; base += shake
        ey += bob + (-10 if pose == 'attack' else 0)
        out.append(limb(base, by - 30, ex, ey + 14, body, w=8, ow=3))
        out.append(circle(ex, ey, 17, EYE, OL, 4))
        if hurt:
            out.append(path('M%s %s L%s %s L%s %s' % (f(ex - 9), f(ey - 7), f(ex + 3), f(ey), f(ex - 9), f(ey + 7)),
                            None, OL, 4))
        else:
            look = 4 if pose == 'attack' else 2
            out.append(circle(ex + look, ey + 2, 8, OL, None))
            out.append(circle(ex + look + 3, ey - 1, 2.6, '#ffffff', None))
        if pose == 'attack':
            out.append(line(ex - 14, ey - 24, ex + 10, ey - 17, OL, 5))
    # cheeks and mouth
    out.append(ellipse(bx + 28, by - 2, 9, 5, '#ff8fb0', None, op=0.7))
    if pose == 'attack':
        out.append(ellipse(bx + 14, by + 12, 10, 12, '#8a3b5c', OL, 3))
    elif hurt:
        out.append(path('M%s %s q8 -8 16 0 q8 8 16 0' % (f(bx - 2), f(by + 14)), None, OL, 3.5))
        out.append(path('M%s %s q6 10 0 14 q-6 -4 0 -14 z' % (f(bx + 44), f(by - 40)), '#bfe6f2', OL, 2.5))
    else:
        out.append(path('M%s %s q10 9 20 0' % (f(bx + 4), f(by + 10)), None, OL, 3.5))
    # claws
    if pose == 'attack':
        up = 8 * k
        out += claw(232 + shake, 52 - up, 40, -70, 1.0, body, shade)
        out += claw(112 + shake, 40 - up, 34, -110, 1.0, body, shade)
        out.append(limb(208, by - 10, 226, 84 - up, body, w=12, ow=3))
        out.append(limb(140, by - 20, 118, 72 - up, body, w=12, ow=3))
    else:
        open_ = 0.4 if k == 0 else 0.1
        out.append(limb(214 + shake, by + 6, 226 + shake, 150 + bob, body, w=12, ow=3))
        out += claw(230 + shake, 136 + bob, 40, -20, open_, body, shade)
        if hurt:
            out += [star(236 + shake, 40, 9, '#fff4a0', OL, 2.5), star(118 + shake, 30, 7, '#fff4a0', OL, 2.5)]
    return out


def frames():
    for pose in ('idle', 'attack', 'hurt'):
        for k in range(2):
            s = SVG(W, H)
            for o in crab(s, pose, k):
                s.add(o)
            s.save('boss_2/%s_%d.svg' % (pose, k))
    # defeat: a flash, the shell in pieces, stars and sand flying out, then a last puff
    for k in range(4):
        s = SVG(W, H)
        cx, cy = 130, 130
        grow = 1 + 0.35 * k
        fade = [1, 0.9, 0.7, 0.4][k]
        s.add(circle(cx, cy, 60 * grow, s.rad('#ffffff', '#fff4a0'), None, op=0.8 * fade))
        for i in range(8):
            a = math.radians(i * 45 + 20 * k)
            r = 50 + 22 * k
            px, py = cx + r * math.cos(a), cy + r * math.sin(a)
            if i % 2:
                s.add(path('M%s %s l30 -12 l6 28 z' % (f(px), f(py)), SHELL if i % 4 == 1 else SHELL_S, OL, 3, op=fade))
            else:
                s.add(star(px, py, 18 - 2 * k, '#fff4a0', OL, 3, op=fade))
        for i in range(6):
            a = math.radians(i * 60 + 30)
            r = 50 + 20 * k
            s.add(circle(cx + r * math.cos(a), cy + 20 + r * math.sin(a) * 0.6, 12 + 4 * k, '#f6dfa8', OL, 2.5, op=fade * 0.9))
        s.save('boss_2/defeat_%d.svg' % k)
    # the stone: a round sea pebble with a white band, two turns of its spin
    for k in range(2):
        s = SVG(56, 56)
        body = [circle(28, 28, 22, s.lin('#d7cfe8', '#a99fc4'), OL, 4),
                path('M10 22 Q28 32 46 20', None, '#ffffff', 5, op=0.85),
                circle(20, 36, 3, '#8f86ac', None), circle(36, 40, 2.4, '#8f86ac', None)]
        s.add(g(body, 'rotate(%d 28 28)' % (90 * k)))
        s.save('boss_2/stone_%d.svg' % k)


if __name__ == '__main__':
    frames()
