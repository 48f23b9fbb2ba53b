// Object layers and image layers: objects from templates and classes, placed and filled in
// from their Tiled properties.
#include "engine/core/class_registry.h"
#include "engine/core/resources.h"
#include "engine/data/data_path.h"
#include "engine/data/object_edit.h"
#include "engine/data/tiled_internal.h"
#include "engine/data/tiled_map.h"
#include "engine/render/sprite_asset.h"

namespace eng {

using namespace tiled;

namespace {

// The members of a placed object that the loader reads, found in one walk over its members
// (finding each by its key walked them again for every key).
struct PlacedKeys {
  // A null pointer means that the object has no such member. The pointers lead into the JSON
  // object that was walked, so they must not outlive it.
  const Json* id = nullptr;
  const Json* name = nullptr;
  const Json* templateFile = nullptr;
  const Json* cls = nullptr;
  const Json* type = nullptr;
  const Json* gid = nullptr;
  const Json* properties = nullptr;
  const Json* x = nullptr;
  const Json* y = nullptr;
  const Json* width = nullptr;
  const Json* height = nullptr;
  const Json* rotation = nullptr;
  const Json* point = nullptr;
  bool shape = false;  // a polygon or a polyline
};

PlacedKeys placedKeys(const Json& object) {
  PlacedKeys k;
  // get_ref throws when the value is not a JSON object, so readObject checks that before it calls
  // this. Keys not named below are passed over without a problem.
  for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
    const std::string_view n = key;
    if (n == "id") k.id = &value;
    else if (n == "name") k.name = &value;
    else if (n == "template") k.templateFile = &value;
    else if (n == "class") k.cls = &value;
    else if (n == "type") k.type = &value;
    else if (n == "gid") k.gid = &value;
    else if (n == "properties") k.properties = &value;
    else if (n == "x") k.x = &value;
    else if (n == "y") k.y = &value;
    else if (n == "width") k.width = &value;
    else if (n == "height") k.height = &value;
    else if (n == "rotation") k.rotation = &value;
    else if (n == "point") k.point = &value;
    else if (n == "polygon" || n == "polyline") k.shape = true;
  }
  return k;
}

}  // namespace

// Reads the layer's own "active", then makes one scene object from each entry of "objects". An
// entry that readObject refuses is left out and the rest are still read, so one run reports the
// problems of all of them.
void TiledMapLoader::readObjectLayer(const Json& layer, const std::string& name, Offset offset, bool active,
                                     SceneDesc& out) {
  std::vector<TiledProperty> props;
  const auto pj = layer.find("properties");
  const std::string pe = pj == layer.end() ? std::string() : readTiledProperties(*pj, props);
  if (!pe.empty()) layerProblem(name, pe);
  for (const auto& p : props) {
    if (p.name == "active" && p.value.is_boolean()) active = active && p.value.get<bool>();
    else layerProblem(name, "property \"" + p.name + "\" means nothing on an object layer (it takes \"active\")");
  }
  const auto objects = layer.find("objects");
  if (objects == layer.end() || !objects->is_array()) {
    layerProblem(name, "has no \"objects\" list");
    return;
  }
  const auto count = static_cast<long long>(objects->size());
  // The limit covers the object layers of the map together and is tested before the count is
  // added. With a limit of 1000 and 900 objects counted, a layer of 200 is refused whole, and a
  // later one of 50 still fits. Entries count even if readObject then refuses them.
  if (objectsPlaced_ + count > kMaxObjects) {
    layerProblem(name, "has " + std::to_string(count) + " objects, more than the " + std::to_string(kMaxObjects) +
                           " that all object layers of a map may hold");
    return;
  }
  objectsPlaced_ += count;
  for (const auto& j : *objects) {
    ObjectDesc o;
    if (!readObject(j, offset, o)) continue;
    // The layer can only switch an object off; one that its own property or template made inactive
    // stays so in an active layer.
    if (!active) o.active = false;
    out.objects.push_back(std::move(o));
  }
}

void TiledMapLoader::readImageLayer(const Json& layer, const std::string& name, Offset offset, bool active,
                                    SceneDesc& out) {
  const std::string image = stringKey(layer, "image");
  if (image.empty()) return;  // an image layer without an image draws nothing
  ObjectDesc o;
  o.name = name;
  o.source = file_;
  o.active = active;
  std::string path;
  // The image path is written relative to the map, and sprites are loaded by their path in the
  // data folder, so it is turned into one first.
  if (!resolveRelativeTo(file_, image, path)) {
    layerProblem(name, "image \"" + image + "\" is not inside the data folder");
    return;
  }
  std::string error;
  const SpriteRef sprite = resources_.sprite(path, error);
  if (!sprite) {
    layerProblem(name, error);
    return;
  }
  // The sprite's size times 100 gives its pixels, and the tile size turns those into world units:
  // a size of 3.2 is 320 pixels, or 20 units with 16-pixel tiles.
  const Vec2 pixels = sprite->size * 100.0f;
  const Vec2 size{pixels.x / static_cast<float>(tileWidth_), pixels.y / static_cast<float>(tileHeight_)};
  // The offset is the image's top-left corner with y down, so half the size is added to reach the
  // centre. A 320 x 160 image at offset (0, 0), on a map 10 tiles high with 16-pixel tiles, has
  // its centre at pixel (160, 80), which is world (10, 5).
  const Vec2 centre = toWorld(offset.x + pixels.x / 2, offset.y + pixels.y / 2);
  o.position = {centre.x, centre.y, 0};
  // setEngineField has already reported what went wrong, so the layer is dropped without a second
  // line.
  if (!setEngineField(o, "SpriteRenderer", "sprite", sprite, "an image layer") ||
      !setEngineField(o, "SpriteRenderer", "size", size, "an image layer"))
    return;
  std::vector<TiledProperty> props;
  const auto pj = layer.find("properties");
  const std::string pe = pj == layer.end() ? std::string() : readTiledProperties(*pj, props);
  if (!pe.empty()) {
    layerProblem(name, pe);
    return;
  }
  std::vector<TiledProperty> fieldProps;
  for (const auto& p : props) {
    // An empty or non-string tag or layer is not applied; it falls through to the branches below.
    if ((p.name == "tag" || p.name == "layer") && p.value.is_string() && !p.value.get<std::string>().empty())
      (p.name == "tag" ? o.tag : o.layer) = p.value.get<std::string>();
    else if (p.name == "active" && p.value.is_boolean())
      o.active = active && p.value.get<bool>();
    else if (isReserved(p.name))
      layerProblem(name, "property \"" + p.name + "\" has a value of the wrong type or means nothing here");
    else
      fieldProps.push_back(p);
  }
  // Fields come last, so a property can override the sprite or size set above. With no own class,
  // a bare field name is looked for in the components the object has by then.
  PropertyFields fields(registry_, resources_, file_);
  fields.apply(o, nullptr, fieldProps, [&](const std::string& what) { layerProblem(name, what); });
  out.objects.push_back(std::move(o));
}

// Fills o step by step: id and name, tile, properties, base, place, then reserved properties and
// fields. Problems up to the placement end the reading at once, as later steps need those results;
// after it they are gathered, and the object is refused at the end if there were any.
bool TiledMapLoader::readObject(const Json& j, Offset offset, ObjectDesc& o) {
  if (!j.is_object()) {
    problems_->push_back(file_ + ": an object is not a JSON object");
    return false;
  }
  const PlacedKeys keys = placedKeys(j);
  int id = 0;
  // Ids in the map must be positive, which keeps them apart from the negative ids given to objects
  // inside templates.
  if (!readInt(keys.id, id, 1, 1000000000)) {
    problems_->push_back(file_ + ": an object has no valid \"id\"");
    return false;
  }
  const std::string name = stringOf(keys.name);
  o.id = id;
  o.name = name;
  o.source = file_;
  const std::size_t before = problems_->size();
  // Holds o by reference, so each line describes the object as far as it is filled in by then.
  const ProblemSink onObject = [&](const std::string& what) { objectProblem(o, what); };
  if (keys.templateFile != nullptr) {
    onObject("uses a Tiled object template (.tx); place the game's templates through the object's class instead");
    return false;
  }
  // The class may stand under "class" or "type"; "class" wins when both are filled in.
  std::string cls = stringOf(keys.cls);
  if (cls.empty()) cls = stringOf(keys.type);

  // A tile object: its tile's image, class and properties.
  const TileInfo* tile = nullptr;
  unsigned gid = 0;
  if (const Json* g = keys.gid; g != nullptr) {
    // The parser stores a non-negative number as unsigned, but a positive signed value is taken
    // too. A negative number or a fraction is refused.
    if (!g->is_number_unsigned() && !(g->is_number_integer() && g->get<std::int64_t>() > 0)) {
      onObject("\"gid\" is not a tile id");
      return false;
    }
    const auto v = g->get<std::uint64_t>();
    // A value over 32 bits becomes 0 and is not cut down: 4294967297 would turn into 1 and could
    // pick a tile the map never named. The flip bits stay in gid, since the orientation needs them
    // further down.
    gid = v > 0xffffffffull ? 0 : static_cast<unsigned>(v);
    tile = findTile(tilesets_, gid);
    if (tile == nullptr) {
      onObject("its tile (id " + std::to_string(gid & kGidMask) + ") is in no tileset");
      return false;
    }
  }
  std::vector<TiledProperty> props;
  if (keys.properties != nullptr) {
    const std::string e = readTiledProperties(*keys.properties, props);
    if (!e.empty()) {
      onObject(e);
      return false;
    }
  }
  if (tile != nullptr) {
    // The tile gives the defaults: a property of the object replaces the tile's of the same name,
    // and the object's own class wins over the tile's.
    props = mergeProperties(tile->properties, props);
    if (cls.empty()) cls = tile->className;
  }

  // The object's base: a template, a class, or an empty object.
  const ClassInfo* ownClass = nullptr;
  if (!cls.empty()) {
    // The template is tried first, so a template file hides a registered class of the same name.
    // For a template ownClass stays null, and bare field names are then searched in all its
    // components.
    if (isTemplateFile(cls)) {
      std::string error;
      const TemplateRef t = resources_.templ(cls, error);
      if (!t) {
        onObject(error);
        return false;
      }
      // The copy overwrites the id, name and source set earlier, so they are given again below.
      // The inner ids go on counting down through the whole map, which keeps two copies of one
      // template apart.
      o = *t;
      // The template's inner ids would clash with the map's: renumber them.
      renumberIds(o, id, [this] { return nextInnerId_--; });
      o.name = name.empty() ? t->name : name;
      o.source = file_;
    } else if ((ownClass = registry_.find(cls)) != nullptr) {
      o.components.push_back(ComponentDesc{ownClass, {}});
    } else {
      onObject("unknown class or template \"" + cls + "\" (no class of that name and no templates/" + cls + ".json)");
      return false;
    }
  }

  // Where it stands: Tiled gives the top-left corner (bottom-left for tile objects) in pixels,
  // y down, and turns the object clockwise about that corner.
  float x = 0, y = 0, w = 0, h = 0, rot = 0;
  if (!readNumber(keys.x, x) || !readNumber(keys.y, y) || !readNumber(keys.width, w) || !readNumber(keys.height, h) ||
      !readNumber(keys.rotation, rot) || w < 0 || h < 0) {
    onObject("has a bad position, size or rotation");
    return false;
  }
  // The layer offset moves the corner before the turn, so the object still turns about its own
  // corner.
  x += offset.x;
  y += offset.y;
  const bool point = keys.point != nullptr && keys.point->is_boolean() && keys.point->get<bool>();
  const bool hasShape = keys.shape;
  const float cr = std::cos(rot * kDegToRad), sr = std::sin(rot * kDegToRad);
  // A point, polygon or polyline is placed at its x and y as they are. For the others, the vector
  // from the corner to the centre is turned and added. A 32 x 16 rectangle at (32, 64) turned by
  // 90 has the half vector (16, 8), which turns to (-8, 16), so its centre is (24, 80). As a tile
  // object it starts from (16, -8) and ends at (40, 80).
  float cx = x, cy = y;
  if (!point && !hasShape) {
    const float hx = w / 2, hy = tile != nullptr ? -h / 2 : h / 2;
    cx = x + cr * hx - sr * hy;
    cy = y + sr * hx + cr * hy;
  }
  const Vec2 centre = toWorld(cx, cy);
  // Tiled gives no depth, so the z of the template is kept.
  o.position = {centre.x, centre.y, o.position.z};
  const Vec2 worldSize{w / static_cast<float>(tileWidth_), h / static_cast<float>(tileHeight_)};

  // Reserved properties first, the fields after (so a field property can refine them).
  Mat2 orientation = rotation(-rot);
  std::vector<TiledProperty> fieldProps;
  // Both are only noted in the loop and applied after it, so their order in the property list does
  // not matter.
  std::string collider, body;
  bool faceLeft = false;
  for (const auto& p : props) {
    if (!isReserved(p.name)) {
      fieldProps.push_back(p);
      continue;
    }
    if (p.name == "active") {
      if (p.value.is_boolean()) o.active = p.value.get<bool>();
      else onObject("active: expects a bool, got " + describeJson(p.value));
      continue;
    }
    if (!p.value.is_string()) {
      onObject(p.name + ": expects a string, got " + describeJson(p.value));
      continue;
    }
    const std::string v = p.value.get<std::string>();
    if (p.name == "tag" || p.name == "layer") {
      if (v.empty()) onObject(p.name + ": is empty");
      else (p.name == "tag" ? o.tag : o.layer) = v;
    } else if (p.name == "facing") {
      if (v == "left") faceLeft = true;
      else if (v != "right") onObject("facing: expects \"left\" or \"right\", got " + describeJson(p.value));
    } else if (p.name == "collider") {
      collider = v;
    } else {
      // What is left here is taken as the body, so a new reserved name needs its own branch above.
      body = v;
    }
  }
  if (tile != nullptr) {
    // The flip stands on the right, so it acts along the tile's own axes before the turn, as does
    // the mirroring for "facing" below.
    orientation = orientation * flipMatrix(gid & (kFlipHorizontal | kFlipVertical));
    if (setEngineField(o, "SpriteRenderer", "sprite", tile->sprite, "a tile object"))
      setEngineField(o, "SpriteRenderer", "size", worldSize, "a tile object");
  }
  if (faceLeft) orientation = orientation * Mat2{-1, 0, 0, 1};
  // Without a tile, a turn or a left facing, the template's own angles are kept. Otherwise y and z
  // are replaced; y is needed because no turn about z alone can mirror an object.
  if (tile != nullptr || faceLeft || rot != 0) {
    const Vec3 e = eulerOf(orientation);
    o.euler = {o.euler.x, e.y, e.z};
  }
  // The body before the collider, so that the collider starts on its body.
  if (!body.empty()) {
    if (body != "dynamic" && body != "kinematic" && body != "static")
      onObject("body: expects \"dynamic\", \"kinematic\" or \"static\", got \"" + body + "\"");
    else
      setEngineField(o, "Rigidbody2D", "type", body, "body");
  }
  if (!collider.empty()) {
    const bool circle = collider == "circle" || collider == "circle-trigger";
    const bool trigger = collider == "trigger" || collider == "circle-trigger";
    if (!circle && !trigger && collider != "box") {
      onObject("collider: expects \"box\", \"trigger\", \"circle\" or \"circle-trigger\", got \"" + collider + "\"");
    } else if (point || hasShape || !(w > 0) || !(h > 0)) {
      onObject("collider: takes its size from the object's rectangle or ellipse, and this object has none");
    } else if (circle) {
      // Half the shorter side, so the circle fits inside the rectangle: 32 x 16 pixels with
      // 16-pixel tiles is 2 x 1 units, which gives radius 0.5.
      if (setEngineField(o, "CircleCollider2D", "radius", std::min(worldSize.x, worldSize.y) / 2, "collider"))
        setEngineField(o, "CircleCollider2D", "isTrigger", trigger, "collider");
    } else {
      // isTrigger is written when it is false as well, so a value from the template does not stay
      // behind.
      if (setEngineField(o, "BoxCollider2D", "size", worldSize, "collider"))
        setEngineField(o, "BoxCollider2D", "isTrigger", trigger, "collider");
    }
  }
  PropertyFields fields(registry_, resources_, file_);
  // ownClass lets a bare property name mean a field of the object's class. Fields are applied last
  // and so override what the reserved properties set.
  fields.apply(o, ownClass, fieldProps, onObject);
  return problems_->size() == before;
}

}  // namespace eng
