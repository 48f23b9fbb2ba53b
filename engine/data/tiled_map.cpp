#include "engine/data/tiled_map.h"

#include <cmath>
#include <set>

#include "engine/core/class_registry.h"
#include "engine/core/resources.h"
#include "engine/data/data_path.h"
#include "engine/data/object_edit.h"
#include "engine/data/template_reader.h"
#include "engine/data/tile_merge.h"
#include "engine/render/sprite_asset.h"

namespace eng {

namespace {

constexpr int kMaxLayerDepth = 16;
constexpr long long kMaxCells = 1 << 22;

// A 2x2 matrix [a c; b d] in world axes (y up).
struct Mat2 {
  float a = 1, b = 0, c = 0, d = 1;
  Mat2 operator*(const Mat2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d};
  }
};

Mat2 rotation(float degrees) {
  const float r = degrees * kDegToRad;
  return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r)};
}

float snapAngle(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d <= -180.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  const float r = std::round(d);
  return std::fabs(d - r) < 1e-3f ? (r == -180.0f ? 180.0f : r) : d;
}

// Euler angles that give a world matrix of rotation and mirror: the engine mirrors by a
// half turn about the vertical axis, so a mirrored matrix is (0, 180, z).
Vec3 eulerOf(const Mat2& m) {
  const float det = m.a * m.d - m.b * m.c;
  if (det >= 0) return {0, 0, snapAngle(std::atan2(m.b, m.a) / kDegToRad)};
  return {0, 180, snapAngle(std::atan2(m.b, -m.a) / kDegToRad)};
}

// Tiled's flips in world axes: the diagonal flip first, then horizontal, then vertical.
Mat2 flipMatrix(unsigned gid) {
  Mat2 m;
  if (gid & kFlipDiagonal) m = Mat2{0, -1, -1, 0} * m;
  if (gid & kFlipHorizontal) m = Mat2{-1, 0, 0, 1} * m;
  if (gid & kFlipVertical) m = Mat2{1, 0, 0, -1} * m;
  return m;
}

bool readNumber(const Json& j, const char* key, float& out) {
  const auto it = j.find(key);
  if (it == j.end()) return true;  // absent: keeps the default
  if (!it->is_number()) return false;
  const double d = it->get<double>();
  if (!std::isfinite(d) || std::fabs(d) > 1e9) return false;
  out = static_cast<float>(d);
  return true;
}

bool readIntKey(const Json& j, const char* key, int& out, long long lo, long long hi) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return false;
  const auto v = it->get<std::int64_t>();
  if (v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

std::string stringKey(const Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool decodeBase64(const std::string& in, std::string& out) {
  static const std::string kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  out.clear();
  unsigned buffer = 0;
  int bits = 0;
  for (const char ch : in) {
    if (ch == '=' ) break;
    if (ch == '\n' || ch == '\r' || ch == ' ') continue;
    const std::size_t v = kChars.find(ch);
    if (v == std::string::npos) return false;
    buffer = (buffer << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((buffer >> bits) & 0xffu));
    }
  }
  return true;
}

// Reserved property names: everything else names a field.
bool isReserved(const std::string& n) {
  return n == "tag" || n == "layer" || n == "active" || n == "facing" || n == "collider" || n == "body";
}

}  // namespace

TiledMapLoader::TiledMapLoader(std::string dataDir, Resources& resources, const ClassRegistry& registry)
    : dataDir_(std::move(dataDir)), resources_(resources), registry_(registry) {}

void TiledMapLoader::layerProblem(const std::string& layer, const std::string& what) {
  problems_->push_back(file_ + ": layer \"" + layer + "\": " + what);
}

void TiledMapLoader::objectProblem(const ObjectDesc& o, const std::string& what) {
  problems_->push_back(file_ + ": " + describeObject(o) + ": " + what);
}

Vec2 TiledMapLoader::toWorld(float px, float py) const {
  return {px / static_cast<float>(tileWidth_),
          (static_cast<float>(height_) * static_cast<float>(tileHeight_) - py) / static_cast<float>(tileHeight_)};
}

bool TiledMapLoader::setEngineField(ObjectDesc& o, const char* className, const char* fieldName, FieldValue value,
                                    const std::string& context) {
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
    problems.push_back(mapPath + ": internal error while reading: " + e.what());
    out = SceneDesc{};
    return false;
  }
}

bool TiledMapLoader::readMap(const std::string& mapPath, const std::string& text, SceneDesc& out,
                             std::vector<std::string>& problems) {
  file_ = mapPath;
  problems_ = &problems;
  tilesets_.clear();
  nextInnerId_ = -1;
  out = SceneDesc{};
  out.source = mapPath;
  const std::size_t before = problems.size();

  Json map;
  const std::string pe = parseJson(text, map);
  if (!pe.empty()) {
    problems.push_back(file_ + ": " + pe);
    return false;
  }
  if (!map.is_object()) {
    problems.push_back(file_ + ": a Tiled map is a JSON object");
    return false;
  }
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
  if (!readIntKey(map, "width", width_, 1, 100000) || !readIntKey(map, "height", height_, 1, 100000) ||
      static_cast<long long>(width_) * height_ > kMaxCells) {
    problems.push_back(file_ + ": the map has no valid \"width\" and \"height\" (in tiles)");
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
    for (const auto& p : list) problems.push_back(file_ + ": the map property \"" + p.name + "\" means nothing to the game");
  }
  if (const auto ts = map.find("tilesets"); ts != map.end()) {
    if (!ts->is_array()) {
      problems.push_back(file_ + ": \"tilesets\" is not a list");
    } else {
      TilesetReader reader(dataDir_, resources_);
      for (const auto& entry : *ts) {
        Tileset t;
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
  if (problems.size() == before) checkLinks(out);
  return problems.size() == before;
}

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

bool TiledMapLoader::readLayerData(const Json& layer, const std::string& name, std::vector<unsigned>& gids) {
  if (layer.contains("chunks")) {
    layerProblem(name, "has chunks (an infinite map); turn \"Infinite\" off in the map properties");
    return false;
  }
  int w = 0, h = 0;
  if (!readIntKey(layer, "width", w, 1, 100000) || !readIntKey(layer, "height", h, 1, 100000) || w != width_ ||
      h != height_) {
    layerProblem(name, "its size is not the map's size");
    return false;
  }
  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  const auto data = layer.find("data");
  if (data == layer.end()) {
    layerProblem(name, "has no \"data\"");
    return false;
  }
  const std::string encoding = stringKey(layer, "encoding");
  gids.assign(cells, 0);
  if (data->is_array()) {
    if (data->size() != cells) {
      layerProblem(name, "has " + std::to_string(data->size()) + " tiles, not width x height = " + std::to_string(cells));
      return false;
    }
    for (std::size_t i = 0; i < cells; ++i) {
      const Json& g = (*data)[i];
      if (!g.is_number_unsigned() && !(g.is_number_integer() && g.get<std::int64_t>() >= 0)) {
        layerProblem(name, "tile " + std::to_string(i) + " is not a tile id");
        return false;
      }
      const auto v = g.get<std::uint64_t>();
      if (v > 0xffffffffull) {
        layerProblem(name, "tile " + std::to_string(i) + " is not a tile id");
        return false;
      }
      gids[i] = static_cast<unsigned>(v);
    }
    return true;
  }
  if (data->is_string() && encoding == "base64") {
    const std::string compression = stringKey(layer, "compression");
    if (!compression.empty()) {
      layerProblem(name, "its tile data is compressed (" + compression +
                             "); set the layer format to CSV or uncompressed Base64");
      return false;
    }
    std::string bytes;
    if (!decodeBase64(data->get<std::string>(), bytes) || bytes.size() != cells * 4) {
      layerProblem(name, "its Base64 tile data is malformed or of the wrong size");
      return false;
    }
    for (std::size_t i = 0; i < cells; ++i) {
      const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + i * 4);
      gids[i] = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned>(p[3]) << 24);
    }
    return true;
  }
  layerProblem(name, "its tile data is neither a list nor Base64");
  return false;
}

void TiledMapLoader::readTileLayer(const Json& layer, const std::string& name, Offset offset, bool active,
                                   SceneDesc& out) {
  std::vector<unsigned> gids;
  if (!readLayerData(layer, name, gids)) return;
  std::vector<TiledProperty> props;
  const auto pj = layer.find("properties");
  const std::string pe = pj == layer.end() ? std::string() : readTiledProperties(*pj, props);
  if (!pe.empty()) {
    layerProblem(name, pe);
    return;
  }
  ObjectDesc root;
  root.name = name;
  root.source = file_;
  root.active = active;
  const Vec2 origin{offset.x / static_cast<float>(tileWidth_), 0.0f - offset.y / static_cast<float>(tileHeight_) + 0.0f};
  root.position = {origin.x, origin.y, 0};
  std::optional<bool> layerSolid;
  int sortingOrder = 0;
  std::vector<TiledProperty> colliderProps, spriteProps;
  for (const auto& p : props) {
    if ((p.name == "tag" || p.name == "layer") && p.value.is_string() && !p.value.get<std::string>().empty()) {
      (p.name == "tag" ? root.tag : root.layer) = p.value.get<std::string>();
    } else if ((p.name == "solid" || p.name == "active") && p.value.is_boolean()) {
      if (p.name == "solid") layerSolid = p.value.get<bool>();
      else root.active = active && p.value.get<bool>();
    } else if (p.name == "sortingOrder" && p.value.is_number_integer() && p.value.get<std::int64_t>() >= -1000000 &&
               p.value.get<std::int64_t>() <= 1000000) {
      sortingOrder = p.value.get<int>();
    } else if (p.name.rfind("BoxCollider2D.", 0) == 0) {
      colliderProps.push_back(p);
    } else if (p.name.rfind("SpriteRenderer.", 0) == 0) {
      spriteProps.push_back(p);
    } else if (p.name == "tag" || p.name == "layer" || p.name == "solid" || p.name == "active" ||
               p.name == "sortingOrder") {
      layerProblem(name, "property \"" + p.name + "\" has a value of the wrong type (" + describeJson(p.value) + ")");
    } else {
      layerProblem(name, "property \"" + p.name +
                             "\" means nothing on a tile layer (it takes tag, layer, solid, active, sortingOrder, "
                             "BoxCollider2D.* and SpriteRenderer.*)");
    }
  }
  const ClassInfo* spriteClass = registry_.find("SpriteRenderer");
  const FieldInfo* spriteField = spriteClass == nullptr ? nullptr : spriteClass->field("sprite");
  const FieldInfo* sizeField = spriteClass == nullptr ? nullptr : spriteClass->field("size");
  const FieldInfo* orderField = spriteClass == nullptr ? nullptr : spriteClass->field("sortingOrder");
  if (spriteField == nullptr || sizeField == nullptr || orderField == nullptr) {
    layerProblem(name, "drawing tiles needs SpriteRenderer with its sprite, size and sortingOrder");
    return;
  }
  PropertyFields fields(registry_, resources_, file_);
  const ProblemSink onLayer = [&](const std::string& what) { layerProblem(name, what); };
  // Layer-wide SpriteRenderer fields, the same on every tile.
  ObjectDesc tileBase;
  ComponentDesc& baseRenderer = componentOf(tileBase, *spriteClass);
  if (sortingOrder != 0) setField(baseRenderer, *orderField, sortingOrder);
  fields.apply(tileBase, spriteClass, spriteProps, onLayer);

  // Solid cells by the box they fill inside their cell (in cells, from the cell's bottom-left).
  struct Box {
    float w, h;
    bool operator<(const Box& o) const { return w != o.w ? w < o.w : h < o.h; }
  };
  std::map<Box, std::vector<bool>> solidByBox;
  const float tw = static_cast<float>(tileWidth_), th = static_cast<float>(tileHeight_);
  for (int r = 0; r < height_; ++r) {
    for (int c = 0; c < width_; ++c) {
      const unsigned gid = gids[static_cast<std::size_t>(r) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(c)];
      if ((gid & kGidMask) == 0) continue;
      const TileInfo* tile = findTile(tilesets_, gid);
      if (tile == nullptr) {
        layerProblem(name, "the tile at column " + std::to_string(c) + ", row " + std::to_string(r) + " (id " +
                               std::to_string(gid & kGidMask) + ") is in no tileset");
        continue;
      }
      const Mat2 flip = flipMatrix(gid);
      const bool turned = (gid & kFlipDiagonal) != 0;
      // Tiled draws a tile image from the bottom-left corner of its cell.
      const Vec2 size{tile->pixels.x / tw, tile->pixels.y / th};
      const Vec2 footprint = turned ? Vec2{size.y, size.x} : size;
      const Vec2 cellBottomLeft{static_cast<float>(c), static_cast<float>(height_ - 1 - r)};
      ObjectDesc t = tileBase;
      t.name = name;
      t.source = file_;
      t.position = {cellBottomLeft.x + footprint.x / 2, cellBottomLeft.y + footprint.y / 2, 0};
      t.euler = eulerOf(flip);
      ComponentDesc& sr = t.components.front();
      setField(sr, *spriteField, tile->sprite);
      setField(sr, *sizeField, size);
      root.children.push_back(std::move(t));

      const bool solid = layerSolid.has_value() ? *layerSolid : tile->solid.value_or(false);
      if (!solid) continue;
      auto& grid = solidByBox[Box{footprint.x, footprint.y}];
      if (grid.empty()) grid.assign(gids.size(), false);
      grid[static_cast<std::size_t>(r) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(c)] = true;
    }
  }
  // Every solid tile of the layer becomes part of one static object's box colliders.
  const ClassInfo* boxClass = registry_.find("BoxCollider2D");
  for (const auto& [box, grid] : solidByBox) {
    if (boxClass == nullptr || boxClass->field("size") == nullptr || boxClass->field("offset") == nullptr) {
      layerProblem(name, "solid tiles need the class BoxCollider2D with its size and offset");
      return;
    }
    const bool fullWidth = std::fabs(box.w - 1.0f) < 1e-4f;
    const bool fullHeight = std::fabs(box.h - 1.0f) < 1e-4f;
    for (const CellRect& rect : mergeSolidCells(grid, width_, height_, fullWidth, fullHeight)) {
      ComponentDesc collider{boxClass, {}};
      // The merged box: from the bottom-left of its bottom-left cell, cells across and up.
      const float left = static_cast<float>(rect.col);
      const float bottom = static_cast<float>(height_ - rect.row - rect.rows);
      const Vec2 size{fullWidth ? static_cast<float>(rect.cols) : box.w, fullHeight ? static_cast<float>(rect.rows) : box.h};
      setField(collider, *boxClass->field("offset"), Vec2{left + size.x / 2, bottom + size.y / 2});
      setField(collider, *boxClass->field("size"), size);
      root.components.push_back(std::move(collider));
    }
  }
  if (!colliderProps.empty()) {
    // Layer-wide collider fields (friction, ...) go on every box.
    ObjectDesc probe;
    fields.apply(probe, boxClass, colliderProps, onLayer);
    for (auto& c : root.components) {
      for (const auto& pc : probe.components) {
        if (pc.cls != c.cls) continue;
        for (const auto& [f, v] : pc.fields) {
          // The boxes' own offset and size come from the tiles.
          if (f->name != "offset" && f->name != "size") setField(c, *f, v);
        }
      }
    }
  }
  out.objects.push_back(std::move(root));
}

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
  for (const auto& j : *objects) {
    ObjectDesc o;
    if (!readObject(j, offset, o)) continue;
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
  const Vec2 pixels = sprite->size * 100.0f;
  const Vec2 size{pixels.x / static_cast<float>(tileWidth_), pixels.y / static_cast<float>(tileHeight_)};
  const Vec2 centre = toWorld(offset.x + pixels.x / 2, offset.y + pixels.y / 2);
  o.position = {centre.x, centre.y, 0};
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
    if ((p.name == "tag" || p.name == "layer") && p.value.is_string() && !p.value.get<std::string>().empty())
      (p.name == "tag" ? o.tag : o.layer) = p.value.get<std::string>();
    else if (p.name == "active" && p.value.is_boolean())
      o.active = active && p.value.get<bool>();
    else if (isReserved(p.name))
      layerProblem(name, "property \"" + p.name + "\" has a value of the wrong type or means nothing here");
    else
      fieldProps.push_back(p);
  }
  PropertyFields fields(registry_, resources_, file_);
  fields.apply(o, nullptr, fieldProps, [&](const std::string& what) { layerProblem(name, what); });
  out.objects.push_back(std::move(o));
}

bool TiledMapLoader::readObject(const Json& j, Offset offset, ObjectDesc& o) {
  if (!j.is_object()) {
    problems_->push_back(file_ + ": an object is not a JSON object");
    return false;
  }
  int id = 0;
  if (!readIntKey(j, "id", id, 1, 1000000000)) {
    problems_->push_back(file_ + ": an object has no valid \"id\"");
    return false;
  }
  const std::string name = stringKey(j, "name");
  o.id = id;
  o.name = name;
  o.source = file_;
  const std::size_t before = problems_->size();
  const ProblemSink onObject = [&](const std::string& what) { objectProblem(o, what); };
  if (j.contains("template")) {
    onObject("uses a Tiled object template (.tx); place the game's templates through the object's class instead");
    return false;
  }
  std::string cls = stringKey(j, "class");
  if (cls.empty()) cls = stringKey(j, "type");

  // A tile object: its tile's image, class and properties.
  const TileInfo* tile = nullptr;
  unsigned gid = 0;
  if (const auto g = j.find("gid"); g != j.end()) {
    if (!g->is_number_unsigned() && !(g->is_number_integer() && g->get<std::int64_t>() > 0)) {
      onObject("\"gid\" is not a tile id");
      return false;
    }
    const auto v = g->get<std::uint64_t>();
    gid = v > 0xffffffffull ? 0 : static_cast<unsigned>(v);
    tile = findTile(tilesets_, gid);
    if (tile == nullptr) {
      onObject("its tile (id " + std::to_string(gid & kGidMask) + ") is in no tileset");
      return false;
    }
  }
  std::vector<TiledProperty> props;
  if (const auto pj = j.find("properties"); pj != j.end()) {
    const std::string e = readTiledProperties(*pj, props);
    if (!e.empty()) {
      onObject(e);
      return false;
    }
  }
  if (tile != nullptr) {
    props = mergeProperties(tile->properties, props);
    if (cls.empty()) cls = tile->className;
  }

  // The object's base: a template, a class, or an empty object.
  const ClassInfo* ownClass = nullptr;
  if (!cls.empty()) {
    const bool templateFile =
        checkDataPath(cls).empty() && isRegularFile(fullPath(dataDir_, "templates/" + cls + ".json"));
    if (templateFile) {
      std::string error;
      const TemplateRef t = resources_.templ(cls, error);
      if (!t) {
        onObject(error);
        return false;
      }
      const Vec3 keepEuler = t->euler;
      o = *t;
      // The template's inner ids would clash with the map's: renumber them.
      renumberIds(o, id, [this] { return nextInnerId_--; });
      o.name = name.empty() ? t->name : name;
      o.source = file_;
      o.euler = keepEuler;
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
  if (!readNumber(j, "x", x) || !readNumber(j, "y", y) || !readNumber(j, "width", w) || !readNumber(j, "height", h) ||
      !readNumber(j, "rotation", rot) || w < 0 || h < 0) {
    onObject("has a bad position, size or rotation");
    return false;
  }
  x += offset.x;
  y += offset.y;
  const auto pointKey = j.find("point");
  const bool point = pointKey != j.end() && pointKey->is_boolean() && pointKey->get<bool>();
  const bool hasShape = j.contains("polygon") || j.contains("polyline");
  const float cr = std::cos(rot * kDegToRad), sr = std::sin(rot * kDegToRad);
  float cx = x, cy = y;
  if (!point && !hasShape) {
    const float hx = w / 2, hy = tile != nullptr ? -h / 2 : h / 2;
    cx = x + cr * hx - sr * hy;
    cy = y + sr * hx + cr * hy;
  }
  const Vec2 centre = toWorld(cx, cy);
  o.position = {centre.x, centre.y, o.position.z};
  const Vec2 worldSize{w / static_cast<float>(tileWidth_), h / static_cast<float>(tileHeight_)};

  // Reserved properties first, the fields after (so a field property can refine them).
  Mat2 orientation = rotation(-rot);
  std::vector<TiledProperty> fieldProps;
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
      body = v;
    }
  }
  if (tile != nullptr) {
    orientation = orientation * flipMatrix(gid & (kFlipHorizontal | kFlipVertical));
    if (setEngineField(o, "SpriteRenderer", "sprite", tile->sprite, "a tile object"))
      setEngineField(o, "SpriteRenderer", "size", worldSize, "a tile object");
  }
  if (faceLeft) orientation = orientation * Mat2{-1, 0, 0, 1};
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
      if (setEngineField(o, "CircleCollider2D", "radius", std::min(worldSize.x, worldSize.y) / 2, "collider"))
        setEngineField(o, "CircleCollider2D", "isTrigger", trigger, "collider");
    } else {
      if (setEngineField(o, "BoxCollider2D", "size", worldSize, "collider"))
        setEngineField(o, "BoxCollider2D", "isTrigger", trigger, "collider");
    }
  }
  PropertyFields fields(registry_, resources_, file_);
  fields.apply(o, ownClass, fieldProps, onObject);
  return problems_->size() == before;
}

void TiledMapLoader::checkLinks(const SceneDesc& scene) {
  std::set<int> ids;
  std::vector<int> duplicates;
  for (const auto& o : scene.objects) collectIds(o, ids, duplicates);
  for (const int id : duplicates) problems_->push_back(file_ + ": two objects have the id " + std::to_string(id));
  for (const auto& root : scene.objects) {
    forEachLink(root, [&](const ObjectDesc& o, const ComponentDesc& c, const FieldInfo& f, int id) {
      if (ids.count(id) == 0)
        objectProblem(o, c.cls->name + "." + f.name + ": links to object " + std::to_string(id) +
                             ", which is not in this map");
    });
  }
}

}  // namespace eng
