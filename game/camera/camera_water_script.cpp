/*
 * Binds the girl's placement message to the inherited handler, so this camera snaps like its base.
 */
#include "game/camera/camera_water_script.h"

#include <string>

#include "engine/behaviour.h"
#include "game/common/vocabulary.h"

namespace game {

void CameraWaterScript::describe(eng::ClassBuilder<CameraWaterScript>& c) {
  c.message(std::string(msg::GirlPlaced), &CameraScript::GirlPlaced);
}

}  // namespace game
