/*
 * Finds the girl and both end markers once, then derives the camera's x from them. Placement sets
 * that x directly and brings parallax layers and backgrounds along; update eases towards the same
 * x. If any of the three objects is gone, the camera stays where it is.
 */
#include "game/camera/camera_script.h"

#include <string>

#include "engine/behaviour.h"
#include "game/camera/backgroud.h"
#include "game/camera/parallax_controller.h"
#include "game/common/vocabulary.h"

namespace game {

void CameraScript::describe(eng::ClassBuilder<CameraScript>& c) {
  c.message(std::string(msg::GirlPlaced), &CameraScript::GirlPlaced);
}

void CameraScript::FindMarkers() {
  // Runs once, because a second pass would overwrite the scene's position with one the camera has
  // since moved to, and parallax layers measure their first shift from it.
  if (found_) return;
  found_ = true;
  scenePosition_ = object().position();
  player = scene().findWithTag(tag::Player);
  camBegin = scene().findWithTag(tag::CamBeginBarrier);
  camFinish = scene().findWithTag(tag::CamFinishBarrier);
  std::string missing;
  if (!player) missing += " \"Player\"";
  if (!camBegin) missing += " \"CamBeginBarrier\"";
  if (!camFinish) missing += " \"CamFinishBarrier\"";
  if (!missing.empty()) {
    log("CameraScript on \"" + object().name() + "\": no object tagged" + missing + "; the camera stays put");
  }
}

void CameraScript::start() {
  FindMarkers();
  GirlPlaced();
}

bool CameraScript::TargetX(float& x) const {
  const eng::GameObject* girl = player.get();
  const eng::GameObject* begin = camBegin.get();
  const eng::GameObject* finish = camFinish.get();
  if (girl == nullptr || begin == nullptr || finish == nullptr) return false;
  const float girlX = girl->position().x;
  x = girlX + LookAhead();
  // The girl's own x is tested, not the target: with a look-ahead of 5 and the end at 100, 98
  // gives 103 but 100 gives 100.
  if (girlX <= begin->position().x) {
    x = begin->position().x;
  } else if (girlX >= finish->position().x) {
    x = finish->position().x;
  }
  return true;
}

void CameraScript::GirlPlaced() {
  FindMarkers();
  float x = 0;
  if (!TargetX(x)) return;
  const eng::Vec3 here = object().position();
  object().setPosition({x, here.y, here.z});
  placed_ = true;
  // The layers that follow the camera catch up now, not a frame later.
  for (eng::GameObject* o : scene().allObjects()) {
    // A parallax controller that has not started is skipped; its start makes up the move from
    // scenePosition.
    if (auto* parallax = o->get<ParallaxController>(); parallax != nullptr && parallax->started()) parallax->CatchUp();
    if (auto* background = o->get<Backgroud>()) background->SnapUnderCamera();
  }
}

void CameraScript::update() {
  float targetX = 0;
  if (!TargetX(targetX)) return;
  const eng::Vec3 here = object().position();
  // The factor is the seconds since the game started: the camera only eases in during the
  // first second, then sits on its target.
  object().setPosition(eng::lerp(here, {targetX, here.y, here.z}, static_cast<float>(time().time())));
}

}  // namespace game
