#include "game/camera/camera_script.h"

#include <string>

#include "engine/core/runtime.h"
#include "game/common/vocabulary.h"

namespace game {

void CameraScript::start() {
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

void CameraScript::update() {
  const eng::GameObject* girl = player.get();
  const eng::GameObject* begin = camBegin.get();
  const eng::GameObject* finish = camFinish.get();
  if (girl == nullptr || begin == nullptr || finish == nullptr) return;

  const float girlX = girl->position().x;
  float targetX = girlX;
  if (girlX <= begin->position().x) {
    targetX = begin->position().x;
  } else if (girlX >= finish->position().x) {
    targetX = finish->position().x;
  }
  const eng::Vec3 here = object().position();
  // The factor is the seconds since the game started: the camera only eases in during the
  // first second, then sits on its target.
  object().setPosition(eng::lerp(here, {targetX, here.y, here.z}, static_cast<float>(time().time())));
}

}  // namespace game
