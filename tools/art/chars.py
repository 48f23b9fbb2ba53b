from common import *

SKIN = '#ffdcc8'; SKIN_S = '#f6c1a8'; CHEEK = '#ff9fb4'
HAIR = '#8b5a3c'; HAIR_S = '#6f4531'; BOW = '#ff8cb8'; BOW_S = '#e86a9c'
EYE = '#3b2c4d'

COST = {
    None: dict(body='#aad6f6', shade='#82b8e6', limb='#aad6f6', hand=SKIN, foot='#ff9fc4', W=90),
    'chicken': dict(body='#ffe36e', shade='#f5c23e', limb='#ffe36e', hand='#fff8e8', foot='#ff9f45', belly='#fffaf0', W=120),
    'cat': dict(body='#b9b4c6', shade='#958fa8', limb='#b9b4c6', hand='#e9e6f0', foot='#e9e6f0', belly='#eceaf2', W=120),
    'bear': dict(body='#b07a52', shade='#8d5c3c', limb='#b07a52', hand='#8d5c3c', foot='#8d5c3c', belly='#e8c49a', W=120),
}

def eyes(svg, cx, cy, kind, look=0):
    ex = [cx + 6, cx + 20]
    out = []
    for i, x in enumerate(ex):
        if kind == 'open':
            out.append(ellipse(x + look, cy, 4.6, 6.6, EYE, None))
            out.append(circle(x + look + 1.5, cy - 2.6, 1.9, '#ffffff', None))
            out.append(circle(x + look - 1.2, cy + 2.6, 0.9, '#ffffff', None))
        elif kind == 'blink':
            out.append(path('M%s %s Q%s %s %s %s' % (f(x - 4.5), f(cy + 1), f(x), f(cy + 4.5), f(x + 4.5), f(cy + 1)), None, EYE, 2.6))
        elif kind == 'happy':
            out.append(path('M%s %s Q%s %s %s %s' % (f(x - 4.5), f(cy + 2), f(x), f(cy - 5), f(x + 4.5), f(cy + 2)), None, EYE, 2.8))
        elif kind == 'hurt':
            d = 1 if i == 0 else -1
            out.append(path('M%s %s L%s %s L%s %s' % (f(x - 4 * d), f(cy - 4), f(x + 3 * d), f(cy), f(x - 4 * d), f(cy + 4)), None, EYE, 2.8))
        elif kind == 'dead':
            out.append(line(x - 3.8, cy - 3.8, x + 3.8, cy + 3.8, EYE, 2.8))
            out.append(line(x + 3.8, cy - 3.8, x - 3.8, cy + 3.8, EYE, 2.8))
        elif kind == 'fierce':
            out.append(ellipse(x + look, cy + 1, 4.4, 5.6, EYE, None))
            out.append(circle(x + look + 1.5, cy - 1.4, 1.7, '#ffffff', None))
            out.append(line(x - 5, cy - 9 + (2 if i == 0 else -1) * 1.2, x + 5, cy - 7 + (0 if i == 0 else -2), EYE, 2.4))
    return '\n'.join(out)

def mouth(cx, cy, kind):
    x = cx + 14
    if kind == 'smile':
        return path('M%s %s Q%s %s %s %s' % (f(x - 4), f(cy), f(x), f(cy + 4), f(x + 4), f(cy)), None, EYE, 2.4)
    if kind == 'open':
        return path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(x - 5), f(cy - 1), f(x), f(cy - 1.5), f(x + 5), f(cy - 1), f(x), f(cy + 8), f(x - 5), f(cy - 1)), '#d9576f', EYE, 2.2)
    if kind == 'o':
        return ellipse(x, cy + 2, 3, 3.8, '#d9576f', EYE, 2.2)
    if kind == 'frown':
        return path('M%s %s Q%s %s %s %s' % (f(x - 4), f(cy + 3), f(x), f(cy - 1), f(x + 4), f(cy + 3)), None, EYE, 2.4)
    if kind == 'wavy':
        return path('M%s %s q2 -3 4 0 q2 3 4 0' % (f(x - 4), f(cy + 2)), None, EYE, 2.2)
    return ''

def head(svg, cx, cy, costume, face, mouthk, bowtilt=0):
    """cy = head centre"""
    out = []
    c = COST[costume]
    if costume is None:
        # ponytail + back hair
        out.append(ellipse(cx - 27, cy + 8, 10, 16, HAIR, rot=25 + bowtilt))
        out.append(circle(cx, cy - 1, 30, HAIR))
        out.append(circle(cx + 3, cy + 3, 26, SKIN))
        # bangs
        out.append(path('M%s %s C%s %s %s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(cx - 28), f(cy + 4), f(cx - 30), f(cy - 34), f(cx + 34), f(cy - 36), f(cx + 30), f(cy + 4),
            f(cx + 26), f(cy - 10), f(cx + 17), f(cy - 6),
            f(cx + 12), f(cy - 14), f(cx + 4), f(cy - 6),
            f(cx - 4), f(cy - 15), f(cx - 12), f(cy - 3),
            f(cx - 18), f(cy - 10), f(cx - 28), f(cy + 4)), HAIR))
        out.append(path('M%s %s Q%s %s %s %s' % (f(cx - 12), f(cy - 22), f(cx), f(cy - 27), f(cx + 12), f(cy - 23)), None, '#a8744f', 3))
        # bow on the top-back
        bx, by = cx - 12, cy - 27
        bw = g([path('M%s %s L%s %s L%s %s Z' % (f(bx), f(by), f(bx - 15), f(by - 10), f(bx - 13), f(by + 9)), BOW),
                path('M%s %s L%s %s L%s %s Z' % (f(bx), f(by), f(bx + 14), f(by - 12), f(bx + 14), f(by + 7)), BOW),
                circle(bx, by, 4.5, BOW_S)], 'rotate(%s %s %s)' % (f(-15 + bowtilt), f(bx), f(by)))
        out.append(bw)
    else:
        # ears behind hood
        if costume == 'cat':
            for ex, rot in ((cx - 17, -20), (cx + 12, 18)):
                out.append(path('M%s %s L%s %s L%s %s Z' % (f(ex - 11), f(cy - 18), f(ex + (-6 if rot < 0 else 6)), f(cy - 44), f(ex + 11), f(cy - 22)), c['body']))
                out.append(path('M%s %s L%s %s L%s %s Z' % (f(ex - 5), f(cy - 23), f(ex + (-5 if rot < 0 else 5)), f(cy - 37), f(ex + 5), f(cy - 25)), '#ffb3c7', None))
        if costume == 'bear':
            for ex in (cx - 22, cx + 18):
                out.append(circle(ex, cy - 25, 11, c['body']))
                out.append(circle(ex, cy - 24, 5.5, c['belly'], None))
        if costume == 'chicken':
            out.append(path('M%s %s q-4 -14 6 -12 q2 -12 12 -6 q8 -8 12 4 q4 6 -4 10 Z' % (f(cx - 12), f(cy - 26)), '#ff6f6f'))
        out.append(circle(cx, cy, 33, svg.lin(c['body'], c['shade'], 0.3, 0, 0.7, 1)))
        if costume == 'cat':
            for k in (-10, 0, 10):
                out.append(path('M%s %s q3 7 0 13' % (f(cx - 26 + k * 0.2), f(cy - 14 + k)), None, '#f0a05a', 4))
            out.append(path('M%s %s q2 6 6 9' % (f(cx - 4), f(cy - 32)), None, '#f0a05a', 4))
            out.append(path('M%s %s q-2 6 -6 9' % (f(cx + 8), f(cy - 32)), None, '#f0a05a', 4))
        # face opening
        out.append(ellipse(cx + 6, cy + 5, 23, 22, SKIN))
        # little bangs peeking
        out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(cx - 15), f(cy - 4), f(cx - 8), f(cy - 20), f(cx + 8), f(cy - 17),
            f(cx + 20), f(cy - 17), f(cx + 27), f(cy - 4),
            f(cx + 20), f(cy - 10), f(cx + 12), f(cy - 6),
            f(cx + 2), f(cy - 12), f(cx - 15), f(cy - 4)), HAIR, OL, 3))
        if costume == 'chicken':
            # beak on the hood brim
            out.append(path('M%s %s L%s %s L%s %s Z' % (f(cx + 26), f(cy - 16), f(cx + 40), f(cy - 12), f(cx + 27), f(cy - 6)), '#ff9f45', OL, 3))
            out.append(circle(cx + 18, cy - 21, 2.6, EYE, None))
    ecx, ecy = cx + (2 if costume is None else 5), cy + 6
    out.append(eyes(svg, ecx, ecy, face))
    out.append(ellipse(ecx + 1, ecy + 10, 4.5, 2.6, CHEEK, None, op=0.8))
    out.append(ellipse(ecx + 23, ecy + 9, 3, 2.4, CHEEK, None, op=0.8))
    out.append(mouth(ecx, ecy + 12, mouthk))
    return '\n'.join(out)

def torso(svg, cx, top, costume):
    c = COST[costume]
    out = []
    b = top
    d = ('M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % (
        f(cx - 12), f(b), f(cx + 12), f(b), f(cx + 19), f(b), f(cx + 19), f(b + 10), f(cx + 21), f(b + 31),
        f(cx + 21), f(b + 38), f(cx + 14), f(b + 38), f(cx - 14), f(b + 38), f(cx - 21), f(b + 38), f(cx - 21), f(b + 31),
        f(cx - 19), f(b + 10), f(cx - 19), f(b), f(cx - 12), f(b)))
    out.append(path(d, svg.lin(c['body'], c['shade'], 0.6, 0, 0, 1)))
    if costume is None:
        out.append(path('M%s %s L%s %s L%s %s' % (f(cx - 8), f(b + 1), f(cx), f(b + 9), f(cx + 8), f(b + 1)), '#e8f4ff', OL, 3))
        for (sx, sy, r) in ((-9, 18, 4.2), (8, 24, 3.6), (-3, 31, 3.2), (12, 12, 3)):
            out.append(star(cx + sx, b + sy, r, '#fff4a0', None, ratio=0.45))
        out.append(line(cx - 19, b + 29, cx + 20, b + 29, '#82b8e6', 2.5))
    else:
        out.append(ellipse(cx + 3, b + 22, 11, 13, c['belly'], None))
        if costume == 'cat':
            for k in (8, 17, 26):
                out.append(path('M%s %s q5 3 9 0' % (f(cx - 19), f(b + k)), None, '#f0a05a', 4))
        if costume == 'bear':
            for k in (0,):
                out.append(circle(cx + 3, b + 10, 2.2, '#8d5c3c', None))
        if costume == 'chicken':
            out.append(path('M%s %s l4 5 l4 -5 l4 5 l4 -5' % (f(cx - 5), f(b + 34)), None, '#f5c23e', 2.5))
    return '\n'.join(out)

def tail(svg, cx, hip, costume, wag=0):
    c = COST[costume]
    if costume == 'cat':
        d = 'M%s %s Q%s %s %s %s' % (f(cx - 15), f(hip - 4), f(cx - 42), f(hip - 2 + wag), f(cx - 38), f(hip - 32 + wag))
        return '\n'.join([path(d, None, OL, 17), path(d, None, c['body'], 9),
                          circle(cx - 38, hip - 33 + wag, 6, '#f0a05a')])
    if costume == 'chicken':
        return '\n'.join([ellipse(cx - 24, hip - 16 + wag * 0.3, 8, 14, '#fffaf0', rot=-40),
                          ellipse(cx - 27, hip - 6 + wag * 0.3, 7, 12, '#fffaf0', rot=-65)])
    if costume == 'bear':
        return circle(cx - 21, hip - 8, 7, c['body'])
    return ''

def hand(cx, cy, costume, big=False):
    c = COST[costume]
    r = 5.5 if not big else 9
    if costume == 'bear':
        r = 7 if not big else 11
        return circle(cx, cy, r, c['hand']) + '\n' + circle(cx, cy + 1, r * 0.45, '#e8c49a', None)
    if costume == 'chicken':
        return ellipse(cx, cy, r + 1, r - 0.5, c['hand'])
    return circle(cx, cy, r, c['hand'])

def arm(svg, sx, sy, ang, costume, L=20, big=False, hold=None):
    c = COST[costume]
    hx, hy = pol(sx, sy, ang, L)
    mx, my = pol(sx, sy, ang, L * 0.55)
    out = [limb(sx, sy, hx, hy, c['limb'], 8.5)]
    if costume == 'chicken':
        # feather fringe
        fx, fy = pol(sx, sy, ang - 25, L * 0.7)
        out.append(ellipse((fx + mx) / 2, (fy + my) / 2, 5, 3, '#fffaf0', OL, 2.5, rot=-ang))
    out.append(hand(hx, hy, costume, big))
    if hold == 'egg':
        out.append(ellipse(hx + 2, hy - 6, 6, 7.5, '#fffaf0'))
    return '\n'.join(out)

def leg(svg, hx, hy, ang, costume, L=21):
    c = COST[costume]
    fx, fy = pol(hx, hy, ang, L)
    out = [limb(hx, hy, fx, fy, c['limb'], 9.5)]
    out.append(ellipse(fx + 3, fy + 1, 7.5, 5, c['foot']))
    if costume == 'chicken':
        out[-1] = path('M%s %s l10 2 l-4 3 l4 2 l-11 1 Z' % (f(fx - 3), f(fy - 1)), c['foot'], OL, 3)
    return '\n'.join(out)

def player(costume, name, bob=0, lean=0, armF=20, armB=-20, legF=5, legB=-5, face='open', mouthk='smile',
           hold=None, fist=False, extra=None, rot_all=0, tailwag=0, lift=0, hairwag=0, armL=20, shift=0):
    c = COST[costume]
    W = c['W']
    svg = SVG(W, 150)
    cx = W / 2 + (4 if costume else 0) + shift
    ground = 146 - lift
    hip = ground - 22
    top = hip - 36 + bob
    parts = []
    if extra and extra[0] == 'behind':
        parts.append(extra[1])
    parts.append(tail(svg, cx, hip, costume, tailwag))
    upper_back = arm(svg, cx - 9, top + 7, armB, costume, armL)
    legs = [leg(svg, cx - 7, hip, legB, costume), leg(svg, cx + 7, hip, legF, costume)]
    upper = [torso(svg, cx, top, costume), head(svg, cx, top - 27, costume, face, mouthk, hairwag)]
    front = arm(svg, cx + 11, top + 8, armF, costume, armL, big=fist, hold=hold)
    parts.append(g(upper_back, 'rotate(%s %s %s)' % (f(lean), f(cx), f(hip))))
    parts.extend(legs)
    parts.append(g(upper + [front], 'rotate(%s %s %s)' % (f(lean), f(cx), f(hip))))
    if extra and extra[0] == 'front':
        parts.append(extra[1])
    content = '\n'.join(parts)
    if rot_all:
        content = g(content, 'rotate(%s %s %s)' % (f(rot_all), f(W / 2), f(75)))
    svg.add(content)
    svg.save(name)

def sparkle(x, y, r, col='#fff6a8'):
    return poly(star_pts(x, y, r, r * 0.3, 4), col, OL, 2.5)

def all_poses(costume, grp):
    # stand
    player(costume, grp + '/stand_0.svg', bob=0, armF=12, armB=-12)
    player(costume, grp + '/stand_1.svg', bob=1.5, armF=15, armB=-15, face='open', tailwag=4)
    # run
    player(costume, grp + '/run_0.svg', bob=0, lean=8, armF=-45, armB=45, legF=40, legB=-35, mouthk='open', hairwag=8)
    player(costume, grp + '/run_1.svg', bob=-2, lean=8, armF=0, armB=5, legF=10, legB=-10, lift=3, mouthk='open', tailwag=5, hairwag=14)
    player(costume, grp + '/run_2.svg', bob=0, lean=8, armF=45, armB=-45, legF=-35, legB=40, mouthk='open', hairwag=8)
    player(costume, grp + '/run_3.svg', bob=-2, lean=8, armF=5, armB=0, legF=-10, legB=10, lift=3, mouthk='open', tailwag=5, hairwag=14)
    # jump
    player(costume, grp + '/jump_0.svg', lean=4, armF=125, armB=-140, legF=30, legB=-15, lift=6, mouthk='open', hairwag=-10, tailwag=-6)
    player(costume, grp + '/jump_1.svg', lean=0, armF=100, armB=-100, legF=10, legB=-20, lift=4, mouthk='o', hairwag=-18, tailwag=-10)
    # hurt / dead
    player(costume, grp + '/hurt_0.svg', lean=-14, shift=5, armF=100, armB=-120, legF=25, legB=-10, face='hurt', mouthk='wavy',
           extra=('front', '\n'.join([sparkle(c_(costume, 18), 20, 7), sparkle(c_(costume, 72), 14, 5)])))
    player(costume, grp + '/dead_0.svg', lean=0, armF=70, armB=-70, legF=25, legB=-25, face='dead', mouthk='o',
           extra=('front', '\n'.join([sparkle(c_(costume, 14), 12, 6, '#ffd36e'), sparkle(c_(costume, 50), 4, 5, '#ffb3d0'), sparkle(c_(costume, 80), 14, 6, '#c9b6ff')])))
    # win
    player(costume, grp + '/win_0.svg', armF=115, armL=22, armB=-20, legF=8, legB=-8, face='happy', mouthk='open',
           extra=('front', sparkle(c_(costume, 78), 18, 7)))
    player(costume, grp + '/win_1.svg', bob=-1, lift=5, armF=125, armL=22, armB=-125, legF=20, legB=-20, face='happy', mouthk='open',
           extra=('front', '\n'.join([sparkle(c_(costume, 15), 22, 6, '#ffb3d0'), sparkle(c_(costume, 82), 12, 7)])))

def c_(costume, pct):
    return COST[costume]['W'] * pct / 100

def streaks(W, x0, y0, n=3, length=30, col='#ffffff'):
    out = []
    for i in range(n):
        y = y0 + i * 14
        x = x0 - (i % 2) * 8
        out.append(line(x - length, y, x, y, OL, 8))
        out.append(line(x - length, y, x, y, col, 4))
    return '\n'.join(out)

def build():
    all_poses(None, 'girl')
    all_poses('chicken', 'chicken')
    all_poses('cat', 'cat')
    all_poses('bear', 'bear')
    # chicken throw
    player('chicken', 'chicken/shoot_0.svg', lean=-6, armF=-150, armB=20, legF=15, legB=-15, hold='egg', mouthk='o')
    player('chicken', 'chicken/shoot_1.svg', lean=10, armF=80, armB=-40, legF=25, legB=-20, mouthk='open',
           extra=('front', sparkle(116, 60, 6)))
    # cat dash
    for i in range(2):
        player('cat', 'cat/dash_%d.svg' % i, lean=18, shift=-12, armF=75 - 10 * i, armB=-70, legF=50, legB=-60 + 8 * i, lift=4, face='fierce',
               mouthk='open', tailwag=20, extra=('behind', streaks(120, 34 - 4 * i, 70 + 6 * i, 3, 28 - 6 * i, '#ffe9a8')))
    # bear punch
    player('bear', 'bear/punch_0.svg', lean=-8, armF=-60, armB=-20, legF=25, legB=-20, face='fierce', mouthk='frown', fist=True)
    player('bear', 'bear/punch_1.svg', lean=14, armF=95, armB=-40, legF=30, legB=-25, face='fierce', mouthk='open', fist=True, armL=24,
           extra=('front', sparkle(114, 60, 6, '#ffffff')))
    # flying punch: dive downward, fist leading
    player('bear', 'bear/flypunch_0.svg', lean=0, armF=100, armB=-60, legF=-30, legB=-50, face='fierce', mouthk='open', fist=True,
           rot_all=40, shift=4, armL=24, extra=('behind', streaks(120, 50, 20, 3, 30, '#ffffff')))

if __name__ == '__main__':
    build()
