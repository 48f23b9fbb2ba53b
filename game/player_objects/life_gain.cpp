#include "game/player_objects/life_gain.h"

#include "engine/core/runtime.h"

namespace game {

namespace {
constexpr float kLifetime = 1.7f;
constexpr float kRiseSpeed = 2.0f;  // world units per second along its own up axis
}  // namespace

void LifeGain::start() { scene().destroy(object(), kLifetime); }

void LifeGain::update() { object().translate({0, kRiseSpeed * time().deltaTime(), 0}); }

}  // namespace game
