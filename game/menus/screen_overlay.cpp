/*
 * Gives the fading overlays their camera lookup, sideways follow and tint; FindCamera has to run
 * first, because KeepLevelWithCamera does nothing while `cam` resolves to null.
 */
#include "game/menus/screen_overlay.h"

#include "game/common/vocabulary.h"

namespace game {

void ScreenOverlay::FindCamera() {
  eng::GameObject* camera = scene().findWithTag(tag::MainCamera);
  if (camera == nullptr) {
    reportMissing("camera (an object tagged \"MainCamera\")");
    return;
  }
  cam = camera->ref();
}

void ScreenOverlay::KeepLevelWithCamera() {
  eng::GameObject* camera = cam.get();
  if (camera == nullptr) return;
  const eng::Vec3 own = object().position();
  // Only x differs from the current position; at 0.5 seconds each call covers half the remaining
  // distance.
  newPosition = {camera->position().x, own.y, own.z};
  object().setPosition(eng::lerp(own, newPosition, eng::clamp01(static_cast<float>(time().time()))));
}

void ScreenOverlay::SetOpacity(float alpha) {
  auto* sprite = ownPart<eng::SpriteRenderer>("sprite to fade");
  if (sprite != nullptr) sprite->material.color = {1, 1, 1, alpha};
}

}  // namespace game
