#include "game/bosses/boss_1.h"

#include "game/common/effects.h"
#include "game/common/facing.h"
#include "game/common/stomp.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kFloorWait = 1.2f;    // seconds between a landing and the next jump
constexpr float kHurtShow = 0.4f;     // seconds the hurt animation shows
constexpr float kShockBelow = 2.0f;   // the shocks start this far below its centre,
constexpr float kShockAside = 1.0f;   // and this far to either side
constexpr float kSecondBurst = 1.0f;  // the second burst of its death, to its left
// Its hurt animation; lower-case, unlike the girl's "Damaged".
constexpr std::string_view kDamageParam = "damage";
}  // namespace

void Boss1::describe(eng::ClassBuilder<Boss1>& c) {
  c.field("explosion", &Boss1::explosion)
      .field("terremoto", &Boss1::terremoto)
      .field("speed", &Boss1::speed, {0, 50})
      .field("altura", &Boss1::altura, {0, 1e6})
      .field("positionDuration", &Boss1::positionDuration, {0, 600})
      .field("hp", &Boss1::hp, {0, 1000})
      .field("attackSound", &Boss1::attackSound)
      .field("damageSound", &Boss1::damageSound)
      .field("exitPoint", &Boss1::exitPoint);
}

void Boss1::start() {
  if (eng::GameObject* girl = scene().findWithTag(tag::Player)) player = girl->ref();
  if (eng::GameObject* door = scene().findWithTag(tag::Exit)) exit = door->ref();
  source = ownPart<eng::AudioSource>("AudioSource");
  animator = ownPart<eng::Animator>("Animator");
  body_ = ownPart<eng::Rigidbody2D>("Rigidbody2D");
  // It starts in the air and, until its first landing, drifts right without a jump.
  direction = true;
  pulou = true;
}

void Boss1::update() {
  const float dt = time().deltaTime();
  if (inTheFloor) {
    FaceTheGirl();  // only the stored sense: it turns when it jumps
    if (intervalCount.tick(dt, kFloorWait)) {
      inTheFloor = false;
      pulou = true;
      touchTheFloor = true;
    }
  }
  if (pulou) {
    setAnim(param::pulou, true);
    face(object(), direction);
    if (touchTheFloor) {
      if (body_ != nullptr) body_->addForce(object().up() * altura);
      touchTheFloor = false;
    }
    object().translate({speed * dt, 0, 0});
  }
  // Stomps close together do not restart it: it ends 0.4 s after the first.
  if (isDamaged && intervalDamage.tick(dt, kHurtShow)) {
    isDamaged = false;
    setAnim(kDamageParam, false);
  }
}

void Boss1::onCollisionEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player) && isStomp(other, object())) Stomped();
  if (other.compareTag(tag::Floor)) Land();
}

void Boss1::onCollisionExit(eng::GameObject& other) {
  if (!other.compareTag(tag::Floor)) return;
  // At a take-off this aims the jump at where the girl is now. Pushed off the floor during
  // its wait, it neither jumps nor travels until it lands again.
  FaceTheGirl();
  touchTheFloor = false;
  inTheFloor = false;
}

void Boss1::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Wall2) || other.compareTag(tag::Wall)) direction = !direction;
}

void Boss1::Land() {
  log("caiu no chao");
  touchTheFloor = true;
  inTheFloor = true;
  setAnim(param::pulou, false);
  pulou = false;
  const eng::Vec3 at = object().position();
  terremotoLocal = at.xy();
  const eng::Vec3 euler = object().eulerAngles();
  spawnAt(*this, terremoto, "terremoto template", {at.x + kShockAside, at.y - kShockBelow}, euler);
  spawnAt(*this, terremoto, "terremoto template", {at.x - kShockAside, at.y - kShockBelow}, euler);
  FaceTheGirl();
}

void Boss1::Stomped() {
  setAnim(kDamageParam, true);
  if (source != nullptr) {
    if (damageSound) source->playOneShot(damageSound);
    else reportMissing("damageSound");
  }
  isDamaged = true;
  if (source != nullptr) source->play();
  LifeManager(1);
}

void Boss1::LifeManager(int h) {
  hp -= h;
  if (hp <= 0) Die();
}

void Boss1::Die() {
  speed = 0;
  if (source != nullptr) source->play();
  const eng::Vec3 at = object().position();
  explosionLocal = at.xy();
  explosionLocal2 = {at.x - kSecondBurst, at.y};
  spawnAt(*this, explosion, "explosion template", explosionLocal, object().eulerAngles());
  spawnAt(*this, explosion, "explosion template", explosionLocal2, object().eulerAngles());
  if (eng::GameObject* door = exit.get()) door->setPosition({exitPoint.x, exitPoint.y, 0});
  else reportMissing("object tagged \"Exit\"");
  scene().destroy(object());
}

std::optional<float> Boss1::GirlDx() {
  const eng::GameObject* girl = player.get();
  if (girl == nullptr) {
    reportMissing("object tagged \"Player\"");
    return std::nullopt;
  }
  return girl->position().x - object().position().x;
}

void Boss1::FaceTheGirl() {
  if (const std::optional<float> dx = GirlDx()) direction = *dx > 0;
}

void Boss1::setAnim(std::string_view parameter, bool value) {
  if (animator != nullptr) animator->setBool(parameter, value);
}

}  // namespace game
