// Tile layers: drawn tiles, and the merged boxes of the solid ones.
#include <map>

#include "engine/core/class_registry.h"
#include "engine/data/object_edit.h"
#include "engine/data/tile_merge.h"
#include "engine/data/tiled_internal.h"
#include "engine/data/tiled_map.h"

namespace eng {

using namespace tiled;

namespace {

// Each character adds 6 bits at the low end of buffer, and a byte is taken off as soon as 8 or
// more bits are waiting, so at most 6 stay pending between characters. "AQAAAA==" holds 36 bits:
// the bytes 1, 0, 0, 0 come out and the last 4 bits are dropped. Text that is cut short still
// returns true, so the caller has to check the length.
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

}  // namespace

// Fills gids row by row from the top, with the flip flags still in the high bits. When it returns
// false the reason has already been reported, and gids may be partly filled.
bool TiledMapLoader::readLayerData(const Json& layer, const std::string& name, std::vector<unsigned>& gids) {
  if (layer.contains("chunks")) {
    layerProblem(name, "has chunks (an infinite map); turn \"Infinite\" off in the map properties");
    return false;
  }
  // readTileLayer indexes gids with the map's width_ and height_, so a layer of another size would
  // give skewed rows or reads past the end.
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
    const auto& items = data->get_ref<const Json::array_t&>();
    for (std::size_t i = 0; i < cells; ++i) {
      const Json& g = items[i];
      // The usual tile id, read without the conversions of get<>().
      if (g.is_number_unsigned() && g.get_ref<const Json::number_unsigned_t&>() <= 0xffffffffull) {
        gids[i] = static_cast<unsigned>(g.get_ref<const Json::number_unsigned_t&>());
        continue;
      }
      // Non-negative numbers that the parser stored as signed pass here; negative or fractional
      // numbers and strings do not. An unsigned value above 32 bits also comes this way and is
      // stopped by the range check below.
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
    // Each cell takes four bytes, so a 10 x 10 map needs exactly 400. The size check also keeps
    // p[3] of the last cell inside bytes.
    if (!decodeBase64(data->get<std::string>(), bytes) || bytes.size() != cells * 4) {
      layerProblem(name, "its Base64 tile data is malformed or of the wrong size");
      return false;
    }
    for (std::size_t i = 0; i < cells; ++i) {
      // Ids are little-endian: 05 00 00 80 becomes 0x80000005, tile id 5 with the horizontal flip
      // flag. Unsigned char keeps bytes above 127 from turning negative, and the top byte is made
      // unsigned first because its shift can reach the sign bit of an int.
      const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + i * 4);
      gids[i] = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned>(p[3]) << 24);
    }
    return true;
  }
  layerProblem(name, "its tile data is neither a list nor Base64");
  return false;
}

// Builds one root object for the layer, with a child for each placed tile and the boxes of all
// solid cells on the root itself. Child positions and box offsets are in cells relative to the
// root, y up. The root joins `out` only in the last statement, so every early return leaves the
// whole layer out of the scene.
void TiledMapLoader::readTileLayer(const Json& layer, const std::string& name, Offset offset, bool active,
                                   SceneDesc& out) {
  std::vector<unsigned> gids;
  if (!readLayerData(layer, name, gids)) return;
  long long drawn = 0;
  // A cell with nothing but flip flags counts as empty, as in the placing loop below.
  for (const unsigned gid : gids) drawn += (gid & kGidMask) != 0;
  // The total runs across layers. A layer that would pass the limit is dropped whole and not
  // counted, so a smaller one after it can still fit.
  if (tilesDrawn_ + drawn > kMaxTiles) {
    layerProblem(name, "draws " + std::to_string(drawn) + " tiles, more than the " + std::to_string(kMaxTiles) +
                           " that all tile layers of a map may draw");
    return;
  }
  tilesDrawn_ += drawn;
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
  // Pixels become cells, and y changes sign because Tiled counts it downwards: with 16-pixel tiles
  // an offset of (32, 16) gives (2, -1).
  const Vec2 origin{offset.x / static_cast<float>(tileWidth_), 0.0f - offset.y / static_cast<float>(tileHeight_) + 0.0f};
  root.position = {origin.x, origin.y, 0};
  // Unset leaves the choice to each tile; true or false overrides the tiles' own "solid".
  std::optional<bool> layerSolid;
  int sortingOrder = 0;
  std::vector<TiledProperty> colliderProps, spriteProps;
  for (const auto& p : props) {
    if ((p.name == "tag" || p.name == "layer") && p.value.is_string() && !p.value.get<std::string>().empty()) {
      (p.name == "tag" ? root.tag : root.layer) = p.value.get<std::string>();
    } else if ((p.name == "solid" || p.name == "active") && p.value.is_boolean()) {
      // The property can only switch the layer off; a layer passed in as inactive stays inactive.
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
      // Reached by a known name whose value failed its branch above, which includes an empty tag
      // or layer and a sortingOrder beyond a million either way.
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
  // Stored before the SpriteRenderer.* properties are applied, so that those come last. A zero is
  // not stored and leaves the field unset.
  if (sortingOrder != 0) setField(baseRenderer, *orderField, sortingOrder);
  fields.apply(tileBase, spriteClass, spriteProps, onLayer);

  // Solid cells by the box they fill inside their cell (in cells, from the cell's bottom-left).
  struct Box {
    float w, h;
    bool operator<(const Box& o) const { return w != o.w ? w < o.w : h < o.h; }
  };
  // One grid per box shape, because only cells with equal boxes can be merged: on a 16-pixel grid,
  // 16x16 tiles go under 1 x 1 and 16x8 tiles under 1 x 0.5. The ordered map also keeps the
  // colliders in a fixed order.
  std::map<Box, std::vector<bool>> solidByBox;
  root.children.reserve(static_cast<std::size_t>(drawn));
  const float tw = static_cast<float>(tileWidth_), th = static_cast<float>(tileHeight_);
  for (int r = 0; r < height_; ++r) {
    for (int c = 0; c < width_; ++c) {
      const unsigned gid = gids[static_cast<std::size_t>(r) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(c)];
      if ((gid & kGidMask) == 0) continue;
      const TileInfo* tile = findTile(tilesets_, gid);
      // Only this cell is skipped. Tiles that the tileset reader rejected end up here too.
      if (tile == nullptr) {
        layerProblem(name, "the tile at column " + std::to_string(c) + ", row " + std::to_string(r) + " (id " +
                               std::to_string(gid & kGidMask) + ") is in no tileset");
        continue;
      }
      const Mat2 flip = flipMatrix(gid);
      const bool turned = (gid & kFlipDiagonal) != 0;
      // Tiled draws a tile image from the bottom-left corner of its cell.
      const Vec2 size{tile->pixels.x / tw, tile->pixels.y / th};
      // A diagonal flip swaps the axes, so a 32x16 image on a 16-pixel grid covers 1 x 2 cells.
      // The renderer still gets the unturned 2 x 1, since the object's rotation turns it.
      const Vec2 footprint = turned ? Vec2{size.y, size.x} : size;
      // Row 0 is the top row, while y grows upwards: in a map 10 rows high, row 0 has its bottom
      // edge at 9 and row 9 at 0.
      const Vec2 cellBottomLeft{static_cast<float>(c), static_cast<float>(height_ - 1 - r)};
      ObjectDesc& t = root.children.emplace_back(tileBase);
      t.name = name;
      t.source = file_;
      // The position is the centre of the footprint, so a 1 x 2 footprint at column 3 with its
      // bottom at 9 is placed at (3.5, 10).
      t.position = {cellBottomLeft.x + footprint.x / 2, cellBottomLeft.y + footprint.y / 2, 0};
      t.euler = eulerOf(flip);
      // tileBase was empty when it got its SpriteRenderer, so the first component of each copy is
      // that renderer.
      ComponentDesc& sr = t.components.front();
      setField(sr, *spriteField, tile->sprite);
      setField(sr, *sizeField, size);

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
    // Checked inside the loop so that a layer without solid tiles loads even when BoxCollider2D is
    // missing.
    if (boxClass == nullptr || boxClass->field("size") == nullptr || boxClass->field("offset") == nullptr) {
      layerProblem(name, "solid tiles need the class BoxCollider2D with its size and offset");
      return;
    }
    // Boxes that do not fill the cell in one direction would leave gaps or overlap if joined that
    // way. The size below uses box.w or box.h there, which relies on such a rectangle being one
    // cell wide or high.
    const bool fullWidth = std::fabs(box.w - 1.0f) < 1e-4f;
    const bool fullHeight = std::fabs(box.h - 1.0f) < 1e-4f;
    for (const CellRect& rect : mergeSolidCells(grid, width_, height_, fullWidth, fullHeight)) {
      ComponentDesc collider{boxClass, {}};
      // The merged box: from the bottom-left of its bottom-left cell, cells across and up.
      const float left = static_cast<float>(rect.col);
      // rect.row is the top row of the rectangle. In a map 10 rows high, 3 columns by 2 rows of
      // full cells from column 2, row 7 give left 2, bottom 1, size 3 x 2 and offset (3.5, 2).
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
    // Converted once on a scratch object and then copied to each box, so a bad value is reported
    // once and not per box. It is reported even when the layer has no solid tile.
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

}  // namespace eng
