#!/usr/bin/env python3
"""Check the game's sprites and animation controllers.

Every SVG under data/sprites must parse, have width/height equal to its viewBox
size, and use only features the game's SVG loader draws (no text, filters,
masks, clip paths, patterns, style sheets or external references).  Every
animation controller under data/animations must reference existing frames,
known clips and known parameters, and end with a default rule.
Prints one line per problem and exits 1 if there is any.
Usage: check_art.py [DATA_DIR]
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

FORBIDDEN = {'text', 'filter', 'mask', 'clipPath', 'pattern', 'style', 'image', 'foreignObject', 'script', 'tspan'}
HREF_KEYS = ('href', '{http://www.w3.org/1999/xlink}href')


def local(tag):
    return tag.rsplit('}', 1)[-1]


def num(s):
    m = re.fullmatch(r'\s*([-+]?\d*\.?\d+(?:[eE][-+]?\d+)?)\s*(px)?\s*', s or '')
    return float(m.group(1)) if m else None


def check_svg(path, rel, problems):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        problems.append('%s: not valid XML (%s)' % (rel, e))
        return
    if local(root.tag) != 'svg':
        problems.append('%s: root element is <%s>, not <svg>' % (rel, local(root.tag)))
        return
    vb = root.get('viewBox')
    parts = re.split(r'[\s,]+', vb.strip()) if vb else []
    if len(parts) != 4 or any(num(p) is None for p in parts):
        problems.append('%s: missing or malformed viewBox' % rel)
    else:
        w, h = num(root.get('width')), num(root.get('height'))
        vw, vh = num(parts[2]), num(parts[3])
        if w is None or h is None:
            problems.append('%s: missing width/height' % rel)
        elif abs(w - vw) > 1e-6 or abs(h - vh) > 1e-6:
            problems.append('%s: width/height %gx%g differ from viewBox size %gx%g' % (rel, w, h, vw, vh))
    for el in root.iter():
        name = local(el.tag)
        if name in FORBIDDEN:
            problems.append('%s: uses unsupported <%s>' % (rel, name))
        if el.get('style') is not None or el.get('class') is not None:
            problems.append('%s: <%s> uses style/class attributes; use presentation attributes' % (rel, name))
        for k in HREF_KEYS:
            v = el.get(k)
            if v is not None and not v.startswith('#'):
                problems.append('%s: external reference %s' % (rel, v))
        for k, v in el.attrib.items():
            if 'url(' in v and not re.fullmatch(r'\s*url\(#[^)]+\)\s*', v):
                problems.append('%s: external url in %s' % (rel, local(k)))


def check_controller(path, rel, sprites, problems):
    try:
        with open(path, encoding='utf-8') as fh:
            data = json.load(fh)
    except (OSError, ValueError) as e:
        problems.append('%s: cannot read JSON (%s)' % (rel, e))
        return
    if not isinstance(data, dict):
        problems.append('%s: top level is not an object' % rel)
        return
    params = data.get('parameters')
    clips = data.get('clips')
    rules = data.get('rules')
    if not isinstance(params, list) or not all(isinstance(p, str) for p in params):
        problems.append('%s: "parameters" must be a list of names' % rel)
        params = []
    elif len(set(params)) != len(params):
        problems.append('%s: duplicate parameter names' % rel)
    if not isinstance(clips, dict) or not clips:
        problems.append('%s: "clips" must be a non-empty object' % rel)
        clips = {}
    for cname, clip in clips.items():
        if not isinstance(clip, dict):
            problems.append('%s: clip %s is not an object' % (rel, cname))
            continue
        frames = clip.get('frames')
        if not isinstance(frames, list) or not frames:
            problems.append('%s: clip %s has no frames' % (rel, cname))
            frames = []
        for fr in frames:
            if not isinstance(fr, str) or not os.path.isfile(os.path.join(sprites, fr)):
                problems.append('%s: clip %s frame %s does not exist' % (rel, cname, fr))
        fps = clip.get('fps')
        if not isinstance(fps, (int, float)) or isinstance(fps, bool) or fps <= 0:
            problems.append('%s: clip %s needs a positive fps' % (rel, cname))
        if not isinstance(clip.get('loop'), bool):
            problems.append('%s: clip %s needs a boolean loop' % (rel, cname))
    if not isinstance(rules, list) or not rules:
        problems.append('%s: "rules" must be a non-empty list' % rel)
        return
    for i, rule in enumerate(rules):
        if not isinstance(rule, dict):
            problems.append('%s: rule %d is not an object' % (rel, i))
            continue
        if rule.get('clip') not in clips:
            problems.append('%s: rule %d picks unknown clip %r' % (rel, i, rule.get('clip')))
        cond = rule.get('if')
        last = i == len(rules) - 1
        if cond is None:
            if not last:
                problems.append('%s: rule %d has no conditions but is not the last rule' % (rel, i))
            continue
        if last:
            problems.append('%s: last rule is not a default rule (it has conditions)' % rel)
        if not isinstance(cond, dict) or not cond:
            problems.append('%s: rule %d has malformed conditions' % (rel, i))
            continue
        for k, v in cond.items():
            if k not in params:
                problems.append('%s: rule %d uses unknown parameter %s' % (rel, i, k))
            if not isinstance(v, bool):
                problems.append('%s: rule %d compares %s with a non-boolean' % (rel, i, k))


def main(argv):
    data = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'data')
    sprites = os.path.join(data, 'sprites')
    anims = os.path.join(data, 'animations')
    problems = []
    count = 0
    for dirpath, _, files in os.walk(sprites):
        for fn in sorted(files):
            if fn.endswith('.svg'):
                count += 1
                p = os.path.join(dirpath, fn)
                check_svg(p, os.path.relpath(p, data), problems)
    if count == 0:
        problems.append('sprites: no SVG files found under %s' % sprites)
    ncon = 0
    if os.path.isdir(anims):
        for fn in sorted(os.listdir(anims)):
            if fn.endswith('.json'):
                ncon += 1
                check_controller(os.path.join(anims, fn), 'animations/' + fn, sprites, problems)
    if ncon == 0:
        problems.append('animations: no controllers found under %s' % anims)
    for p in problems:
        print(p)
    if problems:
        return 1
    print('art ok: %d sprites, %d controllers' % (count, ncon))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
