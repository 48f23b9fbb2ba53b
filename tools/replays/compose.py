#!/usr/bin/env python3
"""Composes a replay (a dreamhop recording) from a readable plan.

    tools/replays/compose.py tests/e2e/replays/1-2.plan            # writes 1-2.replay beside it
    tools/replays/compose.py PLAN -o OUT.replay --size 1920x1080

A plan is one instruction per line ('#' starts a comment):

    seed 1                      the random seed (default 1)
    scene 6                     the build index the replay starts in
    size 1280x720               the screen the touches are aimed at (default 1280x720,
                                the game's default; --size overrides it)
    store i "vidas" 3           a store entry the replay starts from (as in a recording)
    store f "time" 500

    wait 30                     30 frame steps without input
    right 90                    run right for 90 frame steps (the keyboard axis)
    left 12
    jump 1                      the jump key held for 1 frame step (a press)
    right+jump 20               several inputs at once, joined with '+'
    right+fire 1                fire is the attack key
    up 1                        the vertical axis up (v=1) for 1 frame step; down is v=-1
    submit 1                    the menu keys: submit (Enter), cancel (Backspace) and
    cancel 1                    pausekey (Escape, P or Start, which pauses and resumes;
    pausekey 1                  `touch pause` taps the on-screen button instead)
    focuslost                   the window lost the focus (or the app went to the
                                background) just before this frame step; 1 frame step
                                unless a count is given, and it combines like the others
                                (right+focuslost 1)
    touch pause                 a tap on an on-screen button: the finger goes down in the
    touch jump 10               first frame step, stays, and lifts in the last (default 2)
    right+tap:jump 10           a tap combined with other inputs
    press continue              a tap on a button of the pause screen (continue, cancel)
    press cancel 3
    mark exit                   names the next frame step: printed, and kept in the replay as
                                a comment line "# mark exit" before it (tests read it)
    include 1-2.plan            the steps and marks of another plan (its seed, scene, size and
                                store lines are left out), read beside this plan; so a route
                                through a level follows that level's plan when it is retuned

On-screen buttons are aimed at the centre of their rectangles, worked out from the girl's
template (data/templates/player.json) for the plan's screen size; pause screen buttons from
data/templates/pause_screen.json and the camera's orthographic size in the level's map, as
the game shows them (the pause screen is brought over the camera). So a plan keeps working
after the HUD is moved; re-run this script after changing the level or the HUD.
"""
import argparse
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")

HUD_BUTTONS = {"left": "ButtonLeft", "right": "ButtonRight", "jump": "ButtonJump", "attack": "ButtonAttack",
               "pause": "ButtonPause"}
PAUSE_BUTTONS = {"continue": "ContinueButton", "cancel": "CancelButton"}
# Plan inputs and what a recording writes for them, in the recording's order.
KEYS = {"right": "h=1", "left": "h=-1", "jump": "jump", "fire": "fire", "up": "v=1", "down": "v=-1",
        "submit": "submit", "cancel": "cancel", "pausekey": "pause", "focuslost": "focuslost"}


class PlanError(Exception):
    pass


# --- data: where the buttons are --------------------------------------------------------

def load_template(name):
    with open(os.path.join(DATA, "templates", name + ".json")) as f:
        return json.load(f)


def merged_components(obj):
    """The components of a template object, with what it extends merged under them."""
    comps = {}
    if "extends" in obj:
        base = load_template(obj["extends"])
        comps = merged_components(base)
    for cls, fields in obj.get("components", {}).items():
        comps.setdefault(cls, {}).update(fields)
    return comps


def template_children(obj):
    if "children" in obj:
        return obj["children"]
    if "extends" in obj:
        return template_children(load_template(obj["extends"]))
    return []


def svg_size(path):
    root = ET.parse(os.path.join(DATA, path)).getroot()
    w, h = root.get("width"), root.get("height")
    if w and h:
        return float(w.rstrip("px")), float(h.rstrip("px"))
    box = [float(v) for v in root.get("viewBox").replace(",", " ").split()]
    return box[2], box[3]


def anchored_rect(anchor, offset, size, screen):
    """Mirrors eng::anchoredRect: offset and size in screen heights, pixels out."""
    sides = {"top-left": (-1, -1), "top": (0, -1), "top-right": (1, -1), "left": (-1, 0), "center": (0, 0),
             "right": (1, 0), "bottom-left": (-1, 1), "bottom": (0, 1), "bottom-right": (1, 1)}
    sx, sy = sides.get(anchor, (-1, -1))
    w, h = screen
    ox, oy = offset[0] * h, offset[1] * h
    pw, ph = size[0] * h, size[1] * h

    def place(side, off, extent_size, extent):
        if side < 0:
            return off
        if side > 0:
            return extent - off - extent_size
        return (extent - extent_size) * 0.5 + off

    return place(sx, ox, pw, w), place(sy, oy, ph, h), pw, ph


def hud_button_centre(name, screen):
    player = load_template("player")
    for child in template_children(player):
        if child.get("name") != HUD_BUTTONS[name]:
            continue
        gui = merged_components(child).get("GuiTexture", {})
        size = list(gui.get("size", [0.1, 0.1]))
        if (size[0] <= 0 or size[1] <= 0) and gui.get("texture"):
            tw, th = svg_size(gui["texture"])
            if size[0] <= 0:
                size[0] = size[1] * tw / th
            else:
                size[1] = size[0] * th / tw
        x, y, w, h = anchored_rect(gui.get("anchor", "top-left"), gui.get("offset", [0, 0]), size, screen)
        return x + w / 2, y + h / 2
    raise PlanError(f"the girl's template has no on-screen button {HUD_BUTTONS[name]}")


def level_camera_size(scene):
    """The orthographic size of the level's camera: its map's value, else its template's."""
    with open(os.path.join(DATA, "scenes", "build.json")) as f:
        build = json.load(f)
    map_file = build.get(str(scene))
    if not map_file:
        raise PlanError(f"scene {scene} has no map in data/scenes/build.json")
    with open(os.path.join(DATA, "scenes", map_file)) as f:
        tmj = json.load(f)

    def objects(layers):
        for layer in layers:
            if layer.get("type") == "group":
                yield from objects(layer.get("layers", []))
            for o in layer.get("objects", []):
                yield o

    for o in objects(tmj["layers"]):
        props = {p["name"]: p.get("value") for p in o.get("properties", [])}
        cls = o.get("class") or o.get("type") or ""
        comps = {}
        if cls and os.path.exists(os.path.join(DATA, "templates", cls + ".json")):
            comps = merged_components(load_template(cls))
        is_camera = "Camera" in comps or cls == "Camera" or any(k.startswith("Camera.") for k in props)
        if not is_camera:
            continue
        if "Camera.orthographicSize" in props:
            return float(props["Camera.orthographicSize"])
        if cls == "Camera" and "orthographicSize" in props:
            return float(props["orthographicSize"])
        return float(comps.get("Camera", {}).get("orthographicSize", 5.0))
    raise PlanError(f"{map_file} has no camera")


def pause_button_centre(name, screen, scene):
    pause = load_template("pause_screen")
    for child in template_children(pause):
        if child.get("name") == PAUSE_BUTTONS[name]:
            bx, by = child.get("position", [0, 0])[:2]
            ppu = screen[1] / (2 * level_camera_size(scene))
            return screen[0] / 2 + bx * ppu, screen[1] / 2 - by * ppu
    raise PlanError(f"the pause screen template has no {PAUSE_BUTTONS[name]}")


# --- the plan ---------------------------------------------------------------------------

def fmt(v):
    text = f"{v:.3f}".rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


class Composer:
    def __init__(self, screen_override=None):
        self.seed = 1
        self.scene = None
        self.screen = (1280, 720)
        self.screen_override = screen_override
        self.store = []
        self.frames = []  # lists of tokens after "f N"
        self.marks = []  # (label, frame index)
        self.base_dir = "."
        self.including = []  # plans being included, to refuse a loop

    def aim(self, target):
        if target.startswith("@"):
            x, y = target[1:].split(",")
            return float(x), float(y)
        if target in HUD_BUTTONS:
            return hud_button_centre(target, self.screen)
        if target in PAUSE_BUTTONS:
            if self.scene is None:
                raise PlanError("give the scene before pressing pause screen buttons")
            return pause_button_centre(target, self.screen, self.scene)
        raise PlanError(f"unknown button \"{target}\" (known: {', '.join(list(HUD_BUTTONS) + list(PAUSE_BUTTONS))})")

    def add(self, inputs, count):
        if count < 1:
            raise PlanError("a step lasts at least one frame")
        keys = {name: False for name in KEYS}
        taps = []
        for token in inputs:
            if token in ("wait", "none"):
                continue
            if token in keys:
                keys[token] = True
            elif token == "pause":
                raise PlanError("pause is pausekey (the key) or touch pause (the on-screen button)")
            elif token.startswith("tap:"):
                taps.append(self.aim(token[4:]))
            else:
                raise PlanError(f"unknown input \"{token}\" (known: wait, {', '.join(KEYS)}, tap:BUTTON)")
        for a, b in (("right", "left"), ("up", "down")):
            if keys[a] and keys[b]:
                raise PlanError(f"{a} and {b} at once cancel out; use one")
        if taps and count < 2:
            raise PlanError("a tap needs two frames at least (the finger goes down, then lifts)")
        for i in range(count):
            # In the order the game writes a frame, so a composed replay reads like a recorded one.
            tokens = [KEYS[name] for name in KEYS if keys[name]]
            phase = "began" if i == 0 else "ended" if i == count - 1 else "stationary"
            for tid, (x, y) in enumerate(taps):
                tokens.append(f"touch={tid}:{phase}:{fmt(x)},{fmt(y)}")
            self.frames.append(tokens)

    def line(self, text, number):
        words = text.split()
        if not words:
            return
        word = words[0]
        try:
            if word == "seed":
                self.seed = int(words[1])
            elif word == "scene":
                self.scene = int(words[1])
            elif word == "size":
                if self.screen_override is None:
                    w, h = words[1].lower().split("x")
                    self.screen = (int(w), int(h))
            elif word == "store":
                if not re.fullmatch(r'store [if] "[^"]+" \S+', text.strip()):
                    raise PlanError('a store entry is written store i "key" 3 or store f "key" 0.5')
                if self.frames:
                    raise PlanError("store entries come before the first step")
                self.store.append(text.strip())
            elif word == "mark":
                self.marks.append((" ".join(words[1:]), len(self.frames)))
            elif word == "include":
                self.include(words[1])
            elif word == "touch":
                self.add(["tap:" + words[1]], int(words[2]) if len(words) > 2 else 2)
            elif word == "press":
                self.add(["tap:" + words[1]], int(words[2]) if len(words) > 2 else 2)
            elif word == "focuslost" and len(words) == 1:
                self.add(["focuslost"], 1)
            else:
                if len(words) != 2:
                    raise PlanError("a step is written INPUTS FRAMES, for example right+jump 3")
                self.add(word.split("+"), int(words[1]))
        except PlanError as e:
            raise PlanError(f"line {number}: {e}") from None
        except (IndexError, ValueError):
            raise PlanError(f"line {number}: cannot read \"{text.strip()}\"") from None

    def include(self, name):
        path = os.path.normpath(os.path.join(self.base_dir, name))
        if path in self.including:
            raise PlanError(f"{name} includes itself")
        try:
            with open(path) as f:
                lines = f.readlines()
        except OSError as e:
            raise PlanError(f"cannot include {name}: {e.strerror}") from None
        self.including.append(path)
        try:
            for number, raw in enumerate(lines, 1):
                text = raw.split("#", 1)[0]
                words = text.split()
                if not words or words[0] in ("seed", "scene", "size", "store"):
                    continue
                try:
                    self.line(text, number)
                except PlanError as e:
                    raise PlanError(f"in {name}: {e}") from None
        finally:
            self.including.pop()

    def recording(self):
        if self.scene is None:
            raise PlanError("the plan has no scene line")
        out = ["dreamhop-recording 1", f"seed {self.seed}", f"scene {self.scene}"]
        out += self.store
        # Marks stay in the replay as comments before their frame, so tests can read them.
        marks_at = {}
        for label, frame in self.marks:
            marks_at.setdefault(frame, []).append(label)
        i = 0
        while i < len(self.frames):
            out += [f"# mark {label}" for label in marks_at.get(i, [])]
            out.append(" ".join([f"f {i}"] + self.frames[i]))
            same = 0
            while (i + 1 + same < len(self.frames) and self.frames[i + 1 + same] == self.frames[i]
                   and i + 1 + same not in marks_at):
                same += 1
            if same:
                out.append(f"repeat {same}")
            i += 1 + same
        out += [f"# mark {label}" for label in marks_at.get(len(self.frames), [])]
        out.append("end")
        return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Compose a dreamhop replay from a readable plan.")
    parser.add_argument("plan")
    parser.add_argument("-o", "--output", help="the replay to write (default: the plan's name with .replay)")
    parser.add_argument("--size", help="screen size WxH the touches aim at (overrides the plan's size line)")
    args = parser.parse_args()
    override = None
    if args.size:
        w, h = args.size.lower().split("x")
        override = (int(w), int(h))
    composer = Composer(override)
    composer.base_dir = os.path.dirname(os.path.abspath(args.plan))
    if override:
        composer.screen = override
    try:
        with open(args.plan) as f:
            for number, raw in enumerate(f, 1):
                composer.line(raw.split("#", 1)[0], number)
        text = composer.recording()
    except (PlanError, OSError) as e:
        print(f"{args.plan}: {e}", file=sys.stderr)
        return 1
    out = args.output or os.path.splitext(args.plan)[0] + ".replay"
    with open(out, "w") as f:
        f.write(text)
    for label, frame in composer.marks:
        print(f"mark {label}: frame {frame}")
    print(f"{out}: {len(composer.frames)} frames")
    return 0


if __name__ == "__main__":
    sys.exit(main())
