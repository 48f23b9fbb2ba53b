#!/usr/bin/env python3
"""Art of the flow screens: level maps and doors, puzzle boards and pieces, the loading
screen, the bedtime story, the endings, the credits and game over.  Writes SVGs under
data/sprites/flow/.  Run: python3 tools/art/menus_flow.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *  # noqa: E402,F401
import chars  # noqa: E402
from chars import SKIN, CHEEK, HAIR, BOW, BOW_S, EYE  # noqa: E402

D = 'flow/'
WORLDS = {
    1: dict(name='meadow', sky=('#bcd6f7', '#e8f1fd'), hill=('#a9dba8', '#7fc484'), far='#cfe8c8', path='#fff2c9', piece=('#c8f0c0', '#9ad89a')),
    2: dict(name='sea', sky=('#aee3f2', '#e6f8fc'), hill=('#8fcde8', '#6bb2d8'), far='#c9ecf6', path='#fffbe8', piece=('#b8ecd9', '#7fd3b6')),
    3: dict(name='forest', sky=('#3f3a78', '#6d5fae'), hill=('#5f9f78', '#467f60'), far='#6f8fb0', path='#f3ecd0', piece=('#ffe6a6', '#f7c866')),
    4: dict(name='sky castle', sky=('#ffd9ec', '#fff1f7'), hill=('#ffffff', '#efe6fb'), far='#f6e6ff', path='#fff6c2', piece=('#ffd3e6', '#f4a6c8')),
}
DOOR_SPOTS = [(-4.8, 1.3), (-1.6, 1.3), (1.6, 1.3), (4.8, 1.3), (4.8, -2.3), (1.6, -2.3), (-1.6, -2.3), (-4.8, -2.3)]


def save(s, rel):
    s.save(D + rel)


def stars(n, W, H, seed, col='#ffffff', rmax=9, op=0.9):
    out = []
    x = seed * 7919
    for i in range(n):
        x = (x * 1103515245 + 12345) % 2147483648
        px = x % W
        x = (x * 1103515245 + 12345) % 2147483648
        py = x % H
        r = 3 + (i * 37 % rmax)
        out.append(poly(star_pts(px, py, r, r * 0.35, 4), col, None, 0, op))
    return '\n'.join(out)


def moon(x, y, r, sky):
    return '\n'.join([circle(x, y, r, '#fff3b0', OL, 4), circle(x + r * 0.45, y - r * 0.25, r * 0.85, sky, None)])


def hills(s, W, H, base, c, far, seed):
    out = []
    d = 'M0 %d ' % (base - 60)
    for i in range(7):
        x0 = i * W / 6
        d += 'Q%s %s %s %s ' % (f(x0 + W / 12), f(base - 260 - (i * 53 + seed * 31) % 120), f(x0 + W / 6), f(base - 80))
    out.append(path(d + 'L%d %d L0 %d Z' % (W, H, H), far, OL, 3, 0.9))
    d = 'M0 %d ' % base
    for i in range(5):
        x0 = i * W / 4
        d += 'Q%s %s %s %s ' % (f(x0 + W / 8), f(base - 180 - (i * 71 + seed * 17) % 90), f(x0 + W / 4), f(base))
    out.append(path(d + 'L%d %d L0 %d Z' % (W, H, H), s.lin(c[0], c[1]), OL, 4))
    return '\n'.join(out)


def world_background(w, with_path=True):
    c = WORLDS[w]
    W, H = 2400, 1400
    s = SVG(W, H)
    s.add(rect(0, 0, W, H, s.lin(c['sky'][0], c['sky'][1]), 0, None))
    s.add(stars(40, W, 600, w, '#ffffff' if w != 3 else '#fff6a8'))
    if w == 3:
        s.add(moon(1950, 230, 110, c['sky'][0]))
    else:
        s.add(circle(1980, 220, 95, '#fff6c2', OL, 4, 0.95))
    for cx, cy, k in ((420, 260, 1), (1350, 180, 0.8), (2150, 520, 0.7)):
        s.add(ellipse(cx, cy, 150 * k, 45 * k, '#ffffff', OL, 3, 0.85))
        s.add(circle(cx - 40 * k, cy - 30 * k, 55 * k, '#ffffff', None, 0, 0.85))
        s.add(circle(cx + 45 * k, cy - 20 * k, 45 * k, '#ffffff', None, 0, 0.85))
    s.add(hills(s, W, H, 980, c['hill'], c['far'], w))
    # themed props
    if w == 1:
        for x in range(120, W, 230):
            s.add(circle(x, 1180 + (x % 3) * 40, 16, '#ffb3d0', OL, 3))
            s.add(circle(x, 1180 + (x % 3) * 40, 6, '#fff3a0', None))
    elif w == 3:
        for x in range(120, W, 260):
            h = 180 + (x * 7) % 90
            s.add(poly([(x - 60, 1120), (x, 1120 - h), (x + 60, 1120)], s.lin('#3f7a5c', '#2f5f48'), OL, 4))
            s.add(rect(x - 10, 1118, 20, 40, '#8b5a3c', 3, OL, 3))
        for i in range(14):
            s.add(circle(100 + i * 170, 700 + (i * 53) % 260, 7, '#fff6a8', None, 0, 0.9))
    elif w == 2:
        for x in range(0, W, 200):
            s.add(path('M%d 1250 q50 -40 100 0 q50 40 100 0' % x, None, '#ffffff', 5, 0.8))
        for x in range(250, W, 520):
            s.add(path('M%d 1150 q-20 -90 10 -170 q30 80 -10 170 Z' % x, '#7fd3b6', OL, 3))
    else:
        for x in range(200, W, 450):
            s.add(rect(x - 60, 900, 120, 220, s.lin('#f3e6ff', '#d9c8f2'), 6, OL, 4))
            s.add(poly([(x - 75, 905), (x, 800), (x + 75, 905)], '#ff9fc8', OL, 4))
            s.add(rect(x - 18, 960, 36, 50, '#ffe27a', 18, OL, 3))
        for i, x in enumerate(range(350, W, 520)):
            y = 520 + (i * 97) % 180
            s.add(line(x, y + 45, x + 8, y + 150, OL, 2.5))
            s.add(ellipse(x, y, 34, 44, ('#ffd36e', '#9ad89a', '#8fd0f6', '#ff9fc8')[i % 4], OL, 3.5))
    if not with_path:
        save(s, 'scene_world%d.svg' % w)
        return
    # dotted path through the eight doors (map centre = image centre, 100 units per world unit)
    pts = [(W / 2 + x * 100, H / 2 - (y - 0.7) * 100) for x, y in DOOR_SPOTS]
    d = 'M%s %s' % (f(pts[0][0] - 250), f(pts[0][1]))
    for a, b in zip(pts, pts[1:]):
        if a[1] != b[1]:
            d += ' C%s %s %s %s %s %s' % (f(a[0] + 300), f(a[1]), f(b[0] + 300), f(b[1]), f(b[0]), f(b[1]))
        else:
            d += ' L%s %s' % (f(b[0]), f(b[1]))
    d += ' L%s %s' % (f(pts[-1][0] - 250), f(pts[-1][1]))
    s.add(path(d, None, OL, 34, 0.9))
    s.add(path(d, None, c['path'], 26))
    s.add(path(d, None, '#ffffff', 6, 0.8).replace('stroke-linecap="round"', 'stroke-linecap="round" stroke-dasharray="2 22"'))
    save(s, 'map_world%d.svg' % w)


def door(kind):
    s = SVG(150, 210)
    locked = kind == 'locked'
    wood = ('#c9c3d6', '#a9a2bb') if locked else ('#ffc9a0', '#f0a070')
    s.add(path('M15 205 L15 70 Q15 12 75 12 Q135 12 135 70 L135 205 Z', s.lin(wood[0], wood[1]), OL, 5))
    s.add(path('M30 195 L30 76 Q30 30 75 30 Q120 30 120 76 L120 195 Z', s.lin('#ffe9d6' if not locked else '#e2dfe9', wood[0]), OL, 3.5))
    if locked:
        s.add(rect(50, 112, 50, 42, '#ffd36e', 8, OL, 4))
        s.add(path('M58 114 L58 98 Q58 80 75 80 Q92 80 92 98 L92 114', None, OL, 6))
        s.add(circle(75, 130, 6, OL, None))
    else:
        s.add(circle(103, 125, 7, '#fff3a0', OL, 3))
        if kind == 'open':
            s.add(poly(star_pts(75, 72, 20, 8), '#fff6a8', OL, 3))
    if kind in ('doll', 'both'):
        s.add(g(chars_doll_badge(), 'translate(%d 150)' % (40 if kind == 'both' else 75)))
    if kind in ('piece', 'both'):
        s.add(g(piece_badge(s), 'translate(%d 150)' % (110 if kind == 'both' else 75)))
    if kind != 'locked' and kind != 'open':
        s.add(poly(star_pts(75, 62, 18, 8), '#ffe27a', OL, 3))
    save(s, 'door_%s.svg' % kind)


def chars_doll_badge():
    return '\n'.join([circle(0, 0, 30, '#ffffff', OL, 4),
                      path('M-16 22 L-10 2 Q0 -4 10 2 L16 22 Z', '#ff9fc4', OL, 3),
                      circle(0, -8, 11, SKIN, OL, 3),
                      path('M-12 -10 Q-12 -22 0 -22 Q12 -22 12 -10 Q6 -16 0 -14 Q-6 -16 -12 -10 Z', '#f5c23e', OL, 2.5),
                      circle(-4, -7, 1.8, EYE, None), circle(4, -7, 1.8, EYE, None)])


def piece_path(x, y, sz):
    k = sz / 60.0
    d = ('M12 16 L24 16 Q20 6 30 6 Q40 6 36 16 L48 16 L48 28 Q58 24 58 34 Q58 44 48 40 L48 52 '
         'L36 52 Q40 44 30 44 Q20 44 24 52 L12 52 L12 40 Q2 44 2 34 Q2 24 12 28 Z')
    return d, 'translate(%s %s) scale(%s) translate(-30 -30)' % (f(x), f(y), f(k))


def piece_badge(s):
    d, t = piece_path(0, 0, 52)
    return '\n'.join([circle(0, 0, 30, '#ffffff', OL, 4), g(path(d, s.lin('#c9a8f0', '#a782d9'), OL, 4), t)])


def digit_strokes(n, cx, cy, h):
    """a rounded digit drawn with strokes, h = height"""
    w = h * 0.55
    x0, x1, y0, ym, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy, cy + h / 2
    seg = {
        1: ['M%s %s L%s %s L%s %s' % (f(cx - w * 0.25), f(y0 + h * 0.18), f(cx + w * 0.05), f(y0), f(cx + w * 0.05), f(y1))],
        2: ['M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s' % (f(x0), f(y0 + h * 0.2), f(cx), f(y0 - h * 0.12), f(x1), f(y0 + h * 0.25),
                                                         f(x1), f(ym), f(x0), f(y1), f(x1), f(y1))],
        3: ['M%s %s Q%s %s %s %s Q%s %s %s %s' % (
            f(x0), f(y0 + h * 0.1), f(x1 + w * 0.5), f(y0 - h * 0.05), f(cx - w * 0.1), f(ym),
            f(x1 + w * 0.6), f(y1 + h * 0.05), f(x0), f(y1 - h * 0.1))],
        4: ['M%s %s L%s %s L%s %s' % (f(cx + w * 0.15), f(y0), f(x0), f(ym + h * 0.12), f(x1), f(ym + h * 0.12)),
            'M%s %s L%s %s' % (f(cx + w * 0.15), f(y0 + h * 0.1), f(cx + w * 0.15), f(y1))],
        5: ['M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s' % (
            f(x1), f(y0), f(x0), f(y0), f(x0), f(ym - h * 0.05), f(x1 + w * 0.25), f(ym - h * 0.15), f(x1), f(y1 - h * 0.2),
            f(cx), f(y1 + h * 0.12), f(x0), f(y1 - h * 0.1))],
        6: ['M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s' % (
            f(x1), f(y0 + h * 0.05), f(x0 - w * 0.1), f(y0 + h * 0.1), f(x0), f(y1 - h * 0.25), f(x0), f(y1), f(cx), f(y1),
            f(x1), f(y1), f(x1), f(ym + h * 0.22), f(x0), f(ym - h * 0.1), f(x0), f(ym + h * 0.2))],
        7: ['M%s %s L%s %s L%s %s' % (f(x0), f(y0), f(x1), f(y0), f(cx - w * 0.1), f(y1))],
        8: ['M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(cx), f(ym), f(x1 + w * 0.1), f(y0), f(cx), f(y0), f(x0 - w * 0.1), f(y0), f(cx), f(ym),
            f(x1 + w * 0.2), f(y1), f(cx), f(y1), f(x0 - w * 0.2), f(y1), f(cx), f(ym))],
    }[n]
    out = [path(d, None, OL, h * 0.24) for d in seg]
    out += [path(d, None, '#ffffff', h * 0.12) for d in seg]
    return '\n'.join(out)


def plaque(n):
    s = SVG(90, 90)
    s.add(circle(45, 45, 40, s.lin('#fff6c2', '#ffd36e'), OL, 4))
    s.add(digit_strokes(n, 45, 46, 44))
    save(s, 'num_%d.svg' % n)


def round_button(name, icon):
    s = SVG(140, 140)
    s.add(circle(70, 70, 62, s.lin('#fff3f8', '#ffc6dc'), OL, 5))
    s.add(circle(70, 70, 50, None, '#ffffff', 4, 0.7))
    s.add(icon(s))
    save(s, name)


def icon_back(s):
    return path('M88 42 L50 70 L88 98', None, OL, 16) + '\n' + path('M88 42 L50 70 L88 98', None, '#ff8cb8', 8)


def icon_home(s):
    return '\n'.join([poly([(38, 72), (70, 42), (102, 72)], '#ff8cb8', OL, 5), rect(48, 70, 44, 34, '#ffffff', 4, OL, 5),
                      rect(63, 82, 14, 22, '#ffd36e', 3, OL, 3)])


def icon_worlds(s):
    return '\n'.join([circle(70, 70, 32, s.lin('#aee3f2', '#7fc484'), OL, 5),
                      path('M44 60 Q70 74 96 60', None, OL, 3), path('M46 84 Q70 70 94 84', None, OL, 3),
                      poly(star_pts(96, 42, 12, 5), '#ffe27a', OL, 3)])


def icon_retry(s):
    return '\n'.join([path('M96 70 A26 26 0 1 1 86 50', None, OL, 14), path('M96 70 A26 26 0 1 1 86 50', None, '#ff8cb8', 7),
                      poly([(78, 36), (100, 46), (84, 62)], '#ff8cb8', OL, 4)])


def puzzle_board(w):
    c = WORLDS[w]
    s = SVG(940, 540)
    s.add(rect(10, 10, 920, 520, s.lin('#fffaf2', '#f3e6f7'), 40, OL, 6))
    for i in range(8):
        x, y = 130 + (i % 4) * 226, 150 + (i // 4) * 240
        d, t = piece_path(x, y, 200)
        s.add(g(path(d, '#e6e0ee', '#c9bfd8', 3.5), t))
    s.add(rect(10, 10, 920, 520, None, 40, OL, 6))
    save(s, 'puzzle_board_w%d.svg' % w)


MOTIFS = ['star', 'moon', 'heart', 'flower', 'candy', 'cloud', 'bow', 'sparkle']


def motif(s, kind, x, y, r):
    if kind == 'star':
        return poly(star_pts(x, y, r, r * 0.45), '#fff3a0', OL, 3)
    if kind == 'moon':
        return path('M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z' % (f(x + r * 0.3), f(y - r), f(r), f(r), f(x + r * 0.3), f(y + r), f(r * 0.75), f(r * 0.75), f(x + r * 0.3), f(y - r)), '#fff3a0', OL, 3)
    if kind == 'heart':
        return path(heart_path(x, y, r), '#ff8cb8', OL, 3)
    if kind == 'flower':
        return '\n'.join([circle(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.42, '#ffffff', OL, 2.5) for a in [i * 1.2566 for i in range(5)]] + [circle(x, y, r * 0.35, '#ffd36e', OL, 2.5)])
    if kind == 'candy':
        return '\n'.join([poly([(x - r, y - r * 0.5), (x - r * 0.45, y), (x - r, y + r * 0.5)], '#ffffff', OL, 2.5),
                          poly([(x + r, y - r * 0.5), (x + r * 0.45, y), (x + r, y + r * 0.5)], '#ffffff', OL, 2.5),
                          circle(x, y, r * 0.5, '#ff9fc8', OL, 3)])
    if kind == 'cloud':
        return '\n'.join([ellipse(x, y + r * 0.2, r, r * 0.45, '#ffffff', OL, 3), circle(x - r * 0.3, y - r * 0.1, r * 0.4, '#ffffff', None), circle(x + r * 0.25, y - r * 0.2, r * 0.35, '#ffffff', None)])
    if kind == 'bow':
        return '\n'.join([poly([(x, y), (x - r, y - r * 0.6), (x - r, y + r * 0.6)], BOW, OL, 3), poly([(x, y), (x + r, y - r * 0.6), (x + r, y + r * 0.6)], BOW, OL, 3), circle(x, y, r * 0.25, BOW_S, OL, 2.5)])
    return poly(star_pts(x, y, r, r * 0.25, 4), '#ffffff', OL, 2.5)


def piece(w, i):
    c = WORLDS[w]
    s = SVG(220, 220)
    d, t = piece_path(110, 110, 200)
    s.add(g(path(d, s.lin(c['piece'][0], c['piece'][1], 0, 0, 1, 1), OL, 3.5), t))
    s.add(motif(s, MOTIFS[(i + w) % 8], 110, 112, 30))
    save(s, 'piece_w%d_%d.svg' % (w, i + 1))


def bonus_door():
    s = SVG(300, 400)
    s.add(circle(150, 200, 150, s.rad('#fff6c2', '#fff6c2', stops=[(0, '#fff6c2'), (1, '#ffffff00')]), None, 0, 0.9))
    s.add(path('M40 395 L40 140 Q40 30 150 30 Q260 30 260 140 L260 395 Z', s.lin('#ffe27a', '#f5b942'), OL, 6))
    s.add(path('M65 380 L65 148 Q65 56 150 56 Q235 56 235 148 L235 380 Z', s.lin('#fffbe0', '#ffe9a0'), OL, 4))
    s.add(poly(star_pts(150, 170, 48, 20), '#ff9fc8', OL, 4))
    s.add(circle(205, 250, 10, '#ffffff', OL, 3))
    for a in range(0, 360, 45):
        x, y = 150 + 140 * math.cos(math.radians(a)), 200 + 170 * math.sin(math.radians(a))
        s.add(poly(star_pts(x, y, 14, 4, 4), '#fff6a8', OL, 2.5))
    save(s, 'door_bonus.svg')


def banner():
    s = SVG(1400, 130)
    s.add(rect(6, 6, 1388, 118, '#ffffff', 59, OL, 5, 0.85))
    save(s, 'banner.svg')


def night_sky():
    s = SVG(2400, 1400)
    s.add(rect(0, 0, 2400, 1400, s.lin('#3b3266', '#8a76c4'), 0, None))
    s.add(stars(90, 2400, 1400, 5, '#fff6c2', 10))
    s.add(moon(1900, 260, 120, '#3f3569'))
    for cx, cy in ((400, 1250), (1200, 1320), (2000, 1260)):
        s.add(ellipse(cx, cy, 520, 140, '#b7a8e6', OL, 4, 0.9))
    save(s, 'night_sky.svg')


def fade_panel():
    s = SVG(3000, 1800)
    s.add(rect(0, 0, 3000, 1800, '#2e2442', 0, None))
    save(s, 'fade.svg')


def bar():
    s = SVG(820, 70)
    s.add(rect(5, 5, 810, 60, '#ffffff', 30, OL, 5))
    save(s, 'bar_back.svg')
    s = SVG(800, 44)
    s.add(rect(0, 0, 800, 44, s.lin('#ffb3d0', '#ff7fb0'), 22, None))
    s.add(rect(20, 8, 760, 10, '#ffffff', 5, None, 0, 0.6))
    save(s, 'bar_fill.svg')


# --- The girl and her father ---------------------------------------------------------

PAJ = '#aad6f6'; PAJ_S = '#82b8e6'
DAD_SHIRT = ('#b8e0b0', '#8cc78a'); DAD_HAIR = '#6f4531'; DAD_SKIN = '#f7cfb6'


def girl_head(s, cx, cy, face='closed', mouthk='smile', r=30):
    """the girl's head seen lying or sitting, facing right; r ~ 30"""
    k = r / 30.0
    out = [ellipse(cx - 26 * k, cy + 6 * k, 10 * k, 15 * k, HAIR, OL, 3, rot=25),
           circle(cx, cy - 1 * k, 30 * k, HAIR, OL, 4), circle(cx + 3 * k, cy + 3 * k, 26 * k, SKIN, OL, 3.5),
           path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(cx - 26 * k), f(cy + 2 * k), f(cx - 20 * k), f(cy - 30 * k), f(cx + 14 * k), f(cy - 28 * k), f(cx + 30 * k), f(cy - 20 * k), f(cx - 26 * k), f(cy + 2 * k)), HAIR, OL, 3)]
    bx, by = cx - 12 * k, cy - 27 * k
    out.append(g([poly([(bx, by), (bx - 15 * k, by - 10 * k), (bx - 13 * k, by + 9 * k)], BOW, OL, 3),
                  poly([(bx, by), (bx + 14 * k, by - 12 * k), (bx + 14 * k, by + 7 * k)], BOW, OL, 3),
                  circle(bx, by, 4.5 * k, BOW_S, OL, 2)], 'rotate(-15 %s %s)' % (f(bx), f(by))))
    ex = [cx + 4 * k, cx + 17 * k]
    ey = cy + 5 * k
    for x in ex:
        if face == 'closed':
            out.append(path('M%s %s Q%s %s %s %s' % (f(x - 4 * k), f(ey), f(x), f(ey + 4 * k), f(x + 4 * k), f(ey)), None, EYE, 2.6))
        elif face == 'wide':
            out.append(ellipse(x, ey, 5.5 * k, 7.5 * k, '#ffffff', EYE, 2))
            out.append(circle(x + 1 * k, ey - 1 * k, 3.2 * k, EYE, None))
        else:
            out.append(ellipse(x, ey, 4.2 * k, 6 * k, EYE, None))
            out.append(circle(x + 1.4 * k, ey - 2.4 * k, 1.7 * k, '#ffffff', None))
    out.append(ellipse(cx + 1 * k, ey + 10 * k, 4.5 * k, 2.6 * k, CHEEK, None, op=0.8))
    out.append(ellipse(cx + 22 * k, ey + 9 * k, 3 * k, 2.4 * k, CHEEK, None, op=0.8))
    mx, my = cx + 12 * k, ey + 13 * k
    if mouthk == 'smile':
        out.append(path('M%s %s Q%s %s %s %s' % (f(mx - 5 * k), f(my), f(mx), f(my + 5 * k), f(mx + 5 * k), f(my)), None, EYE, 2.4))
    elif mouthk == 'o':
        out.append(ellipse(mx, my + 2 * k, 3.5 * k, 4.5 * k, '#d9576f', EYE, 2.2))
    else:
        out.append(path('M%s %s L%s %s' % (f(mx - 3 * k), f(my + 1)), f(mx + 3 * k), f(my + 1)) if False else path('M%s %s Q%s %s %s %s' % (f(mx - 4 * k), f(my + 1 * k), f(mx), f(my + 2 * k), f(mx + 4 * k), f(my + 1 * k)), None, EYE, 2.2))
    return '\n'.join(out)


def dad_head(s, cx, cy, face='open', r=36):
    k = r / 36.0
    out = [circle(cx, cy, 36 * k, DAD_SKIN, OL, 4),
           path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(cx - 37 * k), f(cy - 2 * k), f(cx - 40 * k), f(cy - 44 * k), f(cx), f(cy - 40 * k), f(cx + 38 * k), f(cy - 40 * k), f(cx + 36 * k), f(cy - 8 * k), f(cx + 10 * k), f(cy - 26 * k), f(cx - 37 * k), f(cy - 2 * k)), DAD_HAIR, OL, 3.5),
           ellipse(cx - 36 * k, cy + 4 * k, 7 * k, 10 * k, DAD_SKIN, OL, 3)]
    ey = cy + 2 * k
    for x in (cx - 6 * k, cx + 16 * k):
        if face == 'open':
            out.append(ellipse(x, ey, 4 * k, 5.5 * k, EYE, None))
        elif face == 'down':
            out.append(path('M%s %s Q%s %s %s %s' % (f(x - 5 * k), f(ey + 1 * k), f(x), f(ey + 5 * k), f(x + 5 * k), f(ey + 1 * k)), None, EYE, 2.6))
        elif face == 'sleep':
            out.append(path('M%s %s Q%s %s %s %s' % (f(x - 5 * k), f(ey + 2 * k), f(x), f(ey - 2 * k), f(x + 5 * k), f(ey + 2 * k)), None, EYE, 2.6))
        else:  # shock
            out.append(circle(x, ey - 1 * k, 7 * k, '#ffffff', EYE, 2.2))
            out.append(circle(x, ey - 1 * k, 2.6 * k, EYE, None))
    # glasses and moustache
    out.append(circle(cx - 6 * k, ey, 10 * k, None, OL, 2.4))
    out.append(circle(cx + 16 * k, ey, 10 * k, None, OL, 2.4))
    out.append(line(cx + 4 * k, ey, cx + 6 * k, ey, OL, 2.4))
    if face == 'shock':
        out.append(ellipse(cx + 6 * k, cy + 24 * k, 7 * k, 9 * k, '#d9576f', EYE, 2.4))
    else:
        out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s' % (f(cx - 6 * k), f(cy + 19 * k), f(cx + 5 * k), f(cy + 12 * k), f(cx + 6 * k), f(cy + 17 * k), f(cx + 7 * k), f(cy + 12 * k), f(cx + 18 * k), f(cy + 19 * k)), DAD_HAIR, OL, 2.5))
        if face == 'open':
            out.append(path('M%s %s Q%s %s %s %s' % (f(cx), f(cy + 25 * k), f(cx + 6 * k), f(cy + 29 * k), f(cx + 12 * k), f(cy + 25 * k)), None, EYE, 2.2))
    out.append(ellipse(cx - 18 * k, cy + 16 * k, 5 * k, 3 * k, CHEEK, None, op=0.6))
    return '\n'.join(out)


def dad_body(s, cx, top, arms='book'):
    """torso from `top` down to the bottom of the sprite (hidden behind the bed)"""
    out = [rect(cx - 62, top + 200, 56, 300, s.lin('#8b9bc9', '#6d7db0'), 20, OL, 4),
           rect(cx + 6, top + 200, 56, 300, s.lin('#8b9bc9', '#6d7db0'), 20, OL, 4),
           path('M%s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s Z' % (f(cx - 58), f(top + 40), f(cx - 60), f(top), f(cx), f(top), f(cx + 60), f(top + 40), f(cx + 66), f(top + 230), f(cx - 66), f(top + 230), f(cx - 58), f(top + 40)), s.lin(DAD_SHIRT[0], DAD_SHIRT[1]), OL, 4)]
    out.append(path('M%s %s L%s %s L%s %s' % (f(cx - 18), f(top + 2), f(cx), f(top + 26), f(cx + 18), f(top + 2)), '#ffffff', OL, 3))
    if arms == 'book':
        out.append(limb(cx - 50, top + 40, cx - 6, top + 120, DAD_SHIRT[0], 22, 4, mid=(cx - 64, top + 110)))
        out.append(limb(cx + 50, top + 40, cx + 46, top + 118, DAD_SHIRT[0], 22, 4, mid=(cx + 70, top + 100)))
        out.append(book_open(cx + 22, top + 112, 1.0))
    elif arms == 'up':
        out.append(limb(cx - 50, top + 36, cx - 92, top - 60, DAD_SHIRT[0], 22, 4, mid=(cx - 88, top + 10)))
        out.append(limb(cx + 50, top + 36, cx + 96, top - 56, DAD_SHIRT[0], 22, 4, mid=(cx + 92, top + 14)))
        out.append(circle(cx - 92, top - 66, 13, DAD_SKIN, OL, 3.5))
        out.append(circle(cx + 96, top - 62, 13, DAD_SKIN, OL, 3.5))
    return '\n'.join(out)


def book_open(cx, cy, k):
    return '\n'.join([path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (f(cx - 50 * k), f(cy - 8 * k), f(cx - 25 * k), f(cy - 22 * k), f(cx), f(cy - 10 * k), f(cx), f(cy + 26 * k), f(cx - 25 * k), f(cy + 14 * k), f(cx - 50 * k), f(cy + 26 * k)), '#ffffff', OL, 3.5),
                      path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (f(cx + 50 * k), f(cy - 8 * k), f(cx + 25 * k), f(cy - 22 * k), f(cx), f(cy - 10 * k), f(cx), f(cy + 26 * k), f(cx + 25 * k), f(cy + 14 * k), f(cx + 50 * k), f(cy + 26 * k)), '#fff4e0', OL, 3.5),
                      line(cx - 40 * k, cy, cx - 10 * k, cy - 4 * k, '#c9bfd8', 2), line(cx + 10 * k, cy - 4 * k, cx + 40 * k, cy, '#c9bfd8', 2)])


def story():
    # the bedroom, framed for a camera at (-1.5, 1.8); 100 units per world unit
    W, H = 2400, 1400
    s = SVG(W, H)
    s.add(rect(0, 0, W, H, s.lin('#d9cdf2', '#efe6fb'), 0, None))
    for x in range(0, W, 120):
        s.add(rect(x + 50, 0, 20, 1020, '#e6dcf7', 0, None, 0, 0.8))
    s.add(rect(0, 1000, W, 400, s.lin('#e8c49a', '#cfa57a'), 0, OL, 4))
    for x in range(0, W, 200):
        s.add(line(x, 1000, x - 60, 1400, '#b88c62', 3))
    # window with the moon, left of the bed
    wx, wy = 760, 470
    s.add(rect(wx - 210, wy - 170, 420, 340, s.lin('#4b3f7a', '#8a76c4'), 24, OL, 6))
    s.add(stars(14, 380, 300, 3, '#fff6c2', 6).replace('points', 'points') if False else g(stars(14, 380, 300, 3, '#fff6c2', 6), 'translate(%d %d)' % (wx - 190, wy - 150)))
    s.add(moon(wx + 90, wy - 60, 55, '#5a4c8a'))
    s.add(line(wx, wy - 170, wx, wy + 170, OL, 8))
    s.add(line(wx - 210, wy, wx + 210, wy, OL, 8))
    s.add(path('M%d %d Q%d %d %d %d L%d %d Z' % (wx - 250, wy - 190, wx - 150, wy + 40, wx - 200, wy + 230, wx - 250, wy + 230), s.lin('#ffb3d0', '#f48cb4'), OL, 4))
    s.add(path('M%d %d Q%d %d %d %d L%d %d Z' % (wx + 250, wy - 190, wx + 150, wy + 40, wx + 200, wy + 230, wx + 250, wy + 230), s.lin('#ffb3d0', '#f48cb4'), OL, 4))
    # night stand and lamp, right of the bed
    nx = 1660
    s.add(rect(nx - 90, 780, 180, 230, s.lin('#ffc9a0', '#f0a070'), 12, OL, 5))
    s.add(rect(nx - 70, 840, 140, 60, '#ffe9d6', 8, OL, 3))
    s.add(rect(nx - 10, 660, 20, 120, '#c9bfd8', 4, OL, 3))
    s.add(path('M%d 560 L%d 560 L%d 670 L%d 670 Z' % (nx - 50, nx + 50, nx + 80, nx - 80), '#fff3a0', OL, 4))
    s.add(circle(nx, 620, 170, s.rad('#fff6c2', '#fff6c2', stops=[(0, '#fff6c2'), (1, '#fff6c200')]), None, 0, 0.5))
    # a picture frame with a star
    s.add(rect(1010, 330, 140, 110, '#ffffff', 10, OL, 5))
    s.add(poly(star_pts(1080, 385, 34, 15), '#ffe27a', OL, 4))
    # the armchair the father reads in, behind the bed
    s.add(path('M1150 1010 L1140 560 Q1140 470 1300 470 Q1460 470 1460 560 L1450 1010 Z', s.lin('#b8a4e3', '#9a84d0'), OL, 5))
    s.add(rect(1110, 760, 70, 250, s.lin('#c9b8ef', '#a994dc'), 30, OL, 5))
    s.add(rect(1420, 760, 70, 250, s.lin('#c9b8ef', '#a994dc'), 30, OL, 5))
    save(s, 'story_room.svg')

    # the bed, in front of the father: spans world x -3.2..1.6, y -2.6..0.4
    s = SVG(480, 300)
    s.add(rect(8, 20, 46, 280, s.lin('#ffc9a0', '#f0a070'), 18, OL, 5))        # headboard
    s.add(rect(426, 130, 46, 170, s.lin('#ffc9a0', '#f0a070'), 18, OL, 5))     # footboard
    s.add(rect(40, 150, 400, 110, s.lin('#ffffff', '#e6e0ee'), 24, OL, 5))      # mattress (top = world -0.7)
    s.add(rect(40, 228, 400, 40, '#c9a8f0', 12, OL, 4))
    s.add(ellipse(110, 140, 60, 26, '#ffffff', OL, 4))                           # pillow
    save(s, 'story_bed.svg')

    # the girl lying under the blanket; head at local (-0.5..) -> world (-1.84, -0.24)
    s = SVG(340, 200)
    s.add(path('M70 150 Q120 95 330 112 L330 170 L70 170 Z', s.lin('#ffb3d0', '#f48cb4'), OL, 4))
    for x in range(110, 330, 50):
        s.add(circle(x, 140, 6, '#ffffff', None, 0, 0.8))
    s.add(girl_head(s, 51, 44, 'closed', 'flat'))
    s.add(path('M70 150 Q120 95 330 112', None, '#ffffff', 5, 0.6))
    save(s, 'story_girl_lying.svg')

    for name, face, mouthk in (('story_girl_smile', 'open', 'smile'), ('story_girl_eyes', 'wide', 'flat')):
        s = SVG(90, 90)
        s.add(girl_head(s, 45, 47, face, mouthk))
        save(s, name + '.svg')

    # astonished: sitting up, hands on the blanket; head at local offset (-0.21, +0.66)
    s = SVG(200, 240)
    s.add(path('M40 240 L46 120 Q100 92 154 120 L160 240 Z', s.lin(PAJ, PAJ_S), OL, 4))
    s.add(circle(60, 150, 13, SKIN, OL, 3))
    s.add(circle(140, 150, 13, SKIN, OL, 3))
    s.add(girl_head(s, 79, 54, 'open', 'o'))
    s.add(path('M10 240 Q100 170 200 190 L200 240 Z', s.lin('#ffb3d0', '#f48cb4'), OL, 4))
    for a, b in ((30, 30), (150, 20), (175, 70)):
        s.add(poly(star_pts(a, b, 10, 3, 4), '#fff6a8', OL, 2))
    save(s, 'story_girl_astonished.svg')

    # the father: 300 x 600, bottom at world -0.6 behind the bed; head at local (+0.23, +0.95) of (-0.5, 2.4)
    def father(name, face, arms, cx=173, head_y=255):
        s = SVG(300, 700)
        s.add(dad_body(s, cx - 8, head_y + 40, arms))
        s.add(dad_head(s, cx, head_y, face))
        save(s, name)
    father('story_dad_reading.svg', 'down', 'book')
    s = SVG(110, 110)
    s.add(dad_head(s, 55, 57, 'open'))
    save(s, 'story_dad_awake.svg')
    s = SVG(200, 170)
    s.add(dad_head(s, 100, 85, 'sleep'))
    for i, (x, y, r) in enumerate(((150, 40, 12), (170, 22, 9), (186, 9, 6))):
        s.add(path('M%s %s L%s %s L%s %s L%s %s' % (f(x - r), f(y - r), f(x + r), f(y - r), f(x - r), f(y + r), f(x + r), f(y + r)), None, '#7d6aa8', 4))
    save(s, 'story_dad_asleep.svg')
    # startled: head at local (+0.37, +0.89) of (-0.64, 2.46)
    father('story_dad_startled.svg', 'shock', 'up', cx=187, head_y=261)

    # carried away by a swirl of dream cloud
    s = SVG(360, 360)
    s.add(path('M20 300 Q-10 200 80 170 Q90 80 190 90 Q280 60 320 150 Q380 220 320 290 Q250 350 150 320 Q60 350 20 300 Z', s.lin('#b7a8e6', '#7d6aa8'), OL, 5))
    for cx, cy, r in ((90, 260, 40), (250, 270, 46), (170, 300, 36)):
        s.add(circle(cx, cy, r, '#cfc3f2', OL, 3))
    s.add(g(dad_body(s, 180, 150, 'up'), 'rotate(-18 180 200) translate(0 0) scale(1)').replace('scale(1)', 'scale(1)'))
    s.add(g(dad_head(s, 190, 110, 'shock', 32), 'rotate(-18 180 200)'))
    s.add(path('M20 300 Q60 250 120 290 Q200 240 260 290 Q320 250 340 300 Q280 350 150 330 Q60 350 20 300 Z', '#cfc3f2', OL, 4))
    for a, b in ((40, 80), (320, 70), (300, 20)):
        s.add(poly(star_pts(a, b, 16, 6), '#fff6a8', OL, 2.5))
    save(s, 'story_dad_carried.svg')

    s = SVG(110, 70)
    s.add(book_open(55, 36, 1.0))
    save(s, 'story_book.svg')

    # the dream: a thought cloud with the girl flying over the four worlds
    s = SVG(660, 380)
    s.add(path('M60 300 Q0 230 60 170 Q40 60 170 60 Q230 0 330 40 Q430 0 500 60 Q640 60 610 180 Q670 260 590 310 Q540 380 420 350 Q330 390 240 350 Q120 380 60 300 Z', s.lin('#fff6fb', '#e6dcf7'), OL, 6))
    for i, w in enumerate((1, 2, 3, 4)):
        c = WORLDS[w]
        x = 150 + i * 120
        s.add(ellipse(x, 290, 56, 30, s.lin(c['hill'][0], c['hill'][1]), OL, 3.5))
        s.add(path('M%d 290 q20 -50 40 0' % (x - 20), c['far'], OL, 3))
    s.add(stars(16, 560, 200, 11, '#ffe27a', 8).replace('fill="#ffe27a"', 'fill="#ffe27a"'))
    s.add(g([path('M250 190 Q330 140 420 150 L430 190 Q340 200 250 190 Z', s.lin(PAJ, PAJ_S), OL, 4),
             girl_head(s, 440, 150, 'open', 'smile', 26)], 'rotate(-8 340 170)'))
    s.add(path('M260 192 l-40 10 M258 180 l-46 -4', None, '#ffffff', 6))
    s.add(circle(40, 360, 16, '#fff6fb', OL, 4))
    s.add(circle(14, 376, 8, '#fff6fb', OL, 3))
    save(s, 'story_dream.svg')


def endings():
    # grey and pink backgrounds (fill a camera of size 5 at any shape)
    for name, c1, c2 in (('ending_grey', '#d6d2de', '#eeecf2'), ('ending_pink', '#ffd3e6', '#fff1f7')):
        s = SVG(2400, 1400)
        s.add(rect(0, 0, 2400, 1400, s.lin(c1, c2), 0, None))
        s.add(stars(40, 2400, 1400, 9 if 'pink' in name else 4, '#ffffff', 12))
        for x in range(100, 2400, 300):
            s.add(path(heart_path(x, 1300 - (x % 7) * 20, 18), '#ffffff', None, 0, 0.7))
        save(s, name + '.svg')
    # the pair: the girl and her father holding hands, back home
    s = SVG(500, 520)
    s.add(ellipse(250, 505, 220, 16, '#000000', None, 0, 0.12))
    s.add(path('M250 520 L262 250 Q300 220 338 250 L350 520 Z', s.lin(DAD_SHIRT[0], DAD_SHIRT[1]), OL, 4))
    s.add(dad_head(s, 300, 190, 'open', 40))
    s.add(limb(262, 270, 214, 380, DAD_SHIRT[0], 22, 4, mid=(236, 330)))
    s.add(path('M110 520 L120 360 Q160 340 200 360 L210 520 Z', s.lin(PAJ, PAJ_S), OL, 4))
    s.add(limb(196, 372, 214, 384, PAJ, 14, 4))
    s.add(circle(214, 386, 12, SKIN, OL, 3))
    s.add(girl_head(s, 160, 320, 'open', 'smile', 34))
    for a, b in ((60, 120), (440, 80), (400, 360)):
        s.add(path(heart_path(a, b, 22), '#ff8cb8', OL, 3))
    save(s, 'ending_pair.svg')
    # the bed on pink: both of them, the book read to the end
    s = SVG(640, 360)
    s.add(rect(10, 40, 56, 320, s.lin('#ffc9a0', '#f0a070'), 20, OL, 5))
    s.add(rect(574, 160, 56, 200, s.lin('#ffc9a0', '#f0a070'), 20, OL, 5))
    s.add(rect(50, 200, 540, 120, s.lin('#ffffff', '#e6e0ee'), 26, OL, 5))
    s.add(ellipse(140, 190, 70, 30, '#ffffff', OL, 4))
    s.add(girl_head(s, 150, 160, 'closed', 'smile', 34))
    s.add(path('M100 230 Q200 160 560 180 L560 260 L100 260 Z', s.lin('#ffb3d0', '#f48cb4'), OL, 4))
    s.add(g(chars_doll_badge(), 'translate(420 150)'))
    s.add(dad_head(s, 300, 110, 'sleep', 38))
    s.add(book_open(370, 214, 0.9))
    save(s, 'ending_bed.svg')
    # the hug
    s = SVG(460, 440)
    s.add(path('M120 440 L140 200 Q230 160 320 200 L340 440 Z', s.lin(DAD_SHIRT[0], DAD_SHIRT[1]), OL, 4))
    s.add(dad_head(s, 250, 140, 'sleep', 42))
    s.add(path('M170 440 L180 300 Q220 280 260 300 L270 440 Z', s.lin(PAJ, PAJ_S), OL, 4))
    s.add(girl_head(s, 215, 262, 'closed', 'smile', 34))
    s.add(limb(140, 240, 270, 330, DAD_SHIRT[0], 24, 4, mid=(150, 330)))
    s.add(limb(320, 240, 200, 330, DAD_SHIRT[0], 24, 4, mid=(320, 330)))
    for a, b, r in ((60, 100, 26), (400, 80, 30), (420, 300, 20), (40, 320, 18)):
        s.add(path(heart_path(a, b, r), '#ff8cb8', OL, 3))
    save(s, 'ending_hug.svg')


def flow_screens():
    # the girl asleep in bed for the loading screen
    s = SVG(620, 360)
    s.add(ellipse(310, 330, 300, 26, '#000000', None, 0, 0.15))
    s.add(rect(20, 60, 52, 280, s.lin('#ffc9a0', '#f0a070'), 20, OL, 5))
    s.add(rect(550, 170, 52, 170, s.lin('#ffc9a0', '#f0a070'), 20, OL, 5))
    s.add(rect(50, 200, 520, 110, s.lin('#ffffff', '#e6e0ee'), 24, OL, 5))
    s.add(ellipse(140, 190, 70, 30, '#ffffff', OL, 4))
    s.add(girl_head(s, 140, 160, 'closed', 'smile', 34))
    s.add(path('M100 230 Q200 160 560 180 L560 260 L100 260 Z', s.lin('#c9a8f0', '#a782d9'), OL, 4))
    for x in range(220, 560, 60):
        s.add(poly(star_pts(x, 215, 10, 4), '#fff6a8', None, 0, 0.9))
    for i, (x, y, r) in enumerate(((250, 110, 18), (300, 70, 14), (340, 36, 10))):
        s.add(path('M%s %s L%s %s L%s %s L%s %s' % (f(x - r), f(y - r), f(x + r), f(y - r), f(x - r), f(y + r), f(x + r), f(y + r)), None, '#ffffff', 6))
    save(s, 'loading_bed.svg')
    # game over: the girl sitting on a cloud, a little sad, a fallen star beside her
    s = SVG(520, 420)
    s.add(path('M40 360 Q0 300 70 280 Q80 220 160 230 Q220 180 300 220 Q380 200 420 260 Q510 270 480 340 Q470 400 380 390 L120 390 Q40 400 40 360 Z', s.lin('#ffffff', '#e6dcf7'), OL, 5))
    s.add(path('M200 330 L210 230 Q250 210 290 230 L300 330 Z', s.lin(PAJ, PAJ_S), OL, 4))
    s.add(ellipse(225, 328, 26, 16, PAJ, OL, 4))
    s.add(ellipse(275, 328, 26, 16, PAJ, OL, 4))
    s.add(ellipse(200, 336, 10, 8, '#ff9fc4', OL, 3))
    s.add(ellipse(300, 336, 10, 8, '#ff9fc4', OL, 3))
    s.add(limb(214, 246, 232, 310, PAJ, 14, 4, mid=(196, 290)))
    s.add(limb(286, 246, 268, 310, PAJ, 14, 4, mid=(304, 290)))
    s.add(circle(240, 312, 11, SKIN, OL, 3))
    s.add(circle(262, 312, 11, SKIN, OL, 3))
    s.add(girl_head(s, 245, 180, 'closed', 'frown', 40))
    s.add(ellipse(270, 200, 4, 7, '#8fd0f6', OL, 2))
    s.add(g(poly(star_pts(400, 300, 34, 15), '#d9d2e6', OL, 4), 'rotate(25 400 300)'))
    s.add(path('M395 270 l-20 -30 M410 266 l6 -34', None, '#c9bfd8', 4))
    save(s, 'gameover_girl.svg')
    # the credits' title picture: the moon, a bed boat, the name drawn as a starry ribbon
    s = SVG(700, 360)
    s.add(path('M80 260 Q350 340 620 260 L590 310 Q350 370 110 310 Z', s.lin('#ffc9a0', '#f0a070'), OL, 5))
    s.add(path('M150 240 Q350 200 560 240 L560 270 Q350 300 150 270 Z', s.lin('#c9a8f0', '#a782d9'), OL, 4))
    s.add(girl_head(s, 200, 206, 'closed', 'smile', 34))
    s.add(g(chars_doll_badge(), 'translate(430 220)'))
    s.add(stars(20, 700, 180, 21, '#fff6c2', 9))
    save(s, 'credits_picture.svg')


def build():
    for w in WORLDS:
        world_background(w)
        world_background(w, False)
        puzzle_board(w)
        for i in range(8):
            piece(w, i)
    for kind in ('locked', 'open', 'doll', 'piece', 'both'):
        door(kind)
    for n in range(1, 9):
        plaque(n)
    round_button('button_back.svg', icon_back)
    round_button('button_home.svg', icon_home)
    round_button('button_worlds.svg', icon_worlds)
    round_button('button_retry.svg', icon_retry)
    bonus_door()
    night_sky()
    banner()
    fade_panel()
    bar()
    story()
    endings()
    flow_screens()


if __name__ == '__main__':
    build()
