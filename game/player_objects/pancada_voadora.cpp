#include "game/player_objects/pancada_voadora.h"

#include "engine/core/runtime.h"

namespace game {

void PancadaVoadora::update() {
  const eng::GameObject* girl = player.get();
  if (girl == nullptr) return;
  const eng::Vec3 here = object().position();
  const eng::Vec3 target{girl->position().x, girl->position().y, here.z};
  // The factor is the seconds since the game started: it only lags in the first second.
  object().setPosition(eng::lerp(here, target, static_cast<float>(time().time())));
}

}  // namespace game
