import json, math, os
import os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'sprites')
OL = '#4a3b5c'
SW = 4

def f(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s

class SVG:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.gid = 0
    def add(self, s):
        self.body.append(s)
    def lin(self, c1, c2, x1=0, y1=0, x2=0, y2=1, stops=None):
        self.gid += 1
        gid = 'g%d' % self.gid
        st = stops or [(0, c1), (1, c2)]
        s = ''.join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in st)
        self.defs.append('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>' % (gid, f(x1 * 100), f(y1 * 100), f(x2 * 100), f(y2 * 100), s))
        return 'url(#%s)' % gid
    def rad(self, c1, c2, cx=0.5, cy=0.5, r=0.5, stops=None):
        self.gid += 1
        gid = 'g%d' % self.gid
        st = stops or [(0, c1), (1, c2)]
        s = ''.join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in st)
        self.defs.append('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">%s</radialGradient>' % (gid, f(cx * 100), f(cy * 100), f(r * 100), s))
        return 'url(#%s)' % gid
    def text(self):
        d = '<defs>%s</defs>\n' % ''.join(self.defs) if self.defs else ''
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %s %s" width="%s" height="%s">\n%s%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, d, '\n'.join(self.body)))
    def save(self, rel):
        p = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, 'w') as fh:
            fh.write(self.text())

def attrs(fill=None, stroke=OL, sw=SW, op=None, extra=''):
    a = []
    a.append('fill="%s"' % (fill if fill else 'none'))
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw)))
    if op is not None:
        a.append('opacity="%s"' % f(op))
    if extra:
        a.append(extra)
    return ' '.join(a)

def circle(x, y, r, fill, stroke=OL, sw=SW, op=None):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(x), f(y), f(r), attrs(fill, stroke, sw, op))

def ellipse(x, y, rx, ry, fill, stroke=OL, sw=SW, op=None, rot=0):
    t = ' transform="rotate(%s %s %s)"' % (f(rot), f(x), f(y)) if rot else ''
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s%s/>' % (f(x), f(y), f(rx), f(ry), attrs(fill, stroke, sw, op), t)

def rect(x, y, w, h, fill, rx=0, stroke=OL, sw=SW, op=None):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s" %s/>' % (f(x), f(y), f(w), f(h), f(rx), f(rx), attrs(fill, stroke, sw, op))

def path(d, fill, stroke=OL, sw=SW, op=None):
    return '<path d="%s" %s/>' % (d, attrs(fill, stroke, sw, op))

def poly(pts, fill, stroke=OL, sw=SW, op=None):
    d = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + ' Z'
    return path(d, fill, stroke, sw, op)

def line(x1, y1, x2, y2, color=OL, w=SW, op=None):
    return path('M%s %s L%s %s' % (f(x1), f(y1), f(x2), f(y2)), None, color, w, op)

def limb(x1, y1, x2, y2, fill, w=8, ow=SW, mid=None):
    """thick outlined limb from (x1,y1) to (x2,y2)"""
    if mid:
        d = 'M%s %s Q%s %s %s %s' % (f(x1), f(y1), f(mid[0]), f(mid[1]), f(x2), f(y2))
    else:
        d = 'M%s %s L%s %s' % (f(x1), f(y1), f(x2), f(y2))
    return path(d, None, OL, w + 2 * ow) + '\n' + path(d, None, fill, w)

def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

def star(cx, cy, r1, fill, stroke=OL, sw=SW, ratio=0.5, op=None, rot=-90):
    return poly(star_pts(cx, cy, r1, r1 * ratio, rot=rot), fill, stroke, sw, op)

def rstar_path(cx, cy, r1, r2, n=5, rot=-90):
    """star with rounded points using quadratic curves"""
    pts = star_pts(cx, cy, r1, r2, n, rot)
    d = ''
    m = len(pts)
    for i in range(m):
        p0 = pts[i - 1]; p1 = pts[i]; p2 = pts[(i + 1) % m]
        a = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2)
        b = ((p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2)
        d += ('M' if i == 0 else 'L') + '%s %s Q%s %s %s %s ' % (f(a[0]), f(a[1]), f(p1[0]), f(p1[1]), f(b[0]), f(b[1]))
    return d + 'Z'

def heart_path(cx, cy, s):
    """heart centred near (cx,cy), s = half width"""
    k = s
    return ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        f(cx), f(cy + 0.9 * k),
        f(cx - 0.35 * k), f(cy + 0.6 * k), f(cx - 1.0 * k), f(cy + 0.2 * k), f(cx - 1.0 * k), f(cy - 0.3 * k),
        f(cx - 1.0 * k), f(cy - 0.95 * k), f(cx - 0.2 * k), f(cy - 1.05 * k), f(cx), f(cy - 0.5 * k),
        f(cx + 0.2 * k), f(cy - 1.05 * k), f(cx + 1.0 * k), f(cy - 0.95 * k), f(cx + 1.0 * k), f(cy - 0.3 * k),
        f(cx + 1.0 * k), f(cy + 0.2 * k), f(cx + 0.35 * k), f(cy + 0.6 * k), f(cx), f(cy + 0.9 * k)))

def cloud_path(x0, x1, ybase, bumps, h):
    """cloud: flat-ish bottom from x0 to x1 at ybase, bumps = list of (relx, r)"""
    d = 'M%s %s ' % (f(x0), f(ybase))
    prev = x0
    for (rx, r) in bumps:
        x = x0 + rx * (x1 - x0)
        d += 'A%s %s 0 0 1 %s %s ' % (f(r), f(r), f(x), f(ybase - 0))
    return d

def g(content, transform=None, op=None):
    a = ''
    if transform:
        a += ' transform="%s"' % transform
    if op is not None:
        a += ' opacity="%s"' % f(op)
    return '<g%s>\n%s\n</g>' % (a, content if isinstance(content, str) else '\n'.join(content))

def pol(cx, cy, ang, L):
    a = math.radians(ang)
    return cx + L * math.sin(a), cy + L * math.cos(a)


def write_props_tileset(path, name, tiles):
    """A level's own props tileset: one tile per (image path under sprites/, width, height,
    sortingOrder), written as Tiled writes it."""
    entries = [{"id": i, "image": f"../sprites/{image}.svg", "imageheight": h, "imagewidth": w,
                "properties": [{"name": "sortingOrder", "type": "int", "value": order}]}
               for i, (image, w, h, order) in enumerate(tiles)]
    ts = {"columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1}, "margin": 0,
          "name": name, "spacing": 0, "tilecount": len(entries), "tiledversion": "1.8.2",
          "tileheight": max(t[2] for t in tiles), "tilewidth": max(t[1] for t in tiles), "tiles": entries,
          "type": "tileset", "version": "1.8"}
    with open(path, 'w', encoding='utf-8') as fh:
        json.dump(ts, fh, indent=1)
        fh.write('\n')


def wave_edge(width, y, amp, n):
    """A path along a wavy top edge from the left to the right of a picture, n crests `amp`
    high (the troughs 0.6 of that): the surface of water."""
    step = width / n
    d = 'M0 %s' % f(y)
    for k in range(n):
        x0 = k * step
        d += ' Q%s %s %s %s' % (f(x0 + step / 4), f(y - amp), f(x0 + step / 2), f(y))
        d += ' Q%s %s %s %s' % (f(x0 + step * 3 / 4), f(y + amp * 0.6), f(x0 + step), f(y))
    return d


def write_checkpoint_controller(name, folder):
    """A look's checkpoint controller `name`: its picture `folder`/checkpoint_down.svg until
    the girl passes it, then `folder`/checkpoint_up.svg (the checkpoint's "Raised")."""
    anim = {'parameters': ['Raised'],
            'clips': {'down': {'frames': [f'{folder}/checkpoint_down.svg'], 'fps': 1, 'loop': True},
                      'raised': {'frames': [f'{folder}/checkpoint_up.svg'], 'fps': 1, 'loop': True}},
            'rules': [{'if': {'Raised': True}, 'clip': 'raised'}, {'clip': 'down'}]}
    with open(os.path.join(ROOT, '..', 'animations', name + '.json'), 'w', encoding='utf-8') as fh:
        json.dump(anim, fh, indent=2)
        fh.write('\n')
