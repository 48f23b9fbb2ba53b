#include "game/bosses/boss_3.h"

#include <string>

#include "game/common/effects.h"
#include "game/common/facing.h"
#include "game/common/stomp.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kOpeningSeconds = 3.0f;     // it hangs still while the girl gets ready
constexpr float kStompCountSeconds = 1.0f;  // a stomp costs a life point this long after it lands
// Its animator's parameters (capital D, unlike the first boss's "damage").
constexpr std::string_view kDamage = "Damage";
constexpr std::string_view kJump = "Jump";
}  // namespace

void Boss3::describe(eng::ClassBuilder<Boss3>& c) {
  c.field("speed", &Boss3::speed, {0, 100})
      .field("explosion", &Boss3::explosion)
      .field("exit", &Boss3::exit)
      .required()
      .field("bossLife", &Boss3::bossLife, {0, 1000})
      .field("attackInterval", &Boss3::attackInterval, {0, 1000})
      .field("attackDistance", &Boss3::attackDistance, {0, 1000})
      .field("attack", &Boss3::attack)
      .field("player", &Boss3::player)
      .field("speedUpDown", &Boss3::speedUpDown, {0, 100})
      .field("direction", &Boss3::direction)
      .field("direction2", &Boss3::direction2)
      .field("intervalDireitaEsquerda", &Boss3::intervalDireitaEsquerda, {0, 1000})
      .field("intervalSobeDesce", &Boss3::intervalSobeDesce, {0, 1000})
      .field("exitPoint", &Boss3::exitPoint);
}

void Boss3::start() {
  animator = ownPart<eng::Animator>("Animator");
  sound_ = ownPart<eng::AudioSource>("AudioSource");
  inInicio = true;
}

void Boss3::update() {
  if (isDamaged) {
    CountStomp();
    if (defeated_) return;
  }
  if (inInicio) {
    intervalInicio += time().deltaTime();
    if (intervalInicio < kOpeningSeconds) return;
    inInicio = false;  // and it sets off in this same step
  }
  MoveUpDownAndForward(speedUpDown, direction, speed);
  FlyDirection();
}

void Boss3::FlyDirection() {
  CountReversal(interval, direction, intervalSobeDesce);
  interval2 += time().deltaTime();
  if (interval2 >= intervalDireitaEsquerda) {
    face(object(), direction2);
    direction2 = !direction2;
    interval2 = 0;
  }
}

// A stomp that lands once the life is used up beats it; any other is counted after a second.
void Boss3::CountStomp() {
  if (bossLife <= 0) {
    Defeat();
    return;
  }
  intervalDamage += time().deltaTime();
  if (intervalDamage < kStompCountSeconds) return;
  bossLife -= 1;
  if (animator != nullptr) animator->setBool(kDamage, false);
  log(std::to_string(bossLife));
  intervalDamage = 0;
  isDamaged = false;
}

void Boss3::Defeat() {
  if (defeated_) return;
  defeated_ = true;
  scene().destroy(object());
  explosionPosition = object().position().xy();
  spawnAt(*this, explosion, "explosion template", explosionPosition, object().eulerAngles());
  if (!exit) {
    reportMissing("exit (the level's exit, moved when the boss is beaten)");
    return;
  }
  exit->setPosition({exitPoint.x, exitPoint.y, 0});
}

// A pending stomp keeps its count running: stomping again does not restart it.
void Boss3::TakeStomp(const eng::GameObject& girl) {
  if (!isStomp(girl, object())) return;
  if (animator != nullptr) animator->setBool(kDamage, true);
  isDamaged = true;
  if (sound_ != nullptr) sound_->play();
}

// The new facing follows the climb: rising into a wall it sinks and flies left, sinking it
// rises and flies right. The timed turns run on untouched.
void Boss3::WallBounce() {
  direction = !direction;
  face(object(), direction);
}

void Boss3::onCollisionEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player)) {
    TakeStomp(other);
    direction = !direction;  // stomped or bumped, it turns its climb round
  }
  if (other.compareTag(tag::Floor)) {
    if (animator != nullptr) animator->setBool(kJump, false);
    log("tocou chao");
  }
  if (other.compareTag(tag::Enemy) || other.compareTag(tag::EnemySpike)) direction = !direction;
  if (other.compareTag(tag::Killhole)) scene().destroy(object());
  if (other.compareTag(tag::Wall)) WallBounce();
}

void Boss3::onTriggerEnter(eng::GameObject& other) {
  if (other.compareTag(tag::Player)) TakeStomp(other);
  if (other.compareTag(tag::Wall2)) WallBounce();
}

}  // namespace game
