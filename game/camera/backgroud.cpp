/*
 * Copies the camera's x onto its own object, at once on creation or when the camera jumps, and by
 * easing in each update. Its y and depth are read afresh every time, so they are never overwritten
 * with old values.
 */
#include "game/camera/backgroud.h"

#include "engine/core/runtime.h"
#include "game/common/vocabulary.h"

namespace game {

void Backgroud::start() {
  player = scene().findWithTag(tag::MainCamera);
  newPosition = object().position();
  if (!player) log("Backgroud on \"" + object().name() + "\": no object tagged \"MainCamera\"; it stays put");
  SnapUnderCamera();
}

void Backgroud::SnapUnderCamera() {
  // The camera script calls this without checking that start has run, so the lookup is repeated
  // while no camera is held.
  if (!player) player = scene().findWithTag(tag::MainCamera);
  const eng::GameObject* camera = player.get();
  if (camera == nullptr) return;
  const eng::Vec3 here = object().position();
  newPosition = {camera->position().x, here.y, here.z};
  object().setPosition(newPosition);
}

void Backgroud::update() {
  const eng::GameObject* camera = player.get();
  if (camera == nullptr) return;
  const eng::Vec3 here = object().position();
  newPosition = {camera->position().x, here.y, here.z};
  // Eases in during the first second of play, then sits exactly under the camera.
  object().setPosition(eng::lerp(here, newPosition, static_cast<float>(time().time())));
}

}  // namespace game
