#!/usr/bin/python3
"""The art of the boot screen, the main menu with its settings and reset question, and the
dream world selection: the Dreamhop logo, the title letters and balloon, buttons, settings
widgets, the four world pictures and their screens, padlocks and the keyboard focus ring.
Writes data/sprites/menus/.

Words drawn in pictures (the logo, the title letters) are the game's own font,
data/fonts/Comfortaa-Bold.ttf, turned into outlines with fontTools (Debian package
python3-fonttools; run with the system Python: /usr/bin/python3 tools/art/menus_front.py).
Every other menu text is drawn by the game in the player's language.
"""
import math, os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *

try:
    from fontTools.ttLib import TTFont
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.boundsPen import BoundsPen
except ImportError:
    sys.exit('menus_front.py needs fontTools: apt-get install python3-fonttools, then run it with /usr/bin/python3')

FONT = os.path.join(ROOT, '..', 'fonts', 'Comfortaa-Bold.ttf')
_font = None


def font():
    global _font
    if _font is None:
        _font = TTFont(FONT)
    return _font


def glyph(ch):
    """(svg path in font units, y up; advance; bounds) of one character."""
    f = font()
    name = f.getBestCmap()[ord(ch)]
    gs = f.getGlyphSet()
    pen = SVGPathPen(gs)
    gs[name].draw(pen)
    bp = BoundsPen(gs)
    gs[name].draw(bp)
    return pen.getCommands(), gs[name].width, bp.bounds


def word(s, text, x, baseline, cap, fill, outline=OL, ow=10, shadow=None):
    """Draws `text` with its left edge at x and the cap height `cap` (SVG units)."""
    k = cap / font()['OS/2'].sCapHeight
    out = []
    pen_x = 0
    for ch in text:
        d, adv, _ = glyph(ch)
        if d:
            t = 'translate(%s %s) scale(%s %s)' % (f(x + pen_x * k), f(baseline), f(k), f(-k))
            if shadow:
                out.append('<g transform="translate(0 %s)">' % f(cap * 0.07) + '<path d="%s" fill="%s" transform="%s"/>' % (d, shadow, t) + '</g>')
            out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" transform="%s"/>' % (d, outline, f(ow / k), t))
            out.append('<path d="%s" fill="%s" transform="%s"/>' % (d, fill, t))
        pen_x += adv
    s.add('\n'.join(out))
    return pen_x * k


def word_width(text, cap):
    k = cap / font()['OS/2'].sCapHeight
    return sum(glyph(ch)[1] for ch in text) * k


# ---------------------------------------------------------------- shared pieces

def cloud(cx, cy, w, fill='#ffffff', op=None, stroke=None):
    h = w * 0.42
    d = ('M%s %s ' % (f(cx - w / 2), f(cy + h / 2)) +
         'Q%s %s %s %s ' % (f(cx - w / 2), f(cy), f(cx - w * 0.3), f(cy)) +
         'Q%s %s %s %s ' % (f(cx - w * 0.25), f(cy - h * 0.7), f(cx - w * 0.02), f(cy - h * 0.5)) +
         'Q%s %s %s %s ' % (f(cx + w * 0.15), f(cy - h), f(cx + w * 0.3), f(cy - h * 0.2)) +
         'Q%s %s %s %s ' % (f(cx + w / 2), f(cy - h * 0.2), f(cx + w / 2), f(cy + h / 2)) + 'Z')
    return path(d, fill, stroke, 4 if stroke else 0, op)


def sparkle(x, y, r, fill='#fff6c8', op=0.9):
    return star(x, y, r, fill, None, ratio=0.35, op=op, rot=-90)


def pill(s, w, h, c1, c2, rim='#ffffff'):
    s.add(rect(4, 8, w - 8, h - 10, '#4a3b5c', (h - 10) / 2, None, op=0.18))
    s.add(rect(4, 3, w - 8, h - 12, s.lin(c1, c2), (h - 12) / 2, OL, 5))
    s.add(rect(14, 10, w - 28, (h - 12) * 0.36, rim, (h - 12) * 0.18, None, op=0.45))


def round_button(s, d, c1, c2):
    c = d / 2
    s.add(circle(c, c + 3, c - 5, '#4a3b5c', None, op=0.18))
    s.add(circle(c, c, c - 5, s.lin(c1, c2), OL, 5))
    s.add(ellipse(c - d * 0.12, c - d * 0.2, d * 0.22, d * 0.1, '#ffffff', None, op=0.5, rot=-20))


# ---------------------------------------------------------------- boot logo

def boot():
    s = SVG(2400, 1000)
    s.add(rect(0, 0, 2400, 1000, s.lin('#2d2a5a', '#8a78c8', stops=[(0, '#2d2a5a'), (0.6, '#6b5fae'), (1, '#c9a8e8')]), 0, None))
    rnd = random.Random(5)
    for _ in range(90):
        s.add(sparkle(rnd.uniform(0, 2400), rnd.uniform(0, 800), rnd.uniform(4, 12), '#fff6c8', rnd.uniform(0.4, 0.95)))
    for x, y, w in ((300, 880, 700), (1000, 930, 900), (1800, 890, 800), (2300, 940, 600)):
        s.add(cloud(x, y, w, '#e9ddff', 0.55))
    s.save('menus/boot_sky.svg')

    # The logo: a crescent moon asleep in a cloud, and the name.
    W, H = 1000, 520
    s = SVG(W, H)
    cx = W / 2
    for r, op in ((160, 0.08), (135, 0.1), (110, 0.14)):  # the moon's glow
        s.add(circle(cx - 20, 170, r, '#fff6c8', None, op=op))
    s.add(path('M%s 50 A120 120 0 1 0 %s 290 A150 150 0 0 1 %s 50 Z' % (f(cx + 40), f(cx + 40), f(cx + 40)), s.lin('#fff6b0', '#ffd86a'), OL, 6))
    s.add(path('M%s 172 q10 9 20 0' % f(cx - 76), None, OL, 5))   # a closed, sleeping eye
    s.add(circle(cx - 88, 206, 9, '#ffb3c8', None, op=0.8))
    s.add(path('M%s 230 q8 6 16 0' % f(cx - 60), None, OL, 4))
    for (x, y, z) in ((cx + 80, 120, 40), (cx + 122, 78, 28), (cx + 150, 44, 20)):
        s.add(path('M%s %s l%s 0 l-%s %s l%s 0' % (f(x), f(y), f(z), f(z), f(z), f(z)), None, '#ffffff', 7))
    s.add(cloud(cx - 10, 280, 420, '#ffffff', None, OL))
    s.add(sparkle(cx - 230, 90, 22)); s.add(sparkle(cx + 230, 200, 16)); s.add(sparkle(cx - 190, 250, 12))
    cap = 120
    tw = word_width('Dreamhop', cap)
    word(s, 'Dreamhop', cx - tw / 2, 490, cap, s.lin('#ffe3f0', '#ffb0d0'), OL, 12, shadow='#3a2f55')
    s.save('menus/logo.svg')


# ---------------------------------------------------------------- main menu

def menu_sky():
    s = SVG(2400, 1000)
    s.add(rect(0, 0, 2400, 1000, s.lin('#a9c4f2', '#ffe1ef', stops=[(0, '#9db8ef'), (0.55, '#c9c4f4'), (1, '#ffe1ef')]), 0, None))
    rnd = random.Random(8)
    for _ in range(40):
        s.add(sparkle(rnd.uniform(0, 2400), rnd.uniform(0, 520), rnd.uniform(5, 11), '#ffffff', rnd.uniform(0.5, 0.9)))
    s.add(path('M0 760 Q300 620 600 720 T1200 700 T1800 690 T2400 720 L2400 1000 L0 1000 Z', '#cfe9c9', OL, 4))
    s.add(path('M0 850 Q400 760 800 840 T1600 830 T2400 850 L2400 1000 L0 1000 Z', '#b3dea9', OL, 4))
    for x, y, w in ((220, 300, 360), (760, 200, 300), (1650, 260, 380), (2150, 160, 280), (1250, 420, 260)):
        s.add(cloud(x, y, w, '#ffffff', 0.85, '#b7acc9'))
    s.save('menus/menu_sky.svg')


LETTER_COLOURS = [('#ffd0e4', '#ff8fbf'), ('#fff2a8', '#ffc94a'), ('#c8f2c9', '#86d69c'), ('#e0d0ff', '#b391ee'),
                  ('#cbe9ff', '#7fc2f5'), ('#ffe0c4', '#ffa96b'), ('#ffd0e4', '#ff8fbf'), ('#c8f2c9', '#86d69c')]


def title():
    cap = 150
    for i, ch in enumerate('Dreamhop'):
        _, adv, b = glyph(ch)
        k = cap / font()['OS/2'].sCapHeight
        w = int(math.ceil(adv * k + 30))
        s = SVG(w, 240)
        c1, c2 = LETTER_COLOURS[i]
        word(s, ch, 15, 180, cap, s.lin(c1, c2), OL, 14, shadow='#4a3b5c')
        s.save('menus/title_%d.svg' % i)


def balloon():
    s = SVG(160, 260)
    s.add(path('M80 170 Q70 200 86 222 Q98 240 80 258', None, OL, 3))
    s.add(path('M80 8 C140 8 152 70 140 108 C128 146 96 168 80 172 C64 168 32 146 20 108 C8 70 20 8 80 8 Z',
               s.lin('#ffc2d6', '#f06a8e', 0, 0, 0.6, 1), OL, 5))
    s.add(path('M72 170 L88 170 L84 182 L76 182 Z', '#f06a8e', OL, 4))
    s.add(ellipse(52, 52, 14, 24, '#ffffff', None, op=0.55, rot=20))
    s.add(path('M58 96 q22 18 44 0', None, '#ffffff', 4, op=0.6))
    s.save('menus/balloon.svg')


BUTTONS = {
    'play': (520, 150, '#fff2a8', '#ffc94a'),
    'settings': (320, 110, '#e0d0ff', '#b391ee'),
    'reset': (320, 110, '#ffe0c4', '#ffa96b'),
    'quit': (320, 110, '#ffd0e4', '#ff8fbf'),
    'green': (360, 120, '#c8f2c9', '#86d69c'),
    'lavender': (300, 100, '#e0d0ff', '#b391ee'),
    'pink': (300, 100, '#ffd0e4', '#ff8fbf'),
    'link': (440, 70, '#ffffff', '#ece8f3'),
    'value': (360, 90, '#ffffff', '#ece8f3'),
}


def buttons():
    for name, (w, h, c1, c2) in BUTTONS.items():
        s = SVG(w, h)
        pill(s, w, h, c1, c2)
        s.save('menus/button_%s.svg' % name)
    # Small round buttons: quieter, louder, close.
    s = SVG(100, 100); round_button(s, 100, '#cbe9ff', '#7fc2f5'); s.add(rect(28, 44, 44, 12, '#ffffff', 6, OL, 3)); s.save('menus/button_minus.svg')
    s = SVG(100, 100); round_button(s, 100, '#cbe9ff', '#7fc2f5')
    s.add(path('M44 28 L56 28 L56 44 L72 44 L72 56 L56 56 L56 72 L44 72 L44 56 L28 56 L28 44 L44 44 Z', '#ffffff', OL, 3)); s.save('menus/button_plus.svg')
    s = SVG(100, 100); round_button(s, 100, '#ffd0e4', '#ff8fbf')
    s.add(path('M34 30 L50 46 L66 30 L72 36 L56 52 L72 68 L66 74 L50 58 L34 74 L28 68 L44 52 L28 36 Z', '#ffffff', OL, 3)); s.save('menus/button_close.svg')


def panel(name, w, h, c1, c2, deco=True):
    s = SVG(w, h)
    s.add(rect(10, 16, w - 20, h - 20, '#4a3b5c', 60, None, op=0.2))
    s.add(rect(10, 10, w - 20, h - 20, s.lin(c1, c2), 60, OL, 6))
    s.add(rect(30, 30, w - 60, h - 60, None, 44, '#ffffff', 4, op=0.8))
    if deco:
        rnd = random.Random(len(name))
        for _ in range(10):
            x, y = rnd.choice([(rnd.uniform(50, 120), rnd.uniform(50, h - 50)), (rnd.uniform(w - 120, w - 50), rnd.uniform(50, h - 50))])
            s.add(sparkle(x, y, rnd.uniform(8, 14), '#ffffff', 0.8))
    s.save('menus/%s.svg' % name)


# ---------------------------------------------------------------- dream worlds

def world_scene(s, world, x0, y0, w, h):
    """The picture of one world inside the rectangle (x0, y0, w, h)."""
    out = []
    X = lambda u: x0 + u * w
    Y = lambda v: y0 + v * h
    if world == 1:   # the meadow: hills, a sun, flowers
        out.append(rect(x0, y0, w, h, s.lin('#a9d4ff', '#e6f5ff'), 0, None))
        out.append(circle(X(0.75), Y(0.22), min(w, h) * 0.11, s.lin('#fff6b0', '#ffd86a'), OL, 4))
        out.append(cloud(X(0.3), Y(0.25), w * 0.4, '#ffffff', 0.9))
        out.append(path('M%s %s Q%s %s %s %s T%s %s L%s %s L%s %s Z' % (f(x0), f(Y(0.62)), f(X(0.25)), f(Y(0.42)), f(X(0.5)), f(Y(0.6)), f(X(1)), f(Y(0.55)), f(X(1)), f(Y(1)), f(x0), f(Y(1))), '#b3dea9', OL, 4))
        out.append(path('M%s %s Q%s %s %s %s L%s %s L%s %s Z' % (f(x0), f(Y(0.8)), f(X(0.5)), f(Y(0.66)), f(X(1)), f(Y(0.8)), f(X(1)), f(Y(1)), f(x0), f(Y(1))), '#86d69c', OL, 4))
        for u, c in ((0.2, '#ff8fbf'), (0.45, '#ffe36e'), (0.7, '#c9a8f0'), (0.85, '#ff8fbf')):
            out.append(circle(X(u), Y(0.88), w * 0.03, c, OL, 2.5))
    elif world == 3:  # the night forest: moon, pines, fireflies
        out.append(rect(x0, y0, w, h, s.lin('#3b3570', '#8a78c8'), 0, None))
        out.append(path('M%s %s A%s %s 0 1 0 %s %s A%s %s 0 0 1 %s %s Z' % (f(X(0.7)), f(Y(0.1)), f(w * 0.12), f(w * 0.12), f(X(0.7)), f(Y(0.1) + w * 0.24), f(w * 0.15), f(w * 0.15), f(X(0.7)), f(Y(0.1))), '#fff6b0', OL, 3))
        for u, hh in ((0.13, 0.5), (0.33, 0.62), (0.55, 0.48), (0.77, 0.6), (0.9, 0.42)):
            top = Y(1 - hh)
            half = min(0.1, u, 1 - u) * w
            out.append(poly([(X(u), top), (X(u) + half, Y(0.95)), (X(u) - half, Y(0.95))], '#5a9a7a', OL, 4))
        out.append(rect(x0, Y(0.92), w, h * 0.08, '#4a7a64', 0, None))
        rnd = random.Random(22)
        for _ in range(9):
            out.append(circle(X(rnd.uniform(0.05, 0.95)), Y(rnd.uniform(0.35, 0.85)), w * 0.015, '#fff39a', None, op=0.9))
    elif world == 2:  # the beach and the sea: waves, a fish, bubbles
        out.append(rect(x0, y0, w, h, s.lin('#bfe8ff', '#5fa8e0'), 0, None))
        out.append(path('M%s %s Q%s %s %s %s T%s %s T%s %s T%s %s L%s %s L%s %s Z' % (f(x0), f(Y(0.32)), f(X(0.12)), f(Y(0.26)), f(X(0.25)), f(Y(0.32)), f(X(0.5)), f(Y(0.32)), f(X(0.75)), f(Y(0.32)), f(X(1)), f(Y(0.32)), f(X(1)), f(Y(1)), f(x0), f(Y(1))), '#7cc4f0', OL, 4))
        fx, fy, fr = X(0.45), Y(0.6), w * 0.14
        out.append(ellipse(fx, fy, fr, fr * 0.62, s.lin('#ffe0c4', '#ffa96b'), OL, 4))
        out.append(poly([(fx + fr * 0.9, fy), (fx + fr * 1.6, fy - fr * 0.5), (fx + fr * 1.6, fy + fr * 0.5)], '#ffa96b', OL, 4))
        out.append(circle(fx - fr * 0.5, fy - fr * 0.12, fr * 0.12, OL, None))
        for u, v, r in ((0.2, 0.5, 0.03), (0.25, 0.42, 0.02), (0.78, 0.72, 0.025), (0.7, 0.5, 0.018)):
            out.append(circle(X(u), Y(v), w * r, '#ffffff', '#ffffff', 2, op=0.7))
        out.append(path('M%s %s Q%s %s %s %s' % (f(X(0.12)), f(Y(1)), f(X(0.05)), f(Y(0.8)), f(X(0.14)), f(Y(0.7))), None, '#5a9a7a', 8))
    else:  # the sky: clouds, a castle, balloons
        out.append(rect(x0, y0, w, h, s.lin('#ffd9ea', '#c9c4f4'), 0, None))
        out.append(cloud(X(0.5), Y(0.86), w * 0.96, '#ffffff', None, '#b7acc9'))
        bx, by = X(0.5), Y(0.5)
        out.append(rect(bx - w * 0.2, by, w * 0.4, h * 0.3, '#e0d0ff', 4, OL, 4))
        for u in (-0.2, 0.2):
            out.append(rect(bx + u * w - w * 0.07, by - h * 0.08, w * 0.14, h * 0.38, '#e0d0ff', 4, OL, 4))
            out.append(poly([(bx + u * w - w * 0.09, by - h * 0.08), (bx + u * w, by - h * 0.2), (bx + u * w + w * 0.09, by - h * 0.08)], '#ff8fbf', OL, 4))
        out.append(path('M%s %s L%s %s Q%s %s %s %s Z' % (f(bx - w * 0.06), f(by + h * 0.3), f(bx - w * 0.06), f(by + h * 0.18), f(bx), f(by + h * 0.1), f(bx + w * 0.06), f(by + h * 0.18)), '#b391ee', OL, 3))
        for u, v, c in ((0.15, 0.25, '#ffe36e'), (0.85, 0.3, '#86d69c')):
            out.append(ellipse(X(u), Y(v), w * 0.06, w * 0.075, c, OL, 3))
            out.append(line(X(u), Y(v) + w * 0.075, X(u), Y(v) + w * 0.17, OL, 2))
    return out


def worlds():
    W, H = 280, 360
    for n in range(1, 5):
        s = SVG(W, H)
        s.add(rect(8, 14, W - 16, H - 20, '#4a3b5c', 34, None, op=0.2))
        s.add(rect(8, 8, W - 16, H - 16, '#fffaf0', 34, OL, 6))
        for piece in world_scene(s, n, 26, 26, W - 52, H - 52):
            s.add(piece)
        s.add(rect(26, 26, W - 52, H - 52, None, 18, OL, 4))
        s.save('menus/world_%d.svg' % n)
        # The world's screen: a big picture on a panel.
        PW, PH = 1000, 720
        s = SVG(PW, PH)
        s.add(rect(10, 16, PW - 20, PH - 20, '#4a3b5c', 60, None, op=0.2))
        s.add(rect(10, 10, PW - 20, PH - 20, s.lin('#fffaf0', '#f3eafc'), 60, OL, 6))
        for piece in world_scene(s, n, 60, 120, PW - 120, 380):
            s.add(piece)
        s.add(rect(60, 120, PW - 120, 380, None, 24, OL, 5))
        s.save('menus/world_screen_%d.svg' % n)
    s = SVG(120, 150)
    s.add(path('M30 66 L30 44 Q30 12 60 12 Q90 12 90 44 L90 66', None, OL, 22))
    s.add(path('M30 66 L30 44 Q30 12 60 12 Q90 12 90 44 L90 66', None, '#cfc8da', 12))
    s.add(rect(14, 62, 92, 78, s.lin('#fff2a8', '#ffc94a'), 16, OL, 6))
    s.add(circle(60, 92, 10, OL, None))
    s.add(rect(55, 96, 10, 24, OL, 4, None))
    s.save('menus/padlock.svg')


def shade():
    # Stretched over the whole view behind a panel, so the menu under it steps back.
    s = SVG(100, 100)
    s.add(rect(0, 0, 100, 100, '#2d2a5a', 0, None, op=0.35))
    s.save('menus/shade.svg')


def focus_ring():
    # One world unit square, stretched over the focused entry: a soft glow with a bright rim.
    s = SVG(100, 100)
    s.add(rect(4, 4, 92, 92, '#fff6a8', 18, '#ffffff', 7, op=0.35))
    s.add(rect(4, 4, 92, 92, None, 18, '#ffd84a', 4))
    s.save('menus/focus_ring.svg')


# ---------------------------------------------------------------- maps
#
# The three scenes are written once by `menus_front.py --maps` and edited in Tiled after
# that (running it again overwrites the edits). The camera of a menu stands at world (0, 0),
# which is the bottom-left corner of the map; what it shows spans x -6.7..6.7 at 4:3 and
# -8.9..8.9 at 16:9, y -5..5. Panels are parked out of view and slide to (0, 0).

import json

SCENES = os.path.join(ROOT, '..', 'scenes')
MAP_H = 5  # tiles: world y = MAP_H - Tiled y / 100


class Map:
    def __init__(self, background):
        self.objects = []
        self.next_id = 1
        self.background = background

    def reserve(self):
        """An id for an object added later (with `oid`), so others can name it first."""
        self.next_id += 1
        return Ref(self.next_id - 1)

    def add(self, name, cls, at, size=None, props=None, oid=None):
        """An object at world `at`; with `size` (world units) it is a rectangle centred there."""
        if oid is None:
            oid = self.next_id
            self.next_id += 1
        o = {'id': oid, 'name': name, 'type': cls, 'rotation': 0, 'visible': True}
        if size:
            o.update({'x': round((at[0] - size[0] / 2) * 100, 2), 'y': round((MAP_H - at[1] - size[1] / 2) * 100, 2),
                      'width': round(size[0] * 100, 2), 'height': round(size[1] * 100, 2)})
        else:
            o.update({'point': True, 'x': round(at[0] * 100, 2), 'y': round((MAP_H - at[1]) * 100, 2), 'width': 0, 'height': 0})
        plist = []
        for k, v in (props or {}).items():
            if isinstance(v, Ref):
                plist.append({'name': k, 'type': 'object', 'value': v.id})
            elif isinstance(v, bool):
                plist.append({'name': k, 'type': 'bool', 'value': v})
            elif isinstance(v, int):
                plist.append({'name': k, 'type': 'int', 'value': v})
            elif isinstance(v, float):
                plist.append({'name': k, 'type': 'float', 'value': v})
            else:
                plist.append({'name': k, 'type': 'string', 'value': v})
        if plist:
            o['properties'] = plist
        self.objects.append(o)
        return Ref(oid)

    def sprite(self, name, file, at, size, order, props=None, cls=''):
        p = {'SpriteRenderer.sprite': 'sprites/menus/%s.svg' % file, 'SpriteRenderer.size': '%s, %s' % (f(size[0]), f(size[1])),
             'SpriteRenderer.sortingOrder': order}
        p.update(props or {})
        return self.add(name, cls, at, None, p)

    def button(self, name, template, at, size, sprite, msgid='', props=None, order=10, font=None):
        p = {'collider': 'trigger', 'SpriteRenderer.sprite': 'sprites/menus/%s.svg' % sprite,
             'SpriteRenderer.size': '%s, %s' % (f(size[0]), f(size[1])), 'SpriteRenderer.sortingOrder': order}
        if msgid:
            p['MenuLabel.msgid'] = msgid
        if font:
            p['GuiText.fontSize'] = font
        p.update(props or {})
        return self.add(name, template, at, size, p)

    def text(self, name, msgid, at, font=0.055, props=None):
        p = {'MenuLabel.msgid': msgid, 'GuiText.fontSize': font}
        p.update(props or {})
        return self.add(name, 'menu_text', at, None, p)

    def save(self, file):
        m = {'compressionlevel': -1, 'width': 9, 'height': MAP_H, 'infinite': False, 'orientation': 'orthogonal',
             'renderorder': 'right-down', 'tiledversion': '1.8.2', 'tilewidth': 100, 'tileheight': 100, 'type': 'map',
             'version': '1.8', 'backgroundcolor': self.background, 'nextlayerid': 2, 'nextobjectid': self.next_id,
             'tilesets': [],
             'layers': [{'id': 1, 'name': 'Menu', 'type': 'objectgroup', 'draworder': 'index', 'opacity': 1, 'visible': True,
                         'x': 0, 'y': 0, 'objects': self.objects}]}
        with open(os.path.join(SCENES, file), 'w') as fh:
            json.dump(m, fh, indent=1, ensure_ascii=False)
            fh.write('\n')


class Ref:
    def __init__(self, oid):
        self.id = oid


def shade_behind(m, panel, at):
    m.sprite('Shade', 'shade', at, (40, 20), 19, part(panel))


def part(panel, props=None):
    p = {'MenuPart.panel': panel}
    p.update(props or {})
    return p


def boot_map():
    m = Map('#2d2a5a')
    m.add('Main Camera', 'menu_camera', (0, 0))
    m.sprite('Sky', 'boot_sky', (0, 0), (24, 10), -10)
    m.sprite('Logo', 'logo', (0, 0.4), (10, 5.2), 10, cls='Logo')
    m.save('boot.tmj')


def title_letters(m, y):
    cap = 150
    k = cap / font()['OS/2'].sCapHeight
    widths = [(glyph(ch)[1] * k + 30) / 100 for ch in 'Dreamhop']
    advances = [glyph(ch)[1] * k / 100 for ch in 'Dreamhop']
    total = sum(advances)
    x = -total / 2 - 0.5
    for i, ch in enumerate('Dreamhop'):
        cx = x - 0.15 + widths[i] / 2
        m.sprite('Letter %s' % ch, 'title_%d' % i, (cx, y), (widths[i], 2.4), 5,
                 {'LetrasMenu.speed': 0.5, 'LetrasMenu.direction': i % 2 == 0}, cls='LetrasMenu')
        x += advances[i]
    return x


def main_menu_map():
    m = Map('#9db8ef')
    m.add('Main Camera', 'menu_camera', (0, 0))
    m.sprite('MenuPrincipal', 'menu_sky', (0, 0), (24, 10), -10, {'MenuPrincipal.background': 'sprites/menus/menu_sky.svg'}, cls='MenuPrincipal')
    right = title_letters(m, 2.7)
    m.sprite('Balao', 'balloon', (right + 0.75, 3.0), (1.6, 2.6), 6,
             {'BalaoMenu.moveX': 0.8, 'BalaoMenu.moveY': 0.8, 'BalaoMenu.direction': True, 'BalaoMenu.speed': 0.0}, cls='BalaoMenu')
    # Panels first, so the buttons that open them can name them.
    settings = m.sprite('SettingsScreen', 'settings_panel', (0, 20), (11, 8.6), 20)
    question = m.sprite('ResetQuestion', 'question_panel', (0, -20), (10.4, 5.4), 20)
    play = m.add('PlayButton', 'play_button', (0, -0.5), (5.2, 1.5), {'collider': 'trigger',
                 'SpriteRenderer.size': '5.2, 1.5'})
    m.button('SettingsButton', 'panel_button', (-3.4, -2.4), (3.2, 1.1), 'button_settings', 'Settings',
             {'MenuButton.screen': settings, 'MenuButton.button': 1})
    m.button('ResetButton', 'config_button', (0, -2.4), (3.2, 1.1), 'button_reset', 'Reset', {'ConfigButton.confirmScreen': question})
    m.button('QuitButton', 'quit_button', (3.4, -2.4), (3.2, 1.1), 'button_quit', 'Quit')
    m.button('PolicyButton', 'policy_button', (0, -3.95), (5.6, 0.7), 'button_link', 'Privacy policy', font=0.04)
    m.add('MenuFocus', 'menu_focus', (0, 0), None, {'MenuFocus.first': play})

    # The settings, parked above; MenuButton 3 parks it there again.
    oy = 20
    p = lambda x, y: (x, oy + y)
    shade_behind(m, settings, p(0, 0))
    m.text('SettingsTitle', 'Settings', p(0, 3.25), 0.075, part(settings))
    rows = [('Music', 'musicVolume', 'musicMuted', 1.9), ('Sounds', 'soundVolume', 'soundMuted', 0.65)]
    for caption, volume, mute, y in rows:
        m.text(caption + 'Caption', caption, p(-3.6, y), 0.055, part(settings))
        value = m.add(caption + 'Value', 'menu_text', p(0.1, y), None, part(settings, {'GuiText.fontSize': 0.055}))
        m.button(caption + 'Down', 'settings_volume', p(-1.45, y), (1.0, 1.0), 'button_minus', '',
                 part(settings, {'SettingsVolume.setting': volume, 'SettingsVolume.step': -0.1, 'SettingsVolume.valueLabel': value}), 21)
        m.button(caption + 'Up', 'settings_volume', p(1.65, y), (1.0, 1.0), 'button_plus', '',
                 part(settings, {'SettingsVolume.setting': volume, 'SettingsVolume.step': 0.1, 'SettingsVolume.valueLabel': value}), 21)
        mb = m.next_id
        m.button(caption + 'Mute', 'settings_toggle', p(3.75, y), (2.9, 0.9), 'button_value', '',
                 part(settings, {'SettingsToggle.setting': mute, 'SettingsToggle.caption': 'Mute', 'SettingsToggle.valueLabel': Ref(mb)}), 21, 0.04)
    fb = m.next_id
    m.button('FullscreenToggle', 'settings_toggle', p(0.1, -0.6), (2.6, 0.9), 'button_value', '',
             part(settings, {'SettingsToggle.setting': 'fullscreen', 'SettingsToggle.valueLabel': Ref(fb), 'SettingsToggle.row': Ref(fb)}), 21)
    # The caption hangs on the switch, so a phone (no fullscreen) hides both.
    m.text('FullscreenCaption', 'Fullscreen', p(-3.6, -0.6), 0.055, part(Ref(fb)))
    m.text('LanguageCaption', 'Language', p(-3.6, -1.85), 0.055, part(settings))
    lb = m.next_id
    m.button('LanguageButton', 'settings_language', p(1.25, -1.85), (5.0, 0.9), 'button_value', '',
             part(settings, {'SettingsLanguage.valueLabel': Ref(lb)}), 21, 0.045)
    m.button('SettingsPolicy', 'policy_button', p(-2.2, -3.2), (5.4, 0.8), 'button_link', 'Privacy policy', part(settings), 21, 0.04)
    m.button('Back', 'panel_button', p(3.2, -3.2), (2.6, 1.0), 'button_lavender', 'Back',
             part(settings, {'MenuButton.screen': settings, 'MenuButton.button': 3}), 21)

    # The reset question, parked below; MenuButton 4 parks it there again.
    q = lambda x, y: (x, -20 + y)
    shade_behind(m, question, q(0, 0))
    m.text('QuestionTitle', 'Erase all progress?', q(0, 1.4), 0.075, part(question))
    m.text('QuestionDetail', 'Lives, candies and every level start over.', q(0, 0.4), 0.038, part(question))
    m.button('YesErase', 'config_button', q(-2.3, -1.3), (3.8, 1.1), 'button_pink', 'Yes, erase',
             part(question, {'ConfigButton.confirmed': True}), 21, 0.05)
    m.button('Back', 'panel_button', q(2.3, -1.3), (3.8, 1.1), 'button_green', 'No',
             part(question, {'MenuButton.screen': question, 'MenuButton.button': 4}), 21)
    # The one banner of a run, on the menu only: never over play.
    m.add('Advert', 'AdsBanner', (0, 0))
    m.save('main_menu.tmj')


def world_select_map():
    m = Map('#9db8ef')
    m.add('Main Camera', 'menu_camera', (0, 0))
    m.sprite('Background', 'menu_sky', (0, 0), (24, 10), -10)
    selector = m.reserve()  # placed last, once the pictures and screens have ids
    m.text('Title', 'Choose a dream', (0, 3.95), 0.08)
    xs = [-4.65, -1.55, 1.55, 4.65]
    pictures, screens = [], []
    parking = [(-40, 0), (40, 0), (0, 20), (0, -20)]
    for n in range(1, 5):
        x = xs[n - 1]
        pictures.append(m.add('DreamWorld%d' % n, '', (x, 0.3), (2.8, 3.6),
                              {'collider': 'trigger', 'SpriteRenderer.sprite': 'sprites/menus/world_%d.svg' % n,
                               'SpriteRenderer.size': '2.8, 3.6', 'SpriteRenderer.sortingOrder': 5}))
        m.text('WorldName%d' % n, 'World %d' % n, (x, -1.95), 0.05)
        if n > 1:
            pid = m.next_id
            m.sprite('Cadeado%d' % n, 'padlock', (x, 0.4), (1.2, 1.5), 7,
                     {'DreamChoose.cadeado': Ref(pid), 'DreamChoose.firstLevel': 'level%d-1' % n}, cls='DreamChoose')
    m.button('Back', 'dw_select', (0, -3.7), (3.2, 1.1), 'button_lavender', 'Menu', {'DWSelect.DW': selector, 'DWSelect.dreamWorld': 0})
    for n in range(1, 5):
        px, py = parking[n - 1]
        scr = m.sprite('DreamScreen%d' % n, 'world_screen_%d' % n, (px, py), (10, 7.2), 20)
        screens.append(scr)
        w = lambda x, y: (px + x, py + y)
        shade_behind(m, scr, w(0, 0))
        m.text('ScreenName%d' % n, 'World %d' % n, w(0, 2.95), 0.075, part(scr))
        m.button('Enter%d' % n, 'dw_select', w(-2.2, -2.7), (3.6, 1.2), 'button_green', 'Enter',
                 part(scr, {'DWSelect.DW': selector, 'DWSelect.dreamWorld': n}), 21, 0.065)
        m.button('ScreenMenu%d' % n, 'dw_select', w(2.2, -2.7), (3.0, 1.0), 'button_lavender', 'Menu',
                 part(scr, {'DWSelect.DW': selector, 'DWSelect.dreamWorld': 0}), 21)
        m.button('Back', 'dw_select', w(4.3, 2.9), (0.9, 0.9), 'button_close', '',
                 part(scr, {'DWSelect.DW': selector, 'DWSelect.dreamWorld': 10 * n + 1}), 21)
    props = {'SelectDreamWorld.speed': 0.0, 'SelectDreamWorld.time': 0.0}
    for i in range(4):
        props['dreamWorld[%d]' % i] = pictures[i]
        props['dreamScreen[%d]' % i] = screens[i]
    m.add('SelectDreamWorld', 'SelectDreamWorld', (0, 0), None, props, oid=selector.id)
    m.add('MenuFocus', 'menu_focus', (0, 0), None, {'MenuFocus.first': pictures[0]})
    m.save('world_select.tmj')


def main():
    if '--maps' in sys.argv:
        boot_map()
        main_menu_map()
        world_select_map()
        return
    boot()
    menu_sky()
    title()
    balloon()
    buttons()
    panel('settings_panel', 1100, 860, '#fffaf0', '#f3eafc')
    panel('question_panel', 1040, 540, '#fff4f8', '#ffe1ef')
    worlds()
    shade()
    focus_ring()


if __name__ == '__main__':
    main()
