from common import *
import chars

W_ = '#ffffff'
def save(svg, rel): svg.save(rel)

def sparkles_ring(cx, cy, R, n, r, rot=0, col='#fff6a8', op=None):
    out = []
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        out.append(poly(star_pts(cx + R * math.cos(a), cy + R * math.sin(a), r, r * 0.32, 4), col, OL, 2, op))
    return '\n'.join(out)

def taken_frames(rel_prefix, W, H, draw, n=3):
    """draw(svg, scale, opacity) -> str; writes taken_0..n-1"""
    for i in range(n):
        svg = SVG(W, H)
        sc = 1.0 + 0.15 * (i + 1)
        op = 1.0 - 0.3 * (i + 0.5)
        inner = draw(svg)
        svg.add(g(inner, 'translate(%s %s) scale(%s) translate(%s %s)' % (f(W / 2), f(H / 2), f(sc * (0.9 if i else 1)), f(-W / 2), f(-H / 2)), op=max(op, 0.1)))
        R = min(W, H) * (0.25 + 0.1 * i)
        svg.add(sparkles_ring(W / 2, H / 2, R, 4 + i, min(W, H) * 0.1, rot=20 * i))
        svg.save('%s_%d.svg' % (rel_prefix, i))

# ---------- candy (light, for tinting)
def candy(svg, rot=0, c1='#ffffff', c2='#d9d9e3', wrap='#f2f2f6', swirl='#c9c9d6'):
    c = 22.5
    out = [poly([(c - 12, c), (c - 21, c - 8), (c - 19, c + 9)], wrap, OL, 3),
           poly([(c + 12, c), (c + 21, c - 8), (c + 19, c + 9)], wrap, OL, 3),
           circle(c, c, 11.5, svg.rad(c1, c2, 0.4, 0.35, 0.7), OL, 3),
           path('M%s %s q5 -5 10 0' % (f(c - 5), f(c + 3)), None, swirl, 2.5),
           circle(c - 4, c - 4, 2.8, '#ffffff', None)]
    return g(out, 'rotate(%s %s %s)' % (rot, c, c))

def items():
    for i, r in enumerate((0, 12)):
        s = SVG(45, 45); s.add(candy(s, r)); s.save('items/candy_idle_%d.svg' % i)
    taken_frames('items/candy_taken', 45, 45, lambda s: candy(s))
    # heart
    def heart(s, k=1.0):
        return '\n'.join([path(heart_path(25, 26, 20 * k), s.lin('#ff9bb8', '#f06a8e', 0, 0, 0.3, 1)),
                          ellipse(17, 19, 4.5, 3, '#ffd6e3', None, rot=-35)])
    for i, k in enumerate((1.0, 0.9)):
        s = SVG(50, 50); s.add(heart(s, k)); s.save('items/heart_idle_%d.svg' % i)
    taken_frames('items/heart_taken', 50, 50, heart)
    # star (extra life)
    def starp(s, rot=-90):
        return '\n'.join([path(rstar_path(30, 32, 26, 12.5, 5, rot), s.lin('#fff3a0', '#ffc94a'), OL, 4),
                          circle(25, 31, 2.4, OL, None), circle(35, 31, 2.4, OL, None),
                          path('M26 37 q4 4 8 0', None, OL, 2.2),
                          ellipse(20, 36, 2.5, 1.6, '#ff9fb4', None), ellipse(40, 36, 2.5, 1.6, '#ff9fb4', None)])
    for i, r in enumerate((-90, -84)):
        s = SVG(60, 60); s.add(starp(s, r)); s.save('items/star_idle_%d.svg' % i)
    taken_frames('items/star_taken', 60, 60, starp)
    # doll: rag doll with yarn hair and dress
    def doll(s):
        return '\n'.join([
            limb(22, 50, 14, 60, '#ffdcc8', 6), limb(38, 50, 46, 60, '#ffdcc8', 6),
            limb(26, 66, 25, 76, '#ffdcc8', 6), limb(34, 66, 35, 76, '#ffdcc8', 6),
            path('M20 44 L40 44 L47 70 L13 70 Z', s.lin('#ffb0cf', '#f08ab5'), OL, 3.5),
            path('M13 66 q4 5 8 0 q4 5 8 0 q4 5 9 0 q4 5 9 0', None, '#ffffff', 2.5),
            circle(30, 52, 2.2, '#ffffff', None), circle(30, 59, 2.2, '#ffffff', None),
            circle(30, 26, 19, '#e8945a', OL, 3.5),
            circle(30, 28, 14, '#ffe2d0', OL, 3),
            path('M16 22 q6 -10 14 -6 q8 -6 14 6 q-7 -4 -14 0 q-7 -4 -14 0 Z', '#e8945a', OL, 2.5),
            circle(25, 28, 2.4, OL, None), circle(35, 28, 2.4, OL, None),
            path('M27 34 q3 3 6 0', None, OL, 2),
            ellipse(21, 33, 2.4, 1.5, '#ff9fb4', None), ellipse(39, 33, 2.4, 1.5, '#ff9fb4', None),
            circle(13, 18, 5, '#8fd0ff', OL, 2.5), circle(47, 18, 5, '#8fd0ff', OL, 2.5)])
    for i in range(2):
        s = SVG(60, 80); s.add(g(doll(s), 'rotate(%s 30 40)' % (-5 + 10 * i))); s.save('items/doll_idle_%d.svg' % i)
    taken_frames('items/doll_taken', 60, 80, doll)
    # puzzle piece
    def piece(s, col='#c9a8f0', col2='#a782d9'):
        d = ('M12 16 L24 16 Q20 6 30 6 Q40 6 36 16 L48 16 L48 28 Q58 24 58 34 Q58 44 48 40 L48 52 '
             'L36 52 Q40 44 30 44 Q20 44 24 52 L12 52 L12 40 Q2 44 2 34 Q2 24 12 28 Z')
        return '\n'.join([path(d, s.lin(col, col2), OL, 3.5), star(30, 32, 7, '#fff4a0', OL, 2, 0.45),
                          path('M16 22 L16 30', None, '#e6d6ff', 3)])
    for i in range(2):
        s = SVG(60, 60); s.add(g(piece(s), 'rotate(%s 30 30)' % (-4 + 8 * i))); s.save('items/puzzle_idle_%d.svg' % i)
    taken_frames('items/puzzle_taken', 60, 60, piece)
    # animal form pickups: head tokens in a bubble
    def token(s, kind):
        out = []
        c = chars.COST[kind]
        cx, cy = 35, 37
        if kind == 'chicken':
            out.append(path('M28 19 q-3 -9 4 -8 q2 -8 8 -4 q6 -4 7 4 q2 4 -3 7 Z', '#ff6f6f', OL, 2.5))
            out.append(circle(cx, cy, 16, c['body'], OL, 3))
            out.append(path('M44 34 L56 38 L44 42 Z', '#ff9f45', OL, 2.5))
            out.append(path('M32 46 q4 4 8 0', None, '#ff6f6f', 3))
        if kind == 'cat':
            out.append(path('M22 30 L22 14 L33 23 Z', c['body'], OL, 2.5))
            out.append(path('M48 30 L49 14 L38 23 Z', c['body'], OL, 2.5))
            out.append(circle(cx, cy, 16, c['body'], OL, 3))
            out.append(path('M30 23 q2 4 0 8 M35 22 l0 7 M40 23 q-2 4 0 8', None, '#f0a05a', 2.5))
            out.append(path('M33 42 l2 2 l2 -2', None, OL, 2))
            out.append(path('M18 40 l-8 -1 M18 44 l-8 2 M52 40 l8 -1 M52 44 l8 2', None, OL, 1.8))
        if kind == 'bear':
            out.append(circle(22, 24, 7, c['body'], OL, 2.5)); out.append(circle(48, 24, 7, c['body'], OL, 2.5))
            out.append(circle(cx, cy, 16, c['body'], OL, 3))
            out.append(ellipse(35, 43, 7, 5, c['belly'], OL, 2))
            out.append(ellipse(35, 41, 2.5, 1.8, OL, None))
        out.append(circle(29, 35, 2.6, OL, None)); out.append(circle(41, 35, 2.6, OL, None))
        out.append(circle(29.8, 34.2, 0.9, '#ffffff', None)); out.append(circle(41.8, 34.2, 0.9, '#ffffff', None))
        out.append(ellipse(24, 42, 2.5, 1.6, '#ff9fb4', None)); out.append(ellipse(46, 42, 2.5, 1.6, '#ff9fb4', None))
        return '\n'.join(out)
    def bubble(s, shine=0):
        return '\n'.join([circle(35, 35, 32, '#e6f4ff', OL, 3, op=0.55), ])
    def bubble_hi(shine=0):
        return '\n'.join([path('M%s %s a24 24 0 0 1 %s %s' % (f(14 + shine), f(26 - shine), f(16 - shine), f(-16 - shine)), None, '#ffffff', 4),
                          circle(52 - shine, 52, 2.5, '#ffffff', None)])
    for kind, nm in (('chicken', 'chicken'), ('cat', 'cat'), ('bear', 'bear')):
        for i in range(2):
            s = SVG(70, 70)
            s.add(circle(35, 35, 32, '#e6f4ff', None, op=0.5))
            s.add(g(token(s, kind), 'translate(0 %s)' % (-1.5 + 3 * i)))
            s.add(circle(35, 35, 32, None, OL, 3))
            s.add(bubble_hi(2 * i))
            s.save('items/%s_token_idle_%d.svg' % (nm, i))
        # taken: bubble pops
        for i in range(3):
            s = SVG(70, 70)
            s.add(g(token(s, kind), 'translate(35 35) scale(%s) translate(-35 -35)' % f(1 + 0.12 * i), op=1 - 0.3 * i))
            for k in range(8):
                a = math.radians(k * 45 + 10 * i)
                r0 = 26 + 4 * i; r1 = r0 + 6
                s.add(line(35 + r0 * math.cos(a), 35 + r0 * math.sin(a), 35 + r1 * math.cos(a), 35 + r1 * math.sin(a), '#bfe2ff', 3.5))
            s.add(sparkles_ring(35, 35, 18 + 6 * i, 4, 5, 45 * i))
            s.save('items/%s_token_taken_%d.svg' % (nm, i))

# ---------- effects
def effects():
    # egg
    s = SVG(30, 30); s.add(ellipse(15, 15, 10, 12.5, s.lin('#ffffff', '#f1e6d6'), OL, 3, rot=20)); s.add(ellipse(11, 10, 2.5, 3.5, '#ffffff', None, rot=20)); s.save('effects/egg_fly_0.svg')
    s = SVG(30, 30); s.add(ellipse(15, 15, 10, 12.5, '#fbf5ec', OL, 3, rot=20)); s.add(path('M7 14 l4 3 l3 -4 l4 4 l3 -3 l3 3', None, OL, 2)); s.save('effects/egg_break_0.svg')
    s = SVG(30, 30)
    s.add(ellipse(15, 20, 9, 6, '#ffd34e', OL, 2.5))
    s.add(path('M3 14 q0 -10 8 -11 l0 5 l3 -3 l-1 9 Z', '#fbf5ec', OL, 2.5)); s.add(path('M27 16 q0 -9 -8 -10 l-1 5 l-3 -2 l2 8 Z', '#fbf5ec', OL, 2.5))
    s.save('effects/egg_break_1.svg')
    s = SVG(30, 30)
    s.add(path('M3 22 q2 -8 8 -5 q4 -6 9 -1 q7 -3 7 5 q1 5 -6 5 l-13 0 q-6 0 -5 -4 Z', '#fff7e8', OL, 2.5, op=0.8))
    s.add(circle(15, 20, 4.5, '#ffd34e', None, op=0.8)); s.add(sparkles_ring(15, 15, 12, 3, 3, 30))
    s.save('effects/egg_break_2.svg')
    # punch impact
    for i in range(2):
        s = SVG(60, 60)
        R1, R2 = (24, 12) if i == 0 else (28, 15)
        s.add(poly(star_pts(30, 30, R1, R2, 8, -90 + 11 * i), '#fff3a6', OL, 3.5))
        s.add(poly(star_pts(30, 30, R1 * 0.55, R2 * 0.6, 8, -80 + 11 * i), '#ffffff', None))
        s.save('effects/punch_%d.svg' % i)
    # dash streaks
    for i in range(2):
        s = SVG(100, 80)
        for k, (y, x0, x1) in enumerate(((18, 20, 80), (32, 6, 70), (46, 26, 92), (60, 12, 64))):
            o = 8 * i * (1 if k % 2 else -1)
            s.add(line(x0 + o, y, x1 + o, y, OL, 9, op=0.8)); s.add(line(x0 + o, y, x1 + o, y, '#ffffff' if k % 2 else '#fff1a8', 5))
        s.save('effects/dash_%d.svg' % i)
    # puff
    for i in range(4):
        s = SVG(100, 100)
        R = 14 + 9 * i; n = 7; op = 1 - 0.22 * i; r = 14 - 1.5 * i
        for k in range(n):
            a = math.radians(k * 360 / n + 15 * i)
            s.add(circle(50 + R * math.cos(a), 50 + R * math.sin(a), r, '#fdf6ff', OL, 3, op=op))
        if i < 2:
            s.add(circle(50, 50, 16 - 5 * i, '#ffffff', None, op=op))
        s.add(sparkles_ring(50, 50, R + 14, 3, 5, 30 * i, op=op))
        s.save('effects/puff_%d.svg' % i)
    # extra life sign: heart with a plus
    for i in range(2):
        s = SVG(60, 60)
        s.add(g([path(heart_path(26, 32, 19), s.lin('#ff9bb8', '#f06a8e', 0, 0, 0.3, 1)),
                 ellipse(19, 25, 4, 2.6, '#ffd6e3', None, rot=-35),
                 rect(41, 8, 7, 20, '#ffffff', 2, OL, 2.5), rect(34.5, 14.5, 20, 7, '#ffffff', 2, OL, 2.5),
                 rect(42.5, 9.5, 4, 17, '#ffffff', 1, None), ], 'translate(0 %s)' % (-4 * i), op=1 - 0.35 * i))
        s.save('effects/lifegain_%d.svg' % i)

# ---------- world pieces
GRASS = '#9edc8c'; GRASS_S = '#7cc47a'; DIRT = '#e3b98f'; DIRT_S = '#cf9f78'; DIRT_D = '#b98663'
def grass_top(s, left=False, right=False):
    out = [rect(-4, 20, 108, 84, DIRT, 0, None)]
    # pebbles spaced so they don't cross edges
    for (x, y, r) in ((22, 52, 5), (70, 70, 6), (46, 88, 4), (86, 42, 3.5)):
        out.append(ellipse(x, y, r * 1.3, r, DIRT_S, None))
    # grass band with scalloped bottom; periodic: starts/ends identically at x=0/100
    d = 'M-2 0 L102 0 L102 26 '
    for k in range(5, -1, -1):
        x = k * 20
        d += 'Q%s %s %s %s ' % (f(x + 10), f(36 if k % 2 else 32), f(x), f(26))
    d += 'L-2 26 Z'
    out.append(path(d, s.lin(GRASS, GRASS_S), None))
    out.append(path('M-2 26 ' + ' '.join('Q%s %s %s %s' % (f(k * 20 + 10), f(36 if k % 2 else 32), f(k * 20 + 20), '26') for k in range(5)) + ' L102 26', None, OL, 3))
    out.append(line(-2, 2, 102, 2, OL, 4))
    for x in (12, 40, 64, 88):
        out.append(path('M%s 12 q2 -5 4 0 q2 -5 4 0' % f(x - 4), None, '#c8f0b2', 2.5))
    out.append(circle(30, 9, 3, '#ffb8d6', None)); out.append(circle(78, 13, 2.5, '#ffffff', None))
    return '\n'.join(out)

def tiles():
    s = SVG(100, 100); s.add(grass_top(s)); s.save('world/ground_top.svg')
    s = SVG(100, 100)
    s.add(rect(-2, -2, 104, 104, DIRT, 0, None))
    for (x, y, r) in ((20, 22, 5), (68, 40, 6), (40, 70, 4.5), (86, 84, 3.5), (10, 60, 3)):
        s.add(ellipse(x, y, r * 1.3, r, DIRT_S, None))
    s.add(circle(55, 15, 2, DIRT_D, None)); s.add(circle(28, 90, 2, DIRT_D, None))
    s.save('world/ground_fill.svg')
    for side in ('left', 'right'):
        s = SVG(100, 100)
        inner = [grass_top(s),
                 # rounded edge: cover the outer strip with a curved outline
                 ]
        body = g(inner)
        # edge: draw the tile, then carve the corner by drawing an outline shape
        s.add(body)
        s.add(path('M-4 -4 L30 -4 Q4 0 6 30 L6 104 L-4 104 Z', '#ffffff', None, op=0.0))
        s.add(path('M30 -1 Q6 0 6 30 L6 101', None, OL, 4))
        s.add(path('M-4 -4 L30 -4 L30 -1 Q6 0 6 30 L6 104 L-4 104 Z', None, None))
        txt = s.text()
        s.body = []
        # mask the outside by painting nothing: we rebuild with a clean shape instead
        s.defs = []
        lg = s.lin(GRASS, GRASS_S)
        parts = []
        parts.append(path('M30 0 L104 0 L104 104 L6 104 L6 30 Q6 0 30 0 Z', DIRT, None))
        for (x, y, r) in ((30, 56, 5), (70, 70, 6), (46, 88, 4), (86, 42, 3.5)):
            parts.append(ellipse(x, y, r * 1.3, r, DIRT_S, None))
        d = 'M30 0 L102 0 L102 26 '
        for k in range(5, 0, -1):
            x = k * 20
            d += 'Q%s %s %s %s ' % (f(x - 10), f(36 if k % 2 else 32), f(x - 20), '26')
        d = 'M30 0 L102 0 L102 26 Q90 32 80 26 Q70 36 60 26 Q50 32 40 26 Q30 36 20 28 Q8 26 6 34 L6 30 Q6 0 30 0 Z'
        parts.append(path(d, lg, None))
        parts.append(path('M102 26 Q90 32 80 26 Q70 36 60 26 Q50 32 40 26 Q30 36 20 28 Q10 26 7 34', None, OL, 3))
        parts.append(path('M102 2 L30 2 Q8 2 8 30 L8 102', None, OL, 4))
        for x in (40, 64, 88):
            parts.append(path('M%s 12 q2 -5 4 0 q2 -5 4 0' % f(x - 4), None, '#c8f0b2', 2.5))
        parts.append(circle(78, 13, 2.5, '#ffffff', None))
        tr = 'translate(100 0) scale(-1 1)' if side == 'right' else None
        s.add(g(parts, tr))
        s.save('world/ground_%s.svg' % side)
    # wall block: soft lilac stone with rounded bevel
    s = SVG(100, 100)
    s.add(rect(4, 4, 92, 92, s.lin('#d9c8f2', '#b9a2de'), 14, OL, 4))
    s.add(path('M16 14 L78 14', None, '#f0e6ff', 5))
    s.add(path('M14 50 L86 50 M50 50 L50 86 M32 14 L32 50 M70 14 L70 50', None, '#a48cc9', 3))
    s.add(star(82, 82, 5, '#fff4a0', None, ratio=0.45))
    s.save('world/wall.svg')
    # cloud platform pieces 100x40
    def cloudpiece(kind):
        s = SVG(100, 40)
        fill = s.lin('#ffffff', '#e3dcf5')
        if kind == 'middle':
            d = 'M-2 10 Q25 0 50 8 Q75 0 102 10 L102 30 Q75 38 50 32 Q25 38 -2 30 Z'
            s.add(path(d, fill, None))
            s.add(path('M-2 10 Q25 0 50 8 Q75 0 102 10', None, OL, 4))
            s.add(path('M-2 30 Q25 38 50 32 Q75 38 102 30', None, OL, 4))
        else:
            d = 'M102 10 Q75 0 50 8 Q30 2 16 8 Q2 12 4 22 Q4 34 20 33 Q35 38 50 32 Q75 38 102 30 Z'
            s.add(path(d, fill, None))
            s.add(path('M102 10 Q75 0 50 8 Q30 2 16 8 Q2 12 4 22 Q4 34 20 33 Q35 38 50 32 Q75 38 102 30', None, OL, 4))
            if kind == 'right':
                s.body = [g(s.body, 'translate(100 0) scale(-1 1)')]
        s.add(path('M20 14 Q35 9 50 13' if kind != 'right' else 'M50 13 Q65 9 80 14', None, '#ffffff', 4))
        s.add(ellipse(30 if kind != 'right' else 70, 24, 4, 2, '#ffd6e8', None, op=0.9))
        s.save('world/platform_%s.svg' % kind)
    for k in ('left', 'middle', 'right'):
        cloudpiece(k)
    # mushroom 120x100
    for i, sq in enumerate((1.0, 0.8)):
        s = SVG(120, 100)
        base = 97
        ch = 48 * sq
        s.add(path('M46 %s L44 %s Q60 %s 76 %s L74 %s Z' % (f(base - 36 * sq), f(base - 2), f(base + 3), f(base - 2), f(base - 36 * sq)), '#fff3e2', OL, 4))
        s.add(ellipse(52, base - 18 * sq, 2.5, 3.5, OL, None)); s.add(ellipse(66, base - 18 * sq, 2.5, 3.5, OL, None))
        s.add(path('M55 %s q4 4 8 0' % f(base - 11 * sq), None, OL, 2.2))
        top = base - 30 * sq - ch
        w = 56 / sq ** 0.5
        s.add(path('M%s %s Q%s %s 60 %s Q%s %s %s %s Q60 %s %s %s Z' % (f(60 - w), f(base - 30 * sq), f(60 - w), f(top), f(top),
                   f(60 + w), f(top), f(60 + w), f(base - 30 * sq), f(base - 22 * sq), f(60 - w), f(base - 30 * sq)),
                   s.lin('#ff9cc4', '#ef77a8'), OL, 4))
        for (x, y, r) in ((40, 0.45, 7), (62, 0.2, 8), (82, 0.5, 6), (55, 0.62, 4)):
            s.add(ellipse(x if sq == 1 else 60 + (x - 60) / sq ** 0.5, top + y * (ch + 10), r, r * 0.8 * sq, '#ffffff', None))
        s.save('world/mushroom_%d.svg' % i)
    # checkpoint flag 60x140
    for st in ('down', 'up'):
        s = SVG(60, 140)
        s.add(ellipse(22, 134, 14, 4, '#9edc8c', OL, 3))
        s.add(rect(18, 14, 7, 120, '#f4ecff', 3, OL, 3.5))
        s.add(circle(21.5, 12, 6, '#ffd34e', OL, 3))
        if st == 'up':
            s.add(path('M25 20 Q40 14 56 22 Q48 30 56 40 Q40 34 25 42 Z', s.lin('#ff9cc4', '#ef77a8'), OL, 3.5))
            s.add(star(39, 30, 6, '#fff4a0', OL, 2))
        else:
            s.add(path('M25 98 Q36 94 46 100 Q40 108 46 116 Q36 112 25 118 Z', '#c9bedb', OL, 3.5))
        s.save('world/checkpoint_%s.svg' % st)
    # exit door / portal 120x200
    for i in range(2):
        s = SVG(120, 200)
        s.add(path('M14 196 L14 62 Q14 10 60 10 Q106 10 106 62 L106 196 Z', s.lin('#c5a6ee', '#9a78d1'), OL, 4))
        s.add(path('M28 196 L28 66 Q28 26 60 26 Q92 26 92 66 L92 196 Z', s.rad('#fff8d8', '#b88ee8', 0.5, 0.45, 0.6), OL, 3.5))
        for k in range(6):
            a = math.radians(k * 60 + 30 * i)
            s.add(star(60 + 20 * math.cos(a), 110 + 40 * math.sin(a), 5 + (k % 2) * 2, '#fffbe0', None, ratio=0.4))
        s.add(path('M40 %s q20 -14 40 0' % f(90 + 6 * i), None, '#ffffff', 3, op=0.8))
        s.add(circle(60, 18 if i else 17, 7, '#fff4a0', OL, 3))
        s.add(rect(8, 188, 104, 10, '#9edc8c', 5, OL, 3))
        s.save('world/door_%d.svg' % i)

# ---------- background
def backgrounds():
    def cloud(s, W, H, pts):
        """pts: x positions of the bump joints along y=base-12, with radius per bump"""
        base = H - 6
        yb = base - 14
        xs = [p[0] for p in pts]
        d = 'M%s %s ' % (f(xs[0]), f(yb))
        for i in range(1, len(pts)):
            r = pts[i][1]
            d += 'A%s %s 0 0 1 %s %s ' % (f(r), f(r), f(xs[i]), f(yb))
        L, R = xs[0], xs[-1]
        d += 'Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (f(R + 6), f(base), f(R - 12), f(base), f(L + 12), f(base), f(L - 6), f(base), f(L), f(yb))
        fill = s.lin('#ffffff', '#ece6fb', 0, 0.4, 0, 1)
        return [path(d, fill, OL, 4), path('M%s %s L%s %s' % (f(L + 16), f(base - 6), f(R - 16), f(base - 6)), None, '#e0d8f6', 4)]
    for nm, W, H, b in (('cloud_0', 300, 120, [(20, 0), (90, 38), (170, 46), (240, 40), (282, 22)]),
                        ('cloud_1', 240, 100, [(16, 0), (80, 33), (160, 42), (224, 33)]),
                        ('cloud_2', 400, 140, [(20, 0), (90, 36), (190, 52), (290, 52), (360, 36), (384, 14)])):
        s = SVG(W, H)
        for o in cloud(s, W, H, b):
            s.add(o)
        s.save('background/%s.svg' % nm)
    # hills: periodic silhouettes (the curve starts and ends at the same height and slope)
    def hills(W, H, amps, col1, col2, dots):
        s = SVG(W, H)
        N = 80
        pts = []
        for k in range(N + 1):
            x = W * k / N
            y = H * 0.45
            for (a, n, ph) in amps:
                y -= a * math.cos(2 * math.pi * n * k / N + ph)
            pts.append((x, y))
        d = 'M-2 %s ' % f(H + 2) + 'L-2 %s ' % f(pts[0][1]) + ' '.join('L%s %s' % (f(x), f(y)) for x, y in pts) + ' L%s %s L%s %s Z' % (f(W + 2), f(pts[-1][1]), f(W + 2), f(H + 2))
        s.add(path(d, s.lin(col1, col2), None))
        s.add(path('M-2 %s ' % f(pts[0][1]) + ' '.join('L%s %s' % (f(x), f(y)) for x, y in pts) + ' L%s %s' % (f(W + 2), f(pts[-1][1])), None, OL, 4, op=0.5))
        for (fx, col, r) in dots:
            k = int(fx * N)
            x, y = pts[k]
            s.add(circle(x, y + 26, r, col, None, op=0.8))
        return s
    hills(1000, 300, [(60, 2, 0.0), (30, 3, 1.3), (14, 7, 0.4)], '#a8e09a', '#86c98a',
          [(0.12, '#ffc2dc', 6), (0.3, '#ffffff', 5), (0.55, '#ffe79a', 6), (0.78, '#ffc2dc', 5)]).save('background/hills_near.svg')
    hills(1200, 350, [(80, 2, 0.9), (40, 3, 2.1), (18, 5, 0.2)], '#cdeed3', '#b8dcd8', []).save('background/hills_far.svg')
    # sky band 1000x600, seamless: stars placed away from the edges, gradient vertical only
    s = SVG(1000, 600)
    s.add(rect(-2, -2, 1004, 604, s.lin('#a9c8f5', '#ffe2f0'), 0, None))
    import random
    rnd = random.Random(7)
    for k in range(26):
        x = rnd.uniform(30, 970); y = rnd.uniform(20, 320); r = rnd.uniform(3, 7)
        s.add(poly(star_pts(x, y, r, r * 0.35, 4), '#ffffff', None, op=rnd.uniform(0.5, 0.9)))
    for (x, y, w) in ((200, 420, 140), (620, 380, 180), (880, 470, 110)):
        s.add(ellipse(x, y, w, 16, '#ffffff', None, op=0.35))
    s.add(circle(800, 110, 38, '#fff7d6', None, op=0.9)); s.add(circle(815, 100, 34, '#c4dcff', None, op=0.9))
    s.save('background/sky.svg')

# ---------- enemies
def rat_frames():
    BODY = '#b7a9cf'; BODY_S = '#9a8bb6'; PINK = '#ffb3c7'
    def rat(s, step, dead=False):
        out = []
        if dead:
            out.append(path('M20 52 Q6 50 4 40', None, OL, 7)); out.append(path('M20 52 Q6 50 4 40', None, PINK, 3))
            out.append(ellipse(52, 48, 38, 10, s.lin(BODY, BODY_S), OL, 4))
            out.append(ellipse(70, 38, 9, 6, BODY, OL, 3))
            for x in (62, 76):
                out.append(line(x - 3, 45, x + 3, 51, OL, 2.5)); out.append(line(x + 3, 45, x - 3, 51, OL, 2.5))
            out.append(circle(90, 49, 3.5, PINK, OL, 2))
            out.append(sparkles_ring(55, 24, 16, 3, 5, 0, '#ffe79a'))
            return '\n'.join(out)
        b = -2 if step % 2 else 0
        tail = 'M22 %s Q2 %s 8 %s' % (f(40 + b), f(44), f(22 + (4 if step % 2 else -2)))
        out.append(path(tail, None, OL, 7)); out.append(path(tail, None, PINK, 3))
        fx = [(36, 48), (68, 56)] if step % 2 == 0 else [(42, 54), (62, 50)]
        for (a, c2) in fx:
            out.append(ellipse(a, 55, 6, 4, PINK, OL, 2.5))
        out.append(path('M18 %s Q18 %s 52 %s Q80 %s 94 %s Q96 %s 88 %s Q70 %s 50 %s Q26 %s 18 %s Z' % (
            f(44 + b), f(16 + b), f(16 + b), f(16 + b), f(38 + b), f(44 + b), f(46 + b), f(54 + b), f(54 + b), f(54 + b), f(44 + b)),
            s.lin(BODY, BODY_S), OL, 4))
        out.append(ellipse(50, 42 + b, 14, 7, '#e2daf0', None))
        out.append(circle(62, 15 + b, 10, BODY, OL, 3.5)); out.append(circle(62, 15 + b, 5, PINK, None))
        out.append(ellipse(76, 28 + b, 4.2, 5.5, OL, None)); out.append(circle(77.5, 26 + b, 1.6, '#ffffff', None))
        out.append(circle(95, 39 + b, 4, PINK, OL, 2))
        out.append(path('M86 %s l10 -4 M86 %s l10 2' % (f(44 + b), f(46 + b)), None, OL, 1.6))
        out.append(path('M80 %s q3 3 6 0' % f(46 + b), None, OL, 2))
        return '\n'.join(out)
    for i in range(4):
        s = SVG(100, 60); s.add(rat(s, i)); s.save('rat/walk_%d.svg' % i)
    s = SVG(100, 60); s.add(rat(s, 0, True)); s.save('rat/dead_0.svg')

def bee_frames():
    def bee(s, i, dead=False):
        out = []
        b = -2 if i else 0
        if not dead:
            out.append(ellipse(42, 14 + b, 13, 9 if i else 12, '#ffffff', OL, 3, op=0.85, rot=-25 if i else -10))
            out.append(ellipse(56, 12 + b, 11, 8 if i else 11, '#ffffff', OL, 3, op=0.85, rot=20 if i else 10))
        y = 36 + b if not dead else 44
        out.append(path('M14 %s L4 %s L14 %s Z' % (f(y - 4), f(y), f(y + 4)), '#6b5a80', OL, 2.5))
        out.append(ellipse(46, y, 34, 18, s.lin('#ffe36e', '#f5c23e'), OL, 4))
        for x in (34, 50):
            out.append(path('M%s %s Q%s %s %s %s' % (f(x), f(y - 17), f(x + 4), f(y), f(x), f(y + 17)), None, '#6b5a80', 7))
        out.append(circle(78, y - 4, 14, '#ffe9a0', OL, 3.5))
        out.append(path('M74 %s q-4 -12 -10 -14 M82 %s q2 -12 8 -14' % (f(y - 16), f(y - 16)), None, OL, 2.5))
        out.append(circle(64, y - 30, 3, '#6b5a80', None)); out.append(circle(90, y - 30, 3, '#6b5a80', None))
        if dead:
            for x in (76, 86):
                out.append(line(x - 3, y - 8, x + 3, y - 2, OL, 2.5)); out.append(line(x + 3, y - 8, x - 3, y - 2, OL, 2.5))
        else:
            out.append(ellipse(82, y - 6, 3.5, 4.5, OL, None)); out.append(circle(83, y - 8, 1.4, '#ffffff', None))
            out.append(path('M80 %s q4 4 8 0' % f(y + 2), None, OL, 2))
        out.append(ellipse(74, y + 2, 2.8, 1.8, '#ff9fb4', None))
        return '\n'.join(out)
    for i in range(2):
        s = SVG(100, 60); s.add(bee(s, i)); s.save('bee/walk_%d.svg' % i)
    s = SVG(100, 60); s.add(g(bee(s, 0, True), 'translate(0 6) scale(1 0.85)')); s.add(sparkles_ring(50, 14, 12, 3, 5, 0, '#ffe79a')); s.save('bee/dead_0.svg')

def snake_frames():
    GR = '#9ddc9a'; GS = '#77bf7c'
    def snake(s, i, dead=False):
        out = []
        if dead:
            d = 'M8 52 Q30 46 50 52 Q70 58 84 50'
        elif i == 0:
            d = 'M8 50 Q22 36 36 48 Q50 60 62 46 Q70 36 76 30'
        else:
            d = 'M8 46 Q22 56 36 46 Q50 36 62 48 Q70 54 76 32'
        out.append(path(d, None, OL, 20)); out.append(path(d, None, GR, 12))
        out.append(path(d, None, '#c8f0b2', 3))
        hx, hy = (84, 46) if dead else (80, 26)
        out.append(ellipse(hx, hy, 14, 11, s.lin(GR, GS), OL, 3.5))
        if dead:
            for x in (80, 90):
                out.append(line(x - 3, hy - 6, x + 3, hy, OL, 2.5)); out.append(line(x + 3, hy - 6, x - 3, hy, OL, 2.5))
            out.append(sparkles_ring(60, 22, 14, 3, 5, 0, '#ffe79a'))
        else:
            out.append(ellipse(84, hy - 3, 3.5, 4.5, OL, None)); out.append(circle(85, hy - 5, 1.4, '#ffffff', None))
            out.append(path('M%s %s l6 0 l2 -2 M%s %s l2 2' % (f(hx + 12), f(hy + 4), f(hx + 18), f(hy + 4)), None, '#ff6f8f', 2))
            out.append(ellipse(78, hy + 4, 2.6, 1.6, '#ff9fb4', None))
        return '\n'.join(out)
    for i in range(2):
        s = SVG(100, 60); s.add(snake(s, i)); s.save('snake/walk_%d.svg' % i)
    s = SVG(100, 60); s.add(snake(s, 0, True)); s.save('snake/dead_0.svg')

if __name__ == '__main__':
    items(); effects(); tiles(); backgrounds(); rat_frames(); bee_frames(); snake_frames()
