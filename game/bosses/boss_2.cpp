#include "game/bosses/boss_2.h"

#include <string>

#include "game/common/effects.h"
#include "game/common/stomp.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr std::string_view kDamage = "Damage";  // its hurt clip while a stomp waits
// Shows its throwing pose from a reappearance to the end of that rise (looks only).
constexpr std::string_view kAttack = "Attack";
constexpr float kStompCountDelay = 2.0f;  // a stomp counts once it stayed up this long
constexpr float kHoverTime = 0.6f;
constexpr float kLaterPositionDuration = 2.0f;  // every rise and sink after the first cycle
constexpr float kSecondExplosionDrop = 2.0f;    // the second explosion, below the first
constexpr int kLeft = 1, kRight = 2, kCentre = 3;
}  // namespace

void Boss2::describe(eng::ClassBuilder<Boss2>& c) {
  c.field("localDireita", &Boss2::localDireita).required()
      .field("localEsquerda", &Boss2::localEsquerda).required()
      .field("localCentro", &Boss2::localCentro).required()
      .field("attack1", &Boss2::attack1).required()
      .field("attack2", &Boss2::attack2).required()
      .field("explosion", &Boss2::explosion).required()
      .field("exit", &Boss2::exit).required()
      .field("speed", &Boss2::speed, {0, 100})
      .field("positionDuration", &Boss2::positionDuration, {0, 60})
      .field("bossLife", &Boss2::bossLife, {0, 1000})
      .field("exitPoint", &Boss2::exitPoint, {-100000, 100000});
}

void Boss2::start() {
  if (localDireita) object().setPosition(localDireita->position());
  else reportMissing("localDireita");
  position = true;
  emMovimento = true;
  animator = ownPart<eng::Animator>("Animator");
}

void Boss2::update() {
  if (isDamaged) {
    if (bossLife <= 0) {
      Die();
      return;  // it is gone at the end of this step: no throw, no move after its death
    }
    CountStomp();
  }
  if (emAtaque) Hover();
  if (!emMovimento) return;
  RiseOrSink();
}

void Boss2::CountStomp() {
  intervalDamage += deltaTime();
  if (intervalDamage < kStompCountDelay) return;
  bossLife -= 1;
  log(std::to_string(bossLife));
  intervalDamage = 0;
  isDamaged = false;
  setAnim(kDamage, false);
}

void Boss2::Hover() {
  intervalCount += deltaTime();
  if (intervalCount < kHoverTime) return;
  intervalCount = 0;
  emAtaque = false;
  emMovimento = true;
  position = false;
}

void Boss2::RiseOrSink() {
  time += deltaTime();
  if (time >= positionDuration) {
    emMovimento = false;
    emAtaque = true;
    time = 0;
    if (position) setAnim(kAttack, false);  // up: the hover begins with the next step
    else Reappear();
  }
  // Also in the step where a rise ends and in the one where it comes up again.
  object().translate({0, (position ? speed : -speed) * deltaTime(), 0});
}

void Boss2::Reappear() {
  log("desce");
  ramdom = random().range(kLeft, kCentre);
  if (const eng::ObjectRef& at = spot(ramdom)) object().setPosition(at->position());
  else reportMissing(ramdom == kLeft ? "localEsquerda" : ramdom == kRight ? "localDireita" : "localCentro");
  position = true;
  emAtaque = false;
  emMovimento = true;
  // A stomp that had not counted yet is lost with the sink.
  intervalDamage = 0;
  isDamaged = false;
  setAnim(kDamage, false);
  positionDuration = kLaterPositionDuration;
  shootPosition1 = object().position().xy();
  shootPosition2 = shootPosition1;
  spawnAt(*this, attack1, "attack1", shootPosition1, object().eulerAngles());
  spawnAt(*this, attack2, "attack2", shootPosition2, object().eulerAngles());
  setAnim(kAttack, true);
}

void Boss2::Die() {
  scene().destroy(object());
  const eng::Vec3 here = object().position();
  explosionPosition1 = here.xy();
  spawnAt(*this, explosion, "explosion", explosionPosition1, object().eulerAngles());
  explosionPosition2 = {here.x, here.y - kSecondExplosionDrop};
  spawnAt(*this, explosion, "explosion", explosionPosition2, object().eulerAngles());
  if (exit) exit->setPosition({exitPoint.x, exitPoint.y, 0});
  else reportMissing("exit");
}

void Boss2::onCollisionEnter(eng::GameObject& other) {
  if (!other.compareTag(tag::Player) || !isStomp(other, object())) return;
  setAnim(kDamage, true);
  isDamaged = true;  // a stomp while one waits does not restart its count
  if (auto* source = ownPart<eng::AudioSource>("AudioSource")) source->play();
}

const eng::ObjectRef& Boss2::spot(int drawn) const {
  return drawn == kLeft ? localEsquerda : drawn == kRight ? localDireita : localCentro;
}

void Boss2::setAnim(std::string_view name, bool value) {
  if (animator != nullptr) animator->setBool(name, value);
}

}  // namespace game
