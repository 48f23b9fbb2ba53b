/*
 * Lets a single map file stand in for one build index of the game. The file is read from where it
 * lies, but is loaded under a path relative to the data folder, which mapDataPath() works out.
 * load() and check() share read() and differ in how they report problems. The two provider
 * functions wrap another scene provider: one diverts the map's index to the file, the other notes
 * the scenes that loaded.
 */
#include "app/map_scene.h"

#include <filesystem>

#include "engine/data/build_table.h"
#include "engine/data/data_path.h"
#include "engine/data/tiled_map.h"
#include "game/common/vocabulary.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The absolute, normalised form of a path that may not exist yet.
fs::path normalised(const std::string& path) {
  std::error_code ec;
  // The error_code forms report file system errors without throwing. If resolving links fails, the
  // path is tidied by its text alone.
  fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) p = fs::absolute(path, ec).lexically_normal();
  return p;
}

// `text` with a leading `from` replaced by `to`.
std::string renamed(const std::string& text, const std::string& from, const std::string& to) {
  // rfind with position 0 matches only at the start of the text.
  if (from == to || text.rfind(from, 0) != 0) return text;
  return to + text.substr(from.size());
}

}  // namespace

// Compares file names only, so a map kept in another folder still finds its index, and the first
// match wins. Empty table entries are skipped but keep their index. A build table that cannot be
// read, or has no such name, leads to the fixed level at the end.
int defaultMapIndex(const std::string& dataDir, const std::string& mapFile) {
  const std::string name = fs::path(mapFile).filename().string();
  std::string text;
  if (eng::readFile(eng::fullPath(dataDir, "scenes/build.json"), text).empty()) {
    std::vector<std::string> problems;
    const eng::BuildTable table = eng::readBuildTable("scenes/build.json", text, problems);
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
      if (!table.entries[i].empty() && fs::path(table.entries[i]).filename().string() == name) {
        return static_cast<int>(i);
      }
    }
  }
  return game::scene::Level1_2;
}

std::string mapDataPath(const std::string& dataDir, const std::string& mapFile) {
  const fs::path file = normalised(mapFile);
  const fs::path data = normalised(dataDir.empty() ? eng::defaultDataDir() : dataDir);
  const fs::path inside = file.lexically_relative(data);
  const std::string rel = inside.generic_string();
  // With data in /g/data, /g/data/scenes/a.json gives scenes/a.json. /tmp/a.json gives
  // ../../tmp/a.json, which leaves the folder, so it is treated as scenes/a.json.
  if (!rel.empty() && rel.rfind("..", 0) != 0 && eng::checkDataPath(rel).empty()) return rel;
  return "scenes/" + file.filename().string();
}

// dataPath_ is computed from dataDir_ and mapFile_, so the class must declare those two before it:
// members are initialised in declaration order.
MapScene::MapScene(std::string dataDir, std::string mapFile, int buildIndex, eng::Resources& resources,
                   const eng::ClassRegistry& registry)
    : dataDir_(dataDir.empty() ? eng::defaultDataDir() : std::move(dataDir)),
      mapFile_(std::move(mapFile)),
      dataPath_(mapDataPath(dataDir_, mapFile_)),
      buildIndex_(buildIndex),
      resources_(resources),
      registry_(registry) {}

bool MapScene::read(eng::SceneDesc& out, std::vector<std::string>& problems) const {
  std::string text;
  const std::string e = eng::readFile(mapFile_, text);
  if (!e.empty()) {
    problems.push_back(mapFile_ + ": " + e);
    return false;
  }
  eng::TiledMapLoader loader(dataDir_, resources_, registry_);
  // The caller's list may already hold problems; only those added from here on are renamed.
  const std::size_t before = problems.size();
  const bool ok = loader.loadText(dataPath_, text, out, problems);
  // The loader names the map by its data path; name the file as the designer gave it.
  for (std::size_t i = before; i < problems.size(); ++i) problems[i] = renamed(problems[i], dataPath_, mapFile_);
  return ok;
}

bool MapScene::load(eng::SceneDesc& out, std::string& error) const {
  std::vector<std::string> problems;
  if (read(out, problems)) return true;
  // The error keeps one line: three problems give the first one and "(and 2 more problems)".
  error = problems.empty() ? mapFile_ + ": cannot be loaded" : problems.front();
  if (problems.size() > 1) error += " (and " + std::to_string(problems.size() - 1) + " more problems)";
  return false;
}

std::vector<std::string> MapScene::check() const {
  std::vector<std::string> problems;
  eng::SceneDesc desc;
  if (!read(desc, problems) && problems.empty()) problems.push_back(mapFile_ + ": cannot be loaded");
  return problems;
}

// The map is captured by reference and must outlive the returned provider, while the other
// provider is moved in.
eng::SceneProvider withMapScene(const MapScene& map, eng::SceneProvider others) {
  return [&map, others = std::move(others)](int buildIndex, eng::Scene& scene, std::string& error) {
    if (buildIndex != map.buildIndex()) return others(buildIndex, scene, error);
    eng::SceneDesc desc;
    return map.load(desc, error) && scene.build(desc, error);
  };
}

eng::SceneProvider recordingVisits(eng::SceneProvider inner, std::vector<int>& visited) {
  return [&visited, inner = std::move(inner)](int buildIndex, eng::Scene& scene, std::string& error) {
    // A scene that fails to load is not noted. The visited list is held by reference and must
    // outlive the provider.
    if (!inner(buildIndex, scene, error)) return false;
    visited.push_back(buildIndex);
    return true;
  };
}

}  // namespace app
