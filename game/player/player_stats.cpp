#include "game/player/player_stats.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/common/vocabulary.h"
#include "game/player/girl_controller.h"

namespace game {

PlayerStats readPlayerStats(eng::Scene& scene) {
  eng::GameObject* girl = scene.findWithTag(tag::Player);
  // Any controller of the girl: platform, car, water or backup.
  const GirlController* controller = girl != nullptr ? girl->get<GirlController>() : nullptr;
  if (controller == nullptr) return {};
  return {controller->currentLife, controller->currentScore, controller->currentHp};
}

}  // namespace game
