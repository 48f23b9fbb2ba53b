#include "game/enemies/caracol.h"

#include <cmath>

#include "game/common/stomp.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kShotOffset = 1;
constexpr Death kStomped{.morreu = false, .sound = DeathSound::Dead, .massless = false, .removeAfter = 0, .effect = true};
// Massless too, so the egg or punch does not shove it in its last frame.
constexpr Death kHit{.morreu = true, .sound = DeathSound::Dead, .massless = true, .removeAfter = 0, .effect = true};
}  // namespace

void Caracol::describe(eng::ClassBuilder<Caracol>& c) {
  c.field("attackInterval", &Caracol::attackInterval)
      .field("attackDistance", &Caracol::attackDistance)
      .field("attack", &Caracol::attack)
      .field("player", &Caracol::player)
      .field("dead", &Caracol::dead)
      .field("explosion", &Caracol::explosion);
}

void Caracol::update() {
  const std::optional<float> dx = GirlDx();
  if (!atacou && dx && std::abs(*dx) <= attackDistance) {
    Fire(*dx, kShotOffset, param::atirou);
  } else if (!atacou) {
    setAnim(param::atirou, false);
    return;
  }
  if (Pause()) setAnim(param::atirou, false);
}

void Caracol::onCollisionEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player) && isStomp(other, object())) Die(kStomped);
  if (other.compareTag(tag::Killhole)) FallIntoPit();
}

void Caracol::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Ovo) || other.compareTag(tag::Pancada)) Die(kHit);
  // Pits are triggers: a snail falling into one must go, not fall on below the level.
  if (other.compareTag(tag::Killhole)) FallIntoPit();
}

}  // namespace game
