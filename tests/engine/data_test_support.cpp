/*
 * Gives the data loader tests their input: paths to fixture folders, temporary copies of them, a
 * loader over one folder, and JSON text for small maps. A test that needs altered data makes a
 * TempData, writes files into it and points a Loader at its folder. Text from `objectLayer` fits
 * into `mapText` as a layer.
 */
#include "tests/engine/data_test_support.h"

#include <atomic>
#include <fstream>

#include <unistd.h>

#include "engine/register_components.h"

namespace datatest {

void registerTestClasses(eng::ClassRegistry& registry) {
  eng::registerEngineComponents(registry);
  registry.add<DataTestWalker>();
}

std::string fixtureDir(const std::string& name) {
  return std::string(DREAMHOP_SOURCE_DIR) + "/tests/engine/data_fixtures/" + name;
}

TempData::TempData(const std::string& fixture) {
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path() /
                    ("dreamhop_data_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  // A folder left by an earlier process with the same id would make the copy fail on existing
  // files.
  std::filesystem::remove_all(base);
  std::filesystem::copy(fixtureDir(fixture), base, std::filesystem::copy_options::recursive);
  dir_ = base.string();
}

TempData::~TempData() {
  std::error_code ec;
  // The overload with an error code is used because a destructor must not throw; a failed removal
  // is ignored.
  std::filesystem::remove_all(dir_, ec);
}

void TempData::write(const std::string& relativePath, const std::string& text) const {
  const auto path = std::filesystem::path(dir_) / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

Loader::Loader(const std::string& dataDir)
    : resources(dataDir, registry, log), library(dataDir, resources, registry) {
  log.setQuiet(true);
  // Needed before the first load, which looks classes up by name.
  registerTestClasses(registry);
}

// `extra` goes between two members of the JSON object, so when not empty it must end with a comma.
// The tileset path starts with "../", so the map belongs in a folder beside tilesets/.
std::string mapText(const std::string& layersJson, int width, int height, const std::string& extra) {
  return R"({ "type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
  "renderorder": "right-down", "infinite": false, "width": )" +
         std::to_string(width) + R"(, "height": )" + std::to_string(height) +
         R"(, "tilewidth": 100, "tileheight": 100, "nextlayerid": 9, "nextobjectid": 99,
  "tilesets": [ { "firstgid": 1, "source": "../tilesets/ground.tsj" } ],)" +
         extra + R"( "layers": [ )" + layersJson + " ] }";
}

std::string objectLayer(const std::string& objectsJson) {
  return R"({ "id": 1, "name": "Objects", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1, "visible": true,
  "draworder": "topdown", "objects": [ )" +
         objectsJson + " ] }";
}

bool containsAll(const std::string& text, const std::vector<std::string>& parts) {
  for (const auto& p : parts) {
    if (text.find(p) == std::string::npos) return false;
  }
  return true;
}

}  // namespace datatest
