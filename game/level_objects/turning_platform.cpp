/*
 * Holds the pause flag and the turning step for its subclasses. Turn does not look at inPause, so
 * each subclass's update must.
 */
#include "game/level_objects/turning_platform.h"

#include "game/common/vocabulary.h"

namespace game {

void TurningPlatform::OnPauseGame(int state) { inPause = state == msg::kPaused; }

void TurningPlatform::Turn(float degrees) { object().rotate({0, 0, degrees}); }

}  // namespace game
