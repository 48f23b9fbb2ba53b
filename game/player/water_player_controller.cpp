// WaterPlayerController: its designer fields, Motion with the stroke and its cooldown, the
// death step and what it changes in the girl core.
#include "game/player/water_player_controller.h"

#include "engine/behaviour.h"

namespace game {

namespace {
constexpr float kDeathGravityScale = 4;
constexpr float kDeathMass = 1;
// The death jump is small in the water: up out of a pit, or a little lift elsewhere.
constexpr float kDeathJumpFromPit = 200;
constexpr float kDeathJump = 100;
}  // namespace

void WaterPlayerController::describe(eng::ClassBuilder<WaterPlayerController>& c) {
  describeShared(c);
  c.field("isFlyScene", &WaterPlayerController::isFlyScene);
}

void WaterPlayerController::start() {
  jumpInterval = kStrokeInterval;
  GirlController::start();
}

void WaterPlayerController::Motion() {
  GroundCheck(false);
  Swim();  // also while dead or winning, until the exit has set the speed to 0
  if (isPaused) return;
  if (playerWin) {
    WinSequence();
    return;
  }
  if (isDead) {
    DeathStep();
    return;
  }
  StrokeCooldown();
  if ((input().buttonDown(button::Jump) || jumpButton) && !isDamaged) Stroke();
}

void WaterPlayerController::Swim() {
  object().translateWorld({speed * time().deltaTime(), 0, 0});
  Turn({0, 0, 0});
}

void WaterPlayerController::StrokeCooldown() {
  if (!jumpTimeToDouble) return;
  intervalCountJump += time().deltaTime();
  if (intervalCountJump < jumpInterval) return;
  doubleJump = false;
  setAnim(param::Walking, false);
  intervalCountJump = 0;
  jumpTimeToDouble = false;
}

// A press during the cooldown is dropped, not kept for later.
void WaterPlayerController::Stroke() {
  if (!doubleJump) {
    addForce(object().up() * powerJump);
    setAnim(param::Walking, true);  // the stroke pose
    play(jumpSound, "jumpSound");
    doubleJump = true;
    jumpTimeToDouble = true;
  }
  Jumped();
}

void WaterPlayerController::DeathStep() {
  if (isDead2) return;
  setAnim(param::DamagedJump, true);
  setAnim(param::Dead, true);
  setGravity(kDeathGravityScale, kDeathMass);
  if (isFlyScene) PopBalloon();
  DeathJump(kDeathJumpFromPit, kDeathJump);
}

void WaterPlayerController::PopBalloon() {
  if (eng::GameObject* balloon = scene().findWithTag(tag::Balao)) scene().destroy(*balloon);
  else reportMissing("balloon (tag \"Balao\")");
}

// The swimmer has no hurt pose on the floor; "Damaged" stays as the level set it.
void WaterPlayerController::EndHurtPose() { setAnim(param::DamagedJump, false); }

}  // namespace game
