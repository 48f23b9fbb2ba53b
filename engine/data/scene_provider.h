#pragma once
// Connects a scene library to the runtime: the provider loads the map of a build index and
// builds its objects into the new scene.
#include "engine/core/runtime.h"

namespace eng {

class SceneLibrary;

// `library` must outlive the provider. A refused scene leaves one clear line in `error`.
SceneProvider sceneProvider(SceneLibrary& library);

}  // namespace eng
