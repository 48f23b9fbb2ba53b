from common import *
import chars, things

def heart_slot(s, x, y, full):
    if full:
        return '\n'.join([path(heart_path(x, y, 19), s.lin('#ff9bb8', '#f06a8e', 0, 0, 0.3, 1), OL, 4), ellipse(x - 8, y - 7, 4, 2.6, '#ffd6e3', None, rot=-35)])
    return path(heart_path(x, y, 19), '#e6e0ee', OL, 4, op=0.9)

def hud():
    for n in range(4):
        s = SVG(150, 50)
        for k in range(3):
            s.add(heart_slot(s, 25 + 50 * k, 26, k < n))
        s.save('hud/hearts_%d.svg' % n)
    # lives: girl's face
    s = SVG(60, 60)
    s.add(g(chars.head(s, 28, 34, None, 'open', 'smile'), 'translate(33 32) scale(0.8) translate(-30 -34)'))
    s.save('hud/lives.svg')
    s = SVG(50, 50)
    s.add(g(things.candy(s, -10, '#ffd0e4', '#ff8fbf', '#ffb8d6', '#ffffff'), 'translate(2.5 2.5)'))
    s.save('hud/candy.svg')
    # doll icon
    for st in ('missing', 'taken'):
        s = SVG(50, 60)
        inner = things_doll(s)
        if st == 'missing':
            s.add(g(inner, 'translate(-5 -10) scale(1)', op=1).replace('fill="', 'fill-x="').replace('fill-x="none"', 'fill="none"'))
            s.body = [b.replace('fill-x="url', 'fill="#d8d2e0" data="url').replace('fill-x="#', 'fill="#d8d2e0" data="#') for b in s.body]
        else:
            s.add(g(inner, 'translate(-5 -10)'))
        s.save('hud/doll_%s.svg' % st)
    for st in ('missing', 'taken'):
        s = SVG(50, 50)
        inner = things_piece(s) if st == 'taken' else things_piece(s, '#dcd6e4', '#cfc8da')
        s.add(g(inner, 'translate(-5 -5) scale(1)'))
        s.save('hud/puzzle_%s.svg' % st)

def things_doll(s):
    # reuse the doll artwork by rendering the idle file body
    import re
    txt = open(ROOT + '/items/doll_idle_0.svg').read()
    defs = re.findall(r'<linearGradient.*?</linearGradient>', txt)
    body = txt.split('</defs>')[1].rsplit('</svg>', 1)[0]
    # rename gradient ids to avoid clashes
    for d in defs:
        gid = re.search(r'id="(\w+)"', d).group(1)
        nid = 'd' + gid
        s.defs.append(d.replace('id="%s"' % gid, 'id="%s"' % nid))
        body = body.replace('url(#%s)' % gid, 'url(#%s)' % nid)
    return body.replace('rotate(-5 30 40)', 'translate(0 0)').replace('<g transform="translate(0 0)">', '<g>')

def things_piece(s, c1='#c9a8f0', c2='#a782d9'):
    d = ('M12 16 L24 16 Q20 6 30 6 Q40 6 36 16 L48 16 L48 28 Q58 24 58 34 Q58 44 48 40 L48 52 '
         'L36 52 Q40 44 30 44 Q20 44 24 52 L12 52 L12 40 Q2 44 2 34 Q2 24 12 28 Z')
    out = [path(d, s.lin(c1, c2), OL, 3.5)]
    if c1 == '#c9a8f0':
        out.append(star(30, 32, 7, '#fff4a0', OL, 2, 0.45))
    return g(out, 'translate(25 25) scale(0.8) translate(-30 -30)') .replace('translate(25 25) scale(0.8) translate(-30 -30)', 'translate(5 5) translate(25 25) scale(0.8) translate(-30 -30)')

def button_base(s, W=120):
    c = W / 2
    return '\n'.join([circle(c, c, c - 6, '#ffffff', '#b7acc9', 6, op=0.92),
                      circle(c, c, c - 14, None, '#ece8f3', 4)])

def gui():
    ARROW = '#7a6a93'
    s = SVG(120, 120); s.add(button_base(s)); s.add(path('M40 60 L70 34 L70 48 Q86 48 86 60 Q86 72 70 72 L70 86 Z', ARROW, ARROW, 6)); s.save('gui/button_left.svg')
    s = SVG(120, 120); s.add(button_base(s)); s.add(path('M80 60 L50 34 L50 48 Q34 48 34 60 Q34 72 50 72 L50 86 Z', ARROW, ARROW, 6)); s.save('gui/button_right.svg')
    s = SVG(120, 120); s.add(button_base(s)); s.add(path('M60 30 L88 60 L72 60 L72 86 L48 86 L48 60 L32 60 Z', ARROW, ARROW, 6)); s.save('gui/button_jump.svg')
    s = SVG(120, 120); s.add(button_base(s))
    s.add(ellipse(60, 70, 19, 16, ARROW, None))
    for (x, y) in ((38, 46), (52, 36), (68, 36), (82, 46)):
        s.add(ellipse(x, y, 7, 8.5, ARROW, None))
    s.save('gui/button_attack.svg')
    s = SVG(120, 120); s.add(button_base(s)); s.add(rect(40, 36, 14, 48, ARROW, 5, None)); s.add(rect(66, 36, 14, 48, ARROW, 5, None)); s.save('gui/button_pause.svg')
    # pause panel with moon
    s = SVG(800, 500)
    s.add(rect(10, 10, 780, 480, s.lin('#8f86c9', '#c7a9e0'), 60, OL, 6))
    s.add(rect(34, 34, 732, 432, None, 44, '#e8dcff', 4))
    s.add(path('M460 120 A120 120 0 1 0 460 360 A150 150 0 0 1 460 120 Z', '#fff3b8', OL, 5))
    s.add(circle(372, 290, 7, '#f2d87c', None)); s.add(circle(380, 170, 6, '#f2d87c', None))
    s.add(path('M356 262 q8 7 16 0', None, OL, 4))
    s.add(path('M358 232 q6 5 12 0', None, OL, 4))
    import random
    rnd = random.Random(3)
    for k in range(14):
        x, y = rnd.uniform(80, 720), rnd.uniform(70, 430)
        if 260 < x < 520 and 100 < y < 380:
            continue
        s.add(star(x, y, rnd.uniform(8, 16), '#fff6c8', None, ratio=0.45, op=0.9))
    for (x, y, z) in ((600, 260, 46), (640, 200, 32), (670, 150, 22)):
        s.add(path('M%s %s l%s 0 l-%s %s l%s 0' % (f(x), f(y), f(z), f(z), f(z), f(z)), None, '#ffffff', 7))
    s.save('gui/pause_panel.svg')
    s = SVG(160, 160); s.add(circle(80, 80, 72, s.lin('#b9f0c4', '#86d69c'), OL, 6)); s.add(circle(80, 80, 60, None, '#e6fbe9', 4)); s.add(path('M62 46 L114 80 L62 114 Z', '#ffffff', OL, 6)); s.save('gui/button_continue.svg')
    s = SVG(160, 160); s.add(circle(80, 80, 72, s.lin('#ffc2d6', '#f593b4'), OL, 6)); s.add(circle(80, 80, 60, None, '#ffe6ef', 4))
    s.add(path('M54 120 L54 52 Q54 36 80 36 Q106 36 106 52 L106 120 Z', '#ffffff', OL, 6)); s.add(circle(94, 82, 5, OL, None)); s.add(line(44, 122, 116, 122, OL, 6))
    s.save('gui/button_leave.svg')
    # win panels
    def panel(s):
        s.add(rect(10, 10, 780, 480, s.lin('#bfe3ff', '#ffd9ea'), 60, OL, 6))
        s.add(rect(34, 34, 732, 432, None, 44, '#ffffff', 4))
        import random
        rnd = random.Random(11)
        cols = ['#ff9cc4', '#ffe36e', '#a9e5a0', '#c9a8f0', '#8fd0ff']
        for k in range(40):
            x, y = rnd.uniform(60, 740), rnd.uniform(50, 450)
            if 150 < x < 650 and 120 < y < 400:
                continue
            c = cols[k % 5]
            if k % 3 == 0:
                s.add(star(x, y, rnd.uniform(9, 15), c, OL, 3))
            else:
                s.add(rect(x, y, 14, 8, c, 3, None))
        # big ribbon-like star top centre
        s.add(path(rstar_path(400, 110, 62, 30), s.lin('#fff3a0', '#ffc94a'), OL, 5))
        s.add(circle(386, 108, 5, OL, None)); s.add(circle(414, 108, 5, OL, None)); s.add(path('M388 124 q12 10 24 0', None, OL, 4))
    def place(s, fname, cx, cy, sc):
        import re
        txt = open(ROOT + '/' + fname).read()
        vw = float(re.search(r'width="([\d.]+)"', txt).group(1)); vh = float(re.search(r'height="([\d.]+)"', txt).group(1))
        defs = re.findall(r'<(?:linear|radial)Gradient.*?</(?:linear|radial)Gradient>', txt)
        body = txt.split('</defs>')[1].rsplit('</svg>', 1)[0] if '</defs>' in txt else txt.split('>', 1)[1].rsplit('</svg>', 1)[0]
        for d in defs:
            gid = re.search(r'id="(\w+)"', d).group(1)
            nid = 'p%d%s' % (len(s.defs), gid)
            s.defs.append(d.replace('id="%s"' % gid, 'id="%s"' % nid))
            body = body.replace('url(#%s)' % gid, 'url(#%s)' % nid)
        s.add(g(body, 'translate(%s %s) scale(%s) translate(%s %s)' % (f(cx), f(cy), f(sc), f(-vw / 2), f(-vh / 2))))
    for nm, doll, pz in (('win_doll_puzzle', 1, 1), ('win_doll', 1, 0), ('win_none', 0, 0), ('win_puzzle', 0, 1)):
        s = SVG(800, 500); panel(s)
        place(s, 'girl/win_1.svg', 400, 300, 1.6)
        if doll:
            place(s, 'items/doll_idle_0.svg', 240, 320, 2.4)
        if pz:
            place(s, 'items/puzzle_idle_0.svg', 560, 320, 2.4)
        if not doll and not pz:
            for (x, y) in ((240, 320), (560, 320)):
                s.add(path(rstar_path(x, y, 40, 18), '#fff6c8', OL, 4))
        s.save('gui/%s.svg' % nm)

if __name__ == '__main__':
    hud(); gui()
