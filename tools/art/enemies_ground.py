#!/usr/bin/env python3
"""Sprites and animation controllers of the ground enemies and their projectiles.

    tools/art/enemies_ground.py      writes data/sprites/enemies_ground/** and their
                                     controllers in data/animations/

Same style as the other art scripts (common.py): plum outlines, pastel fills with one
shading tone, 100 SVG units = 1 world unit, every character facing right, feet at the
bottom of its frame. Deterministic: running it twice gives the same files.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import OL, SVG, circle, ellipse, f, g, line, path, poly, rect, star_pts  # noqa: E402

GROUP = 'enemies_ground'
ANIM = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'animations')
WHITE = '#ffffff'
SPARK = '#ffe79a'
CHEEK = '#ff9fb4'


def save(svg, who, pose, i):
    svg.save('%s/%s/%s_%d.svg' % (GROUP, who, pose, i))


def frames(who, pose, n):
    return ['%s/%s/%s_%d.svg' % (GROUP, who, pose, i) for i in range(n)]


def controller(name, params, clips, rules):
    with open(os.path.join(ANIM, name + '.json'), 'w') as fh:
        json.dump({'parameters': params, 'clips': clips, 'rules': rules}, fh, indent=2)
        fh.write('\n')


def clip(fr, fps, loop=True):
    return {'frames': fr, 'fps': fps, 'loop': loop}


def eye(x, y, r=4.2, look=1.5):
    return '\n'.join([ellipse(x, y, r, r * 1.3, OL, None), circle(x + look * 0.6, y - r * 0.5, r * 0.38, WHITE, None)])


def dead_eyes(x, y, s=3):
    return '\n'.join([line(x - s, y - s, x + s, y + s, OL, 2.5), line(x + s, y - s, x - s, y + s, OL, 2.5)])


def stars_over(cx, cy, R=14):
    out = []
    for k in range(3):
        a = math.radians(-90 + k * 120)
        x, y = cx + R * math.cos(a), cy + R * 0.5 * math.sin(a)
        out.append(poly(star_pts(x, y, 5, 2.2), SPARK, OL, 1.5))
    return '\n'.join(out)


# ---------- rodents: the beach rat (straw hat) and the changing rat (night cap)

def rodent(s, step, body, shade, belly, hat, dead=False):
    PINK = '#ffb3c7'
    out = []
    if dead:
        out.append(path('M20 62 Q6 60 4 50', None, OL, 7))
        out.append(path('M20 62 Q6 60 4 50', None, PINK, 3))
        out.append(ellipse(52, 58, 38, 10, s.lin(body, shade), OL, 4))
        out.append(ellipse(72, 48, 10, 7, body, OL, 3))
        out.append(dead_eyes(70, 47))
        out.append(circle(90, 59, 3.5, PINK, OL, 2))
        out.append(stars_over(52, 30))
        return '\n'.join(out)
    b = -2 if step % 2 else 0
    tail = 'M22 %s Q2 %s 8 %s' % (f(50 + b), f(54), f(32 + (4 if step % 2 else -2)))
    out.append(path(tail, None, OL, 7))
    out.append(path(tail, None, PINK, 3))
    feet = (36, 68) if step % 2 == 0 else (44, 60)
    for x in feet:
        out.append(ellipse(x, 65, 6, 4, PINK, OL, 2.5))
    out.append(path('M18 %s Q18 %s 52 %s Q80 %s 94 %s Q96 %s 88 %s Q70 %s 50 %s Q26 %s 18 %s Z' % (
        f(54 + b), f(26 + b), f(26 + b), f(26 + b), f(48 + b), f(54 + b), f(56 + b), f(64 + b), f(64 + b),
        f(64 + b), f(54 + b)), s.lin(body, shade), OL, 4))
    out.append(ellipse(50, 52 + b, 14, 7, belly, None))
    out.append(circle(60, 25 + b, 10, body, OL, 3.5))
    out.append(circle(60, 25 + b, 5, PINK, None))
    out.append(eye(76, 38 + b))
    out.append(circle(95, 49 + b, 4, PINK, OL, 2))
    out.append(path('M86 %s l10 -4 M86 %s l10 2' % (f(54 + b), f(56 + b)), None, OL, 1.6))
    out.append(path('M80 %s q3 3 6 0' % f(56 + b), None, OL, 2))
    out.append(ellipse(80, 48 + b, 3, 1.8, CHEEK, None))
    if hat == 'straw':
        out.append(ellipse(70, 24 + b, 24, 6, '#ffe6a6', OL, 3))
        out.append(path('M58 %s Q60 %s 70 %s Q80 %s 82 %s Z' % (f(23 + b), f(8 + b), f(8 + b), f(8 + b), f(23 + b)),
                        '#ffe6a6', OL, 3))
        out.append(path('M59 %s Q70 %s 81 %s' % (f(20 + b), f(23 + b), f(20 + b)), None, '#ff8fa8', 4))
    if hat == 'nightcap':
        out.append(path('M56 %s Q62 %s 86 %s Q96 %s 100 %s' % (f(26 + b), f(4 + b), f(24 + b), f(16 + b), f(28 + b)),
                        s.lin('#a9c8ff', '#8aa9e8'), OL, 3))
        out.append(ellipse(71, 25 + b, 16, 5, WHITE, OL, 2.5))
        out.append(circle(99, 30 + b, 5, WHITE, OL, 2.5))
        out.append(poly(star_pts(76, 15 + b, 4, 1.8), '#fff4a0', None))
    return '\n'.join(out)


def rodents():
    for who, body, shade, belly, hat in (('rato_praia', '#f0d2a8', '#dcb385', '#fff0dc', 'straw'),
                                         ('rato_muda', '#c3b3e0', '#a393c8', '#ece4fa', 'nightcap')):
        for i in range(4):
            s = SVG(100, 70)
            s.add(rodent(s, i, body, shade, belly, hat))
            save(s, who, 'walk', i)
        s = SVG(100, 70)
        s.add(rodent(s, 0, body, shade, belly, hat, dead=True))
        save(s, who, 'dead', 0)
    for name, who in (('RatoPraia', 'rato_praia'), ('RatoMudaContoller', 'rato_muda')):
        controller(name, ['morreu'], {'walk': clip(frames(who, 'walk', 4), 6), 'dead': clip(frames(who, 'dead', 1), 1, False)},
                   [{'if': {'morreu': True}, 'clip': 'dead'}, {'clip': 'walk'}])


# ---------- the crab

def crab(s, i, dead=False):
    RED, RED_S = '#ff9c8f', '#f07a70'
    out = []
    y0 = 50 if not dead else 58
    if not dead:
        for k, x in enumerate((30, 42, 54, 66, 78, 90)):
            dx = (4 if (k + i) % 2 else -4)
            out.append(path('M%s %s q%s 10 %s 16' % (f(x - 6), f(y0 + 6), f(dx), f(dx * 1.5)), None, OL, 4))
    # claws
    for cx, up in ((18, 1), (102, 1)):
        a = -10 if i else 10
        cy = y0 - 26 + (3 if i else 0)
        if dead:
            cy = y0 + 2
        out.append(path('M%s %s L%s %s' % (f(cx + (10 if cx < 60 else -10)), f(y0 - 4), f(cx), f(cy + 10)), None, OL, 5))
        out.append(g([ellipse(cx, cy, 11, 9, s.lin(RED, RED_S), OL, 3),
                      path('M%s %s l%s -4' % (f(cx - 2), f(cy - 1), f(10 if cx > 60 else -10)), None, OL, 2.5)],
                     'rotate(%s %s %s)' % (f(a if cx < 60 else -a), f(cx), f(cy))))
    out.append(ellipse(60, y0, 36, 20, s.lin(RED, RED_S), OL, 4))
    out.append(ellipse(60, y0 + 6, 22, 8, '#ffd0c4', None))
    if dead:
        out.append(dead_eyes(50, y0 - 4))
        out.append(dead_eyes(70, y0 - 4))
        out.append(stars_over(60, y0 - 28))
    else:
        for x in (50, 70):
            out.append(line(x, y0 - 16, x + 2, y0 - 30, OL, 3))
            out.append(circle(x + 2, y0 - 32, 7, WHITE, OL, 2.5))
            out.append(circle(x + 4, y0 - 32, 3.2, OL, None))
        out.append(path('M53 %s q7 6 14 0' % f(y0 + 2), None, OL, 2.5))
        out.append(ellipse(44, y0 + 2, 3, 2, CHEEK, None))
        out.append(ellipse(76, y0 + 2, 3, 2, CHEEK, None))
    return '\n'.join(out)


def crabs():
    for i in range(2):
        s = SVG(120, 76)
        s.add(crab(s, i))
        save(s, 'siri', 'walk', i)
    s = SVG(120, 76)
    s.add(crab(s, 0, True))
    save(s, 'siri', 'dead', 0)
    controller('Siri', ['morreu'], {'walk': clip(frames('siri', 'walk', 2), 6), 'dead': clip(frames('siri', 'dead', 1), 1, False)},
               [{'if': {'morreu': True}, 'clip': 'dead'}, {'clip': 'walk'}])


# ---------- the ladybird

def ladybird(s, i, dead=False):
    out = []
    y = 40 if not dead else 50
    if not dead:
        for k, x in enumerate((34, 50, 66)):
            dx = 4 if (k + i) % 2 else -4
            out.append(path('M%s %s l%s 14' % (f(x), f(y + 14), f(dx)), None, OL, 4))
    out.append(circle(84, y + 4, 14, '#6b5a80', OL, 3.5))
    out.append(path('M20 %s A32 28 0 0 1 84 %s Z' % (f(y + 16), f(y + 16)), s.lin('#ff8a8f', '#ec6a74'), OL, 4))
    out.append(line(52, y - 12, 52, y + 16, OL, 3))
    for (x, yy, r) in ((36, y, 6), (44, y - 12, 4.5), (64, y - 4, 6), (72, y + 8, 4), (32, y + 10, 4)):
        out.append(circle(x, yy, r, '#5a4a70', None))
    out.append(ellipse(40, y - 12, 8, 4, WHITE, None, op=0.5, rot=-25))
    if dead:
        out.append(dead_eyes(88, y + 2, 2.5))
        out.append(stars_over(56, y - 28))
    else:
        out.append(path('M84 %s q-2 -14 -10 -18 M92 %s q4 -12 10 -14' % (f(y - 8), f(y - 8)), None, OL, 2.5))
        out.append(circle(74, y - 26, 3, '#ff8a8f', OL, 1.5))
        out.append(circle(102, y - 22, 3, '#ff8a8f', OL, 1.5))
        out.append(circle(90, y, 3.6, WHITE, None))
        out.append(circle(91, y, 1.8, OL, None))
        out.append(path('M86 %s q4 3 8 0' % f(y + 9), None, WHITE, 2))
    return '\n'.join(out)


def ladybirds():
    for i in range(2):
        s = SVG(110, 70)
        s.add(ladybird(s, i))
        save(s, 'joaninha', 'walk', i)
    s = SVG(110, 70)
    s.add(ladybird(s, 0, True))
    save(s, 'joaninha', 'dead', 0)
    controller('Joaninha', ['morreu'], {'walk': clip(frames('joaninha', 'walk', 2), 6), 'dead': clip(frames('joaninha', 'dead', 1), 1, False)},
               [{'if': {'morreu': True}, 'clip': 'dead'}, {'clip': 'walk'}])


# ---------- dogs: the dog (cream, brown ear) and the beach dog (white with spots, sun visor)

def dog(s, pose, i, fur, shade, ear, extra):
    out = []
    dead = pose == 'dead'
    by = 50 if not dead else 66
    if dead:
        out.append(ellipse(60, by, 42, 12, s.lin(fur, shade), OL, 4))
        out.append(ellipse(100, by - 4, 16, 12, fur, OL, 3.5))
        out.append(ellipse(96, by - 14, 8, 5, ear, OL, 3))
        out.append(dead_eyes(104, by - 6))
        out.append(stars_over(70, by - 36))
        out.append(path('M18 %s q-10 -2 -12 -10' % f(by), None, OL, 5))
        return '\n'.join(out)
    sw = [(-8, 8), (8, -8), (6, -6), (-6, 6)][i % 4] if pose == 'walk' else (0, 0)
    # legs (back pair, then front pair)
    for x, d in ((34, sw[0]), (46, sw[1]), (72, sw[1]), (84, sw[0])):
        out.append(path('M%s %s L%s 76' % (f(x), f(by + 8), f(x + d * 0.6)), None, OL, 11))
        out.append(path('M%s %s L%s 76' % (f(x), f(by + 8), f(x + d * 0.6)), None, fur, 6))
    wag = -6 if i % 2 else 4
    out.append(path('M24 %s Q10 %s 8 %s' % (f(by - 4), f(by - 12), f(by - 24 + wag)), None, OL, 9))
    out.append(path('M24 %s Q10 %s 8 %s' % (f(by - 4), f(by - 12), f(by - 24 + wag)), None, fur, 4))
    out.append(ellipse(58, by, 36, 18, s.lin(fur, shade), OL, 4))
    if extra == 'spots':
        for (x, y, r) in ((46, by - 6, 6), (66, by + 4, 5), (34, by + 4, 4)):
            out.append(circle(x, y, r, '#8d7ba8', None, op=0.8))
    hy = by - 20
    hx = 96
    out.append(ellipse(hx, hy, 19, 16, s.lin(fur, shade), OL, 4))
    out.append(ellipse(hx + 16, hy + 6, 10, 8, fur, OL, 3))
    out.append(ellipse(hx + 24, hy + 2, 4, 3.2, OL, None))
    if pose == 'attack':
        out.append(path('M%s %s q8 %s 14 2 Z' % (f(hx + 8), f(hy + 10), f(10 + 2 * i)), '#ff8fa8', OL, 2.5))
    else:
        out.append(path('M%s %s q6 4 12 0' % (f(hx + 8), f(hy + 12)), None, OL, 2.5))
    out.append(eye(hx + 4, hy - 4, 4))
    out.append(ellipse(hx + 2, hy + 6, 3.5, 2.2, CHEEK, None))
    out.append(path('M%s %s q-14 4 -12 26 q8 -2 12 -16 Z' % (f(hx - 6), f(hy - 12)), ear, OL, 3))
    if extra == 'spots':  # a sun visor
        out.append(path('M%s %s Q%s %s %s %s' % (f(hx - 16), f(hy - 10), f(hx), f(hy - 22), f(hx + 16), f(hy - 12)), None, OL, 9))
        out.append(path('M%s %s Q%s %s %s %s' % (f(hx - 16), f(hy - 10), f(hx), f(hy - 22), f(hx + 16), f(hy - 12)), None, '#8fd8ff', 5))
        out.append(path('M%s %s q14 -4 22 4 q-10 2 -22 -4 Z' % (f(hx + 10), f(hy - 14)), '#8fd8ff', OL, 2.5))
    else:  # a collar with a bell
        out.append(path('M%s %s q10 6 18 -2' % (f(hx - 16), f(hy + 10)), None, '#ff8fa8', 5))
        out.append(circle(hx - 6, hy + 16, 3.5, '#ffe36e', OL, 2))
    return '\n'.join(out)


def dogs():
    for who, name, fur, shade, ear, extra in (('cachorro', 'Cachorro', '#fbe7c6', '#ecd0a4', '#c99a78', 'collar'),
                                              ('cachorro_praia', 'CachorroPraia', '#ffffff', '#e4e0f0', '#8d7ba8', 'spots')):
        for pose, n in (('walk', 4), ('attack', 2), ('dead', 1)):
            for i in range(n):
                s = SVG(130, 80)
                s.add(dog(s, pose, i, fur, shade, ear, extra))
                save(s, who, pose, i)
        shooter_controller(name, who, 4)


def shooter_controller(name, who, walkFrames):
    controller(name, ['morreu', 'atirou'],
               {'walk': clip(frames(who, 'walk', walkFrames), 8), 'attack': clip(frames(who, 'attack', 2), 6, False),
                'dead': clip(frames(who, 'dead', 1), 1, False)},
               [{'if': {'morreu': True}, 'clip': 'dead'}, {'if': {'atirou': True}, 'clip': 'attack'}, {'clip': 'walk'}])


# ---------- the candle: a walking candle whose flame flares when it spits

def candle(s, pose, i):
    out = []
    dead = pose == 'dead'
    if not dead:
        st = (-5, 5) if i % 2 else (5, -5)
        for x, d in ((30, st[0]), (50, st[1])):
            out.append(ellipse(x + d, 104, 9, 5, '#ffb3c7', OL, 2.5))
    top = 40 if not dead else 54
    out.append(path('M18 %s L18 100 Q40 108 62 100 L62 %s Z' % (f(top), f(top)), s.lin('#fff6e4', '#f1dfc2', x2=1, y2=0), OL, 4))
    out.append(ellipse(40, top, 22, 6, '#fffaf0', OL, 3.5))
    out.append(path('M24 %s q-2 14 2 18 q4 -4 2 -18 Z' % f(top + 2), '#fffaf0', OL, 2.5))
    out.append(path('M52 %s q-2 10 2 12 q4 -3 2 -12 Z' % f(top + 3), '#fffaf0', OL, 2.5))
    out.append(line(40, top - 2, 40, top - 10, OL, 3))
    if dead:
        for k in range(3):
            out.append(circle(40 + 6 * math.sin(k * 2.1), top - 18 - 12 * k, 5 + k, '#d9d3e6', OL, 2, op=0.8))
        out.append(dead_eyes(32, 72))
        out.append(dead_eyes(50, 72))
        out.append(path('M34 86 q6 -4 12 0', None, OL, 2.5))
        return '\n'.join(out)
    big = 1.45 if pose == 'attack' else 1.0
    flick = 3 if i % 2 else -3
    fh = 26 * big
    out.append(path('M40 %s Q%s %s %s %s Q40 %s %s %s Q%s %s 40 %s Z' % (
        f(top - 8), f(26 - 4 * big), f(top - 14), f(40 + flick), f(top - 8 - fh), f(top - 8 - fh * 0.5),
        f(40 + flick), f(top - 8 - fh), f(54 + 4 * big), f(top - 14), f(top - 8)), s.lin('#ffd36e', '#ff9f6e'), OL, 3))
    out.append(ellipse(40, top - 16, 4, 6 * big, '#fff6b0', None))
    out.append(eye(32, 70, 3.8))
    out.append(eye(50, 70, 3.8))
    out.append(ellipse(28, 80, 3.5, 2.2, CHEEK, None))
    out.append(ellipse(54, 80, 3.5, 2.2, CHEEK, None))
    if pose == 'attack':
        out.append(ellipse(41, 84, 5, 4, '#8d5a7a', OL, 2))
    else:
        out.append(path('M36 82 q5 4 10 0', None, OL, 2.5))
    return '\n'.join(out)


def candles():
    for pose, n in (('walk', 2), ('attack', 2), ('dead', 1)):
        for i in range(n):
            s = SVG(80, 110)
            s.add(candle(s, pose, i))
            save(s, 'vela', pose, i)
    shooter_controller('Vela', 'vela', 2)


# ---------- the snail

def snail(s, pose, i):
    out = []
    dead = pose == 'dead'
    BODY, BODY_S = '#c8eeb4', '#a6d890'
    stretch = 6 if pose == 'attack' else 0
    bob = 1 if i % 2 else 0
    out.append(path('M8 76 Q8 62 30 62 L%s 62 Q%s 52 %s 40 Q%s 34 %s 44 L%s 76 Z' % (
        f(84 + stretch), f(94 + stretch), f(96 + stretch), f(106 + stretch), f(110 + stretch), f(106 + stretch)),
        s.lin(BODY, BODY_S), OL, 4))
    if not dead:
        for x0 in (92, 102):
            out.append(line(x0 + stretch, 40, x0 + 4 + stretch, 22 - bob, OL, 3))
            out.append(circle(x0 + 4 + stretch, 20 - bob, 4, BODY, OL, 2.5))
        out.append(eye(98 + stretch, 50, 3.4))
        if pose == 'attack':
            out.append(circle(108 + stretch, 56, 4, '#7a9a6a', OL, 2))
        else:
            out.append(path('M%s 58 q4 3 8 0' % f(100 + stretch), None, OL, 2))
        out.append(ellipse(92 + stretch, 58, 3, 2, CHEEK, None))
    else:
        out.append(dead_eyes(98, 52))
    # shell: a spiral on a lilac round
    sx, sy = 48, 42 - bob
    out.append(circle(sx, sy, 30, s.rad('#f2d9ff', '#c9a8f0', 0.4, 0.35, 0.7), OL, 4))
    d = 'M%s %s' % (f(sx), f(sy))
    for k in range(1, 30):
        a = k * 0.45
        r = 1.0 * k
        d += ' L%s %s' % (f(sx + r * math.cos(a)), f(sy + r * math.sin(a)))
    out.append(path(d, None, '#9a7ac8', 3.5))
    if dead:
        out.append(stars_over(50, 8))
    return '\n'.join(out)


def snails():
    for pose, n in (('idle', 2), ('attack', 2), ('dead', 1)):
        for i in range(n):
            s = SVG(120, 80)
            s.add(snail(s, pose, i))
            save(s, 'caracol', pose, i)
    controller('Caracol', ['morreu', 'atirou'],
               {'idle': clip(frames('caracol', 'idle', 2), 2), 'attack': clip(frames('caracol', 'attack', 2), 6, False),
                'dead': clip(frames('caracol', 'dead', 1), 1, False)},
               [{'if': {'morreu': True}, 'clip': 'dead'}, {'if': {'atirou': True}, 'clip': 'attack'}, {'clip': 'idle'}])


# ---------- the frog

def frog(s, pose, i):
    GR, GS = '#9ddc9a', '#77bf7c'
    out = []
    if pose == 'dead':
        out.append(ellipse(50, 62, 40, 12, s.lin(GR, GS), OL, 4))
        out.append(dead_eyes(40, 56))
        out.append(dead_eyes(62, 56))
        out.append(stars_over(50, 30))
        return '\n'.join(out)
    jump = pose == 'jump'
    by = 48 if jump else 54
    if jump:
        out.append(path('M30 62 L10 76 L2 74', None, OL, 9))
        out.append(path('M30 62 L10 76 L2 74', None, GR, 4))
    else:
        out.append(ellipse(24, 66, 16, 8, GS, OL, 3.5))
        out.append(ellipse(14, 72, 10, 4, GR, OL, 2.5))
    squash = 1.0 + (0.04 if i % 2 else 0)
    out.append(ellipse(50, by, 38, 20 * squash, s.lin(GR, GS), OL, 4))
    out.append(ellipse(52, by + 8, 24, 9, '#dcf5c8', None))
    out.append(ellipse(72, 70 if not jump else 62, 10, 5, GR, OL, 3))
    for x in (44, 70):
        out.append(circle(x, by - 20, 11, GR, OL, 3.5))
        out.append(circle(x + 1, by - 20, 6.5, WHITE, None))
        out.append(circle(x + 3, by - 20, 3.4, OL, None))
    if pose == 'attack':
        out.append(path('M64 %s Q80 %s 92 %s Q80 %s 64 %s Z' % (f(by + 2), f(by - 2), f(by + 4), f(by + 14), f(by + 6)), '#ff8fa8', OL, 2.5))
    else:
        out.append(path('M58 %s Q74 %s 86 %s' % (f(by + 4), f(by + 10), f(by + 2)), None, OL, 2.5))
    out.append(ellipse(40, by + 2, 4, 2.5, CHEEK, None))
    return '\n'.join(out)


def frogs():
    for pose, n in (('idle', 2), ('jump', 1), ('attack', 1), ('dead', 1)):
        for i in range(n):
            s = SVG(100, 80)
            s.add(frog(s, pose, i))
            save(s, 'sapo', pose, i)
    controller('Sapo', ['morreu', 'sapoAttack', 'sapoJump'],
               {'idle': clip(frames('sapo', 'idle', 2), 2), 'jump': clip(frames('sapo', 'jump', 1), 1, False),
                'attack': clip(frames('sapo', 'attack', 1), 1, False), 'dead': clip(frames('sapo', 'dead', 1), 1, False)},
               [{'if': {'morreu': True}, 'clip': 'dead'}, {'if': {'sapoAttack': True}, 'clip': 'attack'},
                {'if': {'sapoJump': True}, 'clip': 'jump'}, {'clip': 'idle'}])


# ---------- projectiles

def slime(s, W, H, c1, c2, pose, i):
    out = []
    cx, cy = W / 2, H / 2 + 2
    if pose == 'burst':
        n = 7
        R = (W / 2 - 6) * (0.7 + 0.3 * i)
        for k in range(n):
            a = math.radians(k * 360 / n + 10 * i)
            out.append(circle(cx + R * math.cos(a), cy + R * 0.8 * math.sin(a), W * (0.11 - 0.03 * i), s.lin(c1, c2), OL, 2.5))
        out.append(circle(cx, cy, W * (0.18 - 0.06 * i), s.lin(c1, c2), OL, 3))
        return '\n'.join(out)
    w = W / 2 - 5 + (2 if i else 0)
    h = H / 2 - 6 - (2 if i else 0)
    out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(cx - w), f(cy + 2), f(cx - w), f(cy - h), f(cx), f(cy - h), f(cx + w), f(cy - h), f(cx + w), f(cy + 2),
        f(cx), f(cy + h + 4), f(cx - w), f(cy + 2)), s.lin(c1, c2), OL, 3))
    out.append(path('M%s %s q-8 4 -12 0' % (f(cx - w + 4), f(cy + 4)), None, OL, 3))
    out.append(ellipse(cx - w * 0.35, cy - h * 0.45, w * 0.22, h * 0.18, WHITE, None, op=0.7))
    out.append(circle(cx + w * 0.25, cy - 1, 2.6, OL, None))
    out.append(circle(cx + w * 0.6, cy - 1, 2.6, OL, None))
    return '\n'.join(out)


def projectiles():
    for who, W, H, c1, c2, name in (('gosma', 56, 46, '#bff0a0', '#8ed27a', 'Gosma'),
                                     ('gosma_boss1', 64, 52, '#e3c6ff', '#b896ea', 'GosmaBoss1')):
        for pose in ('fly', 'burst'):
            for i in range(2):
                s = SVG(W, H)
                s.add(slime(s, W, H, c1, c2, pose, i))
                save(s, who, pose, i)
        controller(name, ['explodiu'], {'fly': clip(frames(who, 'fly', 2), 6), 'burst': clip(frames(who, 'burst', 2), 10, False)},
                   [{'if': {'explodiu': True}, 'clip': 'burst'}, {'clip': 'fly'}])
    # banana: a crescent turning as it flies
    for i in range(4):
        s = SVG(62, 62)
        d = 'M8 20 Q25 46 44 16 Q46 12 42 12 Q26 32 12 16 Q8 14 8 20 Z'
        body = g([path(d, s.lin('#fff08a', '#f5cf4a'), OL, 3), path('M42 12 l4 -5', None, OL, 4),
                  path('M14 22 Q26 34 38 20', None, '#ffffff', 2, op=0.6)], 'scale(1.24) rotate(%d 25 25)' % (i * 90))
        s.add(body)
        save(s, 'banana', 'fly', i)
    controller('Banana', [], {'fly': clip(frames('banana', 'fly', 4), 10)}, [{'clip': 'fly'}])
    # stone
    for i in range(2):
        s = SVG(62, 55)
        pts = [(8, 30), (12, 12), (28, 5), (44, 12), (48, 30), (36, 42), (16, 42)]
        body = g([poly(pts, s.lin('#d6cfe2', '#a99fbd'), OL, 3.5), path('M18 18 l8 -4 M30 30 l8 2', None, OL, 2),
                  ellipse(22, 14, 5, 3, WHITE, None, op=0.5)], 'scale(1.19) rotate(%d 26 23)' % (i * 45))
        s.add(body)
        save(s, 'pedra_boss2', 'fly', i)
    controller('PedraBoss2', [], {'fly': clip(frames('pedra_boss2', 'fly', 2), 6)}, [{'clip': 'fly'}])
    # bone
    for i in range(2):
        s = SVG(76, 76)
        bone = [rect(14, 26, 36, 12, '#fffaf0', 4, OL, 3)]
        for x in (12, 52):
            for y in (26, 38):
                bone.append(circle(x, y, 7, '#fffaf0', OL, 3))
        bone.append(rect(14, 27.5, 36, 9, '#fffaf0', 3, None))
        s.add(g(bone, 'scale(1.19) rotate(%d 32 32)' % (-20 + i * 40)))
        save(s, 'osso', 'fly', i)
    controller('Osso', [], {'fly': clip(frames('osso', 'fly', 2), 8)}, [{'clip': 'fly'}])
    # tongue: from the frog's mouth (left end) to its tip (right end)
    for i in range(2):
        s = SVG(220, 30)
        tip = 204 - i * 6
        s.add(path('M4 12 Q60 %s %s 10 Q%s 15 %s 22 Q60 %s 4 20 Z' % (f(8 - i * 2), f(tip), f(tip + 12), f(tip), f(24 + i * 2)),
                   s.lin('#ffb3c7', '#ff8fa8'), OL, 3))
        s.add(path('M20 16 L%s 16' % f(tip - 10), None, '#ff7a98', 2))
        s.add(circle(tip + 2, 16, 7, '#ff9fb4', OL, 2.5))
        save(s, 'lingua', 'fly', i)
    controller('Lingua', [], {'fly': clip(frames('lingua', 'fly', 2), 12)}, [{'clip': 'fly'}])


if __name__ == '__main__':
    rodents()
    crabs()
    ladybirds()
    dogs()
    candles()
    snails()
    frogs()
    projectiles()
