/*
 * Gives ground enemies their walk and one routine that carries out any death. start fetches the
 * parts, and Die reads a Death value to decide which steps run, so subclasses vary the constants
 * rather than the code.
 */
#include "game/enemies/ground_enemy.h"

#include "game/common/effects.h"
#include "game/common/vocabulary.h"

namespace game {

void GroundEnemy::start() {
  animator = ownPart<eng::Animator>("Animator");
  source = ownPart<eng::AudioSource>("AudioSource");
  collider_ = ownPart<eng::Collider2D>("collider");
}

void GroundEnemy::Walk() { object().translate({speed * time().deltaTime(), 0, 0}); }

void GroundEnemy::setAnim(std::string_view parameter, bool value) {
  if (animator != nullptr) animator->setBool(parameter, value);
}

void GroundEnemy::Die(const Death& death) {
  if (death.morreu) setAnim(param::morreu, true);
  speed = 0;
  if (collider_ != nullptr) collider_->setTrigger(true);
  if (death.massless) {
    if (auto* body = ownPart<eng::Rigidbody2D>("Rigidbody2D")) body->setMass(0);
  }
  // Without an audio source no sound plays, and a missing dead clip goes unreported.
  if (source != nullptr) {
    if (death.sound == DeathSound::Own) source->play();
    if (death.sound == DeathSound::Dead) {
      if (dead) source->playOneShot(dead);
      else reportMissing("dead clip");
    }
  }
  // With removeAfter 0.3 the body stays for 0.3 s, but an effect asked for below appears now, not
  // when the body goes.
  scene().destroy(object(), death.removeAfter);
  if (death.effect) {
    explosionLocal = object().position().xy();
    spawnAt(*this, explosion, "explosion template", explosionLocal, object().eulerAngles());
  }
}

void GroundEnemy::FallIntoPit() { scene().destroy(object()); }

}  // namespace game
