/*
 * Finds the main camera once per call, then turns each newly begun touch into a world point and
 * hands the shapes found there to the callback before looking at the next touch.
 */
#include "game/common/touch_hits.h"

#include "engine/behaviour.h"
#include "engine/render/camera.h"
#include "game/common/vocabulary.h"

namespace game {

void forEachBegunTouch(eng::Component& owner, const std::function<void(const std::vector<eng::GameObject*>& hits)>& onTouch) {
  eng::Scene& scene = owner.object().scene();
  eng::Runtime& runtime = scene.runtime();
  const eng::Input& input = runtime.input();
  eng::GameObject* cameraObject = scene.findWithTag(tag::MainCamera);
  const eng::Camera* camera = cameraObject != nullptr ? cameraObject->get<eng::Camera>() : nullptr;
  for (int i = 0; i < input.touchCount(); ++i) {
    const eng::Touch& t = input.touch(i);
    // Fingers that are held or moving are skipped, so one press gives one call.
    if (t.phase != eng::TouchPhase::Began) continue;
    // Checked inside the loop so that frames without a new touch report nothing; it returns
    // because later touches would lack the camera too.
    if (camera == nullptr) {
      owner.reportMissing("camera tagged \"MainCamera\" (touches are not tested)");
      return;
    }
    onTouch(scene.physics().overlapPointAll(camera->screenToWorld(t.position, runtime.screen())));
  }
}

}  // namespace game
