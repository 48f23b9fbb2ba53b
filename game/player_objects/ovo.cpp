#include "game/player_objects/ovo.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kLifetime = 2.0f;
constexpr float kLifetimeAfterImpact = 0.3f;
// Pushed up once per frame step; with gravity this gives the throw its arc.
constexpr float kLift = 5.0f;
}  // namespace

void Ovo::describe(eng::ClassBuilder<Ovo>& c) { c.field("speed", &Ovo::speed, {0, 100}).field("damage", &Ovo::damage, {0, 1000}); }

void Ovo::start() {
  ovoAnimator = object().get<eng::Animator>();
  body_ = object().get<eng::Rigidbody2D>();
  if (body_ == nullptr) log("Ovo on \"" + object().name() + "\" has no Rigidbody2D: it flies without an arc");
  scene().destroy(object(), kLifetime);
}

void Ovo::update() {
  if (impacto) return;
  object().translate({speed * time().deltaTime(), 0, 0});
  if (body_ != nullptr) body_->addForce(object().up() * kLift);
}

void Ovo::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Floor)) Impact();
  if (other.compareTag(tag::Enemy) || other.compareTag(tag::EnemyFly) || other.compareTag(tag::EnemySpike) ||
      other.compareTag(tag::Tijolo)) {
    Impact();
  }
}

void Ovo::Impact() {
  if (ovoAnimator != nullptr) ovoAnimator->setBool("ovoCollision", true);
  impacto = true;
  if (body_ != nullptr) {
    body_->setMass(0);
    body_->setGravityScale(0);
    // Without its speed too it would drift on from where it hit; it hangs there to break.
    body_->setVelocity({0, 0});
  }
  scene().destroy(object(), kLifetimeAfterImpact);
}

}  // namespace game
