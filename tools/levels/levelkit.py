"""Writes a level map (Tiled JSON) from a short Python description.

A level script says where the ground, the platforms and the walls are, and what stands on
them; the kit writes everything every level needs around that: the sky and the parallax
layers of the world's look, the edges, the camera stops, the strip that catches a fall, the
girl with her camera and pause screen, and the ids that tie them together.

Coordinates are world units, y up, the map's bottom-left corner at (0, 0); one unit is one
tile (100 Tiled pixels). See README.md beside this file.
"""

from __future__ import annotations

import json
import math
import os
import re
from dataclasses import dataclass, field

DATA = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "data"))
PX = 100  # Tiled pixels per world unit

# Tile roles of a ground tileset, in the order every look's tileset keeps.
TOP, LEFT, RIGHT, FILL, WALL, PLAT_LEFT, PLAT_MID, PLAT_RIGHT = range(8)
# Roles of the first tiles of a look's scenery tileset.
SKY, FAR, NEAR, DRIFT0, DRIFT1, DRIFT2, BOUNCER, CHECKPOINT, EXIT = range(9)
# Tiles of items.tsj.
CANDY, HEART, STAR, CHICKEN, CAT, BEAR, RAT = range(7)

CAMERA_HALF_WIDTH = 5 * 16 / 9  # the camera shows 10 units high at 16:9


@dataclass
class Look:
    """Which tilesets and music make a world's look."""

    ground: str
    scenery: str
    music: str
    background: str


LOOKS = {
    "meadow": Look("meadow.tsj", "scenery.tsj", "sounds/meadow_music.ogg", "#a9c4f2"),
    "beach": Look("beach.tsj", "beach_scenery.tsj", "sounds/beach_music.ogg", "#bfe3f5"),
    "sea": Look("sea.tsj", "sea_scenery.tsj", "sounds/sea_music.ogg", "#4f8cc0"),
    "sky": Look("sky.tsj", "sky_scenery.tsj", "sounds/sky_music.ogg", "#8fa4e6"),
}


def look(name: str) -> Look:
    """A look by name: meadow, or a world's own (<name>.tsj, <name>_scenery.tsj, <name>_music.ogg)."""
    if name in LOOKS:
        return LOOKS[name]
    found = Look(f"{name}.tsj", f"{name}_scenery.tsj", f"sounds/{name}_music.ogg", "#a9c4f2")
    for tileset in (found.ground, found.scenery):
        if not os.path.exists(os.path.join(DATA, "tilesets", tileset)):
            raise SystemExit(f"look {name!r}: data/tilesets/{tileset} does not exist")
    return found


@dataclass
class Ref:
    """An object property pointing at another object of the map."""

    obj: "Obj"


@dataclass
class Color:
    """A colour property, '#aarrggbb'."""

    value: str


@dataclass
class File:
    """A sprite or sound path from the data folder, written as a string."""

    value: str


@dataclass
class Obj:
    id: int
    group: str
    data: dict = field(default_factory=dict)

    @property
    def x(self) -> float:
        return self.data["_x"]

    @property
    def y(self) -> float:
        return self.data["_y"]


def _property(name: str, value) -> list[dict]:
    if isinstance(value, (list, tuple)) and not (len(value) in (2, 3) and all(isinstance(v, (int, float)) for v in value)):
        out = []
        for i, item in enumerate(value):
            out += _property(f"{name}[{i}]", item)
        return out
    if isinstance(value, bool):
        return [{"name": name, "type": "bool", "value": value}]
    if isinstance(value, int):
        return [{"name": name, "type": "int", "value": value}]
    if isinstance(value, float):
        return [{"name": name, "type": "float", "value": value}]
    if isinstance(value, Ref):
        return [{"name": name, "type": "object", "value": value.obj.id}]
    if isinstance(value, Obj):
        return [{"name": name, "type": "object", "value": value.id}]
    if isinstance(value, Color):
        return [{"name": name, "type": "color", "value": value.value}]
    if isinstance(value, File):
        return [{"name": name, "type": "string", "value": value.value}]
    if isinstance(value, (list, tuple)):  # a vector
        return [{"name": name, "type": "string", "value": ", ".join(f"{v:g}" for v in value)}]
    return [{"name": name, "type": "string", "value": str(value)}]


def _svg_size(path: str) -> tuple[float, float]:
    with open(os.path.join(DATA, path), encoding="utf-8") as f:
        head = f.read(600)
    w = re.search(r'\bwidth="([\d.]+)"', head)
    h = re.search(r'\bheight="([\d.]+)"', head)
    if w and h:
        return float(w.group(1)) / PX, float(h.group(1)) / PX
    box = re.search(r'viewBox="[-\d.]+ [-\d.]+ ([\d.]+) ([\d.]+)"', head)
    if box:
        return float(box.group(1)) / PX, float(box.group(2)) / PX
    return 1.0, 1.0


# The sky swing's cushion (the template's own look is a jellyfish for the sea).
SKY_SWING_SPRITE = "sprites/sky/level_4_1/sky_swing.svg"
HEDGEHOG_NEST_SPRITE = "sprites/sky/level_4_2/hedgehog_nest.svg"
HIVE_SPRITE = "sprites/sky/level_4_3/hive.svg"


def height_on(way: list[tuple[float, float]], x: float) -> float:
    """The height of the broken line `way` ((x, y) points, x rising) at x; its last height past its end."""
    for (x0, y0), (x1, y1) in zip(way, way[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return way[-1][1]


def template_name(name: str) -> str:
    """The object name a template gives (its "name"), or the template's own name."""
    path = os.path.join(DATA, "templates", f"{name}.json")
    with open(path, encoding="utf-8") as f:
        return json.load(f).get("name", name)


def template_size(name: str) -> tuple[float, float]:
    """The size of a template's own sprite, following "extends"; (1, 1) when it has none."""
    seen = set()
    while name and name not in seen:
        seen.add(name)
        path = os.path.join(DATA, "templates", f"{name}.json")
        if not os.path.exists(path):
            return 1.0, 1.0
        with open(path, encoding="utf-8") as f:
            t = json.load(f)
        sprite = t.get("components", {}).get("SpriteRenderer", {}).get("sprite")
        if sprite:
            return _svg_size(sprite)
        name = t.get("extends")
    return 1.0, 1.0


def _tileset_count(name: str) -> int:
    with open(os.path.join(DATA, "tilesets", name), encoding="utf-8") as f:
        return json.load(f)["tilecount"]


def _tile_heights(name: str) -> dict[int, float]:
    """Each tile's image height in world units: a thin tile stands on its cell's bottom."""
    with open(os.path.join(DATA, "tilesets", name), encoding="utf-8") as f:
        tiles = json.load(f).get("tiles", [])
    return {t["id"]: t.get("imageheight", PX) / PX for t in tiles}


def _template_fields(name: str) -> set[str]:
    """The field names a template gives its components, following "extends"."""
    out: set[str] = set()
    seen = set()
    while name and name not in seen:
        seen.add(name)
        path = os.path.join(DATA, "templates", f"{name}.json")
        if not os.path.exists(path):
            break
        with open(path, encoding="utf-8") as f:
            t = json.load(f)
        for fields in t.get("components", {}).values():
            if isinstance(fields, dict):
                out |= set(fields)
        name = t.get("extends")
    return out


class Level:
    """One level map. Build it with the methods below, then call write()."""

    def __init__(self, code: str, width: int, height: int = 12, look_name: str = "meadow",
                 next_code: str | None = None, player: str = "player", camera: str = "main_camera",
                 music: str | None = None, background: str | None = None, file: str | None = None,
                 scenery_tint: str | None = None, candy: str | None = None):
        self.code = code
        self.width = width
        self.height = height
        self.look = look(look_name)
        self.next_code = next_code
        self.music = music
        self.background = background or self.look.background
        self.file = file or f"level_{code}.tmj"
        # '#aarrggbb' multiplied into the sky band, the parallax layers and the drifting
        # pieces (a darker hour of the same look); None leaves them as drawn.
        self.scenery_tint = scenery_tint
        # The template of the level's candies (the night's "bala_noite"); None for the
        # ordinary candy of the items tileset.
        self.candy_template = candy
        self.cells = {"Ground": {}, "Platforms": {}, "Walls": {}}
        self.layers: dict[str, list[Obj]] = {n: [] for n in ("Background", "Level", "Items", "Enemies", "Player")}
        self.next_id = 1
        self.begin_x = None
        self.check_x = None
        self.exit_obj = None
        self.doll = None
        self.piece = None
        self.camera_props: dict = {}
        self.player_props: dict = {}
        self.edges = (3, width - 4)
        self.parallax = True
        first = 1
        self.gid = {}
        for key, tileset in (("ground", self.look.ground), ("scenery", self.look.scenery), ("items", "items.tsj")):
            self.gid[key] = first
            first += _tileset_count(tileset)
        self.tilesets = [self.look.ground, self.look.scenery, "items.tsj"]
        heights = _tile_heights(self.look.ground)
        self.thickness = {"Ground": 1.0, "Walls": 1.0, "Platforms": heights.get(PLAT_MID, 1.0)}
        # The girl, her pause screen and the camera exist from the start, so that objects can
        # point at the girl (`player=lv.player`); write() places them.
        self.pause = self._rect("Player", "pause_screen", 0, height + 8, 0, 0, name="PauseScreen", point=True)
        self.player = self._rect("Player", player, 0, 0, 0, 0, name="Player", point=True)
        self.camera = self._rect("Player", camera, 0, 0, 0, 0, name="Main Camera", point=True)

    # ---- the ground -------------------------------------------------------------------

    def ground(self, x0: int, x1: int, top: int = 2, bottom: int = 0) -> "Level":
        """Solid ground over the columns x0 .. x1-1, from `bottom` up to the surface `top`."""
        for x in range(x0, x1):
            for y in range(bottom, top):
                self.cells["Ground"][(x, y)] = True
        return self

    def platform(self, x0: int, x1: int, top: int) -> "Level":
        """A thin platform over the columns x0 .. x1-1 in the tile row just below height `top`.
        A thin tile stands on the bottom of its cell, so its walking surface is lower than
        `top` (2.4 for top 3 with the meadow's clouds, 0.4 thick): surface() gives it."""
        for x in range(x0, x1):
            self.cells["Platforms"][(x, top - 1)] = True
        return self

    def wall(self, x: int, y0: int, y1: int) -> "Level":
        """A wall column at x over the rows y0 .. y1-1 (tagged Wall: enemies turn at it)."""
        for y in range(y0, y1):
            self.cells["Walls"][(x, y)] = True
        return self

    def terrain(self, picture: str, x0: int = 0) -> "Level":
        """Ground from a picture: one text row per tile row, the top row first, bottom-aligned;
        '#' ground, '=' platform, '|' wall, anything else empty."""
        rows = [r for r in picture.strip("\n").split("\n")]
        for i, row in enumerate(rows):
            y = len(rows) - 1 - i
            for j, ch in enumerate(row):
                key = {"#": "Ground", "=": "Platforms", "|": "Walls"}.get(ch)
                if key:
                    self.cells[key][(x0 + j, y)] = True
        return self

    def surface(self, x: float, below: float | None = None) -> float:
        """The height of the highest solid top at column x (below `below` if given); 0 over a pit."""
        col = int(math.floor(x))
        best = 0.0
        for key in self.cells:
            for (cx, cy) in self.cells[key]:
                top = cy + self.thickness[key]
                if cx == col and (below is None or top <= below) and top > best:
                    best = float(top)
        return best

    # ---- objects ----------------------------------------------------------------------

    def _add(self, group: str, data: dict) -> Obj:
        obj = Obj(self.next_id, group, data)
        self.next_id += 1
        self.layers[group].append(obj)
        return obj

    def _rect(self, group, cls, x, y, w, h, name=None, gid=None, point=False, **props) -> Obj:
        data = {"_x": x, "_y": y, "_w": w, "_h": h, "_cls": cls, "_name": name, "_gid": gid,
                "_point": point, "_props": props}
        return self._add(group, data)

    def thing(self, cls: str, x: float, y: float | None = None, w: float | None = None,
              h: float | None = None, group: str = "Level", name: str | None = None,
              turned: float = 0.0, **props) -> Obj:
        """Any template or class, its centre at (x, y). Without y it stands on the surface at x;
        without a size it takes its template's sprite size. `group` is the object layer
        (Level, Items, Enemies); properties such as tag, layer, collider or a field go in **props.
        `turned` is its starting rotation in degrees, counter-clockwise about its centre."""
        tw, th = template_size(cls)
        w = tw if w is None else w
        h = th if h is None else h
        if y is None:
            y = self.surface(x) + h / 2
        obj = self._rect(group, cls, x, y, w, h, name=name, **props)
        if turned:
            obj.data["_rot"] = turned
        return obj

    def enemy(self, cls: str, x: float, y: float | None = None, facing: str = "left", **props) -> Obj:
        """An enemy by template name (rato, joaninha, ...), standing on the surface at x unless y
        is given. `facing` is where it looks first; a rat also walks that way first."""
        props.setdefault("facing", facing)
        if cls == "rato":
            props.setdefault("direction", facing == "right")
            tw, th = template_size(cls)
            y = self.surface(x) + th / 2 if y is None else y
            return self._rect("Enemies", "", x, y, tw, th, gid=self.gid["items"] + RAT, name="Rato", **props)
        if "player" in _template_fields(cls):
            props.setdefault("player", self.player)
        return self.thing(cls, x, y, group="Enemies", **props)

    def pacing(self, cls: str, left: float, width: float = 3, facing: str = "left",
               floor: float | None = None) -> Obj:
        """An enemy walking between two posts `width` units apart from `left`; `floor` is the
        height it walks at when the surface there is not the one it walks on (under a pier)."""
        self.turn(left, y=floor)
        self.turn(left + width, y=floor)
        y = None if floor is None else floor + 0.35
        return self.enemy(cls, left + width / 2, y=y, facing=facing)

    def turn(self, x: float, y: float | None = None) -> Obj:
        """An invisible post that turns walking enemies back ("Wall2")."""
        base = self.surface(x) if y is None else y
        return self._rect("Level", "wall2", x, base + 0.6, 0.2, 1.2, name="Wall2", collider="trigger")

    def _item(self, tile: int, name: str, x: float, y: float, size: float, **props) -> Obj:
        return self._rect("Items", "", x, y, size, size, name=name, gid=self.gid["items"] + tile, **props)

    def candy(self, x: float, y: float) -> Obj:
        if self.candy_template:
            return self.thing(self.candy_template, x, y, w=0.45, h=0.45, group="Items",
                              name=template_name(self.candy_template))
        return self._item(CANDY, "Bala", x, y, 0.45)

    def candies(self, x0: float, x1: float, y: float | None = None, step: float = 1.0, lift: float = 0.75) -> list[Obj]:
        """A row of candies from x0 to x1; without y each floats `lift` above the surface."""
        out = []
        n = max(1, int(round((x1 - x0) / step)) + 1)
        for i in range(n):
            x = x0 + i * step
            out.append(self.candy(x, (self.surface(x) + lift) if y is None else y))
        return out

    def candy_arc(self, x0: float, x1: float, y: float, height: float, count: int = 5) -> list[Obj]:
        """Candies along a jump's arc from (x0, y) to (x1, y), `height` above at the middle."""
        out = []
        for i in range(count):
            t = i / (count - 1)
            out.append(self.candy(x0 + (x1 - x0) * t, y + 4 * height * t * (1 - t)))
        return out

    def candy_trail(self, points: list[tuple[float, float]], step: float = 2.0) -> list[Obj]:
        """Candies along the straight pieces between (x, y) points, about `step` apart, and one
        on the last point: the way a swimmer or a flier is shown."""
        out = []
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            n = max(1, int(round((x1 - x0) / step)))
            for i in range(n):
                t = i / n
                out.append(self.candy(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
        out.append(self.candy(*points[-1]))
        return out

    def candies_along(self, way: list[tuple[float, float]], x0: float, x1: float, step: float = 1.5) -> list[Obj]:
        """Candies from x0 to x1, `step` apart, each at the height of the broken line `way`
        ((x, y) points) where it stands."""
        out = []
        x = x0
        while x <= x1 + 1e-6:
            out.append(self.candy(x, height_on(way, x)))
            x += step
        return out

    def portal_doors(self, name: str, x0: float, x1: float, y0: float | None = None,
                     y1: float | None = None) -> tuple[Obj, Obj]:
        """Two partner doors (`PortalDoor`) standing on the surface (or on the floor height
        given): walking into either one brings her out of the other."""
        door_h = template_size("portal_door")[1]
        base0 = self.surface(x0) if y0 is None else y0
        base1 = self.surface(x1) if y1 is None else y1
        a = self.thing("portal_door", x0, base0 + door_h / 2, name=f"{name} door")
        b = self.thing("portal_door", x1, base1 + door_h / 2, name=f"{name} door out")
        a.data["_props"]["Destino"] = b
        b.data["_props"]["Destino"] = a
        return a, b

    def star_platform(self, x: float, y: float, speed: float = 0.2, counter: bool = True,
                      turned: float = 0.0) -> Obj:
        """A spinning star platform centred at (x, y): `speed` degrees per frame step,
        counter-clockwise when `counter`, `turned` degrees at the start."""
        extra = {"turned": turned} if turned else {}
        return self.thing("star_platform", x, y, name="StarPlatform", speed=speed, mudaGiro=counter, **extra)

    def sky_swing(self, x: float, y: float, rise: float = 0.8, drift: float = 0.25, up_down: float = 2.0,
                  to_fro: float = 4.0, rising: bool = True, right: bool = True) -> Obj:
        """A sky swing (`Balanco2`) centred at (x, y) at the start, a cloud cushion to stand on
        (tag Floor, not a hazard): it rises (or sinks) `rise` units a second for `up_down`
        seconds, then turns back; sideways `drift` units a second, turning every `to_fro`."""
        return self.thing("balanco2", x, y, w=2.4, h=0.9, name="Balanco2", tag="Floor", layer="Platform",
                          speed=drift, speedUpDown=rise, direction=rising, direction2=right,
                          intervalSobeDesce=up_down, intervalDireitaEsquerda=to_fro,
                          **{"SpriteRenderer.sprite": SKY_SWING_SPRITE, "SpriteRenderer.sortingOrder": 5,
                             "Animator.controller": "",
                             "BoxCollider2D.size": (2.2, 0.3), "BoxCollider2D.offset": (0, 0.1)})

    def spike_block(self, x: float, low: float, high: float, rising: bool = True, up: float = 1.5,
                    down: float = 2.0, start: float | None = None) -> Obj:
        """A spiked block (`BlocoEspinho`) riding up and down at x: its top goes up to an
        invisible stop at `high`, its bottom comes down to `low`: onto the ground when `low` is
        the surface there, else onto a second stop down in the gap. `up` and `down` are its
        speeds in units a second; it starts a little above its lowest place, or centred at `start`."""
        if self.surface(x) != low:
            self.thing("", x, low - 0.1, w=1.0, h=0.2, name="SpikeStop", tag="Wall", collider="trigger")
        self.thing("", x, high + 0.1, w=1.0, h=0.2, name="SpikeStop", tag="Wall", collider="trigger")
        y = low + 0.6 if start is None else start
        return self.thing("bloco_espinho", x, y, group="Enemies", name="BlocoEspinho", direction=rising,
                          speedUp=up, speedDown=down)

    def hedgehog_nest(self, x: float, every: float = 4.0, sprite: str = HEDGEHOG_NEST_SPRITE) -> Obj:
        """A nest at x that a hedgehog springs up out of every `every` seconds (a `RespawnObject`
        of "porco_espinho"). On ground the nest sits on the surface and the hedgehog springs
        about 3.4 high and falls back beside it; in a gap the nest lies at the bottom and the
        spawner throws it from just below the surface, up through her jump and down again."""
        top = self.surface(x)
        if top > 0:
            return self.thing("respawn_object", x, top + 0.35, w=1.4, h=0.7, group="Enemies", name="RespawnObject",
                              objeto="porco_espinho", respawnTime=every, **{"SpriteRenderer.sprite": sprite})
        self.thing("SpriteRenderer", x, 0.35, w=1.4, h=0.7, group="Background", name="HedgehogNest",
                   **{"SpriteRenderer.sprite": sprite, "SpriteRenderer.sortingOrder": 4})
        return self.thing("respawn_object", x, 1.7, w=1.4, h=0.7, group="Enemies", name="RespawnObject",
                          objeto="porco_espinho", respawnTime=every, **{"SpriteRenderer.sprite": ""})

    def hive(self, x: float, near: float = 9.0, y: float | None = None, sprite: str = HIVE_SPRITE) -> Obj:
        """A beehive standing on the surface at x (or with its bottom at y) and the generator
        in its doorway that lets out one bee (`EnemyGenerator` of "abelha") when the girl comes
        within `near` units on its left."""
        base = self.surface(x) if y is None else y
        self.thing("SpriteRenderer", x, base + 0.6, w=1.0, h=1.2, group="Background", name="Hive",
                   **{"SpriteRenderer.sprite": sprite, "SpriteRenderer.sortingOrder": 4})
        return self.thing("enemy_generator", x, base + 1.0, w=0.5, h=0.5, group="Enemies", name="EnemyGenerator",
                          objeto="abelha", attackDistance=near)

    def heart(self, x: float, y: float | None = None) -> Obj:
        return self._item(HEART, "Health", x, self.surface(x) + 0.8 if y is None else y, 0.5)

    def star(self, x: float, y: float) -> Obj:
        return self._item(STAR, "Star", x, y, 0.6)

    def token(self, form: str, x: float, y: float | None = None) -> Obj:
        """A form token: "galinha" (chicken), "gato" (cat) or "urso" (bear)."""
        tile = {"galinha": CHICKEN, "gato": CAT, "urso": BEAR}[form]
        return self._item(tile, form.capitalize(), x, self.surface(x) + 0.8 if y is None else y, 0.7)

    def bouncer(self, x: float, y: float | None = None, **props) -> Obj:
        """The look's bouncy thing (the meadow's mushroom), standing on the surface at x."""
        base = self.surface(x) if y is None else y
        return self._rect("Level", "", x, base + 0.5, 1.2, 1.0, name="Cogumelo",
                          gid=self.gid["scenery"] + BOUNCER, **props)

    def prop(self, tile: int, x: float, w: float, h: float, y: float | None = None, sorting: int | None = None,
             name: str = "Prop") -> Obj:
        """A drawn-only piece of scenery: tile number `tile` of the look's scenery tileset, its
        bottom on the surface at x unless y is given."""
        base = self.surface(x) if y is None else y
        props = {} if sorting is None else {"sortingOrder": sorting}
        return self._rect("Background", "", x, base + h / 2, w, h, name=name, gid=self.gid["scenery"] + tile, **props)

    # ---- the level's fixed points -----------------------------------------------------

    def start(self, x: float) -> None:
        """Where the girl begins, standing on the surface at x."""
        self.begin_x = x

    def checkpoint(self, x: float) -> None:
        """The checkpoint flag at x; the girl comes back beside it after a fall."""
        self.check_x = x

    def exit(self, x: float, y: float | None = None, cls: str | None = None, **props) -> Obj:
        """The exit door, standing on the surface at x unless y is given: the look's door, or
        a template of its own (`cls="exit_door"`, the door that bobs up and down)."""
        base = self.surface(x) if y is None else y
        if cls:
            self.exit_obj = self.thing(cls, x, base + 1.0, **props)
        else:
            self.exit_obj = self._rect("Level", "", x, base + 1.0, 1.2, 2.0, name="Exit",
                                       gid=self.gid["scenery"] + EXIT, **props)
        return self.exit_obj

    def doll_at(self, x: float, y: float) -> None:
        """Where the doll floats (the level's doll is created there)."""
        self.doll = (x, y)

    def piece_at(self, x: float, y: float) -> None:
        """Where the puzzle piece floats."""
        self.piece = (x, y)

    # ---- writing ----------------------------------------------------------------------

    def _layer_data(self, key: str) -> list[int]:
        cells = self.cells[key]
        data = [0] * (self.width * self.height)
        g = self.gid["ground"]
        for (x, y) in cells:
            if not (0 <= x < self.width and 0 <= y < self.height):
                raise SystemExit(f"level {self.code}: a {key} tile at ({x}, {y}) is outside the map")
            if key == "Ground":
                above = (x, y + 1) in cells
                if above:
                    role = FILL
                elif (x - 1, y) not in cells and (x + 1, y) in cells:
                    role = LEFT
                elif (x + 1, y) not in cells and (x - 1, y) in cells:
                    role = RIGHT
                else:
                    role = TOP
            elif key == "Platforms":
                left, right = (x - 1, y) in cells, (x + 1, y) in cells
                role = PLAT_MID if left and right else PLAT_RIGHT if left else PLAT_LEFT if right else PLAT_MID
            else:
                role = WALL
            data[(self.height - 1 - y) * self.width + x] = g + role
        return data

    def _background(self) -> None:
        s = self.gid["scenery"]
        tint = {} if self.scenery_tint is None else {"SpriteRenderer.color": Color(self.scenery_tint)}
        # the drifting pieces keep their see-through look
        drift_tint = {} if self.scenery_tint is None else {"SpriteRenderer.color": Color("#99" + self.scenery_tint[3:])}
        self._rect("Background", "", 12.0 - 0.111, 5.2, 24, 14.4, name="Sky", gid=s + SKY, **tint)
        far, near, drift = [], [], []
        travel = self.width

        def strip(tile, w, h, bottom, factor, names, out, step):
            cover = (1 - abs(factor)) * travel + 30
            n = int(math.ceil(cover / step)) + 1
            for i in range(n):
                out.append(self._rect("Background", "", -5 + i * step + w / 2, bottom + h / 2, w, h,
                                      name=f"{names} {i}", gid=s + tile, **tint))

        strip(FAR, 12, 5.3, 0.8, -0.75, "Far layer", far, 11.97)
        strip(NEAR, 10, 4.5, -0.2, -0.5, "Near layer", near, 9.97)
        cover = 0.15 * travel + 30
        n = int(math.ceil(cover / 7.0)) + 1
        for i in range(n):
            tile = (DRIFT0, DRIFT1, DRIFT2)[i % 3]
            drift.append(self._rect("Background", "", 6 + i * 7.0, self.height - 3.0 - (i * 37 % 10) / 10.0,
                                    3.0, 1.2, name=f"Drift {i}", gid=s + tile, **drift_tint))
        if self.parallax:
            self._rect("Background", "ParallaxController", 3, self.height - 1, 0, 0, name="Parallax", point=True,
                       cloudLayerSpeedModifier=-0.85, nearHillLayerSpeedModifier=-0.5,
                       farHillLayerSpeedModifier=-0.75, clouds=drift, nearHills=near, farHills=far)

    def _fixed(self) -> None:
        if self.begin_x is None or self.check_x is None or self.exit_obj is None:
            raise SystemExit(f"level {self.code}: start(), checkpoint() and exit() are all needed")
        if self.doll is None or self.piece is None:
            raise SystemExit(f"level {self.code}: doll_at() and piece_at() are both needed")
        left, right = self.edges
        level = "Level"
        begin = self._rect(level, "", self.begin_x, self.surface(self.begin_x) + 0.75, 0, 0, name="BeginSpawn", point=True)
        check = self._rect(level, "", self.check_x + 0.3, self.surface(self.check_x) + 0.8, 0, 0,
                           name="CheckPointSpawn", point=True)
        self._rect(level, "begin_point", self.begin_x, self.surface(self.begin_x) + 2.5, 5, 5, name="BeginPoint",
                   collider="trigger")
        self._rect(level, "", self.check_x, self.surface(self.check_x) + 0.7, 0.6, 1.4, name="CheckPoint",
                   gid=self.gid["scenery"] + CHECKPOINT)
        self._rect(level, "killhole", self.width / 2, -1.5, self.width + 40, 1, name="Under ground", collider="trigger")
        self._rect(level, "", left + 0.5, 9, 1, 38, name="Left edge", collider="box", tag="Wall", layer="Floor")
        self._rect(level, "", right + 0.5, 9, 1, 38, name="Right edge", collider="box", tag="Wall", layer="Floor")
        cam_y = 5.0
        self._rect(level, "", left + CAMERA_HALF_WIDTH, cam_y, 0, 0, name="CamBeginBarrier", point=True,
                   tag="CamBeginBarrier")
        self._rect(level, "", right + 1 - CAMERA_HALF_WIDTH, cam_y, 0, 0, name="CamFinishBarrier", point=True,
                   tag="CamFinishBarrier")
        doll = self._rect("Items", "", *self.doll, 0, 0, name="bonecaPosition", point=True)
        piece = self._rect("Items", "", *self.piece, 0, 0, name="puzzlePosition", point=True)
        props = {"beginPoint": begin, "checkPoint": check, "bonecaPosition": doll, "puzzlePosition": piece,
                 "screen": ["win_doll_puzzle", "win_doll", "win_none", "win_puzzle", self.pause],
                 "dreamLevel": self.code}
        if self.next_code:
            props["nextDreamLevel"] = self.next_code
        props.update(self.player_props)
        self.player.data.update(_x=self.begin_x, _y=self.surface(self.begin_x) + 0.75, _props=props)
        cam = dict(self.camera_props)
        music = self.music or self.look.music
        if music != "sounds/meadow_music.ogg":
            cam.setdefault("AudioSource.clip", File(music))
        if self.background != "#a9c4f2":
            cam.setdefault("Camera.background", Color("#ff" + self.background.lstrip("#")))
        self.camera.data.update(_x=left + CAMERA_HALF_WIDTH, _y=cam_y, _props=cam)

    def _tiled(self, obj: Obj) -> dict:
        d = obj.data
        x, y, w, h = d["_x"], d["_y"], d["_w"], d["_h"]
        out = {"id": obj.id, "name": d["_name"] or "", "type": d["_cls"], "rotation": 0, "visible": True}
        if d["_gid"] is not None:
            out["gid"] = d["_gid"]
            out.update(x=round((x - w / 2) * PX, 3), y=round((self.height - (y - h / 2)) * PX, 3))
        elif d["_point"]:
            out["point"] = True
            out.update(x=round(x * PX, 3), y=round((self.height - y) * PX, 3))
            w = h = 0
        elif d.get("_rot"):
            # Tiled turns a rectangle clockwise about its top-left corner: find the corner that
            # puts the centre at (x, y) once turned.
            rot = -d["_rot"]
            cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
            hx, hy = w / 2 * PX, h / 2 * PX
            cx, cy = x * PX, (self.height - y) * PX
            out.update(x=round(cx - (cr * hx - sr * hy), 3), y=round(cy - (sr * hx + cr * hy), 3), rotation=round(rot, 3))
        else:
            out.update(x=round((x - w / 2) * PX, 3), y=round((self.height - (y + h / 2)) * PX, 3))
        out.update(width=round(w * PX, 3), height=round(h * PX, 3))
        props = []
        for k, v in d["_props"].items():
            props += _property(k, v)
        if props:
            out["properties"] = props
        return out

    def write(self, path: str | None = None) -> str:
        self._background()
        self._fixed()
        layers = []
        lid = 1
        layers.append({"draworder": "topdown", "id": lid, "name": "Background", "type": "objectgroup", "opacity": 1,
                       "visible": True, "x": 0, "y": 0, "objects": [self._tiled(o) for o in self.layers["Background"]]})
        for key, tag, phys in (("Ground", "Floor", "Floor"), ("Platforms", "Floor", "Platform"), ("Walls", "Wall", "Floor")):
            lid += 1
            layers.append({"id": lid, "name": key, "type": "tilelayer", "width": self.width, "height": self.height,
                           "x": 0, "y": 0, "opacity": 1, "visible": True, "data": self._layer_data(key),
                           "properties": [{"name": "tag", "type": "string", "value": tag},
                                          {"name": "layer", "type": "string", "value": phys},
                                          {"name": "solid", "type": "bool", "value": True}]})
        for key in ("Level", "Items", "Enemies", "Player"):
            lid += 1
            layers.append({"draworder": "topdown", "id": lid, "name": key, "type": "objectgroup", "opacity": 1,
                           "visible": True, "x": 0, "y": 0, "objects": [self._tiled(o) for o in self.layers[key]]})
        tilesets, first = [], 1
        for name in self.tilesets:
            tilesets.append({"firstgid": first, "source": f"../tilesets/{name}"})
            first += _tileset_count(name)
        m = {"compressionlevel": -1, "height": self.height, "width": self.width, "infinite": False,
             "orientation": "orthogonal", "renderorder": "right-down", "tiledversion": "1.8.2",
             "tileheight": PX, "tilewidth": PX, "type": "map", "version": "1.8", "nextlayerid": lid + 1,
             "nextobjectid": self.next_id, "backgroundcolor": self.background, "tilesets": tilesets,
             "layers": layers}
        path = path or os.path.join(DATA, "scenes", self.file)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(m, f, indent=1)
            f.write("\n")
        return path
