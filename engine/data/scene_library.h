#pragma once
// The scenes of a data folder: the build table (scenes/build.json maps build indexes to map
// files) and the Tiled maps it names, loaded into scene descriptions.
#include <string>
#include <vector>

#include "engine/core/object_desc.h"

namespace eng {

class Resources;
class ClassRegistry;

class SceneLibrary {
 public:
  // `dataDir` "" is the project's data folder. Scenes become objects through
  // Scene::build, or through sceneProvider() in scene_provider.h.
  SceneLibrary(std::string dataDir, Resources& resources, const ClassRegistry& registry);

  // Loads the scene of a build index. An index without a scene (yet) is refused with a
  // message naming the index; a bad map with one line naming file, object and field.
  bool load(int buildIndex, SceneDesc& out, std::string& error);
  // Every problem of the build table, of every scene it names, of every template and of
  // every animation controller (also those only behaviours use), one line each.
  std::vector<std::string> check();

 private:
  std::string dataDir_;
  Resources& resources_;
  const ClassRegistry& registry_;
};

}  // namespace eng
