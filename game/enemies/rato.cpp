#include "game/enemies/rato.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr eng::Vec3 kFacingRight{0, 0, 0};
constexpr eng::Vec3 kFacingLeft{0, 180, 0};
// The girl stomps when she is more than this far above the rat.
constexpr float kStompHeight = 1.0f;
}  // namespace

void Rato::describe(eng::ClassBuilder<Rato>& c) {
  c.field("speed", &Rato::speed, {0, 100}).field("direction", &Rato::direction).field("explosion", &Rato::explosion);
}

void Rato::start() {
  animator = ownPart<eng::Animator>("Animator");
  sound_ = ownPart<eng::AudioSource>("AudioSource");
  collider_ = ownPart<eng::Collider2D>("collider");
}

void Rato::update() {
  object().setEulerAngles(direction ? kFacingRight : kFacingLeft);
  object().translate({speed * time().deltaTime(), 0, 0});
}

void Rato::onCollisionExit(eng::GameObject& other) {
  // Also when it steps from one floor piece onto the next: then it turns back there.
  if (other.compareTag(tag::Floor)) Reverse();
}

void Rato::onCollisionEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player)) {
    if (object().position().y < other.position().y - kStompHeight) BurstDeath();
    Reverse();
  }
  if (other.compareTag(tag::Wall)) Reverse();
  if (other.compareTag(tag::Cogumelo)) Reverse();
  if (other.compareTag(tag::Enemy) || other.compareTag(tag::EnemySpike)) Reverse();
  if (other.compareTag(tag::Killhole)) FallIntoPit();
}

void Rato::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Ovo) || other.compareTag(tag::Pancada)) BurstDeath();
  if (other.compareTag(tag::Wall2)) Reverse();
  // Pits are triggers: a rat falling into one must go, not fall on below the level.
  if (other.compareTag(tag::Killhole)) FallIntoPit();
}

void Rato::BurstDeath() {
  if (animator != nullptr) animator->setBool("morreu", true);
  speed = 0;
  if (collider_ != nullptr) collider_->setTrigger(true);
  if (sound_ != nullptr) sound_->play();
  scene().destroy(object());
  const eng::Vec3 at = object().position();
  explosionLocal = {at.x, at.y};
  if (explosion) {
    scene().instantiate(explosion, {at.x, at.y, 0}, object().eulerAngles());
  } else {
    reportMissing("explosion template");
  }
}

void Rato::FallIntoPit() { scene().destroy(object()); }

}  // namespace game
