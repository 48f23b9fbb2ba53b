/*
 * Adds the camera component classes to the registry that the caller hands in. Each add call names
 * its class as a template argument, so the class's header is included above.
 */
#include "engine/core/class_registry.h"
#include "game/camera/backgroud.h"
#include "game/camera/camera_script.h"
#include "game/camera/camera_water_script.h"
#include "game/camera/parallax_controller.h"
#include "game/camera/parallax_offset.h"
#include "game/register_behaviours.h"

namespace game {

void registerCameraBehaviours(eng::ClassRegistry& registry) {
  registry.add<CameraScript>();
  registry.add<CameraWaterScript>();
  registry.add<ParallaxController>();
  registry.add<ParallaxOffset>();
  registry.add<Backgroud>();
}

}  // namespace game
