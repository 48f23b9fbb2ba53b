#include "game/bosses/boss_4.h"

#include <string>

#include "game/common/effects.h"
#include "game/common/facing.h"
#include "game/common/stomp.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kOpening = 3.0f;    // seconds before the first shot
constexpr float kAttackPose = 2.0f;  // seconds the pose of one shot lasts
constexpr float kRunTime = 3.0f;     // seconds of one run
constexpr float kHurtTime = 1.0f;    // seconds the hurt animation shows
// The shot leaves one unit in front of it and half a unit below its centre.
constexpr float kShotAhead = 1.0f;
constexpr float kShotBelow = 0.5f;
constexpr std::string_view kDamaged = "damaged";
constexpr std::string_view kAtacou = "atacou";
}  // namespace

void Boss4::describe(eng::ClassBuilder<Boss4>& c) {
  c.field("attack", &Boss4::attack)
      .field("explosion", &Boss4::explosion)
      .field("exit", &Boss4::exit)
      .field("exitPoint", &Boss4::exitPoint, {-10000, 10000})
      .field("speed", &Boss4::speed, {0, 50})
      .field("altura", &Boss4::altura, {0, 1e6})
      .field("positionDuration", &Boss4::positionDuration)
      .field("hp", &Boss4::hp, {0, 1000})
      .field("attackDistance", &Boss4::attackDistance)
      .field("attackSound", &Boss4::attackSound)
      .field("damageSound", &Boss4::damageSound);
}

void Boss4::start() {
  emInicio = true;
  player = scene().findWithTag(tag::Player);
  source = ownPart<eng::AudioSource>("AudioSource");
  animator = ownPart<eng::Animator>("Animator");
  direction = false;
}

void Boss4::RamdomAtaque() {
  if (!touchTheFloor) return;  // it chooses only while standing
  switch (random().range(1, 3)) {
    case 1:
      atacou = true;
      emRun = false;
      emPulo = false;
      break;
    case 2:
      emPulo = true;
      atacou = false;
      emRun = false;
      break;
    default:
      emRun = true;
      atacou = false;
      emPulo = false;
      break;
  }
}

// Each block runs while its flag is set, so a floor contact during the opening can start an
// action that runs beside it, on the same shared timer.
void Boss4::update() {
  if (emInicio) Opening();
  if (atacou) Attack();
  if (emRun) Run();
  if (isDamaged) Damage();
  if (emPulo) Jump();
}

void Boss4::Opening() {
  setAnim(param::pulou, true);
  face(object(), direction);
  if (intervalCount.tick(time().deltaTime(), kOpening)) {
    emInicio = false;
    atacou = true;  // the first action is always a shot
  }
}

void Boss4::Attack() {
  setAnim(kAtacou, true);
  if (!emAtaque) {
    face(object(), direction);
    const eng::Vec3 at = object().position();
    shootPosition = {at.x + (direction ? kShotAhead : -kShotAhead), at.y - kShotBelow};
    spawnAt(*this, attack, "attack template", shootPosition, object().eulerAngles());
    playOnce(attackSound, "attackSound");
  }
  emAtaque = true;
  if (intervalCount.tick(time().deltaTime(), kAttackPose)) {
    atacou = false;
    setAnim(kAtacou, false);
    emAtaque = false;
    RamdomAtaque();
  }
}

void Boss4::Run() {
  face(object(), direction);
  setAnim(kAtacou, false);
  setAnim(param::pulou, false);
  Forward();
  if (intervalCount.tick(time().deltaTime(), kRunTime)) {
    emRun = false;
    RamdomAtaque();
  }
}

void Boss4::Damage() {
  if (hp <= 0) Die();
  if (intervalDamage.tick(time().deltaTime(), kHurtTime)) {
    setAnim(kDamaged, false);
    log(std::to_string(hp));
    isDamaged = false;
  }
}

void Boss4::Jump() {
  setAnim(param::pulou, true);
  face(object(), direction);
  if (touchTheFloor) {
    if (auto* body = ownPart<eng::Rigidbody2D>("Rigidbody2D")) body->addForce(object().up() * altura);
    touchTheFloor = false;
  }
  Forward();
}

// Gone at the end of this frame step; the exit comes to where the girl can stand in it.
void Boss4::Die() {
  scene().destroy(object());
  explosionPosition = object().position().xy();
  spawnAt(*this, explosion, "explosion template", explosionPosition, object().eulerAngles());
  if (exit) exit->setPosition({exitPoint.x, exitPoint.y, 0});
  else reportMissing("exit");
}

void Boss4::Forward() { object().translate({speed * time().deltaTime(), 0, 0}); }

void Boss4::onCollisionEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player) && isStomp(other, object())) {
    setAnim(kDamaged, true);
    isDamaged = true;  // a stomp during the hurt animation does not restart it
    hp -= 1;
    playOnce(damageSound, "damageSound");
  }
  if (other.compareTag(tag::Floor)) {
    log("caiu no chao");
    touchTheFloor = true;
    inTheFloor = true;
    setAnim(param::pulou, false);
    RamdomAtaque();  // every floor contact chooses anew, whatever was running
  }
  if (other.compareTag(tag::Wall)) direction = !direction;
}

// A fall out of the level removes it without an explosion.
void Boss4::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Killhole)) scene().destroy(object());
}

void Boss4::setAnim(std::string_view parameter, bool value) {
  if (animator != nullptr) animator->setBool(parameter, value);
}

void Boss4::playOnce(const eng::SoundRef& clip, std::string_view what) {
  if (source == nullptr) return;
  if (clip) source->playOneShot(clip);
  else reportMissing(what);
}

}  // namespace game
