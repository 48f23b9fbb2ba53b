#pragma once
// The camera of the water levels, where the girl swims forward by herself: the follow camera
// kept 5 units ahead of her, so more of what comes is on screen. At the end markers it holds
// their x, so passing one moves it by those 5 units at once.
#include "game/camera/camera_script.h"

namespace game {

class CameraWaterScript : public CameraScript {
 public:
  static constexpr const char* kClassName = "CameraWaterScript";
  static void describe(eng::ClassBuilder<CameraWaterScript>& c);

  static constexpr float kLookAhead = 5;

 protected:
  float LookAhead() const override { return kLookAhead; }
};

}  // namespace game
