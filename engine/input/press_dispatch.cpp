#include "engine/input/press_dispatch.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"

namespace eng {

void dispatchPresses(Scene& scene, const Input& input, const Screen& screen) {
  bool anyBegan = false;
  for (int i = 0; i < input.touchCount(); ++i) anyBegan = anyBegan || input.touch(i).phase == TouchPhase::Began;
  if (!anyBegan) return;
  GameObject* cameraObject = scene.findWithTag("MainCamera");
  const Camera* camera = cameraObject != nullptr ? cameraObject->get<Camera>() : nullptr;
  if (camera == nullptr) return;
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.touch(i);
    if (t.phase != TouchPhase::Began) continue;
    // Every object under the finger hears it: a button must not lose its press to a
    // candy or a platform that happens to lie behind it.
    std::vector<ObjectRef> hits;
    for (GameObject* o : scene.physics().overlapPointAll(camera->screenToWorld(t.position, screen))) hits.push_back(o);
    for (const ObjectRef& ref : hits) {
      for (std::size_t k = 0; ref && ref->activeInHierarchy() && k < ref->components().size(); ++k) {
        Component& c = *ref->components()[k];
        if (c.enabled() && c.started()) c.onPress();
      }
    }
  }
}

}  // namespace eng
