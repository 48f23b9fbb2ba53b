#pragma once
// Tiled tilesets made of one image per tile ("Collection of Images"), embedded in a map or
// saved beside it as JSON (.tsj). Each tile is a sprite; a tile may be solid and may carry a
// class and properties that the tile objects placed from it inherit.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "engine/data/tiled_properties.h"

namespace eng {

struct TileInfo {
  SpriteRef sprite;
  Vec2 pixels;                // the image size as Tiled draws it
  std::optional<bool> solid;  // the tile property "solid"
  std::string className;      // the tile's class (Tiled 1.8 "type")
  std::vector<TiledProperty> properties;  // the others, inherited by tile objects
};

struct Tileset {
  int firstGid = 0;
  std::string name;
  std::string file;  // the file it is written in, for messages
  std::map<int, TileInfo> tiles;
};

// Tiled keeps flip flags in the top bits of a tile's global id.
constexpr unsigned kFlipHorizontal = 0x80000000u;
constexpr unsigned kFlipVertical = 0x40000000u;
constexpr unsigned kFlipDiagonal = 0x20000000u;
constexpr unsigned kGidMask = 0x0fffffffu;

class TilesetReader {
 public:
  TilesetReader(std::string dataDir, Resources& resources) : dataDir_(std::move(dataDir)), resources_(resources) {}

  // Reads one entry of a map's "tilesets" list (written in `mapFile`). Problems go to
  // `problems`; returns false when the tileset cannot be used at all.
  bool read(const Json& entry, const std::string& mapFile, Tileset& out, std::vector<std::string>& problems);

 private:
  void readTiles(const Json& tiles, Tileset& out, std::vector<std::string>& problems);

  std::string dataDir_;
  Resources& resources_;
};

// The tileset and tile of a global id (flags cleared), or null.
const TileInfo* findTile(const std::vector<Tileset>& tilesets, unsigned gid, const Tileset** owner = nullptr);

}  // namespace eng
