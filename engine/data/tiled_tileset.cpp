/*
 * Turns a map's tileset entry into a table of tiles keyed by local id, and finds the tile behind a
 * global id. TilesetReader::read takes the first id from the map's entry and the rest from that
 * entry or the external file it names, then hands the tile list to readTiles. Errors have two
 * levels: one in the tileset itself makes read return false, while a bad tile is reported and left
 * out, so that findTile later returns null for it.
 */
#include "engine/data/tiled_tileset.h"

#include "engine/core/resources.h"
#include "engine/data/data_path.h"
#include "engine/data/json_text.h"
#include "engine/data/template_reader.h"
#include "engine/render/sprite_asset.h"

namespace eng {

namespace {

// Accepts integers from 1 to 1000000000 and leaves `out` alone otherwise. The value is checked as
// 64 bits before it is narrowed to int.
bool readPositiveInt(const Json& j, const char* key, int& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return false;
  const auto v = it->get<std::int64_t>();
  if (v <= 0 || v > 1000000000) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

// A "tiles" value that is not a list is reported but still returns true, with an empty table.
bool TilesetReader::read(const Json& entry, const std::string& mapFile, Tileset& out,
                         std::vector<std::string>& problems) {
  out = Tileset{};
  out.file = mapFile;
  if (!entry.is_object()) {
    problems.push_back(mapFile + ": a tileset entry is not an object");
    return false;
  }
  // Read from the map's entry even for an external tileset, since the first id is given by the map
  // and not by the tileset file.
  if (!readPositiveInt(entry, "firstgid", out.firstGid)) {
    problems.push_back(mapFile + ": a tileset has no valid \"firstgid\"");
    return false;
  }
  // ts points at whichever object describes the tileset, so external has to live until the end of
  // the function. releaseExternal is declared after it and is therefore destroyed first, while
  // external still exists.
  const Json* ts = &entry;
  Json external;
  const ReleaseJsonOnExit releaseExternal(external);
  if (const auto src = entry.find("source"); src != entry.end()) {
    if (!src->is_string()) {
      problems.push_back(mapFile + ": a tileset \"source\" is not a path");
      return false;
    }
    const std::string& source = src->get_ref<const std::string&>();
    std::string path;
    if (!resolveRelativeTo(mapFile, source, path)) {
      problems.push_back(mapFile + ": tileset \"" + source + "\" is not inside the data folder");
      return false;
    }
    // The length test keeps size() - 4 from wrapping around on a short path.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".tsx") == 0) {
      problems.push_back(mapFile + ": tileset " + path +
                         " is saved as XML (.tsx); save it as JSON (.tsj) so the game can read it");
      return false;
    }
    std::string text;
    const std::string e = readFile(fullPath(dataDir_, path), text);
    if (!e.empty()) {
      problems.push_back(mapFile + ": tileset " + path + ": " + e);
      return false;
    }
    const std::string pe = parseJson(text, external);
    if (!pe.empty() || !external.is_object()) {
      problems.push_back(path + ": " + (pe.empty() ? std::string("a tileset is a JSON object") : pe));
      return false;
    }
    ts = &external;
    // From here on messages name the tileset file, and readTiles resolves image paths against it
    // instead of the map.
    out.file = path;
  }
  if (const auto n = ts->find("name"); n != ts->end() && n->is_string()) out.name = n->get<std::string>();
  const std::string where = out.file + ": tileset \"" + out.name + "\"";
  if (const auto img = ts->find("image"); img != ts->end() && img->is_string() && !img->get_ref<const std::string&>().empty()) {
    problems.push_back(where + " cuts its tiles from one image; make it a \"Collection of Images\" tileset so each "
                       "tile is its own sprite");
    return false;
  }
  if (const auto tiles = ts->find("tiles"); tiles != ts->end()) readTiles(*tiles, out, problems);
  return true;
}

void TilesetReader::readTiles(const Json& tiles, Tileset& out, std::vector<std::string>& problems) {
  const std::string where = out.file + ": tileset \"" + out.name + "\"";
  if (!tiles.is_array()) {
    problems.push_back(where + ": \"tiles\" is not a list");
    return;
  }
  for (const auto& t : tiles) {
    if (!t.is_object()) {
      problems.push_back(where + ": a tile is not an object");
      continue;
    }
    const auto idIt = t.find("id");
    // The upper bound, 268435455, also guarantees that the id fits the int below.
    if (idIt == t.end() || !idIt->is_number_integer() || idIt->get<std::int64_t>() < 0 ||
        idIt->get<std::int64_t>() > static_cast<std::int64_t>(kGidMask)) {
      problems.push_back(where + ": a tile has no valid \"id\"");
      continue;
    }
    const int id = idIt->get<int>();
    const std::string tileWhere = where + ": tile " + std::to_string(id);
    TileInfo info;
    const auto img = t.find("image");
    if (img == t.end() || !img->is_string()) {
      problems.push_back(tileWhere + " has no image");
      continue;
    }
    std::string path;
    if (!resolveRelativeTo(out.file, img->get<std::string>(), path)) {
      problems.push_back(tileWhere + ": image \"" + img->get<std::string>() + "\" is not inside the data folder");
      continue;
    }
    std::string error;
    info.sprite = resources_.sprite(path, error);
    if (!info.sprite) {
      problems.push_back(tileWhere + ": " + error);
      continue;
    }
    info.pixels = info.sprite->size * 100.0f;
    // The size taken from the sprite is the fallback; the file's own numbers replace it only when
    // both are above 0 and below a million.
    const auto iw = t.find("imagewidth");
    const auto ih = t.find("imageheight");
    if (iw != t.end() && ih != t.end() && iw->is_number() && ih->is_number() && iw->get<double>() > 0 &&
        ih->get<double>() > 0 && iw->get<double>() < 1e6 && ih->get<double>() < 1e6)
      info.pixels = {static_cast<float>(iw->get<double>()), static_cast<float>(ih->get<double>())};
    // "class" is tried first, and "type" counts only while the name is still empty, so a non-empty
    // "class" wins when both are present.
    for (const char* key : {"class", "type"}) {
      const auto c = t.find(key);
      if (info.className.empty() && c != t.end() && c->is_string()) info.className = c->get<std::string>();
    }
    std::vector<TiledProperty> props;
    const auto pj = t.find("properties");
    const std::string pe = pj == t.end() ? std::string() : readTiledProperties(*pj, props);
    if (!pe.empty()) {
      problems.push_back(tileWhere + ": " + pe);
      continue;
    }
    for (auto& p : props) {
      // "solid" is kept apart from the properties that tile objects inherit. A value of the wrong
      // type skips only this property: the tile stays, with solid unset.
      if (p.name == "solid") {
        if (!p.value.is_boolean()) {
          problems.push_back(tileWhere + ": property \"solid\" expects a bool, got " + describeJson(p.value));
          continue;
        }
        info.solid = p.value.get<bool>();
      } else {
        info.properties.push_back(std::move(p));
      }
    }
    // Each `continue` of the tile loop above skips this store, so a rejected tile has no entry. If
    // an id appears twice, the later tile replaces the earlier one.
    out.tiles[id] = std::move(info);
  }
}

// Picks the tileset with the highest firstGid not above the id, whatever the order of the list.
// With first ids 1 and 101, gid 0x80000069 is masked to 105 and gives local id 4 of the second.
// `owner` is written only when a tile is found.
const TileInfo* findTile(const std::vector<Tileset>& tilesets, unsigned gid, const Tileset** owner) {
  gid &= kGidMask;
  if (gid == 0) return nullptr;
  const Tileset* best = nullptr;
  for (const auto& ts : tilesets) {
    if (static_cast<unsigned>(ts.firstGid) <= gid && (best == nullptr || ts.firstGid > best->firstGid)) best = &ts;
  }
  if (best == nullptr) return nullptr;
  const auto it = best->tiles.find(static_cast<int>(gid - static_cast<unsigned>(best->firstGid)));
  // An id missing from the chosen tileset is not looked for in an earlier one, where it would be a
  // different local id.
  if (it == best->tiles.end()) return nullptr;
  if (owner != nullptr) *owner = best;
  return &it->second;
}

}  // namespace eng
