#!/usr/bin/env python3
"""Writes the Tiled maps of the flow screens (level maps, puzzle screens and the scenes they
open, loading, story, endings, credits, game over, the tips after the short loading) and
their templates, from the layout below.  Run after tools/art/menus_flow.py:
    python3 tools/art/menus_flow_scenes.py
World coordinates: y up, 100 Tiled pixels per world unit; the map's bottom-left is (0, 0)."""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, '..', '..', 'data'))
MAP_H = 20  # tiles; world y = MAP_H - tiled y / 100
PLUM = '#ff4a3b5c'
WHITE = '#ffffffff'
WORLD_NAMES = {w: 'World %d' % w for w in (1, 2, 3, 4)}
SKIES = {1: '#bcd6f7', 2: '#aee3f2', 3: '#3f3a78', 4: '#ffd9ec'}
DOOR_SPOTS = [(-4.8, 1.3), (-1.6, 1.3), (1.6, 1.3), (4.8, 1.3), (4.8, -2.3), (1.6, -2.3), (-1.6, -2.3), (-4.8, -2.3)]
DOOR_KINDS = ['locked', 'open', 'doll', 'piece', 'both']
PARK_INTRO = (20, 20)
PARK_FINAL = (40, 40)


def svg_size(rel):
    txt = open(os.path.join(DATA, rel)).read(400)
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', txt)
    return float(m.group(1)) / 100, float(m.group(2)) / 100


def prop(name, value):
    if isinstance(value, bool):
        return {'name': name, 'type': 'bool', 'value': value}
    if isinstance(value, int):
        return {'name': name, 'type': 'int', 'value': value}
    if isinstance(value, float):
        return {'name': name, 'type': 'float', 'value': value}
    if isinstance(value, tuple) and value[0] == 'obj':
        return {'name': name, 'type': 'object', 'value': value[1]}
    if isinstance(value, tuple) and value[0] == 'color':
        return {'name': name, 'type': 'color', 'value': value[1]}
    return {'name': name, 'type': 'string', 'value': str(value)}


def obj(i):
    return ('obj', i)


class Map:
    def __init__(self, background):
        self.objects = []
        self.next = 1
        self.background = background

    def add(self, name, cls='', at=(0, 0), size=None, props=None):
        i = self.next
        self.next += 1
        o = {'id': i, 'name': name, 'type': cls, 'rotation': 0, 'visible': True}
        if size:
            w, h = size
            o.update(x=round((at[0] - w / 2) * 100, 3), y=round((MAP_H - at[1] - h / 2) * 100, 3), width=round(w * 100, 3), height=round(h * 100, 3))
        else:
            o.update(point=True, x=round(at[0] * 100, 3), y=round((MAP_H - at[1]) * 100, 3), width=0, height=0)
        o['properties'] = [prop(k, v) for k, v in (props or {}).items()]
        self.objects.append(o)
        return i

    def sprite(self, name, rel, at, order, cls='', props=None, collider=None, size=None):
        p = {'SpriteRenderer.sprite': 'sprites/' + rel, 'SpriteRenderer.sortingOrder': order}
        if size:
            p['SpriteRenderer.size'] = '%s, %s' % size
        p.update(props or {})
        box = None
        if collider:
            p['collider'] = collider
            box = size or svg_size('sprites/' + rel)
        return self.add(name, cls, at, box, p)

    def text(self, name, text, anchor='top', offset=(0, 0.04), size=0.07, color=PLUM, order=50, literal=False):
        # Texts are msgids: MenuLabel shows them in the player's language. Counts that the
        # game writes itself are plain GUI texts.
        first = {'GuiText.text': text} if literal else {'msgid': text}
        return self.add(name, 'flow_count' if literal else 'flow_text', (0, 0), None, dict(first, **{
            'GuiText.anchor': anchor, 'GuiText.offset': '%s, %s' % offset,
            'GuiText.fontSize': size, 'GuiText.color': ('color', color), 'GuiText.sortingOrder': order}))

    def icon(self, name, rel, anchor, offset, size):
        return self.add(name, 'flow_icon', (0, 0), None, {
            'GuiTexture.texture': 'sprites/' + rel, 'GuiTexture.anchor': anchor,
            'GuiTexture.offset': '%s, %s' % offset, 'GuiTexture.size': '%s, %s' % size})

    def camera(self, at=(0, 0), size=5.0, background='#2e2442'):
        return self.add('Main Camera', 'flow_camera', at, None, {'Camera.orthographicSize': size, 'Camera.background': ('color', '#ff' + background[1:])})

    def fade(self, at=(0, 0)):
        return self.add('ScreenFade', 'flow_fade', at)

    def focus(self, first=None):
        p = {'first': obj(first)} if first else {}
        return self.add('MenuFocus', 'menu_focus', (0, 0), None, p)

    def save(self, file):
        m = {'compressionlevel': -1, 'height': MAP_H, 'width': 20, 'infinite': False, 'orientation': 'orthogonal',
             'renderorder': 'right-down', 'tiledversion': '1.8.2', 'tileheight': 100, 'tilewidth': 100, 'type': 'map',
             'version': '1.8', 'nextlayerid': 2, 'nextobjectid': self.next, 'backgroundcolor': self.background, 'tilesets': [],
             'layers': [{'id': 1, 'name': 'Screen', 'type': 'objectgroup', 'draworder': 'topdown', 'opacity': 1,
                         'visible': True, 'x': 0, 'y': 0, 'objects': self.objects}]}
        with open(os.path.join(DATA, 'scenes', file), 'w') as fh:
            json.dump(m, fh, indent=1)
            fh.write('\n')


def templates():
    t = {
        'flow_camera': {'name': 'Main Camera', 'tag': 'MainCamera', 'components': {'Camera': {'orthographicSize': 5}}},
        'flow_fade': {'name': 'ScreenFade', 'components': {
            'SpriteRenderer': {'sprite': 'sprites/flow/fade.svg', 'sortingOrder': 200}, 'ScreenFade': {}}},
        'flow_text': {'name': 'Text', 'components': {'GuiText': {'anchor': 'top', 'color': '#4a3b5cff', 'fontSize': 0.07, 'sortingOrder': 50},
                                                     'MenuLabel': {'follow': False}}},
        'flow_count': {'name': 'Count', 'components': {'GuiText': {'anchor': 'top', 'color': '#4a3b5cff', 'fontSize': 0.07, 'sortingOrder': 50}}},
        'flow_icon': {'name': 'Icon', 'components': {'GuiTexture': {'size': [0.08, 0.08], 'sortingOrder': 50}}},
    }
    pages = {
        'flow_tips_run': ['girl/run_0.svg', 'gui/button_left.svg', 'gui/button_right.svg', 'gui/button_jump.svg'],
        'flow_tips_forms': ['chicken/stand_0.svg', 'cat/stand_0.svg', 'bear/stand_0.svg', 'gui/button_attack.svg'],
        'flow_tips_items': ['items/doll_idle_0.svg', 'items/puzzle_idle_0.svg', 'items/star_idle_0.svg', 'items/heart_idle_0.svg'],
    }
    # Each later page is drawn over the earlier ones, its pictures included.
    for page, (name, sprites) in enumerate(pages.items()):
        kids = []
        for i, rel in enumerate(sprites):
            w, h = svg_size('sprites/' + rel)
            k = 2.2 / max(w, h)
            kids.append({'name': os.path.basename(rel)[:-4], 'position': [-4.5 + i * 3, 0.2],
                         'components': {'SpriteRenderer': {'sprite': 'sprites/' + rel, 'sortingOrder': 10 * page + 1 + i, 'size': [round(w * k, 3), round(h * k, 3)]}}})
        t[name] = {'name': name, 'components': {'SpriteRenderer': {'sprite': 'sprites/flow/night_sky.svg', 'sortingOrder': 10 * page}}, 'children': kids}
    for name, body in t.items():
        with open(os.path.join(DATA, 'templates', name + '.json'), 'w') as fh:
            json.dump(body, fh, indent=2)
            fh.write('\n')


def level_map(w):
    m = Map(SKIES[w])
    cam = m.camera(background=SKIES[w])
    back = m.sprite('Back picture', 'flow/map_world%d.svg' % w, (0, 0), -10)
    sel = m.next
    doors = [sel + 1 + 2 * i for i in range(8)]
    dolls_text = sel + 17
    pieces_text = sel + 18
    props = {'world': w, 'cam': obj(cam), 'back': obj(back), 'bonecaText': obj(dolls_text), 'puzzleText': obj(pieces_text),
             'AudioSource.clip': 'sounds/flow_door.wav'}
    for i, d in enumerate(doors):
        props['doors[%d]' % i] = obj(d)
    for i, k in enumerate(DOOR_KINDS):
        props['spriteDoor[%d]' % i] = 'sprites/flow/door_%s.svg' % k
    assert m.add('Map', 'SelectDreamLevel', (0, 0), None, props) == sel
    for i, (x, y) in enumerate(DOOR_SPOTS):
        m.sprite('Door %d-%d' % (w, i + 1), 'flow/door_locked.svg', (x, y), 5, 'LevelSelect',
                 {'DW': obj(sel), 'dwLevel': 10 * w + i + 1}, collider='trigger')
        m.sprite('Number %d' % (i + 1), 'flow/num_%d.svg' % (i + 1), (x, y + 1.4), 6)
    ink = WHITE if w == 3 else PLUM
    assert m.text('Dolls', '0/8', 'bottom', (-0.07, 0.035), 0.065, ink, literal=True) == dolls_text
    assert m.text('Pieces', '0/8', 'bottom', (0.15, 0.035), 0.065, ink, literal=True) == pieces_text
    m.icon('Doll icon', 'hud/doll_taken.svg', 'bottom', (-0.17, 0.025), (0.075, 0.09))
    m.icon('Piece icon', 'hud/puzzle_taken.svg', 'bottom', (0.05, 0.03), (0.08, 0.08))
    m.text('Title', WORLD_NAMES[w], 'top', (0, 0.03), 0.075, WHITE if w == 3 else PLUM)
    # The buttons share the doors' sorting order: the menu focus moves among one layer.
    m.sprite('Back', 'flow/button_back.svg', (-5.9, 4.1), 5, 'LevelSelect', {'DW': obj(sel), 'dwLevel': 1}, collider='circle-trigger')
    m.sprite('Home', 'flow/button_home.svg', (5.9, 4.1), 5, 'LevelSelect', {'DW': obj(sel), 'dwLevel': 0}, collider='circle-trigger')
    m.focus(doors[0])
    m.fade()
    m.save('flow_map_world%d.tmj' % w)


def board_slots(at):
    return [(at[0] + (130 + (i % 4) * 226 - 470) / 100, at[1] + (270 - (150 + (i // 4) * 240)) / 100) for i in range(8)]


def puzzle_screen(w):
    m = Map(SKIES[w])
    m.camera(background=SKIES[w])
    m.sprite('Back picture', 'flow/scene_world%d.svg' % w, (0, 0), -10)
    board_at = (0, 0.2)
    m.sprite('Board', 'flow/puzzle_board_w%d.svg' % w, board_at, 2)
    first = m.next
    ids = []
    for i, xy in enumerate(board_slots(board_at)):
        ids.append(m.sprite('Piece %d' % (i + 1), 'flow/piece_w%d_%d.svg' % (w, i + 1), xy, 3))
    assert ids[0] == first
    count = m.text('Count', '0/8', 'bottom', (0.04, 0.05), 0.07, WHITE if w == 3 else PLUM, literal=True)
    m.icon('Piece icon', 'hud/puzzle_taken.svg', 'bottom', (-0.07, 0.045), (0.08, 0.08))
    props = {'world': w, 'countText': obj(count)}
    props.update({'pieces[%d]' % i: obj(p) for i, p in enumerate(ids)})
    m.add('Board pieces', 'PuzzlePieces', (0, 0), None, props)
    # After world 3's first level its finished puzzle opens scene 23 first (see flow_bonus).
    m.add('Puzzle screen', 'PuzzleScreen', (0, 0), None, {'world': w, 'isCompleted': True, 'isFirstLevel': w == 3,
                                                        'AudioSource.clip': 'sounds/flow_puzzle_done.wav', 'AudioSource.playOnAwake': True})
    m.text('Title', 'Puzzle complete!', 'top', (0, 0.04), 0.09, WHITE if w == 3 else PLUM)
    # A finished world is a natural break: the interstitial goes here, never inside play.
    m.add('Advert', 'Ads')
    m.fade()
    m.save('flow_puzzle_world%d.tmj' % w)


def bonus_screen(w):
    m = Map(SKIES[w])
    m.camera(background=SKIES[w])
    m.sprite('Back picture', 'flow/scene_world%d.svg' % w, (0, 0), -10)
    m.sprite('Banner', 'flow/banner.svg', (0, -4.3), 20)
    m.sprite('Bonus door', 'flow/door_bonus.svg', (1.8, -0.6), 2)
    m.sprite('Girl', 'girl/win_0.svg', (-1.8, -1.6), 3, size=(1.44, 2.4))
    # World 3's table differs: after its first level this screen goes on to level 3-2.
    m.add('Puzzle screen', 'PuzzleScreen', (0, 0), None, {'world': w, 'isCompleted': True, 'isFirstLevel': w != 3})
    color = WHITE if w == 3 else PLUM
    m.text('Title', "This world's dream is whole!", 'top', (0, 0.04), 0.065, color)
    m.text('Subtitle', 'Door 1 now opens on its bonus dream.', 'bottom', (0, 0.05), 0.05)
    m.fade()
    m.save('flow_bonus_world%d.tmj' % w)


HINTS = ['Hold jump as you land on an enemy to bounce higher.',
         'As a chicken, press attack to throw an egg.',
         'The cat jumps twice and dashes through enemies.',
         'The bear punches on the ground and in the air.',
         'Every level hides one doll and one puzzle piece.',
         'A hundred candies give an extra life.']


def loading():
    m = Map('#3b3266')
    m.camera(background='#3b3266')
    m.sprite('Sky', 'flow/night_sky.svg', (0, 0), -10)
    m.sprite('Girl asleep', 'flow/loading_bed.svg', (0, 0.4), 2)
    m.sprite('Bar back', 'flow/bar_back.svg', (0, -3.0), 5)
    fill = m.sprite('Bar fill', 'flow/bar_fill.svg', (0, -3.0), 6, size=(8, 0.44))
    hints = [m.text('Hint %d' % i, h, 'bottom', (0, 0.075), 0.042, WHITE) for i, h in enumerate(HINTS)]
    props = {'bar': obj(fill)}
    props.update({'hintTexts[%d]' % i: obj(h) for i, h in enumerate(hints)})
    m.add('Loading', 'Loading', (0, 0), None, props)
    m.text('Title', 'Falling asleep...', 'top', (0, 0.06), 0.08, WHITE)
    m.fade()
    m.save('flow_loading.tmj')


def tips():
    m = Map('#3b3266')
    m.camera(background='#3b3266')
    m.add('Tips 1', 'flow_tips_run', (0, 0))
    t2 = m.add('Tips 2', 'flow_tips_forms', (0, 30))
    t3 = m.add('Tips 3', 'flow_tips_items', (0, 60))
    m.add('Screens', 'GeradorTelas', (0, 0), None, {'tela2': obj(t2), 'tela3': obj(t3)})
    # A last picture behind the pages: at 15 seconds it takes the player back to the main menu.
    m.sprite('End', 'flow/night_sky.svg', (0, 0), -20, 'ScreenFadeCustom',
             {'tempo1': 15.0, 'tempo2': 15.0, 'isUltimo': True, 'creditos': True})
    m.text('Title', 'Dream tips', 'top', (0, 0.06), 0.08, WHITE)
    m.fade()
    m.save('flow_tips.tmj')


def intro():
    cam_at = (-1.5, 1.8)
    m = Map('#d9cdf2')
    m.camera(cam_at, 4.2, '#d9cdf2')
    m.sprite('Room', 'flow/story_room.svg', cam_at, -10)
    # Behind the room: once the story is told, it opens world 1's first level, or its bonus
    # form when world 1's puzzle is complete.
    m.sprite('Bonus choice', 'flow/fade.svg', cam_at, -30, 'ScreenFadeCustom',
             {'tempo1': 11.8, 'tempo2': 11.8, 'isUltimo': True, 'inicio': True})
    p = {}
    p['papaiLendo'] = m.sprite('papaiLendo', 'flow/story_dad_reading.svg', (-0.5, 2.4), 1)
    p['papaiAcordado'] = m.sprite('papaiAcordado', 'flow/story_dad_awake.svg', (-0.27, 3.35), 2)
    p['papaiShock'] = m.sprite('papaiShock', 'flow/story_dad_startled.svg', PARK_INTRO, 1)
    p['papaiLevado'] = m.sprite('papaiLevado', 'flow/story_dad_carried.svg', PARK_INTRO, 8)
    p['papaiDormindo'] = m.sprite('papaiDormindo', 'flow/story_dad_asleep.svg', PARK_INTRO, 2)
    m.sprite('Bed', 'flow/story_bed.svg', (-0.8, -0.8), 3)
    p['zuviaDeitada'] = m.sprite('zuviaDeitada', 'flow/story_girl_lying.svg', (-0.65, -0.8), 4)
    p['zuviaOlhos'] = m.sprite('zuviaOlhos', 'flow/story_girl_eyes.svg', PARK_INTRO, 6)
    p['zuviaSorriso'] = m.sprite('zuviaSorriso', 'flow/story_girl_smile.svg', (-1.84, -0.24), 6)
    p['zuviaEspanto'] = m.sprite('zuviaEspanto', 'flow/story_girl_astonished.svg', PARK_INTRO, 5)
    p['zuviaSonho'] = m.sprite('zuviaSonho', 'flow/story_dream.svg', PARK_INTRO, 9)
    p['livro'] = m.sprite('livro', 'flow/story_book.svg', PARK_INTRO, 7)
    p['boneca1'] = m.sprite('boneca1', 'items/doll_idle_0.svg', (0.55, -0.45), 5)
    p['boneca2'] = m.sprite('boneca2', 'items/doll_idle_0.svg', (1.0, -0.45), 5)
    m.add('Intro', 'Intro', (0, 0), None, dict({k: obj(v) for k, v in p.items()}, **{'AudioSource.clip': 'sounds/flow_page.wav'}))
    m.fade(cam_at)
    m.save('flow_intro.tmj')


def ending(special):
    m = Map('#d6d2de')
    m.camera(background='#d6d2de')
    p = {}
    p['fundoCinza'] = m.sprite('fundoCinza', 'flow/ending_grey.svg', (0, 0), -10)
    p['fundoRosa'] = m.sprite('fundoRosa', 'flow/ending_pink.svg', PARK_FINAL, -10)
    p['dupla'] = m.sprite('dupla', 'flow/ending_pair.svg', (0, -0.6), 2)
    p['cama'] = m.sprite('cama', 'flow/ending_bed.svg', PARK_FINAL, 2)
    p['abraco'] = m.sprite('abraco', 'flow/ending_hug.svg', PARK_FINAL, 2)
    m.add('Final', 'Final', (0, 0), None, dict({k: obj(v) for k, v in p.items()}, **{'AudioSource.clip': 'sounds/flow_page.wav'}))
    if special:
        spots = [(-6 + 1.5 * i, 4.2) for i in range(9)] + [(-6 + 1.5 * i, -4.3) for i in range(9)]
        spots += [(-6.2, 3.0 - 1.0 * i) for i in range(7)] + [(6.2, 3.0 - 1.0 * i) for i in range(7)]
        for i, xy in enumerate(spots):
            m.sprite('Doll %d' % (i + 1), 'items/doll_idle_0.svg', xy, 5)
        m.text('Caption', 'All 32 dolls came home with her!', 'top', (0, 0.16), 0.05)
    else:
        m.text('Caption', 'Home again.', 'top', (0, 0.04), 0.07)
        m.text('Caption 2', 'Some dolls are still lost in her dreams...', 'top', (0, 0.13), 0.045)
    m.fade()
    m.save('flow_ending_%s.tmj' % ('special' if special else 'normal'))


def credits():
    m = Map('#2e2442')
    m.camera(background='#2e2442')
    m.sprite('Sky', 'flow/night_sky.svg', (0, 0), -10, 'ScreenFadeCustom',
             {'tempo1': 10.0, 'tempo2': 12.0, 'isUltimo': True, 'creditos': True})
    m.sprite('Picture', 'flow/credits_picture.svg', (0, 1.9), 2)
    m.text('Name', 'Dreamhop', 'top', (0, 0.04), 0.12, WHITE)
    lines = ['A bedtime platformer by the Dreamhop project',
             'Code, art, sound and levels: the Dreamhop team',
             'Made with SDL2, Box2D and Tiled. Font: Comfortaa',
             'Thank you for playing!']
    for i, t in enumerate(lines):
        m.text('Line %d' % (i + 1), t, 'top', (0, 0.56 + 0.08 * i), 0.045 if i < 3 else 0.065, WHITE)
    m.add('Advert', 'Ads2')
    m.fade()
    m.save('flow_credits.tmj')


def game_over():
    m = Map('#3b3266')
    m.camera(background='#3b3266')
    m.sprite('Sky', 'flow/night_sky.svg', (0, 0), -10)
    m.sprite('Girl', 'flow/gameover_girl.svg', (0, 0.6), 2, props={'AudioSource.clip': 'sounds/flow_game_over.wav', 'AudioSource.playOnAwake': True})
    worlds = m.sprite('Worlds', 'flow/button_worlds.svg', (-1.6, -3.1), 20, 'GameOverButton', {'toScene': 2, 'AudioSource.clip': 'sounds/flow_button.wav'}, collider='circle-trigger')
    m.sprite('Back', 'flow/button_home.svg', (1.6, -3.1), 20, 'GameOverButton', {'toScene': 1, 'AudioSource.clip': 'sounds/flow_button.wav'}, collider='circle-trigger')
    m.text('Title', 'Game over', 'top', (0, 0.05), 0.11, WHITE)
    m.text('Worlds label', 'Worlds', 'center', (-0.16, 0.41), 0.05, WHITE)
    m.text('Menu label', 'Menu', 'center', (0.16, 0.41), 0.05, WHITE)
    m.focus(worlds)
    m.add('Advert', 'AdsGameOver')
    m.fade()
    m.save('flow_game_over.tmj')


SCENES = {3: 'flow_map_world1.tmj', 13: 'flow_map_world2.tmj', 22: 'flow_map_world3.tmj', 31: 'flow_map_world4.tmj',
          53: 'flow_puzzle_world1.tmj', 54: 'flow_puzzle_world2.tmj', 55: 'flow_puzzle_world3.tmj', 56: 'flow_puzzle_world4.tmj',
          5: 'flow_bonus_world1.tmj', 14: 'flow_bonus_world2.tmj', 23: 'flow_bonus_world3.tmj', 32: 'flow_bonus_world4.tmj',
          57: 'flow_loading.tmj', 4: 'flow_tips.tmj', 40: 'flow_intro.tmj', 49: 'flow_ending_normal.tmj',
          50: 'flow_credits.tmj', 51: 'flow_ending_special.tmj', 52: 'flow_game_over.tmj'}


def build_table():
    p = os.path.join(DATA, 'scenes', 'build.json')
    lines = open(p).read().split('\n')
    out = []
    for line in lines:
        m = re.match(r'  "(\d+)": (.*?)(,?)$', line)
        if m and int(m.group(1)) in SCENES:
            line = '  "%s": "%s"%s' % (m.group(1), SCENES[int(m.group(1))], m.group(3))
        out.append(line)
    open(p, 'w').write('\n'.join(out))


def build():
    templates()
    for w in (1, 2, 3, 4):
        level_map(w)
        puzzle_screen(w)
        bonus_screen(w)
    loading()
    tips()
    intro()
    ending(False)
    ending(True)
    credits()
    game_over()
    build_table()


if __name__ == '__main__':
    build()
