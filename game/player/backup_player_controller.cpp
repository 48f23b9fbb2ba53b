// BackupPlayerController: the level clock, the cat's moving dash, the chicken's floating
// jump, and where its level flow leads.
#include "game/player/backup_player_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/behaviour.h"
#include "game/common/facing.h"
#include "game/common/store_keys.h"

namespace game {

namespace {
// The chicken's floor jump: a light pull and a heavy body, so she rises and sinks slowly.
constexpr float kChickenGravityScale = 1;
constexpr float kChickenMass = 2;
constexpr float kDashReach = 0.5f;  // the dash object starts this far in front of her
constexpr eng::Color kPlaying{0.5f, 0.5f, 0.5f, 0.4f};
// The clock in its last seconds: a strong red that reads on the pale sky.
constexpr eng::Color kWarningColour{0.86f, 0.12f, 0.16f, 1};
}  // namespace

namespace {
// The clock's whole seconds: nearbyint rounds in the default mode, to nearest, a half to the
// even neighbour.
long roundedSeconds(float seconds) { return static_cast<long>(std::nearbyint(seconds)); }
std::string clockTextOf(int roundedSeconds) { return "  x" + std::to_string(roundedSeconds); }
}  // namespace

std::string clockText(float seconds) { return "  x" + std::to_string(roundedSeconds(seconds)); }

void BackupPlayerController::describe(eng::ClassBuilder<BackupPlayerController>& c) {
  describeShared(c);
  c.field("ovo", &BackupPlayerController::ovo)
      .field("pancada", &BackupPlayerController::pancada)
      .field("pancadaVoadora", &BackupPlayerController::pancadaVoadora)
      .field("dash", &BackupPlayerController::dash)
      .field("levelTime", &BackupPlayerController::levelTime, {1, 3600})
      .field("tickSound", &BackupPlayerController::tickSound);
}

void BackupPlayerController::start() {
  PlayerController::start();
  currentTime = StartingTime();
  ShowTime();
}

// What was left when she lost her last life here, or the full clock of a new attempt. A clock
// that had run out (or a value no game wrote) starts full again: a reload must not kill her
// at once, life after life.
float BackupPlayerController::StartingTime() {
  const std::string timeKey(key::Time);
  if (!store().hasKey(timeKey)) return levelTime;
  const float stored = store().getFloat(timeKey);
  if (!(stored > 0) || !std::isfinite(stored)) return levelTime;
  return std::min(stored, levelTime);
}

void BackupPlayerController::Motion() {
  PlayerController::Motion();
  ManageTime();
}

void BackupPlayerController::ManageTime() {
  // The clock stops at the exit: a won level is won, whatever the clock says after.
  if (currentTime > 0 && !playerWin) currentTime -= time().deltaTime();
  ShowTime();
  // Run out (at 0 too, so a clock that lands exactly on 0 still ends).
  if (currentTime <= 0 && !isDead && !playerWin) TimeUp();
}

void BackupPlayerController::ShowTime() {
  // The clock never holds more than an hour: its whole seconds fit an int.
  const int seconds = static_cast<int>(roundedSeconds(currentTime));
  ShowCount(clockShown_, tempo, "tempo", seconds, clockTextOf);
  if (currentTime < kWarningTime) {
    if (eng::GameObject* o = tempo.get()) {
      if (auto* text = o->get<eng::GuiText>()) text->color = kWarningColour;
    }
  }
  // Each whole second of the last ten ticks once, as the clock shows it.
  if (shownSeconds_ >= 0 && seconds < shownSeconds_ && seconds >= 1 && seconds <= kTickTime) {
    play(tickSound, "tickSound");
  }
  shownSeconds_ = seconds;
}

// Out of time: she dies with whatever hit points she has left, and the life goes.
void BackupPlayerController::TimeUp() {
  LoseHp(std::max(kTimeUpDamage, currentHp));
  setAnim(param::Damaged, true);
  setAnim(param::Dead, true);
  isDead = true;
}

void BackupPlayerController::FloorJumpBody() {
  if (playerSkin == GirlForm::Chicken) setGravity(kChickenGravityScale, kChickenMass);
  else PlayerController::FloorJumpBody();
}

// The cat's dash: a puff, and the dash object just before her; DashMotion then carries her.
void BackupPlayerController::Dash() {
  setAnim("GatoDash", true);
  puff();
  atacouDash = true;
  face(object(), direction);
  spawn(dash, "dash", here() + eng::Vec2{direction ? kDashReach : -kDashReach, 0}, object().eulerAngles());
  atacou = true;
  shootButton = false;
}

bool BackupPlayerController::InHurtPose() const {
  return playerAnimator != nullptr &&
         (playerAnimator->getBool(param::DamagedJump) || playerAnimator->getBool(param::Damaged));
}

// While the dash runs she flies forward the way she faces, held up a little; a hurt pose
// ends it, and so do the exit and death, which leave her no attack interval to end it.
void BackupPlayerController::DashMotion() {
  if (!atacouDash) return;
  if (InHurtPose() || playerWin || isDead) {
    atacouDash = false;
    return;
  }
  object().translate({kDashSpeed * time().deltaTime(), 0, 0});
  addForce(object().up() * kDashLift);
}

void BackupPlayerController::ShowPlayingButtons() { SetButtonColours(kPlaying); }

// To the main menu, keeping the attempt: the main menu's play button ends it.
void BackupPlayerController::LeaveFromPause() { runtime().loadScene(scene::MainMenu); }

// A won level always returns to world 1's level map.
void BackupPlayerController::ManageLevel() {
  store().save();
  runtime().loadScene(scene::World1Map);
}

}  // namespace game
