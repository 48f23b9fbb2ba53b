#pragma once
// Keeps one background object horizontally under the camera; its own y and depth stay.
#include "engine/core/component.h"

namespace game {

class Backgroud : public eng::Component {
 public:
  static constexpr const char* kClassName = "Backgroud";

  void start() override;
  void update() override;

  // Straight under the camera, without easing (the camera went to its place at once).
  void SnapUnderCamera();

  // Internal state.
  eng::ObjectRef player;   // the camera (tag "MainCamera"), whatever the name says
  eng::Vec3 newPosition;   // the target: camera x, own y and depth
};

}  // namespace game
