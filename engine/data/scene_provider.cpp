/*
 * Joins loading and building: a failed load returns before the scene is touched, and its error is
 * passed on.
 */
#include "engine/data/scene_provider.h"

#include "engine/data/scene_library.h"

namespace eng {

SceneProvider sceneProvider(SceneLibrary& library) {
  return [&library](int buildIndex, Scene& scene, std::string& error) {
    SceneDesc desc;
    if (!library.load(buildIndex, desc, error)) return false;
    return scene.build(desc, error);
  };
}

}  // namespace eng
