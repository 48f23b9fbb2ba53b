#pragma once
// Shifts three groups of background objects against the camera's horizontal movement, each
// group by its own factor (0 keeps a layer fixed in the world, negative moves it along).
#include <vector>

#include "engine/core/component.h"

namespace game {

class ParallaxController : public eng::Component {
 public:
  static constexpr const char* kClassName = "ParallaxController";
  static void describe(eng::ClassBuilder<ParallaxController>& c);

  void start() override;
  void update() override;

  // Shifts the layers for the camera's move since the last frame step (or since the scene
  // put it), at once: the camera calls it when it goes straight to the girl.
  void CatchUp();
  // Adds factor x cameraDeltaX to the x of every object of `layer`, in order.
  void adjustParallaxPositionsForArray(const std::vector<eng::ObjectRef>& layer, float factor, float cameraDeltaX);

  // Designer fields.
  std::vector<eng::ObjectRef> clouds;
  std::vector<eng::ObjectRef> nearHills;
  std::vector<eng::ObjectRef> farHills;
  float cloudLayerSpeedModifier = 0;
  float nearHillLayerSpeedModifier = 0;
  float farHillLayerSpeedModifier = 0;

  // Internal state.
  eng::ObjectRef myCamera;  // tag "MainCamera", found at creation
  eng::Vec3 lastCamPos;     // the camera's position at the end of the previous frame step
};

}  // namespace game
