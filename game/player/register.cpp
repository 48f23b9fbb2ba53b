/*
 * Adds the four player controllers and two button behaviours to the class registry its caller
 * passes in.
 */
#include "engine/core/class_registry.h"
#include "game/player/backup_player_controller.h"
#include "game/player/cancel_button.h"
#include "game/player/car_player_controller.h"
#include "game/player/continue_button.h"
#include "game/player/player_controller.h"
#include "game/player/water_player_controller.h"
#include "game/register_behaviours.h"

namespace game {

void registerPlayerBehaviours(eng::ClassRegistry& registry) {
  // GirlController gets no entry here; PlayerController::describe brings in the shared fields
  // through describeShared.
  registry.add<PlayerController>();
  registry.add<CarroPlayerController>();
  registry.add<WaterPlayerController>();
  registry.add<BackupPlayerController>();
  registry.add<ContinueButton>();
  registry.add<CancelButton>();
}

}  // namespace game
