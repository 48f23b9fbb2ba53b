#pragma once
// A Tiled map file named on the command line (--map), played as the scene of one build
// index instead of the map the build table gives it, so a designer can try a map without
// editing the table. Reloading that scene reads the file again.
//
// The map uses the project's templates, tilesets and art. The paths it writes are read as
// Tiled wrote them when the file lies inside the data folder; a map elsewhere reads them as
// if it lay in data/scenes/ (a map copied out of scenes/ keeps working), and may still only
// name files inside the data folder.
#include <string>
#include <vector>

#include "engine/core/object_desc.h"
#include "engine/core/runtime.h"

namespace eng {
class Resources;
class ClassRegistry;
}  // namespace eng

namespace app {

// The build index a map file stands for when --scene is not given: the first index whose
// build table entry has the same file name (level_1-2.tmj: 6), else 6, the first level.
int defaultMapIndex(const std::string& dataDir, const std::string& mapFile);

// The path the map loader sees for `mapFile`: its path inside the data folder
// ("scenes/wip/try.tmj"), or "scenes/<file name>" for a file outside it.
std::string mapDataPath(const std::string& dataDir, const std::string& mapFile);

class MapScene {
 public:
  MapScene(std::string dataDir, std::string mapFile, int buildIndex, eng::Resources& resources,
           const eng::ClassRegistry& registry);

  int buildIndex() const { return buildIndex_; }
  // Reads and loads the file. Returns false with one line in `error` (naming the file, and
  // how many more problems there are).
  bool load(eng::SceneDesc& out, std::string& error) const;
  // Every problem of the map, one line each (for --check-data).
  std::vector<std::string> check() const;

 private:
  bool read(eng::SceneDesc& out, std::vector<std::string>& problems) const;

  std::string dataDir_;
  std::string mapFile_;
  std::string dataPath_;
  int buildIndex_;
  eng::Resources& resources_;
  const eng::ClassRegistry& registry_;
};

// Wraps a scene provider: the map's build index loads the map file, every other index what
// `others` gives.
eng::SceneProvider withMapScene(const MapScene& map, eng::SceneProvider others);

// Wraps a scene provider so that every scene it loads is appended to `visited` (the start
// scene, reloads and later loads alike, in order; a refused scene is not).
eng::SceneProvider recordingVisits(eng::SceneProvider inner, std::vector<int>& visited);

}  // namespace app
