/*
 * Turns a Tiled map's JSON into a scene description and gathers problems as text lines, going on
 * past a bad layer, tileset or object so that one run shows as many as it can. load checks the
 * path and reads the file, loadText catches exceptions, and readMap does the work: it resets the
 * per-map state, checks the header, reads the tilesets, then walks the layers. The order matters,
 * because the layer readers use file_, problems_, the tile sizes and tilesets_, which readMap sets
 * first. A load succeeds when it has added no line to the problem list.
 */
#include "engine/data/tiled_map.h"

#include <set>

#include "engine/core/class_registry.h"
#include "engine/data/data_path.h"
#include "engine/data/json_text.h"
#include "engine/data/object_edit.h"
#include "engine/data/template_reader.h"
#include "engine/data/tiled_internal.h"

namespace eng {

using namespace tiled;

TiledMapLoader::TiledMapLoader(std::string dataDir, Resources& resources, const ClassRegistry& registry)
    : dataDir_(std::move(dataDir)), resources_(resources), registry_(registry) {}

// Writes through problems_, which readMap points at the caller's list; nothing may report this way
// before readMap has set it.
void TiledMapLoader::layerProblem(const std::string& layer, const std::string& what) {
  problems_->push_back(file_ + ": layer \"" + layer + "\": " + what);
}

void TiledMapLoader::objectProblem(const ObjectDesc& o, const std::string& what) {
  problems_->push_back(file_ + ": " + describeObject(o) + ": " + what);
}

// Flips y and scales pixels to tiles. On a map 10 tiles high with 16-pixel tiles, pixel (24, 160)
// is world (1.5, 0), and pixel y 0 is world y 10. The divisions rely on readMap refusing tile
// sizes below 1.
Vec2 TiledMapLoader::toWorld(float px, float py) const {
  return {px / static_cast<float>(tileWidth_),
          (static_cast<float>(height_) * static_cast<float>(tileHeight_) - py) / static_cast<float>(tileHeight_)};
}

bool TiledMapLoader::setEngineField(ObjectDesc& o, const char* className, const char* fieldName, FieldValue value,
                                    const std::string& context) {
  // The names are looked up at run time, so renaming an engine field shows up as a problem line on
  // each object that needs it. The object is not touched until both the class and the field are
  // found.
  const ClassInfo* cls = registry_.find(className);
  const FieldInfo* f = cls == nullptr ? nullptr : cls->field(fieldName);
  if (f == nullptr) {
    objectProblem(o, context + " needs the field " + className + "." + fieldName + ", which is not known");
    return false;
  }
  setField(componentOf(o, *cls), *f, std::move(value));
  return true;
}

bool TiledMapLoader::load(const std::string& mapPath, SceneDesc& out, std::vector<std::string>& problems) {
  // The two early returns here leave out as the caller passed it; it is emptied only once readMap
  // starts.
  const std::string bad = checkDataPath(mapPath);
  if (!bad.empty()) {
    problems.push_back("map \"" + mapPath + "\": the path " + bad);
    return false;
  }
  std::string text;
  const std::string e = readFile(fullPath(dataDir_, mapPath), text);
  if (!e.empty()) {
    problems.push_back(mapPath + ": " + e + " (" + fullPath(dataDir_, mapPath) + ")");
    return false;
  }
  return loadText(mapPath, text, out, problems);
}

bool TiledMapLoader::loadText(const std::string& mapPath, const std::string& text, SceneDesc& out,
                              std::vector<std::string>& problems) {
  // Bad data must never escape as an exception; a fault of the loader itself is a problem
  // line too (the fuzzer treats it as a crash).
  try {
    return readMap(mapPath, text, out, problems);
  } catch (const std::exception& e) {
#ifdef DREAMHOP_FUZZING
    throw;  // the fuzzer reports it as the fault it is
#endif
    problems.push_back(mapPath + ": internal error while reading: " + e.what());
    // Drops whatever part of the scene was built before the exception, so the caller gets an empty
    // scene and not half a map.
    out = SceneDesc{};
    return false;
  }
}

bool TiledMapLoader::isTemplateFile(const std::string& cls) {
  // The answer is kept for classes without a template as well, so the disk is asked once for those
  // too.
  if (const auto it = templateFiles_.find(cls); it != templateFiles_.end()) return it->second;
  // The class name comes from the map, so it must pass as a data path before it becomes part of a
  // file name. A name that does not pass is just "no template", and readObject goes on to look for
  // it in the registry.
  const bool file = checkDataPath(cls).empty() && isRegularFile(fullPath(dataDir_, "templates/" + cls + ".json"));
  templateFiles_.emplace(cls, file);
  return file;
}

bool TiledMapLoader::readMap(const std::string& mapPath, const std::string& text, SceneDesc& out,
                             std::vector<std::string>& problems) {
  file_ = mapPath;
  problems_ = &problems;
  // A loader can read one map after another, so what belongs to the last map is cleared. Starting
  // the inner ids at -1 again gives a map the same ids each time it is loaded.
  tilesets_.clear();
  templateFiles_.clear();
  nextInnerId_ = -1;
  tilesDrawn_ = 0;
  objectsPlaced_ = 0;
  out = SceneDesc{};
  out.source = mapPath;
  // The caller's list may already hold lines, so success is judged by growth from this size, not
  // by an empty list.
  const std::size_t before = problems.size();

  Json map;
  const ReleaseJsonOnExit releaseMap(map);
  const std::string pe = parseJson(text, map);
  if (!pe.empty()) {
    problems.push_back(file_ + ": " + pe);
    return false;
  }
  if (!map.is_object()) {
    problems.push_back(file_ + ": a Tiled map is a JSON object");
    return false;
  }
  // A map without a "type" is let through; only a wrong one is refused.
  if (const auto t = map.find("type"); t != map.end() && (!t->is_string() || t->get<std::string>() != "map")) {
    problems.push_back(file_ + ": not a Tiled map (its \"type\" is not \"map\")");
    return false;
  }
  const std::string orientation = stringKey(map, "orientation");
  if (orientation != "orthogonal") {
    problems.push_back(file_ + ": the map's orientation is \"" + orientation + "\"; the game reads orthogonal maps");
    return false;
  }
  if (const auto inf = map.find("infinite"); inf != map.end() && inf->is_boolean() && inf->get<bool>()) {
    problems.push_back(file_ + ": the map is infinite; turn \"Infinite\" off in the map properties");
    return false;
  }
  if (!readIntKey(map, "width", width_, 1, 1LL << 30) || !readIntKey(map, "height", height_, 1, 1LL << 30)) {
    problems.push_back(file_ + ": the map has no valid \"width\" and \"height\" (in tiles)");
    return false;
  }
  // The product is taken in long long, so the check holds even for sides whose product does not
  // fit an int.
  if (width_ > kMaxMapSide || height_ > kMaxMapSide || static_cast<long long>(width_) * height_ > kMaxCells) {
    problems.push_back(file_ + ": the map is " + std::to_string(width_) + " x " + std::to_string(height_) +
                       " tiles, larger than a map may be (" + std::to_string(kMaxMapSide) + " per side, " +
                       std::to_string(kMaxCells) + " in all)");
    return false;
  }
  if (!readIntKey(map, "tilewidth", tileWidth_, 1, 100000) || !readIntKey(map, "tileheight", tileHeight_, 1, 100000)) {
    problems.push_back(file_ + ": the map has no valid \"tilewidth\" and \"tileheight\"");
    return false;
  }
  if (const auto props = map.find("properties"); props != map.end()) {
    std::vector<TiledProperty> list;
    const std::string e = readTiledProperties(*props, list);
    if (!e.empty()) problems.push_back(file_ + ": map " + e);
    // A map property is reported and makes the load fail, but reading goes on so that later
    // problems are listed too.
    for (const auto& p : list) problems.push_back(file_ + ": the map property \"" + p.name + "\" means nothing to the game");
  }
  if (const auto ts = map.find("tilesets"); ts != map.end()) {
    if (!ts->is_array()) {
      problems.push_back(file_ + ": \"tilesets\" is not a list");
    } else {
      TilesetReader reader(dataDir_, resources_);
      for (const auto& entry : *ts) {
        Tileset t;
        // A tileset that cannot be read is left out, and its problem already makes the load fail.
        // Tilesets come before layers because tile ids are looked up in tilesets_.
        if (reader.read(entry, file_, t, problems)) tilesets_.push_back(std::move(t));
      }
    }
  }
  const auto layers = map.find("layers");
  if (layers == map.end() || !layers->is_array()) {
    problems.push_back(file_ + ": the map has no \"layers\" list");
    return false;
  }
  readLayers(*layers, Offset{}, true, 0, out);
  // Links are checked only when all else was read well: an object that was dropped for its own
  // problem would make each link to it look broken.
  if (problems.size() == before) checkLinks(out);
  return problems.size() == before;
}

// Offsets add up and activity is combined on the way down: a layer at offsetx 8 in a group at
// offsetx 32 is read with x 40. The top level has depth 0, and the depth limit bounds the
// recursion.
void TiledMapLoader::readLayers(const Json& layers, Offset offset, bool active, int depth, SceneDesc& out) {
  if (depth > kMaxLayerDepth) {
    problems_->push_back(file_ + ": groups are nested more than " + std::to_string(kMaxLayerDepth) + " deep");
    return;
  }
  for (const auto& layer : layers) {
    if (!layer.is_object()) {
      problems_->push_back(file_ + ": a layer is not an object");
      continue;
    }
    const std::string name = stringKey(layer, "name");
    Offset o = offset;
    float ox = 0, oy = 0;
    if (!readNumber(layer, "offsetx", ox) || !readNumber(layer, "offsety", oy)) {
      layerProblem(name, "has a bad offset");
      continue;
    }
    o.x += ox;
    o.y += oy;
    const std::string type = stringKey(layer, "type");
    if (type == "tilelayer") {
      readTileLayer(layer, name, o, active, out);
    } else if (type == "objectgroup") {
      readObjectLayer(layer, name, o, active, out);
    } else if (type == "imagelayer") {
      readImageLayer(layer, name, o, active, out);
    } else if (type == "group") {
      std::vector<TiledProperty> props;
      const auto pj = layer.find("properties");
      const std::string e = pj == layer.end() ? std::string() : readTiledProperties(*pj, props);
      if (!e.empty()) layerProblem(name, e);
      bool groupActive = active;
      for (const auto& p : props) {
        // A group can switch its layers off but not back on inside an inactive parent.
        if (p.name == "active" && p.value.is_boolean()) groupActive = active && p.value.get<bool>();
        else layerProblem(name, "property \"" + p.name + "\" means nothing on a group (it takes \"active\")");
      }
      const auto children = layer.find("layers");
      if (children != layer.end() && children->is_array()) readLayers(*children, o, groupActive, depth + 1, out);
      else layerProblem(name, "a group without a \"layers\" list");
    } else {
      layerProblem(name, "unknown layer type \"" + type + "\"");
    }
  }
}

void TiledMapLoader::checkLinks(const SceneDesc& scene) {
  std::set<int> ids;
  std::vector<int> duplicates;
  // The ids of the whole scene are gathered before any link is looked at, since an object may link
  // to one that comes later.
  for (const auto& o : scene.objects) collectIds(o, ids, duplicates);
  for (const int id : duplicates) problems_->push_back(file_ + ": two objects have the id " + std::to_string(id));
  for (const auto& root : scene.objects) checkRequired(root);
  for (const auto& root : scene.objects) {
    forEachLink(root, [&](const ObjectDesc& o, const ComponentDesc& c, const FieldInfo& f, int id) {
      if (ids.count(id) == 0)
        objectProblem(o, c.cls->name + "." + f.name + ": links to object " + std::to_string(id) +
                             ", which is not in this map");
    });
  }
}

void TiledMapLoader::checkRequired(const ObjectDesc& o) {
  for (const auto& c : o.components) {
    for (const auto& f : c.cls->fields) {
      if (f.required && isEmptyValue(currentValue(c, f)))
        objectProblem(o, c.cls->name + "." + f.name + ": is empty, and it must be filled in");
    }
  }
  // Children are held to the same rule, so a required field left empty inside a placed template is
  // reported as well.
  for (const auto& child : o.children) checkRequired(child);
}

}  // namespace eng
