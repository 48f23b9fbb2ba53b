#include "game/player_objects/pancada_voadora.h"

#include "engine/core/runtime.h"
#include "game/player_objects/follow_girl.h"

namespace game {

namespace {
constexpr float kLifetime = 0.5f;
}

void PancadaVoadora::start() {
  player = findGirlFor(object(), kClassName);
  scene().destroy(object(), kLifetime);
}

void PancadaVoadora::update() {
  const eng::GameObject* girl = player.get();
  if (girl == nullptr) return;
  const eng::Vec3 here = object().position();
  const eng::Vec3 target{girl->position().x, girl->position().y, here.z};
  // The factor is the seconds since the game started: it only lags in the first second.
  object().setPosition(eng::lerp(here, target, static_cast<float>(time().time())));
}

}  // namespace game
