/*
 * Gives shooters their aiming, firing and timing steps, which the derived update methods put in
 * order. Fire raises atacou, and Pause must then run every frame step until it lowers it again.
 */
#include "game/enemies/shooter.h"

#include "game/common/effects.h"
#include "game/common/facing.h"

namespace game {

std::optional<float> Shooter::GirlDx() {
  const eng::GameObject* girl = player.get();
  if (girl == nullptr) {
    reportMissing("player link");
    return std::nullopt;
  }
  return girl->position().x - object().position().x;
}

void Shooter::Fire(float dx, float offset, std::string_view parameter) {
  const bool right = dx > 0;
  // Only the facing changes; `direction` keeps the walking sense for afterwards. A dx of 0 counts
  // as left.
  face(object(), right);
  const eng::Vec3 at = object().position();
  shootPosition = {right ? at.x + offset : at.x - offset, at.y};
  setAnim(parameter, true);
  spawnAt(*this, attack, "attack template", shootPosition, object().eulerAngles());
  atacou = true;
}

bool Shooter::Pause() {
  intervalCount += time().deltaTime();
  if (intervalCount < attackInterval) return false;
  atacou = false;
  // Time beyond the interval is dropped, so each pause starts from zero.
  intervalCount = 0;
  return true;
}

}  // namespace game
