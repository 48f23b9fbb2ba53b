// PlayerController: its designer fields, what it adds at creation, and what it changes in the
// girl core.
#include "game/player/player_controller.h"

#include "engine/behaviour.h"

namespace game {

namespace {
constexpr float kAttackInterval = 0.5f;  // seconds an attack blocks the next one
constexpr float kDoubleJumpDelay = 0.2f;  // after a floor jump, before the cat's second jump
}  // namespace

void PlayerController::describe(eng::ClassBuilder<PlayerController>& c) {
  describeShared(c);
  c.field("inTheFloorPlatform", &PlayerController::inTheFloorPlatform)
      .field("ovo", &PlayerController::ovo)
      .field("pancada", &PlayerController::pancada)
      .field("pancadaVoadora", &PlayerController::pancadaVoadora)
      .field("dash", &PlayerController::dash)
      .field("shootSound", &PlayerController::shootSound)
      .field("punchSound", &PlayerController::punchSound)
      .field("dashSound", &PlayerController::dashSound);
}

void PlayerController::start() {
  attackInterval = kAttackInterval;
  jumpInterval = kDoubleJumpDelay;
  GirlController::start();
}

// A hit in an animal form ends it with a puff.
void PlayerController::LoseForm() {
  if (isAnimal(playerSkin)) puff();
  playerSkin = GirlForm::Girl;
  ManageSkin();
}

}  // namespace game
