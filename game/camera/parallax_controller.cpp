#include "game/camera/parallax_controller.h"

#include "engine/core/runtime.h"
#include "game/camera/camera_script.h"
#include "game/common/vocabulary.h"

namespace game {

void ParallaxController::describe(eng::ClassBuilder<ParallaxController>& c) {
  c.field("clouds", &ParallaxController::clouds)
      .field("nearHills", &ParallaxController::nearHills)
      .field("farHills", &ParallaxController::farHills)
      .field("cloudLayerSpeedModifier", &ParallaxController::cloudLayerSpeedModifier, {-100, 100})
      .field("nearHillLayerSpeedModifier", &ParallaxController::nearHillLayerSpeedModifier, {-100, 100})
      .field("farHillLayerSpeedModifier", &ParallaxController::farHillLayerSpeedModifier, {-100, 100});
}

void ParallaxController::start() {
  myCamera = scene().findWithTag(tag::MainCamera);
  const eng::GameObject* camera = myCamera.get();
  if (camera == nullptr) {
    log("ParallaxController on \"" + object().name() + "\": no object tagged \"MainCamera\"; the layers stay put");
    return;
  }
  // The layers are laid out for where the scene put the camera; if it has gone to the girl
  // already, they catch up with that move now.
  const CameraScript* script = camera->get<CameraScript>();
  lastCamPos = script != nullptr && script->placed() ? script->scenePosition() : camera->position();
  CatchUp();
}

void ParallaxController::update() { CatchUp(); }

void ParallaxController::CatchUp() {
  const eng::GameObject* camera = myCamera.get();
  if (camera == nullptr) return;
  // Negative when the camera moved right.
  const float deltaX = lastCamPos.x - camera->position().x;
  lastCamPos = camera->position();
  if (deltaX == 0) return;  // a camera at rest (the girl standing, a pause) moves no layer
  adjustParallaxPositionsForArray(clouds, cloudLayerSpeedModifier, deltaX);
  adjustParallaxPositionsForArray(nearHills, nearHillLayerSpeedModifier, deltaX);
  adjustParallaxPositionsForArray(farHills, farHillLayerSpeedModifier, deltaX);
}

void ParallaxController::adjustParallaxPositionsForArray(const std::vector<eng::ObjectRef>& layer, float factor,
                                                         float cameraDeltaX) {
  for (const eng::ObjectRef& ref : layer) {
    eng::GameObject* piece = ref.get();
    if (piece == nullptr) continue;  // an entry left empty, or an object already removed
    eng::Vec3 at = piece->position();
    at.x += factor * cameraDeltaX;
    piece->setPosition(at);
  }
}

}  // namespace game
